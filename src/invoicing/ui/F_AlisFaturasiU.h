#pragma once
// The purchase invoice list "Alış Fatura Listesi": the purchase invoices
// found by the filters with the totals of the listed invoices and, under
// them, the stock rows the invoice under the cursor wrote, with their VAT,
// net, gross and local-currency amounts. Its invoices are offered to the
// reports as "STOKFATURA" and the stock rows as "STOKALISFATURASI".

#include "invoicing/ui/FaturaListePenceresi.h"

inline const QString StokFaturaVeriAdi = QStringLiteral("STOKFATURA");
inline const QString StokAlisFaturasiVeriAdi = QStringLiteral("STOKALISFATURASI");

class TF_AlisFaturasiF : public TFaturaListePenceresi {
    Q_OBJECT
public:
    explicit TF_AlisFaturasiF(TD_Genel& genel, QWidget* ebeveyn = nullptr);

    Query& stokSatirlari() const { return *stok_; }
    TOVRXDBGrid* stokGrid() const { return stokGrid_; }

protected:
    void faturaDegisti() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    Query* stok_;
    TOVRXDBGrid* stokGrid_;
};

// Opens the list maximised and modally.
void AlisFaturaListesiAc(TD_Genel& genel);

#pragma once
// The sales invoice list "Satış Fatura Listesi": the sales invoices found by
// the filters, with their VAT mode, the totals of the listed invoices, and
// the invoice window on the row. Its rows are offered to the reports as
// "FATURA" (an open invoice window offers its own invoice under that name
// while it is open) and its totals as "FATURAALT".

#include "invoicing/ui/FaturaListePenceresi.h"

inline const QString FaturaListeVeriAdi = QStringLiteral("FATURA");
inline const QString FaturaAltVeriAdi = QStringLiteral("FATURAALT");

class TF_FaturaF : public TFaturaListePenceresi {
    Q_OBJECT
public:
    explicit TF_FaturaF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
};

// Opens the list maximised and modally.
void FaturaListesiAc(TD_Genel& genel);

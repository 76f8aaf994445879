#pragma once
// The account search every window uses to pick a doctor: the shared search
// query CariAra_Q filtered by one field, the chosen field remembered per
// workstation in IniDizini + "FormStorageA_CariAraF.ini".

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class TD_Genel;
class TOVRXDBGrid;
class TOvDurumCubugu;

class TA_CariAraF : public QDialog {
    Q_OBJECT
public:
    explicit TA_CariAraF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TA_CariAraF() override;

    static QString ayarDosyasi();

    void Filtrele();
    void Tamam();
    // "...": forgets the remembered field (the file goes) until the next opening.
    void Varsayilan();

    QLineEdit* aramaMetni() const { return metin_; }
    QButtonGroup* alanlar() const { return alanlar_; }
    TOvDurumCubugu* durumCubugu() const { return durum_; }

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TD_Genel& genel_;
    QButtonGroup* alanlar_;
    QLineEdit* metin_;
    TOVRXDBGrid* grid_;
    TOvDurumCubugu* durum_;
    bool hatirla_ = true;
    bool gosterildi_ = false;
};

// Whether the last search window closed with a doctor chosen; the caller then
// reads the current row of CariAra_Q and closes the query.
extern bool CariSecildi;

// Opens the search window modally; true when a doctor was chosen.
bool CariAra(TD_Genel& genel);

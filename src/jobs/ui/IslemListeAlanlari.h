#pragma once
// The filter fields the job list and the procedure-line list share: the
// doctor and patient fields, the date-time ranges and the sort choice, each
// read into the filters of IslemListeSorgulari.h.

#include "jobs/IslemListeSorgulari.h"

#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;
class TD_Genel;
class TOvTimeEdit;

// A blank-able date edit (blank = no date) and its value.
QDateEdit* BosTarihKutusu(QWidget* ebeveyn, const QString& ad);
QDate KutuTarihi(const QDateEdit* kutu);

// The doctor and patient fields, placed label-and-field on a grid of
// sutunSayisi pairs per row from row ilkSatir on.
struct HekimHastaAlanlari {
    QLineEdit *bilKoduIlk, *bilKoduSon, *cariKodu, *hekimAdi, *hekimSoyadi, *unvani;
    QComboBox *grubu, *altGrubu;
    QLineEdit *ozelKodu1, *ozelKodu2, *ozelKodu3, *hastaAdi, *hastaSoyadi, *islemKodu;
    QPushButton* cariKoduBul;
    QCheckBox* bitenleriGosterme;

    // Creates the fields; the caller adds the check box where it wants it.
    HekimHastaAlanlari(QWidget* ebeveyn, QGridLayout& yerlesim, int& satir, int& sutun, int sutunSayisi);
    void oku(HekimHastaFiltresi& f) const;
    // The groups of CARIGRUP with a blank entry first; the sub-groups follow
    // the chosen group (CARIGRUP_ALT, ordered by name, a blank entry first).
    void gruplariDoldur(TD_Genel& genel);

    // Places a label and a field at the next free pair of the grid.
    static void ekle(QGridLayout& yerlesim, int& satir, int& sutun, int sutunSayisi, const QString& etiket,
                     QWidget* alan);
};

// The sub-groups of a group as a drop-down's items (" " first).
void AltGrupComboDoldur(TD_Genel& genel, const QString& grup, QComboBox& combo);

// One date-time range: from date and time, to date and time, on one row.
struct AralikAlanlari {
    QDateEdit *ilk, *son;
    TOvTimeEdit *ilkSaat, *sonSaat;

    AralikAlanlari(QWidget* ebeveyn, const QString& ad);
    // Label, from, time, "ile", to, time at row satir from column sutun on.
    void yerlestir(QGridLayout& yerlesim, const QString& etiket, int satir, int sutun);
    TarihSaatAraligi oku() const;
};

// The sort page: a radio item per choice (the first chosen) and "Sıralamayı Ters Çevir".
struct SiralamaAlanlari {
    QButtonGroup* grup;
    QCheckBox* ters;
    QWidget* sayfa;

    SiralamaAlanlari(QWidget* ebeveyn, const QStringList& basliklar);
    int secim() const;
};

#pragma once
// The filter fields the job list and the procedure-line list share, bound
// from their Qt Designer forms: the doctor and patient fields, the date-time
// ranges and the sort choice, each read into the filters of
// IslemListeSorgulari.h.

#include "jobs/IslemListeSorgulari.h"

#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TD_Genel;
class TOvTimeEdit;

// Makes a date edit blank-able: its minimum shown blank means no date.
void BosTarihKur(QDateEdit& kutu);
// A blank-able date edit's value.
QDate KutuTarihi(const QDateEdit* kutu);

// The doctor and patient fields of a form that names them as both lists do.
struct HekimHastaAlanlari {
    QLineEdit *bilKoduIlk, *bilKoduSon, *cariKodu, *hekimAdi, *hekimSoyadi, *unvani;
    QComboBox *grubu, *altGrubu;
    QLineEdit *ozelKodu1, *ozelKodu2, *ozelKodu3, *hastaAdi, *hastaSoyadi, *islemKodu;
    QPushButton* cariKoduBul;
    QCheckBox* bitenleriGosterme;

    template <class Form>
    explicit HekimHastaAlanlari(const Form& u)
        : bilKoduIlk(u.BilKoduIlk), bilKoduSon(u.BilKoduSon), cariKodu(u.CariKodu), hekimAdi(u.HekimAdi),
          hekimSoyadi(u.HekimSoyadi), unvani(u.Unvani), grubu(u.Grubu), altGrubu(u.AltGrubu), ozelKodu1(u.OzelKodu1),
          ozelKodu2(u.OzelKodu2), ozelKodu3(u.OzelKodu3), hastaAdi(u.HastaAdi), hastaSoyadi(u.HastaSoyadi),
          islemKodu(u.IslemKodu), cariKoduBul(u.CariKoduBul), bitenleriGosterme(u.BitenleriGosterme)
    {
        kur();
    }
    void oku(HekimHastaFiltresi& f) const;
    // The groups of CARIGRUP with a blank entry first; the sub-groups follow
    // the chosen group (CARIGRUP_ALT, ordered by name, a blank entry first).
    void gruplariDoldur(TD_Genel& genel);

private:
    // The account keys take digits only; the groups start with their blank entry.
    void kur();
};

// One date-time range of a form: the edits <ad>Ilk, <ad>Son (dates) and
// <ad>IlkSaat, <ad>SonSaat (times) under sayfa.
struct AralikAlanlari {
    QDateEdit *ilk, *son;
    TOvTimeEdit *ilkSaat, *sonSaat;

    AralikAlanlari(const QWidget& sayfa, const QString& ad);
    TarihSaatAraligi oku() const;
};

// The sort page: a radio item per choice in the form's group box (the first
// chosen) and its "Sıralamayı Ters Çevir". The choices are the statements'
// own list, so the radio order is the ORDER BY order.
struct SiralamaAlanlari {
    QButtonGroup* grup;
    QCheckBox* ters;

    SiralamaAlanlari(QGroupBox& kutu, QCheckBox& ters, const QStringList& basliklar);
    int secim() const;
};

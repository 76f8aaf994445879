/*
 * Saves and restores a list window's sort choice (a button group or a combo box) together with its
 * reverse-order box, as a 40-byte record keyed by the window's object name. The Yukle and Kaydet
 * overloads turn widget state into a SiralamaSecimi and back, and SiralamaOku and SiralamaYaz lay
 * it out at offsets 32 and 36.
 */
#include "components/filter/GenelSiralama.h"

#include "data/Dizinler.h"
#include "data/GenelKayitDosyasi.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QWidget>

namespace {

constexpr int KayitBoyu = 40;
constexpr int SiraKonumu = 32;
constexpr int TersKonumu = 36;

SabitKayitDosyasi dosya() { return SabitKayitDosyasi(SiralamaDosyasi(), KayitBoyu); }

// Position of the checked button in the group's button list; indexOf gives -1 when no button is
// checked, and that -1 is what gets stored.
int secilenSira(const QButtonGroup& grup)
{
    return int(grup.buttons().indexOf(grup.checkedButton()));
}

// Checks the button at sira; -1 clears the group's choice, and any other out-of-range value leaves
// the group as it is.
void siraSec(QButtonGroup& grup, int sira)
{
    const QList<QAbstractButton*> dugmeler = grup.buttons();
    if (sira >= 0 && sira < dugmeler.size()) {
        dugmeler[sira]->setChecked(true);
    } else if (sira == -1 && grup.checkedButton()) {
        // An exclusive group lets no button be unchecked directly.
        const bool tekli = grup.exclusive();
        grup.setExclusive(false);
        grup.checkedButton()->setChecked(false);
        grup.setExclusive(tekli);
    }
}

}  // namespace

QString SiralamaDosyasi() { return HarfDuyarsizYol(IniDizini(), QStringLiteral("Siralama.Ini")); }

std::optional<SiralamaSecimi> SiralamaOku(const QString& pencereAdi)
{
    const std::optional<QByteArray> kayit = dosya().bul(pencereAdi);
    if (!kayit)
        return std::nullopt;
    // Any nonzero byte at offset 36 reads as reversed.
    return SiralamaSecimi{Int32Oku(*kayit, SiraKonumu), kayit->at(TersKonumu) != 0};
}

void SiralamaYaz(const QString& pencereAdi, const SiralamaSecimi& secim)
{
    QByteArray kayit(KayitBoyu, '\0');
    kayit.replace(0, 1 + SabitKayitDosyasi::AdUzunlugu, KisaMetin(pencereAdi, SabitKayitDosyasi::AdUzunlugu));
    Int32Yaz(kayit, SiraKonumu, secim.sira);
    kayit[TersKonumu] = secim.ters ? 1 : 0;
    dosya().yaz(pencereAdi, kayit);
}

void SiralamaYukle(const QWidget& pencere, QButtonGroup& secim, QAbstractButton& ters)
{
    if (const auto s = SiralamaOku(pencere.objectName())) {
        siraSec(secim, s->sira);
        ters.setChecked(s->ters);
    }
}

void SiralamaYukle(const QWidget& pencere, QComboBox& secim, QAbstractButton& ters)
{
    if (const auto s = SiralamaOku(pencere.objectName())) {
        // -1 is accepted and leaves the combo box with no current item; other values outside the
        // items are ignored, so the design's choice stays.
        if (s->sira >= -1 && s->sira < secim.count())
            secim.setCurrentIndex(s->sira);
        ters.setChecked(s->ters);
    }
}

void SiralamaKaydet(const QWidget& pencere, const QButtonGroup& secim, const QAbstractButton& ters)
{
    SiralamaYaz(pencere.objectName(), SiralamaSecimi{secilenSira(secim), ters.isChecked()});
}

void SiralamaKaydet(const QWidget& pencere, const QComboBox& secim, const QAbstractButton& ters)
{
    SiralamaYaz(pencere.objectName(), SiralamaSecimi{secim.currentIndex(), ters.isChecked()});
}

/*
 * Checks a report design before it runs and collects what is missing into a BaglamaSonucu.
 * TasarimHatalari looks at each page for child-band loops and unusable pictures. herBaglama walks
 * every dataset binding of pages, bands and items. RaporuBagla then asks the window's veriSeti
 * callback about each bound name and records missing datasets and fields. BaglamaSonucu::mesaj
 * picks what the user is told, and dataset names are stored upper-cased and kept once however they
 * are spelled.
 */
#include "reports/RaporBaglama.h"

#include "platform/dataset/DatasetBase.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Calls `is` with (dataset, field) for each binding in page, band, item order; page datasets and
// band DATASET hints pass an empty field, so only item bindings carry a field to check.
template <class Is>
void herBaglama(const RaporTanimi& rapor, Is is)
{
    for (const auto& s : rapor.sayfalar) {
        is(s.veriSeti(), QString());
        for (const auto& b : s.bantlar) {
            is(b.ipucu.deger(QStringLiteral("DATASET")), QString());
            for (const auto& k : b.kalemler)
                is(k.veriSeti(), k.veriAlani());
        }
    }
}

}  // namespace

namespace {

// Child bands print below their parent; a chain that comes back to a band it
// passed would print for ever.
void cocukDongusu(const RaporSayfasi& s, QStringList& hatalar)
{
    // Looks up a parent only among child bands; a parent of any other kind returns nullptr and
    // ends the walk.
    auto ust = [&](const QString& ad) -> const BantTanimi* {
        for (const auto& b : s.bantlar)
            if (b.tur == BantTuru::Cocuk && b.ad.compare(ad, Qt::CaseInsensitive) == 0)
                return &b;
        return nullptr;
    };
    QStringList bildirilen;
    for (const auto& b : s.bantlar) {
        if (b.tur != BantTuru::Cocuk || b.ad.isEmpty())
            continue;
        // Walk up from the child through its parents while they are child bands.
        QStringList yol{b.ad};
        const BantTanimi* c = &b;
        while (c && !c->ustBant.isEmpty()) {
            // An exact, case-insensitive match of the whole name, escaped so characters special to
            // regular expressions in a band name match literally.
            const qsizetype once = yol.indexOf(QRegularExpression(QRegularExpression::escape(c->ustBant),
                                                                   QRegularExpression::CaseInsensitiveOption));
            if (once >= 0) {
                // Example: A's parent is B and B's parent is A; from A, yol becomes [A, B], B's
                // parent A is found at 0, the slice reverses to [B, A] and is closed as B → A → B.
                QStringList dongu = yol.mid(once);
                std::reverse(dongu.begin(), dongu.end());
                dongu << dongu.first();
                QStringList sirali = dongu.mid(0, dongu.size() - 1);
                sirali.sort(Qt::CaseInsensitive);
                // The key is the loop's members sorted and upper-cased, A|B here, so the same loop
                // reached from B, or from a band hanging off it, is reported once.
                const QString anahtar = sirali.join(QLatin1Char('|')).toUpper();
                if (!bildirilen.contains(anahtar)) {
                    bildirilen << anahtar;
                    hatalar << QStringLiteral("%1 sayfasında çocuk bantlar birbirine bağlı, rapor bitmez: %2. "
                                              "Bantların \"Ust Band\" ayarını düzeltiniz.")
                                   .arg(s.ad, dongu.join(QStringLiteral(" → ")));
                }
                break;
            }
            yol << c->ustBant;
            c = ust(c->ustBant);
        }
    }
}

// Larger pictures are not decoded (the decoder's own limit, in megabytes).
constexpr int ResimSiniriMb = 256;

void resimler(const RaporSayfasi& s, QStringList& hatalar)
{
    for (const auto& b : s.bantlar)
        for (const auto& k : b.kalemler) {
            if (k.tur != KalemTuru::Resim || k.resim.isEmpty())
                continue;
            const QString ad = k.ad.isEmpty() ? QStringLiteral("(adsız)") : k.ad;
            QBuffer tampon;
            tampon.setData(k.resim);
            QImageReader okuyucu(&tampon);
            okuyucu.setAllocationLimit(ResimSiniriMb);
            const QSize boyut = okuyucu.size();
            // Width times height times 4 bytes per pixel, in 64 bits so the product cannot
            // overflow, against 256 MB: 10000 x 8000 gives 320,000,000 bytes, over 268,435,456, so
            // it is reported without decoding; an unreadable header falls through to the read
            // below.
            if (okuyucu.canRead() && boyut.isValid() && qint64(boyut.width()) * boyut.height() * 4 > qint64(ResimSiniriMb) * 1024 * 1024) {
                hatalar << QStringLiteral("%1 sayfasındaki \"%2\" resmi çok büyük (%3 x %4 nokta), açılamıyor. "
                                          "Daha küçük bir resim seçiniz.")
                               .arg(s.ad, ad)
                               .arg(boyut.width())
                               .arg(boyut.height());
                continue;
            }
            if (okuyucu.read().isNull())
                hatalar << QStringLiteral("%1 sayfasındaki \"%2\" resmi okunamadı (bozuk ya da resim değil).").arg(s.ad, ad);
        }
}

}  // namespace

QStringList TasarimHatalari(const RaporTanimi& rapor)
{
    QStringList hatalar;
    for (const auto& s : rapor.sayfalar) {
        cocukDongusu(s, hatalar);
        resimler(s, hatalar);
    }
    return hatalar;
}

QString BaglamaSonucu::mesaj() const
{
    // Design errors take precedence, then missing datasets with one fixed message that names none
    // of them, then the missing fields.
    if (!tasarimHatalari.isEmpty())
        return tasarimHatalari.join(QStringLiteral("\r\n"));
    if (!eksikVeriSetleri.isEmpty())
        return UygunFormdaDegilsinizMesaji;
    return QStringLiteral("Raporda kullanılan alanlar bulunamadı: ") + eksikAlanlar.join(QStringLiteral(", "));
}

QStringList RaporVeriSetleri(const RaporTanimi& rapor)
{
    QStringList adlar;
    herBaglama(rapor, [&](const QString& ad, const QString&) {
        // Upper-cased and kept once, in order of first use.
        if (!ad.isEmpty() && !adlar.contains(ad.toUpper()))
            adlar << ad.toUpper();
    });
    return adlar;
}

BaglamaSonucu RaporuBagla(const RaporTanimi& rapor, const RaporSorulari& sorular)
{
    BaglamaSonucu sonuc;
    sonuc.tasarimHatalari = TasarimHatalari(rapor);
    herBaglama(rapor, [&](const QString& ad, const QString& alan) {
        if (ad.isEmpty())
            return;
        // Without a veriSeti callback every named dataset counts as missing, and its fields are
        // not checked.
        DatasetBase* ds = sorular.veriSeti ? sorular.veriSeti(ad) : nullptr;
        if (!ds) {
            if (!sonuc.eksikVeriSetleri.contains(ad.toUpper()))
                sonuc.eksikVeriSetleri << ad.toUpper();
            return;
        }
        // A field the dataset lacks would print as nothing; the design is
        // out of step with the window, so say so instead.
        const QString tam = ad.toUpper() + QLatin1Char('.') + alan.toUpper();
        // A field is checked only on an open dataset, and an empty field (page and band bindings)
        // never; each DATASET.FIELD is recorded once.
        if (!alan.isEmpty() && ds->isOpen() && !ds->findField(alan) && !sonuc.eksikAlanlar.contains(tam))
            sonuc.eksikAlanlar << tam;
    });
    return sonuc;
}

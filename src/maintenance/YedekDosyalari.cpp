#include "maintenance/YedekDosyalari.h"

#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

QString YedekZamanDamgasi(const QDateTime& zaman)
{
    const QDate t = zaman.date();
    const QTime s = zaman.time();
    return QStringLiteral("%1%2%3_%4%5").arg(t.year()).arg(t.month()).arg(t.day()).arg(s.hour()).arg(s.minute());
}

QStringList DosyaListesi(const QString& klasor, const QStringList& desenler)
{
    // Without QDir::CaseSensitive the patterns match in any case, as the
    // program's file names always did.
    const QDir d(klasor);
    QStringList yollar;
    for (const QString& ad : d.entryList(desenler, QDir::Files | QDir::Hidden | QDir::System))
        yollar << d.absoluteFilePath(ad);
    yollar.sort();
    return yollar;
}

QStringList DosyaListesi(const QString& klasor, const QString& desen)
{
    return DosyaListesi(klasor, QStringList{desen});
}

QString YedekDosyaAdi(const QString& veritabaniDosyasi)
{
    const QString ad = QFileInfo(veritabaniDosyasi).fileName();
    return ad.left(qMax<qsizetype>(0, ad.size() - 4)) + QStringLiteral(".IBK");
}

QString BosDosyaAdi(const QString& yol)
{
    if (!QFileInfo::exists(yol))
        return yol;
    const QFileInfo f(yol);
    const QString klasor = f.path();
    const QString ad = f.fileName();
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    const QString govde = nokta > 0 ? ad.left(nokta) : ad;
    const QString uzanti = nokta > 0 ? ad.mid(nokta) : QString();
    for (int n = 2;; ++n) {
        const QString aday = klasor + QLatin1Char('/') + govde + QLatin1Char('_') + QString::number(n) + uzanti;
        if (!QFileInfo::exists(aday))
            return aday;
    }
}

QString YedekTarihMetni(const QDate& tarih) { return QLocale().toString(tarih, QLocale::ShortFormat); }

QString YedekSaatMetni(const QTime& saat) { return saat.toString(QStringLiteral("HH:mm:ss")); }

QString YedekBilgiDosyaAdi(const QString& yedekKlasoru)
{
    return QStringLiteral("BACKUP_") + QFileInfo(yedekKlasoru).fileName() + QStringLiteral(".IBD");
}

bool Cp1254SatirlariYaz(const QString& dosya, const QStringList& satirlar)
{
    QString metin;
    for (const QString& s : satirlar)
        for (const QString& parca : s.split(QLatin1Char('\n')))
            metin += parca + QStringLiteral("\r\n");
    if (!QDir().mkpath(QFileInfo(dosya).absolutePath()))
        return false;
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(Cp1254::fromUnicode(metin));
    return f.commit();
}

bool YedekBilgisiYaz(const QString& dosya, const YedekBilgisi& b)
{
    return Cp1254SatirlariYaz(dosya, {b.tip, b.tarih, b.saat, b.kaynakDizin, b.hedefDizin});
}

namespace {

// Reads the lines of an information file; false when it cannot be opened.
bool satirlariOku(const QString& dosya, QStringList& satirlar)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    satirlar = Cp1254::toUnicode(f.readAll()).split(satirSonu);
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return true;
}

std::optional<YedekBilgisi> bilgiyeCevir(const QString& dosya, const QStringList& s)
{
    if (s.size() < 5)
        return std::nullopt;
    return YedekBilgisi{s[0], s[1], s[2], s[3], s[4], dosya};
}

}  // namespace

std::optional<YedekBilgisi> YedekBilgisiOku(const QString& dosya)
{
    QStringList s;
    if (!satirlariOku(dosya, s))
        return std::nullopt;
    return bilgiyeCevir(dosya, s);
}

YedekListesi YedekListesiOku(const QString& bilgiDizini)
{
    YedekListesi liste;
    const QFileInfo k(bilgiDizini);
    if (!k.exists())
        return liste;  // no backup recorded yet
    if (!k.isDir() || !k.isReadable()) {
        liste.hata = QStringLiteral("%1 klasörü okunamıyor.").arg(bilgiDizini);
        return liste;
    }
    for (const QString& dosya : DosyaListesi(bilgiDizini, QStringLiteral("*.IBD"))) {
        QStringList s;
        if (!satirlariOku(dosya, s)) {
            liste.hata = QStringLiteral("%1 dosyası okunamıyor.").arg(dosya);
            return liste;
        }
        const std::optional<YedekBilgisi> b = bilgiyeCevir(dosya, s);
        if (b && QFileInfo(b->hedefDizin).isDir())
            liste.satirlar << *b;
    }
    return liste;
}

QStringList YedekBilgileriniSifirla(const QString& bilgiDizini)
{
    QStringList silinemeyen;
    for (const QString& dosya : DosyaListesi(bilgiDizini, QStringLiteral("*.IBD")))
        if (!QFile::remove(dosya))
            silinemeyen << dosya;
    return silinemeyen;
}

TarihliKlasor TarihliYedekKlasoru(const QString& hedefDizin, const QDateTime& zaman)
{
    QString kok = QDir::cleanPath(hedefDizin);
    if (!kok.endsWith(QLatin1Char('/')))
        kok += QLatin1Char('/');
    const QString damga = YedekZamanDamgasi(zaman);
    const QString tarih = YedekTarihMetni(zaman.date());
    const QString dakika = zaman.time().toString(QStringLiteral("HH:mm"));
    for (int n = 1;; ++n) {
        const QString yol = kok + damga + (n == 1 ? QString() : QStringLiteral("_%1").arg(n));
        if (!QFileInfo::exists(yol))
            return {yol, false};
        const std::optional<YedekBilgisi> b = YedekBilgisiOku(yol + QLatin1Char('/') + YedekBilgiDosyaAdi(yol));
        if (!b || (b->tarih == tarih && b->saat.startsWith(dakika)))
            return {yol, true};
    }
}

QString HedefDizinHatasi(const QString& hedefDizin)
{
    const QString d = hedefDizin.trimmed();
    if (d.isEmpty())
        return QStringLiteral("Yedekleme dizini belirtilmemiş.\r\nLütfen Genel Ayarlar'dan yedeklerin "
                              "yazılacağı dizini seçiniz.");
    if (QDir::isRelativePath(d))
        return QStringLiteral("Yedekleme dizini \"%1\" tam bir yol değil.\r\nLütfen Genel Ayarlar'dan yedeklerin "
                              "yazılacağı dizini tam yoluyla seçiniz.")
            .arg(d);
    return {};
}

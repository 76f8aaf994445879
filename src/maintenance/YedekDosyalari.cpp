/*
 * Holds the file helpers shared by backup, restore and maintenance. Names are derived from paths:
 * stamps, ".IBK" and ".IBD" names, and free names from BosDosyaAdi. Information files are written
 * through Cp1254SatirlariYaz and read back through satirlariOku and bilgiyeCevir, so both sides
 * agree on five fixed lines followed by "SHA256 " lines. Folder and file modes follow the group
 * bits of the folder above. TarihliYedekKlasoru reads existing information files to tell a folder
 * of the same minute from one whose stamp only collides.
 */
#include "maintenance/YedekDosyalari.h"

#include "maintenance/YedekOzeti.h"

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
    // Hidden and System make dot-files and special entries count like any other file.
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
    // qMax keeps a name shorter than four characters from giving a negative length: "AB" gives
    // ".IBK".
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
    // A leading dot is not taken as an extension: ".gizli" gives ".gizli_2".
    const QString govde = nokta > 0 ? ad.left(nokta) : ad;
    const QString uzanti = nokta > 0 ? ad.mid(nokta) : QString();
    // The loop ends only when a free name turns up.
    for (int n = 2;; ++n) {
        const QString aday = klasor + QLatin1Char('/') + govde + QLatin1Char('_') + QString::number(n) + uzanti;
        if (!QFileInfo::exists(aday))
            return aday;
    }
}

QString YedekTarihMetni(const QDate& tarih) { return tarih.toString(QStringLiteral("dd.MM.yyyy")); }

QDate YedekTarihiCoz(const QString& metin)
{
    const QString t = metin.trimmed();
    // The program's form first (also without leading zeros), then what a
    // process under the C or an English locale wrote with its short format.
    const QLocale c = QLocale::c();
    // "d.M.yyyy" is tried before "d.M.yy", so a four-digit year never gets the century shift; the
    // first format that parses wins.
    for (const QString& bicim : {QStringLiteral("d.M.yyyy"), QStringLiteral("d.M.yy"), QStringLiteral("d MMM yyyy"),
                                 QStringLiteral("M/d/yy"), QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        QDate d = c.toDate(t, bicim);
        if (d.isValid()) {
            // Two-digit years are this century's.
            if (bicim.endsWith(QLatin1String("/yy")) || bicim.endsWith(QLatin1String(".yy")))
                if (d.year() < 2000)
                    d = d.addYears(100);
            return d;
        }
    }
    // The C locale's own short form is the last try; its result is invalid when that fails too.
    return c.toDate(t, c.dateFormat(QLocale::ShortFormat));
}

QString DosyaOzeti(const QString& yol) { return Sha256Ozeti(yol); }

namespace {

constexpr QFile::Permissions SahipKlasor = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions SahipDosya = QFile::ReadOwner | QFile::WriteOwner;

// The group rights a folder inside `ust` gets: read and enter when `ust`
// lets its group read, write too when it lets its group write.
QFile::Permissions grupHaklari(const QString& ust)
{
    const QFile::Permissions p = QFileInfo(ust).permissions();
    QFile::Permissions g;
    if (p & QFile::ReadGroup)
        g |= QFile::ReadGroup | QFile::ExeGroup;
    if (p & QFile::WriteGroup)
        g |= QFile::WriteGroup;
    return g;
}

}  // namespace

bool KorumaliKlasorYap(const QString& yol)
{
    const QString hedef = QDir::cleanPath(QDir(yol).absolutePath());
    // The missing folders from the top down.
    QStringList eksik;
    // Walks upward until an existing folder is reached, collecting each missing level; the break
    // stops at the root, whose parent is itself.
    for (QString k = hedef; !QFileInfo::exists(k); k = QFileInfo(k).path()) {
        eksik.prepend(k);
        if (QFileInfo(k).path() == k)
            break;
    }
    for (const QString& k : std::as_const(eksik)) {
        const QString ust = QFileInfo(k).path();
        // A mkdir that fails still counts when the folder is now there, for example when another
        // process made it in between.
        if (!QDir().mkdir(k, SahipKlasor | grupHaklari(ust)) && !QFileInfo(k).isDir())
            return false;
    }
    if (!QFileInfo(hedef).isDir())
        return false;
    // A folder created above already has its mode; only one that already existed is narrowed here.
    if (eksik.isEmpty())
        QFile::setPermissions(hedef, SahipKlasor | grupHaklari(QFileInfo(hedef).path()));
    return true;
}

bool KorumaliDosyaYap(const QString& dosya)
{
    const QFile::Permissions klasor = QFileInfo(QFileInfo(dosya).path()).permissions();
    // The group gets read access only, never write, even when the folder grants its group write.
    return QFile::setPermissions(dosya, SahipDosya | ((klasor & QFile::ReadGroup) ? QFile::ReadGroup
                                                                                   : QFile::Permissions()));
}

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
    // Parent folders are made with default modes, not the narrowed ones.
    if (!QDir().mkpath(QFileInfo(dosya).absolutePath()))
        return false;
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(Cp1254::fromUnicode(metin));
    // Nothing replaces the target until commit succeeds.
    return f.commit();
}

namespace {

const QString OzetOneki = QStringLiteral("SHA256 ");

}  // namespace

bool YedekBilgisiYaz(const QString& dosya, const YedekBilgisi& b)
{
    // The order of these five lines is the order bilgiyeCevir reads as s[0] to s[4].
    QStringList satirlar{b.tip, b.tarih, b.saat, b.kaynakDizin, b.hedefDizin};
    for (auto i = b.ozetler.cbegin(); i != b.ozetler.cend(); ++i)
        satirlar << OzetOneki + i.key() + QLatin1Char(' ') + i.value();
    if (!Cp1254SatirlariYaz(dosya, satirlar))
        return false;
    KorumaliDosyaYap(dosya);
    return true;
}

namespace {

// Reads the lines of an information file; false when it cannot be opened.
bool satirlariOku(const QString& dosya, QStringList& satirlar)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Any of the three line ends is accepted, so a file edited on another system still reads.
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    satirlar = Cp1254::toUnicode(f.readAll()).split(satirSonu);
    // The final CR LF leaves an empty last piece, which is dropped so it does not count as a line.
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return true;
}

std::optional<YedekBilgisi> bilgiyeCevir(const QString& dosya, const QStringList& s)
{
    if (s.size() < 5)
        return std::nullopt;
    YedekBilgisi b{s[0], s[1], s[2], s[3], s[4], dosya, {}};
    const QDate tarih = YedekTarihiCoz(b.tarih);
    if (tarih.isValid())
        b.tarih = YedekTarihMetni(tarih);
    for (qsizetype i = 5; i < s.size(); ++i) {
        if (!s[i].startsWith(OzetOneki))
            continue;
        // The name may hold blanks; the checksum is the last word.
        const QString satir = s[i].mid(OzetOneki.size()).trimmed();
        const qsizetype bosluk = satir.lastIndexOf(QLatin1Char(' '));
        // "SHA256 MY FILE.IBK AbC1" gives the key "MY FILE.IBK" and the value "abc1"; a line with
        // no second word is skipped.
        if (bosluk > 0)
            b.ozetler.insert(satir.left(bosluk).trimmed().toUpper(), satir.mid(bosluk + 1).toLower());
    }
    return b;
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
    // A folder that does not exist yet gives an empty list with no error.
    if (!k.exists())
        return liste;  // no backup recorded yet
    if (!k.isDir() || !k.isReadable()) {
        liste.hata = QStringLiteral("%1 klasörü okunamıyor.").arg(bilgiDizini);
        return liste;
    }
    for (const QString& dosya : DosyaListesi(bilgiDizini, QStringLiteral("*.IBD"))) {
        QStringList s;
        // The first unreadable file ends the scan; the entries already read are kept beside the
        // error.
        if (!satirlariOku(dosya, s)) {
            liste.hata = QStringLiteral("%1 dosyası okunamıyor.").arg(dosya);
            return liste;
        }
        const std::optional<YedekBilgisi> b = bilgiyeCevir(dosya, s);
        // Files with fewer than five lines, and backups whose folder is gone, are skipped
        // silently.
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
    // cleanPath leaves "/" as it is, so the root does not get a second slash.
    if (!kok.endsWith(QLatin1Char('/')))
        kok += QLatin1Char('/');
    const QString damga = YedekZamanDamgasi(zaman);
    const QString tarih = YedekTarihMetni(zaman.date());
    const QString dakika = zaman.time().toString(QStringLiteral("HH:mm"));
    for (int n = 1;; ++n) {
        // The first candidate is the bare stamp; later ones get "_2", "_3" and so on.
        const QString yol = kok + damga + (n == 1 ? QString() : QStringLiteral("_%1").arg(n));
        if (!QFileInfo::exists(yol))
            return {yol, false};
        const std::optional<YedekBilgisi> b = YedekBilgisiOku(yol + QLatin1Char('/') + YedekBilgiDosyaAdi(yol));
        // A folder whose information file is missing or unreadable is claimed as this backup's.
        // Otherwise the date must match and the recorded time must start with the same "HH:mm".
        if (!b || (b->tarih == tarih && b->saat.startsWith(dakika)))
            return {yol, true};
    }
}

QString HedefDizinHatasi(const QString& hedefDizin)
{
    // Blanks around the setting are ignored before it is judged.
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

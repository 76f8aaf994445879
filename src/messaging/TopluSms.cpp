/*
 * Sets up the recipient and template tables, folds message text into the form that is sent, builds
 * the filtered doctor query and turns the ticked list into the gateway's hand-off file. Data moves
 * in this order: TopluSmsSorgusuYaz writes the SQL and binds its parameters, the caller opens the
 * query, ListeAktar copies its rows into the list, and TopluSmsDosyasiYaz writes the file through
 * TopluSmsIcerigi. The list's beforePost hook fills DUZGUNCEPTEL, and the file writer selects rows
 * by that column. A row must therefore be posted before it is written.
 */
#include "messaging/TopluSms.h"

#include "data/AramaKalibi.h"
#include "data/Dizinler.h"
#include "data/GenelMetin.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/text/Cp1254.h"
#include "platform/text/TurkceMetin.h"

#include <QDir>
#include <QSaveFile>

namespace {

// Adds a string column of the given width. The label is read as UTF-8 because the labels carry
// Turkish letters.
Field& metinAlani(MemTable& tablo, const char* ad, int boy, const char* etiket)
{
    Field& f = tablo.addField(QLatin1String(ad), FieldType::String, boy);
    f.setDisplayLabel(QString::fromUtf8(etiket));
    return f;
}

}  // namespace

void RxSmsTablosuKur(MemTable& tablo)
{
    // This is the tick column. TopluSmsIcerigi passes over every row where it is false.
    Field& gonder = tablo.addField(QStringLiteral("GONDER"), FieldType::Boolean);
    gonder.setDisplayLabel(QStringLiteral("X"));
    gonder.setDisplayFormat(QStringLiteral("X;"));
    metinAlani(tablo, "ADI", 25, "Adı (#1)");
    metinAlani(tablo, "SOYADI", 25, "Soyadı (#2)");
    metinAlani(tablo, "GSM", 25, "Gsm No");
    metinAlani(tablo, "DUZGUNCEPTEL", 20, "Düzeltilmiş Gsm No");
    metinAlani(tablo, "DURUM", 10, "Durum");
    metinAlani(tablo, "MESAJ", SmsUzunlugu, "Mesaj");
    // The hook runs before every post, so DUZGUNCEPTEL follows each change of GSM. A number
    // CepTelefonuDuzelt cannot read comes back holding '?' characters, and such rows are skipped
    // when the file is written.
    tablo.beforePost = [](DatasetBase& t) {
        t.field(QStringLiteral("DUZGUNCEPTEL")).setValue(CepTelefonuDuzelt(t.field(QStringLiteral("GSM")).asString()));
    };
}

QString SmsSablonDosyasi() { return DataDizini() + QStringLiteral("SmsSablon.ini"); }

void RxMesajSablonTablosuKur(MemTable& tablo)
{
    metinAlani(tablo, "MESAJ", SmsUzunlugu, "Mesaj");
}

QString SmsMetniTemizle(const QString& metin)
{
    // The two strings pair by position: the character at index i of the first is replaced by the
    // one at index i of the second, so both must keep the same length and order. For example,
    // "Şule" becomes "Sule".
    static const QString turkce = QStringLiteral("ÇĞÖÜİŞçğöüış");
    static const QString latin = QStringLiteral("CGOUIScgouis");
    QString sonuc;
    sonuc.reserve(metin.size());
    // Blanking and letter folding are done per character before line breaks are joined. For
    // example, "a\r\nb" ends as "a b".
    for (const QChar c : metin) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<')
            || c == QLatin1Char('>')) {
            sonuc += QLatin1Char(' ');
            continue;
        }
        const int i = turkce.indexOf(c);
        sonuc += i >= 0 ? latin.at(i) : c;
    }
    // A memo on this platform ends its lines with LF alone; it is the same break.
    return sonuc.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString OzelMesajOlustur(const QString& sablon, const QString& adi, const QString& soyadi)
{
    QString m = sablon;
    // Folding runs after substitution, so names get the same treatment as the template. The
    // 160-character cut comes last. For example, a 150-character template whose "#1" is filled
    // with a 12-letter name is 160 long and just fits.
    m.replace(QStringLiteral("#1"), adi);
    m.replace(QStringLiteral("#2"), soyadi);
    return SmsMetniTemizle(m).left(SmsUzunlugu);
}

QString TekSatirMesaj(const QString& metin)
{
    QString m = metin;
    // CR LF is replaced first. Replacing LF alone first would leave a stray CR before each blank.
    m.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    m.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return m;
}

QString SmsSayaci(const QString& metin)
{
    QString m = metin;
    // Breaks are first reduced to a single LF, then each LF is counted once more, so a break costs
    // two. For example, "ab\r\ncd" becomes "ab\ncd": length 5 plus 1 is 6, shown as "154/160". A
    // text over the limit shows a negative number.
    m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int uzunluk = int(m.size()) + int(m.count(QLatin1Char('\n')));
    return QStringLiteral("%1/%2").arg(SmsUzunlugu - uzunluk).arg(SmsUzunlugu);
}

void TopluSmsSorgusuYaz(const SmsFiltresi& filtre, SqlDataset& sorgu)
{
    // The fixed base condition lets every later filter be appended as " AND ...".
    QStringList satirlar{QStringLiteral("SELECT * FROM CARI"), QStringLiteral("WHERE BLCRKODU>0")};
    sorgu.clearParams();
    // A range end must parse as a whole number after trimming. Otherwise the whole query build
    // stops with TopluSmsHatasi and nothing is bound.
    const auto sayi = [](const QString& metin) {
        bool tamam = false;
        const qint64 d = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw TopluSmsHatasi(QStringLiteral("\"Bil Cr.Kodu\" bir tam sayı olmalıdır: %1").arg(metin));
        return d;
    };
    const auto esit = [&](const QString& deger, const char* kolon, const char* param) {
        if (deger.isEmpty())
            return;
        // Only fixed column and parameter names are written into the statement text. The typed
        // value is bound as a parameter, in Turkish upper case.
        satirlar << QStringLiteral(" AND %1=:%2").arg(TurkceUpper(QLatin1String(kolon)), QLatin1String(param));
        sorgu.setParam(QLatin1String(param), TurkceBuyuk(deger));
    };
    const auto benzer = [&](const QString& deger, const char* kolon, const char* param, bool icinde) {
        if (deger.isEmpty())
            return;
        // The condition text and the pattern come from LikeKosulu and LikeKalibi. The icinde flag
        // chooses between a match anywhere in the column (true) and a match at its start (false).
        satirlar << LikeKosulu(QLatin1String(kolon), QLatin1String(param));
        sorgu.setParam(QLatin1String(param), LikeKalibi(deger, icinde));
    };
    // Range ends are tested after trimming, so an end made only of blanks adds no condition.
    if (!filtre.bilCrKoduBas.trimmed().isEmpty()) {
        satirlar << QStringLiteral(" AND BLCRKODU>=:BLCRKODU_BAS");
        sorgu.setParam(QStringLiteral("BLCRKODU_BAS"), sayi(filtre.bilCrKoduBas));
    }
    if (!filtre.bilCrKoduSon.trimmed().isEmpty()) {
        satirlar << QStringLiteral(" AND BLCRKODU<=:BLCRKODU_SON");
        sorgu.setParam(QStringLiteral("BLCRKODU_SON"), sayi(filtre.bilCrKoduSon));
    }
    esit(filtre.cariKodu, "CARIKODU", "CARIKODU");
    benzer(filtre.adi, "ADI", "ADI", true);
    benzer(filtre.soyadi, "SOYADI", "SOYADI", true);
    benzer(filtre.unvani, "UNVANI", "UNVANI", true);
    // Unlike the other text filters, the group is tested trimmed here, so a group of blanks
    // filters nothing.
    if (!filtre.grubu.trimmed().isEmpty())
        esit(filtre.grubu, "GRUBU", "GRUBU");
    benzer(filtre.ozelKodu1, "OZEL_KODU1", "OZEL_KODU1", false);
    benzer(filtre.ozelKodu2, "OZEL_KODU2", "OZEL_KODU2", false);
    benzer(filtre.ozelKodu3, "OZEL_KODU3", "OZEL_KODU3", false);
    benzer(filtre.ili, "ILI", "ILI", false);
    // A blank stored number is no mobile number either.
    if (filtre.cepTelefonuOlanlar)
        satirlar << QStringLiteral(" AND CEPTEL IS NOT NULL AND TRIM(CEPTEL)<>''");
    // The sort is appended last so that every condition stays inside the WHERE clause.
    satirlar << QStringLiteral("ORDER BY ADI COLLATE PXW_TURK");
    // Replaces the dataset's SQL as a whole. Parameters were cleared at the start, so none from an
    // earlier filter remain bound.
    sorgu.sql() = satirlar;
}

void ListeAktar(SqlDataset& sorgu, MemTable& liste)
{
    if (!liste.isOpen())
        liste.open();
    // Controls are turned off while rows are appended. They are turned back on both on the normal
    // path and before rethrowing, so a failed read does not leave bound views frozen.
    liste.disableControls();
    // Earlier rows are dropped, so the list holds only this query's doctors.
    liste.emptyTable();
    try {
        sorgu.first();
        while (!sorgu.eof()) {
            liste.append();
            // Every copied row starts ticked. The post below runs beforePost, which works out
            // DUZGUNCEPTEL from the GSM just set.
            liste.field(QStringLiteral("GONDER")).setValue(true);
            for (const char* ad : {"ADI", "SOYADI"})
                liste.field(QLatin1String(ad)).setValue(sorgu.field(QLatin1String(ad)).value());
            liste.field(QStringLiteral("GSM")).setValue(sorgu.field(QStringLiteral("CEPTEL")).value());
            liste.post();
            sorgu.next();
        }
    } catch (...) {
        liste.enableControls();
        throw;
    }
    liste.enableControls();
    liste.first();
}

// The name is built down to the second from the given moment.
QString TopluSmsDosyaAdi(const QDateTime& an) { return an.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".txt"); }

QByteArray TopluSmsIcerigi(const QString& mesaj, MemTable& liste, int* alici, int* atlanan)
{
    // The message line keeps its "#1" and "#2" placeholders; the gateway fills them per recipient
    // from the name fields.
    QStringList satirlar{TekSatirMesaj(mesaj)};
    int yazilan = 0, atlandi = 0;
    for (int satir = 0; satir < liste.recordCount(); ++satir) {
        const auto deger = [&](const char* ad) {
            return liste.rowValue(satir, liste.field(QLatin1String(ad)).index()).toString();
        };
        // An unticked row counts neither as written nor as skipped.
        if (!liste.rowValue(satir, liste.field(QStringLiteral("GONDER")).index()).toBool())
            continue;
        const QString numara = deger("DUZGUNCEPTEL");
        // An empty or '?'-marked number is skipped and counted in atlanan.
        if (numara.isEmpty() || numara.contains(QLatin1Char('?'))) {
            ++atlandi;
            continue;
        }
        const QString adi = deger("ADI"), soyadi = deger("SOYADI");
        // The full name is written once as a whole and once split into first name and surname.
        // TeslimDosyasiOku reads these back as exactly four '|'-separated fields.
        satirlar << numara + QLatin1Char('|') + adi + QLatin1Char(' ') + soyadi + QLatin1Char('|') + adi
                        + QLatin1Char('|') + soyadi;
        ++yazilan;
    }
    if (alici)
        *alici = yazilan;
    if (atlanan)
        *atlanan = atlandi;
    // The last line also ends in CR LF. The reader drops the empty piece this leaves after
    // splitting.
    return Cp1254::fromUnicode(satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TopluSmsDosyasi TopluSmsDosyasiYaz(const QString& mesaj, MemTable& liste, const QString& klasor, const QDateTime& an)
{
    TopluSmsDosyasi sonuc;
    // A row still being edited is posted first, so its tick and its DUZGUNCEPTEL are counted.
    if (liste.isEditing())
        liste.post();
    // The content and counts are built before the folder is made. A folder failure therefore
    // throws before any file is touched.
    const QByteArray icerik = TopluSmsIcerigi(mesaj, liste, &sonuc.alici, &sonuc.atlanan);
    if (!QDir().mkpath(klasor))
        throw TopluSmsHatasi(QStringLiteral("%1 klasörü oluşturulamadı.").arg(QDir::toNativeSeparators(klasor)));
    sonuc.ad = TopluSmsDosyaAdi(an);
    sonuc.yol = QDir(klasor).filePath(sonuc.ad);
    QSaveFile dosya(sonuc.yol);
    // QSaveFile writes to a temporary file and renames it on commit, so the gateway never reads a
    // half-written list. Any failure of open, full write or commit throws with the file's error
    // text.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(icerik) != icerik.size() || !dosya.commit())
        throw TopluSmsHatasi(QStringLiteral("SMS listesi %1 dosyasına yazılamadı:\r\n%2")
                                 .arg(QDir::toNativeSeparators(sonuc.yol), dosya.errorString()));
    return sonuc;
}

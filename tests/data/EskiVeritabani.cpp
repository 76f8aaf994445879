/*
 * Builds the oldest main-database schema as a list of statements: one CREATE TABLE per table,
 * followed by one CREATE GENERATOR per name. Small helpers put together the repeated column
 * definitions. VeritabaniKur then creates the database file and runs such a list, committing after
 * each statement.
 */
#include "EskiVeritabani.h"

namespace kvtest {

namespace {

// Text column type of the given width, for example m(20) gives "VARCHAR(20) CHARACTER SET
// WIN1254".
QString m(int genislik) { return QStringLiteral("VARCHAR(%1) CHARACTER SET WIN1254").arg(genislik); }

const QString Anahtar = QStringLiteral("DOUBLE PRECISION NOT NULL PRIMARY KEY");

// Four roots times eight numbers give 32 one-character columns, grouped by root. For example,
// disler("CEKIM") starts with "CEKIMSOLUST1" and ends with "CEKIMSAGALT8".
QStringList disler(const QString& onEk)
{
    QStringList k;
    for (const char* kok : {"SOLUST", "SOLALT", "SAGUST", "SAGALT"})
        for (int i = 1; i <= 8; ++i)
            k << onEk + QLatin1String(kok) + QString::number(i) + QLatin1Char(' ') + m(1);
    return k;
}

// Five numbering columns, all with the same prefix; seri("CR") gives CROTONO, CRNO, CRBASSAYI,
// CRBASEK and CRSONEK. Only the NO column is numeric.
QStringList seri(const QString& onEk)
{
    return {onEk + QStringLiteral("OTONO ") + m(1), onEk + QStringLiteral("NO DOUBLE PRECISION"),
            onEk + QStringLiteral("BASSAYI ") + m(20), onEk + QStringLiteral("BASEK ") + m(10),
            onEk + QStringLiteral("SONEK ") + m(10)};
}

// Column definitions are joined with ", " inside one CREATE TABLE, so the list order becomes the
// column order.
QString tablo(const QString& ad, const QStringList& kolonlar)
{
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(ad, kolonlar.join(QStringLiteral(", ")));
}

}  // namespace

QStringList EnEskiDentalSemasi()
{
    // Every table here starts with its Anahtar column, so the primary key is the column at
    // position 0.
    QStringList ayar{"BLAYARKODU " + Anahtar, "PARABIRIMI " + m(15), "PARASIMGE " + m(5),
                     "PARAKUCUKBIRIM " + m(15), "PARAKUCUKSIMGE " + m(5), "PARAORAN INTEGER", "PARA_HAS INTEGER"};
    // seri is called three times with different prefixes, so the three sets of numbering columns
    // never share a name.
    ayar << seri("CR") << seri("CH") << "CH_ISLEM_TURU " + m(12) << "CH_TUTAR_TURU " + m(1) << seri("KH")
         << "KASA_ENT_MUD " + m(1) << "TICARIUNVAN " + m(50) << "YETKILISI " + m(50) << "TELEFON " + m(20)
         << "FAX " + m(20) << "ADRESI " + m(150);
    ayar << QStringList{"ISLEMOTONO " + m(1), "ISLEMNO DOUBLE PRECISION", "ISLEMBASSAYI " + m(20),
                        "ISLEMBASEK " + m(10), "ISLEMSONEK " + m(10)}
         << "ISLEN_ENT_MDH " + m(1) << "PROG_SURUM " + m(15);

    QStringList islem{"BLKODU " + Anahtar, "BLCRKODU DOUBLE PRECISION", "HASTAADI " + m(30),
                      "HASTASOYADI " + m(30)};
    // Each stage prefix adds five columns: two dates, two times and a one-character flag, for
    // example METALGELISTARIH through METALGITTI.
    for (const char* asama : {"METAL", "DENTIN"})
        islem << QStringList{QLatin1String(asama) + QStringLiteral("GELISTARIH DATE"),
                             QLatin1String(asama) + QStringLiteral("GELISSAAT TIME"),
                             QLatin1String(asama) + QStringLiteral("GIDISTARIH DATE"),
                             QLatin1String(asama) + QStringLiteral("GIDISSAAT TIME"),
                             QLatin1String(asama) + QStringLiteral("GITTI ") + m(1)};
    // disler runs twice, once with no prefix and once with CEKIM, adding 64 tooth columns between
    // ISLEMBITISTARIHI and RENK.
    islem << "ISLEMBITISTARIHI DATE" << disler(QString()) << disler(QStringLiteral("CEKIM")) << "RENK " + m(30)
          << "KAYITTARIHI DATE" << "ACIKLAMA " + m(100) << "ISLEMKODU " + m(30);

    // The tables come first and the generators last, in the order they are added here.
    QStringList s;
    s << tablo("AYAR", ayar);
    s << tablo("PERSONEL",
               {"BLPERKODU " + Anahtar, "OZELKODU " + m(20), "ADI " + m(20), "SOYADI " + m(20), "BABA_ADI " + m(20),
                "DOG_YERI " + m(20), "DOG_TARIHI DATE", "SICIL_NO " + m(20), "TELEFONU " + m(20), "CEP_TEL " + m(20),
                "E_MAIL " + m(50), "USERNAME " + m(20), "USERPWD " + m(20), "BANKA_ADI " + m(40),
                "BANKA_NO " + m(20), "ADRES1 " + m(50), "ADRES2 " + m(50), "ACIKLAMA1 " + m(40),
                "ACIKLAMA2 " + m(40), "ACIKLAMA3 " + m(40), "G_INSERT " + m(1), "G_DELETE " + m(1),
                "G_UPDATE " + m(1)});
    s << tablo("CARI",
               {"BLCRKODU " + Anahtar, "ADI " + m(25), "SOYADI " + m(25), "ADRESI " + m(150), "ILI " + m(20),
                "ILCESI " + m(20), "TEL1 " + m(15), "TEL2 " + m(15), "GRUBU " + m(25), "OZEL_KODU1 " + m(15),
                "OZEL_KODU2 " + m(15), "OZEL_KODU3 " + m(15), "KAYIT_TARIHI DATE", "VERGI_DAIRESI " + m(30),
                "VERGI_NO " + m(20), "EV_TEL " + m(15), "FAX " + m(15), "CEPTEL " + m(15), "NOT1 " + m(120),
                "NOT2 " + m(120), "E_MAIL " + m(100), "WEB " + m(100), "KAYDEDEN " + m(20), "UNVANI " + m(80),
                "CARIKODU " + m(30), "DUZENLEYEN " + m(20)});
    s << tablo("CARIGRUP", {"BLCGKODU " + Anahtar, "GRUP_ADI " + m(25), "ACIKLAMA " + m(100)});
    s << tablo("CARIHR",
               {"BLCHKODU " + Anahtar, "BLCRKODU DOUBLE PRECISION", "CR_GRUBU " + m(25), "CR_OZELKODU " + m(15),
                "CARIKODU " + m(30), "UNVANI " + m(80), "ADI_SOYADI " + m(51), "OZEL_KODU " + m(15),
                "EVRAK_NO " + m(30), "ISLEM_TURU " + m(12), "VADESI DATE", "TARIHI DATE",
                "TUTARI DOUBLE PRECISION", "TUTAR_TURU " + m(1), "ACIKLAMA " + m(100),
                "TUTAR_BRC DOUBLE PRECISION", "TUTAR_ALC DOUBLE PRECISION", "KAYDEDEN " + m(20),
                "DUZENLEYEN " + m(20), "DEVIR " + m(1), "PARABIRIMI " + m(10), "ENTEGRASYON " + m(10)});
    s << tablo("KASAHR",
               {"BLKHKODU " + Anahtar, "OZEL_KODU " + m(20), "EVRAK_NO " + m(20), "TARIHI DATE", "GRUBU " + m(20),
                "TUTARI DOUBLE PRECISION", "TUTAR_TURU " + m(1), "ACIKLAMA " + m(100),
                "TUTAR_GIDER DOUBLE PRECISION", "TUTAR_GELIR DOUBLE PRECISION", "BLCHKODU DOUBLE PRECISION",
                "KAYDEDEN " + m(20), "DUZENLEYEN " + m(20), "PARABIRIMI " + m(10)});
    s << tablo("KASAGRUP", {"BLKGKODU " + Anahtar, "GRUP_ADI " + m(25), "ACIKLAMA " + m(100)});
    s << tablo("RENK", {"BLKODU " + Anahtar, "RENK " + m(30), "ACIKLAMA " + m(100)});
    s << tablo("ISLEMSABIT", {"BLKODU " + Anahtar, "ISLEMTANIMI " + m(50), "ACIKLAMA " + m(100),
                              "FIYAT DOUBLE PRECISION", "PARABIRIMI " + m(10)});
    s << tablo("ISLEM", islem);
    s << tablo("ISLEM_DETAY", {"BLKODU " + Anahtar, "BLISLEMKODU DOUBLE PRECISION", "ISLEMTANIMI " + m(50),
                               "ADET INTEGER", "BIRIMFIYAT DOUBLE PRECISION", "TUTAR DOUBLE PRECISION",
                               "PARABIRIMI " + m(10), "ACIKLAMA " + m(50), "OZELKODU " + m(20)});
    // Each of the 14 generators is created without a starting value.
    for (const char* ad : {"CARI_GEN", "CARIKODU_GEN", "CARIGRUP_GEN", "CARIHR_GEN", "CARIHR_EVRAKNO_GEN", "KASAHR_GEN",
                           "KASA_EVRAKNO_GEN", "KASAGRUP_GEN", "RENK_GEN", "ISLEMSABIT_GEN", "ISLEM_GEN",
                           "ISLEMNO_GEN", "ISLEM_DETAY_GEN", "PERSONEL_GEN"})
        s << QStringLiteral("CREATE GENERATOR %1").arg(QLatin1String(ad));
    return s;
}

// Each statement gets its own transaction, committed before the next one starts, so every object
// already exists committed when a later statement runs. Statements that have run stay committed
// whatever happens to a later one.
void VeritabaniKur(fb::Database& db, const fb::ConnectParams& p, const QStringList& komutlar)
{
    db.create(p);
    for (const QString& komut : komutlar) {
        fb::Transaction tr(db);
        fb::execSql(tr, komut);
        tr.commit();
    }
}

}  // namespace kvtest

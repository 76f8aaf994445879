// The created databases compared with the laboratory's schema, written out here
// from the data model (not from the statements that build it).

#include "QtYazdir.h"
#include "SemaOkuyucu.h"
#include "support/LabVeritabani.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One table per block: the table's name, then one column per indented line:
//   NAME  double|float|integer|smallint|date|time|blob|text [WIDTH] [tr] [key|notnull]
// "text" without a width is 20 characters; "tr" = Turkish dictionary collation
// (the columns later program versions added), otherwise the character set's
// own; "key" = the primary key (not null). Tooth-chart columns are added below.
const char* const DentalTablolari = R"(
AYAR
  BLAYARKODU double key
  PARABIRIMI text 15
  PARASIMGE text 5
  PARAKUCUKBIRIM text 15
  PARAKUCUKSIMGE text 5
  PARAORAN integer
  PARA_HAS integer
  CROTONO text 1
  CRNO double
  CRBASSAYI text
  CRBASEK text 10
  CRSONEK text 10
  CHOTONO text 1
  CHNO double
  CHBASSAYI text
  CHBASEK text 10
  CHSONEK text 10
  CH_ISLEM_TURU text 12
  CH_TUTAR_TURU text 1
  KHOTONO text 1
  KHNO double
  KHBASSAYI text
  KHBASEK text 10
  KHSONEK text 10
  KASA_ENT_MUD text 1
  TICARIUNVAN text 50
  YETKILISI text 50
  TELEFON text
  FAX text
  ADRESI text 150
  ISLEMOTONO text 1
  ISLEMNO double
  ISLEMBASSAYI text
  ISLEMBASEK text 10
  ISLEMSONEK text 10
  ISLEN_ENT_MDH text 1
  PROG_SURUM text 15
  DOLARKUR double
  EUROKUR double
  FTOTONO text 1 tr
  FTNO double
  FTBASSAYI text 20 tr
  FTBASEK text 10 tr
  FTSONEK text 10 tr
  FTKDV text 1 tr
  STOKKODU double
  STOKOTOMATIK text 1 tr
  STOKKODUBASI text 10 tr
  STOKKODUSON text 10 tr
  STOKBASAMAK text 20 tr
  STOKALISFATURASI text 1 tr
  TCKIMLIKKONTROL text 1 tr
  SATISEK text 1 tr
PERSONEL
  BLPERKODU double key
  OZELKODU text
  ADI text
  SOYADI text
  BABA_ADI text
  DOG_YERI text
  DOG_TARIHI date
  SICIL_NO text
  TELEFONU text
  CEP_TEL text
  E_MAIL text 50
  USERNAME text
  USERPWD text
  BANKA_ADI text 40
  BANKA_NO text
  ADRES1 text 50
  ADRES2 text 50
  ACIKLAMA1 text 40
  ACIKLAMA2 text 40
  ACIKLAMA3 text 40
  G_INSERT text 1
  G_DELETE text 1
  G_UPDATE text 1
CARI
  BLCRKODU double key
  CARIKODU text 30
  UNVANI text 80
  ADI text 25
  SOYADI text 25
  ADRESI text 150
  ILI text
  ILCESI text
  TEL1 text 15
  TEL2 text 15
  EV_TEL text 15
  FAX text 15
  CEPTEL text 15
  GRUBU text 25
  ALT_GRUBU text 25 tr
  OZEL_KODU1 text 15
  OZEL_KODU2 text 15
  OZEL_KODU3 text 15
  KAYIT_TARIHI date
  VERGI_DAIRESI text 30
  VERGI_NO text
  NOT1 text 120
  NOT2 text 120
  E_MAIL text 100
  WEB text 100
  KAYDEDEN text
  DUZENLEYEN text
  KULLANILANFIYAT integer
CARIGRUP
  BLCGKODU double key
  GRUP_ADI text 25
  ACIKLAMA text 100
CARIGRUP_ALT
  BLKODU double key
  GRUP_ADI text 25 tr
  ANAGRUP_ADI text 25 tr
  ACIKLAMA text 100 tr
CARIHR
  BLCHKODU double key
  BLCRKODU double
  CR_GRUBU text 25
  CR_OZELKODU text 15
  CARIKODU text 30
  UNVANI text 80
  ADI_SOYADI text 51
  OZEL_KODU text 15
  EVRAK_NO text 30
  ISLEM_TURU text 12
  VADESI date
  TARIHI date
  TUTARI double
  TUTAR_TURU text 1
  ACIKLAMA text 100
  TUTAR_BRC double
  TUTAR_ALC double
  KAYDEDEN text
  DUZENLEYEN text
  DEVIR text 1
  PARABIRIMI text 10
  ENTEGRASYON text 20
  BLFTKODU double
KASAHR
  BLKHKODU double key
  OZEL_KODU text
  # Wider than the first databases' 20: the cash mirror of an account
  # movement copies its 30-character document number here.
  EVRAK_NO text 30
  TARIHI date
  # Wider than 20: holds a cash group name (25).
  GRUBU text 25
  TUTARI double
  TUTAR_TURU text 1
  ACIKLAMA text 100
  TUTAR_GIDER double
  TUTAR_GELIR double
  BLCHKODU double
  KAYDEDEN text
  DUZENLEYEN text
  PARABIRIMI text 10
KASAGRUP
  BLKGKODU double key
  GRUP_ADI text 25
  ACIKLAMA text 100
RENK
  BLKODU double key
  RENK text 30
  ACIKLAMA text 100
ISLEMSABIT
  BLKODU double key
  ISLEMTANIMI text 50
  ACIKLAMA text 100
  FIYAT double
  FIYAT_2 double
  FIYAT_3 double
  FIYAT_4 double
  FIYAT_5 double
  PARABIRIMI text 10
  KDVORANI double
  GRUP text tr
ISLEM
  BLKODU double key
  BLCRKODU double
  HASTAADI text 30
  HASTASOYADI text 30
  HASTATCNO text 11 tr
  ISLEMKODU text 30
  KAYITTARIHI date
  KAYITSAATI time
  ISLEMBITISTARIHI date
  ISLEMBITISSAATI time
  RENK text 30
  ACIKLAMA text 400
  FATURALANDI text 1 tr
  METALGELISTARIH date
  METALGELISSAAT time
  METALGIDISTARIH date
  METALGIDISSAAT time
  METALGITTI text 1
  DENTINGELISTARIH date
  DENTINGELISSAAT time
  DENTINGIDISTARIH date
  DENTINGIDISSAAT time
  DENTINGITTI text 1
  ISGELETGELISTARIHI date
  ISGELETGELISSAATI time
  ISGELETGIDISTARIHI date
  ISGELETGIDISSAATI time
  ISGELETGITTI text 1 tr
  DISGELISTARIHI date
  DISGELISSAATI time
  DISGIDISTARIHI date
  DISGIDISSAATI time
  DISGITTI text 1 tr
ISLEM_DETAY
  BLKODU double key
  BLISLEMKODU double
  ISLEMTANIMI text 50
  ADET integer
  BIRIMFIYAT double
  TUTAR double
  PARABIRIMI text 10
  ACIKLAMA text 50
  OZELKODU text
  ISLEMKODU text 30 tr
  KDV double
  PERSONEL_KODU text 25 tr
  TARIH date
ISLEMDISACIKLAMA
  BLKODU double key
  BLISKODU double
  ISLEMDIS text tr
  ACIKLAMA text 300 tr
FATURA
  BLKODU double key
  BLCRKODU double
  CARIKODU text 30 tr
  # Name, tax office and address are as wide as the account columns a new
  # invoice copies them from (the first databases had 75, 40, 20, 120).
  TICARI_UNVANI text 80 tr
  ADI_SOYADI text 51 tr
  VERGI_NO text tr
  VERGI_DAIRESI text 30 tr
  TEL1 text tr
  FAKS text tr
  ADRESI text 150 tr
  ILI text 25 tr
  ILCESI text 25 tr
  OZEL_KODU text tr
  FATURA_NO text 30 tr notnull
  TARIHI date notnull
  SAATI time
  KDV_ORANI double
  EKBILGI_1 text 50 tr
  EKBILGI_2 text 50 tr
  ARATOPLAM double
  TOPLAM_KDV double
  TOPLAM_GENEL double
  KAYDEDEN text tr
  DEGISTIREN text tr
  DOLARKUR double
  EUROKUR double
  ACIKLAMA text 300 tr
  KDVDURUM text 1 tr
  ALISFATURASI text 1 tr
  OTOFATURA smallint
FATURAHR
  BLKODU double key
  BLFTKODU double
  CINSI text 100 tr
  MIKTAR double
  # As wide as the stock card's unit (first databases: 10).
  BIRIM text 20 tr
  FIYAT double
  PARABIRIMI text 10 tr
  TUTARI double
  KDVORANI double
  KPBKARSILIK double
  ACIKLAMA text 100 tr
  BLSTKODU double
STOK
  BLSKKODU double key
  STOK_KODU text 30 tr
  STOK_ADI text 120 tr
  BIRIMI text tr
  SATIS_FIYATI double
  KDV_ORANI double
  GRUBU text 50 tr
  ALT_GRUBU text 50 tr
  KALITE text 30 tr
  KAYIT_TARIHI date
  DEGISTIRME_TARIHI date
  KAYDEDEN text tr
  DEGISTIREN text tr
  PARABIRIMI text 10 tr
STOK_HR
  BLSHKODU double key
  BLMASKODU double
  BLCRKODU double
  BLSTKODU double
  BLFTKODU double
  STOK_KODU text 30 tr
  STOK_ADI text 120 tr
  GIREN double
  CIKAN double
  MIKTAR float
  ISLEM_TURU text 1 tr
  FIYAT double
  KDV_ORANI double
  ARA_TUTAR double
  TOPLAM_TUTAR double
  KURTUTARI double
  PARABIRIMI text 10 tr
  BIRIMI text tr
  ACIKLAMA text 100 tr
  OZELKODU text 50 tr
  # Holds a purchase invoice's 30-character number (first databases: 20).
  EVRAKNO text 30 tr
  EVRAKTURU text 12 tr
  KAYIT_TARIHI date
  KAYDEDEN text tr
  DUZENLEYEN text tr
STOKGRUP
  BLSTKODU double key
  GRUP_ADI text 25 tr
  ACIKLAMA text 100 tr
STOKALTGRUP
  BLKODU double key
  GRUP_ADI text 25 tr
  ANAGRUP_ADI text 25 tr
  ACIKLAMA text 100 tr
DELETE_LOG
  BLKODU double key
  USERNAME text tr
  ADI text tr
  SOYADI text tr
  # Host names reach 64 characters on this platform (first databases: 20).
  MAKINA_ADI text 64 tr
  TARIHI date
  SAATI time
  KODU text 30 tr
  TABLO text 15 tr
  ACIKLAMA text 150 tr
  ISLEM text 50 tr
YETKILI_SIFRE
  BLKODU double key
  TUZ text 64
  TEKRAR integer
  OZET text 64
CARI_BAKIYE
  BLKODU double key
  BLCRKODU double notnull
  PARABIRIMI text 10
  TUTAR_BRC double
  TUTAR_ALC double
  ADET integer notnull
ISLEM_ASAMA
  BLKODU double key
  BLISLEMKODU double notnull
  ASAMA text tr
  TARIHI date
  SAATI time
  PERSONEL_KODU text 25 tr
  MAKINA_ADI text 64 tr
)";

// The attachments database has one table, described in the same notation as the main one.
const char* const DosyaTablolari = R"(
DOSYA
  BLKODU double key
  BAGKODU text 30
  DOSYAADI text 75
  ACIKLAMA text 100
  OZELKODU text 30
  FILEDATA blob
)";

// Holds the expected schema as lines in the same text form that the sematest readers produce, so
// that two lists can be compared line by line.
struct Beklenen {
    QStringList kolonlar;  // in SemaOkuyucu's notation
    // One "TABLE(COLUMN)" entry for each primary key column, for example "RENK(BLKODU)".
    QStringList anahtarlar;
};

// Builds one column line as "TABLE.COLUMN: type". Text columns also get their width and the
// WIN1254 character set, with either PXW_TURK or WIN1254 collation. " not null" is appended when
// bos is false. For example, kolonMetni("RENK", "RENK", "text", 30, false, true) gives "RENK.RENK:
// text 30 WIN1254/WIN1254".
QString kolonMetni(const QString& tablo, const QString& ad, const QString& tur, int genislik, bool tr, bool bos)
{
    QString s = QStringLiteral("%1.%2: %3").arg(tablo, ad, tur);
    // Only text columns carry a width and collation. For the other types the width and tr
    // arguments are ignored.
    if (tur == QLatin1String("text"))
        s += QStringLiteral(" %1 WIN1254/%2").arg(genislik).arg(tr ? QStringLiteral("PXW_TURK")
                                                                   : QStringLiteral("WIN1254"));
    if (!bos)
        s += QStringLiteral(" not null");
    return s;
}

// Turns a table block into expected lines. A line with no leading space names the current table,
// and each indented line below it is one column of that table.
Beklenen coz(const char* tablolar)
{
    Beklenen b;
    QString tablo;
    for (const QString& satir : QString::fromUtf8(tablolar).split(QLatin1Char('\n'))) {
        const QString t = satir.trimmed();
        // Blank lines and "#" notes are skipped, so notes may sit between the columns of a table.
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        // The test is made on the raw line, before trimming, so indentation is what separates a
        // column from a table name.
        if (!satir.startsWith(QLatin1Char(' '))) {
            tablo = t;
            continue;
        }
        // Words are split on spaces with empty parts dropped, so the extra spaces used for
        // alignment do not matter.
        QStringList p = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString ad = p.takeFirst();
        QString tur = p.takeFirst();
        // A third word that parses as a positive number is the width; otherwise the width stays
        // 20. So "ILI text" gives 20 and "TEL1 text 15" gives 15. Markers such as "tr" parse as 0
        // and are left in p.
        int genislik = 20;
        if (!p.isEmpty() && p.first().toInt() > 0)
            genislik = p.takeFirst().toInt();
        // Key columns are never nullable, whether or not "notnull" is also written.
        const bool anahtar = p.contains(QStringLiteral("key"));
        // The expected notation for a blob column is "blob 0", as in "DOSYA.FILEDATA: blob 0".
        if (tur == QLatin1String("blob"))
            tur = QStringLiteral("blob 0");
        // For example, "FATURA_NO text 30 tr notnull" under FATURA becomes "FATURA.FATURA_NO: text
        // 30 WIN1254/PXW_TURK not null".
        b.kolonlar << kolonMetni(tablo, ad, tur, genislik, p.contains(QStringLiteral("tr")),
                                 !anahtar && !p.contains(QStringLiteral("notnull")));
        if (anahtar)
            b.anahtarlar << QStringLiteral("%1(%2)").arg(tablo, ad);
    }
    // Sorting makes the comparison independent of the order in which tables and columns are
    // written in the text.
    b.kolonlar.sort();
    b.anahtarlar.sort();
    return b;
}

// Adds to the parsed main tables the tooth-chart columns of ISLEM and the three PERSONEL_ADLARI
// columns. Each of those is nullable text 20 with the character set's own collation.
Beklenen dentalBeklenen()
{
    Beklenen b = coz(DentalTablolari);
    // Four tooth charts of 32 flags: chart prefix + half-jaw stem + position;
    // the skeleton and tooth charts came with a later version.
    const struct {
        const char* onEk;
        bool tr;
    } semalar[] = {{"", false}, {"CEKIM", false}, {"ISKELET", true}, {"DIS", true}};
    // Four prefixes times four stems times eight positions give 128 nullable one-character
    // columns, for example "ISLEM.ISKELETSAGALT8: text 1 WIN1254/PXW_TURK".
    for (const auto& s : semalar)
        for (const char* kok : {"SOLUST", "SOLALT", "SAGUST", "SAGALT"})
            for (int i = 1; i <= 8; ++i)
                b.kolonlar << kolonMetni(QStringLiteral("ISLEM"),
                                         QLatin1String(s.onEk) + QLatin1String(kok) + QString::number(i),
                                         QStringLiteral("text"), 1, s.tr, true);
    // The staff names every session reads, as the staff table holds them.
    for (const char* k : {"USERNAME", "ADI", "SOYADI"})
        b.kolonlar << kolonMetni(QStringLiteral("PERSONEL_ADLARI"), QLatin1String(k), QStringLiteral("text"), 20, false,
                                 true);
    // Sorted again, because the generated lines were appended after coz had already sorted its
    // own.
    b.kolonlar.sort();
    b.anahtarlar.sort();
    return b;
}

// Compares two lists of schema lines, reporting the lines that differ.
#define EXPECT_LINES(gercek, beklenen)                                  \
    do {                                                               \
        std::string fark_;                                             \
        EXPECT_TRUE(sematest::ayni((beklenen), (gercek), &fark_)) << fark_; \
    } while (0)

// Each test gets its own fixture, so the LabVeritabani member is built again for every test, and
// both databases are attached in SetUp before the test body runs.
class SemaTest : public ::testing::Test {
protected:
    kvtest::LabVeritabani lab;
    fb::Database dental;
    fb::Database dosya;

    void SetUp() override
    {
        dental.attach(lab.dental());
        dosya.attach(lab.dosya());
    }
};

TEST_F(SemaTest, EveryTableAndColumnMatchesTheDataModel)
{
    fb::Transaction tr(dental);
    const Beklenen b = dentalBeklenen();
    // Every user column of the main database must match the expected lines: no missing or extra
    // column, and no difference in type, width, collation or nullability.
    EXPECT_LINES(sematest::kolonlar(tr), b.kolonlar);
    // Primary keys are compared in the same "TABLE(COLUMN)" form that coz writes for columns
    // marked "key".
    EXPECT_LINES(sematest::kisitlar(tr, QStringLiteral("PRIMARY KEY")), b.anahtarlar);
    // The lists open a table ordered by its first column: that is the key.
    EXPECT_LINES(sematest::anahtariIlkOlmayanlar(tr), QStringList());

    // The attachments database is checked in the same three ways against its own block.
    fb::Transaction tr2(dosya);
    const Beklenen d = coz(DosyaTablolari);
    EXPECT_LINES(sematest::kolonlar(tr2), d.kolonlar);
    EXPECT_LINES(sematest::kisitlar(tr2, QStringLiteral("PRIMARY KEY")), d.anahtarlar);
    EXPECT_LINES(sematest::anahtariIlkOlmayanlar(tr2), QStringList());
}

// The database-wide default character set must be WIN1254 for both files.
TEST_F(SemaTest, DefaultCharacterSetIsWin1254)
{
    for (fb::Database* db : {&dental, &dosya}) {
        fb::Transaction tr(*db);
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(),
                  QStringLiteral("WIN1254"));
    }
}

TEST_F(SemaTest, GeneratorsStartAtZeroExceptTheDeletionLog)
{
    // The map must equal the read generators exactly, so an extra, missing or misnamed generator
    // fails as well as a wrong starting value.
    QMap<QString, qint64> beklenen;
    for (const char* ad : {"CARI_GEN", "CARIKODU_GEN", "CARIGRUP_GEN", "CARIGRUP_ALT_GEN", "CARIHR_GEN",
                           "CARIHR_EVRAKNO_GEN", "KASAHR_GEN", "KASA_EVRAKNO_GEN", "KASAGRUP_GEN", "RENK_GEN",
                           "ISLEMSABIT_GEN", "ISLEM_GEN", "ISLEMNO_GEN", "ISLEM_DETAY_GEN", "ISLEMDISACIKLAMA_GEN",
                           "FATURA_GEN", "FATURAHR_GEN", "FATURAKODU_GEN", "STOK_GEN", "STOKKODU_GEN",
                           "STOK_HR_GEN", "STOKGRUP_GEN", "STOKALTGRUP_GEN", "PERSONEL_GEN", "UPDATEGEN001",
                           "CARI_BAKIYE_GEN", "ISLEM_ASAMA_GEN"})
        beklenen[QLatin1String(ad)] = 0;
    // The deletion-log generator alone is expected at 1; every other generator is expected at 0.
    beklenen[QStringLiteral("DELETE_LOG_GEN")] = 1;

    fb::Transaction tr(dental);
    EXPECT_EQ(sematest::uretecler(tr), beklenen);
    fb::Transaction tr2(dosya);
    // The attachments database must have only DOSYA_GEN, at 0.
    EXPECT_EQ(sematest::uretecler(tr2), (QMap<QString, qint64>{{QStringLiteral("DOSYA_GEN"), 0}}));
}

// Besides the constraints: the job posting link and the columns the program
// filters, joins and sorts by.
TEST_F(SemaTest, IndexesBesidesConstraintsAreThoseTheProgramReadsBy)
{
    fb::Transaction tr(dental);
    // Each line is "NAME ON TABLE(COLUMNS)", with the columns in index order and " desc" added for
    // descending indexes. The same column list can appear once ascending and once descending, as
    // in the two IX_CARIHR_HEKIM_TARIH entries.
    QStringList beklenen{"CRHR_ENTEGRASYON ON CARIHR(ENTEGRASYON)", "IX_CARIHR_BLCRKODU ON CARIHR(BLCRKODU)",
                              "IX_CARIHR_BLFTKODU ON CARIHR(BLFTKODU)", "IX_CARIHR_TARIHI ON CARIHR(TARIHI)",
                              "IX_ISLEM_BLCRKODU ON ISLEM(BLCRKODU)", "IX_ISLEM_KAYITTARIHI ON ISLEM(KAYITTARIHI)",
                              "IX_ISLEM_DETAY_BLISLEMKODU ON ISLEM_DETAY(BLISLEMKODU)",
                              "IX_ISLEMDISACIKLAMA_BLISKODU ON ISLEMDISACIKLAMA(BLISKODU)",
                              "IX_STOK_HR_BLSTKODU ON STOK_HR(BLSTKODU)", "IX_STOK_HR_BLMASKODU ON STOK_HR(BLMASKODU)",
                              "IX_STOK_HR_BLFTKODU ON STOK_HR(BLFTKODU)",
                              "IX_STOK_HR_KAYIT_TARIHI ON STOK_HR(KAYIT_TARIHI)",
                              "IX_STOK_HR_KART_TARIH ON STOK_HR(BLSTKODU,KAYIT_TARIHI)",
                              "IX_FATURA_BLCRKODU ON FATURA(BLCRKODU)", "IX_FATURA_TARIHI ON FATURA(TARIHI)",
                              "IX_FATURAHR_BLFTKODU ON FATURAHR(BLFTKODU)", "IX_KASAHR_TARIHI ON KASAHR(TARIHI)",
                              "IX_KASAHR_BLCHKODU ON KASAHR(BLCHKODU)",
                              "IX_CARIHR_HEKIM_TARIH ON CARIHR(BLCRKODU,TARIHI,BLCHKODU)",
                              "IX_CARIHR_HEKIM_TARIH_D ON CARIHR(BLCRKODU,TARIHI,BLCHKODU) desc",
                              "IX_ISLEM_HEKIM_TARIH_D ON ISLEM(BLCRKODU,KAYITTARIHI) desc",
                              "IX_CARI_BAKIYE_BLCRKODU ON CARI_BAKIYE(BLCRKODU)",
                              "IX_ISLEM_ASAMA_IS_TARIH ON ISLEM_ASAMA(BLISLEMKODU,TARIHI)",
                              "IX_ISLEM_ISLEMBITISTARIHI ON ISLEM(ISLEMBITISTARIHI)",
                              "IX_ISLEM_FATURALANDI ON ISLEM(FATURALANDI)"};
    // The expected list is sorted so its order does not depend on how it is written here.
    beklenen.sort();
    EXPECT_LINES(sematest::indeksler(tr), beklenen);
    fb::Transaction tr2(dosya);
    // The attachments database has exactly one index beyond its constraints, on the link column
    // BAGKODU.
    EXPECT_LINES(sematest::indeksler(tr2), QStringList{QStringLiteral("IX_DOSYA_BAGKODU ON DOSYA(BAGKODU)")});
}

TEST_F(SemaTest, UniqueNamesAreUnnamedConstraintsTheErrorHandlerCanName)
{
    fb::Transaction tr(dental);
    QStringList adlar;
    // The third argument receives the constraint names, which are checked separately from the
    // table and column lines.
    const QStringList tekiller = sematest::kisitlar(tr, QStringLiteral("UNIQUE"), &adlar);
    // The two sub-group tables are unique on the pair of names, not on the sub-group name alone.
    QStringList beklenen{"CARI(CARIKODU)",           "CARIGRUP(GRUP_ADI)",
                         "CARIGRUP_ALT(GRUP_ADI,ANAGRUP_ADI)", "KASAGRUP(GRUP_ADI)",
                         "PERSONEL(USERNAME)",       "STOKALTGRUP(GRUP_ADI,ANAGRUP_ADI)",
                         "STOKGRUP(GRUP_ADI)"};
    beklenen.sort();
    EXPECT_LINES(tekiller, beklenen);
    // The error handler finds the constraint by the server's INTEG_ name in the message.
    for (const QString& ad : adlar)
        EXPECT_TRUE(ad.startsWith(QLatin1String("INTEG_"))) << ad.toStdString();
}

// A second row with the same name: refused where the name must be unique,
// accepted for sub-groups under another parent.
TEST_F(SemaTest, DuplicateNamesAreRefusedWhereTheyMustBeUnique)
{
    const struct {
        const char* ekle;   // inserts one row; run twice with different keys
        const char* ikinci; // the second insert
        bool reddedilir;
    } durumlar[] = {
        {"INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (1, 'CR0001')",
         "INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (2, 'CR0001')", true},
        {"INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'Ortodonti')",
         "INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (2, 'Ortodonti')", true},
        {"INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (1, 'Kira')",
         "INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (2, 'Kira')", true},
        {"INSERT INTO STOKGRUP (BLSTKODU, GRUP_ADI) VALUES (1, 'Alçı')",
         "INSERT INTO STOKGRUP (BLSTKODU, GRUP_ADI) VALUES (2, 'Alçı')", true},
        {"INSERT INTO PERSONEL (BLPERKODU, USERNAME) VALUES (1, 'AYSE_1')",
         "INSERT INTO PERSONEL (BLPERKODU, USERNAME) VALUES (2, 'AYSE_1')", true},
        {"INSERT INTO CARIGRUP_ALT (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (1, 'Ankara', 'Ortodonti')",
         "INSERT INTO CARIGRUP_ALT (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (2, 'Ankara', 'Ortodonti')", true},
        {"INSERT INTO CARIGRUP_ALT (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (1, 'Ankara', 'Ortodonti')",
         "INSERT INTO CARIGRUP_ALT (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (2, 'Ankara', 'Protez')", false},
        {"INSERT INTO STOKALTGRUP (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (1, 'Toz', 'Seramik')",
         "INSERT INTO STOKALTGRUP (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (2, 'Toz', 'Seramik')", true},
        {"INSERT INTO STOKALTGRUP (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (1, 'Toz', 'Seramik')",
         "INSERT INTO STOKALTGRUP (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (2, 'Toz', 'Metal')", false},
        // Not unique: two jobs may well post for the same shade name.
        {"INSERT INTO RENK (BLKODU, RENK) VALUES (1, 'A2')", "INSERT INTO RENK (BLKODU, RENK) VALUES (2, 'A2')",
         false},
    };
    // Each case inserts keys 1 and 2 in its own transaction and rolls it back, so the next case
    // starts from empty tables.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ikinci);
        fb::Transaction tr(dental);
        fb::execSql(tr, QString::fromUtf8(d.ekle));
        if (!d.reddedilir) {
            EXPECT_NO_THROW(fb::execSql(tr, QString::fromUtf8(d.ikinci)));
        } else {
            try {
                fb::execSql(tr, QString::fromUtf8(d.ikinci));
                ADD_FAILURE() << "duplicate accepted";
            } catch (const fb::FbError& e) {
                // The server error must carry the unique-key violation code, so it cannot be some
                // other failure.
                EXPECT_TRUE(e.has(fb::gds::unique_key_violation)) << e.text().toStdString();
                // The words and the INTEG_ name the error handler reads from the message.
                EXPECT_TRUE(e.text().contains(QLatin1String("PRIMARY or UNIQUE KEY"))) << e.text().toStdString();
                // This matches an INTEG_ constraint name of digits, its closing quote, and the
                // words " on table" that follow it in the server text.
                EXPECT_TRUE(e.text().contains(QRegularExpression(QStringLiteral("INTEG_\\d+\" on table"))))
                    << e.text().toStdString();
            }
        }
        // The rollback also undoes the inserts of accepted cases, so later cases can reuse the
        // same keys and names.
        tr.rollback();
    }
}

TEST_F(SemaTest, NewDatabaseHoldsNoRowsButTheVerifier)
{
    fb::Transaction tr(dental);
    // User tables and views are those whose system flag is 0 or null.
    fb::Statement st(tr, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS\n"
                                        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    st.execute();
    QStringList tablolar;
    while (st.fetch())
        tablolar << st.value(0).toString();
    // twenty tables, the verifier, the kept balances, the jobs' stage history
    // and the staff names' view
    ASSERT_EQ(tablolar.size(), 24);
    for (const QString& t : tablolar) {
        // YETKILI_SIFRE must hold its single verifier row; every other relation, including the
        // staff names' view, must read as empty.
        const qint64 beklenen = t == QLatin1String("YETKILI_SIFRE") ? 1 : 0;
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toLongLong(), beklenen)
            << t.toStdString();
    }
    fb::Transaction tr2(dosya);
    // The attachments table must also start empty.
    EXPECT_EQ(fb::scalar(tr2, QStringLiteral("SELECT COUNT(*) FROM DOSYA")).toLongLong(), 0);
}

// Widths are enforced by the server; the job posting link holds "IS_" and a
// job key beyond seven digits.
TEST_F(SemaTest, TextLongerThanItsColumnIsRefused)
{
    fb::Transaction tr(dental);
    // "IS_10000000" is 11 characters, well within ENTEGRASYON's width of 20.
    fb::execSql(tr, QStringLiteral("INSERT INTO CARIHR (BLCHKODU, ENTEGRASYON) VALUES (1, ?)"),
                {QStringLiteral("IS_10000000")});
    try {
        // "IS_" plus 18 digits is 21 characters, one more than the column's width of 20.
        fb::execSql(tr, QStringLiteral("INSERT INTO CARIHR (BLCHKODU, ENTEGRASYON) VALUES (2, ?)"),
                    {QStringLiteral("IS_123456789012345678")});
        ADD_FAILURE() << "a 21-character link was accepted";
    } catch (const fb::FbError& e) {
        // Either string truncation or an arithmetic exception is accepted as the server's refusal.
        EXPECT_TRUE(e.has(fb::gds::string_truncation) || e.has(fb::gds::arith_except)) << e.text().toStdString();
    }
}

TEST_F(SemaTest, StockMovementQuantityKeepsSinglePrecision)
{
    fb::Transaction tr(dental);
    // The double 0.1 is written into the MIKTAR column, which is declared as float.
    fb::execSql(tr, QStringLiteral("INSERT INTO STOK_HR (BLSHKODU, MIKTAR) VALUES (1, ?)"), {0.1});
    const double okunan = fb::scalar(tr, QStringLiteral("SELECT MIKTAR FROM STOK_HR WHERE BLSHKODU = 1")).toDouble();
    // The value read back must equal 0.1 rounded to single precision and must differ from the
    // double 0.1. This shows the column keeps only single precision.
    EXPECT_EQ(okunan, double(0.1f));
    EXPECT_NE(okunan, 0.1);
}

// Text reaches the columns as code page 1254, one byte per letter, in both
// collations, and comes back unchanged.
TEST_F(SemaTest, TurkishTextRoundTripsByteExactly)
{
    const QString metin = QStringLiteral("Çağlayan Diş İşleri ığüşöç ĞÜŞÖ €");
    // These are the bytes the text is expected to take in code page 1254, given as hex.
    const QByteArray cp1254 = QByteArray::fromHex("c7 61 f0 6c 61 79 61 6e 20 44 69 fe 20 dd fe 6c 65 72 69 20"
                                                  "fd f0 fc fe f6 e7 20 d0 dc de d6 20 80");
    const struct {
        const char* tablo;
        const char* anahtar;
        const char* kolon;
    } kolonlar[] = {{"CARI", "BLCRKODU", "UNVANI"}, {"FATURA", "BLKODU", "TICARI_UNVANI"}};
    fb::Transaction tr(dental);
    for (const auto& k : kolonlar) {
        SCOPED_TRACE(k.tablo);
        // FATURA needs FATURA_NO and TARIHI, because both are not null; CARI needs only its key.
        const QString ekle = QString::fromUtf8(k.tablo) == QLatin1String("FATURA")
            ? QStringLiteral("INSERT INTO FATURA (BLKODU, FATURA_NO, TARIHI, TICARI_UNVANI) VALUES (1, 'F1', CURRENT_DATE, ?)")
            : QStringLiteral("INSERT INTO CARI (BLCRKODU, UNVANI) VALUES (1, ?)");
        fb::execSql(tr, ekle, {metin});
        // The value is read back three ways: as text, as raw bytes by casting to OCTETS, and as
        // its byte length.
        const QString oku = QStringLiteral("SELECT %1, CAST(%1 AS VARCHAR(100) CHARACTER SET OCTETS), OCTET_LENGTH(%1)\n"
                                           "FROM %2 WHERE %3 = 1")
                                .arg(QLatin1String(k.kolon), QLatin1String(k.tablo), QLatin1String(k.anahtar));
        fb::Statement st(tr, oku);
        st.execute();
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toString(), metin);
        // The raw bytes must match the code page 1254 form exactly, with no conversion to another
        // encoding on the way in.
        EXPECT_EQ(st.value(1).toByteArray().toHex(' '), cp1254.toHex(' '));
        // A byte length equal to the character count means one byte per letter, including the
        // Turkish letters.
        EXPECT_EQ(st.value(2).toInt(), metin.size());
    }
}

}  // namespace

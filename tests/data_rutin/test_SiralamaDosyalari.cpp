// Siralama.Ini and Sort.Ini: the bytes the routines write, checked against
// records put together here from the record layouts, and files written by
// other workstations (padding left undefined) read back.
#include "ProgramKlasoru.h"
#include "data/GenelKayitDosyasi.h"
#include "components/filter/GenelSiraAlanlari.h"
#include "components/filter/GenelSiralama.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Opens the file for reading and, if it cannot, records a non-fatal failure naming the path. It
// then returns what readAll gives on an unopened file, an empty array, so the comparison that
// follows fails with a readable difference.
QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    // Creates any missing Data/Ini folders first, so a test can put another workstation's file in
    // place before any routine has made them.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    // An ASSERT in a void helper ends only this helper when it fails; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// Layout helpers, written from the record tables (not from the routines).
void kisaMetin(QByteArray& kayit, int konum, const QByteArray& metin)
{
    // Writes a length-prefixed text: the count goes in the first byte and the bytes follow it. For
    // example, "F_CariF" at 0 puts 7 in byte 0 and the name in bytes 1 to 7, and the rest of the
    // field keeps its fill.
    kayit[konum] = char(metin.size());
    for (int i = 0; i < metin.size(); ++i)
        kayit[konum + 1 + i] = metin[i];
}

void int32(QByteArray& kayit, int konum, qint32 deger)
{
    // Stores the value as four little-endian bytes of its unsigned bit pattern: 3 gives 03 00 00
    // 00, and -1 gives FF FF FF FF.
    const quint32 u = quint32(deger);
    for (int i = 0; i < 4; ++i)
        kayit[konum + i] = char((u >> (8 * i)) & 0xFF);
}

// Siralama.Ini: 40 bytes; `dolgu` fills the bytes the layout leaves undefined.
QByteArray siralamaKaydi(const QByteArray& ad, qint32 sira, bool ters, char dolgu = '\0')
{
    // The name text starts at 0, the chosen index is an int32 at 32, and the reverse flag is one
    // byte at 36. Bytes 37 to 39 and the name bytes past its length keep dolgu.
    QByteArray k(40, dolgu);
    kisaMetin(k, 0, ad);
    int32(k, 32, sira);
    k[36] = ters ? 1 : 0;
    return k;
}

// Sort.Ini: 556 bytes.
QByteArray sortKaydi(const QByteArray& ad, const QList<QByteArray>& alanlar, const QList<qint32>& bayraklar,
                     char dolgu = '\0')
{
    // The name starts at 0, then five field texts sit at 31, 132, 233, 334 and 435, then five
    // int32 flags at 536 to 552. A missing field gets a zero length byte and a missing flag gets
    // 1. In these tests a flag of 0 goes with a ticked descending box.
    QByteArray k(556, dolgu);
    kisaMetin(k, 0, ad);
    for (int i = 0; i < 5; ++i) {
        kisaMetin(k, 31 + 101 * i, alanlar.value(i));
        int32(k, 536 + 4 * i, bayraklar.value(i, 1));
    }
    return k;
}

// A list window with a radio-button sort choice and a reverse check box.
struct SiraPenceresi {
    // Declared before ters, its child. Members are destroyed in reverse order, so ters detaches
    // itself before pencere deletes its children; the other order would delete ters twice.
    QWidget pencere;
    QButtonGroup secim;
    QCheckBox ters{&pencere};
    explicit SiraPenceresi(const QString& ad, int tasarimSecimi = 0)
    {
        pencere.setObjectName(ad);
        // The group's button list keeps the order in which buttons are added, and that order is
        // the index that sira and the routines use.
        for (int i = 0; i < 4; ++i)
            secim.addButton(new QRadioButton(&pencere));
        // tasarimSecimi must be 0 to 3; it is the choice the window starts with before anything is
        // loaded.
        secim.buttons()[tasarimSecimi]->setChecked(true);
    }
    // indexOf on a null checked button gives -1, so a group with nothing checked reads as -1.
    int sira() const { return int(secim.buttons().indexOf(secim.checkedButton())); }
};

// A window with the five sort fields, filled as SiraAlanlariDoldur would.
struct BesAlanPenceresi {
    QWidget pencere;
    SiraAlanlari a;
    explicit BesAlanPenceresi(const QString& ad)
    {
        pencere.setObjectName(ad);
        for (int i = 0; i < 5; ++i) {
            auto* c = new QComboBox(&pencere);
            // The combos and boxes are found by these numbered names. The first item has "Yok" as
            // both text and data; the others carry a column name as data.
            c->setObjectName(QStringLiteral("ComboSIRA%1").arg(i + 1));
            c->addItem(QStringLiteral("Yok"), QStringLiteral("Yok"));
            c->addItem(QStringLiteral("Tarih"), QStringLiteral("DELETE_LOG.TARIHI"));
            c->addItem(QStringLiteral("Kullanıcı"), QStringLiteral("DELETE_LOG.USERNAME"));
            c->addItem(QStringLiteral("Tablo"), QStringLiteral("DELETE_LOG.TABLO"));
            auto* d = new QCheckBox(&pencere);
            d->setObjectName(QStringLiteral("CheckDESC%1").arg(i + 1));
        }
        // Runs last, once all ten widgets exist under pencere.
        a = SiraAlanlariBul(pencere);
    }
};

}  // namespace

TEST(SiralamaIni, YazilanBaytlarKayitDuzeniyleAyni)
{
    GeciciProgramKlasoru klasor;
    SiraPenceresi islem(QStringLiteral("F_İşlemF"));
    SiraPenceresi cari(QStringLiteral("F_CariF"));

    islem.secim.buttons()[2]->setChecked(true);
    islem.ters.setChecked(true);
    SiralamaKaydet(islem.pencere, islem.secim, islem.ters);
    cari.secim.buttons()[1]->setChecked(true);
    SiralamaKaydet(cari.pencere, cari.secim, cari.ters);
    // Saving again overwrites the window's record in place.
    islem.secim.buttons()[3]->setChecked(true);
    islem.ters.setChecked(false);
    SiralamaKaydet(islem.pencere, islem.secim, islem.ters);
    // Writes by window name alone; -1 stands for no choice and is stored as FF FF FF FF.
    SiralamaYaz(QStringLiteral("F_StokF"), SiralamaSecimi{-1, true});

    // "İ" and "ş" are the code page 1254 bytes 0xDD and 0xFE.
    const QByteArray beklenen = siralamaKaydi("F_\xDD\xFElemF", 3, false) + siralamaKaydi("F_CariF", 1, false) +
                                siralamaKaydi("F_StokF", -1, true);
    // Compared as spaced hex so a mismatch shows which byte differs. islem stays first, holding
    // index 3 after its second save, then come cari and the appended stok record.
    EXPECT_EQ(dosyaOku(klasor.yol() + QStringLiteral("Data/Ini/Siralama.Ini")).toHex(' '), beklenen.toHex(' '));
}

TEST(SiralamaIni, BaskaIstasyonunDosyasindanHerPencereKendiniBulur)
{
    GeciciProgramKlasoru klasor;
    // Padding and unused name bytes hold garbage, as another program left them;
    // a name that is a prefix of another must not match it.
    dosyaYaz(klasor.yol() + QStringLiteral("Data/Ini/Siralama.Ini"),
             siralamaKaydi("F_CariHrkF", 2, true, '\xCC') + siralamaKaydi("F_CariF", 1, false, '\xCC') +
                 siralamaKaydi("F_FaturaF", 3, true, '\x7F'));

    // The F_CariHrkF record earlier in the file shares its start with F_CariF and must not be
    // taken; the garbage padding must not matter.
    SiraPenceresi cari(QStringLiteral("F_CariF"));
    SiralamaYukle(cari.pencere, cari.secim, cari.ters);
    EXPECT_EQ(cari.sira(), 1);
    EXPECT_FALSE(cari.ters.isChecked());

    SiraPenceresi fatura(QStringLiteral("F_FaturaF"));
    SiralamaYukle(fatura.pencere, fatura.secim, fatura.ters);
    EXPECT_EQ(fatura.sira(), 3);
    EXPECT_TRUE(fatura.ters.isChecked());

    // A window that never saved keeps the choice of its design.
    SiraPenceresi stok(QStringLiteral("F_StokF"), 2);
    stok.ters.setChecked(true);
    // There is no F_StokF record, so both the design choice 2 and the ticked box must survive the
    // load.
    SiralamaYukle(stok.pencere, stok.secim, stok.ters);
    EXPECT_EQ(stok.sira(), 2);
    EXPECT_TRUE(stok.ters.isChecked());

    // The combo variant reads the same record.
    QWidget p;
    p.setObjectName(QStringLiteral("F_CariHrkF"));
    QComboBox secim(&p);
    secim.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCheckBox ters(&p);
    // The combo overload takes index 2 and the ticked box from the first record in the file.
    SiralamaYukle(p, secim, ters);
    EXPECT_EQ(secim.currentIndex(), 2);
    EXPECT_TRUE(ters.isChecked());
}

TEST(SiralamaIni, OlmayanDosyaBosOlusturulur_YarimKayitUzerineYazilir)
{
    GeciciProgramKlasoru klasor;
    const QString yol = klasor.yol() + QStringLiteral("Data/Ini/Siralama.Ini");
    // A missing file reads as no record and is created empty, as the next two checks show.
    EXPECT_FALSE(SiralamaOku(QStringLiteral("F_CariF")).has_value());
    ASSERT_TRUE(QFile::exists(yol));
    EXPECT_EQ(QFileInfo(yol).size(), 0);

    // An interrupted write left 13 bytes after the last whole record.
    dosyaYaz(yol, siralamaKaydi("F_CariF", 1, false) + QByteArray(13, 'x'));
    // The file is 53 bytes, and the new record must start at 40, over the broken tail. The file
    // must then end as exactly two records, 80 bytes.
    SiralamaYaz(QStringLiteral("F_StokF"), SiralamaSecimi{2, true});
    EXPECT_EQ(dosyaOku(yol), siralamaKaydi("F_CariF", 1, false) + siralamaKaydi("F_StokF", 2, true));
}

TEST(SiralamaIni, UzunPencereAdiTekKayittaKalir)
{
    GeciciProgramKlasoru klasor;
    const QString ad = QStringLiteral("F_CariHareketAnaliziSonuclariListesiF");  // 37 characters
    SiralamaYaz(ad, SiralamaSecimi{1, false});
    SiralamaYaz(ad, SiralamaSecimi{2, true});
    const QByteArray dosya = dosyaOku(klasor.yol() + QStringLiteral("Data/Ini/Siralama.Ini"));
    // The 37-character name is stored as its first 30 characters. The second write found and
    // replaced that record, so the file is one 40-byte record, and reading with the full name
    // still finds it.
    EXPECT_EQ(dosya, siralamaKaydi(ad.left(30).toLatin1(), 2, true));
    const auto s = SiralamaOku(ad);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->sira, 2);
}

TEST(SiralamaIni, OkunamayanDosyaHataVerirSecimDegismez)
{
    GeciciProgramKlasoru klasor;
    // A folder where the file should be: neither readable nor writable as a file.
    QDir().mkpath(klasor.yol() + QStringLiteral("Data/Ini/Siralama.Ini"));
    SiraPenceresi cari(QStringLiteral("F_CariF"), 1);
    // Both load and save throw AyarDosyasiHatasi, and the failed load leaves the design choice 1
    // in place.
    EXPECT_THROW(SiralamaYukle(cari.pencere, cari.secim, cari.ters), AyarDosyasiHatasi);
    EXPECT_EQ(cari.sira(), 1);
    EXPECT_THROW(SiralamaKaydet(cari.pencere, cari.secim, cari.ters), AyarDosyasiHatasi);
}

TEST(SortIni, YazilanBaytlarKayitDuzeniyleAyni)
{
    GeciciProgramKlasoru klasor;
    BesAlanPenceresi log(QStringLiteral("F_DeleteLogF"));
    log.a.alanlar[0]->setCurrentIndex(1);
    log.a.azalan[0]->setChecked(true);
    log.a.alanlar[1]->setCurrentIndex(2);
    // An unset combo is stored as an empty text, while a combo left on its first item stores its
    // data, "Yok".
    log.a.alanlar[3]->setCurrentIndex(-1);  // nothing chosen
    SiraAlanlariKaydet(log.pencere, log.a);

    SiraAlanKaydi diger;
    diger.alanlar[4] = QStringLiteral("CARİ.ÜNVAN");
    diger.azalan = {false, false, false, false, true};
    // Written without a window; this record is appended after the F_DeleteLogF record.
    SiraAlanlariYaz(QStringLiteral("F_CariF"), diger);

    log.a.alanlar[2]->setCurrentIndex(3);
    log.a.azalan[2]->setChecked(true);
    // Saving the same window again overwrites its record in place, so F_DeleteLogF stays first in
    // the file.
    SiraAlanlariKaydet(log.pencere, log.a);

    // Flags of 0 mark the ticked boxes of combos 0 and 2. The İ and Ü of CARİ.ÜNVAN are the code
    // page 1254 bytes 0xDD and 0xDC.
    const QByteArray beklenen =
        sortKaydi("F_DeleteLogF", {"DELETE_LOG.TARIHI", "DELETE_LOG.USERNAME", "DELETE_LOG.TABLO", "", "Yok"},
                  {0, 1, 0, 1, 1}) +
        sortKaydi("F_CariF", {"", "", "", "", "CAR\xDD.\xDCNVAN"}, {1, 1, 1, 1, 0});
    EXPECT_EQ(dosyaOku(klasor.yol() + QStringLiteral("Data/Ini/Sort.Ini")).toHex(' '), beklenen.toHex(' '));
}

TEST(SortIni, KayitliSecimGeriYuklenir_KaydiOlmayanPencereYokGosterir)
{
    GeciciProgramKlasoru klasor;
    // F_DeleteLogF2 comes first, and its name begins with the window's name, so its record must
    // not be taken; padding is 0xCC.
    dosyaYaz(klasor.yol() + QStringLiteral("Data/Ini/Sort.Ini"),
             sortKaydi("F_DeleteLogF2", {"DELETE_LOG.TABLO"}, {0}, '\xCC') +
                 sortKaydi("F_DeleteLogF",
                           {"DELETE_LOG.USERNAME", "DELETE_LOG.SILINMIS", "Yok", "", "DELETE_LOG.TARIHI"},
                           {1, 0, 1, 1, 0}, '\xCC'));

    BesAlanPenceresi log(QStringLiteral("F_DeleteLogF"));
    // Every combo starts on item 3 so that each expected index, -1 included, differs from it.
    for (int i = 0; i < 5; ++i)
        log.a.alanlar[size_t(i)]->setCurrentIndex(3);
    SiraAlanlariYukle(log.pencere, log.a);
    // SILINMIS and the empty text match no item's data, so they give -1. "Yok" gives 0, USERNAME
    // gives 2 and TARIHI gives 1, and flags of 0 tick the boxes of combos 1 and 4.
    const int beklenenSira[] = {2, -1, 0, -1, 1};  // a column no longer offered: no choice
    const bool beklenenAzalan[] = {false, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(log.a.alanlar[size_t(i)]->currentIndex(), beklenenSira[i]) << i;
        EXPECT_EQ(log.a.azalan[size_t(i)]->isChecked(), beklenenAzalan[i]) << i;
    }

    BesAlanPenceresi yeni(QStringLiteral("F_YeniF"));
    for (int i = 0; i < 5; ++i) {
        yeni.a.alanlar[size_t(i)]->setCurrentIndex(2);
        yeni.a.azalan[size_t(i)]->setChecked(true);
    }
    // With no record, every combo goes back to "Yok" and each box is cleared, replacing the preset
    // values.
    SiraAlanlariYukle(yeni.pencere, yeni.a);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(yeni.a.alanlar[size_t(i)]->currentText(), QStringLiteral("Yok")) << i;
        EXPECT_FALSE(yeni.a.azalan[size_t(i)]->isChecked()) << i;
    }
}

TEST(SiralamaSqlEkle, SecilenAlanlarSirayla)
{
    BesAlanPenceresi log(QStringLiteral("F_DeleteLogF"));
    Query q;
    q.sql() << QStringLiteral("SELECT * FROM DELETE_LOG") << QStringLiteral("WHERE 1=1");

    // New combos sit on their first item, "Yok", so no column is chosen.
    SiralamaSqlEkle(log.pencere, q);  // everything "Yok": no line
    EXPECT_EQ(q.sql().size(), 2);

    log.a.alanlar[0]->setCurrentIndex(1);
    log.a.azalan[0]->setChecked(true);
    log.a.alanlar[2]->setCurrentIndex(2);
    log.a.azalan[3]->setChecked(true);  // ticked without a column: ignored
    SiralamaSqlEkle(log.pencere, q);
    ASSERT_EQ(q.sql().size(), 3);
    // Chosen columns appear in combo order, with DESC after a ticked box, joined by ", ". The
    // double space after BY is part of the expected text.
    EXPECT_EQ(q.sql()[2], QStringLiteral("ORDER BY  DELETE_LOG.TARIHI DESC, DELETE_LOG.USERNAME"));

    // A window without sort fields adds nothing.
    QWidget bos;
    Query q2;
    // A window without the numbered combos adds no line, even to an empty query.
    SiralamaSqlEkle(bos, q2);
    EXPECT_TRUE(q2.sql().isEmpty());
}

// Report definition files: what is written is read back, and a file that is
// not a readable design is refused with its name.
#include "RaporFixture.h"

#include "reports/RaporTanimi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace raportest;

TEST(RaporDosyasi, WrittenDesignReadsBackWithEveryBinding)
{
    RaporSayfasi s = Sayfa(QStringLiteral("FATURAHR"), {});
    s.baslik = QStringLiteral("Fatura Örneği");
    s.kagitBoyutu = QStringLiteral("Custom");
    s.genislik = 200;
    s.yukseklik = 140;
    s.ipucu.ayarla(QStringLiteral("HAREKETSAYISI"), QStringLiteral("12"));
    KalemTanimi veri = Veri(10, QStringLiteral("FATURAHR"), QStringLiteral("ACIKLAMA"));
    veri.ipucu.ayarla(QStringLiteral("PRINTOPTION"), QStringLiteral("2"));
    veri.etiket = -3;
    veri.yazi = YaziTanimi{QStringLiteral("DejaVu Serif"), 11, true, false, false, false, QColor(Qt::red)};
    veri.cerceve.alt = true;
    KalemTanimi barkod = Yazi(0, 0, {});
    barkod.tur = KalemTuru::VeriBarkod;
    barkod.barkod.tip = QStringLiteral("QRCode");
    KalemTanimi dikey = Yazi(0, 0, QStringLiteral("Dikey"));
    dikey.tur = KalemTuru::DikeyMetin;
    dikey.derece = 90;
    BantTanimi alt = Bant(BantTuru::AltDetay, 4, {}, QStringLiteral("Alt"));
    alt.ipucu.ayarla(QStringLiteral("DATASET"), QStringLiteral("ISLEMDETAY"));
    alt.ustBant = QStringLiteral("Detay");
    s.bantlar = {Bant(BantTuru::Detay, 6, {veri, barkod, dikey}, QStringLiteral("Detay")), alt};

    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("ornek.orp"));
    ASSERT_TRUE(RaporDosyasiYaz(Rapor(s), yol));
    const RaporTanimi r = RaporDosyasiOku(yol);

    ASSERT_EQ(r.sayfalar.size(), 1u);
    const RaporSayfasi& o = r.sayfalar[0];
    EXPECT_FALSE(r.metinRaporu());
    EXPECT_EQ(o.baslik, s.baslik);
    EXPECT_EQ(o.genislik, 200);
    EXPECT_EQ(o.yukseklik, 140);
    EXPECT_EQ(o.veriSeti(), QStringLiteral("FATURAHR"));
    EXPECT_TRUE(o.faturaFormu());
    ASSERT_EQ(o.bantlar.size(), 2u);
    const KalemTanimi& v = o.bantlar[0].kalemler[0];
    EXPECT_EQ(v.tur, KalemTuru::VeriMetni);
    EXPECT_EQ(v.veriAlani(), QStringLiteral("ACIKLAMA"));
    EXPECT_EQ(v.ipucu.deger(QStringLiteral("printoption")), QStringLiteral("2"));
    EXPECT_EQ(v.etiket, -3);
    ASSERT_TRUE(v.yazi.has_value());
    EXPECT_EQ(*v.yazi, *veri.yazi);
    EXPECT_TRUE(v.cerceve.alt);
    EXPECT_EQ(o.bantlar[0].kalemler[1].barkod.tip, QStringLiteral("QRCode"));
    EXPECT_EQ(o.bantlar[0].kalemler[2].tur, KalemTuru::DikeyMetin);
    EXPECT_EQ(o.bantlar[0].kalemler[2].derece, 90);
    EXPECT_EQ(o.bantlar[1].ustBant, QStringLiteral("Detay"));
    EXPECT_EQ(o.bantlar[1].ipucu.deger(QStringLiteral("DATASET")), QStringLiteral("ISLEMDETAY"));
}

TEST(RaporDosyasi, UnreadableFilesAreRefusedWithTheirName)
{
    const QByteArray dogru =
        R"({"bicim":"Kavelmont rapor tanimi","surum":1,"sayfalar":[{"tur":"band","ad":"Report1","bantlar":[]}]})";
    const std::pair<const char*, QByteArray> durumlar[] = {
        {"not JSON", "\x01\x02 TPF0 binary"},
        {"another JSON document", R"({"sayfalar":[]})"},
        {"newer version", QByteArray(dogru).replace("\"surum\":1", "\"surum\":99")},
        {"no pages", R"({"bicim":"Kavelmont rapor tanimi","surum":1,"sayfalar":[]})"},
        {"unknown item kind", QByteArray(dogru).replace(
             "\"bantlar\":[]", R"("bantlar":[{"tur":"Detay","kalemler":[{"tur":"Uydurma"}]}])")},
        {"text page without the text mark",
         R"({"bicim":"Kavelmont rapor tanimi","surum":1,"sayfalar":[{"tur":"metin","ad":"Report1"}]})"},
        {"colour that is none", QByteArray(dogru).replace("\"bantlar\":[]", R"("bantlar":[{"tur":"Detay","renk":"mavimsi"}])")},
    };
    QTemporaryDir klasor;
    for (const auto& [ne, icerik] : durumlar) {
        const QString yol = klasor.filePath(QStringLiteral("bozuk.orp"));
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
        f.close();
        try {
            RaporDosyasiOku(yol);
            ADD_FAILURE() << ne << ": was read";
        } catch (const RaporOkunamadi& e) {
            EXPECT_EQ(e.metin(), yol + QStringLiteral(" can not be read")) << ne;
        }
    }
    QFile f(klasor.filePath(QStringLiteral("iyi.orp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dogru);
    f.close();
    EXPECT_NO_THROW(RaporDosyasiOku(f.fileName()));
    EXPECT_THROW(RaporDosyasiOku(klasor.filePath(QStringLiteral("yok.orp"))), RaporOkunamadi);
}

TEST(RaporDosyasi, BindingTextKeepsOtherLinesWhenOneChanges)
{
    BaglamaMetni b({QStringLiteral("DATASET=FATURA"), QStringLiteral("DATAFIELD=TOPLAM"), QStringLiteral("GRUPADI=FATURA")});
    b.ayarla(QStringLiteral("dataset"), QStringLiteral("CARILISTE"));
    b.ayarla(QStringLiteral("DATAFIELD"), QString());
    b.ayarla(QStringLiteral("PRINTOPTION"), QStringLiteral("1"));
    EXPECT_EQ(b.satirlar(), (QStringList{QStringLiteral("dataset=CARILISTE"), QStringLiteral("GRUPADI=FATURA"),
                                          QStringLiteral("PRINTOPTION=1")}));
}

// What the designer saves is what it opened: every shipped design read,
// written and read again is the same design (every property compared), and
// saving it a second time gives the same bytes. The shipped files are written
// by hand with the defaults left out, so the first save is not byte-equal to
// them; the design is.
TEST(RaporDosyasi, EveryShippedDesignSurvivesLoadSaveLoad)
{
    const QDir klasor(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn"));
    const QStringList dosyalar = klasor.entryList({QStringLiteral("*.orp")}, QDir::Files, QDir::Name);
    ASSERT_GE(dosyalar.size(), 10);
    for (const QString& ad : dosyalar) {
        const RaporTanimi ilk = RaporDosyasiOku(klasor.filePath(ad));
        const QByteArray yazilan = RaporYaz(ilk);
        const RaporTanimi ikinci = RaporOku(yazilan, ad);
        EXPECT_TRUE(ilk == ikinci) << ad.toStdString();
        EXPECT_EQ(RaporYaz(ikinci), yazilan) << ad.toStdString();
    }
}

// Properties the reader takes on any item (a frame colour with no side drawn
// yet, a shape colour on a label, a column gap on a one-column page, a
// watermark colour) are written even where they do not print, so the designer
// never loses a value the user set.
TEST(RaporDosyasi, PropertiesSetAheadOfUseAreKept)
{
    KalemTanimi k = Yazi(1, 2, QStringLiteral("A"));
    k.cerceve.renk = QColor(Qt::blue);
    k.cerceve.kalinlik = 2;
    k.cizgiRengi = QColor(Qt::red);
    k.sigdir = false;
    k.barkod.tip = QStringLiteral("EAN_13");
    k.sistem = SistemBilgisiTuru::SayfaNoToplam;
    k.kosul.renk = QColor(Qt::green);
    RaporSayfasi s = Sayfa(QString(), {Bant(BantTuru::Detay, 6, {k})});
    s.sutunAraligi = 3;
    s.filigran.renk = QColor(Qt::gray);
    const RaporTanimi r = Rapor(s);
    EXPECT_TRUE(RaporOku(RaporYaz(r), QStringLiteral("t.orp")) == r);
}

// The balances list on real databases: its statements from both sources (the
// movements and the balances the database keeps), the side decided at the
// money precision, the totals per currency, and the window on the demo
// laboratory with its print slot. With KAVELMONT_EKRAN_RESIMLERI=folder the
// window and the first printed page are saved there as pictures.
#include "support/EkranResmi.h"
#include "CariFixture.h"

#include "accounts/BakiyeListesi.h"
#include "accounts/CariHrRaporu.h"
#include "accounts/F_BakiyeU.h"
#include "accounts/K_CariU.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/Dizinler.h"
#include "data/BakiyeFarki.h"
#include "data/DmGenelU.h"
#include "data/MesajServisi.h"
#include "data/Oturum.h"
#include "data/ParaFormati.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "support/DemoProgrami.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "reports/RaporFixture.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"
#include "stock/StokTutarlari.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <tuple>

namespace {

// One listed row as compared between the two sources: amounts at the money
// precision (the two sources add the same amounts in another order).
struct Satir {
    qint64 cari;
    QString para;
    double borc, alacak, bakiye;
    QString btr;
    bool operator==(const Satir&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Satir& s)
{
    return os << s.cari << ' ' << s.para.toStdString() << ' ' << s.borc << '/' << s.alacak << ' ' << s.btr.toStdString();
}

double kurus(double d) { return std::round(d * 100) / 100; }

QList<Satir> oku(Query& q)
{
    QList<Satir> l;
    for (q.first(); !q.eof(); q.next())
        l.append({qint64(q.field(QStringLiteral("BLCRKODU")).asDouble()), q.field(QStringLiteral("PARABIRIMI")).asString(),
                  kurus(q.field(QStringLiteral("BORC")).asDouble()), kurus(q.field(QStringLiteral("ALACAK")).asDouble()),
                  kurus(q.field(QStringLiteral("BAKIYE")).asDouble()), q.field(QStringLiteral("BTR")).asString()});
    return l;
}

QList<Satir> listele(fb::Transaction& tr, const BakiyeFiltresi& f, BakiyeKaynagi kaynak)
{
    if (!tr.isActive())
        tr.start();
    Query q(tr);
    BakiyeListeAlanlariKur(q);
    SorguyaYaz(q, BakiyeListeSorgusu(f, 0, false, kaynak));
    q.open();
    return oku(q);
}

QStringList toplamlar(fb::Transaction& tr, const BakiyeFiltresi& f, BakiyeKaynagi kaynak)
{
    QStringList l;
    for (const BakiyeToplami& t : BakiyeToplamlariOku(tr, f, kaynak, QStringLiteral("TL")))
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(t.hesap)
                 .arg(kurus(t.borc))
                 .arg(kurus(t.alacak))
                 .arg(BakiyeYonu(QStringLiteral("Borç"), QStringLiteral("Alacak"), t.borc, t.alacak));
    return l;
}

}  // namespace

class BakiyeListesiTest : public CariTest {
protected:
    BakiyeListesiTest()
    {
        cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ali Diş"), QStringLiteral("Ali"), QStringLiteral("Ankara"),
                QStringLiteral("İstanbul"));
        cariYaz(2, QStringLiteral("C2"), QStringLiteral("Boş Klinik"), {}, {}, QStringLiteral("Iğdır"));
        cariYaz(3, QStringLiteral("C3"), QStringLiteral("Kuruş Kliniği"), {}, {}, QStringLiteral("izmir"));
        cariYaz(4, QStringLiteral("C4"), QStringLiteral("Denk Klinik"));
        hareketYaz(1, 1, QStringLiteral("TL"), 100, 0);
        hareketYaz(2, 1, QStringLiteral("TL"), 0, 40);
        hareketYaz(3, 1, QStringLiteral("$"), 50, 0);
        // 0.1 + 0.2 against 0.3: binary residue, no balance.
        hareketYaz(4, 3, QStringLiteral("TL"), 0.1, 0);
        hareketYaz(5, 3, QStringLiteral("TL"), 0.2, 0);
        hareketYaz(6, 3, QStringLiteral("TL"), 0, 0.3);
        hareketYaz(7, 4, QStringLiteral("TL"), 10, 0);
        hareketYaz(8, 4, QStringLiteral("TL"), 0, 10);
        yaz(QStringLiteral("UPDATE CARIHR SET KAYDEDEN = 'Yetkili' WHERE BLCHKODU IN (1, 3)"));
        yaz(QStringLiteral("UPDATE CARIHR SET KAYDEDEN = 'ayşe' WHERE BLCHKODU = 2"));
        if (tr().isActive())
            tr().commit();
        tr().start();
    }
    ~BakiyeListesiTest() override
    {
        if (tr().isActive())
            tr().rollback();
    }
    fb::Transaction& tr() { return genel->Dental_Tr; }
};

// Both sources list the same rows for every filter: an account with local
// and "$" movements twice, one without movements once with an empty
// currency; the side at the money precision; the hide check box leaves the
// settled rows out of the list but not out of the totals.
TEST_F(BakiyeListesiTest, IkiKaynakAyniSatirlar)
{
    ASSERT_EQ(ParaHassasiyeti, 2);
    const Satir c1tl{1, QStringLiteral("TL"), 100, 40, 60, QStringLiteral("Borç")};
    const Satir c1usd{1, QStringLiteral("$"), 50, 0, 50, QStringLiteral("Borç")};
    const Satir c2{2, QString(), 0, 0, 0, QStringLiteral("Sıfır")};
    const Satir c3{3, QStringLiteral("TL"), 0.3, 0.3, 0, QStringLiteral("Sıfır")};
    const Satir c4{4, QStringLiteral("TL"), 10, 10, 0, QStringLiteral("Sıfır")};
    auto filtre = [](auto ayarla) {
        BakiyeFiltresi f;
        ayarla(f);
        return f;
    };
    const struct {
        const char* ad;
        BakiyeFiltresi filtre;
        QList<Satir> satirlar;
    } durumlar[] = {
        {"hepsi", {}, {c1usd, c1tl, c2, c3, c4}},
        {"bakiyesi olanlar", filtre([](BakiyeFiltresi& f) { f.bakiyesiOlanlariGosterme = true; }), {c1usd, c1tl}},
        {"ili küçük harfle", filtre([](BakiyeFiltresi& f) { f.ili = QStringLiteral("ist"); }), {c1usd, c1tl}},
        {"ili noktasız ı", filtre([](BakiyeFiltresi& f) { f.ili = QStringLiteral("ığ"); }), {c2}},
        {"ili İ ile", filtre([](BakiyeFiltresi& f) { f.ili = QStringLiteral("İZ"); }), {c3}},
        {"para birimi", filtre([](BakiyeFiltresi& f) { f.paraBirimi = QStringLiteral("$"); }), {c1usd}},
        {"grubu", filtre([](BakiyeFiltresi& f) { f.grubu = QStringLiteral("ankara"); }), {c1usd, c1tl}},
        {"ünvan, boş combo", filtre([](BakiyeFiltresi& f) {
             f.unvani = QStringLiteral("klini");
             f.grubu = QStringLiteral(" ");
         }), {c2, c3, c4}},
        {"kod aralığı", filtre([](BakiyeFiltresi& f) {
             f.bilKoduIlk = QStringLiteral("2");
             f.bilKoduSon = QStringLiteral("3");
         }), {c2, c3}},
        {"cari kodu", filtre([](BakiyeFiltresi& f) { f.cariKodu = QStringLiteral("c4"); }), {c4}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(listele(tr(), d.filtre, BakiyeKaynagi::Hareketler), d.satirlar);
        EXPECT_EQ(listele(tr(), d.filtre, BakiyeKaynagi::Ozet), d.satirlar);
    }

    // Totals: per currency, the settled accounts still counted, no row for
    // the account without movements, whatever the hide check box says.
    const QStringList beklenen{QStringLiteral("TL 110.3 50.3 Borç"), QStringLiteral("$ 50 0 Borç")};
    for (const bool gizle : {false, true}) {
        BakiyeFiltresi f;
        f.bakiyesiOlanlariGosterme = gizle;
        EXPECT_EQ(toplamlar(tr(), f, BakiyeKaynagi::Hareketler), beklenen);
        EXPECT_EQ(toplamlar(tr(), f, BakiyeKaynagi::Ozet), beklenen);
    }
    BakiyeFiltresi sifir;
    sifir.cariKodu = QStringLiteral("C3");
    EXPECT_EQ(toplamlar(tr(), sifir, BakiyeKaynagi::Ozet), QStringList{QStringLiteral("TL 0.3 0.3 Sıfır")});
}

// "Kaydeden" and "Düzenleyen" filter the movements themselves: the list
// reads them, whichever source was asked for; a typed key must be a number.
TEST_F(BakiyeListesiTest, HareketFiltreleriVeHatalar)
{
    BakiyeFiltresi f;
    f.kaydeden = QStringLiteral("yet");
    EXPECT_FALSE(OzettenOkunabilir(f));
    const QList<Satir> beklenen{{1, QStringLiteral("$"), 50, 0, 50, QStringLiteral("Borç")},
                                {1, QStringLiteral("TL"), 100, 0, 100, QStringLiteral("Borç")}};
    EXPECT_EQ(listele(tr(), f, BakiyeKaynagi::Ozet), beklenen);
    f.kaydeden = QStringLiteral("AYŞ");
    EXPECT_EQ(listele(tr(), f, BakiyeKaynagi::Ozet),
              (QList<Satir>{{1, QStringLiteral("TL"), 0, 40, 40, QStringLiteral("Alacak")}}));
    // Typed quotes and wildcards are data, not statement text.
    f.kaydeden = QStringLiteral("' OR 1=1 --%");
    EXPECT_TRUE(listele(tr(), f, BakiyeKaynagi::Ozet).isEmpty());

    BakiyeFiltresi hatali;
    hatali.bilKoduIlk = QStringLiteral("1a");
    EXPECT_THROW(BakiyeListeSorgusu(hatali, 0, false, BakiyeKaynagi::Ozet), VeriSetiHatasi);
}

// The side is decided on debit − credit at the money precision wherever it
// is shown: the account card, the movement report, the stock balance and
// the list agree on residue and on a real cent.
TEST(BakiyeYonu, ParaHassasiyetindeKarar)
{
    ASSERT_EQ(ParaHassasiyeti, 2);
    const struct {
        double borc, alacak;
        const char* yon;
    } durumlar[] = {{0.1 + 0.2, 0.3, "Sıfır"}, {0.3, 0.1 + 0.2, "Sıfır"}, {10.001, 10, "Sıfır"},
                    {10.01, 10, "Borç"},      {10, 10.01, "Alacak"},     {0, 0, "Sıfır"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(d.borc).arg(d.alacak).toStdString());
        const QString yon = QString::fromUtf8(d.yon);
        EXPECT_EQ(BakiyeYonu(QStringLiteral("Borç"), QStringLiteral("Alacak"), d.borc, d.alacak), yon);
        EXPECT_EQ(BakiyeHesapla(d.borc, d.alacak).tur, yon);
        const QString stok = StokBakiyesiHesapla(d.borc, d.alacak).gcs;
        EXPECT_EQ(stok, yon == QStringLiteral("Borç") ? QStringLiteral("Giren")
                        : yon == QStringLiteral("Alacak") ? QStringLiteral("Çıkan")
                                                           : QStringLiteral("Sıfır"));
        EXPECT_EQ(BakiyeFarki(d.borc, d.alacak) == 0, yon == QStringLiteral("Sıfır"));
    }
    EXPECT_EQ(BakiyeFarkiSql(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("ROUND((A) - (B), 2)"));
}

namespace {

QStringList toplamSatirlari(MemTable& t)
{
    QStringList l;
    for (t.first(); !t.eof(); t.next())
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(t.field(QStringLiteral("HESAP")).asString())
                 .arg(t.field(QStringLiteral("BORC")).asDouble())
                 .arg(t.field(QStringLiteral("ALACAK")).asDouble())
                 .arg(t.field(QStringLiteral("BTR")).asString());
    t.first();
    return l;
}

}  // namespace

// The window on the demo laboratory: filled, one row per account and
// currency with its count in the status bar, totals per currency, the same
// rows as the movements give, the card opened on the chosen account and the
// list back on it, and the print slot's default design rendered.
TEST(BakiyeListesiDemo, PencereKartVeYazdirma)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const kvtest::DemoProgrami demo(20, 150, {"bakiye.orp"});

    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulum(mesajlar);
    AktifOturum().OturumYetkili = true;
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    const fb::ConnectParams p = demo.dental();
    genel.Dental_DBBaglan(p);
    {
        // One more clinic whose 0.1 + 0.2 of debit meets 0.3 of credit.
        fb::Transaction tr(genel.Dental_DB);
        fb::execSql(tr, QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (900000, 'KURUS', 'Kuruş Kliniği')"));
        for (const auto& [anahtar, borc, alacak] : {std::tuple{9000001, 0.1, 0.0}, std::tuple{9000002, 0.2, 0.0},
                                                    std::tuple{9000003, 0.0, 0.3}}) {
            fb::Statement st(tr, QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) "
                                                "VALUES (?, 900000, 'TL', ?, ?)"));
            st.setParams({anahtar, borc, alacak});
            st.execute();
        }
        tr.commit();
    }
    {
        // The kept balances and the movements agree on the whole laboratory.
        fb::Transaction& tr = genel.Dental_Tr;
        for (const bool gizle : {false, true}) {
            BakiyeFiltresi f;
            f.bakiyesiOlanlariGosterme = gizle;
            const QList<Satir> hareketler = listele(tr, f, BakiyeKaynagi::Hareketler);
            EXPECT_GT(hareketler.size(), 20);
            EXPECT_EQ(listele(tr, f, BakiyeKaynagi::Ozet), hareketler);
            EXPECT_EQ(toplamlar(tr, f, BakiyeKaynagi::Ozet), toplamlar(tr, f, BakiyeKaynagi::Hareketler));
        }
    }
    {
        TD_Resim resim;
        ProgramModulleri moduller{&genel, &resim, {}};
        TAnaF ana(moduller, false);
        TF_BakiyeF liste(genel, nullptr);
        liste.resize(1366, 720);
        liste.show();
        liste.Hepsi();
        QApplication::processEvents();
        const int satir = liste.liste().recordCount();
        EXPECT_GT(satir, 20);
        EXPECT_EQ(liste.kayitSayisiMetni(), QString::number(satir));
        MemTable& toplam = liste.toplamlar();
        ASSERT_GE(toplam.recordCount(), 2);
        toplam.first();
        EXPECT_EQ(toplam.field(QStringLiteral("HESAP")).asString(), QStringLiteral("TL"));
        for (toplam.first(); !toplam.eof(); toplam.next())
            EXPECT_FALSE(toplam.field(QStringLiteral("HESAP")).asString().isEmpty());
        toplam.first();

        ASSERT_TRUE(liste.liste().locate(QStringLiteral("BLCRKODU"), 900000.0));
        EXPECT_EQ(liste.liste().field(QStringLiteral("BTR")).asString(), QStringLiteral("Sıfır"));
        // The report dictionary's names read the same sums.
        EXPECT_DOUBLE_EQ(liste.liste().field(QStringLiteral("TUTAR_BRC")).asDouble(),
                         liste.liste().field(QStringLiteral("BORC")).asDouble());
        EXPECT_DOUBLE_EQ(toplam.field(QStringLiteral("TUTAR_BORC")).asDouble(), toplam.field(QStringLiteral("BORC")).asDouble());
        // The hide check box: fewer rows, the same totals; "Temizle" clears it.
        const QStringList toplamOnce = toplamSatirlari(toplam);
        auto* gizle = qobject_cast<QCheckBox*>(liste.filtre(QStringLiteral("BakiyesiOlanlariGosterme")));
        ASSERT_TRUE(gizle);
        gizle->setChecked(true);
        liste.Filtrele();
        EXPECT_LT(liste.liste().recordCount(), satir);
        for (liste.liste().first(); !liste.liste().eof(); liste.liste().next())
            EXPECT_NE(liste.liste().field(QStringLiteral("BTR")).asString(), QStringLiteral("Sıfır"));
        EXPECT_EQ(toplamSatirlari(toplam), toplamOnce);
        liste.Temizle();
        EXPECT_FALSE(gizle->isChecked());
        liste.Filtrele();
        EXPECT_EQ(liste.liste().recordCount(), satir);

        // "Kartını Aç" on a row of the second account: the card opens on that
        // account, and after it closes the list stands on it again.
        liste.liste().first();
        const double ilkCari = liste.liste().field(QStringLiteral("BLCRKODU")).asDouble();
        while (liste.liste().field(QStringLiteral("BLCRKODU")).asDouble() == ilkCari)
            liste.liste().next();
        const double cari = liste.liste().field(QStringLiteral("BLCRKODU")).asDouble();
        double kartta = -1;
        QTimer::singleShot(0, [&] {
            if (auto* kart = qobject_cast<TK_CariF*>(QApplication::activeModalWidget())) {
                kartta = genel.Cari_Ds.field(QStringLiteral("BLCRKODU")).asDouble();
                kart->close();
            }
        });
        liste.KartiniAc();
        EXPECT_EQ(kartta, cari);
        EXPECT_EQ(liste.liste().field(QStringLiteral("BLCRKODU")).asDouble(), cari);
        EXPECT_TRUE(CariListeSirasi().isEmpty());
        kvtest::EkranResmiSakla(liste, "bakiyeler-listesi.png");

        const QString pdf = demo.yol(QStringLiteral("bakiye.pdf"));
        ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
        auto* yazdir = liste.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
        ASSERT_TRUE(yazdir && yazdir->isEnabled());
        yazdir->click();
        QMenu* menu = ana.OvRapor->PopupOzelRapor();
        menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
        menu->hide();
        const QString metin = raportest::Calistir(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(metin.contains(QStringLiteral("Bakiyeler Listesi"))) << metin.left(400).toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("hesap satırı"))) << "the summary line";
        EXPECT_TRUE(metin.contains(QStringLiteral("Bakiye Toplamları"))) << "the totals page";
        const QString klasorResim = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
        if (!klasorResim.isEmpty())
            raportest::Calistir(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                 QDir(klasorResim).filePath(QStringLiteral("bakiye.orp"))});
    }
    AktifOturum().OturumYetkili = false;
    {
        // Staff: no "Yetkili" tab, the grid's "Kaydeden" column unbound.
        TF_BakiyeF liste(genel, nullptr);
        liste.show();
        auto* sekmeler = liste.findChild<QTabWidget*>(QStringLiteral("Sekmeler"));
        ASSERT_TRUE(sekmeler);
        EXPECT_FALSE(sekmeler->isTabVisible(sekmeler->indexOf(liste.findChild<QWidget*>(QStringLiteral("YetkiliSayfa")))));
        for (const TOvGridKolon& k : liste.grid()->columns())
            EXPECT_NE(k.alanAdi, QStringLiteral("KAYDEDEN"));
    }
    genel.Dental_DBKes();
}

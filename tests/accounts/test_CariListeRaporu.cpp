// The account list's print button on a real database: the report menu of
// the main window's report component prints the shipped designs over the
// list's rows, follows the slot's settings, and refuses without the list.
#include "CariFixture.h"

#include "accounts/F_CariU.h"
#include "components/window/KartPenceresi.h"
#include "platform/dataset/MemTable.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "reports/BantMotoru.h"
#include "reports/RaporFixture.h"
#include "reports/RaporSlotlari.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>

namespace {

QString PdfMetniOku(const QString& dosya)
{
    return raportest::Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dosya, QStringLiteral("-")});
}

// Page pictures for the people who look at the designs (KAVELMONT_RAPOR_RESIMLERI=folder).
void ResimleriSakla(const QString& pdf, const QString& ad)
{
    const QString klasor = qEnvironmentVariable("KAVELMONT_RAPOR_RESIMLERI");
    if (!klasor.isEmpty())
        raportest::Calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                                         QDir(klasor).filePath(ad)});
}

}  // namespace

class CariListeRaporuTest : public CariTest {
protected:
    CariListeRaporuTest()
    {
        ProgramDiziniAyarla(program.path());
        dosyaDb.attach(lab.dosya());
        QDir().mkpath(DizaynDizini());
        for (const char* ad : {"cariliste.orp", "hekimetiket.orp", "islemkarti.orp"})
            QFile::copy(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/") + QLatin1String(ad), DizaynDizini() + QLatin1String(ad));
        genel->Ayar_Ds.edit();
        genel->Ayar_Ds.field(QStringLiteral("TICARIUNVAN")).setValue(QStringLiteral("Gülüş Diş Laboratuvarı"));
        genel->Ayar_Ds.post();
        cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ağız Kliniği"), QStringLiteral("Ali"), {}, QStringLiteral("İzmir"));
        cariYaz(2, QStringLiteral("C2"), QStringLiteral("Zeynep O'Brien"), QStringLiteral("Zeynep"));
        cariYaz(3, QStringLiteral("C3"), QStringLiteral("Şirin Diş"), QStringLiteral("Işıl"), {}, QStringLiteral("Muğla"));
    }
    ~CariListeRaporuTest() override { ProgramDiziniAyarla(QString()); }

    // Drops down the list's print menu and chooses "PDF Olarak Kaydet".
    QString pdfAl(TAnaF& ana, TF_CariF& liste, const QString& ad)
    {
        const QString pdf = program.filePath(ad + QStringLiteral(".pdf"));
        ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
        auto* yazdir = liste.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
        EXPECT_TRUE(yazdir && yazdir->isEnabled());
        yazdir->click();
        QMenu* menu = ana.OvRapor->PopupOzelRapor();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("AktifRaporuTasarla"))->isEnabled());
        menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
        menu->hide();
        return pdf;
    }

    QTemporaryDir program;
    fb::Database dosyaDb;
    TD_Resim resim;
    ProgramModulleri moduller{genel.get(), &resim, {}};
    KayitliMesajServisi mesajlar;
};

TEST_F(CariListeRaporuTest, ListPrintsItsRowsThroughTheSlotsDesign)
{
    TAnaF ana(moduller, false);
    GeciciMesajServisi gecici(mesajlar);
    const QString anahtar = QStringLiteral("F_CariF_ToolButtonYazdir");
    {
        TF_CariF liste(*genel, &dosyaDb);
        liste.show();
        liste.Hepsi();

        // No settings file: the default design.
        const QString pdf = pdfAl(ana, liste, QStringLiteral("cariliste"));
        ResimleriSakla(pdf, QStringLiteral("cariliste"));
        const QString metin = PdfMetniOku(pdf);
        for (const char* beklenen : {"Gülüş Diş Laboratuvarı", "Hekim / Cari Listesi", "Ali", "Ağız Kliniği", "Zeynep O'Brien",
                                     "Şirin Diş", "Muğla", "Toplam 3 hekim"})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << metin.toStdString();

        // Two added reports, the second marked "[def]": that one prints.
        SlotAyarlari ayar;
        ayar.raporlar = {{DizaynDizini() + QStringLiteral("cariliste.orp"), QStringLiteral("Liste")},
                         {DizaynDizini() + QStringLiteral("hekimetiket.orp"), QStringLiteral("Etiketler")}};
        ayar.varsayilan = 1;
        ASSERT_TRUE(SlotAyarlariYaz(RaporAyarDosyasi(anahtar), ayar));
        const QString etiket = pdfAl(ana, liste, QStringLiteral("hekimetiket"));
        const QString etiketMetni = PdfMetniOku(etiket);
        EXPECT_FALSE(etiketMetni.contains(QStringLiteral("Hekim / Cari Listesi")));
        EXPECT_TRUE(etiketMetni.contains(QStringLiteral("Ağız Kliniği"))) << etiketMetni.toStdString();
        EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('\n').toStdString();
    }
    // Without the list there is nothing to print the list from.
    ana.OvRapor->slotCikti(anahtar, TOvRapor::Mod::PDF);
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Bu raporu yazdirmak icin uygun raporlama formunda degilsiniz")});
}

// A card's print slot reaches the report menu of the main window under its
// own key; its design needs the card's data, so without it nothing prints.
TEST_F(CariListeRaporuTest, CardPrintSlotDropsTheReportMenu)
{
    TAnaF ana(moduller, false);
    GeciciMesajServisi gecici(mesajlar);
    MemTable t;
    t.addField(QStringLiteral("A"), FieldType::String, 5);
    t.open();
    TKartPenceresi kart(t, QStringLiteral("K_IslemF"), QStringLiteral("İşlem"), {});
    kart.yazdirmaYuvasiAc();
    kart.show();
    ASSERT_TRUE(kart.yazdirDugmesi()->isEnabled());
    EXPECT_EQ(kart.yazdirmaAnahtari(), QStringLiteral("K_IslemF_ToolButtonYazdir"));
    kart.yazdirDugmesi()->click();
    QMenu* menu = ana.OvRapor->PopupOzelRapor();
    EXPECT_TRUE(menu->isVisible());
    menu->findChild<QAction*>(QStringLiteral("Yazdir"))->trigger();
    menu->hide();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Bu raporu yazdirmak icin uygun raporlama formunda degilsiniz")});
}

// The shipped list designs on the demo laboratory's doctors (the demo the
// program makes): no value of any row is cut at the edge of its box.
TEST_F(CariListeRaporuTest, DefaultListDesignsCutNoValueOfTheDemoLaboratory)
{
    QTemporaryDir demo;
    DemoSecenekleri secenek;  // the doctors of `kavelmont-db demo`
    secenek.isSayisi = 10;
    DemoLaboratuvarOlustur(demo.path(), secenek);
    fb::ConnectParams p = lab.dental();
    p.database = demo.filePath(QStringLiteral("DENTAL.FDB"));
    auto demoGenel = std::make_unique<TD_Genel>([this] { return kim; });
    demoGenel->makinaAdi = [] { return QStringLiteral("LAB-PC1"); };
    demoGenel->Dental_DBBaglan(p);
    fb::ConnectParams d = lab.dosya();
    d.database = demo.filePath(QStringLiteral("DOSYA.FDB"));
    fb::Database demoDosya;
    demoDosya.attach(d);
    ProgramModulleri demoModuller{demoGenel.get(), &resim, {}};
    TAnaF ana(demoModuller, false);
    GeciciMesajServisi gecici(mesajlar);
    TF_CariF liste(*demoGenel, &demoDosya);
    liste.show();
    liste.Hepsi();
    RaporSorulari q;
    q.veriSeti = ana.OvRapor->OnGetDataSet;
    ASSERT_TRUE(q.veriSeti(QStringLiteral("CARILISTE")));
    for (const char* ad : {"cariliste.orp", "hekimetiket.orp"}) {
        const RaporTanimi r = RaporDosyasiOku(DizaynDizini() + QLatin1String(ad));
        ASSERT_TRUE(RaporuBagla(r, q).tamam()) << ad;
        const auto sayfalar = BantRaporuHazirla(r, q);
        ASSERT_FALSE(sayfalar.empty());
        for (size_t i = 0; i < sayfalar.size(); ++i)
            EXPECT_TRUE(KesilenMetinler(sayfalar[i]).isEmpty()) << ad << " page " << i + 1 << ": "
                                                                << KesilenMetinler(sayfalar[i]).join(" | ").toStdString();
    }
    // The pages as the list's print button writes them, for the people who look at the designs.
    const QString pdf = pdfAl(ana, liste, QStringLiteral("cariliste-demo"));
    ResimleriSakla(pdf, QStringLiteral("cariliste-demo"));
    // Every account is listed: the doctors and the demo's suppliers.
    fb::Database demoDental;
    demoDental.attach(p);
    fb::Transaction okuma(demoDental);
    okuma.start();
    const int cariSayisi = fb::scalar(okuma, QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt();
    okuma.commit();
    EXPECT_GT(cariSayisi, 60);
    EXPECT_TRUE(PdfMetniOku(pdf).contains(QStringLiteral("Toplam %1 hekim").arg(cariSayisi)));
}

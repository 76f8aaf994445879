// The report component's output paths, driven like the user drives them:
// preview window, printer, e-mail, PDF, and the "Rapor Ayarlari" dialog.
#include "reports/RaporFixture.h"

#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "reports/MetinMotoru.h"
#include "reports/RaporSlotlari.h"
#include "components/DialogCercevesi.h"
#include "reports/ui/DizaynPreviewU.h"
#include "reports/ui/OvRapor.h"
#include "reports/ui/RaporSecU.h"
#include "reports/ui/RaporYazici.h"
#include "support/PencereBekle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

using namespace raportest;

namespace {

struct KayitliYazici : RaporYazicisi {
    std::vector<std::pair<int, YaziciIstegi>> sayfaIstekleri;  // page count, request
    QList<QByteArray> hamlar;
    bool sayfalariYazdir(const std::vector<CiktiSayfasi>& s, const YaziciIstegi& istek, QString*, QString*) override
    {
        sayfaIstekleri.emplace_back(int(s.size()), istek);
        return true;
    }
    bool hamYazdir(const QByteArray& bayt, const YaziciIstegi&, QString*, QString*) override
    {
        hamlar << bayt;
        return true;
    }
};

class RaporCiktiTest : public ::testing::Test {
protected:
    RaporCiktiTest() : gecici(mesajlar)
    {
        ProgramDiziniAyarla(program.path());
        RaporYazicisi::degistir(&yazici);
        rapor.OnGetDataSet = [this](const QString& ad) { return veriler.tablolar.value(ad.toUpper()); };
        satirlar = Tablo({{"ADI", FieldType::String}}, {{QStringLiteral("Ayşe")}, {QStringLiteral("Can")}, {QStringLiteral("Şule")}});
        veriler.tablolar[QStringLiteral("LISTE")] = satirlar.get();
    }
    ~RaporCiktiTest() override
    {
        RaporYazicisi::degistir(nullptr);
        ProgramDiziniAyarla(QString());
    }
    QString yaz(const RaporTanimi& r, const QString& ad)
    {
        const QString yol = program.filePath(ad);
        EXPECT_TRUE(RaporDosyasiYaz(r, yol));
        return yol;
    }
    QString bantRaporu(double detay = 8)
    {
        return yaz(Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, detay, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ADI"))})})),
                   QStringLiteral("liste.orp"));
    }
    QString metinRaporu()
    {
        RaporSayfasi s = Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 1, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ADI"))})});
        s.bantlar[0].kalemler[0].tur = KalemTuru::MetinAlani;
        s.metin = true;
        s.genislik = 80;
        s.yukseklik = 2;
        s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 0;
        return yaz(Rapor(s), QStringLiteral("metin.orp"));
    }

    QTemporaryDir program;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi gecici;
    KayitliYazici yazici;
    QWidget ana;
    TOvRapor rapor{&ana};
    Veriler veriler;
    std::unique_ptr<MemTable> satirlar;
};

}  // namespace

TEST_F(RaporCiktiTest, UnreadableFileAndMissingDatasetAreReported)
{
    const QString yok = program.filePath(QStringLiteral("yok.orp"));
    rapor.RaporCikti(yok, TOvRapor::Mod::Print);
    veriler.tablolar.clear();
    rapor.RaporCikti(bantRaporu(), TOvRapor::Mod::Print);
    EXPECT_EQ(mesajlar.metinler(), (QStringList{yok + QStringLiteral(" can not be read"),
                                                 QStringLiteral("Bu raporu yazdirmak icin uygun raporlama formunda degilsiniz")}));
    EXPECT_TRUE(yazici.sayfaIstekleri.empty());
}

TEST_F(RaporCiktiTest, PreviewPagesThroughAndPrintsWithTheSlotsPrinter)
{
    const QString dosya = bantRaporu(150);  // one row per page
    SlotAyarlari ayar;
    ayar.yazici = QStringLiteral("Laboratuvar Lazer");
    ayar.kopya = 2;
    bool goruldu = false;
    pencereGelince<TDizaynPreviewF>([&](TDizaynPreviewF* p) {
        goruldu = true;
        EXPECT_EQ(p->sayfaEtiketi()->text(), QStringLiteral("Sayfa 1 / 3"));
        p->findChild<QToolButton*>(QStringLiteral("SonSayfa"))->click();
        EXPECT_EQ(p->sayfaEtiketi()->text(), QStringLiteral("Sayfa 3 / 3"));
        p->findChild<QToolButton*>(QStringLiteral("SonrakiSayfa"))->click();
        EXPECT_EQ(p->sayfa(), 2);
        const int genislik = p->resim()->pixmap().width();
        p->findChild<QToolButton*>(QStringLiteral("Buyut"))->click();
        EXPECT_GT(p->resim()->pixmap().width(), genislik);
        p->findChild<QToolButton*>(QStringLiteral("Yazdir"))->click();
        p->findChild<QToolButton*>(QStringLiteral("Kapat"))->click();
    });
    rapor.RaporCikti(dosya, TOvRapor::Mod::Preview, &ayar);
    EXPECT_TRUE(goruldu);
    ASSERT_EQ(yazici.sayfaIstekleri.size(), 1u);
    EXPECT_EQ(yazici.sayfaIstekleri[0].first, 3);
    EXPECT_EQ(yazici.sayfaIstekleri[0].second.yazici, QStringLiteral("Laboratuvar Lazer"));
    EXPECT_EQ(yazici.sayfaIstekleri[0].second.kopya, 2);
}

TEST_F(RaporCiktiTest, EmailHandsPagePicturesToTheMailClientOrSaysWhereTheyAre)
{
    const QString dosya = bantRaporu();
    QString adres;
    QStringList ekler;
    bool cevap = true;
    rapor.OnGetMailAdress = [] { return QStringLiteral("hekim@ornek.com"); };
    rapor.epostaAdresiSor = [](const QString& ilk) { return ilk; };
    rapor.postaGonder = [&](const QString& a, const QStringList& d) {
        adres = a;
        ekler = d;
        return cevap;
    };
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    EXPECT_EQ(adres, QStringLiteral("hekim@ornek.com"));
    EXPECT_EQ(ekler, QStringList{TempDizini() + QStringLiteral("Temp1.png")});
    EXPECT_FALSE(QImage(ekler.value(0)).isNull());
    EXPECT_TRUE(mesajlar.metinler().isEmpty());

    cevap = false;
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(QStringLiteral("E-posta programı bulunamadı"))) << mesajlar.metinler()[0].toStdString();
    EXPECT_TRUE(QFile::exists(TempDizini() + QStringLiteral("Temp1.png")));

    // Cancelling the address box sends nothing.
    adres.clear();
    rapor.epostaAdresiSor = [](const QString&) { return QString(); };
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    EXPECT_TRUE(adres.isEmpty());
}

TEST_F(RaporCiktiTest, TextReportsArePrintedRawNeverMailedOrSavedAsPdf)
{
    const QString dosya = metinRaporu();
    bool pdfSoruldu = false;
    rapor.pdfDosyasiSor = [&] {
        pdfSoruldu = true;
        return program.filePath(QStringLiteral("x.pdf"));
    };
    rapor.RaporCikti(dosya, TOvRapor::Mod::PDF);
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    EXPECT_FALSE(pdfSoruldu);
    EXPECT_EQ(mesajlar.metinler(), (QStringList{MetinRaporuPdfMesaji, QStringLiteral("Dot Matrix raporlar icin email gonderilemez")}));
    rapor.RaporCikti(dosya, TOvRapor::Mod::Print);
    ASSERT_EQ(yazici.hamlar.size(), 1);
    EXPECT_EQ(yazici.hamlar[0], QByteArray("\x1b@\x1b" "C\x02" "Ayse\r\nCan\x0cSule\x0c"));
}

TEST_F(RaporCiktiTest, SettingsDialogKeepsOneTickedReportAndWritesTheSlotFile)
{
    const QString ayarDosyasi = IniDizini() + QStringLiteral("F_CariF_ToolButtonYazdir.ini");
    QStringList eklenecek{QStringLiteral("/r/birinci.orp"), QStringLiteral("/r/ikinci.orp")};
    {
        TRaporSecF d(ayarDosyasi, QStringLiteral("/p/DefDizayn/cariliste.orp"), TRaporSecF::Kip::Ayarlar);
        d.dosyaSor = [&] { return eklenecek.takeFirst(); };
        d.aciklamaSor = [](QString& a) {
            a = QStringLiteral("Etiket");
            return true;
        };
        d.Ekle();
        d.Ekle();
        QTreeWidget* l = d.liste();
        ASSERT_EQ(l->topLevelItemCount(), 3);
        EXPECT_EQ(l->topLevelItem(0)->text(0), QStringLiteral("Varsayilan"));
        EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Checked);
        l->topLevelItem(2)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Unchecked);
        d.Aciklama();  // on the current row, the report added last
        EXPECT_EQ(l->topLevelItem(2)->text(0), QStringLiteral("Etiket"));
        l->setCurrentItem(l->topLevelItem(0));
        d.Kaldir();  // the default row stays
        EXPECT_EQ(l->topLevelItemCount(), 3);
        d.kopya()->setValue(2);
        d.secenekler()->setChecked(true);
        d.Kaydet();
    }
    QFile f(ayarDosyasi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("/r/birinci.orp|\r\n[def]/r/ikinci.orp|Etiket\r\n[*]RAPORSECENEKLERINIGOSTER\r\n"
                                      "[*]PRINTER=\r\n[*]COPY=2\r\n"));
    f.close();
    {
        // Opened again it shows what was saved; removing the ticked row ticks the default.
        TRaporSecF d(ayarDosyasi, QStringLiteral("/p/DefDizayn/cariliste.orp"), TRaporSecF::Kip::Ayarlar);
        QTreeWidget* l = d.liste();
        ASSERT_EQ(l->topLevelItemCount(), 3);
        EXPECT_EQ(l->topLevelItem(2)->checkState(0), Qt::Checked);
        EXPECT_EQ(d.kopya()->value(), 2);
        EXPECT_TRUE(d.secenekler()->isChecked());
        l->setCurrentItem(l->topLevelItem(2));
        d.Kaldir();
        EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Checked);
    }
    // Chosen once: "Rapor Seciniz" returns the selected row's file and writes nothing.
    TRaporSecF secim(ayarDosyasi, QStringLiteral("/p/DefDizayn/cariliste.orp"), TRaporSecF::Kip::Secim);
    EXPECT_EQ(secim.findChild<QPushButton*>(QStringLiteral("Kaydet")), nullptr);
    secim.liste()->setCurrentItem(secim.liste()->topLevelItem(1));
    secim.Tamam();
    EXPECT_EQ(secim.secilen(), QStringLiteral("/r/birinci.orp"));
}

// A machine without printers keeps the output as a file and says where.
TEST_F(RaporCiktiTest, WithoutPrintersTheOutputIsKeptAsAFile)
{
    if (!YaziciAdlari().isEmpty())
        GTEST_SKIP() << "this machine has printers; nothing is sent to them from a test";
    RaporYazicisi::degistir(nullptr);
    rapor.RaporCikti(bantRaporu(), TOvRapor::Mod::Print);
    rapor.RaporCikti(metinRaporu(), TOvRapor::Mod::Print);
    ASSERT_EQ(mesajlar.metinler().size(), 2);
    EXPECT_TRUE(mesajlar.metinler()[0].endsWith(TempDizini() + QStringLiteral("Yazdir.pdf"))) << mesajlar.metinler()[0].toStdString();
    EXPECT_TRUE(Calistir(QStringLiteral("pdftotext"), {TempDizini() + QStringLiteral("Yazdir.pdf"), QStringLiteral("-")})
                    .contains(QStringLiteral("Şule")));
    QFile ham(TempDizini() + QStringLiteral("Yazdir.prn"));
    ASSERT_TRUE(ham.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ham.readAll().startsWith("\x1b@"));
}

// The preview and the PDF file dialog open over the window whose print button
// asked (a card over the main window), not over the main window; dialogs get
// a dialog's frame (no minimise or maximise buttons) as they are shown.
TEST_F(RaporCiktiTest, OutputWindowsAreChildrenOfTheWindowThatAsked)
{
    DialogCerceveleriniKur();
    ana.show();
    QDialog kart(&ana);
    auto* yazdir = new QPushButton(QStringLiteral("Yazdır"), &kart);
    kart.show();
    rapor.menuAc(yazdir, QStringLiteral("K_IslemF_ToolButtonYazdir"));
    rapor.PopupOzelRapor()->close();
    EXPECT_EQ(rapor.soranPencere(), &kart);

    QWidget* onizlemeEbeveyni = nullptr;
    Qt::WindowFlags onizlemeBayraklari;
    pencereGelince<TDizaynPreviewF>([&](TDizaynPreviewF* p) {
        onizlemeEbeveyni = p->parentWidget();
        onizlemeBayraklari = p->windowFlags();
        p->findChild<QToolButton*>(QStringLiteral("Kapat"))->click();
    });
    rapor.RaporCikti(bantRaporu(), TOvRapor::Mod::Preview);
    EXPECT_EQ(onizlemeEbeveyni, &kart);
    EXPECT_FALSE(onizlemeBayraklari & Qt::WindowMinimizeButtonHint);

    QWidget* dosyaEbeveyni = nullptr;
    Qt::WindowFlags dosyaBayraklari;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        dosyaEbeveyni = d->parentWidget();
        dosyaBayraklari = d->windowFlags();
        d->close();
    });
    EXPECT_EQ(rapor.pdfDosyasiSor(), QString());
    EXPECT_EQ(dosyaEbeveyni, &kart);
    EXPECT_TRUE(dosyaBayraklari & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dosyaBayraklari & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dosyaBayraklari & Qt::WindowCloseButtonHint);

    // Once the card is gone, the active window.
    kart.hide();
    EXPECT_NE(rapor.soranPencere(), &kart);
}

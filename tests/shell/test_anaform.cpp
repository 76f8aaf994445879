// The main window driven offscreen: the menu tree, icon panel and tool bar,
// staff sessions, the tool bar's arrangement across a reset and a restart,
// the automatic backup, and a whole session through the real login.

#include "GirisFixture.h"
#include "accounts/K_GrupU.h"
#include "components/KartPenceresi.h"
#include "components/ListePenceresi.h"
#include "components/OVFormHeader.h"
#include "components/OVOzelLabel.h"
#include "components/OVOzelMenu.h"
#include "components/OvWinButton.h"
#include "data/PencereKaydi.h"
#include "data/Sabitler.h"
#include "jobs/ui/IslemPencereleri.h"
#include "maintenance/GeriYuklemeF.h"
#include "maintenance/OVIBYedek.h"
#include "maintenance/YedekIslemleri.h"
#include "shell/AnaFormU.h"
#include "support/PencereBekle.h"
#include "platform/text/Hizlandirici.h"
#include "shell/AnaMenu.h"
#include "shell/AracCubugu.h"
#include "shell/K_PasswordU.h"
#include "shell/K_SifreDegU.h"
#include "shell/OtoYedekKurali.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <optional>

namespace {

// The four help buttons in the order gorunenDugmeler reports them; the tests compare whole lists,
// so order matters as well as content. Both a fresh authorised login and a staff login are
// expected to show exactly these.
const QStringList DortYardimDugmesi{QStringLiteral("Yardim1_SP"), QStringLiteral("Hakkinda1_SP"),
                                    QStringLiteral("WebSitesi1_SP"), QStringLiteral("Kapat1_SP")};

// The authorised session's opening: the caption shown in Label1, the authorised flag set, and the
// tool bar file under IniDizini. AracCubuguDuzeniSaklanirSifirlanir reads its aracCubuguDosyasi to
// find the file the window writes.
OturumAcilisi yetkiliAcilis()
{
    return {QStringLiteral("Server - Yetkili"), true, IniDizini() + QStringLiteral("Speed_YETKILI.Ini")};
}

// A staff session's opening: flag false and a tool bar file of its own, so its arrangement never
// shares the authorised user's file.
OturumAcilisi personelAcilis()
{
    return {QStringLiteral("Client - AYŞE KAYA"), false, IniDizini() + QStringLiteral("Speed_AYSE.Ini")};
}

// Drags a button by sending press, move and release straight to it with sendEvent, so each is
// handled before the call returns and no event loop is needed. The press lands at (10,10) in the
// button's coordinates; with fark (0,150) the move and release land at (10,160).
void surukle(QWidget* dugme, QPoint fark)
{
    const QPointF bas(10, 10);
    QMouseEvent basma(QEvent::MouseButtonPress, bas, dugme->mapToGlobal(bas), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(dugme, &basma);
    const QPointF son = bas + fark;
    // During the move no button changes (NoButton) but the left one is held (LeftButton), which is
    // how a drag differs from a hover.
    QMouseEvent hareket(QEvent::MouseMove, son, dugme->mapToGlobal(son), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(dugme, &hareket);
    // The release reports the left button as the one let go and none still held.
    QMouseEvent birakma(QEvent::MouseButtonRelease, son, dugme->mapToGlobal(son), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(dugme, &birakma);
}

}  // namespace

// The login fixture plus one main window built on the same two data modules.
class AnaPencereTest : public GirisTest {
protected:
    void SetUp() override
    {
        GirisTest::SetUp();
        // The window is handed the same TD_Genel and TD_Resim as cevre, so a login done through
        // GirisYap(cevre, ...) leaves connections the window then sees.
        moduller.genel = genel.get();
        moduller.resim = resim.get();
        // A run that has passed its start: moves of tool bar buttons are saved.
        BaslangicBekliyor() = false;
    }
    void TearDown() override
    {
        // The window was given raw pointers to genel and resim, which the base tear-down destroys,
        // so the window is destroyed first.
        ana.reset();
        GirisTest::TearDown();
    }

    // Passes false as the second argument; IlkGosterimdeGirisAcilir leaves it at its default and
    // there the login opens on first show. Replacing ana destroys any earlier window, which the
    // tests use as a restart.
    TAnaF& yeniAnaPencere()
    {
        ana = std::make_unique<TAnaF>(moduller, false);
        ana->show();
        return *ana;
    }

    ProgramModulleri moduller;
    std::unique_ptr<TAnaF> ana;
};

TEST_F(AnaPencereTest, AgacIkonPaneliVeMenu)
{
    TAnaF& a = yeniAnaPencere();
    EXPECT_EQ(a.windowTitle(), AnaPencereBasligi());
    EXPECT_EQ(a.Label1->text(), QStringLiteral("Oturum Kapalı"));

    // One top-level tree item per entry of AnaMenuTanimi; item 8 is the authorised user's section
    // and item 0 starts selected.
    ASSERT_EQ(a.TreeView1->topLevelItemCount(), AnaMenuTanimi().size());
    EXPECT_EQ(a.TreeView1->topLevelItem(8)->text(0), QStringLiteral("Yetkili Kişi"));
    EXPECT_EQ(a.TreeView1->currentItem(), a.TreeView1->topLevelItem(0));
    EXPECT_EQ(a.BaslikLabel->text(), QStringLiteral("     Hekim / Cari"));
    // Cards in the first column, the "Raporlar" sub-menu in the second.
    EXPECT_EQ(a.OVOzelMenu1->ilkSutunSayisi(), 5);
    EXPECT_EQ(a.OVOzelMenu1->ikinciSutunSayisi(), 6);
    EXPECT_EQ(a.OVOzelMenu1->girisler().at(5)->caption(), QStringLiteral("İşlem Arama"));

    // Selecting another tree item refills the header and the icon panel: item 11 gives the help
    // section.
    a.TreeView1->setCurrentItem(a.TreeView1->topLevelItem(11));
    EXPECT_EQ(a.BaslikLabel->text(), QStringLiteral("     Yardım"));
    QStringList yardim;
    for (const TOVOzelLabel* g : a.OVOzelMenu1->girisler())
        yardim << g->caption();
    EXPECT_TRUE(yardim.contains(QStringLiteral("Hakkında")));
    EXPECT_TRUE(yardim.contains(QStringLiteral("Kapat")));

    // Windows of later work are on the menu, disabled; what works is enabled.
    for (const char* ad : {"CariHareketAnalizi1"})
        EXPECT_FALSE(a.eylem(QString::fromLatin1(ad))->isEnabled()) << ad;
    for (const QString& ad : {AnaMenuAdi::GenelAyarlar, AnaMenuAdi::Yedekleme, AnaMenuAdi::TekSms, AnaMenuAdi::Kapat,
                              AnaMenuAdi::CariKartKaydi, AnaMenuAdi::CariKartArama, AnaMenuAdi::PersonelKayit,
                              AnaMenuAdi::RenkKayit, AnaMenuAdi::IslemSabitleri, AnaMenuAdi::IslemArama,
                              AnaMenuAdi::AltIslemListesi, AnaMenuAdi::IslemBazindaStokRaporu,
                              AnaMenuAdi::TopluIslemFaturalandirma, AnaMenuAdi::BakiyelerListesi,
                              QStringLiteral("YeniNotEkle1"), QStringLiteral("NotlariGoster1"),
                              QStringLiteral("NotlariGizle1")})
        EXPECT_TRUE(a.eylem(ad)->isEnabled()) << ad.toStdString();
    // Escape is bound to "Kapat", so it asks before closing, as the end of this test shows.
    EXPECT_EQ(a.eylem(AnaMenuAdi::Kapat)->shortcut(), QKeySequence(Qt::Key_Escape));

    // Items that hand over to files and programs that are not there say so.
    a.eylem(AnaMenuAdi::Yardim)->trigger();
    // Each trigger adds one message, so the first belongs to help and the second to SMS.
    a.eylem(AnaMenuAdi::SmsHesabi)->trigger();
    ASSERT_EQ(mesajlar.metinler().size(), 2);
    EXPECT_EQ(mesajlar.metinler()[0],
              QStringLiteral("Yardım sayfası bulunamadı:\r\n") + ProgramDizini() + QStringLiteral("Yardim/index.html"));
    EXPECT_TRUE(mesajlar.metinler()[1].startsWith(QStringLiteral("SMS gönderme programı (smsgecit) bulunamadı.")));

    // FormAyar: the caption, the header pictures, the menu icon.
    QWidget pencere;
    // FormAyar is given a window whose labels carry these object names; the test then checks the
    // two header labels got a picture and ImageTOP got the item's icon.
    auto* baslik1 = new QLabel(&pencere);
    baslik1->setObjectName(QStringLiteral("ImageBASLIK1"));
    auto* baslik4 = new QLabel(&pencere);
    baslik4->setObjectName(QStringLiteral("ImageBASLIK4"));
    auto* ust = new QLabel(&pencere);
    ust->setObjectName(QStringLiteral("ImageTOP"));
    // The icon is chosen by the action's ImageIndex property; the check at the end compares
    // against that same action's icon drawn at 32x32.
    a.FormAyar(&pencere, a.eylem(AnaMenuAdi::Yedekleme)->property("ImageIndex").toInt());
    EXPECT_EQ(pencere.windowTitle(), AnaPencereBasligi());
    EXPECT_FALSE(baslik1->pixmap().isNull());
    EXPECT_FALSE(baslik4->pixmap().isNull());
    EXPECT_EQ(ust->pixmap().toImage(), a.eylem(AnaMenuAdi::Yedekleme)->icon().pixmap(32, 32).toImage());

    // "Kapat": Cancel keeps the program, OK closes the window.
    mesajlar.cevapEkle(Dugme::Iptal);
    // Each ProgramiKapat takes the next queued answer: Iptal leaves the window visible, Tamam
    // hides it.
    a.ProgramiKapat();
    EXPECT_TRUE(a.isVisible());
    mesajlar.cevapEkle(Dugme::Tamam);
    a.ProgramiKapat();
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(mesajlar.mesajlar().last().baslik, QStringLiteral("Soru"));
    EXPECT_EQ(mesajlar.mesajlar().last().metin, QStringLiteral("Programı kapatmak istediğinizden emin misiniz?"));
}

// Every top menu and every item can be reached by keyboard: a letter of its
// own within its menu (the system's own marks kept), and the menus show the
// items' keys.
TEST_F(AnaPencereTest, MenulerKlavyeIleErisilir)
{
    TAnaF& a = yeniAnaPencere();
    // A std::function rather than a plain lambda because it calls itself for each sub-menu. Each
    // call has its own harfler map, so a letter may repeat across menus but not within one.
    std::function<void(const QList<QAction*>&, const QString&)> duzey = [&](const QList<QAction*>& eylemler,
                                                                           const QString& yol) {
        QMap<QChar, QString> harfler;
        for (QAction* e : eylemler) {
            if (e->isSeparator())
                continue;
            const QString metin = e->text();
            // An empty mnemonic means the caption has no & mark and cannot be reached by keyboard.
            const QKeySequence tus = QKeySequence::mnemonic(metin);
            EXPECT_FALSE(tus.isEmpty()) << (yol + " > " + metin).toStdString();
            const QChar harf = HizlandiriciHarfi(metin);
            // On a clash the message names both captions, the new one and the one that took the
            // letter first.
            EXPECT_FALSE(harfler.contains(harf))
                << (yol + ": " + metin + " / " + harfler.value(harf)).toStdString();
            harfler.insert(harf, metin);
            if (e->menu())
                duzey(e->menu()->actions(), yol + " > " + metin);
        }
    };
    duzey(a.menuBar()->actions(), QStringLiteral("menü"));
    // The system's own marks stay where they were.
    EXPECT_EQ(a.eylem(QStringLiteral("YetkiliKisi1"))->text(), QStringLiteral("Yetkili K&işi"));
    EXPECT_EQ(a.eylem(QStringLiteral("YardimMenu1"))->text(), QStringLiteral("&Yardım"));
    EXPECT_EQ(a.eylem(AnaMenuAdi::Hakkinda)->text(), QStringLiteral("&Hakkında"));
    EXPECT_EQ(a.eylem(QStringLiteral("HekimCari1"))->text(), QStringLiteral("&Hekim / Cari"));
    // A key of an item is shown beside it.
    EXPECT_EQ(a.eylem(AnaMenuAdi::Kapat)->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Esc"));
    EXPECT_TRUE(a.eylem(AnaMenuAdi::Kapat)->isShortcutVisibleInContextMenu());

    // Alt + the letter opens the top menu.
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    QTest::keyClick(&a, Qt::Key_F, Qt::AltModifier);
    QCoreApplication::processEvents();
    // Alt+F is expected to open the "Fatura1" menu as a popup; it is closed so it does not stay
    // open behind the test.
    QMenu* acik = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(acik, nullptr);
    EXPECT_EQ(acik->menuAction(), a.eylem(QStringLiteral("Fatura1")));
    acik->close();
}

// Cards and lists opened from the menu take the main window's caption, and
// their title bar the item's caption and icon.
TEST_F(AnaPencereTest, PencereKurulumuMenuOgesinden)
{
    TAnaF& a = yeniAnaPencere();
    // Changing the title first shows the cards copy the window's title as it is now, not a fixed
    // one.
    a.setWindowTitle(a.windowTitle() + QStringLiteral(" - Gülüş"));
    const std::pair<QString, QString> ogeler[] = {{AnaMenuAdi::KasaGruplari, QStringLiteral("Kasa Grupları")},
                                                  {AnaMenuAdi::IslemSabitleri, QStringLiteral("İşlem Sabitleri")},
                                                  {AnaMenuAdi::RenkKayit, QStringLiteral("Renk Kayıt")},
                                                  {AnaMenuAdi::CariKartKaydi, QStringLiteral("Hekim / Cari Kart Kaydı")}};
    for (const auto& [oge, baslik] : ogeler) {
        bool acildi = false;
        // The handler is armed before the trigger; acildi tells whether a card actually arrived
        // for this item, and the card is closed inside it.
        pencereGelince<TKartPenceresi>([&](TKartPenceresi* kart) {
            acildi = true;
            EXPECT_EQ(kart->windowTitle(), a.windowTitle());
            EXPECT_EQ(kart->baslik()->menuItem(), a.eylem(oge));
            EXPECT_EQ(kart->baslik()->title(), baslik);
            EXPECT_FALSE(kart->baslik()->resim().isNull());
            kart->close();
        });
        a.eylem(oge)->trigger();
        EXPECT_TRUE(acildi) << oge.toStdString();
    }
}

// The job lists open from their menu items in the item's mode, maximised,
// with the item's caption; the procedure-line list's print slot follows the
// mode. (Their filtering is driven on a database by the jobs window tests.)
TEST_F(AnaPencereTest, IsListeleriMenudenAcilir)
{
    // The guard runs on every exit, a failed ASSERT included, and saves an empty entry for the
    // three job windows that IslemPencereleriniKaydet set up.
    const auto kaldir = qScopeGuard([] {
        Pencereler().kaydet(PencereAdi::IslemListesi, {});
        Pencereler().kaydet(PencereAdi::AltIslemListesi, {});
        Pencereler().kaydet(PencereAdi::IslemKarti, {});
    });
    IslemPencereleriniKaydet();
    TAnaF& a = yeniAnaPencere();
    const struct {
        QString oge, baslik, yazdirma;
        bool toplu;
    } ogeler[] = {
        {AnaMenuAdi::IslemArama, QStringLiteral("İşlem Arama"), QStringLiteral("F_IslemF_ToolButtonYazdir"), false},
        {AnaMenuAdi::TopluIslemFaturalandirma, QStringLiteral("Toplu İşlem Faturalandırma"),
         QStringLiteral("F_IslemF_ToolButtonYazdir"), true},
        {AnaMenuAdi::AltIslemListesi, QStringLiteral("Alt İşlem Listesi"),
         QStringLiteral("F_AltIslemF_ToolButtonYazdir"), false},
        {AnaMenuAdi::IslemBazindaStokRaporu, QStringLiteral("İşlem Bazında Stok Raporu"),
         QStringLiteral("F_AltIslemF_ToolButtonYazdirStok"), false},
    };
    for (const auto& o : ogeler) {
        bool acildi = false;
        pencereGelince<TListePenceresi>([&](TListePenceresi* liste) {
            acildi = true;
            EXPECT_TRUE(liste->isMaximized());
            EXPECT_EQ(liste->baslik()->title(), o.baslik);
            EXPECT_EQ(liste->baslik()->menuItem(), a.eylem(o.oge));
            EXPECT_EQ(liste->yazdirmaAnahtari(), o.yazdirma);
            // Only the bulk invoicing list carries the button that invoices the selected jobs; the
            // other three lists must not have it.
            EXPECT_EQ(liste->findChild<QPushButton*>(QStringLiteral("SeciliIslemleriFaturalandir")) != nullptr, o.toplu);
            liste->close();
        });
        a.eylem(o.oge)->trigger();
        EXPECT_TRUE(acildi) << o.oge.toStdString();
    }
}

TEST_F(AnaPencereTest, PersonelOturumundaYetkiliOgeleriYok)
{
    TAnaF& a = yeniAnaPencere();
    const QStringList yetkiliDugmeler{QStringLiteral("PersonelKayit1_SP"), QStringLiteral("GenelAyarlar1_SP"),
                                      QStringLiteral("SifreDegistirme1_SP"), QStringLiteral("Yedekleme1_SP")};

    // A staff login hides the authorised menu items, and the authorised buttons are not merely
    // hidden but absent from the bar (dugme returns null).
    a.oturumAcildi(personelAcilis());
    EXPECT_EQ(a.Label1->text(), QStringLiteral("Client - AYŞE KAYA"));
    for (const QString& ad : YetkiliMenuAdlari())
        EXPECT_FALSE(a.eylem(ad)->isVisible()) << ad.toStdString();
    for (const QString& ad : yetkiliDugmeler)
        EXPECT_EQ(a.SpeedBar1->dugme(ad), nullptr) << ad.toStdString();
    EXPECT_NE(a.SpeedBar1->dugme(QStringLiteral("CariGruplari1_SP")), nullptr);
    // The customisation dialog cannot offer them either.
    for (const AracBolumu& b : a.SpeedBar1->bolumler())
        for (const AracDugmesi& d : b.dugmeler)
            EXPECT_FALSE(yetkiliDugmeler.contains(d.ad)) << d.ad.toStdString();
    EXPECT_EQ(a.SpeedBar1->gorunenDugmeler(), DortYardimDugmesi);

    // Switching the same window to an authorised session brings the items back and the buttons
    // into being, so each login rebuilds the bar for its user.
    a.oturumAcildi(yetkiliAcilis());
    for (const QString& ad : YetkiliMenuAdlari())
        EXPECT_TRUE(a.eylem(ad)->isVisible()) << ad.toStdString();
    for (const QString& ad : yetkiliDugmeler)
        EXPECT_NE(a.SpeedBar1->dugme(ad), nullptr) << ad.toStdString();
}

TEST_F(AnaPencereTest, AracCubuguDuzeniSaklanirSifirlanir)
{
    const QString dosya = yetkiliAcilis().aracCubuguDosyasi;
    {
        TAnaF& a = yeniAnaPencere();
        a.oturumAcildi(yetkiliAcilis());
        EXPECT_EQ(a.SpeedBar1->gorunenDugmeler(), DortYardimDugmesi);
        // The first login already writes the arrangement file, checked just below.
        EXPECT_EQ(a.SpeedBar1->dugme(QStringLiteral("Hakkinda1_SP"))->pos(), QPoint(2, 69));
        ASSERT_TRUE(QFile::exists(dosya));

        // Customised: "Yedekleme" shown, "Hakkında" taken off, "Kapat" dragged down.
        pencereGelince<TAracCubuguDuzenleF>([](TAracCubuguDuzenleF* f) {
            // Row 7 of the sections list is checked to be the authorised section before
            // "Yedekleme" is ticked there; row 10 holds "Hakkında", which is unticked.
            f->Bolumler->setCurrentRow(7);
            ASSERT_EQ(f->Bolumler->currentItem()->text(), QStringLiteral("Yetkili Kişi"));
            for (int i = 0; i < f->Dugmeler->count(); ++i)
                if (f->Dugmeler->item(i)->text() == QStringLiteral("Yedekleme"))
                    f->Dugmeler->item(i)->setCheckState(Qt::Checked);
            f->Bolumler->setCurrentRow(10);
            for (int i = 0; i < f->Dugmeler->count(); ++i)
                if (f->Dugmeler->item(i)->text() == QStringLiteral("Hakkında"))
                    f->Dugmeler->item(i)->setCheckState(Qt::Unchecked);
            f->accept();
        });
        a.eylem(AnaMenuAdi::AracCubuguDuzenle)->trigger();
        QToolButton* kapat = a.SpeedBar1->dugme(QStringLiteral("Kapat1_SP"));
        int tiklama = 0;
        QObject::connect(kapat, &QToolButton::clicked, [&] { ++tiklama; });
        surukle(kapat, QPoint(0, 150));
        // The button records clicks, and a drag must not count as one.
        EXPECT_EQ(tiklama, 0);  // a drag is no click
        // 349 is the 199 at which Kapat stands after a reset (checked further down) plus the 150
        // pixels dragged.
        EXPECT_EQ(kapat->pos(), QPoint(2, 349));
    }
    // A restart reads the arrangement back.
    TAnaF& a = yeniAnaPencere();
    a.oturumAcildi(yetkiliAcilis());
    EXPECT_EQ(a.SpeedBar1->gorunenDugmeler(),
              (QStringList{QStringLiteral("Yardim1_SP"), QStringLiteral("WebSitesi1_SP"),
                           QStringLiteral("Yedekleme1_SP"), QStringLiteral("Kapat1_SP")}));
    EXPECT_EQ(a.SpeedBar1->dugme(QStringLiteral("Kapat1_SP"))->pos(), QPoint(2, 349));
    EXPECT_TRUE(a.SpeedBar1->dugme(QStringLiteral("Yedekleme1_SP"))->isVisible());
    EXPECT_FALSE(a.SpeedBar1->dugme(QStringLiteral("Hakkinda1_SP"))->isVisible());

    // Reset: "No" keeps everything; "Yes" deletes the file, and the next login
    // shows only the four help buttons.
    mesajlar.cevapEkle(Dugme::Hayir);
    a.eylem(AnaMenuAdi::AracCubuguSifirla)->trigger();
    EXPECT_EQ(a.SpeedBar1->gorunenDugmeler().size(), 4);
    EXPECT_TRUE(a.SpeedBar1->gorunenDugmeler().contains(QStringLiteral("Yedekleme1_SP")));
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar()[0].metin, QStringLiteral("Araç çubuğu sıfırlanacak. Devam etmek istiyor musunuz"));
    EXPECT_EQ(mesajlar.mesajlar()[0].varsayilan, Dugme::Hayir);

    mesajlar.cevapEkle(Dugme::Evet);
    // The bar's own reset action, this time answered "Evet"; the bar at once falls back to the
    // help buttons, and a new login does not bring the old file back.
    a.SpeedBar1->SifirlaEylemi->trigger();
    EXPECT_EQ(a.SpeedBar1->gorunenDugmeler(), DortYardimDugmesi);
    a.oturumAcildi(yetkiliAcilis());
    EXPECT_EQ(a.SpeedBar1->gorunenDugmeler(), DortYardimDugmesi);
    EXPECT_EQ(a.SpeedBar1->dugme(QStringLiteral("Kapat1_SP"))->pos(), QPoint(2, 199));

    // A file of random bytes: the default bar (with "Kapat") and a file rewritten to match.
    QByteArray cop(2048, '\0');
    for (int i = 0; i < cop.size(); ++i)
        cop[i] = char((i * 7919 + 13) % 251);
    QFile bozuk(dosya);
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write(cop);
    bozuk.close();
    // A file that cannot be read gives the default bar, and the file is rewritten to equal
    // AracDuzeni::varsayilan().
    a.oturumAcildi(yetkiliAcilis());
    EXPECT_EQ(a.SpeedBar1->gorunenDugmeler(), DortYardimDugmesi);
    EXPECT_EQ(AracDuzeni::oku(dosya), AracDuzeni::varsayilan());
}

TEST_F(AnaPencereTest, OtomatikYedekVeGeriYukleme)
{
    // Ayar.Ini is written before the window exists: automatic backup on, backup type 1, backups
    // under the throw-away folder.
    AyarIni ayar;
    ayar.OTOYEDEK = true;
    ayar.YEDEKTURU = 1;
    ayar.YEDEKDIZIN = kok() + QStringLiteral("yedek");
    ASSERT_TRUE(ayar.yaz());
    AktifOturum().OturumSifre = QStringLiteral("oturum");

    TAnaF& a = yeniAnaPencere();
    QList<YedekAyarlari> otomatik;
    bool basarili = true;
    // The real backup is replaced by a recorder that keeps each request and answers success or
    // failure as basarili says at that moment.
    a.otoYedekMotoru = [&](TOVIBYedek& y) {
        otomatik << y;
        return basarili;
    };
    const QDate bugun = QDate::currentDate();
    // Writes the last-backup record as gunOnce days before today, at 10:00:00.
    auto kayitYaz = [&](int gunOnce) {
        ASSERT_TRUE(YedekKaydiYaz(YedekKaydiDosyasi(), YedekKaydiTarihi(bugun.addDays(-gunOnce)), QStringLiteral("10:00:00")));
    };

    // With backup type 1 a record 6 days old asks for no backup, while one 7 days old below does.
    kayitYaz(6);
    a.OtoYedekKontrolu();
    EXPECT_TRUE(otomatik.isEmpty());

    kayitYaz(7);
    // A failed backup leaves the record at its old date, 7 days ago, so the next check tries
    // again.
    basarili = false;
    a.OtoYedekKontrolu();
    ASSERT_EQ(otomatik.size(), 1);
    EXPECT_EQ(SonYedekTarihiOku(YedekKaydiDosyasi()), YedekKaydiTarihi(bugun.addDays(-7)));

    basarili = true;
    // The retry succeeds and the record moves to today, so the second request is the one whose
    // settings are checked.
    a.OtoYedekKontrolu();
    ASSERT_EQ(otomatik.size(), 2);
    EXPECT_EQ(SonYedekTarihiOku(YedekKaydiDosyasi()), YedekKaydiTarihi(bugun));
    const YedekAyarlari& y = otomatik.last();
    EXPECT_EQ(y.KaynakDizin, ProgramDizini() + QStringLiteral("Data"));
    EXPECT_EQ(y.HedefDizin, ayar.YEDEKDIZIN);
    EXPECT_EQ(y.YedekBilgiDizini, DataDizini() + QStringLiteral("BACKUPINF"));
    EXPECT_EQ(y.Caption, AnaPencereBasligi());
    // The automatic backup takes the session's password from memory.
    EXPECT_EQ(y.Params, (QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=oturum")}));
    EXPECT_EQ(y.DBUzanti, QStringLiteral("FDB"));

    // The manual backup uses the session's password.
    QStringList elle;
    // The manual backup from the menu is recorded through yedekMotoru and carries the same two
    // parameters.
    a.yedekMotoru = [&](TOVIBYedek& m) { elle = m.Params; };
    a.eylem(AnaMenuAdi::Yedekleme)->trigger();
    EXPECT_EQ(elle, (QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=oturum")}));

    // A restore that asks for it closes the session and opens the login.
    int girisler = 0;
    a.girisAcici = [&] {
        ++girisler;
        return GirisSonucu::ProgramBitsin;
    };
    // A restore that reports false does not open the login; one that reports true opens it once,
    // and since the login answers ProgramBitsin the window ends up hidden.
    a.geriYuklemeMotoru = [](TOVIBYedek&) { return false; };
    a.eylem(AnaMenuAdi::GeriYukleme)->trigger();
    EXPECT_EQ(girisler, 0);
    a.geriYuklemeMotoru = [](TOVIBYedek&) { return true; };
    a.eylem(AnaMenuAdi::GeriYukleme)->trigger();
    EXPECT_EQ(girisler, 1);
    EXPECT_FALSE(a.isVisible());  // nothing connected after the login: the program ends
}

TEST_F(AnaPencereTest, GeriYuklemeOturumunKendiVeritabanlariniYeniler)
{
    // The databases this very process had open: after the window closed the
    // session's connections nothing may still count them as in use.
    ASSERT_EQ(GirisYap(cevre, QStringLiteral("Yetkili"), kvtest::LabVeritabani::yetkiliSifre(), false),
              GirisSonucu::Tamam);
    YedekAyarlari y;
    y.KaynakDizin = ProgramDizini() + QStringLiteral("Data");
    y.HedefDizin = kok() + QStringLiteral("yedek");
    y.YedekBilgiDizini = DataDizini() + QStringLiteral("BACKUPINF");
    y.DBUzanti = QStringLiteral("FDB");
    // An empty server address is set before the backup is taken.
    y.SunucuAdresi.clear();
    ASSERT_TRUE(Yedekle(y, YedekTuru::Otomatik, {}).basarili());
    {
        // The phone is changed after the backup, so only a restore brings back "0212 555 00 00",
        // the number ayarlariKaydet writes at the first login.
        fb::Transaction tr(genel->Dental_DB);
        tr.start();
        fb::execSql(tr, QStringLiteral("update AYAR set TELEFON = '0000'"));
        tr.commit();
    }

    TAnaF& a = yeniAnaPencere();
    a.girisAcici = [] { return GirisSonucu::ProgramBitsin; };
    // The restore window is handled when it opens: first backup row selected, automatic restore
    // clicked, window closed.
    pencereGelince<TGeriYuklemeF>([](TGeriYuklemeF* f) {
        f->liste()->selectRow(0);
        QTest::mouseClick(f->otomatikGeriYukleDugmesi(), Qt::LeftButton);
        QTest::mouseClick(f->kapatDugmesi(), Qt::LeftButton);
    });
    a.eylem(AnaMenuAdi::GeriYukleme)->trigger();
    ASSERT_FALSE(mesajlar.metinler().isEmpty());
    // The last message must name a DENTAL_GERIYUKLEME_ONCESI_ entry; on failure all messages are
    // printed.
    EXPECT_TRUE(mesajlar.metinler().last().contains(QStringLiteral("DENTAL_GERIYUKLEME_ONCESI_")))
        << mesajlar.metinler().join(QLatin1Char('\n')).toStdString();
    // The restored file is read through a connection of its own on the embedded engine, not
    // through genel's.
    fb::Database db;
    db.attach(kvtest::embedded(DataDizini() + QStringLiteral("DENTAL.FDB")));
    {
        fb::Transaction tr(db);
        tr.start();
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("select TELEFON from AYAR")).toString(), QStringLiteral("0212 555 00 00"));
        tr.commit();
    }
    db.detach();
}

// A one-workstation installation on a machine whose own Firebird server (the
// loopback test server stands in for it) has another SYSDBA password: the
// automatic backup at the authorised login uses the embedded engine, as the
// login did, and the backup restores.
TEST_F(AnaPencereTest, OtomatikYedekSistemSunucusununYanindaAlinir)
{
    KV_REQUIRE_TEST_SERVER(srv);
    // Points the local server port at the test server; section('/', 1) takes the text after the
    // first '/', so a host of the form name/3050 gives 3050.
    YerelSunucuPortuAyarla(srv.host.section('/', 1).toInt());
    AyarIni ayar;
    ayar.OTOYEDEK = true;
    ayar.YEDEKDIZIN = kok() + QStringLiteral("yedek");
    ASSERT_TRUE(ayar.yaz());
    ASSERT_EQ(GirisYap(cevre, QStringLiteral("Yetkili"), kvtest::LabVeritabani::yetkiliSifre(), false),
              GirisSonucu::Tamam);

    TAnaF& a = yeniAnaPencere();
    std::optional<YedekAyarlari> motor;
    YedeklemeSonucu yedek;
    // Keeps a copy of the settings the window built and runs the real backup with them, so what
    // the window chose is actually tried.
    a.otoYedekMotoru = [&](TOVIBYedek& y) {
        motor = y;
        yedek = Yedekle(y, YedekTuru::Otomatik, {});
        return yedek.basarili();
    };
    a.OtoYedekKontrolu();
    ASSERT_TRUE(motor);
    ASSERT_TRUE(yedek.basarili()) << yedek.mesaj.toStdString();
    EXPECT_EQ(SonYedekTarihiOku(YedekKaydiDosyasi()), YedekKaydiTarihi(QDate::currentDate()));

    {
        fb::Transaction tr(genel->Dental_DB);
        tr.start();
        fb::execSql(tr, QStringLiteral("update AYAR set TELEFON = '0000'"));
        tr.commit();
    }
    // Both connections are dropped before the restore, so the files are not held open while they
    // are replaced.
    genel->Dental_DBKes();
    resim->Dosya_DBKes();
    // The restore uses the kept settings and the folder the backup reported, into the source
    // folder the window chose.
    const GeriYuklemeSonucu g = GeriYukle(*motor, yedek.klasor, motor->KaynakDizin, {});
    ASSERT_TRUE(g.basarili) << g.hata.toStdString();
    fb::Database db;
    db.attach(kvtest::embedded(DataDizini() + QStringLiteral("DENTAL.FDB")));
    {
        fb::Transaction tr(db);
        tr.start();
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("select TELEFON from AYAR")).toString(), QStringLiteral("0212 555 00 00"));
        tr.commit();
    }
    db.detach();
}

TEST_F(AnaPencereTest, GercekGirisleOturum)
{
    // A laboratory whose settings were saved once.
    ASSERT_EQ(GirisYap(cevre, QStringLiteral("Yetkili"), kvtest::LabVeritabani::yetkiliSifre(), false),
              GirisSonucu::Tamam);
    genel->Dental_DBKes();
    resim->Dosya_DBKes();

    TAnaF& a = yeniAnaPencere();
    EXPECT_TRUE(a.TicariUnvanLabel->text().isEmpty());
    // The password window is answered when it opens: the lab password typed and OK clicked.
    pencereGelince<TK_PasswordF>([](TK_PasswordF* giris) {
        giris->EditPass->setText(kvtest::LabVeritabani::yetkiliSifre());
        giris->TamamBtn->click();
    });
    // The only queued answer; kalanCevap being 0 afterwards shows the default-password question
    // was really asked.
    mesajlar.cevapEkle(Dugme::Hayir);  // the default password: not changed now
    a.OturumuKapatClick();
    // On failure the text of the last error handed to the error handler is printed.
    ASSERT_TRUE(genel->Dental_DB.isAttached()) << sonHata().toStdString();
    EXPECT_EQ(mesajlar.kalanCevap(), 0);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.Label1->text(), QStringLiteral("Server - Yetkili"));
    EXPECT_EQ(a.aracCubuguDosyasi(), IniDizini() + QStringLiteral("Speed_YETKILI.Ini"));
    EXPECT_EQ(a.SpeedBar1->gorunenDugmeler(), DortYardimDugmesi);
    EXPECT_EQ(a.TicariUnvanLabel->text(), QStringLiteral("Gülüş Diş Laboratuvarı"));
    // The report data set named AYAR must be the settings data set of genel itself.
    EXPECT_EQ(a.OvRaporGetDataSet(QStringLiteral("AYAR")), &genel->Ayar_Ds);

    // The header follows the settings row while it is edited.
    genel->Ayar_Ds.edit();
    genel->Ayar_Ds.field(QStringLiteral("TICARIUNVAN")).setValue(QStringLiteral("Yeni Ünvan"));
    EXPECT_EQ(a.TicariUnvanLabel->text(), QStringLiteral("Yeni Ünvan"));
    genel->Ayar_Ds.cancel();
    EXPECT_EQ(a.TicariUnvanLabel->text(), QStringLiteral("Gülüş Diş Laboratuvarı"));

    // A picture of the window for whoever wants to look at it.
    a.resize(1100, 720);
    // The picture is saved beside the test program; nothing checks it.
    a.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/anaform.png"));

    // "Oturumu Kapat", then "Vazgeç" at the login: the program ends.
    pencereGelince<TK_PasswordF>([](TK_PasswordF* giris) { giris->VazgecBtn->click(); });
    // With a session open the button closes it: both connections go, the label says the session is
    // closed, and "Vazgeç" at the new login hides the window.
    QTest::mouseClick(a.OturumuKapatBtn, Qt::LeftButton);
    EXPECT_FALSE(genel->Dental_DB.isAttached());
    EXPECT_FALSE(resim->Dosya_DB.isAttached());
    EXPECT_EQ(a.Label1->text(), QStringLiteral("Oturum Kapalı"));
    EXPECT_FALSE(a.isVisible());
}

TEST_F(AnaPencereTest, EskiYapidakiVeritabaniBakimaGider)
{
    ASSERT_EQ(GirisYap(cevre, QStringLiteral("Yetkili"), kvtest::LabVeritabani::yetkiliSifre(), false),
              GirisSonucu::Tamam);
    genel->Dental_DBKes();
    resim->Dosya_DBKes();

    TAnaF& a = yeniAnaPencere();
    // ODS state is forced to "restore from backup", so the next login goes to maintenance.
    a.odsDurumu = [](TD_Genel&) { return OdsDurumu::YedektenGeriYuklenmeli; };
    QStringList bakim;
    // Records the maintenance arguments, and checks the dental database is already closed when
    // maintenance runs.
    a.bakimMotoru = [&](const QString& kok, const QString& log, const QStringList& parametreler) {
        EXPECT_FALSE(genel->Dental_DB.isAttached());
        bakim << kok << log << parametreler;
    };
    int girisler = 0;
    a.girisAcici = [&] {
        ++girisler;
        return GirisSonucu::ProgramBitsin;
    };

    // The authorised user: told, both databases closed, the maintenance run,
    // the attempt given up without another word.
    EXPECT_THROW(GirisYap(cevre, QStringLiteral("Yetkili"), kvtest::LabVeritabani::yetkiliSifre(), false), SessizIptal);
    EXPECT_FALSE(genel->Dental_DB.isAttached());
    EXPECT_FALSE(resim->Dosya_DB.isAttached());
    ASSERT_GE(bakim.size(), 3);
    EXPECT_EQ(bakim[0], DataDizini());
    EXPECT_EQ(bakim[1], DataDizini() + QStringLiteral("DBRepair.Log"));
    // The maintenance parameters carry the fixture's authorised password, "masterkey".
    EXPECT_TRUE(bakim.contains(QStringLiteral("password=masterkey"))) << bakim.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].contains(QStringLiteral("Şimdi veritabanı bakım sistemi çalışacaktır.")));
    // Outside the login window the session is closed afterwards.
    QCoreApplication::processEvents();
    EXPECT_EQ(girisler, 1);

    // A staff session is only told to log in as the authorised user.
    bakim.clear();
    mesajlar.temizle();
    // As a staff user, connecting straight to the dental database with the embedded provider gives
    // one message asking for the authorised login and no maintenance.
    AktifOturum().OturumYetkili = false;
    fb::ConnectParams p;
    p.database = DataDizini() + QStringLiteral("DENTAL.FDB");
    p.user = QStringLiteral("SYSDBA");
    p.config = QStringLiteral("Providers=Engine12");
    EXPECT_THROW(genel->Dental_DBBaglan(p), SessizIptal);
    EXPECT_TRUE(bakim.isEmpty());
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].contains(QStringLiteral("olarak oturum açınız.")));
    EXPECT_FALSE(genel->Dental_DB.isAttached());
}

// While the authorised user's password is the installation's default, every
// authorised login says so and offers the password change window at once.
TEST_F(AnaPencereTest, VarsayilanSifreHerGiristeSorulur)
{
    // The test needs the lab's password to be the installation's default.
    ASSERT_EQ(kvtest::LabVeritabani::yetkiliSifre(), VarsayilanYetkiliSifresi);
    ASSERT_EQ(GirisYap(cevre, QStringLiteral("Yetkili"), VarsayilanYetkiliSifresi, false), GirisSonucu::Tamam);
    genel->Dental_DBKes();
    resim->Dosya_DBKes();
    TAnaF& a = yeniAnaPencere();
    // Arms the login window: the default password typed and OK clicked.
    auto girisYap = [] {
        pencereGelince<TK_PasswordF>([](TK_PasswordF* giris) {
            giris->EditPass->setText(VarsayilanYetkiliSifresi);
            giris->TamamBtn->click();
        });
    };
    // Counts the messages that begin with the default-password notice; each match adds 1 to n.
    auto sorular = [this] {
        int n = 0;
        for (const QString& m : mesajlar.metinler())
            n += m.startsWith(QStringLiteral("Yetkili şifreniz hâlâ kurulumun varsayılan şifresi"));
        return n;
    };

    girisYap();
    mesajlar.cevapEkle(Dugme::Hayir);
    a.OturumuKapatClick();
    ASSERT_TRUE(genel->Dental_DB.isAttached()) << sonHata().toStdString();
    EXPECT_EQ(sorular(), 1);

    // "Evet": the password change window opens at once, over the main window.
    bool acildi = false;
    // The change window's handler is armed inside the login's handler, before OK, so it is ready
    // when the "Evet" answer opens that window.
    pencereGelince<TK_PasswordF>([&](TK_PasswordF* giris) {
        pencereGelince<TK_SifreDegF>([&](TK_SifreDegF* f) {
            acildi = true;
            // The change window must be a child of the main window; reject cancels it, and the
            // session stays open.
            EXPECT_EQ(f->parentWidget(), &a);
            f->reject();
        });
        giris->EditPass->setText(VarsayilanYetkiliSifresi);
        giris->TamamBtn->click();
    });
    mesajlar.cevapEkle(Dugme::Evet);
    a.OturumuKapatClick();
    EXPECT_TRUE(acildi);
    EXPECT_EQ(sorular(), 2);
    EXPECT_TRUE(genel->Dental_DB.isAttached());  // cancelled: the session goes on

    // Another password, or a staff session: nothing is asked.
    mesajlar.temizle();
    // Called directly: a different password, then the default one in a staff session, must ask
    // nothing.
    AktifOturum().OturumSifre = QStringLiteral("Gizli.2026");
    a.varsayilanSifreKontrolu();
    AktifOturum().OturumSifre = VarsayilanYetkiliSifresi;
    AktifOturum().OturumYetkili = false;
    a.varsayilanSifreKontrolu();
    EXPECT_EQ(sorular(), 0);
    // The flag is set back so the session is authorised again, as it was before these calls.
    AktifOturum().OturumYetkili = true;
}

TEST_F(AnaPencereTest, IlkGosterimdeGirisAcilir)
{
    // The constructor's second argument left at its default: the login is posted when the window
    // is first shown.
    ana = std::make_unique<TAnaF>(moduller);
    int girisler = 0;
    ana->girisAcici = [&] {
        ++girisler;
        return GirisSonucu::ProgramBitsin;
    };
    ana->show();
    // show only posts the login, so nothing has run until events are processed.
    EXPECT_EQ(girisler, 0);  // posted: it runs once the window is on screen
    QCoreApplication::processEvents();
    EXPECT_EQ(girisler, 1);
    EXPECT_FALSE(ana->isVisible());  // nothing connected: the program ends
    // Showing again does not post the login a second time.
    ana->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(girisler, 1);
}

// Closing the main window writes every key of Ayar.Ini and keeps the values
// the file held.
TEST_F(AnaPencereTest, KapanirkenAyarIniYazilir)
{
    // A [TAnaF] section with two keys and CRLF line ends.
    yaz(AyarIni::dosyaYolu(), "[TAnaF]\r\nUSERNAME=AHMET\r\nRENKLER=True\r\n");
    yeniAnaPencere().close();
    const QByteArray dosya = oku(AyarIni::dosyaYolu());
    // The two written values survive, and keys the file lacked are written with values of their
    // own: OTOYEDEK=True, ServerClient=True, YEDEKTURU=0.
    for (const char* satir : {"USERNAME=AHMET", "RENKLER=True", "OTOYEDEK=True", "ServerClient=True", "YEDEKTURU=0"})
        EXPECT_TRUE(dosya.contains(satir)) << satir << "\n" << dosya.toStdString();
}

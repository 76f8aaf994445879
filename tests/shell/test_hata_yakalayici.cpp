// The application error handler's steps: log, cursor, wait window, message,
// recovery steps, the window in front, its own errors; and the hook into Qt's
// event delivery.
#include "HataYakalayiciTest.h"

#include <QTest>

#include "data/D_GenelU.h"
#include "platform/dataset/Exceptions.h"
#include "shell/KavelmontUygulamasi.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>

namespace {

// Returns the exception by value so the lambdas can write `throw hata(...)`.
std::runtime_error hata(const char* m) { return std::runtime_error(m); }

}  // namespace

TEST_F(HataYakalayiciTest, AdimlarSirasiylaUygulanir)
{
    // The general data object is handed to the handler so the test can check afterwards that its
    // transaction depth was brought back to 0.
    TD_Genel genel([] { return OturumKimligi{}; });
    yakalayici.genelAta(&genel);
    // Two override cursors are pushed. Qt keeps them on a stack, so a null overrideCursor()
    // afterwards shows that every level was removed, not just the top one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QWidget bekleme;
    // The handler finds the wait window by this object name and must hide it.
    bekleme.setObjectName(BeklemePenceresiAdi);
    bekleme.show();

    // Taken one second early. The log time is then accepted for this moment and the next two, so a
    // seconds boundary crossed during the call does not fail the test.
    const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
    yakala([] { throw hata("Stok kartı bulunamadı.\nikinci satır"); });

    EXPECT_EQ(genel.islemDerinligi(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(bekleme.isVisible());
    // ASSERT stops the test before the indexing below if no message, or more than one, was shown.
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar()[0].baslik, QStringLiteral("VELMORIX Kavelmont - Bilgi"));
    EXPECT_EQ(mesajlar.mesajlar()[0].metin,
              QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nStok kartı bulunamadı.\nikinci satır"));
    // The fallback rule asks the window side for no recovery steps.
    EXPECT_TRUE(pencereler.adimlar.isEmpty());

    // One dated entry; its second line follows as a line of its own.
    const QStringList log = logSatirlari();
    ASSERT_EQ(log.size(), 2);
    // The first " - " splits the time from the text. The time must be non-empty, so the separator
    // cannot be at position 0.
    const qsizetype ayrac = log[0].indexOf(QStringLiteral(" - "));
    ASSERT_GT(ayrac, 0);
    EXPECT_EQ(log[0].mid(ayrac + 3), QStringLiteral("Stok kartı bulunamadı."));
    const QString zaman = log[0].left(ayrac);
    EXPECT_TRUE(zaman == HataLoguZamani(once) || zaman == HataLoguZamani(once.addSecs(1))
                || zaman == HataLoguZamani(once.addSecs(2)))
        << zaman.toStdString();
    // The second line of the message is written as it is, with no time in front.
    EXPECT_EQ(log[1], QStringLiteral("ikinci satır"));
}

TEST_F(HataYakalayiciTest, SessizIptalNeGosterilirNeKaydedilir)
{
    TD_Genel genel([] { return OturumKimligi{}; });
    yakalayici.genelAta(&genel);
    // A silent cancel shows nothing, asks for no step and does not even create the log file.
    yakala([] { throw SessizIptal(); });
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
    EXPECT_FALSE(QFile::exists(HataIniYolu()));
    EXPECT_TRUE(pencereler.adimlar.isEmpty());
}

TEST_F(HataYakalayiciTest, LogEnFazla751Satir)
{
    // 760 errors against a 751-line limit: the oldest are dropped, so the first kept line is "hata
    // 10", because 760 − 751 + 1 = 10.
    for (int i = 1; i <= 760; ++i)
        yakala([i] { throw std::runtime_error("hata " + std::to_string(i)); });
    const QStringList log = logSatirlari();
    ASSERT_EQ(log.size(), 751);
    EXPECT_TRUE(log.first().endsWith(QStringLiteral(" - hata 10")));
    EXPECT_TRUE(log.last().endsWith(QStringLiteral(" - hata 760")));
    // Trimming applies only to the log; every error was still shown.
    EXPECT_EQ(mesajlar.mesajlar().size(), 760);
}

// The fake window side records only the window steps, by name. For example, of the network rule's
// four steps at login only agAyarlari and girisiYenile appear.
TEST_F(HataYakalayiciTest, KurtarmaAdimlariPencereyeSorulur)
{
    struct Durum {
        const char* mesaj;
        bool girisAcik;
        QStringList adimlar;
    };
    const Durum durumlar[] = {
        {"Unable to complete network request to host \"LABSERVER\".", true, {"agAyarlari", "girisiYenile"}},
        {"Unable to complete network request to host \"LABSERVER\".", false, {"anaPencereyiKapat"}},
        {"connection lost to database", false, {"oturumPencereleriniKapat", "girisiAc"}},
        {"connection lost to database", true, {}},
        {"I/O error for file \"/srv/DENTAL.FDB\"", false, {"agAyarlari"}},
        {"I/O error for file \"/srv/DENTAL.FDB\"", true, {"agAyarlari", "girisiYenile"}},
        {"deadlock", false, {}},
    };
    for (const Durum& d : durumlar) {
        // The recorded steps are cleared for each case, and the login flag the handler reads is
        // set before the throw.
        pencereler.adimlar.clear();
        pencereler.girisAcik = d.girisAcik;
        yakala([&] { throw hata(d.mesaj); });
        QCoreApplication::processEvents();  // the login after a broken session comes once the handler is done
        EXPECT_EQ(pencereler.adimlar, d.adimlar) << d.mesaj << " giriş açık: " << d.girisAcik;
    }
}

TEST_F(HataYakalayiciTest, KendiHatasiDuzKaydedilirVeGosterilir)
{
    pencereler.girisAcik = true;
    // The first step throws. That ends the reaction, so girisiYenile never runs.
    pencereler.adimdaCalistir = [] { throw std::runtime_error("Ağ ayarları penceresi açılamadı"); };
    yakala([] { throw hata("Unable to complete network request to host \"LABSERVER\"."); });

    // The step that failed ended the reaction; its error was logged and shown
    // as it is.
    EXPECT_EQ(pencereler.adimlar, QStringList{QStringLiteral("agAyarlari")});
    // The network explanation comes first. The step's own error follows as plain fallback text,
    // with no rule applied to it.
    ASSERT_EQ(mesajlar.mesajlar().size(), 2);
    EXPECT_TRUE(mesajlar.mesajlar()[0].metin.startsWith(QStringLiteral("Problem  :\r\n   \"LABSERVER\"")));
    EXPECT_EQ(mesajlar.mesajlar()[1].metin,
              QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nAğ ayarları penceresi açılamadı"));
    const QStringList log = logSatirlari();
    // Two log entries: the original error and the failed step's error.
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].endsWith(QStringLiteral(" - Ağ ayarları penceresi açılamadı")));

    // An error that arrives while the handler is at work (an event handled
    // while its box is open) gets no rules and no steps of its own.
    mesajlar.temizle();
    pencereler.adimlar.clear();
    // The flag makes only the first step raise a second error. The lambda catches it itself and
    // passes it straight to AppEventsException while the handler is still busy, so both steps
    // still run.
    pencereler.adimdaCalistir = [this, ilk = true]() mutable {
        if (!ilk)
            return;
        ilk = false;
        try {
            throw hata("connection lost to database");
        } catch (...) {
            yakalayici.AppEventsException(std::current_exception());
        }
    };
    yakala([] { throw hata("I/O error for file \"/srv/DENTAL.FDB\""); });
    EXPECT_EQ(pencereler.adimlar, (QStringList{QStringLiteral("agAyarlari"), QStringLiteral("girisiYenile")}));
    ASSERT_EQ(mesajlar.mesajlar().size(), 2);
    // "connection lost to database" raised inside the handler is shown as plain fallback text and
    // starts none of the lost-connection steps.
    EXPECT_EQ(mesajlar.mesajlar()[1].metin,
              QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nconnection lost to database"));

    // Afterwards the handler works as before.
    mesajlar.temizle();
    pencereler.adimlar.clear();
    pencereler.adimdaCalistir = nullptr;
    pencereler.girisAcik = false;
    // In a session only oturumPencereleriniKapat runs at once. girisiAc comes later from the event
    // loop.
    yakala([] { throw hata("connection lost to database"); });
    EXPECT_EQ(pencereler.adimlar, QStringList{QStringLiteral("oturumPencereleriniKapat")});
    EXPECT_EQ(mesajlar.metinler(), QStringList{BaglantiKoptuMesaji({}, false)});
    // Until the login is open again, what the closing windows raise is only logged.
    EXPECT_TRUE(yakalayici.oturumKapaniyor());
    // While the session is closing this error is logged but not shown, so the message count stays
    // 1.
    yakala([] { throw hata("Veritabanı bağlı değil."); });
    EXPECT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(logSatirlari().last().endsWith(QStringLiteral(" - Veritabanı bağlı değil.")));
    // qWaitFor keeps processing events for up to 2000 ms until girisiAc arrives. After that the
    // session is no longer marked as closing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pencereler.adimlar.size() == 2; }, 2000));
    EXPECT_EQ(pencereler.adimlar.last(), QStringLiteral("girisiAc"));
    EXPECT_FALSE(yakalayici.oturumKapaniyor());
}

TEST_F(HataYakalayiciTest, OndekiPencereEtkinlesir)
{
    QWidget bekleme, liste, arka;
    bekleme.setObjectName(BeklemePenceresiAdi);
    // All three windows start disabled, so the one enabled afterwards is the one the handler
    // picked.
    for (QWidget* w : {&bekleme, &liste, &arka}) {
        w->setEnabled(false);
        w->show();
    }
    // The wait window in front: the window behind it is the one enabled.
    yakalayici.pencereSirasiAta([&] { return QList<QWidget*>{&bekleme, &liste, &arka}; });
    yakala([] { throw hata("x"); });
    EXPECT_TRUE(liste.isEnabled());
    EXPECT_FALSE(arka.isEnabled());
    EXPECT_FALSE(bekleme.isVisible());

    liste.setEnabled(false);
    // With no wait window in front, the first entry itself is enabled.
    yakalayici.pencereSirasiAta([&] { return QList<QWidget*>{&arka, &liste}; });
    yakala([] { throw hata("x"); });
    EXPECT_TRUE(arka.isEnabled());
    EXPECT_FALSE(liste.isEnabled());
}

// PencereSirasi puts the most recently activated window first and drops a window once it is
// hidden. Only the first two entries are compared.
TEST(PencereSirasi, SonEtkinlesenOnde)
{
    PencereSirasi izleyici;
    QWidget a, b;
    a.show();
    b.show();
    auto etkinlestir = [](QWidget* w) {
        QApplication::setActiveWindow(w);
        // Processing events lets the activation reach the tracker before the order is read.
        QCoreApplication::processEvents();
    };
    etkinlestir(&a);
    etkinlestir(&b);
    EXPECT_EQ(izleyici.sira().mid(0, 2), (QList<QWidget*>{&b, &a}));
    etkinlestir(&a);
    EXPECT_EQ(izleyici.sira().mid(0, 2), (QList<QWidget*>{&a, &b}));
    b.hide();
    EXPECT_FALSE(izleyici.sira().contains(&b));
}

namespace {

// An object whose event handler fails the way a window's slot can.
class Firlatan : public QObject {
public:
    std::function<void()> firlat;
    // A User event calls firlat, and whatever it throws leaves event() before QObject::event runs.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            firlat();
        return QObject::event(e);
    }
};

}  // namespace

// OlayHatasiniYakala runs the delivery. An exception that escapes goes to the handler and makes
// the result false. A silent cancel also gives false but never reaches the handler. Otherwise the
// delivery's own result is returned.
TEST(OlayHatasiniYakala, OlayIsleyicisindenKacanHataIsleyiciye)
{
    QList<QString> gelen;
    // Only the message text of each error that reaches the handler is collected.
    auto isleyici = [&](std::exception_ptr h) { gelen << HataMetniAl(h).mesaj; };
    Firlatan nesne;
    QEvent olay(QEvent::User);

    nesne.firlat = [] { throw std::runtime_error("kayıt açılamadı"); };
    EXPECT_FALSE(OlayHatasiniYakala([&] { return QCoreApplication::sendEvent(&nesne, &olay); }, isleyici));
    EXPECT_EQ(gelen, QList<QString>{QStringLiteral("kayıt açılamadı")});

    gelen.clear();
    nesne.firlat = [] { throw SessizIptal(); };
    EXPECT_FALSE(OlayHatasiniYakala([&] { return QCoreApplication::sendEvent(&nesne, &olay); }, isleyici));
    EXPECT_TRUE(gelen.isEmpty());

    nesne.firlat = [] {};
    // With no error, the true from the delivery is passed through and the handler is not called.
    EXPECT_TRUE(OlayHatasiniYakala([] { return true; }, isleyici));
    EXPECT_TRUE(gelen.isEmpty());

    // A button's slot that fails: the error crosses the widget's own code.
    QPushButton dugme;
    QObject::connect(&dugme, &QPushButton::clicked, [] { throw std::runtime_error("kaydedilemedi"); });
    QMouseEvent birak(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    dugme.resize(20, 20);
    // The button is held down and the release point (1,1) lies inside its 20×20 area, so the
    // release emits clicked and runs the throwing slot inside QPushButton's own event code.
    dugme.setDown(true);
    // The return value is not checked; only the text that reached the handler counts.
    OlayHatasiniYakala([&] { return QCoreApplication::sendEvent(&dugme, &birak); }, isleyici);
    EXPECT_EQ(gelen, QList<QString>{QStringLiteral("kaydedilemedi")});
}

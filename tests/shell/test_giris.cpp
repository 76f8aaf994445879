// The login window on a server installation served by the embedded engine,
// driven offscreen: the first login of a new installation, wrong passwords,
// the remembered password, what Ayar.Ini keeps, the version check, staff
// names, the password change, restore mode, the network settings window.

#include "GirisFixture.h"
#include "data/Sabitler.h"
#include "data/SifreKaristir.h"
#include "platform/text/IniFile.h"
#include "shell/HataYakalayici.h"
#include "shell/K_IBAyarU.h"
#include "shell/K_PasswordU.h"
#include "shell/K_SifreDegU.h"
#include "shell/K_YardimU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The authorised user name, and the password typed for it on a new installation.
const QString Yetkili = QStringLiteral("Yetkili");
const QString Masterkey = QStringLiteral("masterkey");

// What the error handler needs of the program's windows, done with the real
// login and network settings windows.
class GirisPencereleri : public HataPencereleri {
public:
    // The login window counts as open only when a TK_PasswordF instance exists and is shown.
    bool girisPenceresiAcik() const override { return TK_PasswordF::acik() && TK_PasswordF::acik()->isVisible(); }
    // Logs the step and queues agAyarlariniDoldur with a zero timer, so that it runs inside the
    // modal network window's exec loop. Then it shows that window over the open login window.
    void agAyarlariniAc() override
    {
        adimlar << QStringLiteral("agAyarlari");
        if (agAyarlariniDoldur)
            QTimer::singleShot(0, agAyarlariniDoldur);
        TK_IBAyarF ayar(TK_PasswordF::acik());
        ayar.exec();
    }
    // Logs the step and has the open login window redo its display steps; the test sees this in
    // the user field changing.
    void girisiYenile() override
    {
        adimlar << QStringLiteral("girisiYenile");
        TK_PasswordF::acik()->gosterimAdimlari();
    }
    void anaPencereyiKapat() override { adimlar << QStringLiteral("anaPencereyiKapat"); }

    // The order in which the error handler called these windows.
    QStringList adimlar;
    // Optional action run inside the modal network window to fill and confirm it as a user would.
    std::function<void()> agAyarlariniDoldur;
};

}  // namespace

class GirisPenceresiTest : public GirisTest {
protected:
    void SetUp() override
    {
        GirisTest::SetUp();
        // Each test gets a fresh login window on the fixture's cevre. programiKapat is replaced so
        // that ending the program only sets programKapandi.
        giris = std::make_unique<TK_PasswordF>(cevre);
        giris->programiKapat = [this] { programKapandi = true; };
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown runs.
        giris.reset();
        GirisTest::TearDown();
    }

    // Types the password and presses "Tamam" as the user would.
    void girisYap(const QString& sifre)
    {
        // Cleared first so a retry replaces the earlier password instead of adding to it.
        giris->EditPass->clear();
        QTest::keyClicks(giris->EditPass, sifre);
        QTest::mouseClick(giris->TamamBtn, Qt::LeftButton);
    }

    // The error handler of the program, for the tests that look at what the
    // user is told.
    void hataYakalayiciKur()
    {
        // Wires the program's error handler to the test's genel, this window adapter and an empty
        // window list, and routes UI exceptions to it. Tests that call this see failures as
        // messages in mesajlar rather than in hatalar.
        yakalayici.genelAta(genel.get());
        yakalayici.pencerelerAta(&pencereler);
        yakalayici.pencereSirasiAta([] { return QList<QWidget*>{}; });
        arayuzHataIsleyiciAta([this](std::exception_ptr e) { yakalayici.AppEventsException(e); });
    }

    // Logged in means both databases are attached: Dental_DB through genel and Dosya_DB through
    // resim.
    bool bagli() const { return genel->Dental_DB.isAttached() && resim->Dosya_DB.isAttached(); }

    std::unique_ptr<TK_PasswordF> giris;
    bool programKapandi = false;
    HataYakalayici yakalayici;
    GirisPencereleri pencereler;
};

TEST_F(GirisPenceresiTest, YeniKurulumdaYetkiliVarsayilanParolaIleGirer)
{
    giris->show();
    EXPECT_EQ(giris->windowTitle(), QStringLiteral("Kullanıcı giriş"));
    // On a server installation the user field is fixed to Yetkili and disabled.
    EXPECT_EQ(giris->EditUser->text(), Yetkili);
    EXPECT_FALSE(giris->EditUser->isEnabled());

    // Tamam attaches both databases, hides the window and fills AktifOturum with the authorised
    // user and empty surname.
    girisYap(kvtest::LabVeritabani::yetkiliSifre());
    ASSERT_EQ(giris->sonuc(), GirisSonucu::Tamam) << sonHata().toStdString();
    EXPECT_TRUE(hatalar.empty());
    EXPECT_FALSE(giris->isVisible());
    EXPECT_TRUE(bagli());

    const Oturum& o = AktifOturum();
    EXPECT_EQ(o.OturumKullanici, Yetkili);
    EXPECT_EQ(o.OturumSifre, Masterkey);
    EXPECT_TRUE(o.OturumYetkili);
    EXPECT_EQ(o.OturumAdi, Yetkili);
    EXPECT_TRUE(o.OturumSoyadi.isEmpty());
    // acilis records how the main window should open: its label, authorisation and the toolbar
    // file Speed_YETKILI.Ini in the ini folder.
    ASSERT_TRUE(acilis.has_value());
    EXPECT_EQ(acilis->etiket, QStringLiteral("Server - Yetkili"));
    EXPECT_TRUE(acilis->yetkili);
    EXPECT_EQ(acilis->aracCubuguDosyasi, IniDizini() + QStringLiteral("Speed_YETKILI.Ini"));

    // The settings row the settings window saved carries the program's version.
    EXPECT_EQ(genel->Ayar_Ds.field(QStringLiteral("PROG_SURUM")).asString(), ProgSurum);
    EXPECT_EQ(genel->Ayar_Ds.field(QStringLiteral("TICARIUNVAN")).asString(), QStringLiteral("Gülüş Diş Laboratuvarı"));

    // Ayar.Ini: readable by its owner only; with the automatic backup on (the
    // default) and "Şifremi hatırla" off no file of the program folder holds
    // the password in any form that gives it back.
    const AyarIni ayar = AyarIni::oku();
    EXPECT_TRUE(ayar.OTOYEDEK);
    EXPECT_EQ(ayar.USERNAME, Yetkili);
    EXPECT_FALSE(ayar.PWDHAT);
    EXPECT_TRUE(ayar.USERPWD.isEmpty());
    // SifreIzleri searches the program folder kok() for any form of the password that gives it
    // back; it must find none.
    const QStringList izler = SifreIzleri(kok(), Masterkey);
    EXPECT_TRUE(izler.isEmpty()) << izler.join('\n').toStdString();
    // The mask keeps the user, group and other bits and drops the owner ones, so only user read
    // and write may remain; the next check repeats that group and others cannot read.
    EXPECT_EQ(QFile::permissions(AyarIni::dosyaYolu()) & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QFile::permissions(AyarIni::dosyaYolu()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(GirisPenceresiTest, AyarlarTamamlanmazsaProgramBiter)
{
    // A no-op ayarPenceresi leaves the settings unsaved, so the login ends the program through
    // programiKapat and leaves the databases detached.
    ayarPenceresi = [](TD_Genel&) {};  // the settings window closed without saving
    giris->show();
    girisYap(Masterkey);
    EXPECT_EQ(giris->sonuc(), GirisSonucu::ProgramBitsin);
    EXPECT_TRUE(programKapandi);
    EXPECT_FALSE(giris->isVisible());
    EXPECT_FALSE(bagli());
}

TEST_F(GirisPenceresiTest, YanlisParolaGecersizMesajiVeGirisAcikKalir)
{
    hataYakalayiciKur();
    giris->show();
    girisYap(QStringLiteral("yanlis"));

    // Exactly one message, the invalid-login text. The window stays open, nothing is attached, and
    // acilis stays empty.
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("Geçersiz kullanıcı adı veya parolası...")))
        << mesajlar.metinler().first().toStdString();
    EXPECT_TRUE(giris->isVisible());
    EXPECT_FALSE(giris->girisTamam());
    EXPECT_FALSE(genel->Dental_DB.isAttached());
    EXPECT_FALSE(acilis.has_value());
    // Esc does not close the window before the login is over.
    QTest::keyClick(giris.get(), Qt::Key_Escape);
    // Esc is swallowed until the login is over.
    EXPECT_TRUE(giris->isVisible());

    // The right password in the same window then logs in.
    girisYap(Masterkey);
    EXPECT_EQ(giris->sonuc(), GirisSonucu::Tamam);
    EXPECT_TRUE(bagli());
}

TEST_F(GirisPenceresiTest, HatirlananParolaYalnizBaslangictaKendiGirer)
{
    // The remembered password is filled in, the remember box is checked and the note is shown.
    // During start-up the window then submits the password by itself.
    AyarIni ayar;
    ayar.PWDHAT = true;
    ayar.USERPWD = Masterkey;
    ASSERT_TRUE(ayar.yaz());

    giris->show();
    EXPECT_TRUE(giris->HatirlaCheck->isChecked());
    // The window says where a remembered password is kept.
    EXPECT_TRUE(giris->HatirlaNotu->isVisible());
    EXPECT_TRUE(giris->HatirlaNotu->text().contains(QStringLiteral("bu bilgisayarda")));
    EXPECT_EQ(giris->EditPass->text(), Masterkey);
    // qWaitFor polls for up to three seconds while the window logs itself in, and the remembered
    // password is still stored afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !giris->isVisible(); }, 3000));
    EXPECT_EQ(giris->sonuc(), GirisSonucu::Tamam);
    EXPECT_EQ(AyarIni::oku().USERPWD, Masterkey);

    // After "Oturumu Kapat" the start is over: the window waits for the user.
    BaslangicBekliyor() = false;
    // Both databases are detached so a second window can log in. With BaslangicBekliyor false it
    // fills the password but has not submitted it after 900 ms.
    genel->Dental_DBKes();
    resim->Dosya_DBKes();
    TK_PasswordF ikinci(cevre);
    ikinci.show();
    EXPECT_EQ(ikinci.EditPass->text(), Masterkey);
    QTest::qWait(900);
    EXPECT_TRUE(ikinci.isVisible());
    EXPECT_FALSE(genel->Dental_DB.isAttached());
    // Vazgeç on this window hides it and ends the program with ProgramBitsin.
    QTest::mouseClick(ikinci.VazgecBtn, Qt::LeftButton);
    EXPECT_FALSE(ikinci.isVisible());
    EXPECT_EQ(ikinci.sonuc(), GirisSonucu::ProgramBitsin);
}

TEST_F(GirisPenceresiTest, AyarIniYalnizGerekeniSaklar)
{
    AyarIni ayar;
    ayar.PWDHAT = true;
    ayar.USERPWD = QStringLiteral("eski_parola1");
    ayar.OTOYEDEK = false;
    ASSERT_TRUE(ayar.yaz());
    // What an older version kept for the automatic backup.
    {
        // Adds an APWD entry scrambled with SifreKaristir to the same section.
        IniFile ini(AyarIni::dosyaYolu());
        ini.load();
        ini.setValue(AyarIni::Bolum, QStringLiteral("APWD"), SifreKaristir(QStringLiteral("eski_parola1")));
        ASSERT_TRUE(ini.save());
    }
    // Stops the automatic login, so that unchecking the box takes effect before Tamam is pressed.
    BaslangicBekliyor() = false;

    giris->show();
    // Unchecking the box hides the note. The login then saves PWDHAT off with an empty USERPWD and
    // wipes the APWD trace as well.
    giris->HatirlaCheck->setChecked(false);
    EXPECT_FALSE(giris->HatirlaNotu->isVisible());
    girisYap(Masterkey);
    ASSERT_EQ(giris->sonuc(), GirisSonucu::Tamam) << sonHata().toStdString();
    const AyarIni sonra = AyarIni::oku();
    EXPECT_FALSE(sonra.PWDHAT);
    EXPECT_TRUE(sonra.USERPWD.isEmpty());
    // The old stored administrator's password is wiped by the login.
    EXPECT_TRUE(SifreIzleri(kok(), QStringLiteral("eski_parola1")).isEmpty());
}

TEST_F(GirisPenceresiTest, SurumKontroluPersonelReddedilirYetkiliKaydeder)
{
    giris->show();
    girisYap(Masterkey);
    ASSERT_EQ(giris->sonuc(), GirisSonucu::Tamam) << sonHata().toStdString();
    TabloVeriSeti& ayar = genel->Ayar_Ds;
    // Writes a version straight into the AYAR row, as if the database had been used by another
    // program version.
    auto dbSurumu = [&](const QString& s) {
        ayar.edit();
        ayar.field(QStringLiteral("PROG_SURUM")).setValue(s);
        ayar.post();
    };
    const QString program = QStringLiteral("s3.05.04");

    // Staff are refused both when the database version is newer and when it is older than the
    // program. The two messages differ only in the third argument of SurumUyumsuzMesaji, which is
    // true for the older database.
    dbSurumu(QStringLiteral("s3.05.05"));
    EXPECT_FALSE(SurumKontrol(ayar, false, program));
    dbSurumu(QStringLiteral("s3.05.03"));
    EXPECT_FALSE(SurumKontrol(ayar, false, program));
    ASSERT_EQ(mesajlar.metinler().size(), 2);
    EXPECT_EQ(mesajlar.metinler()[0], SurumUyumsuzMesaji(QStringLiteral("s3.05.05"), program, false));
    EXPECT_EQ(mesajlar.metinler()[1], SurumUyumsuzMesaji(QStringLiteral("s3.05.03"), program, true));
    EXPECT_EQ(mesajlar.mesajlar()[0].baslik, QStringLiteral("VELMORIX Kavelmont - Bilgi"));

    // The authorised login records its version; staff with it pass.
    EXPECT_TRUE(SurumKontrol(ayar, true, program));
    EXPECT_EQ(ayar.field(QStringLiteral("PROG_SURUM")).asString(), program);
    EXPECT_TRUE(SurumKontrol(ayar, false, program));
    EXPECT_EQ(mesajlar.metinler().size(), 2);
    fb::Transaction tr(genel->Dental_DB);
    tr.start();
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT PROG_SURUM FROM AYAR")).toString(), program);
    tr.commit();
}

TEST_F(GirisPenceresiTest, PersonelAdiBulunamazsaKullaniciAdiGorunur)
{
    giris->show();
    girisYap(Masterkey);
    ASSERT_EQ(giris->sonuc(), GirisSonucu::Tamam) << sonHata().toStdString();
    TabloVeriSeti& p = genel->Personel_Ds;
    p.append();
    p.field(QStringLiteral("ADI")).setValue(QStringLiteral("AYŞE"));
    p.field(QStringLiteral("SOYADI")).setValue(QStringLiteral("KAYA"));
    p.field(QStringLiteral("USERNAME")).setValue(QStringLiteral("AYSE"));
    p.post();

    // PersonelOturumu finds the login name in PERSONEL's USERNAME and builds the Client label from
    // the first and last names.
    PersonelAdi a = PersonelOturumu(genel->Dental_Tr, QStringLiteral("AYSE"));
    EXPECT_EQ(a.etiket, QStringLiteral("Client - AYŞE KAYA"));
    EXPECT_EQ(a.adi, QStringLiteral("AYŞE"));
    EXPECT_EQ(a.soyadi, QStringLiteral("KAYA"));

    // Another login name must never take her name.
    a = PersonelOturumu(genel->Dental_Tr, QStringLiteral("MEHMET"));
    // An unmatched login name falls back to itself as the label and first name, with an empty
    // surname.
    EXPECT_EQ(a.etiket, QStringLiteral("Client - MEHMET"));
    EXPECT_EQ(a.adi, QStringLiteral("MEHMET"));
    EXPECT_TRUE(a.soyadi.isEmpty());
}

TEST_F(GirisPenceresiTest, SifreDegisikligiSonrakiGiristeGecerli)
{
    giris->show();
    girisYap(Masterkey);
    ASSERT_EQ(giris->sonuc(), GirisSonucu::Tamam) << sonHata().toStdString();

    TK_SifreDegF deg(*genel);
    deg.show();
    EXPECT_EQ(deg.windowTitle(), QStringLiteral("Şifre Değiştirme"));
    QTest::keyClicks(deg.EskiEdit, Masterkey);
    QTest::keyClicks(deg.YeniEdit, QStringLiteral("yeni sifre"));
    QTest::keyClicks(deg.TekrarEdit, QStringLiteral("yeni sifre"));
    QTest::mouseClick(deg.TamamBtn, Qt::LeftButton);
    // A new password with a space is refused with a message, and the dialog stays open.
    EXPECT_TRUE(deg.isVisible());
    EXPECT_EQ(mesajlar.metinler().last(),
              QStringLiteral("Yeni şifre boşluk içeremez. Lütfen boşluksuz bir şifre giriniz."));

    // Only the new password fields are retyped; the old one is still in EskiEdit.
    for (QLineEdit* e : {deg.YeniEdit, deg.TekrarEdit}) {
        e->clear();
        QTest::keyClicks(e, QStringLiteral("Lab_2024"));
    }
    QTest::mouseClick(deg.TamamBtn, Qt::LeftButton);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Şifreniz değiştirildi."));
    EXPECT_FALSE(deg.isVisible());
    EXPECT_EQ(deg.result(), QDialog::Accepted);
    // The change updates the session password and leaves no retrievable trace of the new one in
    // the program folder.
    EXPECT_EQ(AktifOturum().OturumSifre, QStringLiteral("Lab_2024"));
    EXPECT_TRUE(SifreIzleri(kok(), QStringLiteral("Lab_2024")).isEmpty());

    // The session is closed; the old password no longer opens the databases.
    genel->Dental_DBKes();
    resim->Dosya_DBKes();
    BaslangicBekliyor() = false;
    TK_PasswordF yeniden(cevre);
    yeniden.show();
    QTest::keyClicks(yeniden.EditPass, Masterkey);
    QTest::mouseClick(yeniden.TamamBtn, Qt::LeftButton);
    // The old password now fails with Firebird's user name and password error and the window stays
    // open, while the new one logs in.
    EXPECT_TRUE(yeniden.isVisible());
    ASSERT_FALSE(hatalar.empty());
    EXPECT_TRUE(sonHata().contains(QStringLiteral("user name and password"))) << sonHata().toStdString();
    yeniden.EditPass->clear();
    QTest::keyClicks(yeniden.EditPass, QStringLiteral("Lab_2024"));
    QTest::mouseClick(yeniden.TamamBtn, Qt::LeftButton);
    EXPECT_EQ(yeniden.sonuc(), GirisSonucu::Tamam);
}

TEST_F(GirisPenceresiTest, GeriYuklemeModu)
{
    // In restore mode a wrong password leaves the window open. A correct authorised one returns
    // GeriYukleme and hides the window without attaching the databases.
    GeriYuklemeModu() = true;
    giris->show();
    girisYap(QStringLiteral("yanlis"));
    EXPECT_TRUE(giris->isVisible());
    EXPECT_TRUE(sonHata().contains(QStringLiteral("user name and password"))) << sonHata().toStdString();

    girisYap(Masterkey);
    EXPECT_EQ(giris->sonuc(), GirisSonucu::GeriYukleme);
    EXPECT_FALSE(giris->isVisible());
    EXPECT_FALSE(genel->Dental_DB.isAttached());  // the restore opens what it needs

    // A client installation's staff may not restore.
    AyarIni ayar;
    // On a client installation a non-authorised user in restore mode is refused with a message,
    // and the window stays open.
    ayar.ServerClient = false;
    ayar.USERNAME = QStringLiteral("AYSE");
    ASSERT_TRUE(ayar.yaz());
    TK_PasswordF istemci(cevre);
    istemci.show();
    QTest::keyClicks(istemci.EditPass, QStringLiteral("gizli"));
    QTest::mouseClick(istemci.TamamBtn, Qt::LeftButton);
    EXPECT_TRUE(istemci.isVisible());
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Geri Yükleme sadece Yetkili Durumunda yapılabilinir..."));
}

TEST_F(GirisPenceresiTest, UlasilamayanSunucuAgAyarlariniAcarVeGirisiYeniler)
{
    hataYakalayiciKur();
    AyarIni ayar;
    ayar.ServerClient = false;
    // A client installation pointed at kvtest::bosPort() on the local host, where the login's
    // connection fails.
    ayar.ServerAdi = QStringLiteral("127.0.0.1/%1").arg(kvtest::bosPort());
    ayar.DBYolu = QStringLiteral("/var/lib/kavelmont/Data");
    ayar.USERNAME = QStringLiteral("AYSE");
    ASSERT_TRUE(ayar.yaz());
    // The error handler reads the server name fresh from the settings file when it builds its
    // message.
    yakalayici.serverAdiAta([] { return AyarIni::oku().ServerAdi; });
    // In the network settings the user makes this the server installation.
    pencereler.agAyarlariniDoldur = [] {
        // Runs inside the modal network window: unchecking ClientCheck makes this a server
        // installation, and Tamam saves it.
        auto* w = qobject_cast<TK_IBAyarF*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->ClientCheck->setChecked(false);
        w->TamamBtn->click();
    };

    giris->show();
    EXPECT_EQ(giris->EditUser->text(), QStringLiteral("AYSE"));
    EXPECT_TRUE(giris->EditUser->isEnabled());
    girisYap(QStringLiteral("gizli"));

    ASSERT_FALSE(mesajlar.metinler().isEmpty());
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("isim/IP li Server Bilgisayar")))
        << mesajlar.metinler().first().toStdString();
    // The failed login leads first to the network window and then to a refreshed login. The
    // refreshed login shows the fixed, disabled Yetkili field, because the saved settings are now
    // a server installation.
    EXPECT_EQ(pencereler.adimlar, (QStringList{QStringLiteral("agAyarlari"), QStringLiteral("girisiYenile")}));
    EXPECT_TRUE(giris->isVisible());
    EXPECT_TRUE(AyarIni::oku().ServerClient);
    EXPECT_EQ(giris->EditUser->text(), Yetkili);
    EXPECT_FALSE(giris->EditUser->isEnabled());
}

TEST_F(GirisPenceresiTest, KullaniciAdiVeParolaTuslari)
{
    AyarIni ayar;
    ayar.ServerClient = false;
    ASSERT_TRUE(ayar.yaz());
    giris->show();
    // QTest types only ASCII by itself.
    QTest::sendKeyEvent(QTest::Click, giris->EditUser, Qt::Key_unknown, QStringLiteral("ş"), Qt::NoModifier);
    QTest::keyClicks(giris->EditUser, QStringLiteral("ule-1_x"));
    // The user field upper-cases and drops the hyphen: ş followed by ule-1_x gives SULE1_X.
    EXPECT_EQ(giris->EditUser->text(), QStringLiteral("SULE1_X"));
    QTest::keyClicks(giris->EditUser, QStringLiteral("abcdefghijklmnopqrst"));
    // Twenty more letters stop at 16 characters in all.
    EXPECT_EQ(giris->EditUser->text().size(), 16);
    QTest::keyClicks(giris->EditPass, QStringLiteral("gi zli"));
    // Spaces are dropped from the password, and the field masks what is typed.
    EXPECT_EQ(giris->EditPass->text(), QStringLiteral("gizli"));
    EXPECT_EQ(giris->EditPass->echoMode(), QLineEdit::Password);
}

// ---- Network settings and setup help ------------------------------------------

TEST_F(GirisTest, AgAyarlariPenceresi)
{
    TK_IBAyarF w;
    w.show();
    // No Ayar.Ini: a server installation with the defaults.
    EXPECT_FALSE(w.ClientCheck->isChecked());
    EXPECT_FALSE(w.Grup->isEnabled());
    EXPECT_EQ(w.ProtokolCombo->currentText(), QStringLiteral("TCP/IP"));
    // "Kapat" needs the file.
    QTest::mouseClick(w.KapatBtn, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    // Kapat refuses to close until the settings file exists.
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Network ayarlarını yapmalısınız..."));

    w.ClientCheck->setChecked(true);
    EXPECT_TRUE(w.Grup->isEnabled());
    w.ServerEdit->clear();
    w.YolEdit->clear();
    w.ProtokolCombo->setCurrentIndex(-1);
    const QStringList beklenen{QStringLiteral("Server ismini girmelisiniz"),
                               QStringLiteral("Veritabanı yolunu girmelisiniz"),
                               QStringLiteral("İletişim protokolü ismini girmelisiniz")};
    mesajlar.temizle();
    // Each Tamam with a field missing shows one message, for the first empty field in the order
    // server, folder, protocol, and keeps the window open.
    QTest::mouseClick(w.TamamBtn, Qt::LeftButton);
    w.ServerEdit->setText(QStringLiteral("LABSERVER"));
    QTest::mouseClick(w.TamamBtn, Qt::LeftButton);
    w.YolEdit->setText(QStringLiteral("/srv/lab"));
    QTest::mouseClick(w.TamamBtn, Qt::LeftButton);
    EXPECT_EQ(mesajlar.metinler(), beklenen);
    EXPECT_TRUE(w.isVisible());

    w.ProtokolCombo->setCurrentText(QStringLiteral("NetBEUI"));
    QTest::mouseClick(w.TamamBtn, Qt::LeftButton);
    // With all three fields set, Tamam saves and closes; ClientCheck checked is saved as
    // ServerClient false.
    EXPECT_FALSE(w.isVisible());
    const AyarIni ayar = AyarIni::oku();
    EXPECT_FALSE(ayar.ServerClient);
    EXPECT_EQ(ayar.ServerAdi, QStringLiteral("LABSERVER"));
    EXPECT_EQ(ayar.DBYolu, QStringLiteral("/srv/lab"));
    EXPECT_EQ(ayar.IletisimPrt, QStringLiteral("NetBEUI"));

    // Now the file exists: "Kapat" closes; "Programı Kapat" says so.
    TK_IBAyarF ikinci;
    // A new window loads the saved file, so it starts as a client with NetBEUI selected.
    EXPECT_TRUE(ikinci.ClientCheck->isChecked());
    EXPECT_EQ(ikinci.ProtokolCombo->currentText(), QStringLiteral("NetBEUI"));
    ikinci.show();
    QTest::mouseClick(ikinci.KapatBtn, Qt::LeftButton);
    EXPECT_EQ(ikinci.result(), QDialog::Rejected);
    ikinci.show();
    QTest::mouseClick(ikinci.ProgramiKapatBtn, Qt::LeftButton);
    // Programı Kapat ends with the window's own ProgramiKapat result code rather than Rejected.
    EXPECT_EQ(ikinci.result(), int(TK_IBAyarF::ProgramiKapat));
}

TEST_F(GirisTest, KurulumYardimi)
{
    // Without kurulum.txt the help text is a not-found message.
    EXPECT_EQ(KurulumYardimMetni(), QStringLiteral("Yardım dosyası bulunamadı"));
    // The file is written as CRLF lines in a single-byte encoding. The help window shows it
    // decoded with LF line ends, in a read-only text box.
    yaz(kok() + QStringLiteral("kurulum.txt"), "Sunucu kurulumu\r\nYetkili parolas\xFD\r\n");
    TK_YardimF w;
    EXPECT_EQ(w.Metin->toPlainText(), QStringLiteral("Sunucu kurulumu\nYetkili parolası\n"));
    EXPECT_TRUE(w.Metin->isReadOnly());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("VELMORIX Kavelmont Kurulum Yardımı"));
}

// The main window's rules without windows: the tool bar from the menu and its
// arrangement file, the automatic backup schedule and record, the report
// services, the SMS gateway.

#include "ShellTest.h"
#include "components/menu/MenuEtiketi.h"
#include "platform/dataset/MemTable.h"
#include "shell/AnaMenu.h"
#include "shell/AracCubuguKurallari.h"
#include "shell/OtoYedekKurali.h"
#include "data/RaporVerileri.h"
#include "reports/RaporSlotlari.h"
#include "messaging/SmsGecit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

// Builds a node tree recursively from a menu definition. The third field is left empty and the
// fifth set to -1. gizli only affects visibility, by name and at every depth, so a hidden item
// still keeps its children.
MenuDugumu dugum(const MenuTanimi& t, const QStringList& gizli)
{
    MenuDugumu d{t.ad, t.baslik, {}, t.etiket, -1, !gizli.contains(t.ad), {}};
    for (const MenuTanimi& a : t.alt)
        d.alt << dugum(a, gizli);
    return d;
}

// With the default empty list every item is visible. Passing YetkiliMenuAdlari() hides those
// names, the way a staff session does.
QList<MenuDugumu> anaMenu(const QStringList& gizli = {})
{
    QList<MenuDugumu> m;
    for (const MenuTanimi& t : AnaMenuTanimi())
        m << dugum(t, gizli);
    return m;
}

// Flattens the button names of all sections in order, so comparisons check order as well as
// membership.
QStringList dugmeAdlari(const QList<AracBolumu>& bolumler)
{
    QStringList s;
    for (const AracBolumu& b : bolumler)
        for (const AracDugmesi& d : b.dugmeler)
            s << d.ad;
    return s;
}

}  // namespace

TEST(AracCubugu, BolumlerGorunenMenudenKurulur)
{
    // A made-up menu that shows each rule once.
    MenuDugumu yardim{QStringLiteral("Yardim"), QStringLiteral("&Yardım"), {}, 2, -1, true,
                      {{QStringLiteral("A1"), QStringLiteral("&Birinci"), QStringLiteral("ipucu"), 0, 3, true, {}},
                       {{}, QStringLiteral("-"), {}, 0, -1, true, {}},
                       {QStringLiteral("Gizli1"), QStringLiteral("Gizli"), {}, 0, -1, false, {}},
                       {QStringLiteral("Isaretli1"), QStringLiteral("İşaretli"), {}, -1, -1, true, {}},
                       {QStringLiteral("Alt1"), QStringLiteral("Alt"), {}, 65, -1, true,
                        {{QStringLiteral("B1"), QStringLiteral("B"), {}, 0, -1, true, {}},
                         {QStringLiteral("Torun1"), QStringLiteral("Torun"), {}, 0, -1, true,
                          {{QStringLiteral("T1"), QStringLiteral("T"), {}, 0, -1, true, {}}}},
                         {QStringLiteral("C1"), QStringLiteral("C"), {}, -1, -1, true, {}}}}}};
    // Each item shows one rule. A1 should become a button. The separator, the hidden item and the
    // items marked -1 should not. Alt1's child B1 should appear, but Torun1, which has children of
    // its own, and its child T1 should not. E (mark -1) and G (invisible) add no section. R is
    // expected to add none either, despite mark 2 and a visible child.
    const QList<MenuDugumu> menu{
        yardim,
        {QStringLiteral("R"), QStringLiteral("Raporlar"), {}, 2, -1, true,
         {{QStringLiteral("R1"), QStringLiteral("R1"), {}, 0, -1, true, {}}}},
        {QStringLiteral("E"), QStringLiteral("Eksi"), {}, -1, -1, true,
         {{QStringLiteral("E1"), QStringLiteral("E1"), {}, 0, -1, true, {}}}},
        {QStringLiteral("G"), QStringLiteral("Görünmez"), {}, 2, -1, false,
         {{QStringLiteral("G1"), QStringLiteral("G1"), {}, 0, -1, true, {}}}},
    };
    // Only the Yardim menu should produce a section, named by its caption without the ampersand.
    const QList<AracBolumu> b = AracCubuguBolumleri(menu);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0].ad, QStringLiteral("Yardım"));
    // Button names are the menu item names with _SP added.
    EXPECT_EQ(dugmeAdlari(b), (QStringList{QStringLiteral("A1_SP"), QStringLiteral("B1_SP")}));
    const AracDugmesi& a = b[0].dugmeler[0];
    EXPECT_EQ(a.menuAdi, QStringLiteral("A1"));
    EXPECT_EQ(a.baslik, QStringLiteral("Birinci"));
    // The tooltip reuses the caption without its ampersand. The short caption comes from the
    // node's third field, and the image from its fifth (3 here).
    EXPECT_EQ(a.ipucu, QStringLiteral("Birinci"));
    EXPECT_EQ(a.kisaBaslik, QStringLiteral("ipucu"));
    EXPECT_EQ(a.resim, 3);
    // A sub-item carries its parent item's mark.
    EXPECT_EQ(b[0].dugmeler[1].etiket, 65);
}

TEST(AracCubugu, PersonelOturumundaYetkiliDugmeleriYok)
{
    // The real main menu is built twice: once with every item visible, and once with the names
    // hidden in a staff session.
    const QStringList yetkili = dugmeAdlari(AracCubuguBolumleri(anaMenu()));
    const QStringList personel = dugmeAdlari(AracCubuguBolumleri(anaMenu(YetkiliMenuAdlari())));
    const QStringList yalnizYetkili{QStringLiteral("PersonelKayit1_SP"), QStringLiteral("GenelAyarlar1_SP"),
                                    QStringLiteral("SifreDegistirme1_SP"), QStringLiteral("Yedekleme1_SP"),
                                    QStringLiteral("GeriYukleme1_SP"), QStringLiteral("CariBakiyeDenetimi1_SP")};
    for (const QString& ad : yalnizYetkili) {
        EXPECT_TRUE(yetkili.contains(ad)) << ad.toStdString();
        EXPECT_FALSE(personel.contains(ad)) << ad.toStdString();
    }
    // The size check proves the staff bar lacks only these six buttons and nothing else.
    EXPECT_EQ(personel.size(), yetkili.size() - yalnizYetkili.size());
    // Never on the bar; the report items come through their sub-menu.
    EXPECT_FALSE(yetkili.contains(QStringLiteral("OturumuKapat1_SP")));
    // IslemArama1_SP must stay on the bar in full sessions.
    EXPECT_TRUE(yetkili.contains(QStringLiteral("IslemArama1_SP")));
    for (const QString& ad : {QStringLiteral("Yardim1_SP"), QStringLiteral("Hakkinda1_SP"),
                              QStringLiteral("WebSitesi1_SP"), QStringLiteral("Kapat1_SP")})
        EXPECT_TRUE(personel.contains(ad)) << ad.toStdString();
}

class AracDuzeniDosyasi : public ProgramKlasoruTest {};

TEST_F(AracDuzeniDosyasi, YazilanOkunurBozukSatirlarAtlanir)
{
    // The arrangement file is per user, so its name carries the user name.
    const QString yol = IniDizini() + QStringLiteral("Speed_AYSE.Ini");
    // A missing file gives no arrangement at all, not the defaults.
    EXPECT_FALSE(AracDuzeni::oku(yol).has_value());

    AracDuzeni d = AracDuzeni::varsayilan();
    // The defaults are four buttons on row 2, with x growing by 65 from 4.
    EXPECT_EQ(d.gorunenler,
              (QList<DugmeYeri>{{QStringLiteral("Yardim1_SP"), 2, 4}, {QStringLiteral("Hakkinda1_SP"), 2, 69},
                                {QStringLiteral("WebSitesi1_SP"), 2, 134}, {QStringLiteral("Kapat1_SP"), 2, 199}}));
    d.gizle(QStringLiteral("Hakkinda1_SP"));
    // Yedekleme1_SP is added after Hakkinda1_SP was hidden. The check at the end shows where it
    // was placed.
    d.goster(QStringLiteral("Yedekleme1_SP"), 61);
    d.tasi(QStringLiteral("Yardim1_SP"), 5, 300);
    d.kenar = AracKenari::Sol;
    d.genislik = 140;
    ASSERT_TRUE(d.yaz(yol));
    const std::optional<AracDuzeni> okunan = AracDuzeni::oku(yol);
    ASSERT_TRUE(okunan.has_value());
    // Writing and reading back must reproduce every change, including the edge and width.
    EXPECT_EQ(*okunan, d);
    // 264 is 65 past Kapat1_SP's 199, the same step the defaults use. The new button follows the
    // rightmost one, and the 61 given to goster does not set its position.
    EXPECT_EQ(d.gorunenler.last(), (DugmeYeri{QStringLiteral("Yedekleme1_SP"), 2, 264}));

    // The file is used despite its bad lines: Genislik=abc keeps the default width, and B_SP with
    // a non-number or C_SP with one number is dropped. Only A_SP survives, at 1,2.
    yaz(yol, "[AracCubugu]\r\nKenar=Sag\r\nGenislik=abc\r\n[Dugmeler]\r\nA_SP=1,2\r\nB_SP=x,2\r\nC_SP=3\r\n");
    const std::optional<AracDuzeni> bozuk = AracDuzeni::oku(yol);
    ASSERT_TRUE(bozuk.has_value());
    EXPECT_EQ(bozuk->kenar, AracKenari::Sag);
    EXPECT_EQ(bozuk->genislik, AracDuzeni{}.genislik);
    EXPECT_EQ(bozuk->gorunenler, (QList<DugmeYeri>{{QStringLiteral("A_SP"), 1, 2}}));

    // Not an arrangement at all: control bytes, stray text, or no bar section.
    const QByteArray bozuklar[] = {QByteArray("\x01\x9f\x00[Dugmeler]\r\nKapat1_SP=2,4\r\n", 30),
                                   QByteArray("[AracCubugu]\r\nKenar=Sag\r\nç\xf6p sat\xfdr\r\n"),
                                   QByteArray("[Dugmeler]\r\nKapat1_SP=2,4\r\n")};
    for (const QByteArray& icerik : bozuklar) {
        yaz(yol, icerik);
        // On failure the bad content is printed as hex, so control bytes stay readable.
        EXPECT_FALSE(AracDuzeni::oku(yol).has_value()) << icerik.toHex().toStdString();
    }
}

class OtoYedekTest : public ProgramKlasoruTest {
protected:
    // Runs the automatic backup check on the fixture's record file with a fixed date. The backup
    // step only counts its calls and returns basarili, and the clock is fixed at 09:07:05, so the
    // written record is known in advance.
    OtoYedekSonucu calistir(bool acik, int tur, bool basarili = true)
    {
        return OtoYedekKontrol(acik, tur, YedekKaydiDosyasi(), bugun, [&] {
            ++yedekSayisi;
            return basarili;
        }, [] { return QTime(9, 7, 5); });
    }
    // The record time is always 10:00:00, and only the date moves. ASSERT_TRUE here stops only
    // this helper, not the calling test.
    void kayitYaz(int gunOnce) { ASSERT_TRUE(YedekKaydiYaz(YedekKaydiDosyasi(), YedekKaydiTarihi(bugun.addDays(-gunOnce)), QStringLiteral("10:00:00"))); }

    const QDate bugun{2025, 3, 15};
    int yedekSayisi = 0;
};

TEST_F(OtoYedekTest, AralikTuruneGore)
{
    struct Durum {
        int tur;
        int gunOnce;
        bool yedeklenir;
    };
    // Each row is a type, the record's age in days, and whether a backup is due. From the rows:
    // type 0 needs at least 1 day, type 1 needs 7 and type 2 needs 30. Type 9 still backs up at 1
    // day.
    const Durum durumlar[] = {{0, 0, false}, {0, 1, true}, {1, 6, false}, {1, 7, true},
                              {2, 29, false}, {2, 30, true}, {9, 1, true}};
    for (const Durum& d : durumlar) {
        // Each row overwrites the record first, so rows do not depend on each other.
        kayitYaz(d.gunOnce);
        yedekSayisi = 0;
        const OtoYedekSonucu s = calistir(true, d.tur);
        EXPECT_EQ(yedekSayisi, d.yedeklenir ? 1 : 0) << d.tur << " " << d.gunOnce;
        EXPECT_EQ(s, d.yedeklenir ? OtoYedekSonucu::Yapildi : OtoYedekSonucu::Gerekmedi) << d.tur << " " << d.gunOnce;
        // A backup moves the record to today, while a skipped check leaves the old date untouched.
        const QString beklenen = YedekKaydiTarihi(d.yedeklenir ? bugun : bugun.addDays(-d.gunOnce));
        EXPECT_EQ(SonYedekTarihiOku(YedekKaydiDosyasi()), beklenen);
    }
    // After the last row the file holds exactly the date in dd.MM.yyyy form and the fixed clock
    // time, with CRLF line endings.
    EXPECT_EQ(oku(YedekKaydiDosyasi()), QByteArray("SonYedekTarihi=15.03.2025\r\nSonYedekSaati=09:07:05\r\n"));

    // Off: nothing at all, even without a record.
    QFile::remove(YedekKaydiDosyasi());
    yedekSayisi = 0;
    // A disabled check returns Kapali, does not call the backup and creates no record.
    EXPECT_EQ(calistir(false, 0), OtoYedekSonucu::Kapali);
    EXPECT_EQ(yedekSayisi, 0);
    EXPECT_FALSE(QFile::exists(YedekKaydiDosyasi()));
}

TEST_F(OtoYedekTest, KayitYoksaVeyaTarihDegilseYedeklenir)
{
    // With no record at all, even the 30-day type backs up at once.
    EXPECT_EQ(calistir(true, 2), OtoYedekSonucu::Yapildi);
    EXPECT_EQ(yedekSayisi, 1);
    EXPECT_EQ(SonYedekTarihiOku(YedekKaydiDosyasi()), QStringLiteral("15.03.2025"));

    // A date the reader cannot parse counts like no record, so a backup runs.
    yaz(YedekKaydiDosyasi(), "SonYedekTarihi=dun\r\nSonYedekSaati=0\r\n");
    EXPECT_EQ(calistir(true, 2), OtoYedekSonucu::Yapildi);
    EXPECT_EQ(yedekSayisi, 2);
}

TEST_F(OtoYedekTest, YazilamayanKayitBirKezSoylenir)
{
    // Something the record cannot be written over stands for a read-only
    // settings folder (the tests may run as root, who writes anywhere).
    ASSERT_TRUE(QDir().mkpath(YedekKaydiDosyasi() + QStringLiteral("/yazilamaz")));
    // The warned flag is shared state that lasts beyond one check, so it is cleared before the
    // test and again after it.
    AyarKlasoruUyarildi() = false;
    EXPECT_EQ(calistir(true, 0), OtoYedekSonucu::KayitYazilamadi);
    // The second call fails the same way, but must not warn again.
    EXPECT_EQ(calistir(true, 0), OtoYedekSonucu::KayitYazilamadi);
    EXPECT_EQ(yedekSayisi, 2);  // the backup itself still runs
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar.mesajlar()[0].metin.contains(QStringLiteral("salt okunur"))) << mesajlar.mesajlar()[0].metin.toStdString();
    // Each failure is also logged to Hata.Ini, in the same Ini folder.
    EXPECT_TRUE(oku(IniDizini() + QStringLiteral("Hata.Ini")).contains("tarihi kaydedilemedi"));
    AyarKlasoruUyarildi() = false;
}

TEST_F(OtoYedekTest, BasarisizYedekKaydedilmez)
{
    // No record yet: the first record names no date, so the next start tries again.
    EXPECT_EQ(calistir(true, 1, false), OtoYedekSonucu::Basarisiz);
    EXPECT_EQ(oku(YedekKaydiDosyasi()), QByteArray("SonYedekTarihi=0\r\nSonYedekSaati=0\r\n"));

    kayitYaz(8);
    const QByteArray once = oku(YedekKaydiDosyasi());
    // With an older record, a failed backup leaves the file byte for byte as it was.
    EXPECT_EQ(calistir(true, 1, false), OtoYedekSonucu::Basarisiz);
    EXPECT_EQ(oku(YedekKaydiDosyasi()), once);
    EXPECT_EQ(calistir(true, 1, false), OtoYedekSonucu::Basarisiz);
    // All three failing calls tried the backup, because nothing recorded a success.
    EXPECT_EQ(yedekSayisi, 3);
}

class RaporServisleri : public ProgramKlasoruTest {};

TEST_F(RaporServisleri, AcikPencerelerCevaplar)
{
    // Known print keys map to a report design file in the design folder, and unknown keys map to
    // an empty path.
    EXPECT_EQ(VarsayilanRaporDosyasi(QStringLiteral("F_DeleteLogF_ToolButtonYazdir")),
              DizaynDizini() + QStringLiteral("SilinenKayitLog.Orp"));
    EXPECT_TRUE(VarsayilanRaporDosyasi(QStringLiteral("F_Yok_ToolButtonYazdir")).isEmpty());
    // Each key's settings file is its name plus .ini in the Ini folder.
    EXPECT_EQ(RaporAyarDosyasi(QStringLiteral("F_CariF_ToolButtonYazdir")),
              IniDizini() + QStringLiteral("F_CariF_ToolButtonYazdir.ini"));
    EXPECT_EQ(RaporAnahtarlari().size(), 17);

    TRaporVerileri r;
    MemTable ayar;
    r.ayarKaydet(&ayar);
    // Only registered names resolve; CARILISTE is not registered yet, so it gives nullptr.
    EXPECT_EQ(r.OvRaporGetDataSet(QStringLiteral("AYAR")), &ayar);
    EXPECT_EQ(r.OvRaporGetDataSet(QStringLiteral("CARILISTE")), nullptr);
    // An unregistered date parameter reads as ". ." rather than empty.
    EXPECT_EQ(r.OvRaporGetParam(QStringLiteral("ILKTARIH")), QStringLiteral(". ."));

    MemTable liste;
    QString ilk = QStringLiteral("01.03.2025");
    {
        QObject pencere;
        // The registrations are tied to the pencere object. The callbacks run on every request, so
        // they return current values.
        r.veriKaydet(QStringLiteral("CARILISTE"), &pencere, [&] { return &liste; });
        r.parametreKaydet(QStringLiteral("ILKTARIH"), &pencere, [&] { return ilk; });
        EXPECT_EQ(r.OvRaporGetDataSet(QStringLiteral("CARILISTE")), &liste);
        EXPECT_EQ(r.OvRaporGetParam(QStringLiteral("ILKTARIH")), ilk);
        ilk.clear();
        // A registered parameter whose value is empty also reads as ". .".
        EXPECT_EQ(r.OvRaporGetParam(QStringLiteral("ILKTARIH")), QStringLiteral(". ."));
    }
    // The window has closed: its data is gone with it.
    EXPECT_EQ(r.OvRaporGetDataSet(QStringLiteral("CARILISTE")), nullptr);

    const std::pair<const char*, const char*> basliklar[] = {{"", "Dentin Diş Açıklama Listesi"},
                                                            {"CEKIM", "Metal Diş Açıklama Listesi"},
                                                            {"ISKELET", "İskelet Diş Açıklama Listesi"},
                                                            {"DIS", "Diş Diş Açıklama Listesi"}};
    for (const auto& [onEk, baslik] : basliklar) {
        // The DISACIKLAMA title depends on the global prefix set here. It is cleared afterwards so
        // other tests see the default.
        DisAciklamaOnEki() = QString::fromUtf8(onEk);
        EXPECT_EQ(r.OvRaporGetParam(QStringLiteral("DISACIKLAMA")), QString::fromUtf8(baslik));
    }
    DisAciklamaOnEki().clear();
}

class SmsGecitTest : public ProgramKlasoruTest {};

TEST_F(SmsGecitTest, YoksaMesajVarsaParametreyleBaslar)
{
    // With no gateway program present, the call fails and puts up a single message.
    EXPECT_FALSE(SmsGecitCalistir(SmsGecitParametresi::Kontor));
    // The message names where the gateway belongs on this machine.
    EXPECT_EQ(mesajlar.metinler(),
              QStringList{QStringLiteral("SMS gönderme programı (smsgecit) bulunamadı.\r\nBu program Kavelmont ile "
                                         "birlikte kurulur ve programın yanında olmalıdır:\r\n")
                          + QDir::toNativeSeparators(SmsGecitYolu())
                          + QStringLiteral("\r\nKavelmont'u yeniden kurarak edinebilirsiniz.")});

    const QString cikti = kok() + QStringLiteral("argumanlar.txt");
    // A shell script stands in for the gateway. It writes its arguments to a temporary file and
    // then renames it, so the output file appears only when complete.
    yaz(SmsGecitYolu(), "#!/bin/sh\nprintf '%s' \"$*\" > '" + cikti.toUtf8() + ".tmp' && mv '" + cikti.toUtf8() +
                            ".tmp' '" + cikti.toUtf8() + "'\n");
    // Without the owner's execute bit the script could not be started.
    QFile::setPermissions(SmsGecitYolu(), QFile::permissions(SmsGecitYolu()) | QFileDevice::ExeOwner);
    mesajlar.temizle();
    EXPECT_TRUE(SmsGecitCalistir(SmsGecitParametresi::TekSms));
    // The output is polled for up to 10 seconds in 20 ms steps, since the script may still be
    // running when the call returns.
    QDeadlineTimer sure(10000);
    while (!QFile::exists(cikti) && !sure.hasExpired())
        QThread::msleep(20);
    // TekSms must reach the gateway as the single argument TEKSMS, with no message shown.
    EXPECT_EQ(oku(cikti), QByteArray("TEKSMS"));
    EXPECT_TRUE(mesajlar.metinler().isEmpty());
}

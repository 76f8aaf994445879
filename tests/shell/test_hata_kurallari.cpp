// The error handler's rules on plain message texts: which rule answers, what it
// shows and which recovery steps it asks for.
#include "shell/HataKurallari.h"

#include "platform/firebird/Firebird.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using A = HataAdimi;

const QString q = QStringLiteral("\"");

// Builds the session whose first and last names, joined by one space, make up the "Ahmet Yılmaz"
// that the prefix oneki expects; OturumKullanici appears in no expected text in this file.
Oturum personel()
{
    Oturum o;
    o.OturumKullanici = QStringLiteral("AHMET");
    o.OturumAdi = QStringLiteral("Ahmet");
    o.OturumSoyadi = QStringLiteral("Yılmaz");
    return o;
}

// Expected first line of every message that names the user, ending in CRLF. The label is padded
// with spaces so its colon lines up with "Bilgi Mesajı    :": 13 letters plus 3 spaces, and 12
// letters plus 4 spaces, both reach 16 columns.
const QString oneki = QStringLiteral("Kullanıcı Adı   : Ahmet Yılmaz\r\n");

// State handed to HataKarariVer. girisPenceresiAcik is the only field the rows vary, and it
// changes the steps for the network, lost-connection and file rules. The server name is the same
// LABSERVER that the HataMesajBul test passes in.
HataDurumu durum(bool giris)
{
    HataDurumu d;
    d.girisPenceresiAcik = giris;
    d.oturum = personel();
    d.serverAdi = QStringLiteral("LABSERVER");
    return d;
}

// One row of the rule table. kural is the number HataKarariVer must answer with, and adimlar is
// the exact list of recovery steps.
struct KuralOrnegi {
    const char* ad;
    QString M;
    bool girisAcik;
    int kural;
    QString mesaj;  // the whole text; empty: only checked to be non-empty
    // The steps are compared as a whole list, so order counts. baglanti_koptu and
    // baglanti_koptu_giriste differ only in whether MesajGoster comes before or after
    // VeritabaniniZorlaKapat.
    QList<HataAdimi> adimlar;
};

// gtest prints a parameter through operator<< when one exists. Printing only ad keeps the Qt
// members out of the output and names the failing row.
std::ostream& operator<<(std::ostream& os, const KuralOrnegi& o) { return os << o.ad; }

// Holds no state of its own; each KuralOrnegi becomes one test instance.
class KuralTablosu : public ::testing::TestWithParam<KuralOrnegi> {};

TEST_P(KuralTablosu, IlkUyanKuralVeAdimlari)
{
    const KuralOrnegi& o = GetParam();
    // Only the raw message text and the built state go in. The decision returns the rule number,
    // the text to show and the steps, and each of the three is checked below.
    const HataKarari k = HataKarariVer(o.M, durum(o.girisAcik));
    EXPECT_EQ(k.kural, o.kural);
    // Rows with an empty mesaj only require that some message comes out. The wording of those
    // rules is left to the other tests.
    if (o.mesaj.isEmpty())
        EXPECT_FALSE(k.mesaj.isEmpty());
    else
        EXPECT_EQ(k.mesaj.toStdString(), o.mesaj.toStdString());
    // QList equality compares element by element, so a step that is missing, extra or out of place
    // fails the row.
    EXPECT_EQ(k.adimlar, o.adimlar);
}

// The same text is used for both the login and the session row. Both answer rule 1, and only the
// steps differ: at login the database is cut, the network settings are opened and the login is
// refreshed; in a session the database is force-closed and the main window is closed.
const QString ag = QStringLiteral("Unable to complete network request to host \"10.0.0.5\".\n-Failed to establish a connection.");

// The rows use rules 1 to 14; rule 14 is the fallback, which puts "Programda bir hatayla
// karşılaşıldı!.." and CRLF before the raw text. "Connect timed out." gives 2, but the same words
// after "SMTP: " fall to 14. Read permission on SIRKET, or at login, gives a fixed no-access text;
// on CARI during a session it gives the user prefix. Two different texts share rule 9. The naming
// lambda makes each ad a test name, so every ad must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Hata, KuralTablosu,
    ::testing::Values(
        KuralOrnegi{"ag_giriste", ag, true, 1, {}, {A::MesajGoster, A::VeritabaniniKes, A::AgAyarlariniAc, A::GirisiYenile}},
        KuralOrnegi{"ag_oturumda", ag, false, 1, {}, {A::MesajGoster, A::VeritabaniniZorlaKapat, A::AnaPencereyiKapat}},
        KuralOrnegi{"internet_yok", QStringLiteral("Connection Failed: smtp.example.com"), false, 2,
                    QStringLiteral("Aktif Bir İnternet Bağlantısı Bulunamadı..."), {A::MesajGoster}},
        KuralOrnegi{"zaman_asimi", QStringLiteral("Connect timed out."), false, 2,
                    QStringLiteral("Aktif Bir İnternet Bağlantısı Bulunamadı..."), {A::MesajGoster}},
        // Only the start counts.
        KuralOrnegi{"zaman_asimi_ortada", QStringLiteral("SMTP: Connect timed out."), false, 14,
                    QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nSMTP: Connect timed out."), {A::MesajGoster}},
        KuralOrnegi{"kilit", QStringLiteral("deadlock\n-update conflicts with concurrent update"), false, 3, {}, {A::MesajGoster}},
        KuralOrnegi{"parola", QStringLiteral("Your user name and password are not defined."), true, 4, {}, {A::MesajGoster}},
        KuralOrnegi{"baglanti_koptu", QStringLiteral("connection lost to database"), false, 5,
                    BaglantiKoptuMesaji({}, false), {A::MesajGoster, A::OturumuKapat, A::VeritabaniniZorlaKapat}},
        KuralOrnegi{"baglanti_koptu_giriste", QStringLiteral("connection lost to database"), true, 5,
                    BaglantiKoptuMesaji({}, true), {A::VeritabaniniZorlaKapat, A::MesajGoster}},
        KuralOrnegi{"dosya_oturumda", QStringLiteral("I/O error for file \"/srv/DENTAL.FDB\"\n-Error while trying to open file"),
                    false, 6, {}, {A::VeritabaniniKes, A::MesajGoster, A::AgAyarlariniAc}},
        KuralOrnegi{"dosya_giriste", QStringLiteral("I/O error for file \"/srv/DENTAL.FDB\""), true, 6, {},
                    {A::VeritabaniniKes, A::MesajGoster, A::AgAyarlariniAc, A::GirisiYenile}},
        KuralOrnegi{"kullanici_adi", QStringLiteral("add record error\nattempt to store duplicate value in unique index \"USER_NAME_INDEX\""),
                    false, 7, oneki + QStringLiteral("Bilgi Mesajı    : Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."),
                    {A::MesajGoster}},
        KuralOrnegi{"ekleme", QStringLiteral("Cannot insert into dataset"), false, 8,
                    oneki + QStringLiteral("Bilgi Mesajı    : Kayıt eklemek için yetkiniz yok."), {A::MesajGoster}},
        KuralOrnegi{"duzenleme", QStringLiteral("Cannot update"), false, 9,
                    oneki + QStringLiteral("Bilgi Mesajı    : Kayıt düzenleme için yetkiniz yok."), {A::MesajGoster}},
        KuralOrnegi{"salt_okunur", QStringLiteral("Cannot modify a read-only dataset"), false, 9,
                    oneki + QStringLiteral("Bilgi Mesajı    : Kayıt düzenleme için yetkiniz yok."), {A::MesajGoster}},
        KuralOrnegi{"silme_veri_seti", QStringLiteral("Cannot delete from dataset"), false, 10,
                    oneki + QStringLiteral("Bilgi Mesajı    : Kayıt silmek için yetkiniz yok."), {A::MesajGoster}},
        KuralOrnegi{"okuma_sirket", QStringLiteral("no permission for read/select access to TABLE SIRKET"), false, 11,
                    QStringLiteral("VELMORIX Kavelmont programını kullanmak için yetkiniz yok!.."), {A::MesajGoster}},
        KuralOrnegi{"okuma_giriste", QStringLiteral("no permission for read/select access to TABLE AYAR"), true, 11,
                    QStringLiteral("VELMORIX Kavelmont programını kullanmak için yetkiniz yok!.."), {A::MesajGoster}},
        // Shown with the user prefix instead of nothing at all.
        KuralOrnegi{"okuma_oturumda", QStringLiteral("no permission for read/select access to TABLE CARI"), false, 11,
                    oneki + QStringLiteral("Bilgi Mesajı    : Kayıtları görüntülemek için yetkiniz yok."), {A::MesajGoster}},
        KuralOrnegi{"tekil_anahtar", QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"INTEG_8\" on table \"CARI\""),
                    false, 12, {}, {A::MesajGoster}},
        KuralOrnegi{"silme_yetkisi", QStringLiteral("no permission for delete/write access to TABLE CARI"), false, 13,
                    oneki + QStringLiteral("Bilgi Mesajı    : Kayıt silmek için yetkiniz yok."), {A::MesajGoster}},
        KuralOrnegi{"diger", QStringLiteral("Stok kartı bulunamadı."), false, 14,
                    QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nStok kartı bulunamadı."), {A::MesajGoster}},
        // The tests are case-sensitive: an upper-case "DEADLOCK" is not rule 3.
        KuralOrnegi{"buyuk_harf", QStringLiteral("DEADLOCK"), false, 14,
                    QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nDEADLOCK"), {A::MesajGoster}}),
    [](const auto& info) { return std::string(info.param.ad); });

// HataMesajBul turns a raw text and a server name into a "Problem / Çözüm" explanation, with CRLF
// line breaks and three-space indents.
TEST(HataMesajBul, AciklamaMetinleri)
{
    const QString S = QStringLiteral("LABSERVER");
    // The server name S appears in quotes in both the Problem and the Çözüm part. The host quoted
    // inside the error text itself is not used.
    EXPECT_EQ(HataMesajBul(ag, S),
              QStringLiteral("Problem  :\r\n   \"LABSERVER\" isim/IP li Server Bilgisayar\r\n   ile bağlantı kurulumadı..."
                             "\r\n\r\nÇözüm  :\r\n   Ağ komşularından \"LABSERVER\" isim/IP li bilgisayarı gördüğünden\r\n"
                             "   emin olduktan sonra yeniden deyeniz.\r\n\r\n   NOT : Eğer herhangi bir firewall programı "
                             "kullanıyorsanız, \r\n         3050 nolu portu açmanız gerekir."));
    // Here "Deadlock" is capitalised and follows "lock conflict:", and it still gets the
    // record-in-use explanation with its advice to refresh before editing.
    EXPECT_EQ(HataMesajBul(QStringLiteral("lock conflict: Deadlock"), S),
              QStringLiteral("Problem  :\r\n   İşlem yapmaya çalıştığınız kayıt başka bir\r\n   kullanıcı tarafından "
                             "kullanılmaktadır.\r\n\r\nÇözüm  :\r\n   Diğer kullanıcı işlemini bitirdikten sonra yeniden "
                             "deneyiniz...\r\n\r\n   NOT : Düzenleme işlemine başlamadan önce mutlaka, \r\n         "
                             "\"Kaydı Yenile (Refresh)\" butonuna basınız..."));
    EXPECT_EQ(HataMesajBul(QStringLiteral("Your user name and password are not defined."), S),
              QStringLiteral("Problem  :\r\n   Geçersiz kullanıcı adı veya parolası...\r\n\r\nÇözüm  :\r\n   Kullanıcı "
                             "adını ve parolasını yeniden giriniz..\r\n\r\n   NOT : Programı Client olarak kullanıyorsanız, "
                             "Server bilgisayara\r\n         kullanıcı hesabınızın kaydedildiğinden emin olunuz..."));
    // The file name is what the server quoted, up to its closing quote.
    EXPECT_EQ(HataMesajBul(QStringLiteral("I/O error for file \"/srv/lab/DENTAL.FDB\"\n-Error while trying to open file"), S),
              QStringLiteral("Problem  :\r\n   \"/srv/lab/DENTAL.FDB\"\r\n   Veri tabanı dosyasına bağlanılamadı...\r\n\r\n"
                             "Çözüm  :\r\n   Yolun doğruluğunu kontrol edip yeniden deneyiniz.."));
    // Three unrelated texts (a drawing error, a Turkish parameter text and a resource text) are
    // expected to give this one explanation.
    const QString kaynak = QStringLiteral("Problem  :\r\n   Yetersiz sistem kaynakları...\r\n\r\nÇözüm  :\r\n   1- Programı "
                                          "kapatıp yeniden açınız.\r\n   2- Bilgisayarı yeniden başlatınız.");
    // The `<< m` names which of the three inputs failed.
    for (const char* m : {"Canvas does not allow drawing", "Parametre hatalı", "Out of system resources"})
        EXPECT_EQ(HataMesajBul(QString::fromUtf8(m), S), kaynak) << m;
    // A key violation gets no explanation here and comes back empty. Its text is built by
    // UNIQUEMesajBul, tested below.
    EXPECT_TRUE(HataMesajBul(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint"), S).isEmpty());
}

TEST(UNIQUEMesajBul, KisitAdiVeBagliOlmayanVeritabani)
{
    // The constraint name is the first quoted word after "constraint". The "-Problematic key
    // value" line that follows does not disturb it.
    EXPECT_EQ(UNIQUEKisitAdi(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"INTEG_8\" on table \"CARI\"\n"
                                            "-Problematic key value is (\"CARIKODU\" = 'A1')")),
              QStringLiteral("INTEG_8"));
    // A constraint the schema named itself is found too.
    EXPECT_EQ(UNIQUEKisitAdi(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"UQ_GRUP\" on table \"CARIGRUP\"")),
              QStringLiteral("UQ_GRUP"));
    // A duplicate in a unique index is not a constraint-violation text, so no name is returned
    // even though "X" is quoted.
    EXPECT_TRUE(UNIQUEKisitAdi(QStringLiteral("attempt to store duplicate value in unique index \"X\"")).isEmpty());

    // Without a database the same explanation names nothing.
    EXPECT_EQ(UNIQUEMesajBul(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"INTEG_8\" on table \"CARI\""),
                             nullptr),
              QStringLiteral("Problem  :\r\n   Bu \"\" daha önceden kaydedilmiş...\r\n   Veri Tablosu : \r\n   Veri Alanı  : "
                             "\r\n\r\nÇözüm  :\r\n   \"\" veri alanını değiştirerek yeniden kaydediniz..."));
    // UNIQUEMesajMetni turns the underscores of the field name into spaces in the quoted name
    // ("GRUP_ADI" becomes "GRUP ADI"), but keeps the raw name on the Veri Alanı line. With a
    // nullptr database, UNIQUEMesajBul above fills the table and field with empty text, which
    // leaves the "" quotes and the empty labels.
    EXPECT_EQ(UNIQUEMesajMetni(QStringLiteral("CARIGRUP"), QStringLiteral("GRUP_ADI")),
              QStringLiteral("Problem  :\r\n   Bu \"GRUP ADI\" daha önceden kaydedilmiş...\r\n   Veri Tablosu : CARIGRUP\r\n"
                             "   Veri Alanı  : GRUP_ADI\r\n\r\nÇözüm  :\r\n   \"GRUP ADI\" veri alanını değiştirerek yeniden "
                             "kaydediniz..."));
}

// Firebird errors that the tests cannot make a real server produce, as the
// client reports them: each must reach the rule written for it.
TEST(KuralMetni, UretilemeyenSunucuHatalari)
{
    struct Ornek {
        const char* ad;
        // A client error made from a message and a list of status codes. KuralMetni turns it into
        // the text that HataKarariVer reads.
        fb::FbError hata;
        int kural;
        bool giris = false;  // the login window is open
    };
    // The same network-read text answers rule 1 while the login is open and rule 5 during a
    // session. The same code fb::gds::no_priv gives the fallback 14 for EXECUTE access here, but
    // rule 17 in the next test, so the code alone does not pick the rule.
    const Ornek ornekler[] = {
        {"baglanti_kayboldu", fb::FbError(QStringLiteral("Connection lost to database"), {335544741}), 5},
        {"kilit_cakismasi", fb::FbError(QStringLiteral("lock conflict on no wait transaction"), {335544345}), 3},
        {"guncelleme_cakismasi", fb::FbError(QStringLiteral("update conflicts with concurrent update"), {335544451}), 3},
        {"calistirma_yetkisi",
         fb::FbError(QStringLiteral("no permission for EXECUTE access to PROCEDURE P"), {fb::gds::no_priv}), 14},
        {"tekil_indeks",
         fb::FbError(QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index "
                                    "\"USER_NAME_INDEX\""),
                     {fb::gds::no_dup}),
         7},
        {"ag_okuma_baglanirken",
         fb::FbError(QStringLiteral("Unable to complete network request to host \"x\".\n-Error reading data from the "
                                    "connection."),
                     {fb::gds::network_error, 335544726}),
         1, true},
        // The same words during a session: the connection that was there broke.
        {"ag_okuma_oturumda",
         fb::FbError(QStringLiteral("Unable to complete network request to host \"x\".\n-Error reading data from the "
                                    "connection."),
                     {fb::gds::network_error, 335544726}),
         5},
        {"ag_yazma_oturumda",
         fb::FbError(QStringLiteral("Unable to complete network request to host \"x\".\n-Error writing data to the "
                                    "connection."),
                     {fb::gds::network_error, 335544727}),
         5},
        {"sunucu_kapandi",
         fb::FbError(QStringLiteral("connection shutdown"), {335544856}), 5},
    };
    // Each row is decided with its own login flag, and `<< o.ad` names the row that fails.
    for (const Ornek& o : ornekler)
        EXPECT_EQ(HataKarariVer(KuralMetni(o.hata), durum(o.giris)).kural, o.kural) << o.ad;
}

// A broken connection is said as lost, never as "could not connect", and the
// records being typed are named.
TEST(BaglantiKoptu, KaydedilmeyenlerSoylenir)
{
    // bos has no unsaved records, dolu has one, and the third call in the loop has the login open.
    const QString bos = BaglantiKoptuMesaji({}, false);
    const QString dolu = BaglantiKoptuMesaji({QStringLiteral("Hekim / cari kartı: yeni kayıt")}, false);
    // None of the three texts may use "kurulamadı", whether or not records were pending or the
    // login was open.
    for (const QString& m : {bos, dolu, BaglantiKoptuMesaji({}, true)}) {
        EXPECT_TRUE(m.contains(QStringLiteral("bağlantı koptu"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("kurulamadı"))) << m.toStdString();
    }
    EXPECT_TRUE(bos.contains(QStringLiteral("Kaydedilmemiş bir bilginiz yoktu")));
    EXPECT_TRUE(dolu.contains(QStringLiteral("kaydedilemedi")));
    // Each unsaved record goes on a line of its own, indented five spaces, with a dash in front
    // and CRLF after it.
    EXPECT_TRUE(dolu.contains(QStringLiteral("     - Hekim / cari kartı: yeni kayıt\r\n")));
    // Only the text with pending records is checked for the notice that the login screen will
    // open.
    EXPECT_TRUE(dolu.contains(QStringLiteral("giriş ekranı açılacak")));
}

// Engine texts that used to reach the user in English, or send him to the
// network settings: each gets a Turkish explanation and its advice, names the
// file, and leaves the network settings alone, at the login as in a session.
TEST(KuralMetni, MotorMetinleriTurkceAciklanir)
{
    // The path is put into most of the error texts. Each row says whether the final message must
    // repeat it.
    const QString dosya = QStringLiteral("/lab/Data/DENTAL.FDB");
    struct Ornek {
        const char* ad;
        fb::FbError hata;
        int kural;
        QStringList icermeli;  // Turkish words of the explanation and the advice
        bool dosyaAdi;         // the message names the file
    };
    // Rules 15 to 18. Rule 16 is reached both from the backup's disk-full text and from a write
    // I/O error that ends in "No space left on device". Rule 17 is reached both from no_priv and
    // from an open I/O error that ends in "Permission denied". The backup text holds no path, so
    // its row expects none in the message.
    const Ornek ornekler[] = {
        {"yedekte_disk_dolu", fb::FbError(QStringLiteral("free disk space exhausted"), {336331022}), 16,
         {QStringLiteral("Diskte boş yer kalmadı"), QStringLiteral("yer açınız")}, false},
        {"yazarken_disk_dolu",
         fb::FbError(QStringLiteral("I/O error during \"write\" operation for file \"") + dosya
                         + QStringLiteral("\"\n-Error while trying to write to file\n-No space left on device"),
                     {fb::gds::io_error, 335544737}),
         16, {QStringLiteral("Diskte boş yer kalmadı"), QStringLiteral("yer açınız")}, true},
        {"yazma_izni_yok",
         fb::FbError(QStringLiteral("no permission for read-write access to database ") + dosya, {fb::gds::no_priv}),
         17, {QStringLiteral("yazma izni yok"), QStringLiteral("izinlerini kontrol ediniz")}, true},
        {"acarken_izin_yok",
         fb::FbError(QStringLiteral("I/O error during \"open\" operation for file \"") + dosya
                         + QStringLiteral("\"\n-Error while trying to open file\n-Permission denied"),
                     {fb::gds::io_error, 335544734}),
         17, {QStringLiteral("yazma izni yok"), QStringLiteral("izinlerini kontrol ediniz")}, true},
        {"gecerli_veritabani_degil",
         fb::FbError(QStringLiteral("file ") + dosya + QStringLiteral(" is not a valid database"), {335544323}), 18,
         {QStringLiteral("geçerli bir veritabanı değil"), QStringLiteral("\"-g\""), QStringLiteral("son yedeğinden")},
         true},
        {"baska_program_acik",
         fb::FbError(QStringLiteral("I/O error during \"lock\" operation for file \"") + dosya
                         + QStringLiteral("\"\n-Database already opened with engine instance, incompatible with current"),
                     {fb::gds::io_error, 335545107}),
         15, {QStringLiteral("başka bir Kavelmont"), QStringLiteral("kapatıp yeniden deneyiniz")}, true},
    };
    for (const Ornek& o : ornekler) {
        // Each row runs with the login open and closed. The rule, the wording and the steps must
        // not change between the two.
        for (const bool giris : {true, false}) {
            // Adds the row name and the mode to any failure inside this scope.
            SCOPED_TRACE(std::string(o.ad) + (giris ? " (giriş)" : " (oturum)"));
            const HataKarari k = HataKarariVer(KuralMetni(o.hata), durum(giris));
            EXPECT_EQ(k.kural, o.kural);
            for (const QString& sozcuk : o.icermeli)
                EXPECT_TRUE(k.mesaj.contains(sozcuk)) << k.mesaj.toStdString();
            // The message must start with "Problem  :", with two spaces before the colon, and must
            // have a "Çözüm  :" part.
            EXPECT_TRUE(k.mesaj.startsWith(QStringLiteral("Problem  :"))) << k.mesaj.toStdString();
            EXPECT_TRUE(k.mesaj.contains(QStringLiteral("Çözüm  :"))) << k.mesaj.toStdString();
            // Comparing two bools makes the path required when dosyaAdi is true and forbidden when
            // it is false.
            EXPECT_EQ(k.mesaj.contains(dosya), o.dosyaAdi) << k.mesaj.toStdString();
            // None of these fragments of the engine's English texts may reach the user.
            for (const char* ingilizce : {"exhausted", "permission", "valid database", "engine instance"})
                EXPECT_FALSE(k.mesaj.contains(QLatin1String(ingilizce))) << k.mesaj.toStdString();
            // A message is shown, but neither the network settings nor the closing of the main
            // window is asked for.
            EXPECT_TRUE(k.adimlar.contains(A::MesajGoster));
            EXPECT_FALSE(k.adimlar.contains(A::AgAyarlariniAc));
            EXPECT_FALSE(k.adimlar.contains(A::AnaPencereyiKapat));
        }
    }
}

}  // namespace

// Saving and deleting staff rows against the test server: the server user and
// the rights follow the row, the server refuses what the flags refuse, and a
// row that is not fit to be saved never reaches the server.
#include "PersonelFixture.h"

#include "shell/GirisKurallari.h"
#include "shell/HataKurallari.h"

namespace {

// What the application's error handler shows for an error (staff session).
QString kullaniciyaGosterilen(const fb::FbError& e)
{
    HataDurumu d;
    d.oturum.OturumAdi = QStringLiteral("Ayşe");
    d.oturum.OturumSoyadi = QStringLiteral("Kaya");
    return HataKarariVer(KuralMetni(e), d).mesaj;
}

const QString Onek = QStringLiteral("Kullanıcı Adı   : Ayşe Kaya\r\nBilgi Mesajı    : ");

}  // namespace

TEST_F(PersonelTest, EklemeYetkiliPersonelSunucudaSinirli)
{
    PERSONEL_SUNUCUSU();
    const QString u = ad(QStringLiteral("AYSE"));
    yeniPersonel(u, QStringLiteral("ayse1"), true);
    genel->Personel_Ds.post();
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();
    // The password lives on the server only.
    EXPECT_EQ(deger(QStringLiteral("SELECT USERPWD FROM PERSONEL WHERE USERNAME = ?"), {u}).toString(), ParolaIsareti);
    EXPECT_EQ(deger(QStringLiteral("SELECT G_INSERT || G_UPDATE || G_DELETE FROM PERSONEL")).toString(),
              QStringLiteral("100"));

    // The staff member's own session: inserting works, changing and deleting
    // are refused by the server and explained by the error handler.
    {
        auto personel = yeniGenel(kullaniciIle(u, QStringLiteral("ayse1")));
        TabloVeriSeti& renk = personel->Renk_Ds;
        renk.open();
        renk.append();
        renk.field(QStringLiteral("RENK")).setValue(QStringLiteral("A2"));
        renk.post();
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RENK WHERE RENK = 'A2'")).toInt(), 1);

        renk.edit();
        renk.field(QStringLiteral("RENK")).setValue(QStringLiteral("A3"));
        try {
            renk.post();
            ADD_FAILURE() << "update was not refused";
        } catch (const fb::FbError& e) {
            EXPECT_EQ(kullaniciyaGosterilen(e), Onek + QStringLiteral("Kayıt düzenleme için yetkiniz yok."));
        }
        renk.cancel();
        mesajlar.cevapEkle(Dugme::Evet);
        try {
            renk.remove();
            ADD_FAILURE() << "delete was not refused";
        } catch (const fb::FbError& e) {
            EXPECT_EQ(kullaniciyaGosterilen(e), Onek + QStringLiteral("Kayıt silmek için yetkiniz yok."));
        }
    }
    // The same statements sent directly.
    const QString cikti =
        isql(u, QStringLiteral("ayse1"),
             QStringLiteral("INSERT INTO RENK (BLKODU, RENK)\n"
                            "VALUES ((SELECT DEGER FROM SIRADAKI_DEGER('RENK_GEN', 1)), 'B1');\n"
                            "UPDATE RENK SET RENK = 'X';\nDELETE FROM RENK;\nCOMMIT;\n"));
    EXPECT_TRUE(cikti.contains(QStringLiteral("no permission for UPDATE access to TABLE RENK"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("no permission for DELETE access to TABLE RENK"))) << cikti.toStdString();
    EXPECT_FALSE(cikti.contains(QStringLiteral("INSERT access"))) << cikti.toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RENK")).toInt(), 2);

    // The authorised session is not restricted.
    {
        fb::Transaction tr(genel->Dental_DB);
        tr.start();
        fb::execSql(tr, QStringLiteral("UPDATE RENK SET RENK = 'C1' WHERE RENK = 'B1'"));
        fb::execSql(tr, QStringLiteral("DELETE FROM RENK WHERE RENK = 'A2'"));
        tr.commit();
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RENK")).toInt(), 1);

    // Deleting the staff row removes the server user and every right.
    mesajlar.cevapEkle(Dugme::Evet);
    genel->Personel_Ds.remove();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 0);
    EXPECT_FALSE(sunucuKullanicilari().contains(u));
    EXPECT_TRUE(haklar(u).isEmpty());
    EXPECT_TRUE(haklar(dosyaDb, u).isEmpty());
    try {
        fb::Database db;
        db.attach(kullaniciIle(u, QStringLiteral("ayse1")));
        ADD_FAILURE() << "the deleted user still connects";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::login)) << e.text().toStdString();
    }
}

// A read-only staff member at the server's own tool: no generator moves, by
// any step; the staff table, the deletion log and the administrator's
// verifier are closed; the key procedure steps only forward.
TEST_F(PersonelTest, SaltOkurPersonelSunucuyuBukemez)
{
    PERSONEL_SUNUCUSU();
    const QString u = ad(QStringLiteral("OKUR"));
    yeniPersonel(u, QStringLiteral("okur1"), false);
    genel->Personel_Ds.post();
    ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();
    {
        fb::Database db;
        db.attach(yonetici());
        fb::Transaction tr(db);
        fb::execSql(tr, QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, KODU) VALUES (1, 'IZ')"));
        tr.commit();
    }
    const qint64 once = deger(QStringLiteral("SELECT GEN_ID(CARI_GEN, 0) FROM RDB$DATABASE")).toLongLong();

    const QString cikti = isql(u, QStringLiteral("okur1"),
                               QStringLiteral("SELECT GEN_ID(CARI_GEN, -40) FROM RDB$DATABASE;\n"
                                              "SELECT GEN_ID(CARI_GEN, 0) FROM RDB$DATABASE;\n"
                                              "SELECT GEN_ID(CARI_GEN, 1) FROM RDB$DATABASE;\n"
                                              "SELECT NEXT VALUE FOR CARI_GEN FROM RDB$DATABASE;\n"
                                              "ALTER SEQUENCE CARI_GEN RESTART WITH 0;\n"
                                              "SELECT COALESCE(DEGER, -1) FROM SIRADAKI_DEGER('CARI_GEN', -40);\n"
                                              "SELECT COALESCE(DEGER, -1) FROM SIRADAKI_DEGER('UPDATEGEN001', 1);\n"
                                              "UPDATE PERSONEL SET G_DELETE = '1';\n"
                                              "SELECT 'TEL:' || COALESCE(TELEFONU, '') FROM PERSONEL;\n"
                                              "SELECT 'ADLAR:' || COUNT(*) FROM PERSONEL_ADLARI;\n"
                                              "UPDATE PERSONEL_ADLARI SET ADI = 'X';\n"
                                              "SELECT 'LOG:' || COUNT(*) FROM DELETE_LOG;\n"
                                              "DELETE FROM DELETE_LOG;\n"
                                              "SELECT * FROM YETKILI_SIFRE;\n"
                                              "COMMIT;\n"));
    EXPECT_EQ(cikti.count(QStringLiteral("no permission for USAGE access to GENERATOR CARI_GEN")), 4)
        << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("ALTER SEQUENCE CARI_GEN failed")) || cikti.contains(QStringLiteral("no permission for ALTER")))
        << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("no permission for UPDATE access to TABLE PERSONEL\n"))) << cikti.toStdString();
    // Colleagues' personal data stays closed; their names are read, not changed.
    EXPECT_TRUE(cikti.contains(QStringLiteral("no permission for SELECT access to TABLE PERSONEL\n"))) << cikti.toStdString();
    EXPECT_FALSE(cikti.contains(QStringLiteral("TEL:"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("ADLAR:1"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("no permission for UPDATE access to TABLE PERSONEL_ADLARI")))
        << cikti.toStdString();
    // The deletion log is listed, never purged.
    EXPECT_TRUE(cikti.contains(QStringLiteral("LOG:1"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("no permission for DELETE access to TABLE DELETE_LOG")))
        << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("no permission for SELECT access to TABLE YETKILI_SIFRE")))
        << cikti.toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT GEN_ID(CARI_GEN, 0) FROM RDB$DATABASE")).toLongLong(), once);
    EXPECT_EQ(deger(QStringLiteral("SELECT G_DELETE FROM PERSONEL WHERE USERNAME = ?"), {u}).toString(),
              QStringLiteral("0"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG")).toInt(), 1);

    // Through the program the same user still draws keys: a staff member with
    // the insert right adds rows and writes the deletion log.
    const QString e = ad(QStringLiteral("EKLER"));
    yeniPersonel(e, QStringLiteral("ekler1"), true, false, true);
    genel->Personel_Ds.post();
    ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();
    auto personel = yeniGenel(kullaniciIle(e, QStringLiteral("ekler1")));
    TabloVeriSeti& renk = personel->Renk_Ds;
    renk.open();
    renk.append();
    renk.field(QStringLiteral("RENK")).setValue(QStringLiteral("A1"));
    renk.post();
    EXPECT_GT(renk.field(QStringLiteral("BLKODU")).asDouble(), 0);
    SilmeLoguYaz(QStringLiteral("RENK"), QStringLiteral("RENK"), QStringLiteral("A1"), QStringLiteral("deneme"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG WHERE KODU = 'A1'")).toInt(), 1);
}

// A staff member, even one without any right, draws only the next value of
// the program's series through the key procedure: no call of any step burns
// job or invoice numbers.
TEST_F(PersonelTest, PersonelSeriNumarasiYakamaz)
{
    PERSONEL_SUNUCUSU();
    const QString u = ad(QStringLiteral("SAYAC"));
    yeniPersonel(u, QStringLiteral("sayac1"), false);
    genel->Personel_Ds.post();
    ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();
    auto sayac = [&](const char* uretec) {
        return deger(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(uretec))).toLongLong();
    };
    const qint64 is = sayac("ISLEMNO_GEN");
    const qint64 fatura = sayac("FATURAKODU_GEN");

    const QString cikti = isql(u, QStringLiteral("sayac1"),
                               QStringLiteral("SELECT 'ADIM1000:' || COALESCE(DEGER, -1) FROM SIRADAKI_DEGER('ISLEMNO_GEN', 1000);\n"
                                              "SELECT 'ADIM2:' || COALESCE(DEGER, -1) FROM SIRADAKI_DEGER('FATURAKODU_GEN', 2);\n"
                                              "SELECT 'ADIM1:' || DEGER FROM SIRADAKI_DEGER('ISLEMNO_GEN', 1);\n"
                                              "COMMIT;\n"));
    EXPECT_TRUE(cikti.contains(QStringLiteral("ADIM1000:-1"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("ADIM2:-1"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("ADIM1:%1").arg(is + 1))) << cikti.toStdString();
    EXPECT_EQ(sayac("ISLEMNO_GEN"), is + 1);
    EXPECT_EQ(sayac("FATURAKODU_GEN"), fatura);
}

// What a staff session reads through the program: its own name at login, the
// colleagues' user names for the "who" lists, and the deletion log list with
// a colleague's deletion; the purge of the list and the staff table stay closed.
TEST_F(PersonelTest, PersonelSilmeLogunuListelerPersonelTablosunuOkumaz)
{
    PERSONEL_SUNUCUSU();
    const QString okur = ad(QStringLiteral("OKUR"));
    yeniPersonel(okur, QStringLiteral("okur1"), false);
    genel->Personel_Ds.post();
    const QString silen = ad(QStringLiteral("SILEN"));
    yeniPersonel(silen, QStringLiteral("silen1"), true, true, true);
    genel->Personel_Ds.field(QStringLiteral("ADI")).setValue(QStringLiteral("Mehmet"));
    genel->Personel_Ds.field(QStringLiteral("TELEFONU")).setValue(QStringLiteral("5551112233"));
    genel->Personel_Ds.post();
    ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();

    auto personel = yeniGenel(kullaniciIle(silen, QStringLiteral("silen1")));
    SilmeLoguYaz(QStringLiteral("CARIHR"), QStringLiteral("CARIHR"), QStringLiteral("E-7"), QStringLiteral("silinen"));
    personel.reset();

    personel = yeniGenel(kullaniciIle(okur, QStringLiteral("okur1")));
    const PersonelAdi kendi = PersonelOturumu(personel->Dental_Tr, okur);
    EXPECT_EQ(kendi.etiket, QStringLiteral("Client - Ayşe Kaya"));
    const QStringList adlar = personel->KullaniciAdlari();
    EXPECT_TRUE(adlar.contains(okur) && adlar.contains(silen)) << adlar.join(QLatin1Char(',')).toStdString();

    Query liste(personel->Dental_Tr);
    liste.sql() = {QStringLiteral("SELECT * FROM DELETE_LOG"), QStringLiteral("WHERE BLKODU > 0"),
                   QStringLiteral("AND KODU = :KODU")};
    liste.setParam(QStringLiteral("KODU"), QStringLiteral("E-7"));
    liste.open();
    ASSERT_EQ(liste.recordCount(), 1);
    EXPECT_EQ(liste.field(QStringLiteral("ACIKLAMA")).asString(), QStringLiteral("silinen"));
    liste.close();

    Query temizle(personel->Dental_Tr);
    temizle.sql() = {QStringLiteral("DELETE FROM DELETE_LOG"), QStringLiteral("WHERE BLKODU > 0")};
    try {
        temizle.execSql();
        ADD_FAILURE() << "a staff member purged the deletion log";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::no_priv)) << e.text().toStdString();
    }
    try {
        personel->Personel_Ds.open();
        ADD_FAILURE() << "a staff member read the staff table";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::no_priv)) << e.text().toStdString();
    }
    personel.reset();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG")).toInt(), 1);
}

// Names that must never reach the server: the administrator, a colleague's
// name, names that do not fit GRANT. The server's users stay as they were,
// the colleague keeps password and rights, the typed row stays for correction.
TEST_F(PersonelTest, UygunsuzKullaniciAdiSunucuyaGitmez)
{
    PERSONEL_SUNUCUSU();
    const QString ahmet = ad(QStringLiteral("AHMET"));
    yeniPersonel(ahmet, QStringLiteral("ahmet1"), true);
    genel->Personel_Ds.post();
    const QMap<QString, QString> ahmetinHaklari = haklar(ahmet);
    izle(QStringLiteral("AY SE\" TO PUBLIC"));
    izle(QStringLiteral("AYŞE"));
    const QStringList onceki = sunucuKullanicilari();
    const QString adMesaji = QStringLiteral("Kullanıcı adı yalnızca A-Z harfleri, rakamlar ve alt çizgi (_) içerebilir "
                                            "ve en fazla 20 karakter olabilir.");
    const QString yoneticiMesaji = QStringLiteral("SYSDBA veritabanı yöneticisinin kullanıcı adıdır; personel kullanıcı "
                                                  "adı olarak kullanılamaz.");
    struct Durum {
        QString kullanici;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {QStringLiteral("SYSDBA"), yoneticiMesaji},
        {QStringLiteral("sysdba"), yoneticiMesaji},
        {ahmet, QStringLiteral("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz.")},
        {ahmet.toLower(), adMesaji},
        {QStringLiteral("AY SE\" TO PUBLIC"), adMesaji},
        {QStringLiteral("AYŞE"), adMesaji},
    };
    for (const Durum& d : durumlar) {
        mesajlar.temizle();
        yeniPersonel(d.kullanici, QStringLiteral("baska9"), true, true, true);
        EXPECT_THROW(genel->Personel_Ds.post(), SessizIptal) << d.kullanici.toStdString();
        EXPECT_EQ(mesajlar.metinler(), QStringList{d.mesaj}) << d.kullanici.toStdString();
        EXPECT_EQ(genel->Personel_Ds.state(), DatasetBase::State::Insert);
        genel->Personel_Ds.cancel();
    }
    EXPECT_EQ(sunucuKullanicilari(), onceki);
    EXPECT_EQ(haklar(ahmet), ahmetinHaklari);
    EXPECT_TRUE(girebilir(ahmet, QStringLiteral("ahmet1")));
    EXPECT_TRUE(girebilir(QStringLiteral("SYSDBA"), sunucu.password));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 1);

    // The user name of a saved row is the server user's: it cannot change.
    genel->Personel_Ds.first();
    genel->Personel_Ds.edit();
    genel->Personel_Ds.field(QStringLiteral("USERNAME")).setValue(ad(QStringLiteral("MEHMET")));
    mesajlar.temizle();
    EXPECT_THROW(genel->Personel_Ds.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Kayıtlı bir personelin kullanıcı adı değiştirilemez.")});
    genel->Personel_Ds.cancel();
    EXPECT_EQ(sunucuKullanicilari(), onceki);
}

TEST_F(PersonelTest, ZorunluAlanlarSirayla)
{
    PERSONEL_SUNUCUSU();
    const QStringList onceki = sunucuKullanicilari();
    struct Durum {
        const char* bosAlan;  // emptied field, or "PAROLA"
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"ADI", "Personel adını girmelisiniz."},
        {"SOYADI", "Personel soyadını girmelisiniz."},
        {"USERNAME", "Personel kullanıcı adını girmelisiniz."},
        {"PAROLA", "Personel kullanıcı şifresini girmelisiniz."},
    };
    for (const Durum& d : durumlar) {
        mesajlar.temizle();
        yeniPersonel(ad(QStringLiteral("ZORUNLU")), QStringLiteral("sifre1"), false);
        if (QLatin1String(d.bosAlan) == QLatin1String("PAROLA"))
            kurallar().yeniParola.clear();
        else
            genel->Personel_Ds.field(QLatin1String(d.bosAlan)).clear();
        EXPECT_THROW(genel->Personel_Ds.post(), SessizIptal);
        EXPECT_EQ(mesajlar.metinler(), QStringList{QString::fromUtf8(d.mesaj)});
        genel->Personel_Ds.cancel();
    }
    EXPECT_EQ(sunucuKullanicilari(), onceki);
}

// "Parolası" sets a new password only when one is typed; the row never holds it.
TEST_F(PersonelTest, ParolaYalnizcaYazilincaDegisir)
{
    PERSONEL_SUNUCUSU();
    const QString u = ad(QStringLiteral("PAROLA"));
    // A server user made elsewhere: a new staff row takes it over with its password.
    SunucuKullanicilari(yonetici()).ekle(u, QStringLiteral("eski1"));
    yeniPersonel(u, QStringLiteral("yeni1"), false);
    genel->Personel_Ds.post();
    EXPECT_TRUE(girebilir(u, QStringLiteral("yeni1")));
    EXPECT_FALSE(girebilir(u, QStringLiteral("eski1")));

    genel->Personel_Ds.edit();
    genel->Personel_Ds.field(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşegül"));
    genel->Personel_Ds.post();
    EXPECT_TRUE(girebilir(u, QStringLiteral("yeni1")));
    // A clear-text password of an older program goes at the next save.
    {
        fb::Database db;
        db.attach(yonetici());
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr, QStringLiteral("UPDATE PERSONEL SET USERPWD = 'yeni1'"));
        tr.commit();
    }
    genel->Personel_Ds.refresh();
    genel->Personel_Ds.edit();
    kurallar().yeniParola = QStringLiteral("ucuncu3");
    genel->Personel_Ds.post();
    EXPECT_TRUE(kurallar().yeniParola.isEmpty());
    EXPECT_TRUE(girebilir(u, QStringLiteral("ucuncu3")));
    EXPECT_FALSE(girebilir(u, QStringLiteral("yeni1")));
    EXPECT_EQ(deger(QStringLiteral("SELECT USERPWD FROM PERSONEL")).toString(), ParolaIsareti);

    // The server user vanished: it can only be made again with a password.
    SunucuKullanicilari(yonetici()).sil(u);
    genel->Personel_Ds.edit();
    genel->Personel_Ds.field(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
    EXPECT_THROW(genel->Personel_Ds.post(), SessizIptal);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(QStringLiteral("Sunucuda %1 kullanıcısı bulunamadı.").arg(u)));
    kurallar().yeniParola = QStringLiteral("dorduncu4");
    genel->Personel_Ds.post();
    EXPECT_TRUE(girebilir(u, QStringLiteral("dorduncu4")));
}

// Rights that fail part-way: the save is refused with a report naming the
// staff member and what was and was not applied; a user this save created
// goes again.
TEST_F(PersonelTest, YetkiHatasindaKayitYapilmaz)
{
    PERSONEL_SUNUCUSU();
    kurallar().cumleCalistirici = [this](fb::Transaction& tr, const QString& c) {
        if (&tr.database() == &dosyaDb && c.startsWith(QLatin1String("GRANT")))
            throw fb::FbError(QStringLiteral("lock conflict on no wait transaction"), {fb::gds::lock_conflict});
        fb::execSql(tr, c);
    };
    const QStringList onceki = sunucuKullanicilari();
    const QString u = ad(QStringLiteral("HATA"));
    yeniPersonel(u, QStringLiteral("hata1"), true, true, true);
    EXPECT_THROW(genel->Personel_Ds.post(), SessizIptal);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    const QString m = mesajlar.metinler()[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Personel     : Ayşe Kaya (%1)\r\nYetkiler yazılırken hata oluştu; personel "
                                            "kaydı yapılmadı.")
                                 .arg(u)))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Uygulanan    : hiçbiri (yeni sunucu kullanıcısı ve verilen yetkiler geri "
                                          "alındı)")))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral("Hata         : lock conflict on no wait transaction")));
    EXPECT_EQ(sunucuKullanicilari(), onceki);
    EXPECT_TRUE(haklar(u).isEmpty());
    EXPECT_EQ(genel->Personel_Ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 0);

    // An existing member: the laboratory's rights hold, the file's do not.
    kurallar().cumleCalistirici = {};
    genel->Personel_Ds.field(QStringLiteral("G_DELETE")).setValue(QStringLiteral("0"));
    genel->Personel_Ds.post();
    kurallar().cumleCalistirici = [this](fb::Transaction& tr, const QString& c) {
        if (&tr.database() == &dosyaDb && c.startsWith(QLatin1String("GRANT")))
            throw fb::FbError(QStringLiteral("lock conflict on no wait transaction"), {fb::gds::lock_conflict});
        fb::execSql(tr, c);
    };
    mesajlar.temizle();
    genel->Personel_Ds.edit();
    genel->Personel_Ds.field(QStringLiteral("G_DELETE")).setValue(QStringLiteral("1"));
    EXPECT_THROW(genel->Personel_Ds.post(), SessizIptal);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].contains(
        QStringLiteral("Uygulanan    : %1\r\nUygulanmayan : %2 (önceki yetkiler geçerli)\r\nKomut        : GRANT")
            .arg(LabVeritabaniAdi, DosyaVeritabaniAdi)))
        << mesajlar.metinler()[0].toStdString();
    EXPECT_EQ(haklar(u).value(QStringLiteral("CARI")), QStringLiteral("DISU"));
    EXPECT_EQ(haklar(dosyaDb, u).value(QStringLiteral("DOSYA")), QStringLiteral("ISU"));
    EXPECT_EQ(deger(QStringLiteral("SELECT G_DELETE FROM PERSONEL")).toString(), QStringLiteral("0"));
    genel->Personel_Ds.cancel();
}

// Without a database server (the embedded engine) no user can be kept: the
// save is refused with the reason, nothing is written.
TEST(PersonelGomulu, SunucusuzKaydedilmez)
{
    kvtest::LabVeritabani lab;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulu(mesajlar);
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), QStringLiteral("Yetkili"), {}}; });
    genel.Dental_DBBaglan(lab.dental());
    fb::Database dosya;
    dosya.attach(lab.dosya());
    PersonelKurallariAl(genel).dosyaDb = &dosya;
    genel.Personel_Ds.open();
    genel.Personel_Ds.append();
    genel.Personel_Ds.field(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
    genel.Personel_Ds.field(QStringLiteral("SOYADI")).setValue(QStringLiteral("Kaya"));
    genel.Personel_Ds.field(QStringLiteral("USERNAME")).setValue(QStringLiteral("AYSE"));
    PersonelKurallariAl(genel).yeniParola = QStringLiteral("ayse1");
    EXPECT_THROW(genel.Personel_Ds.post(), SessizIptal);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(
        QStringLiteral("Veritabanı sunucusu çalışmadığı için personel kullanıcısı yönetilemez.")));
    genel.Personel_Ds.cancel();
    genel.Dental_DBKes();
    dosya.detach();
}

// The statements the rights flags make, the names they accept, and where the
// server's users are managed for a connection.
#include "PersonelFixture.h"

#include "staff/PersonelYetkileri.h"

TEST(PersonelYetkileri, GrantListesiBayraklaraGore)
{
    struct Durum {
        YetkiBayraklari b;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {{true, true, true}, "GRANT  SELECT, INSERT, DELETE, UPDATE  ON CARI TO \"AYSE\""},
        {{true, false, false}, "GRANT  SELECT, INSERT  ON CARI TO \"AYSE\""},
        {{false, true, false}, "GRANT  SELECT, UPDATE  ON CARI TO \"AYSE\""},
        {{false, false, true}, "GRANT  SELECT, DELETE  ON CARI TO \"AYSE\""},
        {{false, false, false}, "GRANT  SELECT  ON CARI TO \"AYSE\""},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(TabloYetkiVerCumlesi(QStringLiteral("CARI"), QStringLiteral("AYSE"), d.b), QString::fromUtf8(d.beklenen));
    EXPECT_EQ(TabloYetkiKaldirCumlesi(QStringLiteral("CARI"), QStringLiteral("AYSE")),
              QStringLiteral("REVOKE SELECT,DELETE,INSERT,UPDATE ON CARI FROM \"AYSE\""));
    // Names that are not plain identifiers are quoted, quotes doubled.
    EXPECT_EQ(TabloYetkiKaldirCumlesi(QStringLiteral("Eski Tablo"), QStringLiteral("A\"B")),
              QStringLiteral("REVOKE SELECT,DELETE,INSERT,UPDATE ON \"Eski Tablo\" FROM \"A\"\"B\""));
}

TEST(PersonelYetkileri, CumleSirasiVeYoneticiTablosu)
{
    VeritabaniNesneleri n;
    n.tablolar = {QStringLiteral("CARI"), QStringLiteral("DELETE_LOG"), QStringLiteral("PERSONEL"),
                  QStringLiteral("PERSONEL_ADLARI"), QStringLiteral("YETKILI_SIFRE")};
    n.yordamlar = {QStringLiteral("HESAPLA")};
    n.fonksiyonlar = {QStringLiteral("ANALIZGUNBUL")};
    n.uretecler = {QStringLiteral("CARI_GEN")};
    const QString u = QStringLiteral("AYSE");
    EXPECT_EQ(YetkiCumleleri(n, u, {true, true, true}),
              (QStringList{TabloYetkiKaldirCumlesi(QStringLiteral("CARI"), u),
                           TabloYetkiKaldirCumlesi(QStringLiteral("DELETE_LOG"), u),
                           TabloYetkiKaldirCumlesi(QStringLiteral("PERSONEL"), u),
                           TabloYetkiKaldirCumlesi(QStringLiteral("PERSONEL_ADLARI"), u),
                           TabloYetkiKaldirCumlesi(QStringLiteral("YETKILI_SIFRE"), u),
                           TabloYetkiVerCumlesi(QStringLiteral("CARI"), u, {true, true, true}),
                           // Whatever the flags: the log is listed and takes rows, the
                           // staff names are read, the staff table is closed.
                           QStringLiteral("GRANT SELECT, INSERT ON DELETE_LOG TO \"AYSE\""),
                           QStringLiteral("GRANT SELECT ON PERSONEL_ADLARI TO \"AYSE\""),
                           QStringLiteral("REVOKE EXECUTE ON PROCEDURE HESAPLA FROM \"AYSE\""),
                           QStringLiteral("GRANT EXECUTE ON PROCEDURE HESAPLA TO \"AYSE\""),
                           QStringLiteral("REVOKE EXECUTE ON FUNCTION ANALIZGUNBUL FROM \"AYSE\""),
                           QStringLiteral("GRANT EXECUTE ON FUNCTION ANALIZGUNBUL TO \"AYSE\""),
                           // No generator: keys come through the procedure.
                           QStringLiteral("REVOKE USAGE ON GENERATOR CARI_GEN FROM \"AYSE\"")}));
    // Only the named tables are granted when a list is given (the file database's DOSYA).
    const QStringList dosya = YetkiCumleleri(n, u, {}, {QStringLiteral("CARI")});
    EXPECT_EQ(dosya.filter(QStringLiteral("GRANT  ")).size(), 1);
    EXPECT_EQ(YetkiKaldirmaCumleleri(n, u).filter(QStringLiteral("GRANT")).size(), 0);
    EXPECT_EQ(YetkiKaldirmaCumleleri(n, u).size(), 8);
}

TEST(PersonelYetkileri, KullaniciAdiVeParola)
{
    for (const char* iyi : {"AYSE", "AYSE_1", "A1", "_X"})
        EXPECT_TRUE(KullaniciAdiHatasi(QString::fromUtf8(iyi), 20).isEmpty()) << iyi;
    EXPECT_TRUE(KullaniciAdiHatasi(QStringLiteral("sysdba"), 20).startsWith(QStringLiteral("SYSDBA veritabanı")));
    EXPECT_TRUE(KullaniciAdiHatasi(QStringLiteral("SysDba"), 20).startsWith(QStringLiteral("SYSDBA veritabanı")));
    for (const char* kotu : {"ayse", "AY SE", "AYŞE", "A-B", "A\"B", "", "ABCDEFGHIJKLMNOPQRSTU"})
        EXPECT_EQ(KullaniciAdiHatasi(QString::fromUtf8(kotu), 20),
                  QStringLiteral("Kullanıcı adı yalnızca A-Z harfleri, rakamlar ve alt çizgi (_) içerebilir ve en "
                                 "fazla 20 karakter olabilir."))
            << kotu;
    EXPECT_TRUE(ParolaHatasi(QStringLiteral("sifre9_")).isEmpty());
    for (const char* kotu : {"Sifre", "şifre", "a b", "abcdefghijklmnopq"})
        EXPECT_FALSE(ParolaHatasi(QString::fromUtf8(kotu)).isEmpty()) << kotu;
}

TEST(PersonelYetkileri, ServisAdresi)
{
    struct Durum {
        const char* veritabani;
        const char* ayar;
        const char* sunucu;
        bool gomulu;
    };
    const Durum durumlar[] = {
        {"LABSERVER:C:\\Lab\\DENTAL.FDB", "", "LABSERVER", false},
        {"127.0.0.1/3057:/srv/lab/DENTAL.FDB", "Providers=Remote", "127.0.0.1/3057", false},
        {"\\\\LABSERVER\\Lab\\DENTAL.FDB", "", "LABSERVER", false},
        {"/home/lab/Data/DENTAL.FDB", "Providers=Loopback\nRemoteServicePort=3057", "", false},
        {"/home/lab/Data/DENTAL.FDB", "Providers=Engine12", "", true},
        {"C:\\Lab\\DENTAL.FDB", "Providers=Engine12", "", true},
    };
    for (const Durum& d : durumlar) {
        fb::ConnectParams p;
        p.database = QString::fromUtf8(d.veritabani);
        p.config = QString::fromUtf8(d.ayar);
        const ServisAdresi a = ServisAdresiBul(p);
        EXPECT_EQ(a.sunucu, QString::fromUtf8(d.sunucu)) << d.veritabani;
        EXPECT_EQ(a.gomulu, d.gomulu) << d.veritabani;
        EXPECT_EQ(a.ayar, p.config) << d.veritabani;
    }
}

// A staff member with only "Ekleme": SELECT and INSERT on every table, no
// UPDATE or DELETE anywhere; every procedure and function usable, no
// generator; the staff names read through their view, the staff table
// closed, the deletion log listed and added to; nothing at all on the
// administrator's verifier.
TEST_F(PersonelTest, SadeceEklemeYetkisi)
{
    PERSONEL_SUNUCUSU();
    const QString u = ad(QStringLiteral("EKLE"));
    YetkileriYaz(genel->Dental_DB, &dosyaDb, u, {true, false, false});
    const QMap<QString, QString> h = haklar(u);
    EXPECT_EQ(h.value(QStringLiteral("CARI")), QStringLiteral("IS"));
    EXPECT_FALSE(h.contains(QStringLiteral("PERSONEL")));
    EXPECT_EQ(h.value(QStringLiteral("PERSONEL_ADLARI")), QStringLiteral("S"));
    EXPECT_EQ(h.value(QStringLiteral("DELETE_LOG")), QStringLiteral("IS"));
    EXPECT_FALSE(h.contains(QStringLiteral("CARI_GEN")));
    EXPECT_EQ(h.value(QStringLiteral("SIRADAKI_DEGER")), QStringLiteral("X"));
    EXPECT_EQ(h.value(QStringLiteral("ANALIZGUNBUL")), QStringLiteral("X"));
    EXPECT_FALSE(h.contains(QStringLiteral("YETKILI_SIFRE")));
    for (auto i = h.cbegin(); i != h.cend(); ++i) {
        EXPECT_FALSE(i.value().contains(QLatin1Char('U'))) << i.key().toStdString();
        EXPECT_FALSE(i.value().contains(QLatin1Char('D'))) << i.key().toStdString();
    }
    EXPECT_EQ(haklar(dosyaDb, u).value(QStringLiteral("DOSYA")), QStringLiteral("IS"));

    // Rewritten from scratch: all rights, then none but reading.
    YetkileriYaz(genel->Dental_DB, &dosyaDb, u, {true, true, true});
    EXPECT_EQ(haklar(u).value(QStringLiteral("CARI")), QStringLiteral("DISU"));
    EXPECT_FALSE(haklar(u).contains(QStringLiteral("PERSONEL")));
    EXPECT_EQ(haklar(u).value(QStringLiteral("PERSONEL_ADLARI")), QStringLiteral("S"));
    EXPECT_EQ(haklar(u).value(QStringLiteral("DELETE_LOG")), QStringLiteral("IS"));
    // The jobs' stage history is only added to, whatever the flags.
    EXPECT_EQ(haklar(u).value(QStringLiteral("ISLEM_ASAMA")), QStringLiteral("IS"));
    YetkileriYaz(genel->Dental_DB, &dosyaDb, u, {});
    EXPECT_EQ(haklar(u).value(QStringLiteral("CARI")), QStringLiteral("S"));
    EXPECT_EQ(haklar(dosyaDb, u).value(QStringLiteral("DOSYA")), QStringLiteral("S"));

    YetkileriKaldir(genel->Dental_DB, &dosyaDb, u);
    EXPECT_TRUE(haklar(u).isEmpty());
    EXPECT_TRUE(haklar(dosyaDb, u).isEmpty());
}

// A failure part-way leaves each database as it was before its own commit,
// and says which database got its rights.
TEST_F(PersonelTest, YarimKalanYazimBildirilir)
{
    PERSONEL_SUNUCUSU();
    const QString u = ad(QStringLiteral("YARIM"));
    YetkileriYaz(genel->Dental_DB, &dosyaDb, u, {});
    auto dosyadaKes = [this](fb::Transaction& tr, const QString& c) {
        if (&tr.database() == &dosyaDb && c.startsWith(QLatin1String("GRANT")))
            throw fb::FbError(QStringLiteral("lock conflict on no wait transaction"), {fb::gds::lock_conflict});
        fb::execSql(tr, c);
    };
    try {
        YetkileriYaz(genel->Dental_DB, &dosyaDb, u, {true, true, true}, dosyadaKes);
        FAIL() << "no error";
    } catch (const YetkiYazmaHatasi& e) {
        EXPECT_EQ(e.yazilan(), QStringList{LabVeritabaniAdi});
        EXPECT_EQ(e.yazilamayan(), QStringList{DosyaVeritabaniAdi});
        EXPECT_TRUE(e.cumle().startsWith(QStringLiteral("GRANT  SELECT, INSERT, DELETE, UPDATE  ON DOSYA")));
    }
    EXPECT_EQ(haklar(u).value(QStringLiteral("CARI")), QStringLiteral("DISU"));
    // The file database's REVOKEs of the failed transaction were undone too.
    EXPECT_EQ(haklar(dosyaDb, u).value(QStringLiteral("DOSYA")), QStringLiteral("S"));
}

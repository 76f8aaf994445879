#pragma once
// Fresh laboratory databases on the test server, the shared data module with
// the staff rules attached to them as the authorised user (SYSDBA), the file
// database, and the server users a test makes (removed at the end).

#include "data/D_GenelU.h"
#include "data/MesajServisi.h"
#include "staff/PersonelKurallari.h"
#include "staff/SunucuKullanicilari.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

#include <unistd.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

inline const bool PersonelKurallariKayitli = (PersonelKurallariniEkle(), true);

// Needs the test server; prepares the databases on it.
#define PERSONEL_SUNUCUSU()                                                                                            \
    KV_REQUIRE_TEST_SERVER(srv);                                                                                       \
    ASSERT_NO_FATAL_FAILURE(hazirla(srv))

class PersonelTest : public ::testing::Test {
protected:
    void hazirla(const kvtest::TestServer& s)
    {
        sunucu = s;
        klasor = std::make_unique<QTemporaryDir>(s.dataDir + QStringLiteral("/personel_XXXXXX"));
        ASSERT_TRUE(klasor->isValid());
        dental = klasor->filePath(QStringLiteral("DENTAL.FDB"));
        dosyaYolu = klasor->filePath(QStringLiteral("DOSYA.FDB"));
        ASSERT_TRUE(QFile::copy(lab.dentalYolu(), dental));
        ASSERT_TRUE(QFile::copy(lab.dosyaYolu(), dosyaYolu));
        genel = yeniGenel(s.params(dental));
        dosyaDb.attach(s.params(dosyaYolu));
        kurallar().dosyaDb = &dosyaDb;
        hazir = true;
    }

    void TearDown() override
    {
        if (!hazir)
            return;
        genel.reset();
        dosyaDb.detach();
        try {
            SunucuKullanicilari s(yonetici());
            for (const QString& ad : s.listele())
                if (kullanicilar.contains(ad.toUpper()))
                    s.sil(ad);
        } catch (...) {
        }
    }

    std::unique_ptr<TD_Genel> yeniGenel(const fb::ConnectParams& p)
    {
        auto g = std::make_unique<TD_Genel>([] { return OturumKimligi{QStringLiteral("Yetkili"), QStringLiteral("Yetkili"), {}}; });
        g->makinaAdi = [] { return QStringLiteral("LAB-PC1"); };
        g->Dental_DBBaglan(p);
        return g;
    }

    PersonelKurallari& kurallar() { return PersonelKurallariAl(*genel); }

    // A user name of this test program's own (several programs share the server).
    QString ad(const QString& kok)
    {
        const QString a = kok + QStringLiteral("_%1").arg(::getpid());
        kullanicilar.insert(a);
        return a;
    }

    fb::ConnectParams yonetici() const { return sunucu.params(dental); }
    fb::ConnectParams kullaniciIle(const QString& kullanici, const QString& sifre, const QString& yol = {}) const
    {
        fb::ConnectParams p = sunucu.params(yol.isEmpty() ? dental : yol);
        p.user = kullanici;
        p.password = sifre;
        return p;
    }
    // The server users this test is about: the names it made with ad(), the
    // administrator and the names it watches with izle(). Other test programs
    // add and remove their own users on the same server meanwhile, so the
    // whole list is no measure of what this test did.
    QStringList sunucuKullanicilari() const
    {
        QStringList l;
        for (const QString& k : SunucuKullanicilari(yonetici()).listele()) {
            const QString buyuk = k.toUpper();
            if (buyuk == QLatin1String("SYSDBA") || kullanicilar.contains(buyuk) || izlenenler.contains(buyuk))
                l << k;
        }
        l.sort();
        return l;
    }
    // Names that must not appear on the server (never removed by the test).
    void izle(const QString& kullanici) { izlenenler.insert(kullanici.toUpper()); }
    bool girebilir(const QString& kullanici, const QString& sifre) const
    {
        fb::Database db;
        try {
            db.attach(kullaniciIle(kullanici, sifre));
        } catch (const fb::FbError&) {
            return false;
        }
        db.detach();
        return true;
    }

    // The user's rights as the server keeps them: "TABLE:PRIVS" per object,
    // privileges as single letters (S, I, U, D, X for execute, G for usage).
    QMap<QString, QString> haklar(fb::Database& db, const QString& kullanici)
    {
        QMap<QString, QString> h;
        fb::Transaction tr(db);
        tr.start();
        fb::Statement st(tr, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES\n"
                                            "WHERE RDB$USER = ? ORDER BY 1, 2"));
        st.setParam(0, kullanici);
        st.execute();
        while (st.fetch())
            h[st.value(0).toString()] += st.value(1).toString();
        tr.commit();
        return h;
    }
    QMap<QString, QString> haklar(const QString& kullanici) { return haklar(genel->Dental_DB, kullanici); }

    // A new staff row, not yet saved.
    void yeniPersonel(const QString& kullanici, const QString& sifre, bool ekleme, bool duzenleme = false,
                      bool silme = false)
    {
        TabloVeriSeti& ds = genel->Personel_Ds;
        if (!ds.isOpen())
            ds.open();
        ds.append();
        ds.field(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
        ds.field(QStringLiteral("SOYADI")).setValue(QStringLiteral("Kaya"));
        ds.field(QStringLiteral("USERNAME")).setValue(kullanici);
        ds.field(QStringLiteral("G_INSERT")).setValue(ekleme ? QStringLiteral("1") : QStringLiteral("0"));
        ds.field(QStringLiteral("G_UPDATE")).setValue(duzenleme ? QStringLiteral("1") : QStringLiteral("0"));
        ds.field(QStringLiteral("G_DELETE")).setValue(silme ? QStringLiteral("1") : QStringLiteral("0"));
        kurallar().yeniParola = sifre;
    }

    // Runs isql-fb as a user on the laboratory database; its error output.
    QString isql(const QString& kullanici, const QString& sifre, const QString& betik)
    {
        QProcess p;
        p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), kullanici,
                                            QStringLiteral("-password"), sifre, sunucu.host + QLatin1Char(':') + dental});
        p.waitForStarted();
        p.write(betik.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardError()) + QString::fromUtf8(p.readAllStandardOutput());
    }

    QVariant deger(const QString& sql, const QVariantList& p = {})
    {
        fb::Database db;
        db.attach(yonetici());
        QVariant v;
        {
            fb::Transaction tr(db);
            tr.start();
            v = fb::scalar(tr, sql, p);
            tr.commit();
        }
        db.detach();
        return v;
    }

    kvtest::LabVeritabani lab;
    kvtest::TestServer sunucu;
    std::unique_ptr<QTemporaryDir> klasor;
    QString dental, dosyaYolu;
    fb::Database dosyaDb;
    std::unique_ptr<TD_Genel> genel;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi mesajKurulu{mesajlar};
    QSet<QString> kullanicilar;
    QSet<QString> izlenenler;
    bool hazir = false;
};

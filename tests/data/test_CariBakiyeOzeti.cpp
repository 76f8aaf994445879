// The balances the database keeps per doctor and currency: right after every
// kind of write of CARIHR, short however long the history, right under two
// workstations writing one doctor at once, checked and rebuilt by the
// integrity routines.

#include "QtYazdir.h"
#include "data/CariBakiyeOzeti.h"
#include "data/MesajServisi.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// "currency debit credit" per currency of a doctor, sorted.
QStringList satirlar(fb::Transaction& tr, const QString& sql, double hekim)
{
    fb::Statement st(tr, sql);
    st.setParam(0, hekim);
    st.execute();
    QStringList s;
    while (st.fetch())
        s << QStringLiteral("%1 %2 %3")
                 .arg(st.value(2).toString(), QString::number(st.value(0).toDouble(), 'f', 2),
                      QString::number(st.value(1).toDouble(), 'f', 2));
    s.sort();
    return s;
}

QStringList tutulan(fb::Transaction& tr, double hekim)
{
    return satirlar(tr, QStringLiteral("SELECT TUTAR_BRC, TUTAR_ALC, PARABIRIMI FROM CARI_BAKIYESI(?)"), hekim);
}

QStringList toplanan(fb::Transaction& tr, double hekim)
{
    return satirlar(tr, QStringLiteral("SELECT SUM(TUTAR_BRC), SUM(TUTAR_ALC), PARABIRIMI FROM CARIHR\n"
                                       "WHERE BLCRKODU = ?\n"
                                       "GROUP BY PARABIRIMI"),
                    hekim);
}

qint64 parcalar(fb::Transaction& tr, double hekim)
{
    return fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARI_BAKIYE WHERE BLCRKODU = ?"), {hekim}).toLongLong();
}

class CariBakiyeTest : public ::testing::Test {
protected:
    kvtest::LabVeritabani lab;
    fb::Database db;

    void SetUp() override { db.attach(lab.dental()); }

    void yaz(const QString& sql, const QVariantList& p = {})
    {
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr, sql, p);
        tr.commit();
    }
};

// Every way a movement can change moves the kept balance with it: the two
// doctors' balances equal the full sums after each step, and a currency
// whose last movement went is no longer listed.
TEST_F(CariBakiyeTest, FollowsEveryWriteOfTheMovements)
{
    const struct {
        const char* adim;
        const char* sql;
    } adimlar[] = {
        {"insert", "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (1, 1, 'TL', 100, 0)"},
        {"insert credit", "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (2, 1, 'TL', 0, 30.25)"},
        {"insert other currency", "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (3, 1, '$', 40, 0)"},
        {"insert without amounts", "INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI) VALUES (4, 1, 'TL')"},
        {"insert without doctor", "INSERT INTO CARIHR (BLCHKODU, PARABIRIMI, TUTAR_BRC) VALUES (5, 'TL', 999)"},
        {"amount", "UPDATE CARIHR SET TUTAR_BRC = 150 WHERE BLCHKODU = 1"},
        {"side", "UPDATE CARIHR SET TUTAR_BRC = 0, TUTAR_ALC = 150 WHERE BLCHKODU = 1"},
        {"currency", "UPDATE CARIHR SET PARABIRIMI = '€' WHERE BLCHKODU = 2"},
        {"doctor", "UPDATE CARIHR SET BLCRKODU = 2 WHERE BLCHKODU = 3"},
        {"doctor given", "UPDATE CARIHR SET BLCRKODU = 1 WHERE BLCHKODU = 5"},
        {"doctor taken", "UPDATE CARIHR SET BLCRKODU = NULL WHERE BLCHKODU = 5"},
        {"other column", "UPDATE CARIHR SET ACIKLAMA = 'not' WHERE BLCHKODU = 1"},
        {"several rows", "UPDATE CARIHR SET TUTAR_BRC = COALESCE(TUTAR_BRC, 0) + 1 WHERE BLCRKODU IS NOT NULL"},
        {"delete", "DELETE FROM CARIHR WHERE BLCHKODU = 2"},
        {"delete the other currency's last", "DELETE FROM CARIHR WHERE BLCHKODU = 3"},
    };
    for (const auto& a : adimlar) {
        SCOPED_TRACE(a.adim);
        yaz(QString::fromUtf8(a.sql));
        fb::Transaction tr(db);
        for (const double hekim : {1.0, 2.0})
            EXPECT_EQ(tutulan(tr, hekim), toplanan(tr, hekim)) << "doctor " << hekim;
        EXPECT_EQ(CariBakiyeFarklari(tr), QStringList());
    }
    fb::Transaction tr(db);
    EXPECT_EQ(tutulan(tr, 1), (QStringList{QStringLiteral("TL 2.00 150.00")}));
    EXPECT_EQ(tutulan(tr, 2), QStringList());
}

// A long history is read as a handful of pieces: the writes fold them as
// they go, and a reading that finds many (a transaction that wrote many
// movements of one doctor before committing) folds them into one per
// currency.
TEST_F(CariBakiyeTest, LongHistoryIsReadFromAFewPieces)
{
    const QString ekle = QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC)\n"
                                        "VALUES (?, ?, ?, ?, ?)");
    fb::Transaction tr(db);
    tr.start();
    for (int i = 1; i <= 600; ++i) {
        fb::execPrepared(tr, ekle, {i, 1 + i % 2, i % 3 == 0 ? QStringLiteral("$") : QStringLiteral("TL"), i * 1.5, i % 7});
        if (i % 10 == 0)
            tr.commitRetaining();
    }
    for (int i = 1; i <= 300; ++i)
        fb::execPrepared(tr, ekle, {1000 + i, 3, i % 2 ? QStringLiteral("$") : QStringLiteral("TL"), 2.0, 1.0});
    tr.commit();

    fb::Transaction oku(db);
    for (const double hekim : {1.0, 2.0}) {
        EXPECT_LT(parcalar(oku, hekim), 100) << "doctor " << hekim;
        EXPECT_EQ(tutulan(oku, hekim), toplanan(oku, hekim)) << "doctor " << hekim;
    }
    EXPECT_EQ(parcalar(oku, 3), 300);
    EXPECT_EQ(tutulan(oku, 3), toplanan(oku, 3));
    oku.commit();
    EXPECT_EQ(parcalar(oku, 3), 2);
    EXPECT_EQ(tutulan(oku, 3), toplanan(oku, 3));
    EXPECT_EQ(CariBakiyeFarklari(db), QStringList());
}

// The integrity routine names a doctor whose kept balance was tampered with
// and the rebuild makes it right again.
TEST_F(CariBakiyeTest, IntegrityCheckFindsADifferenceAndTheRebuildMendsIt)
{
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (1, 7, 'TL', 100, 0)"));
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (2, 8, 'TL', 5, 0)"));
    EXPECT_EQ(CariBakiyeFarklari(db), QStringList());
    yaz(QStringLiteral("UPDATE CARI_BAKIYE SET TUTAR_BRC = 90 WHERE BLCRKODU = 7"));
    yaz(QStringLiteral("DELETE FROM CARI_BAKIYE WHERE BLCRKODU = 8"));
    const QStringList farklar = CariBakiyeFarklari(db);
    ASSERT_EQ(farklar.size(), 2);
    EXPECT_EQ(farklar[0], QStringLiteral("Cari 7 (TL): hareketlerde borç 100.00, alacak 0.00, 1 hareket; tutulan "
                                         "bakiyede borç 90.00, alacak 0.00, 1 hareket"));
    EXPECT_THAT(farklar[1].toStdString(), ::testing::StartsWith("Cari 8 (TL)"));
    CariBakiyeleriYenidenKur(db);
    EXPECT_EQ(CariBakiyeFarklari(db), QStringList());
    fb::Transaction tr(db);
    EXPECT_EQ(tutulan(tr, 7), (QStringList{QStringLiteral("TL 100.00 0.00")}));
}

// The maintenance menu's check: all agreeing is said so; a broken balance is
// listed with the rebuild question, "Hayır" changes nothing, "Evet" rebuilds
// and says the balances agree again.
TEST_F(CariBakiyeTest, MenudekiDenetimSorupOnarir)
{
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kur(mesajlar);
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (1, 7, 'TL', 100, 0)"));
    EXPECT_TRUE(CariBakiyeDenetimi(db));
    EXPECT_EQ(mesajlar.metinler(), (QStringList{QStringLiteral("Cari bakiyeler hareketlerle aynı.")}));

    yaz(QStringLiteral("UPDATE CARI_BAKIYE SET TUTAR_BRC = 90 WHERE BLCRKODU = 7"));
    for (const Dugme cevap : {Dugme::Hayir, Dugme::Evet}) {
        mesajlar.temizle();
        mesajlar.cevapEkle(cevap);
        EXPECT_EQ(CariBakiyeDenetimi(db), cevap == Dugme::Evet);
        ASSERT_FALSE(mesajlar.metinler().isEmpty());
        EXPECT_TRUE(mesajlar.metinler()[0].contains(QStringLiteral("Cari 7 (TL): hareketlerde borç 100.00")))
            << mesajlar.metinler()[0].toStdString();
        EXPECT_TRUE(mesajlar.metinler()[0].endsWith(QStringLiteral("Bakiyeler hareketlerden yeniden kurulsun mu?")));
        EXPECT_EQ(mesajlar.metinler().size(), cevap == Dugme::Evet ? 2 : 1);
        EXPECT_EQ(CariBakiyeFarklari(db).isEmpty(), cevap == Dugme::Evet);
    }
    EXPECT_EQ(mesajlar.metinler().last(),
              QStringLiteral("Cari bakiyeler hareketlerden yeniden kuruldu; hepsi hareketlerle aynı."));
}

// Two workstations add and delete movements of the same doctor at the same
// time, each committing every change: neither is refused, and afterwards the
// kept balance equals the full sum.
TEST(CariBakiyeSunucu, TwoWorkstationsWritingOneDoctorAtOnce)
{
    KV_REQUIRE_TEST_SERVER(srv);
    kvtest::LabVeritabani lab;
    QTemporaryDir klasor(srv.dataDir + QStringLiteral("/bakiye_XXXXXX"));
    ASSERT_TRUE(klasor.isValid());
    const QString dental = klasor.filePath(QStringLiteral("DENTAL.FDB"));
    ASSERT_TRUE(QFile::copy(lab.dentalYolu(), dental));

    std::atomic<int> hatalar{0};
    std::vector<std::string> mesajlar(2);
    auto istasyon = [&](int no) {
        try {
            fb::Database db;
            db.attach(srv.params(dental));
            fb::Transaction tr(db);
            tr.start();
            for (int i = 0; i < 300; ++i) {
                const int anahtar = no * 100000 + i;
                fb::execPrepared(tr, QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC)\n"
                                                    "VALUES (?, 1, ?, ?, ?)"),
                                 {anahtar, i % 4 == 0 ? QStringLiteral("€") : QStringLiteral("TL"), 10.0 + i,
                                  no == 0 ? 0.0 : 2.5});
                tr.commitRetaining();
                if (i % 3 == 2) {
                    fb::execPrepared(tr, QStringLiteral("DELETE FROM CARIHR WHERE BLCHKODU = ?"), {anahtar - 1});
                    tr.commitRetaining();
                }
            }
            tr.commit();
            db.detach();
        } catch (const fb::FbError& e) {
            ++hatalar;
            mesajlar[no] = e.text().toStdString();
        }
    };
    std::thread birinci(istasyon, 0), ikinci(istasyon, 1);
    birinci.join();
    ikinci.join();
    EXPECT_EQ(hatalar.load(), 0) << mesajlar[0] << mesajlar[1];

    fb::Database db;
    db.attach(srv.params(dental));
    {
        fb::Transaction tr(db);
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toInt(), 400);
        EXPECT_EQ(tutulan(tr, 1), toplanan(tr, 1));
        EXPECT_EQ(CariBakiyeFarklari(tr), QStringList());
        tr.commit();
    }
    db.detach();
}

}  // namespace

// The period-analysis functions of the main database: one label and one order
// value per calendar period, labels readable and ordered like the periods.

#include "QtYazdir.h"
#include "support/LabVeritabani.h"

#include <QDate>
#include <gtest/gtest.h>

#include <map>

namespace {

enum Tur { Gunluk = 0, Haftalik = 1, Aylik = 2, UcAylik = 3, AltiAylik = 4, Yillik = 5 };

// The period a day belongs to, computed here with Qt's calendar (ISO weeks by
// QDate::weekNumber), to check the server's grouping against.
QString donem(int tur, const QDate& gun)
{
    switch (tur) {
    case Haftalik: {
        int yil = 0;
        const int hafta = gun.weekNumber(&yil);
        return QStringLiteral("%1-W%2").arg(yil).arg(hafta);
    }
    case Aylik: return QStringLiteral("%1-%2").arg(gun.year()).arg(gun.month());
    case UcAylik: return QStringLiteral("%1-Q%2").arg(gun.year()).arg((gun.month() - 1) / 3);
    case AltiAylik: return QStringLiteral("%1-H%2").arg(gun.year()).arg((gun.month() - 1) / 6);
    case Yillik: return QString::number(gun.year());
    default: return gun.toString(Qt::ISODate);
    }
}

class AnalizTest : public ::testing::Test {
protected:
    kvtest::LabVeritabani lab;
    fb::Database db;
    void SetUp() override { db.attach(lab.dental()); }
};

// Seven years of days across several year ends, including the ISO years with
// 53 weeks (2020, 2026) and week 1 starting in December (2019, 2024, 2025).
TEST_F(AnalizTest, EveryKindGroupsDaysIntoChronologicallyOrderedPeriods)
{
    fb::Transaction tr(db);
    fb::Statement st(tr, QStringLiteral("SELECT ANALIZGUNBUL(?, ?), ANALIZGUNBULSIRA(?, ?) FROM RDB$DATABASE"));
    const QDate ilk(2019, 12, 1), son(2027, 1, 31);
    for (int tur = Gunluk; tur <= Yillik; ++tur) {
        SCOPED_TRACE(tur);
        std::map<QString, qint64> etiketSira;   // label -> order value
        std::map<qint64, QString> siraEtiket;   // order value -> label
        QString oncekiDonem;
        qint64 oncekiSira = 0;
        for (QDate gun = ilk; gun <= son; gun = gun.addDays(1)) {
            st.setParams({tur, gun, tur, gun});
            st.execute();
            ASSERT_TRUE(st.fetch());
            const QString etiket = st.value(0).toString();
            const qint64 sira = st.value(1).toLongLong();
            st.close();
            ASSERT_FALSE(etiket.isEmpty());
            ASSERT_LE(etiket.size(), 25) << etiket.toStdString();

            // Same label <=> same order value.
            const auto e = etiketSira.emplace(etiket, sira);
            ASSERT_EQ(e.first->second, sira) << gun.toString(Qt::ISODate).toStdString();
            const auto s = siraEtiket.emplace(sira, etiket);
            ASSERT_EQ(s.first->second, etiket) << gun.toString(Qt::ISODate).toStdString();

            // A new period starts exactly where the calendar starts one, and
            // its order value is larger than every earlier one.
            const QString d = donem(tur, gun);
            if (gun != ilk) {
                if (d == oncekiDonem)
                    ASSERT_EQ(sira, oncekiSira) << gun.toString(Qt::ISODate).toStdString();
                else
                    ASSERT_GT(sira, oncekiSira) << gun.toString(Qt::ISODate).toStdString();
            }
            oncekiDonem = d;
            oncekiSira = sira;
        }
    }
}

TEST_F(AnalizTest, LabelsNameThePeriodInTurkish)
{
    const struct {
        int tur;
        QDate gun;
        const char* etiket;
    } durumlar[] = {
        {Gunluk, QDate(2026, 12, 5), "2026 / 12 / 05"},
        {Haftalik, QDate(2026, 12, 5), "2026 / 49. Hafta"},
        {Haftalik, QDate(2021, 1, 3), "2020 / 53. Hafta"},
        {Haftalik, QDate(2019, 12, 30), "2020 / 01. Hafta"},
        {Aylik, QDate(2026, 8, 31), "2026 / 08 Ağustos"},
        {Aylik, QDate(2026, 2, 1), "2026 / 02 Şubat"},
        {UcAylik, QDate(2026, 12, 31), "2026 / 4. Çeyrek"},
        {AltiAylik, QDate(2026, 6, 30), "2026 / 1. Yarıyıl"},
        {AltiAylik, QDate(2026, 7, 1), "2026 / 2. Yarıyıl"},
        {Yillik, QDate(2026, 3, 15), "2026"},
    };
    fb::Transaction tr(db);
    for (const auto& d : durumlar)
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT ANALIZGUNBUL(?, ?) FROM RDB$DATABASE"), {d.tur, d.gun})
                      .toString(),
                  QString::fromUtf8(d.etiket))
            << d.tur << " " << d.gun.toString(Qt::ISODate).toStdString();
}

// An unknown kind is taken as daily; a missing day has no period.
TEST_F(AnalizTest, UnknownKindIsDailyAndNullDayIsNull)
{
    fb::Transaction tr(db);
    const QDate gun(2026, 12, 5);
    auto iki = [&](const QVariant& tur, const QVariant& g) {
        fb::Statement st(tr, QStringLiteral("SELECT ANALIZGUNBUL(?, ?), ANALIZGUNBULSIRA(?, ?) FROM RDB$DATABASE"));
        st.setParams({tur, g, tur, g});
        st.execute();
        EXPECT_TRUE(st.fetch());
        return std::make_pair(st.value(0), st.value(1));
    };
    const auto gunluk = iki(0, gun);
    for (const QVariant& tur : {QVariant(6), QVariant(-1), QVariant(99), QVariant()}) {
        const auto r = iki(tur, gun);
        EXPECT_EQ(r.first.toString(), gunluk.first.toString());
        EXPECT_EQ(r.second.toLongLong(), gunluk.second.toLongLong());
    }
    const auto bos = iki(2, QVariant());
    EXPECT_FALSE(bos.first.isValid());
    EXPECT_FALSE(bos.second.isValid());
}

// The analysis statement's own shape: group movements by both results.
TEST_F(AnalizTest, MovementsGroupByWeekAcrossTheYearEnd)
{
    fb::Transaction tr(db);
    const struct {
        int anahtar;
        QDate tarih;
        double borc;
    } hareketler[] = {{1, QDate(2020, 12, 31), 10}, {2, QDate(2021, 1, 2), 5}, {3, QDate(2021, 1, 4), 7},
                      {4, QDate(2020, 12, 27), 1}};
    for (const auto& h : hareketler)
        fb::execSql(tr, QStringLiteral("INSERT INTO CARIHR (BLCHKODU, TARIHI, TUTAR_BRC) VALUES (?, ?, ?)"),
                    {h.anahtar, h.tarih, h.borc});
    fb::Statement st(tr, QStringLiteral(
        "SELECT ANALIZGUNBUL(1,TARIHI) AS ANALIZ,ANALIZGUNBULSIRA(1,TARIHI) AS SIRA,SUM(TUTAR_BRC) AS BORC\n"
        "FROM CARIHR\n"
        "GROUP BY 1,2 ORDER BY 2"));
    st.execute();
    QStringList satirlar;
    while (st.fetch())
        satirlar << QStringLiteral("%1=%2").arg(st.value(0).toString()).arg(st.value(2).toDouble());
    EXPECT_EQ(satirlar, (QStringList{"2020 / 52. Hafta=1", "2020 / 53. Hafta=15", "2021 / 01. Hafta=7"}));
}

// Staff users call the functions too: they are granted to everyone.
TEST_F(AnalizTest, AnyUserMayCallTheFunctions)
{
    db.detach();
    fb::ConnectParams p = lab.dental();
    p.user = QStringLiteral("AYSE_1");
    fb::Database personel;
    personel.attach(p);
    fb::Transaction tr(personel);
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT ANALIZGUNBULSIRA(5, DATE '2026-03-01') FROM RDB$DATABASE")).toInt(),
              2026);
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT ANALIZGUNBUL(5, DATE '2026-03-01') FROM RDB$DATABASE")).toString(),
              QStringLiteral("2026"));
    // Without a grant the same user may not read a table: the check above is real.
    EXPECT_THROW(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARI")), fb::FbError);
}

}  // namespace

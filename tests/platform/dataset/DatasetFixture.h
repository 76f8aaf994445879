#pragma once
// A fresh embedded database per test with one small table of accounts: a
// generator key, a NOT NULL name, a unique code, a memo and a computed column
// (which the generated INSERT must leave out).

#include "support/FbTest.h"

#include "platform/dataset/Dataset.h"
#include "platform/dataset/Query.h"

#include <QTemporaryDir>

class DatasetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("ds.fdb"));
        db.create(kvtest::embedded(path));
        fb::Transaction ddl(db);
        fb::execSql(ddl, QStringLiteral("CREATE TABLE CARI (BLCRKODU DOUBLE PRECISION NOT NULL PRIMARY KEY, "
                                        "CARIKODU VARCHAR(20), ADI VARCHAR(30) NOT NULL, ILI VARCHAR(20), "
                                        "BAKIYE DOUBLE PRECISION, TARIHI DATE, NOTLAR BLOB SUB_TYPE 1, "
                                        "TAM_ADI COMPUTED BY (COALESCE(CARIKODU, '') || '/' || ADI), "
                                        "CONSTRAINT CARI_KOD UNIQUE (CARIKODU))"));
        fb::execSql(ddl, QStringLiteral("CREATE GENERATOR CARI_GEN"));
        ddl.commit();
    }

    // Rows through plain SQL, so tests of reading do not depend on writing.
    void seed(fb::Transaction& t, double key, const QString& kod, const QString& adi, const QString& il,
              double bakiye, const QDate& tarih)
    {
        fb::execSql(t, QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, ADI, ILI, BAKIYE, TARIHI) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                    {key, kod.isNull() ? QVariant() : QVariant(kod), adi, il.isNull() ? QVariant() : QVariant(il),
                     bakiye, tarih.isValid() ? QVariant(tarih) : QVariant()});
    }

    // A table dataset the way the data module sets one up.
    void setUpCari(Dataset& ds)
    {
        ds.sql() = QStringList{QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY BLCRKODU")};
        ds.setUpdateTable(QStringLiteral("CARI"), {QStringLiteral("BLCRKODU")});
    }

    int count(fb::Transaction& t, const QString& where = QStringLiteral("1=1"))
    {
        return fb::scalar(t, QStringLiteral("SELECT COUNT(*) FROM CARI WHERE ") + where).toInt();
    }

    QTemporaryDir dir;
    QString path;
    fb::Database db;
};

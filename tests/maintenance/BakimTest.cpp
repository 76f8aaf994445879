/*
 * Helpers the maintenance tests share. denemeSatiriEkle and parmakIzi each attach to a database,
 * do their work in one transaction and detach. A test can mark a database before a backup and
 * compare its data afterwards. dosyaBaytlari and dosyaYaz read and write whole files for
 * byte-level checks, motorAyarlari fills backup settings for given folders, and gbakYolu locates
 * the gbak tool.
 */
#include "BakimTest.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace kvtest {

void denemeSatiriEkle(const fb::ConnectParams& p, const QString& metin)
{
    fb::Database db;
    db.attach(p);
    {
        fb::Transaction tr(db);
        tr.start();
        // The table is created and committed in a transaction of its own, and the transaction is
        // restarted, so the insert below runs against a committed table.
        if (fb::scalar(tr, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'YEDEK_DENEME'"))
                .toInt()
            == 0) {
            fb::execSql(tr, QStringLiteral("create table YEDEK_DENEME (ID integer, AD varchar(60))"));
            tr.commit();
            tr.start();
        }
        // The new ID is the row count before the insert, so rows get 0, 1, 2 in the order they
        // were added; parmakIzi lists them by that order.
        fb::execSql(tr, QStringLiteral("insert into YEDEK_DENEME (ID, AD) values ((select count(*) from YEDEK_DENEME), ?)"),
                    {metin});
        tr.commit();
    }
    db.detach();
}

QStringList parmakIzi(const fb::ConnectParams& p)
{
    QStringList iz;
    fb::Database db;
    db.attach(p);
    {
        fb::Transaction tr(db);
        tr.start();
        QStringList tablolar;
        {
            // Only user tables are listed: system relations (non-zero flag) and views are left
            // out, and sorting by name makes two databases with the same data give identical
            // lists.
            fb::Statement st(tr, QStringLiteral("select trim(rdb$relation_name) from rdb$relations\n"
                                                "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null\n"
                                                "order by 1"));
            st.execute();
            while (st.fetch())
                tablolar << st.value(0).toString();
        }
        // Each entry reads NAME:COUNT, for example YEDEK_DENEME:2; the name is quoted so the
        // trimmed stored identifier is used exactly.
        for (const QString& t : tablolar)
            iz << t + QLatin1Char(':')
                      + fb::scalar(tr, QStringLiteral("select count(*) from \"%1\"").arg(t)).toString();
        // The marker rows follow as ID=AD, for example 0=yedekteki satır, so two databases with
        // equal counts but different texts still differ.
        if (tablolar.contains(QStringLiteral("YEDEK_DENEME"))) {
            fb::Statement st(tr, QStringLiteral("select ID, AD from YEDEK_DENEME order by ID"));
            st.execute();
            while (st.fetch())
                iz << st.value(0).toString() + QLatin1Char('=') + st.value(1).toString();
        }
        tr.commit();
    }
    db.detach();
    return iz;
}

QByteArray dosyaBaytlari(const QString& yol)
{
    QFile f(yol);
    // A missing or unreadable file gives an empty array, not an error.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    // A short write counts as a failure too, so a test never goes on with a partly written file.
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
        throw std::runtime_error(("cannot write " + yol).toStdString());
}

YedekAyarlari motorAyarlari(const QString& kaynak, const QString& hedef, const QString& bilgiDizini,
                            const QString& sunucu, const QString& sifre)
{
    YedekAyarlari a;
    a.KaynakDizin = kaynak;
    a.HedefDizin = hedef;
    a.YedekBilgiDizini = bilgiDizini;
    a.Caption = QStringLiteral("VELMORIX Kavelmont s3.05.04");
    a.Params = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + sifre};
    a.DBUzanti = QStringLiteral("FDB");
    a.SunucuAdresi = sunucu;
    return a;
}

QString gbakYolu()
{
    // Fixed install paths are tried first, then a PATH search, which returns an empty string when
    // nothing is found.
    for (const QString& y : {QStringLiteral("/usr/bin/gbak"), QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/gbak")})
        if (QFileInfo(y).isExecutable())
            return y;
    return QStandardPaths::findExecutable(QStringLiteral("gbak"));
}

}  // namespace kvtest

#pragma once
// What the maintenance tests share: a marked row in a database, a fingerprint
// of a database's data to compare a copy with, file bytes, engine settings.

#include "maintenance/YedekIslemleri.h"
#include "platform/firebird/Firebird.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts in this folder's test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{\"" << l.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}
QT_END_NAMESPACE

namespace kvtest {

// Creates (when missing) the table YEDEK_DENEME and adds a row with the text.
void denemeSatiriEkle(const fb::ConnectParams& db, const QString& metin);
// Table names with their row counts, then every row of YEDEK_DENEME.
QStringList parmakIzi(const fb::ConnectParams& db);

QByteArray dosyaBaytlari(const QString& yol);
void dosyaYaz(const QString& yol, const QByteArray& icerik);

// The engine set up as the main window sets it, for a source folder and a
// backup folder; sunucu empty = embedded engine.
YedekAyarlari motorAyarlari(const QString& kaynak, const QString& hedef, const QString& bilgiDizini,
                            const QString& sunucu, const QString& sifre);

// gbak of this machine (the path the Firebird utilities install it to).
QString gbakYolu();

}  // namespace kvtest

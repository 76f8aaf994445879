#pragma once
// Reads what a database really holds from its system tables, as plain text the
// schema tests compare with the tables they write out.

#include "platform/firebird/Firebird.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace sematest {

// "TABLE.COLUMN: type[ width][ charset/collation][ not null]", e.g.
// "CARI.UNVANI: text 80 WIN1254/WIN1254", "FATURA.TARIHI: date not null".
QStringList kolonlar(fb::Transaction& tr);

// "TABLE(COL1,COL2)" of every constraint of the kind ("PRIMARY KEY", "UNIQUE"),
// with the constraint's name in ad when asked.
QStringList kisitlar(fb::Transaction& tr, const QString& tur, QStringList* adlar = nullptr);

// "NAME ON TABLE(COLS)" plus " unique" and " desc" of indices that belong to no constraint.
QStringList indeksler(fb::Transaction& tr);

// Name -> current value of every user generator.
QMap<QString, qint64> uretecler(fb::Transaction& tr);

// Equal lists, or the lines only one side has.
bool ayni(const QStringList& beklenen, const QStringList& gercek, std::string* fark);

// Tables whose first column (position 0) is not their primary key column.
QStringList anahtariIlkOlmayanlar(fb::Transaction& tr);

}  // namespace sematest

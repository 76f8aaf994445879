#pragma once
// The main database as the oldest program version the upgrade scripts start
// from: the current schema without everything the scripts add. Written out
// here as that version's statements, independently of the scripts.

#include "platform/firebird/Firebird.h"

#include <QString>
#include <QStringList>

namespace kvtest {

QStringList EnEskiDentalSemasi();

// Creates the database file of `p` (WIN1254) and runs the statements, each
// committed on its own; `db` stays attached to it.
void VeritabaniKur(fb::Database& db, const fb::ConnectParams& p, const QStringList& komutlar);

}  // namespace kvtest

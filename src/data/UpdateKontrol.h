#pragma once
// The schema upgrade that every authorised login on the server installation
// runs on the main database, right after connecting and before the settings
// row is read. An ordered list of named scripts brings a database of any older
// program version up to the current schema step by step; there is no stored
// schema version. Each script starts with a probe statement that fails only
// while the script's change is missing.
//
// A script's lines: line 1 the probe; "***" a commit point (the schema changes
// before it take effect, so the data statements after it can use the new
// columns); any other line one complete statement.
//
// How the lines are run (details in UpdateKontrol.cpp): every statement that
// adds or changes an object is checked against the system tables first and
// left out when its object is already there, so a script that stopped half-way
// is completed by the next login; data statements only give starting values to
// the columns the same run added; nothing of it can stop the login.

#include "data/HataLogu.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace fb {
class Database;
}

struct UpdateScript {
    QString ad;
    QStringList satirlar;
};

// The scripts in the order they run.
const QList<UpdateScript>& UpdateScriptleri();

// What one run did.
struct UpdateSonucu {
    int yoklama = 0;         // probes run
    QStringList eksikler;    // scripts whose probe failed
    QStringList komutlar;    // every statement executed, as "SCRIPT: statement"
    QStringList hatalar;     // every failure, as written to the error log
};

// Receives the text of each failure for the error log. Never shown to the user.
using UpdateHataYazici = std::function<void(const QString& mesaj)>;

// Runs the scripts on the attached main database: probes in a transaction of
// their own standing for the connection's default one, statements in the
// upgrade transaction ("read_committed", "rec_version", "nowait"). Catches
// every error: failures are written through hataYaz (Hata.Ini) and returned.
UpdateSonucu UpdateKontrol(fb::Database& db, const UpdateHataYazici& hataYaz = HataIniYaz);

// The attachments database's own steps (its indexes, the key procedure over
// DOSYA_GEN), run the same way by the authorised login right after it is connected.
const QList<UpdateScript>& DosyaUpdateScriptleri();
UpdateSonucu DosyaUpdateKontrol(fb::Database& db, const UpdateHataYazici& hataYaz = HataIniYaz);

namespace UpdateKontrolIc {
// The same with a given list of scripts (tests bring a database to an older
// program version with the first scripts only).
UpdateSonucu calistir(fb::Database& db, const QList<UpdateScript>& scriptler, const UpdateHataYazici& hataYaz);
}  // namespace UpdateKontrolIc

#pragma once
// Database maintenance without windows: a database file is rebuilt by a
// backup followed by a restore into a new file, which then takes the
// original's place. The original is moved aside first and removed only once
// the rebuilt file stands in its place; any failure leaves it as it was.

#include "maintenance/YedekServisi.h"

#include <QString>
#include <QStringList>

#include <functional>

// Every "*.GDB" and "*.FDB" under the root folder, subfolders included,
// extensions in any case, sorted.
QStringList BakimDosyalari(const QString& kokDizin);

// The backup file of a database: extension ".FBK" for an ".fdb" in any case,
// otherwise ".GBK" ("DENTAL.FDB" gives "DENTAL.FBK").
QString BakimYedekAdi(const QString& veritabani);

// Puts `yeni` in the place of `hedef`: hedef is moved aside, yeni renamed to
// hedef, and only then the aside copy removed; the swap is journalled like a
// restore's, so a kill between the renames is repaired at the next start.
// When a step fails the original goes back and the error text is thrown
// (std::runtime_error).
void YeniDosyayiYerlestir(const QString& hedef, const QString& yeni);

struct BakimSonucu {
    bool basarili = false;
    QStringList logSatirlari;  // "Yedekleniyor : OK...", or the failed step's word and the error
};

// Rebuilds one database file. durum receives the current service line.
BakimSonucu VeritabaniBakimiYap(const QString& veritabani, const ServisAyari& servis,
                                const std::function<void(const QString&)>& durum);

// Writes the log lines (code page 1254, CR LF), replacing the file. False when
// it could not be written.
bool BakimLoguYaz(const QString& dosya, const QStringList& satirlar);

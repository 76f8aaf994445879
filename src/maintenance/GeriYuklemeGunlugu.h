#pragma once
// The swap at the end of a restore or a maintenance rebuild, and its journal.
// The restored files wait
// beside the databases as "*.YENI"; the swap moves each database in place to
// its safety name and puts the restored file there, two renames per database.
// The journal, written before the first rename, names every file of the swap,
// so that a swap cut short (the program killed, the machine switched off) is
// finished or undone at the next start instead of leaving a folder without
// DENTAL.FDB, or a new DENTAL beside an old DOSYA. No widgets, no database.

#include <QList>
#include <QString>

struct Degisim {
    QString hedef;    // the database in place (full path)
    QString yeni;     // the restored file waiting to take its place, same folder
    QString emniyet;  // where the database in place goes; empty when there is none
    bool yerinde = false;
};

// Which swap a journal guards: a restore keeps the databases it replaced
// under their safety names; a maintenance rebuild removes them once the
// rebuilt file stands in place (the same data).
enum class DegisimTuru { GeriYukleme, Bakim };

// The journal of a folder: klasor + "/GERIYUKLEME.GNL".
QString GeriYuklemeGunlugu(const QString& klasor);

// Writes the journal, then renames step by step; removes the journal when all
// are done. On a failed rename everything done is undone (the databases in
// place go back, the new files are removed) and the journal removed; the
// error text is returned (empty on success). The files moved aside stay: the
// caller decides what becomes of them.
QString DegisimleriUygula(QList<Degisim>& degisimler, DegisimTuru tur = DegisimTuru::GeriYukleme);

// Removes the restored files that did not take their place.
void YeniDosyalariSil(const QList<Degisim>& degisimler);

// At start: finishes a swap its journal shows cut short when every new file
// is still there, otherwise puts the databases that were in place back, in
// the folder and in each subfolder holding a journal (the maintenance's);
// then removes the "*.YENI" files of the folder no journal names (a restore
// killed before its swap). Returns what was done, in Turkish, for the user;
// empty when there was nothing to do.
QString YarimKalanGeriYuklemeyiOnar(const QString& klasor);

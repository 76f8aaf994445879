#pragma once
// The program's folders. Everything lives under the folder of the executable;
// paths use "/" and end with "/".

#include <QString>

// Folder of the executable, or the one set by ProgramDiziniAyarla.
QString ProgramDizini();
// Points every folder below at another program folder (tests, tools); an empty
// path goes back to the executable's folder.
void ProgramDiziniAyarla(const QString& klasor);

QString DataDizini();    // "Data/": the databases, notes, maintenance log
QString IniDizini();     // "Data/Ini/": workstation INI files; created with its parents when asked for
QString DizaynDizini();  // "DefDizayn/": default report designs
QString TempDizini();    // "TEMP/": temporary files; created when asked for

// The file of a folder whose name equals `ad` without regard to case (the
// program names its files in capitals, the disk may hold "dental.fdb").
// The real path when there is one, otherwise klasor + ad.
QString HarfDuyarsizYol(const QString& klasor, const QString& ad);

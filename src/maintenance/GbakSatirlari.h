#pragma once
// The backup service reports its progress in English lines ("gbak:writing
// table ISLEM", "gbak:   1234 records restored"). The backup, restore and
// maintenance windows show them in Turkish: the known steps are put into
// Turkish with the names and counts they carry; a line this does not know
// (an error or a warning of a newer engine) is shown as the engine wrote it,
// without the "gbak:" prefix, rather than lost. The last line of a restore
// ("finishing, closing, and going home") is left as it is: the callers name
// that step themselves.

#include <QString>

QString GbakSatiriTurkce(const QString& satir);

#pragma once
// The program's command line: only its first parameter counts, compared
// without regard to case. "-sp": no splash window and no background picture;
// "-g": restore mode.

#include <QStringList>

struct KomutSatiri {
    bool splashYok = false;
    bool geriYuklemeModu = false;
};

// argumanlar as QCoreApplication::arguments() gives them (program name first).
KomutSatiri KomutSatiriOku(const QStringList& argumanlar);

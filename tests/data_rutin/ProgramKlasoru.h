#pragma once
// A program folder of its own for one test: IniDizini and the rest point
// into a temporary folder while the object lives.

#include "data/Dizinler.h"

#include <QTemporaryDir>

class GeciciProgramKlasoru {
public:
    GeciciProgramKlasoru() { ProgramDiziniAyarla(dir_.path()); }
    ~GeciciProgramKlasoru() { ProgramDiziniAyarla(QString()); }
    GeciciProgramKlasoru(const GeciciProgramKlasoru&) = delete;
    GeciciProgramKlasoru& operator=(const GeciciProgramKlasoru&) = delete;
    QString yol() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

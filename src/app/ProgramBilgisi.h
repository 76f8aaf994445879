#pragma once
// What both programs answer to --version, and the laboratory program's --help:
// printed before any window or database is touched.

#include "data/Sabitler.h"

#include <QString>

#include <cstdio>

// "kavelmont 3.5.4 (VELMORIX Kavelmont s3.05.04)": the package's version, then
// the version the program shows in its title bar.
inline QString SurumMetni(const char* program)
{
    return QStringLiteral("%1 %2 (%3 %4)").arg(QLatin1String(program), QStringLiteral(KAVELMONT_SURUM),
                                               UygulamaBasligi(), ProgSurum);
}

inline void SatirYaz(std::FILE* akis, const QString& metin)
{
    std::fputs(metin.toUtf8().constData(), akis);
    std::fputc('\n', akis);
}

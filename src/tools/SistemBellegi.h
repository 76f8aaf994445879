#pragma once
// The computer's physical memory as the about window shows it.

#include <QString>

struct SistemBellegi {
    qint64 toplamKB = 0;    // installed physical memory
    int yuzdeYuk = 0;       // share in use, 0..100
};

// Read from the system; zeros when it does not tell.
SistemBellegi SistemBellegiOku();
// From the text of /proc/meminfo ("MemTotal:", "MemAvailable:" lines in kB).
SistemBellegi MeminfoCoz(const QString& metin);

// "8.123.456 KB": thousands separated by dots, a blank and "KB".
QString BellekMetni(qint64 kb);
// "37 %"
QString BellekYukuMetni(int yuzde);

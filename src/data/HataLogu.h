#pragma once
// The rolling error log (IniDizini() + "Hata.Ini"): one entry
// per error, made of the date and time, " - " and the message. Code page 1254,
// CR LF line ends, never more than HataLoguEnFazlaSatir lines: the oldest lines
// make room for the new entry.

#include <QDateTime>
#include <QString>

constexpr int HataLoguEnFazlaSatir = 751;

// Appends one entry to the log file `dosya`, creating the file and its folder
// when missing. A message with line breaks takes one line per part; the
// oldest lines of the file are dropped so that, with the new entry, the file
// holds at most HataLoguEnFazlaSatir lines (an entry longer than that keeps
// its first lines only). The file is replaced whole, so a failure never leaves
// a half-written log. Returns false when it could not be written: a failing
// error log has nowhere left to report to.
bool HataLoguEkle(const QString& dosya, const QString& mesaj,
                  const QDateTime& zaman = QDateTime::currentDateTime());

// The stamp an entry starts with: the date in the locale's short format and
// the time with seconds ("12.12.2026 14:06:36" in a Turkish locale).
QString HataLoguZamani(const QDateTime& zaman);

// The program's error log file, IniDizini() + "Hata.Ini".
QString HataIniYolu();

// Appends a dated entry to the program's error log; a failure to write it is
// ignored. Everything that records an error without showing it writes here.
void HataIniYaz(const QString& mesaj);

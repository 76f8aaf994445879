#pragma once
// Reading a date (and a date with a time) as a Turkish user types it: day,
// month, year in that order.
//
//   "13.12.2026", "13/12/2026", "13-12-2026", "1.3.26", "13.12"  with separators
//   "13122026", "131226", "1312"                                  digits only
//
// Separators are '.', '/' or '-' (mixed too). The year has four digits or two
// (a two-digit year is the one nearest to this year: within 50 years back and
// 49 ahead, so in 2026 "26" is 2026 and "85" is 1985); left out ("13.12",
// "1312") it is this year. Without separators the day and the month take two
// digits each (8 digits ddMMyyyy, 6 ddMMyy, 4 ddMM); other lengths are not
// guessed at. Blanks around the text are ignored; only blanks is empty.
//
// A time after the date, separated by blanks, is hours and minutes (optionally
// seconds) with ':' or '.': "14:30", "14.30", "9:05:10"; also digits only:
// "1430", "930", "9".

#include <QDate>
#include <QString>
#include <QTime>

struct TarihOkumasi {
    enum Durum { Bos, Gecerli, Gecersiz };
    Durum durum = Bos;
    QDate tarih;
    QTime saat;  // valid only when the text had a time

    bool bos() const { return durum == Bos; }
    bool gecerli() const { return durum == Gecerli; }
};

// A date alone; a text with a time after it is Gecersiz.
TarihOkumasi TarihMetniOku(const QString& metin, const QDate& bugun = QDate::currentDate());

// A date, optionally followed by a time.
TarihOkumasi TarihSaatMetniOku(const QString& metin, const QDate& bugun = QDate::currentDate());

// A time alone ("14:30", "1430"); Bos for blanks.
TarihOkumasi SaatMetniOku(const QString& metin);

// The message for a text that is not a date (or date and time).
QString GecersizTarihMesaji(const QString& metin, bool saatli = false);
// The message for a text that is not a time.
QString GecersizSaatMesaji(const QString& metin);

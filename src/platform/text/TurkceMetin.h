#pragma once

#include <QChar>
#include <QString>

// Turkish upper case as the program compares typed text with UPPER(column):
// I and ı become I, i and İ become İ, the lower-case Turkish letters ç ğ ö ş ü
// their capitals, and a to z A to Z. Every other character stays as it is,
// so the result does not depend on the machine's locale.
QString TurkceBuyuk(const QString& metin);
QChar TurkceBuyukHarf(QChar harf);

// Filters one typed character of a database user name: digits, A to Z and '_'
// pass, a to z and the twelve Turkish letters become the plain capital
// (ş -> S, İ and ı -> I ...), Backspace passes unchanged so the field stays
// editable. Anything else gives QChar(0): the key is dropped.
QChar KullaniciAdiHarfi(QChar harf);

// The shortest text that reads back as the same double, with '.' as decimal
// separator whatever the locale, for writing numbers into SQL text. Amounts
// are written in plain decimal; only values whose plain form Firebird cannot
// take as an exact literal (more than 18 digits) use exponent notation. A
// value that is not finite gives "NULL": it has no literal, and an invented
// number would be stored silently.
QString SqlSayi(double sayi);

// Text for inside an SQL literal: every apostrophe doubled.
QString SqlMetni(const QString& metin);

// The first character of the text (a whole pair for characters beyond the
// basic plane, e.g. emoji) that code page 1254 cannot hold; empty when every
// character fits. Such text would be stored as "?".
QString KodSayfasiDisiKarakter(const QString& metin);

// The Turkish message that refuses such a character, naming it (and the field,
// when given).
QString KodSayfasiDisiMesaji(const QString& karakter, const QString& alan = QString());

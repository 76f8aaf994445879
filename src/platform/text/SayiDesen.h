#pragma once

#include <QString>

// Number patterns in the style the program writes them (",0.00;-,0.00"):
// up to three sections separated by ';' for positive, negative and zero
// values; '0' a digit that is always shown, '#' a digit shown only when
// significant, '.' the place of the decimal separator, ',' anywhere before the
// decimal point asks for thousands grouping; other characters, and text in
// single or double quotes, are copied as they stand.
//
// Output always uses '.' for thousands and ',' for decimals, whatever the
// machine's locale. Rounding is half away from zero on the shortest decimal
// text of the value, so 2.675 with two decimals gives "2,68" although the
// nearest double lies just below it. A value that rounds to zero is shown as
// zero (zero section when present, no minus sign). Without a negative section
// a negative value gets a leading '-'. An empty pattern gives the value with
// up to 15 significant digits.
QString SayiBicimle(const QString& desen, double deger);

// Reads a number typed in the edit form back: optional sign, digits with
// optional '.' thousands groups (every group after the first exactly three
// digits) and an optional ',' with decimals: "1.234,56", "-12,5", "12",
// ",5". Blanks around the text are ignored. Anything else, also "12.5" (not a
// valid grouping, probably meant as a decimal point), sets *ok to false and
// returns 0 rather than a guessed value.
double SayiCoz(const QString& metin, bool* ok = nullptr);

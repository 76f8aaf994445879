#pragma once
// Amounts in words, as invoices print them: words joined without blanks
// inside a group of three digits, the scale word after each group and a
// blank between groups, the first letter upper-cased and " ." at the end
// ("Ikibin beş .").

#include <QString>

// One group of three characters (digits or blanks; a shorter text is
// right-aligned): "125" -> "yüzyirmibeş", "105" -> "yüzbeş", "010" -> "on".
QString UcHaneYaziyla(const QString& grup);

// A whole number given as digits: "1000" -> "Bin .", "3" -> "üç .",
// "0" and "" -> "". Of a text longer than 18 characters the last 18 count.
QString SayiYaziyla(const QString& rakamlar);

// The amount in words with the currency word after the whole part and the
// minor-unit word after the first `basamak` decimals (cut, not rounded):
// ("TL", "Kr", 2, 125.5) -> "Yüzyirmibeş . TL Elli . Kr", 125 ->
// "Yüzyirmibeş . TL " (final blank), 0 -> "". A negative amount reads
// "Eksi " followed by the words of its magnitude.
QString TutarYaziyla(const QString& paraBirimi, const QString& kucukBirim, int basamak, double tutar);

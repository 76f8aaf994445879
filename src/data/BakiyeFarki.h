#pragma once
// The one rule every side of a balance ("Borç" / "Alacak" / "Sıfır", "Giren" /
// "Çıkan" / "Sıfır") is decided on, in the program and in statements:
// debit − credit rounded to the money precision (ParaHassasiyeti decimals),
// so that sums with binary residue (0.1 + 0.2 against 0.3) read as settled
// wherever they are shown. BakiyeYonu (DmGenelU.h) gives the side's word
// from it: the debit word above 0, the credit word below, "Sıfır" at 0.

#include <QString>

double BakiyeFarki(double borc, double alacak);

// The same rule for a statement: "ROUND((borc) - (alacak), n)" with n the
// money precision, for a HAVING or WHERE that must agree with BakiyeYonu.
QString BakiyeFarkiSql(const QString& borcIfadesi, const QString& alacakIfadesi);

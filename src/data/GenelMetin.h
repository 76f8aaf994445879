#pragma once
// Small text rules: zero padding with a prefix, mobile numbers.

#include <QString>

// Pads the value with zeros to `genislik` characters counting the prefix.
// With taraf "SOL" the prefix comes first ("AISL" + "000" + "123"), with any
// other side the zeros do ("000" + "AISL" + "123"). A value already as wide
// gets no zeros.
QString OnekliSifirDoldur(const QString& onek, const QString& deger, int genislik, const QString& taraf);

// A mobile number as the SMS gateway takes it, "90-5XX-XXXXXXX": every
// character but the digits 0-9 is dropped, a leading "5" gets a "0", then
// eleven digits "05..." or twelve digits "905..." are accepted. Anything
// else, and an empty text, gives "????????????".
QString CepTelefonuDuzelt(const QString& telefon);

#pragma once

// The amount rounded to `basamak` decimals (0 and above). The amount is taken
// as the decimal the program shows (15 significant digits), so 2.675 is an
// exact half; an exact half goes to the even neighbour (0.125 -> 0.12,
// 0.375 -> 0.38). Negative amounts keep their sign: the magnitude is rounded.
double Yuvarla(int basamak, double tutar);

#pragma once
// The money precision and the money patterns of the whole program: every
// window shows amounts with ParaGosterimFormati and edits them with
// ParaDuzenlemeFormati; rounding and amounts in words take ParaHassasiyeti.
// They follow the laboratory's AYAR.PARA_HAS (HassasiyetAyarla).

#include <QString>

// Decimals of money amounts, 0 to 5.
extern int ParaHassasiyeti;
// ",0.00;-,0.00" for two decimals.
extern QString ParaGosterimFormati;
// "0.00;-0.00" for two decimals.
extern QString ParaDuzenlemeFormati;

// Sets the three from a number of decimals. Values below 0 count as 0 and
// values above 5 as 5: the patterns have room for five decimals, and rounding
// to more decimals than are shown would hide differences from the user.
void ParaFormatiHazirla(int basamak);

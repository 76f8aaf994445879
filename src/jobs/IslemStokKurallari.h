#pragma once
// The rules of a job line's stock rows (STOK_HR rows with BLMASKODU = the
// line's key) while the job card is open: a stock row added, changed or
// deleted puts the job into edit, so that it is saved with the job (one unit
// of work) and undone when the job is cancelled. Saving a row: a quantity
// ("Miktar belirtmelisiniz...") and a stock card ("Stok belirtmelisiniz...")
// are required; the row goes out ("2") for the job's doctor, on the line's
// date, with the card's code and name, and its description begins with the
// sentence naming the use (once: a description that already begins with it
// keeps it as it is), cut to its column.

#include <QString>

class IslemKurallari;
class TD_Genel;

// Hangs the rules on the movement dataset of the module of k.
void IslemStokKurallariKur(IslemKurallari& k);

// The sentence put in front of a job stock row's description.
QString IslemStokCumlesi(const QString& hekimAdi, const QString& hekimSoyadi, const QString& hastaAdi,
                         const QString& hastaSoyadi, const QString& islemTanimi);
// The description of a saved row: the sentence + the text, unless the text
// already begins with the sentence (as far as the column holds it); cut to
// genislik characters.
QString IslemStokAciklamasi(const QString& cumle, const QString& mevcut, int genislik);

#pragma once
// Document numbering: accounts, account movements, cash movements, jobs,
// invoices and stock cards get their codes from server generators, as
// prefix + zero-padded number + suffix, when the series' automatic flag in the
// settings row is "1" and the field is left empty.
//
// The generator alone decides the numbers: each value is drawn in the
// numbering transaction, committed at once, so two workstations never get the
// same one. The settings row only mirrors the next number for the settings
// window.

#include <QString>

#include <vector>

class TD_Genel;

struct NumaraSerisi {
    QString veriSeti;  // "Cari_Ds": the shared dataset whose field is numbered
    QString alan;      // "CARIKODU"
    QString otomatik;  // "CROTONO": "1" = numbering on
    QString sonraki;   // "CRNO": the next number, as the settings window shows it
    QString basamak;   // "CRBASSAYI": digit rule, e.g. "5 Basamağa tamamla"
    QString basEk;     // "CRBASEK"
    QString sonEk;     // "CRSONEK"
    QString uretec;    // "CARIKODU_GEN"
    QString ad;        // "cari kodu": how messages name the number
};

// The six series, in the order account code, account movement, cash movement,
// job, invoice, stock code.
const std::vector<NumaraSerisi>& NumaraSerileri();
// The series whose next-number column is sonrakiKolon ("ISLEMNO"); throws
// std::out_of_range for an unknown column.
const NumaraSerisi& NumaraSerisiBul(const QString& sonrakiKolon);

// Fills the series' field of the row being saved when it holds the empty text
// (blanks are kept as typed) and the settings row has the series switched on.
// The drawn value is consumed whether or not the document is saved later; the
// settings row's next-number column becomes value + 1 through its own small
// update in the numbering transaction, so nothing else pending in the main
// transaction is committed by it and no other setting is overwritten. True
// when a number was given. A generator that cannot be read refuses the save
// with a message (SessizIptal).
bool OtomatikNumaraVer(TD_Genel& genel, const NumaraSerisi& seri);

// Hangs OtomatikNumaraVer of every series on the numbering chain of its dataset.
void NumaralamaKur(TD_Genel& genel);

// Sets the next number of a series from the text the user typed: a whole
// number of at least 1, else the message "Minimum sayı olarak 1 değerini
// girebilirsiniz..." and nothing changes. The settings row is saved with the
// number (its save rule may refuse: SessizIptal goes on to the caller), then
// the generator is set so that the next number drawn is exactly this one.
// True when the number was applied.
bool SonrakiNumaraUygula(TD_Genel& genel, const NumaraSerisi& seri, const QString& metin);

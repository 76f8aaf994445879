#pragma once
// The band-report engine: lays out the band pages of a design over the
// program's datasets into pages of drawing items.
//
// A page is laid out once; the page count it gives is the counting pass that
// the page-dependent items ("PRINTOPTION") need, and they are settled before
// anything is painted. Plain pages follow the row control fields of their
// dataset (QR_EK, QR_KOMUT, QR_SATIRIPTAL); invoice forms print a fixed
// number of line rows per page; pages with several columns are label sheets.

#include "reports/RaporBaglama.h"
#include "reports/RaporSayfalari.h"

#include <QColor>

// Applies a QR_EK value to a row's band: the font style starts plain, then
// every item closed by "|" sets the band colour ("COLOR="), font size,
// colour or adds a style; other items and text after the last "|" are skipped.
void SatirEkiUygula(const QString& ek, YaziTanimi& yazi, QColor& renk);
// A colour as the designs write it: "clYellow", "$0000FFFF" (blue, green,
// red), "65535", or "#rrggbb". Invalid for anything else.
QColor RaporRengi(const QString& metin);

// Rows per page of an invoice form: "HAREKETSAYISI", 10 when it is missing,
// unreadable or not above zero (a page of no rows cannot hold the lines).
int FaturaSatirSayisi(const RaporSayfasi& sayfa);
// Height of its line area: "HAREKETALANIYUKSEKLIK", 100 when unreadable.
double FaturaAlanYuksekligi(const RaporSayfasi& sayfa);

// What the user is told once when the watchdog interrupted an expression.
QString IfadeKesildiMesaji(const QString& ifade);

// Lays out every band page of the design in file order (several pages make
// one composite report). The design must have been bound (RaporuBagla).
std::vector<CiktiSayfasi> BantRaporuHazirla(const RaporTanimi& rapor, const RaporSorulari& sorular);
std::vector<CiktiSayfasi> BantSayfasiHazirla(const RaporSayfasi& sayfa, const RaporSorulari& sorular);

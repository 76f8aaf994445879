#pragma once
// The text-report engine for dot-matrix printers: pages in characters and
// lines, Turkish letters written as their plain Latin twins, page-dependent
// labels, running totals, and the printer's control sequences around the
// pages.

#include "reports/RaporBaglama.h"
#include "reports/RaporSayfalari.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

struct MetinCiktisi {
    int genislik = 80, yukseklik = 66;  // characters, lines
    std::vector<QStringList> sayfalar;  // every page `yukseklik` lines

    // ESC @, ESC C + page length, SI when wider than 150 characters; the
    // pages with CR LF line ends separated by FF; DC2 (when SI was sent) and FF.
    QByteArray bayt() const;
};

// Ç→C, Ğ→G, Ö→O, Ü→U, İ→I, Ş→S and their small letters.
QString TurkceHarfleriDegistir(const QString& metin);
// What a dot-matrix printer gets: the Turkish letters as above and every
// other character outside plain ASCII as its nearest plain character (an em
// dash as "-", curly quotes as straight ones, é as e), one for one; "?" for
// what has none.
QString NoktaVurusluMetin(const QString& metin);

// Lays out every text page of the design in file order (several pages make
// one composite report with the width and height of the last page).
MetinCiktisi MetinRaporuHazirla(const RaporTanimi& rapor, const RaporSorulari& sorular);

// The text pages as pictures can show them (preview): a fixed-pitch font,
// ten characters to the inch (seventeen when condensed), six lines to the inch.
std::vector<CiktiSayfasi> MetinSayfalari(const MetinCiktisi& cikti);

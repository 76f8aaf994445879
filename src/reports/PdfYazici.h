#pragma once
// A PDF 1.4 writer for laid-out report pages, a page at a time.
//
// Texts stay text: each font the pages use is embedded once per file as a
// CID font (its TrueType outlines cut down to the glyphs used, glyph ids
// kept), with the widths and a ToUnicode map, so the text can be searched,
// copied and read back. Texts are laid out by Qt with the same font at the
// same resolution the rest of the report engine measures with, and placed
// glyph for glyph where QPainter::drawText would put them; what is written
// per text is one positioned TJ, shaped once per distinct text.
//
// Lines, frames, fills and barcode bars are PDF paths; pictures are image
// XObjects written once per file (JPEG bytes passed through when the page
// carries them, else Flate). Page streams are compressed with zlib.

#include "reports/RaporSayfalari.h"

#include <QString>

#include <memory>

class QIODevice;

class PdfYazici {
public:
    // Writes into `cihaz` (already open for writing); nothing is closed here.
    PdfYazici(QIODevice& cihaz, const QString& baslik);
    ~PdfYazici();
    PdfYazici(const PdfYazici&) = delete;
    PdfYazici& operator=(const PdfYazici&) = delete;

    // The page on a PDF page of its own paper size and orientation.
    bool sayfaYaz(const CiktiSayfasi& sayfa, QString* hata = nullptr);
    // Fonts, resources, the page tree, the cross-reference table.
    bool bitir(QString* hata = nullptr);
    int sayfaSayisi() const;

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};

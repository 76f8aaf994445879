#pragma once
// The laid-out pages of a band report: what is drawn where, in millimetres
// from the paper's top left corner. The engine fills them once; preview,
// printer, PDF and pictures all paint the same pages.

#include "reports/RaporTanimi.h"

#include <QImage>
#include <QRectF>

#include <variant>
#include <vector>

class QFont;
class QPaintDevice;
class QPainter;

struct CizilenMetin {
    QRectF kutu;
    QString metin;
    YaziTanimi yazi;
    QColor zemin;  // invalid: transparent
    Hizalama hizalama = Hizalama::Sol;
    bool kaydirma = false;
    bool kirp = true;  // clipped to its box (not for auto-sized items)
    int derece = 0;
    CerceveTanimi cerceve;
};

struct CizilenSekil {
    QRectF kutu;
    SekilTuru sekil = SekilTuru::Dikdortgen;
    QColor dolgu, cizgi = Qt::black;
    double kalinlik = 1;  // points
};

struct CizilenResim {
    QRectF kutu;
    QImage resim;
    bool ortala = false, sigdir = true;
    QByteArray kaynak;  // the bytes it was decoded from: a JPEG goes into a PDF as it is
};

// A filled rectangle: band colours, barcode bars.
struct CizilenKutu {
    QRectF kutu;
    QColor renk;
};

using CizimOgesi = std::variant<CizilenKutu, CizilenMetin, CizilenSekil, CizilenResim>;

struct CiktiSayfasi {
    double genislik = 210, yukseklik = 297;  // paper, millimetres
    std::vector<CizimOgesi> ogeler;
};

// Paints one page into `hedef` (device pixels of the painter), scaled to fit
// exactly: a page drawn into a rectangle of another shape is stretched.
void SayfaCiz(QPainter& p, const CiktiSayfasi& sayfa, const QRectF& hedef);
// The page as a picture at `dpi` dots per inch, white background.
QImage SayfaResmi(const CiktiSayfasi& sayfa, double dpi);
// Every text on the page in drawing order (tests and the preview's search).
QStringList SayfaMetinleri(const CiktiSayfasi& sayfa);

// Texts are laid out and measured at the PDF's resolution, where they come
// out finest: the font a text is drawn in, resolved for a surface of that
// resolution (the measures below and the PDF writer use the same one).
constexpr double OlcuDpi = 1200;
QFont YaziYap(const YaziTanimi& yazi);
QFont OlcuYazisi(const YaziTanimi& yazi);
const QPaintDevice* OlcuYuzeyi();

// Millimetres a text needs in a font: its width on one line, and its height
// when wrapped into `genislik` millimetres. Needs a QGuiApplication (fonts).
double MetinGenisligi(const YaziTanimi& yazi, const QString& metin);
double SarilmisYukseklik(const YaziTanimi& yazi, const QString& metin, double genislik);
// The texts on the page that do not fit their box (cut at its edge when
// painted): single lines wider than the box, wrapped texts taller than it.
// Rotated texts and texts that are not clipped are left out.
QStringList KesilenMetinler(const CiktiSayfasi& sayfa);

/*
 * Encodes a value with libzint and turns the resulting vector symbol into the page's drawing
 * items, scaled into a box in millimetres. The name table drives both the type list offered to the
 * designer and the case-insensitive lookup in BarkodCiz. Each successful draw adds a white
 * background, then the symbol's rectangles, then its human-readable texts, in that order.
 */
#include "reports/Barkod.h"

#include <zint.h>

#include <memory>

namespace {

// One row of the type table: the name as written in report files and the libzint symbology it maps
// to.
struct Tip {
    const char* ad;
    int sembol;
};

// EAN_8 and EAN_13 map to the same symbology.
const Tip tipler[] = {
    {"UPC_A", BARCODE_UPCA},
    {"UPC_E", BARCODE_UPCE},
    {"EAN_8", BARCODE_EANX},
    {"EAN_13", BARCODE_EANX},
    {"Interleaved2of5", BARCODE_C25INTER},
    {"Codabar", BARCODE_CODABAR},
    {"Code11", BARCODE_CODE11},
    {"Code39", BARCODE_CODE39},
    {"Code93", BARCODE_CODE93},
    {"Code128", BARCODE_CODE128},
    {"QRCode", BARCODE_QRCODE},
};

// Deleter for the unique_ptr, so the symbol is freed on every return path, including the failure
// path that still reads errtxt.
struct SembolSil {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

QStringList BarkodTipleri()
{
    QStringList s;
    for (const auto& t : tipler)
        s << QString::fromLatin1(t.ad);
    return s;
}

bool BarkodCiz(const QString& tip, const QString& kod, bool kodGoster, const QRectF& kutu,
               std::vector<CizimOgesi>& ogeler, QString* hata)
{
    const Tip* bulunan = nullptr;
    // The loop does not stop at a match, but no two names are equal ignoring case, so at most one
    // entry matches.
    for (const auto& t : tipler)
        if (tip.compare(QLatin1String(t.ad), Qt::CaseInsensitive) == 0)
            bulunan = &t;
    if (!bulunan) {
        if (hata)
            *hata = QStringLiteral("Bilinmeyen barkod tipi: ") + tip;
        return false;
    }
    if (kod.isEmpty())
        return true;  // nothing to draw for an empty value
    std::unique_ptr<zint_symbol, SembolSil> s(ZBarcode_Create());
    const bool qr = bulunan->sembol == BARCODE_QRCODE;
    s->symbology = bulunan->sembol;
    s->input_mode = UNICODE_MODE;
    // Only linear codes get the printed value beneath them.
    s->show_hrt = kodGoster && !qr ? 1 : 0;
    // Quiet zones, so that scanners find the code's edges on any background.
    s->whitespace_width = qr ? 4 : 10;
    s->whitespace_height = qr ? 4 : 0;
    if (qr)
        s->option_1 = 2;  // error correction level M
    const QByteArray veri = kod.toUtf8();
    const int sonuc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(veri.constData()), int(veri.size()));
    // Both encoding and vector building can fail, and anything below ZINT_ERROR (a warning) still
    // draws.
    if (sonuc >= ZINT_ERROR || ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector) {
        if (hata)
            *hata = QString::fromLatin1(s->errtxt);
        return false;
    }
    const zint_vector& v = *s->vector;
    // Returns false without setting hata.
    if (v.width <= 0 || v.height <= 0)
        return false;
    // Linear codes are stretched separately on each axis, e.g. a 100×50 symbol in a 50×20 box
    // gives sx 0.5 and sy 0.4.
    double sx = kutu.width() / v.width, sy = kutu.height() / v.height;
    QPointF basla = kutu.topLeft();
    if (qr) {
        // Square modules: the smaller scale, centred in the box.
        sx = sy = std::min(sx, sy);
        basla += QPointF((kutu.width() - v.width * sx) / 2, (kutu.height() - v.height * sy) / 2);
    }
    // The white background is pushed first, so the bars drawn after it stay readable on a coloured
    // page.
    ogeler.push_back(CizilenKutu{QRectF(basla, QSizeF(v.width * sx, v.height * sy)), Qt::white});
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        ogeler.push_back(CizilenKutu{QRectF(basla.x() + r->x * sx, basla.y() + r->y * sy, r->width * sx, r->height * sy),
                                     r->colour == 8 ? QColor(Qt::white) : QColor(Qt::black)});
    // The string's y is treated as its baseline, so the box starts one text height above it;
    // halign 1 anchors the left edge, 2 the right edge, anything else the centre.
    for (const zint_vector_string* t = v.strings; t; t = t->next) {
        CizilenMetin m;
        m.metin = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
        const double yukseklik = t->fsize * sy;
        const double genislik = t->width > 0 ? t->width * sx : kutu.width();
        const double x = basla.x() + t->x * sx;
        m.kutu = QRectF(t->halign == 1 ? x : t->halign == 2 ? x - genislik : x - genislik / 2,
                        basla.y() + t->y * sy - yukseklik, genislik, yukseklik * 1.2);
        // Converts the height from millimetres to points.
        m.yazi.boyut = yukseklik * 72.0 / 25.4 * 0.9;
        m.hizalama = t->halign == 1 ? Hizalama::Sol : t->halign == 2 ? Hizalama::Sag : Hizalama::Orta;
        m.kirp = false;
        ogeler.push_back(m);
    }
    return true;
}

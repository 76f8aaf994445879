#pragma once
// Checking the report PDF writer against Qt's own PDF engine: the same pages
// painted through QPdfWriter by the preview's painter (the picture the user
// sees), both files rasterised by pdftoppm and compared pixel by pixel, and
// their text as pdftotext reads it.

#include "reports/RaporDisaAktar.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace pdfkarsilastirma {

// The pages through Qt's PDF engine at the resolution the engine lays texts
// out at, each on its own paper.
inline bool QtPdfYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& dosya)
{
    QPdfWriter pdf(dosya);
    pdf.setResolution(int(OlcuDpi));
    auto duzen = [](const CiktiSayfasi& s) {
        const bool yatay = s.genislik > s.yukseklik;
        const QSizeF dikey = yatay ? QSizeF(s.yukseklik, s.genislik) : QSizeF(s.genislik, s.yukseklik);
        return QPageLayout(QPageSize(dikey, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                           yatay ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    };
    QPainter p;
    for (size_t i = 0; i < sayfalar.size(); ++i) {
        const CiktiSayfasi& s = sayfalar[i];
        pdf.setPageLayout(duzen(s));
        if (i == 0) {
            if (!p.begin(&pdf))
                return false;
        } else {
            pdf.newPage();
        }
        const double mm = OlcuDpi / 25.4;
        SayfaCiz(p, s, QRectF(0, 0, s.genislik * mm, s.yukseklik * mm));
    }
    return p.end();
}

inline QString KomutCiktisi(const QString& program, const QStringList& argumanlar)
{
    QProcess p;
    p.start(program, argumanlar);
    if (!p.waitForFinished(600000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString Metni(const QString& pdf)
{
    return KomutCiktisi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The text within whole points of the paper: Qt rounds a paper's size to
// whole points, and pdftotext leaves out what lies beyond the page's edge.
inline QString TamNoktaMetni(const QString& pdf, const std::vector<CiktiSayfasi>& sayfalar)
{
    double en = 1e9, boy = 1e9;
    for (const auto& s : sayfalar) {
        en = std::min(en, s.genislik * 72.0 / 25.4);
        boy = std::min(boy, s.yukseklik * 72.0 / 25.4);
    }
    return KomutCiktisi(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
                         QStringLiteral("0"), QStringLiteral("-W"), QString::number(int(en)), QStringLiteral("-H"),
                         QString::number(int(boy)), pdf, QStringLiteral("-")});
}

// Page n (from 1) of the file at `dpi`, as pdftoppm draws it.
inline QImage Resmi(const QString& pdf, int n, int dpi, const QString& klasor)
{
    const QString onEk = klasor + QStringLiteral("/s");
    KomutCiktisi(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                          QString::number(n), QStringLiteral("-l"), QString::number(n),
                                          QStringLiteral("-singlefile"), pdf, onEk});
    QImage r(onEk + QStringLiteral(".png"));
    QFile::remove(onEk + QStringLiteral(".png"));
    return r.convertToFormat(QImage::Format_RGB32);
}

// Pixels of `a` that differ clearly (more than `esik` in a channel) from
// every pixel within one pixel of the same place in `b`, and the other way
// round: anti-aliased edges a fraction of a pixel apart do not count, a text
// moved, missing or in another font does. Qt rounds a paper's size to whole
// points (A4: 595 x 842), so the pictures may differ by a pixel in size: the
// area both have is compared. -1 when the sizes differ by more.
inline long FarkliPikseller(QImage a, QImage b, int esik = 96)
{
    if (std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1)
        return -1;
    const QRect ortak(0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height()));
    a = a.copy(ortak);
    b = b.copy(ortak);
    auto yakin = [esik](QRgb x, QRgb y) {
        return std::abs(qRed(x) - qRed(y)) <= esik && std::abs(qGreen(x) - qGreen(y)) <= esik
               && std::abs(qBlue(x) - qBlue(y)) <= esik;
    };
    auto tekYon = [&](const QImage& p, const QImage& q) {
        long n = 0;
        for (int y = 0; y < p.height(); ++y) {
            const auto* sp = reinterpret_cast<const QRgb*>(p.constScanLine(y));
            for (int x = 0; x < p.width(); ++x) {
                bool bulundu = false;
                for (int dy = -1; dy <= 1 && !bulundu; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= q.height())
                        continue;
                    const auto* sq = reinterpret_cast<const QRgb*>(q.constScanLine(yy));
                    for (int dx = -1; dx <= 1 && !bulundu; ++dx) {
                        const int xx = x + dx;
                        if (xx >= 0 && xx < q.width() && yakin(sp[x], sq[xx]))
                            bulundu = true;
                    }
                }
                if (!bulundu)
                    ++n;
            }
        }
        return n;
    };
    return tekYon(a, b) + tekYon(b, a);
}

}  // namespace pdfkarsilastirma

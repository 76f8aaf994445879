#include "reports/RaporDisaAktar.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
constexpr double Twip = 1.0 / 1440.0;  // inches
constexpr int PdfCozunurlugu = 1200;
}  // namespace

bool PdfYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& dosya, const QString& baslik, QString* hata)
{
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly)) {
        if (hata)
            *hata = f.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&f);
        pdf.setResolution(PdfCozunurlugu);
        pdf.setTitle(baslik);
        pdf.setCreator(QStringLiteral("Kavelmont"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p;
        if (!p.begin(&pdf)) {
            if (hata)
                *hata = QStringLiteral("PDF dosyası hazırlanamadı.");
            f.cancelWriting();
            return false;
        }
        const double d = PdfCozunurlugu * Twip;
        const QRectF yer(QPointF(100 * d, 100 * d), QPointF(11905 * d, 16837 * d));
        for (size_t i = 0; i < sayfalar.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            SayfaCiz(p, sayfalar[i], yer);
        }
        p.end();
    }
    if (!f.commit()) {
        if (hata)
            *hata = f.errorString();
        return false;
    }
    return true;
}

QStringList ResimleriYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& klasor, const QString& onEk,
                         const QString& uzanti, double dpi, QString* hata)
{
    QDir().mkpath(klasor);
    QStringList dosyalar;
    for (size_t i = 0; i < sayfalar.size(); ++i) {
        QImage resim = SayfaResmi(sayfalar[i], dpi);
        {
            QPainter p(&resim);
            p.setPen(Qt::black);
            p.drawRect(0, 0, resim.width() - 1, resim.height() - 1);
        }
        const QString yol = QDir(klasor).filePath(onEk + QString::number(i + 1) + QLatin1Char('.') + uzanti);
        if (!resim.save(yol)) {
            if (hata)
                *hata = yol + QStringLiteral(" yazılamadı.");
            return {};
        }
        dosyalar << yol;
    }
    return dosyalar;
}

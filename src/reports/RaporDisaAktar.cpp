#include "reports/RaporDisaAktar.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
constexpr int PdfCozunurlugu = 1200;

// The page's own paper: its size, and landscape when it is wider than long.
QPageLayout sayfaDuzeni(const CiktiSayfasi& s)
{
    const bool yatay = s.genislik > s.yukseklik;
    const QSizeF dikey = yatay ? QSizeF(s.yukseklik, s.genislik) : QSizeF(s.genislik, s.yukseklik);
    return QPageLayout(QPageSize(dikey, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       yatay ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QRectF tamSayfa(const CiktiSayfasi& s)
{
    const double mm = PdfCozunurlugu / 25.4;
    return QRectF(0, 0, s.genislik * mm, s.yukseklik * mm);
}
}  // namespace

PdfAkisi::PdfAkisi(const QString& dosya, const QString& baslik) : dosya_(dosya), baslik_(baslik) {}

PdfAkisi::~PdfAkisi()
{
    if (!bitti_)
        vazgec();
}

bool PdfAkisi::sayfaEkle(const CiktiSayfasi& sayfa, QString* hata)
{
    if (!dosyaAcik_) {
        dosya_.setDirectWriteFallback(false);
        if (!dosya_.open(QIODevice::WriteOnly)) {
            if (hata)
                *hata = dosya_.errorString();
            return false;
        }
        dosyaAcik_ = true;
        pdf_ = std::make_unique<QPdfWriter>(&dosya_);
        pdf_->setResolution(PdfCozunurlugu);
        pdf_->setTitle(baslik_);
        pdf_->setCreator(QStringLiteral("Kavelmont"));
        pdf_->setPageLayout(sayfaDuzeni(sayfa));
        if (!p_.begin(pdf_.get())) {
            if (hata)
                *hata = QStringLiteral("PDF dosyası hazırlanamadı.");
            vazgec();
            return false;
        }
    } else {
        // A page of another paper gets that paper; the next page starts on it.
        pdf_->setPageLayout(sayfaDuzeni(sayfa));
        pdf_->newPage();
    }
    SayfaCiz(p_, sayfa, tamSayfa(sayfa));
    ++sayfaSayisi_;
    return true;
}

bool PdfAkisi::bitir(QString* hata)
{
    if (!dosyaAcik_) {
        if (hata)
            *hata = QStringLiteral("Raporda yazılacak sayfa yok.");
        return false;
    }
    p_.end();
    pdf_.reset();
    bitti_ = true;
    if (!dosya_.commit()) {
        if (hata)
            *hata = dosya_.errorString();
        return false;
    }
    return true;
}

void PdfAkisi::vazgec()
{
    if (p_.isActive())
        p_.end();
    pdf_.reset();
    if (dosyaAcik_)
        dosya_.cancelWriting();
    bitti_ = true;
}

bool PdfYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& dosya, const QString& baslik, QString* hata)
{
    PdfAkisi akis(dosya, baslik);
    if (sayfalar.empty()) {
        // An empty report still writes a (blank) page, as before.
        if (!akis.sayfaEkle(CiktiSayfasi{}, hata))
            return false;
    }
    for (const auto& s : sayfalar)
        if (!akis.sayfaEkle(s, hata))
            return false;
    return akis.bitir(hata);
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

#include "reports/RaporDisaAktar.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>

PdfAkisi::PdfAkisi(const QString& dosya, const QString& baslik) : dosya_(dosya), baslik_(baslik) {}

PdfAkisi::~PdfAkisi()
{
    if (!bitti_)
        vazgec();
}

bool PdfAkisi::sayfaEkle(const CiktiSayfasi& sayfa, QString* hata)
{
    if (bitti_) {
        if (hata)
            *hata = QStringLiteral("PDF dosyası kapandı; sayfa eklenemez.");
        return false;
    }
    if (!dosyaAcik_) {
        dosya_.setDirectWriteFallback(false);
        if (!dosya_.open(QIODevice::WriteOnly)) {
            if (hata)
                *hata = dosya_.errorString();
            return false;
        }
        dosyaAcik_ = true;
        pdf_ = std::make_unique<PdfYazici>(dosya_, baslik_);
    }
    if (!pdf_->sayfaYaz(sayfa, hata)) {
        vazgec();
        return false;
    }
    ++sayfaSayisi_;
    return true;
}

bool PdfAkisi::bitir(QString* hata)
{
    if (bitti_) {
        if (hata)
            *hata = QStringLiteral("PDF dosyası yazılmadan bırakıldı.");
        return false;
    }
    if (!dosyaAcik_) {
        if (hata)
            *hata = QStringLiteral("Raporda yazılacak sayfa yok.");
        return false;
    }
    const bool yazildi = pdf_->bitir(hata);
    pdf_.reset();
    bitti_ = true;
    if (!yazildi) {
        dosya_.cancelWriting();
        return false;
    }
    if (!dosya_.commit()) {
        if (hata)
            *hata = dosya_.errorString();
        return false;
    }
    return true;
}

void PdfAkisi::vazgec()
{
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

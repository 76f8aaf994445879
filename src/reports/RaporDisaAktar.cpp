#include "reports/RaporDisaAktar.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
// Pages laid out but not yet written: enough to keep the worker busy, few
// enough that a long report never holds more than a handful.
constexpr size_t BekleyenSayfaSiniri = 4;
}  // namespace

// The writer lives wholly on the worker thread: Qt's font engines that laid
// out the texts belong to the thread that made them and go with it, so the
// fonts are embedded (bitir) before the thread ends.
struct PdfAkisi::Isci {
    std::mutex kilit;
    std::condition_variable degisti;
    std::deque<CiktiSayfasi> kuyruk;
    bool kapan = false, iptal = false, hataVar = false;
    QString hata;
    std::thread is;

    void calis(QIODevice& cihaz, const QString& baslik)
    {
        PdfYazici pdf(cihaz, baslik);
        std::unique_lock k(kilit);
        while (true) {
            degisti.wait(k, [this] { return iptal || kapan || !kuyruk.empty(); });
            if (iptal)
                return;
            if (kuyruk.empty() && kapan)
                break;
            CiktiSayfasi sayfa = std::move(kuyruk.front());
            kuyruk.pop_front();
            k.unlock();
            degisti.notify_all();
            QString h;
            const bool tamam = pdf.sayfaYaz(sayfa, &h);
            k.lock();
            if (!tamam) {
                hataSakla(h);
                return;
            }
        }
        k.unlock();
        QString h;
        const bool tamam = pdf.bitir(&h);
        k.lock();
        if (!tamam)
            hataSakla(h);
    }

    void hataSakla(const QString& h)  // with `kilit` held
    {
        hataVar = true;
        hata = h.isEmpty() ? QStringLiteral("PDF dosyası yazılamadı.") : h;
        kuyruk.clear();
        degisti.notify_all();
    }
};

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
        isci_ = std::make_unique<Isci>();
        isci_->is = std::thread([this] { isci_->calis(dosya_, baslik_); });
    }
    {
        std::unique_lock k(isci_->kilit);
        isci_->degisti.wait(k, [this] { return isci_->hataVar || isci_->kuyruk.size() < BekleyenSayfaSiniri; });
        if (!isci_->hataVar)
            isci_->kuyruk.push_back(sayfa);
    }
    if (isciHatasi(hata)) {
        vazgec();
        return false;
    }
    isci_->degisti.notify_all();
    ++sayfaSayisi_;
    return true;
}

bool PdfAkisi::isciHatasi(QString* hata)
{
    std::lock_guard k(isci_->kilit);
    if (isci_->hataVar && hata)
        *hata = isci_->hata;
    return isci_->hataVar;
}

// Lets the worker write what is queued (or drop it when `iptal`) and waits for it.
void PdfAkisi::isciyiDurdur(bool iptal)
{
    if (!isci_)
        return;
    {
        std::lock_guard k(isci_->kilit);
        (iptal ? isci_->iptal : isci_->kapan) = true;
    }
    isci_->degisti.notify_all();
    if (isci_->is.joinable())
        isci_->is.join();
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
    isciyiDurdur(false);  // the worker writes what is queued and the file's end
    const bool yazildi = !isciHatasi(hata);
    isci_.reset();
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
    isciyiDurdur(true);
    isci_.reset();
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

#pragma once
// Laid-out pages into files: a vector PDF (text stays text, fonts embedded)
// and pictures of the pages.

#include "reports/PdfYazici.h"
#include "reports/RaporSayfalari.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>

// A PDF written a page at a time, so a long report need not hold all its
// pages. Each page keeps its paper's size and orientation. The file appears
// only when bitir() succeeds; vazgec() (or destruction before bitir) leaves
// whatever was there before untouched.
//
// Pages are written by a worker thread of their own while the engine lays
// out the next ones (a few pages wait at most); a page the worker could not
// write is reported by the next sayfaEkle() or by bitir().
class PdfAkisi {
public:
    PdfAkisi(const QString& dosya, const QString& baslik);
    ~PdfAkisi();
    PdfAkisi(const PdfAkisi&) = delete;
    PdfAkisi& operator=(const PdfAkisi&) = delete;

    bool sayfaEkle(const CiktiSayfasi& sayfa, QString* hata = nullptr);
    bool bitir(QString* hata = nullptr);
    void vazgec();
    int sayfaSayisi() const { return sayfaSayisi_; }

private:
    struct Isci;
    bool isciHatasi(QString* hata);
    void isciyiDurdur(bool iptal);

    QSaveFile dosya_;
    QString baslik_;
    std::unique_ptr<Isci> isci_;
    bool dosyaAcik_ = false, bitti_ = false;
    int sayfaSayisi_ = 0;
};

// Every page on its own PDF page of the page's paper size and orientation.
// The file is replaced only when it was written completely; false with
// `hata` otherwise.
bool PdfYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& dosya, const QString& baslik, QString* hata = nullptr);

// Page n as klasor + onEk + n + "." + uzanti (png, jpg ...), numbered from 1,
// a one-pixel frame along each picture's edge as the mailed pages had it.
// Returns the files written; empty with `hata` when one could not be written.
QStringList ResimleriYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& klasor, const QString& onEk,
                         const QString& uzanti, double dpi, QString* hata = nullptr);

#pragma once
// Laid-out pages into files: a vector PDF (text stays text, fonts embedded)
// and pictures of the pages.

#include "reports/RaporSayfalari.h"

#include <QString>
#include <QStringList>

// Every page on its own A4 page, inside the rectangle from (100, 100) to
// (11905, 16837) twips, whatever the report's paper. The file is replaced
// only when it was written completely; false with `hata` otherwise.
bool PdfYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& dosya, const QString& baslik, QString* hata = nullptr);

// Page n as klasor + onEk + n + "." + uzanti (png, jpg ...), numbered from 1,
// a one-pixel frame along each picture's edge as the mailed pages had it.
// Returns the files written; empty with `hata` when one could not be written.
QStringList ResimleriYaz(const std::vector<CiktiSayfasi>& sayfalar, const QString& klasor, const QString& onEk,
                         const QString& uzanti, double dpi, QString* hata = nullptr);

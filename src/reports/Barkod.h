#pragma once
// Barcodes and QR codes through libzint, turned into the rectangles and
// texts of a laid-out page (so they stay vector graphics in a PDF).

#include "reports/RaporSayfalari.h"

#include <QString>
#include <QStringList>

// The barcode types the designer offers, as they are written in report files.
QStringList BarkodTipleri();

// Draws `kod` as a barcode of `tip` into `kutu` (millimetres). A code the
// type cannot carry (letters in an EAN) gives false and `hata` says why;
// nothing is added then.
bool BarkodCiz(const QString& tip, const QString& kod, bool kodGoster, const QRectF& kutu,
               std::vector<CizimOgesi>& ogeler, QString* hata = nullptr);

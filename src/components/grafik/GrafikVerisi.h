#pragma once
// What the chart window draws, without widgets: a source of rows (a dataset
// or a row model), the column naming each point, a title, and one or more
// series, each a value column with its title and display pattern.
//
// The points are read from the first row on; a row whose value cannot be read
// as a number ends the reading there, with the points read so far kept.

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class DatasetBase;
class QAbstractItemModel;

struct GrafikSerisi {
    QString alan;    // the value column
    QString baslik;  // the series' title ("Borc")
    QString format;  // the program's number pattern (",0.00;-,0.00"); empty: plain
};

struct GrafikVerisi {
    QPointer<DatasetBase> veriSeti;     // either this ...
    QPointer<QAbstractItemModel> model; // ... or a model whose header names the columns
    QString etiketAlani;
    QString baslik;
    QList<GrafikSerisi> seriler;
};

// One point of a series.
struct GrafikNoktasi {
    QString etiket;
    double deger = 0;
};

// The points of every series (in the order of veri.seriler), read as above.
// A series whose column the source lacks gets no points.
QList<QList<GrafikNoktasi>> GrafikNoktalariniOku(const GrafikVerisi& veri);

// The hand-over of the window registry: "veri" (the dataset or model as a
// QObject*), "etiketAlani", "baslik", "seriler" (a list of maps with "alan",
// "baslik", "format").
QVariantMap GrafikDevri(const GrafikVerisi& veri);
GrafikVerisi GrafikVerisiOku(const QVariantMap& devir);

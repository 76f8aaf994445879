/*
 * Turns a GrafikVerisi into one list of points per series, and packs it into a QVariantMap and
 * back. GrafikNoktalariniOku picks the dataset reader when veriSeti is set and the model reader
 * otherwise. Both readers fill one list per series, skip a series whose column is not found, and
 * stop a series at its first non-numeric row. GrafikDevri and GrafikVerisiOku mirror each other
 * over the keys "veri", "etiketAlani", "baslik" and "seriler". The source travels as a bare
 * QObject* and is recovered by casting.
 */
#include "components/grafik/GrafikVerisi.h"

#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Field.h"

#include <QAbstractItemModel>
#include <QVariantList>

namespace {

// True only for a valid, non-null value that QVariant can convert to double, so callers must go by
// the return value and not by sonuc.
bool sayi(const QVariant& v, double& sonuc)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool tamam = false;
    sonuc = v.toDouble(&tamam);
    return tamam;
}

QList<QList<GrafikNoktasi>> veriSetinden(DatasetBase& ds, const GrafikVerisi& veri)
{
    // There is one list per series from the start, so indexes line up with veri.seriler even when
    // a series gets no points or the dataset is closed.
    QList<QList<GrafikNoktasi>> sonuc(veri.seriler.size());
    if (!ds.isOpen())
        return sonuc;
    // Every row is loaded into the buffer first, so fetchedCount covers the whole result and
    // rowValue can read each row by index.
    ds.fetchAll();
    const Field* etiket = ds.findField(veri.etiketAlani);
    for (int s = 0; s < veri.seriler.size(); ++s) {
        const Field* alan = ds.findField(veri.seriler[s].alan);
        if (!alan)
            continue;
        for (int satir = 0; satir < ds.fetchedCount(); ++satir) {
            double deger = 0;
            // A null or non-numeric value ends this series: values 5, 7, empty, 9 give two points.
            if (!sayi(ds.rowValue(satir, alan->index()), deger))
                break;
            // Without a label field, every point gets an empty label.
            const QString ad = etiket ? ds.rowValue(satir, etiket->index()).toString().trimmed() : QString();
            sonuc[s].append({ad, deger});
        }
    }
    return sonuc;
}

// Columns are matched by their horizontal header text and the first match wins; the result is -1
// when none matches.
int modelKolonu(const QAbstractItemModel& m, const QString& ad)
{
    for (int k = 0; k < m.columnCount(); ++k)
        if (m.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString() == ad)
            return k;
    return -1;
}

QList<QList<GrafikNoktasi>> modelden(const QAbstractItemModel& m, const GrafikVerisi& veri)
{
    QList<QList<GrafikNoktasi>> sonuc(veri.seriler.size());
    const int etiket = modelKolonu(m, veri.etiketAlani);
    for (int s = 0; s < veri.seriler.size(); ++s) {
        const int kolon = modelKolonu(m, veri.seriler[s].alan);
        if (kolon < 0)
            continue;
        for (int satir = 0; satir < m.rowCount(); ++satir) {
            double deger = 0;
            // The number is read with EditRole and the label with DisplayRole, so a model may give
            // its raw value for one and its shown text for the other.
            if (!sayi(m.data(m.index(satir, kolon), Qt::EditRole), deger))
                break;
            const QString ad =
                etiket >= 0 ? m.data(m.index(satir, etiket), Qt::DisplayRole).toString().trimmed() : QString();
            sonuc[s].append({ad, deger});
        }
    }
    return sonuc;
}

}  // namespace

QList<QList<GrafikNoktasi>> GrafikNoktalariniOku(const GrafikVerisi& veri)
{
    // A set dataset takes precedence over a model; with neither, each series gets an empty list.
    if (veri.veriSeti)
        return veriSetinden(*veri.veriSeti, veri);
    if (veri.model)
        return modelden(*veri.model, veri);
    return QList<QList<GrafikNoktasi>>(veri.seriler.size());
}

QVariantMap GrafikDevri(const GrafikVerisi& veri)
{
    QVariantList seriler;
    for (const GrafikSerisi& s : veri.seriler)
        seriler << QVariantMap{{QStringLiteral("alan"), s.alan},
                               {QStringLiteral("baslik"), s.baslik},
                               {QStringLiteral("format"), s.format}};
    // The dataset if set, else the model; this is null when neither is set.
    QObject* kaynak = veri.veriSeti ? static_cast<QObject*>(veri.veriSeti.data())
                                    : static_cast<QObject*>(veri.model.data());
    return {{QStringLiteral("veri"), QVariant::fromValue(kaynak)},
            {QStringLiteral("etiketAlani"), veri.etiketAlani},
            {QStringLiteral("baslik"), veri.baslik},
            {QStringLiteral("seriler"), seriler}};
}

GrafikVerisi GrafikVerisiOku(const QVariantMap& devir)
{
    GrafikVerisi v;
    QObject* kaynak = devir.value(QStringLiteral("veri")).value<QObject*>();
    // The cast decides which pointer is filled: a dataset goes into veriSeti, any other item model
    // into model, and any other object leaves both null.
    v.veriSeti = qobject_cast<DatasetBase*>(kaynak);
    if (!v.veriSeti)
        v.model = qobject_cast<QAbstractItemModel*>(kaynak);
    v.etiketAlani = devir.value(QStringLiteral("etiketAlani")).toString();
    v.baslik = devir.value(QStringLiteral("baslik")).toString();
    // Missing keys read as empty strings, and an absent series list gives no series.
    for (const QVariant& s : devir.value(QStringLiteral("seriler")).toList()) {
        const QVariantMap m = s.toMap();
        v.seriler.append({m.value(QStringLiteral("alan")).toString(), m.value(QStringLiteral("baslik")).toString(),
                          m.value(QStringLiteral("format")).toString()});
    }
    return v;
}

/*
 * Builds the key list that restricts a list to the grid's selected rows, and keeps it on a tab
 * page so that it survives later filterings. The page is found by its object name and holds the
 * list in a dynamic property. The page is replaced whole each time a new multi-row selection is
 * taken.
 */
#include "components/grid/GenelSecim.h"

#include "components/grid/GenelGrid.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/text/TurkceMetin.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {

QWidget* secimSayfasi(QTabWidget& sayfalar)
{
    for (int i = 0; i < sayfalar.count(); ++i)
        if (sayfalar.widget(i)->objectName() == SecimSayfasiAdi)
            return sayfalar.widget(i);
    return nullptr;
}

// A key as it goes into the IN list: numbers plainly, anything else quoted.
QString anahtarMetni(const QVariant& v)
{
    // Doubles go through SqlSayi and integer types as plain digits; anything else goes through
    // SqlMetni inside single quotes. For example, integer keys 12 and 15 make the list "0, 12,
    // 15".
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return SqlSayi(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return v.toString();
    default: {
        return QLatin1Char('\'') + SqlMetni(v.toString()) + QLatin1Char('\'');
    }
    }
}

}  // namespace

QString SecilenKayitlar(QAbstractItemView& grid, QTabWidget* sayfalar, const QStringList& gosterilenKolonlar,
                        const QString& anahtarKolon)
{
    // This is the default when no page exists; an existing page's list is returned as it stands
    // when the grid has one row selected or none.
    QString liste = QStringLiteral("0");
    if (sayfalar)
        if (QWidget* eski = secimSayfasi(*sayfalar))
            liste = eski->property(SecimAnahtarOzelligi).toString();

    const std::optional<GridBilgisi> bilgi = GridBilgisiAl(grid);
    if (!bilgi || bilgi->seciliSatirlar.size() <= 1)
        return liste;

    // Rows are read from the buffer without moving the dataset: no scroll
    // rules run and the list stays where it was.
    const DatasetBase& ds = *bilgi->veriSeti;
    const Field& anahtar = ds.field(anahtarKolon);
    QList<const Field*> gosterilen;
    for (const QString& ad : gosterilenKolonlar)
        gosterilen << &ds.field(ad);
    // The list starts over from "0", so the new selection replaces the kept one instead of adding
    // to it.
    liste = QStringLiteral("0");
    QStringList satirMetinleri;
    for (int satir : bilgi->seciliSatirlar) {
        liste += QStringLiteral(", ") + anahtarMetni(ds.rowValue(satir, anahtar.index()));
        QString metin;
        for (const Field* f : gosterilen)
            metin += QLatin1Char(' ') + f->format(ds.rowValue(satir, f->index()), false);
        satirMetinleri << metin.trimmed();
    }

    if (sayfalar) {
        if (QWidget* eski = secimSayfasi(*sayfalar)) {
            // removeTab only takes the page off the tab widget, so the page is deleted here.
            sayfalar->removeTab(sayfalar->indexOf(eski));
            delete eski;
        }
        auto* sayfa = new QWidget;
        sayfa->setObjectName(SecimSayfasiAdi);
        sayfa->setProperty(SecimAnahtarOzelligi, liste);
        auto* duzen = new QVBoxLayout(sayfa);
        auto* satirListesi = new QListWidget(sayfa);
        satirListesi->addItems(satirMetinleri);
        duzen->addWidget(satirListesi);
        // The new page is made current, so the user sees which rows the restriction holds.
        sayfalar->setCurrentIndex(sayfalar->addTab(sayfa, SecimSayfasiBasligi));
    }
    return liste;
}

#pragma once
// How a report reaches the program's data: the questions the engine asks
// (the events of the report component, answered by the main window) and the
// check that every dataset and field a design names is there before anything
// is produced.

#include "reports/RaporSayfalari.h"
#include "reports/RaporTanimi.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class DatasetBase;

// The message when a design names a dataset the open windows do not give.
inline const QString UygunFormdaDegilsinizMesaji =
    QStringLiteral("Bu raporu yazdirmak icin uygun raporlama formunda degilsiniz");

struct RaporSorulari {
    // OnGetDataSet: the open dataset of that name, or nullptr.
    std::function<DatasetBase*(const QString& ad)> veriSeti;
    // OnGetParam: the parameter's text; empty prints "ERROR".
    std::function<QString(const QString& ad)> parametre;
    // OnLabelPrint: may change a text item's text just before it prints.
    std::function<void(const KalemTanimi& kalem, QString& metin)> etiketYazilirken;
    // Hassasiyet: the mask of numeric items that have none.
    QString hassasiyet;
    // The report's date and time; now when invalid.
    QDateTime zaman;
    // Told what the user should know about a report that still printed (an
    // expression interrupted by the watchdog); each text once per report.
    std::function<void(const QString& metin)> uyari;
    // How long one expression may run (milliseconds).
    int ifadeSuresiMs = 2000;
    // The currency PARA() writes when given none; empty: AYAR.PARASIMGE of
    // the report's data, else "TL".
    QString paraBirimi;
    // Told when page n (from 1) begins; false stops the report (RaporIptal).
    std::function<bool(int sayfa)> sayfaBasladi;
    // When given, band pages are handed over in order as they are finished
    // and not kept, so a long report need not hold all its pages (nothing is
    // returned then); a design whose pages depend on the page count
    // (PRINTOPTION, "Sayfa N / M") is laid out whole first, then handed over.
    std::function<void(CiktiSayfasi&& sayfa)> sayfaBitti;
};

// The user stopped a report while it was laid out (sayfaBasladi answered false).
struct RaporIptal {};

struct BaglamaSonucu {
    QStringList eksikVeriSetleri;  // names no open window gives
    QStringList eksikAlanlar;      // "DATASET.FIELD" where the dataset lacks the field
    QStringList tasarimHatalari;   // what makes the design itself unprintable (TasarimHatalari)
    bool tamam() const { return eksikVeriSetleri.isEmpty() && eksikAlanlar.isEmpty() && tasarimHatalari.isEmpty(); }
    // What the user is told when it is not complete.
    QString mesaj() const;
};

// What makes a design unprintable whatever the data: child bands that lead
// back to themselves (named along the loop), pictures that are not pictures
// or too large to decode (named). Empty when the design can print.
QStringList TasarimHatalari(const RaporTanimi& rapor);

// Every dataset name a design uses: page, band and item bindings.
QStringList RaporVeriSetleri(const RaporTanimi& rapor);
BaglamaSonucu RaporuBagla(const RaporTanimi& rapor, const RaporSorulari& sorular);

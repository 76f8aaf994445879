#pragma once
// Where printed reports go: band pages through Qt's printer, text reports
// as raw bytes through CUPS. One replaceable service, so tests see what
// would have reached the printer; on a machine without printers the pages
// go to a PDF file in the program's Temp folder instead, and the user is told.

#include "reports/RaporSayfalari.h"

#include <QByteArray>
#include <QString>

struct YaziciIstegi {
    QString yazici;  // the slot's printer when it exists on this machine, else the current one
    int kopya = 1;
    QString belgeAdi;
};

class RaporYazicisi {
public:
    virtual ~RaporYazicisi();
    // False with `hata` when nothing was printed. `bilgi` may tell the user
    // where the output went when it did not go to a printer.
    virtual bool sayfalariYazdir(const std::vector<CiktiSayfasi>& sayfalar, const YaziciIstegi& istek, QString* hata,
                                 QString* bilgi) = 0;
    virtual bool hamYazdir(const QByteArray& bayt, const YaziciIstegi& istek, QString* hata, QString* bilgi) = 0;

    static RaporYazicisi& aktif();
    // Installs a printer service (not owned; nullptr = the machine's) and returns the previous one.
    static RaporYazicisi* degistir(RaporYazicisi* yeni);
};

// The machine's printers.
class SistemYazicisi : public RaporYazicisi {
public:
    bool sayfalariYazdir(const std::vector<CiktiSayfasi>& sayfalar, const YaziciIstegi& istek, QString* hata,
                         QString* bilgi) override;
    bool hamYazdir(const QByteArray& bayt, const YaziciIstegi& istek, QString* hata, QString* bilgi) override;
};

// The printers installed on the machine, the default one first.
QStringList YaziciAdlari();

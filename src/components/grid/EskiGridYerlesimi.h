#pragma once
// The older grid layout file ("<window>.ini"): one fixed 492-byte record per
// column in column order. Read only to carry a layout over into the ".agr" file.

#include "components/grid/OvRenk.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct EskiKolonKaydi {
    static constexpr int kBoyut = 492;

    QString baslikFontAdi;
    int baslikFontBoyutu = 0;
    quint8 baslikFontStili = 0;  // 1 bold, 2 italic, 4 underline, 8 strikeout
    TRenk baslikFontRengi = 0;
    TRenk baslikRengi = 0;
    QString baslik;
    QString fontAdi;
    int fontBoyutu = 0;
    TRenk fontRengi = 0;
    quint8 fontStili = 0;
    TRenk renk = 0;
    int genislik = 0;
    bool gorunur = true;
    QString alanAdi;
    bool saltOkunur = false;
    int dugmeStili = 0;
};

// The records of the file's bytes; a trailing part shorter than a record is
// not a record.
QList<EskiKolonKaydi> EskiKolonKayitlariniOku(const QByteArray& icerik);

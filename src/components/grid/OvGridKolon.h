#pragma once
// One column of the data grid: the field it shows and how it looks. The grid
// keeps them in a list whose order is the order on screen.

#include "components/grid/OvRenk.h"

#include <QFont>
#include <QString>

struct TOvGridKolon {
    // Where the text stands in the cell; Alan follows the field (numbers right).
    enum class Hizalama { Alan, Sol, Sag, Orta };
    // The cell's button: Otomatik for lists and look-ups, Elips "...", Yok none.
    enum DugmeStili { Otomatik = 0, Elips = 1, Yok = 2 };

    TOvGridKolon() = default;
    explicit TOvGridKolon(const QString& alan, const QString& baslikMetni = {}, int genislikPiksel = 64)
        : alanAdi(alan), baslik(baslikMetni), genislik(genislikPiksel)
    {
    }

    QString alanAdi;  // FieldName; empty for a column bound to nothing
    QString baslik;   // Title.Caption; the field's label when empty
    QFont baslikFontu;  // the application's font until set
    TRenk baslikFontRengi = Renk::clWindowText;
    TRenk baslikRengi = Renk::clBtnFace;
    int genislik = 64;
    TRenk renk = Renk::clWindow;
    QFont font;
    TRenk fontRengi = Renk::clWindowText;
    Hizalama hizalama = Hizalama::Alan;
    bool gorunur = true;
    bool saltOkunur = false;
    int dugmeStili = Otomatik;

    bool operator==(const TOvGridKolon&) const = default;
};

#pragma once
// The main window's tool bar without widgets: which buttons the visible menu
// gives (SpeedBarAktar's sections and buttons), and the per-user arrangement
// file "Speed_" + user + ".Ini" (which buttons are shown, where, on which side).

#include <QList>
#include <QString>

#include <optional>

// One menu item as the tool bar reads it.
struct MenuDugumu {
    QString ad;       // object name
    QString baslik;   // caption with its accelerator mark; "-" for a separator
    QString ipucu;    // hint
    int etiket = 0;
    int resim = -1;   // image index in the main window's image list
    bool gorunur = true;
    QList<MenuDugumu> alt;

    bool ayrac() const { return baslik == QLatin1String("-"); }
};

struct AracDugmesi {
    QString ad;          // menu item's name + "_SP"
    QString menuAdi;     // the menu item whose action the button runs
    QString baslik;      // menu caption without "&"
    QString kisaBaslik;  // the item's hint
    QString ipucu;       // the caption again
    int resim = -1;
    int etiket = 0;      // the item's mark; for sub-items the parent item's
};

struct AracBolumu {
    QString ad;  // top-level caption without "&"
    QList<AracDugmesi> dugmeler;
};

// Sections and buttons from the menu: every visible top-level menu whose
// caption does not contain "Raporlar" and whose mark is not -1 is a section;
// its visible items that are neither separators nor marked -1 are buttons, an
// item with sub-items giving instead one button for each of its visible,
// unmarked, childless sub-items.
QList<AracBolumu> AracCubuguBolumleri(const QList<MenuDugumu>& ustMenuler);

// A button on the bar: its name and its top-left corner.
struct DugmeYeri {
    QString ad;
    int sol = 0;
    int ust = 0;
    bool operator==(const DugmeYeri&) const = default;
};

enum class AracKenari { Sag, Sol };

struct AracDuzeni {
    AracKenari kenar = AracKenari::Sag;
    int genislik = 98;
    QList<DugmeYeri> gorunenler;  // shown buttons; the others are hidden

    bool operator==(const AracDuzeni&) const = default;

    // The arrangement of a new user: at the right edge, only the four buttons
    // of the help section ("Yardim1_SP", "Hakkinda1_SP", the web-site button,
    // "Kapat1_SP") at left 2, tops 4, 69, 134 and 199.
    static AracDuzeni varsayilan();

    // Reads an arrangement file; nothing when it does not exist, cannot be
    // read, is damaged or is not an arrangement (no "Kenar" in its bar
    // section). Entries that are not whole numbers are skipped.
    static std::optional<AracDuzeni> oku(const QString& yol);
    // Writes the whole file at once (code page 1254, CR LF); false on failure.
    bool yaz(const QString& yol) const;

    bool gorunur(const QString& ad) const;
    // Adds the button below the lowest shown one (or moves it there) unless it is shown.
    void goster(const QString& ad, int dugmeYuksekligi);
    void gizle(const QString& ad);
    void tasi(const QString& ad, int sol, int ust);
};

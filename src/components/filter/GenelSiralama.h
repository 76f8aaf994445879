#pragma once
// The sort choice of a list window (a group of column choices and a
// reverse-order check box), kept per window in IniDizini + "Siralama.Ini":
// fixed 40-byte records, one per window, in the order the windows first
// saved; no header.
//   0  1   length of the window name (0-30)
//   1  30  the window's object name, code page 1254
//   31 1   padding
//   32 4   index of the chosen item, signed 32-bit little-endian
//   36 1   1 = reverse order ticked, 0 = not
//   37 3   padding
// Unused and padding bytes are written as zero and ignored when read.

#include <QString>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QWidget;

struct SiralamaSecimi {
    int sira = 0;
    bool ters = false;
};

// The file's path (looked up without regard to case).
QString SiralamaDosyasi();

// The window's stored choice; none when it never saved one. Creates an empty
// file when there is none. Throws AyarDosyasiHatasi when the file cannot be
// created or read.
std::optional<SiralamaSecimi> SiralamaOku(const QString& pencereAdi);
// Writes the window's record in its place, appending one for a new window.
// Throws AyarDosyasiHatasi when the file cannot be written.
void SiralamaYaz(const QString& pencereAdi, const SiralamaSecimi& secim);

// Load when the window is shown, save when it closes. The window is named by
// its objectName. A window that never saved keeps the choice of its design;
// a stored index the choice does not offer is ignored.
void SiralamaYukle(const QWidget& pencere, QButtonGroup& secim, QAbstractButton& ters);
void SiralamaYukle(const QWidget& pencere, QComboBox& secim, QAbstractButton& ters);
void SiralamaKaydet(const QWidget& pencere, const QButtonGroup& secim, const QAbstractButton& ters);
void SiralamaKaydet(const QWidget& pencere, const QComboBox& secim, const QAbstractButton& ters);

#pragma once
// The tools menu's entries and the two files of the workstation that keep
// them ("AraclarSabit.Ini" for the fixed entries, "AraclarTanim.Ini" for the
// workstation's own). Despite the extension the files are binary: one record
// of 380 bytes per entry, in menu order:
//   0  101  caption   (length byte + up to 100 characters, code page 1254)
//   101 101 hint      (length byte + up to 100 characters)
//   202   2 padding
//   204   4 picture index, signed 32-bit little-endian (-1 none)
//   208  21 shortcut  (length byte + up to 20 characters, "F12", "Ctrl+Shift+K")
//   229 151 program file (length byte + up to 150 characters)
// Longer texts are cut to their field when written.

#include <QList>
#include <QString>

struct TAraclarItem {
    QString Caption;
    QString Hint;
    int ImageIndex = -1;
    QString ShortCut;
    QString FileName;

    bool operator==(const TAraclarItem&) const = default;
};

inline const QString AraclarSabitDosyaAdi = QStringLiteral("AraclarSabit.Ini");
inline const QString AraclarTanimDosyaAdi = QStringLiteral("AraclarTanim.Ini");
constexpr int AraclarKayitBoyu = 380;

QByteArray AraclarKaydi(const TAraclarItem& oge);

// The entries of a file. A file that cannot be read to its end (a cut-off
// record, a length byte beyond its field) is deleted; the entries read before
// the fault are returned. A missing file gives no entries.
QList<TAraclarItem> AraclarDosyasiOku(const QString& yol);
// Writes the file anew through a temporary file and a rename, so a failure
// leaves the previous file whole. False when it could not be written.
bool AraclarDosyasiYaz(const QString& yol, const QList<TAraclarItem>& ogeler);

#pragma once
// Restricting a list to the rows the user selected in its grid.

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QTabWidget;

// Object name, caption and key-list property of the page that shows the selection.
inline const QString SecimSayfasiAdi = QStringLiteral("SecimTAB");
inline const QString SecimSayfasiBasligi = QStringLiteral("Seçilen Kayıtlar");
// The page keeps the key list as a property (not shown as a tooltip).
inline constexpr const char* SecimAnahtarOzelligi = "hint";

// The key list of the selection, "0, 12, 15" (a leading "0": no row has key 0,
// so the list is never empty):
// - with more than one row selected in the grid (the program's data grid, or
//   any view over a dataset's table model), a new "Seçilen Kayıtlar" page (replacing an old one) lists the
//   selected rows, one line of their gosterilenKolonlar each, and keeps the
//   list of their anahtarKolon values;
// - otherwise the list kept by an existing selection page, so that the
//   restriction holds from one filtering to the next;
// - otherwise "0".
// The caller adds "AND " + anahtarKolon + " IN (" + list + ")" when it is not "0".
QString SecilenKayitlar(QAbstractItemView& grid, QTabWidget* sayfalar, const QStringList& gosterilenKolonlar,
                        const QString& anahtarKolon);

#pragma once
// The grid pop-up menu every list grid shares (PopupGrid). Each command acts
// on the grid the menu was opened on, and does nothing when that control is
// not a TOVRXDBGrid. Layouts go to the layout folder under the window's name;
// the spreadsheet goes where the user chooses (TEMP/ proposed), the text and
// HTML exports to "TEMP/Temp". The menu's left margin carries the program's name.

#include <QMenu>
#include <QPointer>

#include <functional>

class QAction;
class TOVRXDBGrid;

// Asks the user for one text: false when cancelled.
using GridMetinSorucu = std::function<bool(const QString& baslik, const QString& soru, QString& cevap)>;

class TOvGridMenusu : public QMenu {
    Q_OBJECT
public:
    explicit TOvGridMenusu(QWidget* ebeveyn = nullptr);

    // The marker file whose presence shows "ALAN AKTAR" (a developer's item).
    static QString gelistiriciIsareti();

    // The grid the menu was last opened on; null when it was another control.
    TOVRXDBGrid* grid() const;
    void setKontrol(QObject* kontrol);

    GridMetinSorucu metinSor;
    // Where "Excel' e Aktar" saves: gets the proposed path, returns the
    // chosen one (empty: cancelled). A save dialog that asks before
    // replacing a file, unless a test sets another.
    std::function<QString(const QString& onerilen)> kayitYeriSor;

    QAction* yerlesimKaydet = nullptr;
    QAction* kayitliYerlesim = nullptr;
    QAction* orjinalYerlesim = nullptr;
    QAction* excelAktar = nullptr;
    QAction* metinAktar = nullptr;
    QAction* htmlAktar = nullptr;
    QAction* ozellestir = nullptr;
    QAction* tamEkran = nullptr;
    QAction* alanAktar = nullptr;

protected:
    // The margin band: the program's name and version on a blue-to-green band.
    void paintEvent(QPaintEvent* olay) override;

private:
    void komut(QAction* eylem, const std::function<void(TOVRXDBGrid&)>& is);
    QPointer<QObject> kontrol_;
};

// The main window's grid menu, which every list window gives its grid; null
// while there is no main window (tests, tools).
TOvGridMenusu* PopupGrid();
void PopupGridAta(TOvGridMenusu* menu);

// "ALAN AKTAR": one line per field of the grid's dataset, in the form of the
// report designer's field lists, into TEMP/<dataset display name>.txt. Asks
// for the four names and before replacing a file. The file written; empty
// when nothing was written.
QString GridAlanAktar(TOVRXDBGrid& grid, const GridMetinSorucu& sor);

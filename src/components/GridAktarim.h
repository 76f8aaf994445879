#pragma once
// The grid's exports: the visible columns of every row, as a tab-separated
// text file for a spreadsheet ("<base>N.txt", the first N free) or as an
// HTML page ("<base>.html"), opened with the desktop's program for the file.
// The dataset is walked with its bound views and its after-scroll rule
// switched off (both back on every way out); the window keeps processing
// its events meanwhile, with a progress bar over the status bar.

#include <QString>

#include <stdexcept>

class TOVRXDBGrid;

// Why an export stopped, in Turkish, for the application's error handler.
class GridAktarimHatasi : public std::runtime_error {
public:
    explicit GridAktarimHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// Both return the file written and opened; empty when the grid shows no open
// dataset (nothing is done then). They throw GridAktarimHatasi when the file
// cannot be written or opened, or the list goes away during the export.
QString GridExcelAktar(TOVRXDBGrid& grid, const QString& tabanYol);
QString GridHtmlAktar(TOVRXDBGrid& grid, const QString& tabanYol);

// A value as one cell of the text file: line breaks and tabs become a blank
// (they would start a new row or cell), double quotes go.
QString MetinHucresi(const QString& deger);
// A value as the text of an HTML cell: markup characters escaped, every
// blank written as "&nbsp".
QString HtmlMetni(const QString& deger);

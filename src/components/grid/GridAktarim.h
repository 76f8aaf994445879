#pragma once
// The grid's exports: the visible columns of every row, as a tab-separated
// text file for a spreadsheet ("<base>N.txt", the first N free) or as an
// HTML page ("<base>.html"), opened with the desktop's program for the file.
// The dataset is walked with its bound views and its after-scroll rule
// switched off (both back on every way out); the window keeps processing
// its events meanwhile, with a progress bar over the status bar.

#include <QString>

#include <functional>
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
// GridExcelAktar is the tab-separated text export ("Metin Dosyasına Aktar").
QString GridExcelAktar(TOVRXDBGrid& grid, const QString& tabanYol);
QString GridHtmlAktar(TOVRXDBGrid& grid, const QString& tabanYol);

// A real spreadsheet (.xlsx) at yol: one sheet, the visible columns' titles in
// its first row (bold, frozen), numbers and dates as number and date cells
// with the fields' display patterns, texts as text (Turkish letters as they
// are), the grid's column widths. An existing file at yol is replaced only
// once the new one is complete. Returns yol; empty when the grid shows no
// open dataset. Throws GridAktarimHatasi.
QString GridXlsxYaz(TOVRXDBGrid& grid, const QString& yol);
// "Excel' e Aktar": asks where to save (kayitYeri gets the proposed path, the
// first free "TempN.xlsx" of the program's TEMP folder, and returns the chosen
// one, empty = cancelled), writes the spreadsheet and opens it with the
// desktop's program for it. When no program opens it the user is told where
// the file is. Returns the file written; empty when nothing was written.
QString GridXlsxAktar(TOVRXDBGrid& grid, const QString& tempDizini,
                      const std::function<QString(const QString& onerilen)>& kayitYeri);

// The spreadsheet's number format for a field's number pattern (",0.00;-,0.00"
// gives "#,##0.00;-#,##0.00"); empty pattern: "General".
QString ExcelSayiBicimi(const QString& desen);
// The spreadsheet's date format for a Qt date/time pattern ("dd.MM.yyyy" gives
// "dd.mm.yyyy"); an empty pattern gives the program's date, time or date-time form.
QString ExcelTarihBicimi(const QString& desen, bool tarih, bool saat);

// A value as one cell of the text file: line breaks and tabs become a blank
// (they would start a new row or cell), double quotes go.
QString MetinHucresi(const QString& deger);
// A value as the text of an HTML cell: markup characters escaped, every
// blank written as "&nbsp".
QString HtmlMetni(const QString& deger);

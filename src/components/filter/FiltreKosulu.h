#pragma once
// The SQL conditions of the filter inputs, without widgets: each condition is
// one line that begins with " AND ", to be appended to a statement whose WHERE
// clause is already open. Column names and templates are program text; values
// come from the keyboard and go into literals with every apostrophe doubled,
// so no typed text can end a literal early.
//
// Letters are not changed here: where values must compare without regard to
// case the database upper-cases both sides (TOVFSQLUpperType).

#include "platform/dataset/Exceptions.h"

#include <QString>
#include <QStringList>

class QDate;
class QTime;

// How the values of an input are written: as text literals or as whole numbers.
enum class TFieldType { FtString, ftInteger };

// The comparison of edits and combo boxes, in the order the editing dialog lists them.
enum class TFilterType {
    ftEsit,
    ftKucuk,
    ftBuyuk,
    ftEsitDegil,
    ftKucukEsit,
    ftBuyukEsit,
    ftLike1,     // begins with
    ftNotLike1,  // does not begin with (NULL passes)
    ftLike2,     // contains
    ftNotLike2,  // does not contain (NULL passes)
    ftIsNull,
    ftIsNotNull,
};

// The comparison of date and time inputs.
enum class TDateFilterType { dftEsit, dftKucuk, dftBuyuk, dftEsitDegil, dftKucukEsit, dftBuyukEsit, dftIsNull, dftIsNotNull };

// Where UPPER( ) goes: nowhere, on the column, on the value, on both.
enum class TOVFSQLUpperType { sutYok, sutVT, sutSART, sutVTSART };

// A typed value that cannot stand in its condition (letters in a number).
// The message is for the user.
class FiltreDegerHatasi : public VeriSetiHatasi {
public:
    using VeriSetiHatasi::VeriSetiHatasi;
};

// The text the editing dialog shows for a comparison ("=", "LIKE %", "IS NULL" ...).
QString FiltreTipiMetni(TFilterType tip);
// The comparisons the editing dialog offers for a field type: all twelve for
// text, for numbers the six comparisons and the two null tests.
QList<TFilterType> FiltreTipleri(TFieldType alanTipi);

// 5 January 2010 -> "5.Jan.2010" (no apostrophes); the form the database reads
// whatever its language settings are.
QString SqlTarihi(const QDate& tarih);
// 14:05:00 -> "14.5.0" (no apostrophes).
QString SqlSaati(const QTime& saat);

// Everything that decides the condition of a typed text.
struct MetinKosulAyari {
    QString kolon;
    QChar ayirac = QLatin1Char(',');
    QString collate;
    TFieldType alanTipi = TFieldType::FtString;
    TFilterType filtreTipi = TFilterType::ftEsit;
    TOVFSQLUpperType upperTipi = TOVFSQLUpperType::sutVTSART;
    // Characters of the column: a longer value is cut to it (it could not
    // match beyond that). 0: unknown, values are cut to FiltreEnUzunDeger.
    int genislik = 0;
};

// The longest value a condition carries when the column's width is unknown:
// wider than every text column of the program, far below what a statement's
// literal may hold.
constexpr int FiltreEnUzunDeger = 1000;

// Refuses (FiltreDegerHatasi) typed text with a character that code page 1254
// lacks, naming it: the database would compare it as "?", which matches any "?".
void FiltreMetniKontrol(const QString& metin);

// The condition of a typed text: one value, or several separated by the
// separator (line breaks separate too), joined by OR, or by AND for the
// negated comparisons. Empty when the column or every value is blank; the
// null tests ignore the text. Throws FiltreDegerHatasi when a value of a
// number field is not all digits or the text has a character outside the
// code page; a value longer than the column is cut.
QString MetinKosulu(const MetinKosulAyari& ayar, const QString& metin);

// A condition template of the window design with the typed text in it: " " +
// the template with every %v (any letter case) replaced by the text and every
// %c by " COLLATE " + collate. Inside the template's own literal the text
// goes in with its apostrophes doubled; outside one it goes in as a literal of
// its own. Text that came from the user is not searched for markers again.
// The text is checked and cut like MetinKosulu's values.
QString SablonKosulu(const QString& sablon, const QString& metin, const QString& collate);

// The operator of a date comparison ("=", "<" ... ">="); empty for the null tests.
QString TarihOperatoru(TDateFilterType tip);

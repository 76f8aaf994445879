#pragma once
// The routines a list window runs over all of its filter inputs: collect their
// conditions, append them to the window's query, reset them.
//
// "Owned by the window" means every filter input below it in the widget tree
// (group boxes and tab pages included), in creation order.

#include <QString>

class QObject;
class SqlDataset;

// The conditions of every filter edit, combo box, radio group and date edit
// below sahip whose filter group is empty, one line each, joined by CR LF.
// Time edits lend their time to their date edit and are not asked. When an
// input holds a value its condition cannot take (FiltreDegerHatasi), that
// input gets the focus and the error goes on to the caller: nothing is run.
QString FiltreKoduTopla(const QObject* sahip);

// Gives every filter edit and combo box below pencere the collation (and,
// when it has none, the width) of the column it filters: the fields of
// veriSeti's statement (those of the open dataset, else those the statement
// as it stands reports when it is prepared) and, for the column each field
// comes from, the collation the database's catalogue records. F_FieldName names the
// column as "TABLE.COLUMN", as a field's name, or as a column name that only
// one table of the statement has; an input filtering anything else (an
// expression) gets no collation from here.
void FiltreAlanlariniOku(SqlDataset& veriSeti, const QObject* pencere);

// Reads the fields (FiltreAlanlariniOku), then appends the conditions of
// FiltreKoduTopla(pencere) to the statement, one line each; an empty result
// adds nothing.
void FiltreUygula(SqlDataset& veriSeti, const QObject* pencere);

// Resets the inputs: edits empty, combo boxes to a blank (no condition), radio
// groups to their F_DefaultIndex (clamped to the last item), date edits
// empty. Time edits keep their text; without a date they add nothing.
void FiltreTemizle(QObject* pencere);

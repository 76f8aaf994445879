#pragma once
// A window's grid layouts: "<window>.agr" in the layout folder holds the
// layout the user saved, "<window>_o.agr" the layout the window was designed
// with. One INI section per column, named by its field, and "SELFGRID" with
// the number of fixed columns. All grids of a window share the file; a grid
// takes only the sections of its own fields.
//
// Reading and writing never stop a window: a damaged or unwritable file
// leaves the columns as far as they got.

#include <QString>

class TOVRXDBGrid;

// Writes the layout. A name ending in ".ini" (the older layout file) is
// deleted first; the file written is always the ".agr" one.
void GridYerlesimKaydet(TOVRXDBGrid& grid, const QString& dosya);
// Reads the layout: an older ".ini" file first (carried over into the ".agr"
// file and deleted), then the ".agr" file.
void GridYerlesimYukle(TOVRXDBGrid& grid, const QString& dosya);
// When a list window opens: its designed layout goes to "<window>_o", then the
// layout the user saved is applied.
void RaporGridSakla(TOVRXDBGrid& grid);
// The layout folder's file of the grid's window: IniDizini + window name + ek.
QString GridYerlesimDosyasi(const TOVRXDBGrid& grid, const QString& ek);

#pragma once
// Keyboard moves of the icon menu's selection, apart from any widget.
//
// The entries are numbered 1 .. ilk + ikinci: the first column's `ilk`
// entries first, then the second column's `ikinci`. 0 means no selection.

#include <qnamespace.h>

// The entry selected after `tus` (Down, Up, Right, Left, Home, End; `ctrl`
// with Home and End) from `secili`; `secili` itself for a key that does not
// move, or where the move has nowhere to go.
int OzelMenuGezin(int ilk, int ikinci, int secili, Qt::Key tus, bool ctrl);

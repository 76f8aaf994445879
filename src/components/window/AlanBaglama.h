#pragma once
// One small table per window binds the widgets of its Qt Designer layout to
// the fields of its dataset: widget object name -> field, and what the field
// is to the user. The widget's class chooses the binder (line edit, memo,
// combo, check box, date, time, date-time); the field gives the limits:
// text widgets take at most the field's width in characters, and the line
// edits show the field's display pattern and edit in its edit pattern.
//
// A name that the layout lacks, or a widget no binder serves, is a mistake in
// the window: it throws std::logic_error when the window is built, so the
// window's first test finds it.

#include <QList>
#include <QString>

#include <initializer_list>

class DatasetBase;
class FieldBinder;
class QWidget;

enum class AlanTuru {
    Duzenlenir,  // typed by the user
    SaltOkunur,  // shown only (a key): never typed, takes no focus
    Damga,       // the user stamps (KAYDEDEN, DUZENLEYEN): shown like a key
};

struct AlanBagi {
    const char* widget;
    const char* alan;
    AlanTuru tur = AlanTuru::Duzenlenir;
};

// Binds every row of the table to the widget of that name below kok.
// Returns the binders in the table's order.
QList<FieldBinder*> AlanlariBagla(QWidget& kok, DatasetBase& ds, std::initializer_list<AlanBagi> tablo);

// The width of a text field in characters, 0 when the dataset does not know it.
int AlanGenisligi(const DatasetBase& ds, const QString& alan);

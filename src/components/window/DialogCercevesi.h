#pragma once
// Dialog frames as on any desktop: a title, the system menu and a close
// button, never minimise or maximise. Installed once for the application, it
// gives every top-level dialog (the program's own, message boxes, file and
// input dialogs) these flags as it is first shown, unless the dialog chose its
// buttons itself (CustomizeWindowHint set).

#include <Qt>

class QWidget;

inline constexpr Qt::WindowFlags DialogCerceveBayraklari = Qt::Dialog | Qt::CustomizeWindowHint |
                                                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                           Qt::WindowCloseButtonHint;

// Gives one dialog the frame now (also a dialog already on screen).
void DialogCercevesiVer(QWidget& dialog);

// From now on every dialog of the application gets the frame as it is shown.
void DialogCerceveleriniKur();

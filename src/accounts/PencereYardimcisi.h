#pragma once
// What the account windows share: the record buttons of a card bound to a
// dataset, and running a user's action with its errors reported.

#include <QString>

#include <functional>

class DatasetBase;
class QBoxLayout;
class QWidget;

// Runs the action; a silent refusal ends it quietly, any other error goes to
// the application's error handler. True when it ran to the end.
bool IslemYap(const std::function<void()>& islem);

// Adds the record buttons (first, prior, next, last, new, delete, edit, save,
// cancel, refresh) with the card keys to the layout. sonra runs after each.
void KayitDugmeleriEkle(QWidget& pencere, QBoxLayout& yerlesim, DatasetBase& ds,
                        const std::function<void()>& kaydet = {});

// Closing a card: asks to save a row being edited; false keeps the window open.
bool KartKapatilabilir(DatasetBase& ds);

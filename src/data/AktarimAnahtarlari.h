#pragma once
// The two process-wide hand-over keys between windows, -1 when unset. A
// caller sets one before it opens a window; the opened window reads it and
// sets it back to -1.
// - LocateKey: the record the window opens on (an account, a job).
// - OpenKey: the owner the window needs besides the record (the doctor of a
//   job list, the stock card of a stock movement).

#include <QtGlobal>

extern qint64 LocateKey;
extern qint64 OpenKey;

// Reads a key and resets it to -1.
qint64 AnahtarAl(qint64& anahtar);

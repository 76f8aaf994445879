#pragma once
// The SHA-256 of a backup file, taken with OpenSSL on a worker thread while
// the calling thread keeps processing its events (the backup window repaints
// and shows how far the hash has got). No widgets.

#include <QString>

#include <functional>

// How far a hash has got: bytes read and the file's size.
using OzetIlerlemesi = std::function<void(qint64 okunan, qint64 toplam)>;

// The SHA-256 of a file in lower-case hex, read in large blocks through
// OpenSSL; empty when it cannot be read. ilerleme, when set, is called after
// every block on the thread that runs the hash.
QString Sha256Ozeti(const QString& yol, const OzetIlerlemesi& ilerleme = {});

// The same on a worker thread. The calling thread, when it runs a Qt event
// loop's thread, processes its events until the hash is done and receives
// ilerleme there, at most every 50 ms and once at the end; any other caller
// simply waits.
QString Sha256OzetiArkaPlanda(const QString& yol, const OzetIlerlemesi& ilerleme = {});

#pragma once
// The desktop tools' window installer: registers the calculator, the about
// window, the version check and the help in the window registry.
#include <QString>

void AracPencereleriniKaydet();

// The Firebird version the about window shows: the server's when the
// laboratory database is connected, else the client library's.
class TD_Genel;
QString FirebirdSurumu(TD_Genel& genel);

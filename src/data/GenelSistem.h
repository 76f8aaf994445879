#pragma once
// The computer's name, and opening files or starting programs through the desktop.

#include <QString>

// The name this computer is known by on the network, at most 255 characters.
QString BilgisayarAdi();

// Opens the file with the desktop's program for it. A missing file, or a file
// no program opens, is reported to the user and nothing else happens.
void DosyaAc(const QString& yol);

// Starts the program with the parameters (split as a command line splits
// them) and does not wait; a file that is not a program is opened with the
// desktop's program for it. False, after telling the user, when nothing
// could be started.
bool ProgramCalistir(const QString& yol, const QString& parametreler = {});

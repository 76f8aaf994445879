#pragma once
// Runs one of the project's programs as a user or a script would, and keeps
// what it answered.

#include <QString>
#include <QStringList>

namespace kvtest {

struct Calisma {
    int cikis;      // exit code; -1 when the program crashed or did not end
    QString cikti;  // standard output
    QString hata;   // standard error
};

Calisma programCalistir(const QString& program, const QStringList& argumanlar);

}  // namespace kvtest

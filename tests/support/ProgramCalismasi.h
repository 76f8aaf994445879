#pragma once
// Runs one of the project's programs as a user or a script would, and keeps
// what it answered.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvtest {

struct Calisma {
    int cikis;      // exit code; -1 when the program crashed (or was killed), -2 when it
                    // did not end within three minutes (then killed)
    QString cikti;  // standard output
    QString hata;   // standard error
};

// girdi goes to the program's standard input (then closed); ortam adds
// "NAME=value" entries to the inherited environment.
Calisma programCalistir(const QString& program, const QStringList& argumanlar, const QByteArray& girdi = {},
                        const QStringList& ortam = {});

}  // namespace kvtest

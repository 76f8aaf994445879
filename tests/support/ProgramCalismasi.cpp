/*
 * Runs a program to completion with optional input and extra environment entries, waiting up to
 * three minutes. It returns the exit code together with standard output and standard error decoded
 * as UTF-8.
 */
#include "ProgramCalismasi.h"

#include <QProcess>

namespace kvtest {

Calisma programCalistir(const QString& program, const QStringList& argumanlar, const QByteArray& girdi,
                        const QStringList& ortam)
{
    QProcess p;
    if (!ortam.isEmpty()) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString& d : ortam)
            e.insert(d.section(QLatin1Char('='), 0, 0), d.section(QLatin1Char('='), 1));
        p.setProcessEnvironment(e);
    }
    p.start(program, argumanlar);
    p.write(girdi);
    p.closeWriteChannel();
    if (!p.waitForFinished(180000)) {
        // Still running: neither a success nor the crash a test may have asked for.
        p.kill();
        p.waitForFinished();
        return {-2, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError()) + QStringLiteral("\n(program üç dakikada bitmedi)")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace kvtest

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
    p.waitForFinished(180000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace kvtest

/*
 * Turns the text of /proc/meminfo into the total memory and the share in use, and formats both for
 * display.
 */
#include "tools/SistemBellegi.h"

#include <QFile>
#include <QRegularExpression>

SistemBellegi MeminfoCoz(const QString& metin)
{
    SistemBellegi b;
    qint64 bos = -1;
    static const QRegularExpression satir(QStringLiteral("^(\\w+):\\s+(\\d+)"), QRegularExpression::MultilineOption);
    for (auto it = satir.globalMatch(metin); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == QLatin1String("MemTotal"))
            b.toplamKB = m.captured(2).toLongLong();
        else if (m.captured(1) == QLatin1String("MemAvailable"))
            bos = m.captured(2).toLongLong();
    }
    // Used is total minus available, rounded to the nearest percent: 1000 kB total with 374
    // available gives (626*100+500)/1000 = 63. A missing or inconsistent line leaves 0.
    if (b.toplamKB > 0 && bos >= 0 && bos <= b.toplamKB)
        b.yuzdeYuk = int(((b.toplamKB - bos) * 100 + b.toplamKB / 2) / b.toplamKB);
    return b;
}

SistemBellegi SistemBellegiOku()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return MeminfoCoz(QString::fromLatin1(f.readAll()));
}

QString BellekMetni(qint64 kb)
{
    QString s = QString::number(kb);
    // Dots go in every three digits from the right: 8123456 becomes 8.123.456.
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char('.'));
    return s + QStringLiteral(" KB");
}

QString BellekYukuMetni(int yuzde)
{
    return QStringLiteral("%1 %").arg(yuzde);
}

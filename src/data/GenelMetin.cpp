/*
 * Formats text: it pads a value with zeros around a prefix, and rewrites mobile numbers as
 * "90-5XX-XXXXXXX".
 */
#include "data/GenelMetin.h"

QString OnekliSifirDoldur(const QString& onek, const QString& deger, int genislik, const QString& taraf)
{
    // For onek "AISL", deger "123" and genislik 10, n is 3. When the value is already wider, n is
    // negative and is clamped to zero, and nothing is cut.
    const qsizetype n = genislik - deger.size() - onek.size();
    const QString sifirlar(qMax<qsizetype>(n, 0), QLatin1Char('0'));
    if (taraf == QStringLiteral("SOL"))
        return onek + sifirlar + deger;
    return sifirlar + onek + deger;
}

QString CepTelefonuDuzelt(const QString& telefon)
{
    const QString gecersiz(12, QLatin1Char('?'));
    if (telefon.trimmed().isEmpty())
        return gecersiz;
    QString r;
    for (QChar c : telefon)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    // For example, "532 123 45 67" gives the digits "5321234567", which become "05321234567" here.
    // The next check then gives "90-532-1234567".
    if (r.size() > 5 && r.startsWith(QLatin1Char('5')))
        r.prepend(QLatin1Char('0'));
    if (r.size() == 11 && r.startsWith(QStringLiteral("05")))
        return QStringLiteral("90-") + r.mid(1, 3) + QLatin1Char('-') + r.mid(4);
    // The digits "905321234567" give "90-532-1234567".
    if (r.size() == 12 && r.startsWith(QStringLiteral("905")))
        return r.left(2) + QLatin1Char('-') + r.mid(2, 3) + QLatin1Char('-') + r.mid(5);
    return gecersiz;
}

/*
 * Builds the SQL pieces of a typed-text search: the column upper-cased in the Turkish collation,
 * the escaped pattern, and the LIKE condition that joins them.
 */
#include "data/AramaKalibi.h"

#include "platform/text/TurkceMetin.h"

QString TurkceUpper(const QString& kolon) { return QStringLiteral("UPPER(%1 COLLATE PXW_TURK)").arg(kolon); }

QString LikeKalibi(const QString& metin, bool icinde)
{
    QString kacik;
    for (const QChar c : TurkceBuyuk(metin)) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            kacik += QLatin1Char('\\');
        kacik += c;
    }
    // E.g. "a_b" gives "%A\_B%" with icinde and "A\_B%" without it.
    return (icinde ? QStringLiteral("%") : QString()) + kacik + QStringLiteral("%");
}

QString LikeKosulu(const QString& kolon, const QString& parametre)
{
    return QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), parametre);
}

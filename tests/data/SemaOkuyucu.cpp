/*
 * Reads the user objects of a Firebird database from its RDB$ system tables and writes each one as
 * a line of text. Columns, constraints, indices and generators are covered, along with tables
 * whose first column is not their key. Each reader runs its own statement on the caller's
 * transaction and skips relations or objects flagged as system. ayni then compares an expected
 * list with one of these readings and explains how they differ.
 */
#include "SemaOkuyucu.h"

namespace sematest {

namespace {

// Maps RDB$FIELD_TYPE codes to the names used in the lines. Only code 261 also carries the
// sub-type, as in "blob 1"; any unlisted code becomes "type N".
QString turAdi(int tur, int altTur)
{
    switch (tur) {
    case 7: return QStringLiteral("smallint");
    case 8: return QStringLiteral("integer");
    case 10: return QStringLiteral("float");
    case 12: return QStringLiteral("date");
    case 13: return QStringLiteral("time");
    case 14: return QStringLiteral("char");
    case 16: return QStringLiteral("bigint");
    case 27: return QStringLiteral("double");
    case 35: return QStringLiteral("timestamp");
    case 37: return QStringLiteral("text");
    case 261: return QStringLiteral("blob %1").arg(altTur);
    default: return QStringLiteral("type %1").arg(tur);
    }
}

}  // namespace

QStringList kolonlar(fb::Transaction& tr)
{
    // The column-level null flag and collation come before the domain's, and a missing one counts
    // as 0. The character set and collation are LEFT JOINs, so columns without them are still
    // listed. View columns are included, since views are not filtered out here.
    fb::Statement st(tr, QStringLiteral(
        "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE,\n"
        "  F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, TRIM(CS.RDB$CHARACTER_SET_NAME),\n"
        "  TRIM(CO.RDB$COLLATION_NAME), COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0)\n"
        "FROM RDB$RELATION_FIELDS RF\n"
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME\n"
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"
        "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID\n"
        "LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID\n"
        "  AND CO.RDB$COLLATION_ID = COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0)\n"
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"));
    st.execute();
    QStringList sonuc;
    while (st.fetch()) {
        const int tur = st.value(2).toInt();
        QString s = QStringLiteral("%1.%2: %3").arg(st.value(0).toString(), st.value(1).toString(),
                                                    turAdi(tur, st.value(3).toInt()));
        // Only codes 37 and 14 get width and charset/collation, for example "CARI.UNVANI: text 80
        // WIN1254/WIN1254".
        if (tur == 37 || tur == 14)
            s += QStringLiteral(" %1 %2/%3").arg(st.value(4).toInt()).arg(st.value(5).toString(),
                                                                       st.value(6).toString());
        if (st.value(7).toInt() == 1)
            s += QStringLiteral(" not null");
        sonuc << s;
    }
    // Sorting makes the result independent of the order the server returns rows in.
    sonuc.sort();
    return sonuc;
}

// Rows arrive ordered by constraint name and then segment position, so each map entry gathers its
// columns in key order. The table name is rewritten with the same value on each row. adlar gets
// names in map (name) order, but sonuc is then sorted by its text, so the two lists need not line
// up entry by entry.
QStringList kisitlar(fb::Transaction& tr, const QString& tur, QStringList* adlar)
{
    fb::Statement st(tr, QStringLiteral(
        "SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(RC.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME)\n"
        "FROM RDB$RELATION_CONSTRAINTS RC\n"
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME\n"
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RC.RDB$RELATION_NAME\n"
        "WHERE RC.RDB$CONSTRAINT_TYPE = ? AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0\n"
        "ORDER BY RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION"));
    // tur is compared with RDB$CONSTRAINT_TYPE, for example "PRIMARY KEY" or "UNIQUE".
    st.setParams({tur});
    st.execute();
    QMap<QString, QPair<QString, QStringList>> kisit;
    while (st.fetch()) {
        auto& k = kisit[st.value(0).toString()];
        k.first = st.value(1).toString();
        k.second << st.value(2).toString();
    }
    QStringList sonuc;
    for (auto it = kisit.cbegin(); it != kisit.cend(); ++it) {
        sonuc << QStringLiteral("%1(%2)").arg(it->first, it->second.join(QLatin1Char(',')));
        if (adlar)
            *adlar << it.key();
    }
    sonuc.sort();
    return sonuc;
}

// Indices that back a constraint are left out, because kisitlar already reports them. The result
// comes in index-name order from the QMap and is not sorted again.
QStringList indeksler(fb::Transaction& tr)
{
    fb::Statement st(tr, QStringLiteral(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME),\n"
        "  COALESCE(I.RDB$UNIQUE_FLAG, 0), COALESCE(I.RDB$INDEX_TYPE, 0)\n"
        "FROM RDB$INDICES I\n"
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME\n"
        "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0\n"
        "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC\n"
        "                WHERE RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME)\n"
        "ORDER BY 1, S.RDB$FIELD_POSITION"));
    st.execute();
    QMap<QString, QStringList> kolon;
    QMap<QString, QString> tablo;
    QMap<QString, bool> tekil;
    QMap<QString, bool> azalan;
    while (st.fetch()) {
        // An RDB$INDEX_TYPE of 1 adds " desc", and an RDB$UNIQUE_FLAG of 1 adds " unique", giving
        // for example "NAME ON TABLE(A,B) unique desc".
        azalan[st.value(0).toString()] = st.value(4).toInt() == 1;
        const QString ad = st.value(0).toString();
        kolon[ad] << st.value(2).toString();
        tablo[ad] = st.value(1).toString();
        tekil[ad] = st.value(3).toInt() == 1;
    }
    QStringList sonuc;
    for (auto it = kolon.cbegin(); it != kolon.cend(); ++it)
        sonuc << QStringLiteral("%1 ON %2(%3)%4%5")
                     .arg(it.key(), tablo[it.key()], it->join(QLatin1Char(',')),
                          tekil[it.key()] ? QStringLiteral(" unique") : QString(),
                          azalan[it.key()] ? QStringLiteral(" desc") : QString());
    return sonuc;
}

// All names are fetched before any value is read, so the listing statement has finished its rows
// before generatorValue runs on the same transaction.
QMap<QString, qint64> uretecler(fb::Transaction& tr)
{
    fb::Statement st(tr, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS\n"
                                        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    st.execute();
    QStringList adlar;
    while (st.fetch())
        adlar << st.value(0).toString();
    QMap<QString, qint64> sonuc;
    for (const QString& ad : adlar)
        sonuc[ad] = fb::generatorValue(tr, ad, 0);
    return sonuc;
}

// contains() cannot see duplicates or order, so those differences fall to the last check. For
// example, expected {a,a} and actual {a} give no missing or extra lines, only "same lines, other
// order or count". fark is always written, and true means the lists are equal.
bool ayni(const QStringList& beklenen, const QStringList& gercek, std::string* fark)
{
    QStringList f;
    for (const QString& s : beklenen)
        if (!gercek.contains(s))
            f << QStringLiteral("  missing: ") + s;
    for (const QString& s : gercek)
        if (!beklenen.contains(s))
            f << QStringLiteral("  extra:   ") + s;
    if (f.isEmpty() && beklenen != gercek)
        f << QStringLiteral("  same lines, other order or count");
    *fark = f.join(QLatin1Char('\n')).toStdString();
    return f.isEmpty();
}

// Views are excluded by VIEW_BLR IS NULL. A table is listed unless one of its primary-key segments
// names its position-0 column, so a table with no primary key is listed too.
QStringList anahtariIlkOlmayanlar(fb::Transaction& tr)
{
    fb::Statement st(tr, QStringLiteral(
        "SELECT TRIM(R.RDB$RELATION_NAME)\n"
        "FROM RDB$RELATIONS R\n"
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL\n"
        "AND NOT EXISTS (\n"
        "  SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC\n"
        "  JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME\n"
        "  JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME\n"
        "    AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME\n"
        "  WHERE RC.RDB$RELATION_NAME = R.RDB$RELATION_NAME\n"
        "  AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RF.RDB$FIELD_POSITION = 0)"));
    st.execute();
    QStringList sonuc;
    while (st.fetch())
        sonuc << st.value(0).toString();
    return sonuc;
}

}  // namespace sematest

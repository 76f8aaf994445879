/*
 * Rewrites multi-line SQL statements by locating top-level clause keywords with a small scanner
 * rather than plain text search. ustDuzeyYantumceler walks the text, skipping quoted literals and
 * names, line and block comments, and parenthesised parts. It records WHERE, GROUP BY, HAVING and
 * ORDER BY with their offsets, and kes cuts at the first wanted one. Each public function
 * normalises the lines first, so offsets refer to the text joined with single newlines.
 * SayimCumlesi and ToplamCumlesi chain cutting with IlkSatirDegistir, which swaps the first line
 * but keeps any WHERE tail on it.
 */
#include "data/SqlSatirlari.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace SqlSatirlari {

namespace {

enum class Yantumce { Where, GroupBy, Having, OrderBy };

struct Bulunan {
    Yantumce tur;
    // Offset within the text given to the scanner, used directly as the cut position.
    int konum;  // where the keyword starts
};

// '_' and '$' count as word characters, so a name like ORDER_NO is read as one word and never
// taken for ORDER.
bool kelimeHarfi(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// The clause keywords of the statement itself, in text order: outside literals,
// quoted names, comments and parentheses.
std::vector<Bulunan> ustDuzeyYantumceler(const QString& t)
{
    std::vector<Bulunan> bulunanlar;
    const int n = int(t.size());
    int derinlik = 0;
    int i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote stands for itself inside the literal or name.
            ++i;
            while (i < n) {
                if (t[i] == c) {
                    // In 'it''s' the doubled quote advances by two and the literal continues; an
                    // unterminated quote runs to the end of the text.
                    if (i + 1 < n && t[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && t[i + 1] == QLatin1Char('-')) {
            // A line comment ends at the newline, which is left for the next step.
            while (i < n && t[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && t[i + 1] == QLatin1Char('*')) {
            const int son = int(t.indexOf(QLatin1String("*/"), i + 2));
            // An unclosed block comment swallows the rest of the text.
            i = son < 0 ? n : son + 2;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++derinlik;
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            // A stray closing parenthesis never takes the depth below zero, so clauses after it
            // are still seen as top level.
            if (derinlik > 0)
                --derinlik;
            ++i;
            continue;
        }
        if (!kelimeHarfi(c)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && kelimeHarfi(t[j]))
            ++j;
        // Words inside parentheses are skipped whole, so a sub-select's own ORDER BY is never
        // recorded.
        if (derinlik == 0) {
            const QString kelime = t.mid(i, j - i).toUpper();
            if (kelime == QLatin1String("WHERE")) {
                bulunanlar.push_back({Yantumce::Where, i});
            } else if (kelime == QLatin1String("HAVING")) {
                bulunanlar.push_back({Yantumce::Having, i});
            } else if (kelime == QLatin1String("ORDER") || kelime == QLatin1String("GROUP")) {
                int k = j;
                while (k < n && t[k].isSpace())
                    ++k;
                int m = k;
                while (m < n && kelimeHarfi(t[m]))
                    ++m;
                if (t.mid(k, m - k).compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0) {
                    bulunanlar.push_back({kelime == QLatin1String("ORDER") ? Yantumce::OrderBy : Yantumce::GroupBy, i});
                    // Moving past BY keeps it from being examined again as a separate word.
                    j = m;
                }
            }
        }
        i = j;
    }
    return bulunanlar;
}

QString sagKirp(QString s)
{
    // Only trailing whitespace goes, so the kept part of a cut line keeps its indentation.
    int n = int(s.size());
    while (n > 0 && s[n - 1].isSpace())
        --n;
    s.truncate(n);
    return s;
}

// Cuts the statement at the first of the given clauses: the clause and
// everything after it go, lines before it stay as they were.
QStringList kes(const QStringList& satirlar, std::initializer_list<Yantumce> turler)
{
    const QStringList normal = Normallestir(satirlar);
    const QString metin = normal.join(QLatin1Char('\n'));
    int kesim = -1;
    for (const Bulunan& b : ustDuzeyYantumceler(metin)) {
        // The first recorded clause of a wanted kind wins; because clauses are in text order,
        // cutting at GROUP BY also removes a later HAVING and ORDER BY.
        if (std::find(turler.begin(), turler.end(), b.tur) != turler.end()) {
            kesim = b.konum;
            break;
        }
    }
    // With no wanted clause, the normalised lines come back unchanged.
    if (kesim < 0)
        return normal;
    // Lines "SELECT * FROM T", "WHERE A=1", "ORDER BY B" put ORDER at offset 26 (15+1+9+1);
    // left(26) splits into the two kept lines plus an empty one.
    QStringList sonuc = metin.left(kesim).split(QLatin1Char('\n'));
    // A cut in mid-line, as in "WHERE A=1 ORDER BY B", leaves "WHERE A=1" with the space before
    // ORDER removed.
    sonuc.last() = sagKirp(sonuc.last());
    // Drops lines that the cut left empty, as when ORDER BY began its own line.
    while (!sonuc.isEmpty() && sonuc.last().trimmed().isEmpty())
        sonuc.removeLast();
    return sonuc;
}

}  // namespace

QStringList Normallestir(const QStringList& satirlar)
{
    // CRLF is listed first so that it counts as one break and not as two breaks with an empty line
    // between them.
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    QStringList sonuc = satirlar.join(QLatin1Char('\n')).split(satirSonu);
    while (!sonuc.isEmpty() && sonuc.first().trimmed().isEmpty())
        sonuc.removeFirst();
    // Trailing blank lines go as well, so an all-blank input gives an empty list.
    while (!sonuc.isEmpty() && sonuc.last().trimmed().isEmpty())
        sonuc.removeLast();
    return sonuc;
}

QStringList SiralamaCikar(const QStringList& satirlar) { return kes(satirlar, {Yantumce::OrderBy}); }

QStringList GruplamaVeSiralamaCikar(const QStringList& satirlar)
{
    return kes(satirlar, {Yantumce::GroupBy, Yantumce::Having, Yantumce::OrderBy});
}

QStringList IlkSatirDegistir(const QStringList& satirlar, const QString& yeniIlkSatir)
{
    QStringList sonuc = Normallestir(satirlar);
    // An empty statement becomes just the new first line.
    if (sonuc.isEmpty()) {
        sonuc << yeniIlkSatir;
        return sonuc;
    }
    QString ilk = yeniIlkSatir;
    // Only the first line is scanned, so the offsets are within that line: "SELECT * FROM T WHERE
    // A=1" with "SELECT COUNT(K) FROM T" gives "SELECT COUNT(K) FROM T WHERE A=1".
    for (const Bulunan& b : ustDuzeyYantumceler(sonuc.first()))
        if (b.tur == Yantumce::Where) {
            ilk += QLatin1Char(' ') + sonuc.first().mid(b.konum);
            break;
        }
    sonuc.first() = ilk;
    return sonuc;
}

QStringList SayimCumlesi(const QStringList& satirlar, const QString& tablolar, const QString& anahtar)
{
    // Grouping is removed before counting, so COUNT yields one row for all the underlying rows
    // instead of one count per group.
    return IlkSatirDegistir(GruplamaVeSiralamaCikar(satirlar),
                            QStringLiteral("SELECT COUNT(%1) FROM %2").arg(anahtar, tablolar));
}

QStringList ToplamCumlesi(const QStringList& satirlar, const QString& ilkSatir, const QString& ekSatir)
{
    // Only ORDER BY is removed, so a grouping in the statement survives; ekSatir is added after
    // the cut and is never removed by it.
    QStringList sonuc = IlkSatirDegistir(SiralamaCikar(satirlar), ilkSatir);
    if (!ekSatir.trimmed().isEmpty())
        sonuc << ekSatir;
    return sonuc;
}

}  // namespace SqlSatirlari

#include "SqlParams.h"

#include <algorithm>

namespace {
// A name must begin with a letter or '_', so "::" or ":1" after a colon stays as plain text; the
// later characters may also be digits or '$'.
bool identStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool identPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }
}  // namespace

NamedSql parseNamedParams(const QString& text)
{
    NamedSql out;
    out.sql.reserve(text.size());
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const QChar c = text[i];
        // Example: 'it''s :x' is one literal, because each doubled quote is stepped over as a pair
        // and the scan stops only at a single quote.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal or quoted identifier; a doubled quote stays inside it.
            int j = i + 1;
            while (j < n) {
                if (text[j] == c) {
                    if (j + 1 < n && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // j is at the closing quote, and +1 copies it too; an unclosed literal has j == n and
            // runs to the end of the text.
            j = std::min(j + 1, n);
            out.sql += text.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            // The line comment is copied up to its newline, not including it; the newline then
            // goes through the plain-character branch.
            int j = int(text.indexOf(QLatin1Char('\n'), i));
            j = j < 0 ? n : j;
            out.sql += text.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            // An unclosed block comment takes the rest of the text.
            int j = int(text.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            out.sql += text.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && identStart(text[i + 1])) {
            int j = i + 1;
            while (j < n && identPart(text[j]))
                ++j;
            out.names << text.mid(i + 1, j - i - 1).toUpper();
            out.sql += QLatin1Char('?');
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

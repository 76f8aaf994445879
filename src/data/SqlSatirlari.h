#pragma once
// Rewriting of statements that the program keeps as a list of lines: list
// windows write "SELECT ... FROM" on the first line, then the WHERE clause and
// one filter per line, and the sort order last. Counting and totalling reuse
// such a statement with another first line and without its sort order.
//
// Clauses are found as SQL, not as text: a keyword inside a literal ('DESCO',
// '%ORDER BY%'), a quoted name, a comment or parentheses (a sub-select with its
// own ORDER BY) is not a clause of the statement. ORDER BY is the statement's
// last clause, so it is cut together with everything after it (a " DESC" or
// further sort columns on later lines), also when it trails a WHERE line.

#include <QString>
#include <QStringList>

namespace SqlSatirlari {

// The statement's lines, one line per entry: entries holding line breaks are
// split, blank lines before the first line are dropped.
QStringList Normallestir(const QStringList& satirlar);

// Without the top-level ORDER BY clause.
QStringList SiralamaCikar(const QStringList& satirlar);

// Without the top-level GROUP BY, HAVING and ORDER BY clauses: the rows a
// grouped statement reads, for counting them.
QStringList GruplamaVeSiralamaCikar(const QStringList& satirlar);

// Puts yeniIlkSatir in place of the first line (adds it to an empty list). A
// first line that goes on past its FROM list with a WHERE keeps its condition.
QStringList IlkSatirDegistir(const QStringList& satirlar, const QString& yeniIlkSatir);

// The counting statement of a list statement: "SELECT COUNT(anahtar) FROM
// tablolar" in place of the first line, no grouping, no order.
QStringList SayimCumlesi(const QStringList& satirlar, const QString& tablolar, const QString& anahtar);

// The totalling statement of a list statement: ilkSatir in place of the first
// line, no order, ekSatir (a GROUP BY, say) appended when given.
QStringList ToplamCumlesi(const QStringList& satirlar, const QString& ilkSatir, const QString& ekSatir);

}  // namespace SqlSatirlari

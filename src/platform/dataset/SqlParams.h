#pragma once
// Named parameters (":NAME") in statement text, turned into the positional '?'
// the server prepares. Text in apostrophes, quoted identifiers and comments is
// left alone, so a literal 'saat 10:30' is not a parameter.

#include <QString>
#include <QStringList>

struct NamedSql {
    QString sql;        // the text with every :NAME replaced by '?'
    QStringList names;  // parameter names in order of appearance, upper case, repeats kept
};

NamedSql parseNamedParams(const QString& text);

/*
 * Formats and converts the values of a dataset field, whose value is read from and written to the
 * owning dataset's row buffer. text() turns a value into display or edit text by field type and
 * pattern. convert() turns typed text or other variants into the field's type, or throws a
 * VeriSetiHatasi with a Turkish message. File-local helpers parse dates (with two-digit years),
 * times and decimal-comma numbers.
 */
#include "Field.h"

#include "platform/text/TurkceMetin.h"

#include "DatasetBase.h"
#include "platform/firebird/Firebird.h"
#include "platform/text/SayiDesen.h"

#include <cmath>
#include <limits>

namespace {

// Fifteen significant digits, then the point becomes a comma: 1234.5 gives "1234,5".
QString defaultNumberText(double v)
{
    // The program writes numbers with a decimal comma and no grouping when no
    // pattern is given.
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// The message names the offending value, the field's label and the kind of value expected; being
// noreturn, callers need no value after it.
[[noreturn]] void refuse(const Field& f, const QString& what, const QVariant& v)
{
    throw VeriSetiHatasi(QStringLiteral("'%1' %2 alanı için geçerli bir %3 değil.")
                             .arg(v.toString(), f.displayLabel(), what));
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    // Formats are tried in order and the first valid date wins: "31.12.2026" matches d.M.yyyy,
    // "2026-12-31" matches yyyy-MM-dd.
    for (const char* fmt : {"d.M.yyyy", "d/M/yyyy", "yyyy-MM-dd", "d-M-yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(fmt));
        if (d.isValid())
            return d;
    }
    // Two-digit years as people type them: 26 is 2026, 85 is 1985.
    for (const char* fmt : {"d.M.yy", "d/M/yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(fmt));
        if (d.isValid()) {
            // Only the last two digits of Qt's parse are used, so the century Qt picks does not
            // matter: 85 becomes 1985, 26 becomes 2026, 49 becomes 2049, 50 becomes 1950.
            const int yy = d.year() % 100;
            return QDate(yy < 50 ? 2000 + yy : 1900 + yy, d.month(), d.day());
        }
    }
    return {};
}

QTime parseTime(const QString& text)
{
    const QString t = text.trimmed();
    // "13:45" matches H:m, "13.45" matches H.m, and a bare "9" gives 09:00.
    for (const char* fmt : {"H:m:s", "H:m", "H.m", "H"}) {
        const QTime tm = QTime::fromString(t, QLatin1String(fmt));
        if (tm.isValid())
            return tm;
    }
    return {};
}

bool textual(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray ||
           v.typeId() == QMetaType::QChar;
}

}  // namespace

// index_ stays -1 until DatasetBase, a friend class, places the field in its list.
Field::Field(DatasetBase& dataset, const QString& name, FieldType type, int size, Kind kind)
    : ds_(dataset), name_(name), type_(type), size_(size), kind_(kind)
{
}

bool Field::isNumeric() const
{
    return type_ == FieldType::Integer || type_ == FieldType::LargeInt || type_ == FieldType::Float;
}

QVariant Field::value() const { return ds_.valueOf(*this); }
void Field::setValue(const QVariant& v) { ds_.setValueOf(*this, v, false); }
bool Field::isNull() const { return value().isNull(); }
QVariant Field::oldValue() const { return ds_.oldValueOf(*this); }

// An empty pattern ignores the display format, so a Float reads as "1234,5" whatever the grid
// shows.
QString Field::asString() const { return text(value(), QString()); }
double Field::asDouble() const { return value().toDouble(); }
int Field::asInt() const { return int(asLargeInt()); }
qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    // A Double stored in an integer column is rounded, not truncated: 2.5 gives 3.
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}
QDate Field::asDate() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
QTime Field::asTime() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
}
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}
bool Field::asBool() const { return value().toBool(); }

QString Field::format(const QVariant& v, bool forEdit) const
{
    // The edit pattern is used only when asked for and non-empty; otherwise both texts share the
    // display pattern.
    return text(v, (forEdit && !editFormat_.isEmpty()) ? editFormat_ : displayFormat_);
}

QString Field::text(const QVariant& v, const QString& pattern) const
{
    // Null is empty text for every type, including Boolean, so a null tick shows nothing rather
    // than "Hayır".
    if (v.isNull())
        return {};
    switch (type_) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        // With a pattern every numeric type goes through SayiBicimle as a double; without one
        // integers print as plain whole numbers.
        if (!pattern.isEmpty())
            return SayiBicimle(pattern, v.toDouble());
        if (type_ == FieldType::Float)
            return defaultNumberText(v.toDouble());
        return QString::number(v.toLongLong());
    case FieldType::Date:
        return v.toDate().toString(pattern.isEmpty() ? QStringLiteral("dd.MM.yyyy") : pattern);
    case FieldType::Time:
        return v.toTime().toString(pattern.isEmpty() ? QStringLiteral("HH:mm:ss") : pattern);
    case FieldType::DateTime:
        return v.toDateTime().toString(pattern.isEmpty() ? QStringLiteral("dd.MM.yyyy HH:mm:ss") : pattern);
    case FieldType::Boolean:
        // A pattern "true text;false text" ("X;" shows a tick as X and nothing else).
        if (pattern.contains(QLatin1Char(';')))
            return pattern.section(QLatin1Char(';'), v.toBool() ? 0 : 1, v.toBool() ? 0 : 1);
        return v.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return v.toString();
    }
}

QVariant Field::convert(const QVariant& v) const
{
    // Invalid and null inputs both become null before any type check, so clearing a field never
    // throws.
    if (!v.isValid() || v.isNull())
        return {};
    // Qt 6 does not call a variant holding an invalid date null; here it is.
    if ((v.typeId() == QMetaType::QDate && !v.toDate().isValid()) ||
        (v.typeId() == QMetaType::QTime && !v.toTime().isValid()) ||
        (v.typeId() == QMetaType::QDateTime && !v.toDateTime().isValid()))
        return {};
    // A Blob keeps empty text: it becomes an empty byte array below rather than null.
    if (textual(v) && type_ != FieldType::Blob && v.toString().isEmpty())
        return {};  // an emptied edit means "no value"
    switch (type_) {
    case FieldType::Unknown:
        return v;
    case FieldType::String:
    case FieldType::Memo: {
        // Numbers and dates written into text fields take the program's own forms: 2.5 becomes
        // "2,5", a date "dd.MM.yyyy".
        if (v.typeId() == QMetaType::Double)
            return defaultNumberText(v.toDouble());
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (v.typeId() == QMetaType::QTime)
            return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        // The last line against text the database cannot hold: a character
        // outside the code page would be stored as "?", a longer text refused
        // by the server in English.
        QString text = v.toString();
        if (const QString c = KodSayfasiDisiKarakter(text); !c.isEmpty())
            throw VeriSetiHatasi(KodSayfasiDisiMesaji(c, displayLabel()));
        // The length limit applies only to String; Memo has no size. With size 10, a 12-character
        // text is refused with both counts in the message.
        if (type_ == FieldType::String && size_ > 0 && text.size() > size_)
            throw VeriSetiHatasi(QStringLiteral("%1 alanı en fazla %2 karakter olabilir; yazılan %3 karakter.")
                                     .arg(displayLabel())
                                     .arg(size_)
                                     .arg(text.size()));
        return text;
    }
    case FieldType::Blob:
        // A blob already written in the dataset's transaction goes in as it is.
        if (v.typeId() == QMetaType::QByteArray || v.metaType() == QMetaType::fromType<fb::BlobId>())
            return v;
        return QVariant(v.toString().toUtf8());
    case FieldType::Integer:
    case FieldType::LargeInt: {
        qint64 n = 0;
        bool ok = false;
        // Text must parse to a whole number: a text parsing to 2.5 is refused, whereas a Double
        // 2.5 below is rounded to 3. The 9.2e18 bound keeps the cast within qint64.
        if (textual(v)) {
            const double d = SayiCoz(v.toString(), &ok);
            ok = ok && std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18;
            n = qint64(d);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            const double d = v.toDouble();
            ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
            n = qRound64(d);
        } else {
            n = v.toLongLong(&ok);
        }
        // The same parse serves both types; only Integer then checks the int range, so 3000000000
        // is refused there but kept as LargeInt.
        if (ok && type_ == FieldType::Integer &&
            (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()))
            ok = false;
        if (!ok)
            refuse(*this, QStringLiteral("tam sayı"), v);
        return type_ == FieldType::Integer ? QVariant(int(n)) : QVariant(n);
    }
    case FieldType::Float: {
        bool ok = false;
        // Text goes through SayiCoz, other variants through QVariant's own conversion; infinity
        // and NaN are refused either way.
        const double d = textual(v) ? SayiCoz(v.toString(), &ok) : v.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            refuse(*this, QStringLiteral("sayı"), v);
        return d;
    }
    case FieldType::Date: {
        QDate d;
        // A date-time put into a Date field loses its time part rather than being refused.
        if (v.typeId() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        else if (textual(v))
            d = parseDate(v.toString());
        else
            d = v.toDate();
        if (!d.isValid())
            refuse(*this, QStringLiteral("tarih"), v);
        return d;
    }
    case FieldType::Time: {
        QTime t;
        if (v.typeId() == QMetaType::QDateTime)
            t = v.toDateTime().time();
        else if (textual(v))
            t = parseTime(v.toString());
        else
            t = v.toTime();
        if (!t.isValid())
            refuse(*this, QStringLiteral("saat"), v);
        return t;
    }
    case FieldType::DateTime: {
        QDateTime dt;
        if (v.typeId() == QMetaType::QDate)
            dt = v.toDate().startOfDay();
        else if (textual(v)) {
            const QString s = v.toString().trimmed();
            // Split at the first space: "31.12.2026 13:45" gives date and time, while "31.12.2026"
            // alone gets midnight; if either part fails, dt stays invalid and the value is
            // refused.
            const int space = s.indexOf(QLatin1Char(' '));
            const QDate d = parseDate(space < 0 ? s : s.left(space));
            const QTime t = space < 0 ? QTime(0, 0) : parseTime(s.mid(space + 1));
            if (d.isValid() && t.isValid())
                dt = QDateTime(d, t);
        } else
            dt = v.toDateTime();
        if (!dt.isValid())
            refuse(*this, QStringLiteral("tarih ve saat"), v);
        return dt;
    }
    case FieldType::Boolean:
        if (textual(v)) {
            // Trimmed and lowered, so " Evet " is true; any other word is refused. Non-text values
            // fall to toBool, where an int 2 is true.
            const QString s = v.toString().trimmed().toLower();
            if (s == QLatin1String("1") || s == QLatin1String("true") || s == QStringLiteral("evet"))
                return true;
            if (s == QLatin1String("0") || s == QLatin1String("false") || s == QStringLiteral("hayır"))
                return false;
            refuse(*this, QStringLiteral("mantıksal değer"), v);
        }
        return v.toBool();
    }
    // Reached by no listed type; the value is returned unchanged.
    return v;
}

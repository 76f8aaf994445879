/*
 * Reads, edits and writes the INI file described in the header, keeping each level in two
 * structures: ordered lists that give file order, and hashes from case-folded names to list
 * positions. load() decodes the bytes and hands the text to parse(), which rebuilds both from
 * scratch; the setters and removers edit them in place, and save() writes the lists back in order.
 * After every change the hash positions must match the lists again, which is why removals rebuild
 * the affected index.
 */
#include "IniFile.h"

#include "Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Full Unicode case folding, so "Ayarlar", "AYARLAR" and "ayarlar" share one hash key; every index
// insertion and every lookup goes through it, and the two must agree.
QString katla(const QString& ad)
{
    return ad.toCaseFolded();
}

// A value or name must stay on its own line.
QString tekSatir(QString s)
{
    // Replaces rather than removes, so the text keeps its length: "a\r\nb" becomes "a  b".
    for (QChar& c : s)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return s;
}

}  // namespace

IniFile::IniFile(const QString& path) : path_(path) {}

void IniFile::Section::reindex()
{
    // Positions shift after an entry is removed, so the hash is rebuilt from the list rather than
    // patched.
    index.clear();
    for (qsizetype i = 0; i < entries.size(); ++i)
        index.insert(katla(entries.at(i).first), i);
}

const IniFile::Section* IniFile::find(const QString& section) const
{
    const auto it = sectionIndex_.constFind(katla(section));
    return it == sectionIndex_.cend() ? nullptr : &sections_.at(*it);
}

IniFile::Section* IniFile::find(const QString& section)
{
    const auto it = sectionIndex_.constFind(katla(section));
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

// Returns a reference into sections_, which a later append may move, so a caller must not keep it
// across another findOrAdd. A new section stores the name as given and indexes its folded form at
// the appended position.
IniFile::Section& IniFile::findOrAdd(const QString& section)
{
    if (Section* s = find(section))
        return *s;
    sectionIndex_.insert(katla(section), sections_.size());
    sections_.append(Section{section, {}, {}});
    return sections_.last();
}

const QString* IniFile::lookup(const QString& section, const QString& key) const
{
    const Section* s = find(section);
    if (!s)
        return nullptr;
    const auto it = s->index.constFind(katla(key));
    return it == s->index.cend() ? nullptr : &s->entries.at(*it).second;
}

bool IniFile::load()
{
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // Parse runs only after both the open and the read succeed, so a failed load leaves the old
    // sections in place.
    if (f.error() != QFileDevice::NoError)
        return false;
    // A file saved by a text editor as UTF-8 announces itself with a byte
    // order mark; everything else is the program's code page.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        parse(QString::fromUtf8(bytes.mid(3)));
    else
        parse(Cp1254::toUnicode(bytes));
    return true;
}

void IniFile::parse(const QString& text)
{
    sections_.clear();
    sectionIndex_.clear();
    damaged_ = false;
    Section* cur = nullptr;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView t = line.trimmed();
        // Once one damaged line is found, later lines are not checked. A tab is the only control
        // character allowed, and any line containing '=' passes, even one outside a section.
        if (!damaged_) {
            for (const QChar c : line)
                if (c.unicode() < 0x20 && c != u'\t')
                    damaged_ = true;
            if (!t.isEmpty() && !t.startsWith(u';') && !t.startsWith(u'[') && !t.contains(u'='))
                damaged_ = true;
        }
        if (t.startsWith(u'[')) {
            const qsizetype end = t.indexOf(u']');
            // A "[" with no "]" after its first character is not a header and falls through to be
            // read as a key line; "[]" makes a section with an empty name.
            if (end > 0) {
                // findOrAdd merges a repeated header into the earlier section, so the keys that
                // follow continue that section.
                cur = &findOrAdd(t.mid(1, end - 1).trimmed().toString());
                continue;
            }
        }
        // The '=' is found on the untrimmed line, so the value keeps every blank after it: "a = b
        // " stores " b ".
        const qsizetype eq = line.indexOf(u'=');
        if (!cur || eq < 0)
            continue;  // comment, blank, or a key outside any section
        const QString key = line.left(eq).trimmed().toString();
        // A commented-out line that contains '=', such as ";x=1", lands here and is dropped.
        if (key.isEmpty() || key.startsWith(u';'))
            continue;
        const QString folded = katla(key);
        if (cur->index.contains(folded))
            continue;  // the first of duplicate keys counts
        cur->index.insert(folded, cur->entries.size());
        cur->entries.append({key, line.mid(eq + 1).toString()});
    }
}

bool IniFile::save()
{
    QString text;
    for (qsizetype i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_.at(i);
        // Sections are separated by one blank line; with no sections the file is written empty.
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const auto& [k, v] : s.entries)
            text += k + QLatin1Char('=') + v + QStringLiteral("\r\n");
    }

    const QFileInfo fi(path_);
    if (!QDir().mkpath(fi.absolutePath()))
        return false;
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Characters outside code page 1254 become '?' here, so a value set with such text does not
    // read back the same after a save and load.
    const QByteArray bytes = Cp1254::fromUnicode(text);
    // On a short write, cancelWriting discards the temporary file and leaves the old one as it
    // was; commit puts the new file in place only when everything was written.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QStringList IniFile::sections() const
{
    QStringList out;
    out.reserve(sections_.size());
    for (const Section& s : sections_)
        out << s.name;
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList out;
    if (const Section* s = find(section))
        for (const auto& e : s->entries)
            out << e.first;
    return out;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return lookup(section, key) != nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString* v = lookup(section, key);
    return v ? *v : defaultValue;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // Names and the value are flattened to one line before storage. An existing key keeps the case
    // it was first written with; only its value changes.
    Section& s = findOrAdd(tekSatir(section));
    const QString k = tekSatir(key);
    const QString folded = katla(k);
    const auto it = s.index.constFind(folded);
    if (it != s.index.cend()) {
        s.entries[*it].second = tekSatir(value);
        return;
    }
    s.index.insert(folded, s.entries.size());
    s.entries.append({k, tekSatir(value)});
}

bool IniFile::boolValue(const QString& section, const QString& key, bool defaultValue) const
{
    const QString* v = lookup(section, key);
    if (!v)
        return defaultValue;
    const QString t = v->trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A whole number such as "2" or "-1" counts as true and "0" as false; "yes" or "1.0" fail
    // toInt and give the default.
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n != 0 : defaultValue;
}

void IniFile::setBool(const QString& section, const QString& key, bool value)
{
    setValue(section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

int IniFile::intValue(const QString& section, const QString& key, int defaultValue) const
{
    const QString* v = lookup(section, key);
    if (!v)
        return defaultValue;
    bool ok = false;
    // A number outside the int range, such as "99999999999", also fails toInt and gives the
    // default.
    const int n = v->trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

void IniFile::setInt(const QString& section, const QString& key, int value)
{
    setValue(section, key, QString::number(value));
}

void IniFile::removeKey(const QString& section, const QString& key)
{
    Section* s = find(section);
    if (!s)
        return;
    const auto it = s->index.constFind(katla(key));
    if (it == s->index.cend())
        return;
    // removeAt shifts every later entry down by one, so the key index is rebuilt.
    s->entries.removeAt(*it);
    s->reindex();
}

void IniFile::eraseSection(const QString& section)
{
    const auto it = sectionIndex_.constFind(katla(section));
    if (it == sectionIndex_.cend())
        return;
    // Later sections shift down, so the section index is rebuilt from the list.
    sections_.removeAt(*it);
    sectionIndex_.clear();
    for (qsizetype i = 0; i < sections_.size(); ++i)
        sectionIndex_.insert(katla(sections_.at(i).name), i);
}

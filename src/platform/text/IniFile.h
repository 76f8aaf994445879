#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A workstation INI file as the program keeps them: "[section]" lines and
// "key=value" lines, code page 1254, CR LF line ends.
//
// - Sections and keys keep the order of the file; new ones are appended.
// - Section and key names are compared without regard to case but keep the
//   case they were first written with.
// - Values are kept verbatim: no quoting, no escaping, no trimming. A line
//   break inside a value (or a name) would start a new line in the file and
//   could plant a key; it is stored as a blank instead.
// - Comments, blank lines and any other line that is neither a section nor a
//   key=value line (also key lines before the first section) are dropped
//   when the file is saved. A section that appears twice is read as one; of
//   a key that appears twice in a section the first value counts, as with
//   the Windows profile routines, and only that one is written back.
// - load() reads the whole file, save() writes the whole file at once.
class IniFile
{
public:
    explicit IniFile(const QString& path);

    // Replaces the contents with the file's. False when the file is missing
    // or cannot be read; the contents are then left as they were.
    bool load();
    // Writes all sections and keys together, atomically (the old file stays
    // complete until the new one is in place), creating missing parent
    // folders. False when the file could not be written.
    bool save();

    const QString& path() const { return path_; }

    // The last load() met text that no INI file holds: control characters,
    // or a line that is neither a section, a key=value pair, a comment nor
    // blank. Such a file was damaged (or is not an INI file at all); what
    // could be read of it is rarely what was written.
    bool damaged() const { return damaged_; }

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;

    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    // "True"/"False" in any case, or a whole number (non-zero is true);
    // anything else, or no key, gives the default. Written as "True"/"False".
    bool boolValue(const QString& section, const QString& key, bool defaultValue) const;
    void setBool(const QString& section, const QString& key, bool value);

    // A whole number in plain decimal (blanks around it allowed); anything
    // else, or no key, gives the default.
    int intValue(const QString& section, const QString& key, int defaultValue) const;
    void setInt(const QString& section, const QString& key, int value);

    void removeKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

private:
    struct Section
    {
        QString name;
        QList<std::pair<QString, QString>> entries;  // key, value in file order
        QHash<QString, qsizetype> index;             // folded key -> entry
        void reindex();
    };

    const Section* find(const QString& section) const;
    Section* find(const QString& section);
    Section& findOrAdd(const QString& section);
    const QString* lookup(const QString& section, const QString& key) const;
    void parse(const QString& text);

    QString path_;
    bool damaged_ = false;
    QList<Section> sections_;
    QHash<QString, qsizetype> sectionIndex_;  // folded section name -> position
};

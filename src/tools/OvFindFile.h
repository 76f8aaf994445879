#pragma once
// The file finder: the files of a folder (and, when asked, of its subfolders)
// that match a pattern and the size, date and contents filters. Used for the
// backups, the notes and the tools menu. The event loop runs before each
// folder, so the program stays responsive on a large tree.

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QStringList>

class TOvFindFile {
public:
    enum class Karsilastirma { EnAz, EnFazla, Esit };  // at least / at most / equal

    QString CurDirectory;
    QString FileName = QStringLiteral("*.*");   // pattern; "*.*" also takes names without a dot
    QDir::Filters FileOptions = QDir::Files | QDir::Hidden | QDir::System;
    bool SubFiles = false;
    qint64 FileSize = -1;                       // kilobytes; -1 no size filter
    Karsilastirma FileSizeState = Karsilastirma::EnAz;
    QDate FileDate;                             // last change; null no date filter
    Karsilastirma FileDateState = Karsilastirma::EnAz;
    QString FileContents;                       // text the file must contain, case ignored (Turkish letters)
    bool TamYol = true;                         // full paths, else bare names
    bool Sirala = false;                        // sorted by text

    // The files found, in the order found (folder's own files, then its
    // subfolders depth first) or sorted. Empty when the folder does not exist.
    QStringList Execute() const;

private:
    void klasorAra(const QString& klasor, QStringList& bulunan) const;
    bool uyar(const QFileInfo& dosya) const;
};

// The program's callers: the files of klasor matching desen, no subfolders,
// full paths, sorted.
QStringList DosyalariBul(const QString& klasor, const QString& desen);

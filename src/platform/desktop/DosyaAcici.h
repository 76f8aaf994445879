#pragma once
// "Open this file with the desktop's program for it": one replaceable service,
// so that tests see which file the program wanted to show instead of a viewer
// popping up.

#include <QString>
#include <QStringList>

#include <functional>

class DosyaAcici {
public:
    virtual ~DosyaAcici();
    // False when the desktop has no program for the file (or the file is missing).
    virtual bool ac(const QString& yol) = 0;
    // A tab-separated text file in the spreadsheet program. The desktop's
    // association for ".txt" is a text editor, so a spreadsheet found on the
    // machine comes first; without one the file opens like any other.
    virtual bool tabloIleAc(const QString& yol) { return ac(yol); }
    // Opens the file with the desktop's program for it and returns when that
    // program has ended, keeping the caller's event loop running meanwhile (the
    // windows stay drawn). False when no program could be started for it.
    // A program that hands the file to an instance already running ends at
    // once; the wait ends with it.
    virtual bool acVeBekle(const QString& yol);

    static DosyaAcici& aktif();
    // Installs an opener (not owned; nullptr = the desktop's) and returns the previous one.
    static DosyaAcici* degistir(DosyaAcici* yeni);
};

// The desktop's association (QDesktopServices); waiting runs the program of
// the file's type itself (MasaustuProgrami).
class MasaustuDosyaAcici : public DosyaAcici {
public:
    bool ac(const QString& yol) override;
    bool tabloIleAc(const QString& yol) override;
    bool acVeBekle(const QString& yol) override;
};

// The command line of the desktop's program for a file: its type from the
// mime database (the type, then the types it derives from), the default
// application of that type from the "mimeapps.list" files (user's first), or
// else the first application the desktop entries list for it, whose "Exec"
// line gets the file in place of its field codes. Empty when no program is
// associated with the type.
QStringList MasaustuProgrami(const QString& yol);


class GeciciDosyaAcici {
public:
    explicit GeciciDosyaAcici(DosyaAcici& acici) : onceki_(DosyaAcici::degistir(&acici)) {}
    ~GeciciDosyaAcici() { DosyaAcici::degistir(onceki_); }
    GeciciDosyaAcici(const GeciciDosyaAcici&) = delete;
    GeciciDosyaAcici& operator=(const GeciciDosyaAcici&) = delete;

private:
    DosyaAcici* onceki_;
};

// For tests: records the paths and answers with `sonuc`; acVeBekle runs
// `program` (what the started program does to the file) before it answers.
class KayitliDosyaAcici : public DosyaAcici {
public:
    bool acVeBekle(const QString& yol) override
    {
        beklenenler.append(yol);
        if (sonuc && program)
            program(yol);
        return sonuc;
    }
    QStringList beklenenler;
    std::function<void(const QString&)> program;
    bool ac(const QString& yol) override
    {
        acilanlar.append(yol);
        return sonuc;
    }
    bool tabloIleAc(const QString& yol) override
    {
        tabloIleAcilanlar.append(yol);
        return sonuc;
    }
    QStringList acilanlar;
    QStringList tabloIleAcilanlar;
    bool sonuc = true;
};

#pragma once
// "Open this file with the desktop's program for it": one replaceable service,
// so that tests see which file the program wanted to show instead of a viewer
// popping up.

#include <QString>
#include <QStringList>

class DosyaAcici {
public:
    virtual ~DosyaAcici();
    // False when the desktop has no program for the file (or the file is missing).
    virtual bool ac(const QString& yol) = 0;
    // A tab-separated text file in the spreadsheet program. The desktop's
    // association for ".txt" is a text editor, so a spreadsheet found on the
    // machine comes first; without one the file opens like any other.
    virtual bool tabloIleAc(const QString& yol) { return ac(yol); }

    static DosyaAcici& aktif();
    // Installs an opener (not owned; nullptr = the desktop's) and returns the previous one.
    static DosyaAcici* degistir(DosyaAcici* yeni);
};

// The desktop's association (QDesktopServices).
class MasaustuDosyaAcici : public DosyaAcici {
public:
    bool ac(const QString& yol) override;
    bool tabloIleAc(const QString& yol) override;
};

class GeciciDosyaAcici {
public:
    explicit GeciciDosyaAcici(DosyaAcici& acici) : onceki_(DosyaAcici::degistir(&acici)) {}
    ~GeciciDosyaAcici() { DosyaAcici::degistir(onceki_); }
    GeciciDosyaAcici(const GeciciDosyaAcici&) = delete;
    GeciciDosyaAcici& operator=(const GeciciDosyaAcici&) = delete;

private:
    DosyaAcici* onceki_;
};

// For tests: records the paths and answers with `sonuc`.
class KayitliDosyaAcici : public DosyaAcici {
public:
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

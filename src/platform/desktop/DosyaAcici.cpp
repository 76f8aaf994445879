#include "DosyaAcici.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
DosyaAcici* kurulu = nullptr;
}

DosyaAcici::~DosyaAcici() = default;

DosyaAcici& DosyaAcici::aktif()
{
    static MasaustuDosyaAcici varsayilan;
    return kurulu ? *kurulu : varsayilan;
}

DosyaAcici* DosyaAcici::degistir(DosyaAcici* yeni)
{
    DosyaAcici* onceki = kurulu;
    kurulu = yeni;
    return onceki;
}

bool MasaustuDosyaAcici::ac(const QString& yol)
{
    if (!QFileInfo::exists(yol))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

bool MasaustuDosyaAcici::tabloIleAc(const QString& yol)
{
    if (!QFileInfo::exists(yol))
        return false;
    struct Program {
        const char* ad;
        const char* secenek;
    };
    static const Program tablolar[] = {{"localc", nullptr}, {"libreoffice", "--calc"}, {"soffice", "--calc"},
                                       {"gnumeric", nullptr}};
    for (const Program& p : tablolar) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(p.ad));
        if (program.isEmpty())
            continue;
        QStringList argumanlar;
        if (p.secenek)
            argumanlar << QLatin1String(p.secenek);
        argumanlar << yol;
        if (QProcess::startDetached(program, argumanlar))
            return true;
    }
    return ac(yol);
}

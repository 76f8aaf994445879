#include "DosyaAcici.h"

#include <QDesktopServices>
#include <QFileInfo>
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

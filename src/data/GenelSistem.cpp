#include "data/GenelSistem.h"

#include "data/GenelMesaj.h"
#include "platform/desktop/DosyaAcici.h"

#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

QString BilgisayarAdi()
{
    // Linux keeps no registry entry for the computer name: the host name the
    // system reports is the name the machine is known by, which is what the
    // deletion log records.
    return QSysInfo::machineHostName().left(255);
}

namespace {

QString bulunamadi(const QString& yol)
{
    return yol + QStringLiteral(" dosyası bulunamadı...") + QStringLiteral("\r\n") +
           QStringLiteral("Yetkili satıcınızla irtibat kurunuz...");
}

QString acilamadi(const QString& yol)
{
    return yol + QStringLiteral(" dosyası açılamadı...") + QStringLiteral("\r\n") +
           QStringLiteral("Bu dosyayı açacak bir program bulunamadı...");
}

}  // namespace

void DosyaAc(const QString& yol)
{
    if (!QFileInfo::exists(yol)) {
        BilgiMesaji(bulunamadi(yol));
        return;
    }
    if (!DosyaAcici::aktif().ac(yol))
        BilgiMesaji(acilamadi(yol));
}

bool ProgramCalistir(const QString& yol, const QString& parametreler)
{
    const QFileInfo bilgi(yol);
    if (!bilgi.exists()) {
        BilgiMesaji(bulunamadi(yol));
        return false;
    }
    if (bilgi.isFile() && bilgi.isExecutable()) {
        if (QProcess::startDetached(bilgi.absoluteFilePath(), QProcess::splitCommand(parametreler),
                                    bilgi.absolutePath()))
            return true;
        BilgiMesaji(yol + QStringLiteral(" programı çalıştırılamadı..."));
        return false;
    }
    if (DosyaAcici::aktif().ac(yol))
        return true;
    BilgiMesaji(acilamadi(yol));
    return false;
}

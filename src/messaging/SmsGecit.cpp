/*
 * Builds the gateway's path and the SMS folder from the program directory, and starts the gateway
 * with an operation parameter only after checking that its file is there.
 */
#include "messaging/SmsGecit.h"

#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "data/GenelSistem.h"

#include <QDir>
#include <QFileInfo>

QString SmsGecitYolu() { return ProgramDizini() + QStringLiteral("smsgecit"); }
QString SmsDizini() { return ProgramDizini() + QStringLiteral("SMS/"); }

QString SmsGecitYokMesaji()
{
    return QStringLiteral("SMS gönderme programı (smsgecit) bulunamadı.\r\n"
                          "Bu program Kavelmont ile birlikte kurulur ve programın yanında olmalıdır:\r\n%1\r\n"
                          "Kavelmont'u yeniden kurarak edinebilirsiniz.")
        .arg(QDir::toNativeSeparators(SmsGecitYolu()));
}

bool SmsGecitCalistir(const QString& parametre)
{
    const QString yol = SmsGecitYolu();
    // A missing path or one that is not a regular file is reported with the expected location, and
    // nothing is launched.
    if (!QFileInfo(yol).isFile()) {
        BilgiMesaji(SmsGecitYokMesaji());
        return false;
    }
    return ProgramCalistir(yol, parametre);
}

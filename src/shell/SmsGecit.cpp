/*
 * Starts the SMS gateway program beside the program with an operation parameter, after checking
 * that the file is there.
 */
#include "shell/SmsGecit.h"

#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "data/GenelSistem.h"

#include <QFileInfo>

QString SmsGecitYolu() { return ProgramDizini() + QStringLiteral("smsgecit"); }

bool SmsGecitCalistir(const QString& parametre)
{
    const QString yol = SmsGecitYolu();
    // isFile also refuses a folder of that name.
    if (!QFileInfo(yol).isFile()) {
        BilgiMesaji(QStringLiteral("SmsGecit.exe programı bulunamadı.\r\nBu programı Cd nizdeki OV_ARAC klasöründen "
                                   "veya internet sitemizden edinebilirsiniz."));
        return false;
    }
    return ProgramCalistir(yol, parametre);
}

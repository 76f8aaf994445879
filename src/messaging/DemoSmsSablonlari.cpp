/*
 * Writes four demo SMS templates into the data folder's SmsSablon.ini in the template table's own
 * layout. An existing file is kept as it is.
 */
#include "messaging/DemoSmsSablonlari.h"

#include "messaging/KayitDosyasi.h"
#include "messaging/TopluSms.h"
#include "platform/dataset/MemTable.h"

#include <QDir>
#include <QFileInfo>

void DemoSmsSablonlariYaz(const QString& dataKlasoru)
{
    const QString yol = QDir(dataKlasoru).absoluteFilePath(QStringLiteral("SmsSablon.ini"));
    if (QFileInfo::exists(yol))
        return;
    MemTable sablonlar;
    RxMesajSablonTablosuKur(sablonlar);
    sablonlar.open();
    // Each text goes into the MESAJ field; the record writer later cuts any text longer than the
    // field's size.
    for (const char* m : {"SAYIN #1 #2, ISINIZ HAZIRDIR. KURYEMIZ BUGUN TESLIM EDECEKTIR.",
                          "SAYIN #1 #2, PROVANIZ YARIN SAAT 10:00'DA KLINIGINIZDE OLACAKTIR.",
                          "SAYIN #1 #2, BAYRAMINIZI KUTLAR, SAGLIKLI GUNLER DILERIZ.",
                          "SAYIN #1 #2, AY SONU HESAP OZETINIZ E-POSTA ADRESINIZE GONDERILMISTIR."}) {
        sablonlar.append();
        sablonlar.field(QStringLiteral("MESAJ")).setValue(QString::fromUtf8(m));
        sablonlar.post();
    }
    KayitlariDosyayaYaz(sablonlar, yol);
}

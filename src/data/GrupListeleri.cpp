// The shared list routines of the data module: group and user-name choices,
// and the group-name check of the group windows.
#include "data/D_GenelU.h"

#include "platform/text/TurkceMetin.h"

#include <QRegularExpression>

QStringList TD_Genel::GrupAdlari(SqlDataset& grup, bool duzCombo)
{
    grup.close();
    grup.open();
    QStringList adlar;
    if (duzCombo)
        adlar << QStringLiteral(" ");
    // Read row by row without moving: the dataset's after-scroll rules stay quiet.
    const int ad = grup.field(QStringLiteral("GRUP_ADI")).index();
    for (int r = 0; r < grup.recordCount(); ++r)
        adlar << grup.rowValue(r, ad).toString();
    grup.close();
    return adlar;
}

bool TD_Genel::GrupVarMi(const QString& tablo, const QString& ad)
{
    static const QRegularExpression duz(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!duz.match(tablo).hasMatch())
        throw VeriSetiHatasi(QStringLiteral("Geçersiz grup tablosu adı: %1").arg(tablo));
    // The name is compared in Turkish upper case on both sides: the older group
    // tables are not collated in Turkish, and their own UPPER would turn "i"
    // into "I" where the typed name has "İ".
    Grup_Q.close();
    Grup_Q.sql() = QStringList{QStringLiteral("SELECT COUNT(*) FROM ") + tablo,
                               QStringLiteral("WHERE UPPER(GRUP_ADI COLLATE PXW_TURK)=:GRUP_ADI")};
    Grup_Q.setParam(QStringLiteral("GRUP_ADI"), TurkceBuyuk(ad));
    Grup_Q.open();
    const qint64 sayi = Grup_Q.fieldAt(0).asLargeInt();
    Grup_Q.close();
    return sayi > 0;
}

QStringList TD_Genel::KullaniciAdlari()
{
    QStringList adlar{QStringLiteral(" "), QStringLiteral("Yetkili")};
    Personel_Q.close();
    Personel_Q.sql() = QStringList{QStringLiteral("SELECT USERNAME FROM PERSONEL_ADLARI"), QStringLiteral("ORDER BY USERNAME")};
    Personel_Q.open();
    const int ad = Personel_Q.field(QStringLiteral("USERNAME")).index();
    for (int r = 0; r < Personel_Q.recordCount(); ++r)
        adlar << Personel_Q.rowValue(r, ad).toString();
    Personel_Q.close();
    return adlar;
}

/*
 * Turns the rows of an open dataset into bulk-mail recipients and lists the placeholders its
 * columns offer. Both MailAlanlari and the per-row loop of MailAlicilari name columns through
 * alanAdi, so each placeholder shown in the list is exactly one that a recipient's row can fill. A
 * closed dataset gives no recipients.
 */
#include "mail/MailAlicilari.h"

#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Field.h"

namespace {

// Uses the origin table and column when both are known, so "CARI" and "ADI" give "CARI.ADI"; a
// column without an origin falls back to its own name.
QString alanAdi(const Field& f)
{
    if (!f.originTable().isEmpty() && !f.originColumn().isEmpty())
        return f.originTable() + QLatin1Char('.') + f.originColumn();
    return f.name();
}

QString metin(DatasetBase& ds, const char* ad)
{
    const Field* f = ds.findField(QLatin1String(ad));
    return f ? f->displayText().trimmed() : QString();
}

}  // namespace

QList<MailAlanTanimi> MailAlanlari(const DatasetBase& ds)
{
    QList<MailAlanTanimi> alanlar;
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const Field& f = ds.fieldAt(i);
        alanlar.append({alanAdi(f), f.displayLabel()});
    }
    return alanlar;
}

QList<MailAlicisi> MailAlicilari(DatasetBase& ds, const QString& adresAlani)
{
    QList<MailAlicisi> alicilar;
    if (!ds.isOpen())
        return alicilar;
    const Field* adres = ds.findField(adresAlani);
    const Field* ozelEk = ds.findField(OzelEkAlani);
    const quint64 yer = ds.bookmark();
    for (ds.first(); !ds.eof(); ds.next()) {
        MailAlicisi a;
        if (ds.fieldCount() > 0)
            a.kod = ds.fieldAt(0).displayText().trimmed();
        a.adres = adres ? adres->displayText().trimmed() : QString();
        // An ADI of "Ali" with an empty SOYADI gives "Ali". When both are empty only the blank is
        // left, which trims to nothing, so UNVANI is used instead.
        const QString adSoyad = (metin(ds, "ADI") + QLatin1Char(' ') + metin(ds, "SOYADI")).trimmed();
        a.ad = adSoyad.isEmpty() ? metin(ds, "UNVANI") : adSoyad;
        if (ozelEk)
            a.ozelEk = ozelEk->displayText().trimmed();
        for (int i = 0; i < ds.fieldCount(); ++i) {
            const Field& f = ds.fieldAt(i);
            a.alanlar.append({alanAdi(f), f.displayText()});
        }
        alicilar.append(a);
    }
    ds.gotoBookmark(yer);
    return alicilar;
}

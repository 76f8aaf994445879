#pragma once
// The recipients of a bulk e-mail, read from the account list's rows in their
// order and filter: each row's address, the name shown beside it, its own
// attachment, and one placeholder per column ("[CARI.ADI]" by the column's
// origin, "[column]" for a column without one).

#include "mail/TopluMail.h"

#include <QList>
#include <QString>

class DatasetBase;

struct MailAlanTanimi {
    QString alan;      // "Alan": what goes between the brackets
    QString aciklama;  // "Aciklama": the column's name
};

inline const QString OzelEkAlani = QStringLiteral("MAIL_ATTACHMENT");

// The placeholders the rows offer ("Kullanilabilecek alanlar").
QList<MailAlanTanimi> MailAlanlari(const DatasetBase& ds);
// Every row from the first; the dataset stays on the row it was on.
QList<MailAlicisi> MailAlicilari(DatasetBase& ds, const QString& adresAlani);

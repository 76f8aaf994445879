#pragma once
// The job card's print data "ISLEMKARTI": one row per procedure line of the
// job, each carrying the doctor's and the job's columns, with the fields the
// designs know (the job's doctor key as BLCRKODU1, the line key as BLKODU1,
// the line description as ACIKLAMA1) and the marks X_METALGITTI and
// X_DENTINGITTI ("X" when the stage went to the try-in). The job's
// description comes whole, all 400 characters.

#include <QString>

class Query;

// The data set's name in the report designs.
inline const QString IslemKartiVeriAdi = QStringLiteral("ISLEMKARTI");

// Reopens sorgu on the job of the doctor (keys bound) and stands on the row of
// the line satir (the first row when it is not there). A job without lines
// gives no rows.
void IslemYazdirmaSorgusuAc(Query& sorgu, double hekim, double islem, double satir);

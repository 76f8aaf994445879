#pragma once
// The account posting of a job: the doctor's account holds exactly one debit
// entry per procedure line of the job, marked ENTEGRASYON = "IS_" + the job's
// key. The save rules rebuild them on every save of the job; the demo
// laboratory writes them with the same row builder, so both agree on every
// column.

#include "platform/firebird/Firebird.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// The doctor a job is posted to (the job card's current doctor).
struct IslemHekimi {
    double blcrkodu = 0;
    QString adi, soyadi, grubu, ozelKodu1, cariKodu, unvani;
};

// What the entries take from the job.
struct IslemBasligi {
    double blkodu = 0;
    QString islemKodu, hastaAdi, hastaSoyadi;
    QDate kayitTarihi;
};

// What an entry takes from a procedure line.
struct IslemSatiri {
    QString islemTanimi;
    qint64 adet = 0;
    double birimFiyat = 0;
    QVariant tutar;  // null stays null
    QString paraBirimi;
    QDate tarih;     // invalid: the job's date of record
};

// Who wrote the entries and when.
struct HareketDamgasi {
    QString kaydeden;
    QDate bugun;
};

// "IS_57" for job 57.
QString IslemEntegrasyonu(double islemKodu);

// A number as the entry's description writes it: no grouping, the program's
// decimal separator, no trailing zeros ("150", "12,5").
QString DuzSayi(double deger);

// Patient + " - " + procedure + " ( n Adet X price CUR )", at most 100
// characters (the column's width): when it is longer the names are shortened
// and the amount part is kept whole.
QString IslemHareketAciklamasi(const QString& hastaAdi, const QString& hastaSoyadi, const QString& islemTanimi,
                               qint64 adet, double birimFiyat, const QString& paraBirimi);

// The INSERT of one entry; its key comes from CARIHR_GEN in the statement.
// Parameters in the order IslemHareketDegerleri gives them.
const QString& IslemHareketSql();
QVariantList IslemHareketDegerleri(const IslemBasligi& islem, const IslemSatiri& satir, const IslemHekimi& hekim,
                                   const HareketDamgasi& damga);

// The doctor's row as the posting needs it, read in tr; blcrkodu 0 when the
// account does not exist.
IslemHekimi IslemHekimiOku(fb::Transaction& tr, double blcrkodu);

// Deletes the job's entries and writes one per line of the job as tr sees
// them (lines saved and not yet committed included, deleted ones not), in the
// order the database returns the lines. Nothing is committed. Returns the
// number of entries written.
int IslemHareketleriniYenile(fb::Transaction& tr, const IslemBasligi& islem, const IslemHekimi& hekim,
                             const HareketDamgasi& damga);

#pragma once
// The report data dictionary (FieldList): every dataset the program gives
// the reports and its fields, for the designer's field picker; and the
// parameters (ParametreList) text labels may show.

#include <QList>
#include <QString>
#include <QStringList>

struct SozlukAlani {
    QString grup, grupBasligi, veriSeti, veriSetiBasligi, alan, alanBasligi;
};

// The dictionary's lines as shipped with the program.
QStringList VeriSozluguSatirlari();
// Lines of six parts, each followed by "|": group, group caption, dataset,
// dataset caption, field, field caption. "//" lines and empty lines are
// skipped; comma lists in the first four parts are read in parallel, the
// field belonging to each of those datasets.
QList<SozlukAlani> VeriSozluguCoz(const QStringList& satirlar);
// Dataset names in the order they first appear.
QStringList SozlukVeriSetleri(const QList<SozlukAlani>& alanlar);

// "ILKTARIH|İlk Tarih", "SONTARIH|Son Tarih", "DISACIKLAMA|Diş Aciklama Başlık".
QStringList ParametreListesi();

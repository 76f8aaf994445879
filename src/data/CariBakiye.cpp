/*
 * Builds and fills the per-currency balance table of one account. BakiyeTablosuKur defines the
 * fields once on a closed table. BakiyeTablosuDoldur then clears the table and appends one row per
 * currency total that ParaBirimineGoreTopla returns from CARI_BAKIYESI, deriving each balance and
 * its side with BakiyeFarki and BakiyeYonu.
 */
#include "data/CariBakiye.h"

#include "data/BakiyeFarki.h"
#include "data/DmGenelU.h"
#include "data/ParaBirimiToplamlari.h"
#include "data/ParaFormati.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/Firebird.h"

#include <cmath>

void BakiyeTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("HESAP"), FieldType::String, 6).setDisplayLabel(QStringLiteral("Hesap"));
    for (const auto& [ad, etiket] : {std::pair{"TUTAR_BORC", "Toplam Borç"}, std::pair{"TUTAR_ALC", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Toplam Bakiye"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
    tablo.addField(QStringLiteral("KPB"), FieldType::Boolean);
}

void BakiyeTablosuDoldur(MemTable& tablo, fb::Transaction& tr, qint64 cariKodu, const QString& yerelPara)
{
    if (!tablo.isOpen())
        tablo.open();
    // The table is emptied on every call, so a refill never keeps another account's rows.
    tablo.emptyTable();
    const QList<ParaBirimiToplami> satirlar =
        ParaBirimineGoreTopla(tr,
                              QStringLiteral("SELECT TUTAR_BRC, TUTAR_ALC, PARABIRIMI\n"
                                             "FROM CARI_BAKIYESI(?)"),
                              double(cariKodu), yerelPara);
    for (const ParaBirimiToplami& s : satirlar) {
        // Index 0 and 1 are read as debit and credit, the first two columns selected.
        const double borc = s.tutarlar.at(0), alacak = s.tutarlar.at(1);
        tablo.append();
        tablo.field(QStringLiteral("HESAP")).setValue(s.para);
        tablo.field(QStringLiteral("TUTAR_BORC")).setValue(borc);
        tablo.field(QStringLiteral("TUTAR_ALC")).setValue(alacak);
        // E.g. debit 100 and credit 150: BakiyeFarki gives −50, so BAKIYE shows 50 and BTR reads
        // "Alacak".
        tablo.field(QStringLiteral("BAKIYE")).setValue(std::fabs(BakiyeFarki(borc, alacak)));
        tablo.field(QStringLiteral("BTR")).setValue(BakiyeYonu(QStringLiteral("Borç"), QStringLiteral("Alacak"), borc, alacak));
        // True only for the row whose currency equals yerelPara.
        tablo.field(QStringLiteral("KPB")).setValue(s.para == yerelPara);
        tablo.post();
    }
    // Leaves the cursor on the first row, which is the local currency's.
    tablo.first();
}

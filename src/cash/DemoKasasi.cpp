/*
 * Fills a laboratory database with two years of sample cash-box data inside the caller's
 * transaction. It first inserts ten cash groups, then walks each day from two years before the
 * given date up to that date. On each day it writes the fixed monthly rows (rent, advances, bills
 * and the dollar and euro rows), then zero to three random everyday rows except on Sundays. Keys
 * and document numbers continue from the current generator values, and the generators are left at
 * the last values used.
 */
#include "cash/DemoKasasi.h"

#include "data/DmGenelU.h"
#include "platform/firebird/Firebird.h"

#include <QRandomGenerator>
#include <QString>

namespace {

// One kind of everyday entry: its group, its description, whether it is an expense, and the range
// its amount is drawn from.
struct Kalem {
    const char* grup;
    const char* aciklama;
    bool gider;
    double enAz, enCok;
};

// What a laboratory's cash box sees on an ordinary day.
const Kalem GunlukKalemler[] = {
    {"Kargo", "Kurye ile ölçü gönderimi", true, 40, 180},
    {"Yemek", "Personel öğle yemeği", true, 250, 900},
    {"Malzeme Alımı", "Alçı ve mum alımı", true, 300, 2500},
    {"Malzeme Alımı", "Frez ucu alımı", true, 150, 1200},
    {"Tahsilat", "Kapıdan tamir ücreti", false, 200, 1500},
    {"Tahsilat", "Hekim muayenehanesi ara ödeme", false, 500, 6000},
    {"Tahsilat", "Hasta doğrudan ödeme (protez tamiri)", false, 400, 3500},
    {"Tahsilat", "Hekim ay sonu nakit ödemesi", false, 2000, 9000},
    {"Diğer", "Kırtasiye", true, 30, 400},
    {"Diğer", "Temizlik malzemesi", true, 60, 500},
};

}  // namespace

// Returns how many groups and how many movements it inserted.
DemoKasaSonucu DemoKasasiYaz(fb::Transaction& tr, quint32 tohum, const QDate& bugun)
{
    DemoKasaSonucu sonuc;
    // A given tohum always yields the same sequence of draws, so the amounts, descriptions and
    // users repeat for the same seed and date.
    QRandomGenerator r(tohum ^ 0x4B415341u);
    static const char* const Gruplar[] = {"Kira",     "Elektrik - Su - Doğalgaz", "Maaşlar", "Malzeme Alımı",
                                          "Kargo",    "Yemek",                    "Tahsilat", "İthal Malzeme",
                                          "Döviz Tahsilatı", "Diğer"};
    {
        fb::Statement grup(tr, QStringLiteral("INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI, ACIKLAMA) VALUES (?, ?, ?)"));
        // An increment of 0 reads the generator without advancing it. New keys start one above it:
        // a value of 7 gives groups 8 to 17, and the generator is then set to 17.
        qint64 anahtar = fb::generatorValue(tr, QStringLiteral("KASAGRUP_GEN"), 0);
        for (const char* ad : Gruplar) {
            grup.setParams({double(++anahtar), QString::fromUtf8(ad), QStringLiteral("Kasa grubu")});
            grup.execute();
            ++sonuc.grup;
        }
        fb::execSql(tr, QStringLiteral("SET GENERATOR KASAGRUP_GEN TO %1").arg(anahtar));
    }

    fb::Statement kasa(tr, QStringLiteral("INSERT INTO KASAHR (BLKHKODU, OZEL_KODU, EVRAK_NO, TARIHI, TUTARI, "
                                          "TUTAR_TURU, TUTAR_GELIR, TUTAR_GIDER, PARABIRIMI, ACIKLAMA, GRUBU, "
                                          "KAYDEDEN, BLCHKODU)\n"
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
    qint64 anahtar = fb::generatorValue(tr, QStringLiteral("KASAHR_GEN"), 0);
    qint64 evrak = fb::generatorValue(tr, QStringLiteral("KASA_EVRAKNO_GEN"), 0);
    const QString yerel = fb::scalar(tr, QStringLiteral("SELECT PARASIMGE FROM AYAR")).toString();
    auto yaz = [&](const QDate& tarih, const QString& grup, const QString& aciklama, bool gider, double tutar,
                   const QString& para, const QString& kaydeden) {
        // Rounds to cents: 1234.567 becomes 123456.7, then 123457, then 1234.57.
        tutar = qRound64(tutar * 100) / 100.0;
        const QString evrakNo = QStringLiteral("KH") + SifirDoldur(QString::number(++evrak), QStringLiteral("5"));
        // TUTAR_TURU is "1" for an expense and "2" for income. The amount is copied into only the
        // matching one of TUTAR_GELIR and TUTAR_GIDER, and the other is NULL.
        kasa.setParams({double(++anahtar), gider ? QStringLiteral("GİDER") : QStringLiteral("GELİR"), evrakNo, tarih,
                        tutar, gider ? QStringLiteral("1") : QStringLiteral("2"),
                        gider ? QVariant() : QVariant(tutar), gider ? QVariant(tutar) : QVariant(), para, aciklama,
                        grup, kaydeden});
        kasa.execute();
        ++sonuc.hareket;
    };
    // Draws uniformly from enAz up to, but not including, enCok.
    auto aralik = [&r](double enAz, double enCok) { return enAz + r.generateDouble() * (enCok - enAz); };
    const QString yetkili = QStringLiteral("Yetkili");
    const QString kasiyer = QStringLiteral("NESLIHAN");
    // Both ends are inclusive, so the given day itself is written.
    for (QDate gun = bugun.addYears(-2); gun <= bugun; gun = gun.addDays(1)) {
        if (gun.day() == 1) {
            yaz(gun, QStringLiteral("Kira"), QStringLiteral("Atölye kirası"), true, 9500, yerel, yetkili);
            yaz(gun, QStringLiteral("Maaşlar"), QStringLiteral("Personel avansları"), true, aralik(2500, 6000), yerel,
                yetkili);
        }
        if (gun.day() == 12)
            yaz(gun, QStringLiteral("Elektrik - Su - Doğalgaz"), QStringLiteral("Fatura ödemeleri"), true,
                aralik(2500, 7000), yerel, kasiyer);
        // Imported material is paid in dollars: that currency has expenses only.
        if (gun.day() == 20 && gun.month() % 2 == 0)
            yaz(gun, QStringLiteral("İthal Malzeme"), QStringLiteral("Zirkonyum blok siparişi"), true,
                aralik(300, 1200), QStringLiteral("$"), yetkili);
        if (gun.day() == 25 && gun.month() % 3 == 0)
            yaz(gun, QStringLiteral("Döviz Tahsilatı"), QStringLiteral("Yurt dışı hasta ödemesi"), false,
                aralik(200, 900), QStringLiteral("€"), yetkili);
        // Only the random rows are skipped on Sundays. The monthly rows above are written on any
        // weekday.
        if (gun.dayOfWeek() == Qt::Sunday)
            continue;
        // Between 0 and 3 everyday rows, because the upper bound is exclusive.
        const int adet = int(r.bounded(0, 4));
        for (int i = 0; i < adet; ++i) {
            const Kalem& k = GunlukKalemler[r.bounded(int(std::size(GunlukKalemler)))];
            yaz(gun, QString::fromUtf8(k.grup), QString::fromUtf8(k.aciklama), k.gider, aralik(k.enAz, k.enCok), yerel,
                r.bounded(3) == 0 ? yetkili : kasiyer);
        }
    }
    fb::execSql(tr, QStringLiteral("SET GENERATOR KASAHR_GEN TO %1").arg(anahtar));
    fb::execSql(tr, QStringLiteral("SET GENERATOR KASA_EVRAKNO_GEN TO %1").arg(evrak));
    // KHNO only moves forward. After document 812 it becomes 813, unless it is already higher.
    fb::execSql(tr, QStringLiteral("UPDATE AYAR SET KHNO = ? WHERE KHNO IS NULL OR KHNO < ?"),
                {double(evrak + 1), double(evrak + 1)});
    return sonuc;
}

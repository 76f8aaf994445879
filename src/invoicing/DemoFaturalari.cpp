/*
 * Writes the demonstration invoices through FaturaDuzenleme on a TD_Genel of its own, connected to
 * the given database, so every save runs the same table rules a user's save runs. The rule sets
 * are added first and the settings row is opened, so setting reads come from Ayar_Ds. Three passes
 * then share one seeded random generator: bulk sales invoices from finished, uninvoiced jobs, up
 * to six manual sales invoices from the price list, and the lineless purchase invoices of the
 * stock demo filled from their stock rows. Each pass adds its count to DemoFaturaSonucu, and the
 * connection is closed before the counts are returned.
 */
#include "invoicing/DemoFaturalari.h"

#include "data/AyarKurallari.h"
#include "data/D_GenelU.h"
#include "data/Oturum.h"
#include "invoicing/FaturaKurallari.h"
#include "stock/StokKurallari.h"

#include <QRandomGenerator>

#include <tuple>

namespace {

// Starts Dental_Tr only when it is not already running, so every read below joins the one open
// transaction instead of starting another; the transaction is returned so it can be passed
// straight to a statement.
fb::Transaction& basla(fb::Transaction& tr)
{
    if (!tr.isActive())
        tr.start();
    return tr;
}

// Reads the first column of every row as a double, in the query's order; a query with no rows
// gives an empty list.
QList<double> sayilar(TD_Genel& g, const QString& sql, const QVariantList& parametreler = {})
{
    fb::Statement s(basla(g.Dental_Tr), sql);
    s.setParams(parametreler);
    s.execute();
    QList<double> l;
    while (s.fetch())
        l << s.value(0).toDouble();
    s.close();
    return l;
}

// Overwrites the date that yeniFatura put on the new invoice row (today); it must run after yeni
// or islerdenOlustur has appended the row and before kaydet posts it.
void tarihVer(TD_Genel& g, const QDate& tarih)
{
    g.Fatura_Ds.field(QStringLiteral("TARIHI")).setValue(tarih);
}

}  // namespace

DemoFaturaSonucu DemoFaturalariYaz(const fb::ConnectParams& baglanti, quint32 tohum, const QDate& bugun)
{
    AyarVeNumaralamaKurallariniEkle();
    StokKurallariniEkle();
    FaturaKurallariniEkle();
    // Every invoice is written as the authorised user's session.
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), QString(), QString()}; });
    genel.Dental_DBBaglan(baglanti);
    genel.Ayar_Ds.open();
    // Seeded from tohum, so with the same seed and the same database contents every random choice
    // below repeats.
    QRandomGenerator r(tohum + 26);
    DemoFaturaSonucu sonuc;

    // Bulk invoices: the finished, uninvoiced jobs of the busiest doctors,
    // up to six jobs each, in the order they were finished.
    const QList<double> hekimler =
        sayilar(genel, QStringLiteral("SELECT FIRST 8 BLCRKODU FROM ISLEM\n"
                                      "WHERE ISLEMBITISTARIHI IS NOT NULL AND COALESCE(FATURALANDI, '0') <> '1'\n"
                                      "GROUP BY BLCRKODU\nORDER BY COUNT(*) DESC, BLCRKODU"));
    // Each bulk invoice is dated nine days before the previous one: the first at bugun-9, the
    // second at bugun-18, the eighth at bugun-72.
    int gun = 0;
    for (double hekim : hekimler) {
        // r.bounded(5) gives 0 to 4, so each doctor's invoice takes the first 2 to 6 of their open
        // jobs.
        const QList<double> isler = sayilar(
            genel, QStringLiteral("SELECT FIRST %1 BLKODU FROM ISLEM\n"
                                  "WHERE BLCRKODU = ? AND ISLEMBITISTARIHI IS NOT NULL AND "
                                  "COALESCE(FATURALANDI, '0') <> '1'\nORDER BY ISLEMBITISTARIHI, BLKODU")
                       .arg(2 + int(r.bounded(5))),
            {hekim});
        if (isler.isEmpty())
            continue;
        // A sales editor, registered for genel until it is destroyed at the end of the iteration;
        // islerdenOlustur refuses jobs of more than one doctor, which cannot happen here because
        // the query is per doctor.
        FaturaDuzenleme d(genel, false);
        d.islerdenOlustur(isler);
        tarihVer(genel, bugun.addDays(-(gun += 9)));
        d.kaydet();
        ++sonuc.topluFatura;
        sonuc.faturalananIs += int(isler.size());
    }

    // Manual sales invoices from the price list.
    struct Kalem {
        QString tanim, para;
        double fiyat, kdv;
    };
    QList<Kalem> fiyatListesi;
    {
        fb::Statement s(basla(genel.Dental_Tr),
                        QStringLiteral("SELECT FIRST 40 ISLEMTANIMI, FIYAT, PARABIRIMI, KDVORANI FROM ISLEMSABIT\n"
                                       "WHERE FIYAT > 0\nORDER BY BLKODU"));
        s.execute();
        while (s.fetch())
            fiyatListesi << Kalem{s.value(0).toString(), s.value(2).toString(), s.value(1).toDouble(),
                                  s.value(3).toDouble()};
    }
    const QList<double> cariler =
        sayilar(genel, QStringLiteral("SELECT FIRST 20 BLCRKODU FROM CARI\nWHERE COALESCE(GRUBU, '') <> 'TEDARİKÇİ'\nORDER BY BLCRKODU"));
    // At most six invoices, and none when the price list or the account list is empty; odd i gives
    // KDVDURUM "1", even i "2".
    for (int i = 0; i < 6 && !fiyatListesi.isEmpty() && !cariler.isEmpty(); ++i) {
        FaturaDuzenleme d(genel, false);
        d.yeni(cariler.at(int(r.bounded(int(cariler.size())))));
        tarihVer(genel, bugun.addDays(-int(r.bounded(200))));
        genel.Fatura_Ds.field(QStringLiteral("KDVDURUM")).setValue(i % 2 ? QStringLiteral("1") : QStringLiteral("2"));
        genel.Fatura_Ds.field(QStringLiteral("OZEL_KODU")).setValue(QStringLiteral("ELLE"));
        // One to three lines, each with a quantity of 1 to 4; a price-list rate of zero or below
        // leaves kdvOrani at FaturaSatiri's own value.
        for (int k = 0, n = 1 + int(r.bounded(3)); k < n; ++k) {
            const Kalem& kalem = fiyatListesi.at(int(r.bounded(int(fiyatListesi.size()))));
            FaturaSatiri s;
            s.cinsi = kalem.tanim;
            s.miktar = 1 + int(r.bounded(4));
            s.fiyat = kalem.fiyat;
            s.paraBirimi = kalem.para;
            if (kalem.kdv > 0)
                s.kdvOrani = kalem.kdv;
            d.satirEkle(s);
        }
        d.kaydet();
        ++sonuc.elleFatura;
    }

    // The stock demo's purchase invoices get their lines from their stock
    // rows; the save then writes the rows again, the totals and the credit.
    const QList<double> alislar = sayilar(
        genel, QStringLiteral("SELECT F.BLKODU FROM FATURA F\nWHERE F.ALISFATURASI = '1' AND NOT EXISTS "
                              "(SELECT 1 FROM FATURAHR H WHERE H.BLFTKODU = F.BLKODU)\nORDER BY F.BLKODU"));
    // ac opens only invoices with ALISFATURASI = 1 for a purchase editor; one it cannot find is
    // skipped without a count.
    for (double fatura : alislar) {
        FaturaDuzenleme d(genel, true);
        if (!d.ac(fatura))
            continue;
        QList<FaturaSatiri> satirlar;
        {
            fb::Statement s(basla(genel.Dental_Tr),
                            QStringLiteral("SELECT STOK_KODU, STOK_ADI, MIKTAR, FIYAT, KDV_ORANI, BIRIMI, PARABIRIMI, "
                                           "BLSTKODU\nFROM STOK_HR\nWHERE BLFTKODU = ?\nORDER BY BLSHKODU"));
            s.setParam(0, fatura);
            s.execute();
            while (s.fetch()) {
                FaturaSatiri l;
                // The line text is the stock code, two spaces and the stock name; a stock row
                // without a positive rate gets 20.
                l.cinsi = s.value(0).toString() + QStringLiteral("  ") + s.value(1).toString();
                l.miktar = s.value(2).toDouble();
                l.fiyat = s.value(3).toDouble();
                l.kdvOrani = s.value(4).toDouble() > 0 ? s.value(4).toDouble() : 20;
                l.birim = s.value(5).toString();
                l.paraBirimi = s.value(6).toString();
                l.aciklama = QStringLiteral("Satın alma");
                // BLSTKODU is carried into the line so that the save's stokSatirlariniYaz can
                // write the stock row again from it.
                l.stokKodu = s.value(7).toDouble();
                satirlar << l;
            }
        }
        // The rates the stock rows were written with, the settings' where none.
        d.duzenlemeyeAl();
        // Per currency: the largest KURTUTARI among the invoice's stock rows in that currency, or
        // the setting when there is none or it is not positive; the invoice's field is written
        // only when it is not already positive.
        for (const auto& [kolon, para, ayar] : {std::tuple{"DOLARKUR", "$", "DOLARKUR"}, std::tuple{"EUROKUR", "€", "EUROKUR"}}) {
            double kur = fb::scalar(basla(genel.Dental_Tr),
                                    QStringLiteral("SELECT MAX(KURTUTARI) FROM STOK_HR\nWHERE BLFTKODU = ? AND PARABIRIMI = ?"),
                                    {fatura, QString::fromUtf8(para)})
                             .toDouble();
            if (kur <= 0)
                kur = FaturaAyarSayisi(genel, QLatin1String(ayar));
            Field& alan = genel.Fatura_Ds.field(QLatin1String(kolon));
            if (!(alan.asDouble() > 0))
                alan.setValue(kur);
        }
        // The lines are added after the rates are in place, because each line's post computes its
        // local amount from the invoice's rates.
        for (const FaturaSatiri& l : satirlar)
            d.satirEkle(l);
        // The save deletes the original stock rows of this invoice and writes one per line, then
        // writes the supplier's account movement when the settings ask for one.
        d.kaydet();
        ++sonuc.alisFaturasi;
    }
    genel.Dental_DBKes();
    return sonuc;
}

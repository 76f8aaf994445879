/*
 * Checks that every job's "IS_" account entries match its lines. Every job and its doctor is read
 * into a hash by key. Each line then attaches an (amount, currency, day) print to its job, and
 * each "IS_" entry does the same, marking the job when the entry is on another doctor or is not a
 * plain debit. Last, each job's counts and sorted prints are compared, and the per-doctor balance
 * differences are added. The counters are always complete; the fault list stops at `sinir`.
 */
#include "jobs/IslemButunlugu.h"

#include "data/CariBakiyeOzeti.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

// What a line and its entry must agree on; amounts compared to 5 decimals,
// the precision the program keeps.
struct Iz {
    // Amount in units of 0.00001, as kurus() makes it.
    qint64 tutar;
    QString para;
    qint64 gun;
    // The order lets both lists be sorted, so that comparing them matches lines to entries
    // whatever order the database returns them in.
    bool operator<(const Iz& o) const { return std::tie(tutar, para, gun) < std::tie(o.tutar, o.para, o.gun); }
    bool operator==(const Iz& o) const { return tutar == o.tutar && para == o.para && gun == o.gun; }
};

// Rounds to 5 decimals: 12.345678 gives llround(1234567.8) = 1234568. A null amount gives 0, so it
// matches a zero amount.
qint64 kurus(const QVariant& v) { return v.isNull() ? 0 : qint64(std::llround(v.toDouble() * 100000.0)); }
// A null date gives -1, which matches another null date but no real day.
qint64 gun(const QVariant& v) { return v.isNull() ? -1 : v.toDate().toJulianDay(); }

// Per job: its doctor, and two flags that any single bad entry sets and nothing clears.
struct IsBilgisi {
    double hekim = 0;
    std::vector<Iz> satirlar;
    std::vector<Iz> hareketler;
    bool yanlisHekim = false;
    bool alacakli = false;
};

}  // namespace

IslemButunlukSonucu IslemButunlukKontrolu(fb::Transaction& tr, int sinir)
{
    IslemButunlukSonucu sonuc;
    QHash<qint64, IsBilgisi> isler;
    // Once `sinir` faults are kept, further ones are dropped. A limit of 0 keeps none.
    auto hata = [&](const QString& metin) {
        if (sonuc.hatalar.size() < sinir)
            sonuc.hatalar << metin;
    };

    fb::Statement is(tr, QStringLiteral("SELECT BLKODU, BLCRKODU\nFROM ISLEM"));
    is.execute();
    while (is.fetch()) {
        // Keys are truncated to whole numbers here and for every line and entry below, so all
        // three key the same hash.
        isler[qint64(is.value(0).toDouble())].hekim = is.value(1).toDouble();
        ++sonuc.islemSayisi;
    }

    // The LEFT JOIN keeps lines whose job is gone, so they reach the orphan report. An undated
    // line takes the job's date of record, as the posting does.
    fb::Statement satir(tr, QStringLiteral("SELECT D.BLISLEMKODU, D.TUTAR, D.PARABIRIMI, COALESCE(D.TARIH, I.KAYITTARIHI)\n"
                                           "FROM ISLEM_DETAY D\n"
                                           "LEFT JOIN ISLEM I ON I.BLKODU = D.BLISLEMKODU"));
    satir.execute();
    while (satir.fetch()) {
        ++sonuc.satirSayisi;
        const qint64 anahtar = qint64(satir.value(0).toDouble());
        auto it = isler.find(anahtar);
        if (it == isler.end()) {
            hata(QStringLiteral("İşlemi olmayan işlem satırı (işlem %1)").arg(anahtar));
            continue;
        }
        it->satirlar.push_back({kurus(satir.value(1)), satir.value(2).toString(), gun(satir.value(3))});
    }

    fb::Statement hareket(tr, QStringLiteral("SELECT ENTEGRASYON, TUTAR_BRC, TUTAR_ALC, PARABIRIMI, TARIHI, BLCRKODU, TUTARI\n"
                                             "FROM CARIHR\n"
                                             "WHERE ENTEGRASYON STARTING WITH 'IS_'"));
    hareket.execute();
    while (hareket.fetch()) {
        ++sonuc.hareketSayisi;
        const QString isaret = hareket.value(0).toString();
        bool sayi = false;
        // "IS_57" gives 57. A tail that is not a number makes sayi false, and the entry is
        // reported as having no job.
        const qint64 anahtar = isaret.mid(3).toLongLong(&sayi);
        auto it = sayi ? isler.find(anahtar) : isler.end();
        if (it == isler.end()) {
            hata(QStringLiteral("İşlemi olmayan cari hareket %1").arg(isaret));
            continue;
        }
        if (hareket.value(5).toDouble() != it->hekim)
            it->yanlisHekim = true;
        // A debit has TUTAR_ALC 0 and TUTARI equal to TUTAR_BRC at 5 decimals; anything else marks
        // the job.
        if (kurus(hareket.value(2)) != 0 || kurus(hareket.value(6)) != kurus(hareket.value(1)))
            it->alacakli = true;
        // The entry's print uses the debit TUTAR_BRC.
        it->hareketler.push_back({kurus(hareket.value(1)), hareket.value(3).toString(), gun(hareket.value(4))});
    }

    for (auto it = isler.begin(); it != isler.end(); ++it) {
        IsBilgisi& b = it.value();
        const QString ad = QStringLiteral("İşlem %1: ").arg(it.key());
        // When the counts differ, the print and flag checks of this job are skipped.
        if (b.satirlar.size() != b.hareketler.size()) {
            hata(ad + QStringLiteral("%1 satır, %2 cari hareket").arg(b.satirlar.size()).arg(b.hareketler.size()));
            continue;
        }
        std::sort(b.satirlar.begin(), b.satirlar.end());
        std::sort(b.hareketler.begin(), b.hareketler.end());
        if (b.satirlar != b.hareketler)
            hata(ad + QStringLiteral("cari hareketlerin tutar, para birimi ya da tarihi satırlarla aynı değil"));
        if (b.yanlisHekim)
            hata(ad + QStringLiteral("cari hareketi başka bir hekimde"));
        if (b.alacakli)
            hata(ad + QStringLiteral("cari hareketi borç olarak yazılmamış"));
    }
    // The balance faults come after the job faults and count toward the same limit.
    for (const QString& fark : CariBakiyeFarklari(tr, sinir))
        hata(fark);
    return sonuc;
}

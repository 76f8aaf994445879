/*
 * Gives the open jobs of the demo database a plausible board state, working in its own attachment
 * and one transaction that is committed at the end. It reads each unfinished job through the stage
 * rules (IsDurumuOku, Asama). It then sends not-yet-started jobs out to any try-in that holds too
 * few jobs, updating both the database and the in-memory state. From that state it writes one
 * planned date per job for its next event, and one ISLEM_ASAMA row per recorded departure and per
 * return not later than bugun. The counts it returns are the open jobs, including finished ones
 * still uninvoiced, and the history rows written.
 */
#include "jobs/DemoAsamalari.h"

#include "jobs/IsAsamalari.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/Query.h"
#include "platform/firebird/Firebird.h"

#include <QRandomGenerator>
#include <QTime>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const char* const Makinalar[] = {"LAB-SUNUCU", "RESEPSIYON-PC", "MUHASEBE-PC"};

struct Kayit {
    qint64 islem;
    int prova;
    bool gidis;
    QDate tarih;
    QTime saat;
};

QString kolon(const char* ad) { return QString::fromLatin1(ad); }

// Missed by up to four days, due today, or up to a week ahead.
int planFarki(QRandomGenerator& r)
{
    const quint32 z = r.bounded(100);
    if (z < 20)
        return -1 - int(r.bounded(4));
    if (z < 35)
        return 0;
    return 1 + int(r.bounded(7));
}

}  // namespace

DemoAsamaSonucu DemoAsamalariYaz(const fb::ConnectParams& baglanti, quint32 tohum, const QDate& bugun)
{
    // Seeded from tohum, so the same seed and date always give the same stages, planned dates and
    // history authors.
    QRandomGenerator r(tohum + 28);
    DemoAsamaSonucu sonuc;
    fb::Database db;
    db.attach(baglanti);
    {
        fb::Transaction tr(db);
        tr.start();

        QStringList personel;
        {
            fb::Statement p(tr, QStringLiteral("SELECT USERNAME FROM PERSONEL ORDER BY BLPERKODU"));
            p.execute();
            while (p.fetch())
                personel << p.value(0).toString().trimmed();
        }
        // A fallback name keeps personel non-empty, so the bounded() pick below never works on an
        // empty list.
        if (personel.isEmpty())
            personel << QStringLiteral("YETKILI");

        // The open jobs not yet finished, read through the stage rules.
        Query acik(tr);
        acik.sql() = QStringList{QStringLiteral("SELECT * FROM ISLEM"), QStringLiteral("WHERE ISLEMBITISTARIHI IS NULL"),
                                 QStringLiteral("ORDER BY BLKODU")};
        acik.open();
        struct AcikIs {
            qint64 islem;
            IsDurumu durum;
            IsAsamasi asama;
        };
        QList<AcikIs> isler;
        for (acik.first(); !acik.eof(); acik.next()) {
            const IsDurumu d = IsDurumuOku(acik);
            isler.append({qint64(acik.field(QStringLiteral("BLKODU")).asDouble()), d, Asama(d, bugun)});
        }
        acik.close();

        // Every try-in column holds a few jobs: where the work of the last
        // days left one empty, jobs not started yet go out to that try-in
        // (those with a procedure of its kind first).
        std::map<qint64, QStringList> gruplar;
        {
            // One row per job line, so a job gets one group entry per procedure; duplicates do no
            // harm because only contains() is asked.
            fb::Statement g(tr, QStringLiteral("SELECT D.BLISLEMKODU, S.GRUP FROM ISLEM_DETAY D\n"
                                               "JOIN ISLEM I ON I.BLKODU = D.BLISLEMKODU\n"
                                               "JOIN ISLEMSABIT S ON S.ISLEMTANIMI = D.ISLEMTANIMI\n"
                                               "WHERE I.ISLEMBITISTARIHI IS NULL"));
            g.execute();
            while (g.fetch())
                gruplar[qint64(g.value(0).toDouble())] << g.value(1).toString().trimmed();
        }
        const char* const provaGrubu[ProvaSayisi] = {"METAL-SERAMİK", "", "İSKELET", "PROTEZ"};
        // Minimum jobs per try-in column: 3, or one in forty open jobs when that is more. For
        // example, 400 open jobs give 10.
        const int asgari = std::max(3, int(isler.size() / 40));
        for (int p = 0; p < ProvaSayisi; ++p) {
            // Takes the stages of the try-ins as consecutive values starting at MetalProvasinda,
            // in the same order as Prova(p) and provalar[p].
            const auto asama = static_cast<IsAsamasi>(int(IsAsamasi::MetalProvasinda) + p);
            int sayi = int(std::count_if(isler.begin(), isler.end(), [&](const AcikIs& i) { return i.asama == asama; }));
            // The first pass takes only jobs whose procedures belong to the try-in's group. The
            // second pass takes any job still waiting, so a column whose group no job has can
            // still reach the minimum.
            for (bool uygun : {true, false})
                for (AcikIs& i : isler) {
                    if (sayi >= asgari)
                        break;
                    // Only jobs at Kayit (registered, no try-in yet) are moved. Jobs already in
                    // work keep their real history.
                    if (i.asama != IsAsamasi::Kayit ||
                        (uygun && !gruplar[i.islem].contains(QString::fromUtf8(provaGrubu[p]))))
                        continue;
                    // The in-memory state is changed too, so the history rows and SiradakiAsama
                    // below see this departure as if it had been recorded.
                    ProvaDurumu& pd = i.durum.provalar[p];
                    pd.gitti = true;
                    // The departure is 1 to 3 days before bugun, between 09:00 and 16:59.
                    pd.gidisTarih = bugun.addDays(-1 - int(r.bounded(3)));
                    pd.gidisSaat = QTime(9 + int(r.bounded(8)), int(r.bounded(60)));
                    const ProvaKolonlari& k = Prova(p);
                    fb::execSql(tr, QStringLiteral("UPDATE ISLEM SET %1 = '1', %2 = ?, %3 = ? WHERE BLKODU = ?")
                                        .arg(kolon(k.gitti), kolon(k.gidisTarih), kolon(k.gidisSaat)),
                                {pd.gidisTarih, pd.gidisSaat, double(i.islem)});
                    // Once moved, the job is no longer at Kayit, so no later try-in column can
                    // take it again.
                    i.asama = asama;
                    ++sayi;
                }
        }

        QList<Kayit> gecmis;
        struct Plan {
            qint64 islem;
            QString kolon;
            QDate tarih;
        };
        QList<Plan> planlar;
        for (const AcikIs& a : isler) {
            const qint64 islem = a.islem;
            const IsDurumu& is = a.durum;
            for (int i = 0; i < ProvaSayisi; ++i) {
                const ProvaDurumu& p = is.provalar[i];
                // A departure is written only when it has a date. A return is written only when
                // its date is not after bugun, so planned returns stay out of the history.
                if (p.gitti && p.gidisTarih.isValid())
                    gecmis.append({islem, i, true, p.gidisTarih, p.gidisSaat});
                if (p.gelisTarih.isValid() && p.gelisTarih <= bugun)
                    gecmis.append({islem, i, false, p.gelisTarih, p.gelisSaat});
            }
            // The planned date goes into the column of the event the next scan would record.
            // Because it is computed after the top-up above, moved jobs are planned to come back.
            const SiradakiKayit sonraki = SiradakiAsama(is, bugun);
            const int fark = planFarki(r);
            // Any outcome other than Kaydedilir leaves only finishing, so the promised finish date
            // is set, at least tomorrow. Only departures may be missed (fark negative) or due
            // today.
            if (sonraki.sonuc != SiradakiKayit::Kaydedilir)
                planlar.append({islem, QStringLiteral("ISLEMBITISTARIHI"), bugun.addDays(std::max(1, fark))});
            else if (sonraki.gidis)
                planlar.append({islem, kolon(Prova(sonraki.prova).gidisTarih), bugun.addDays(fark)});
            else
                // A return date that has come counts as the return itself.
                planlar.append({islem, kolon(Prova(sonraki.prova).gelisTarih), bugun.addDays(std::max(1, fark))});
            ++sonuc.acik;
        }
        // One prepared UPDATE per column name, created on first use and reused for every later
        // plan on that column.
        std::map<QString, std::unique_ptr<fb::Statement>> yazanlar;
        for (const Plan& p : planlar) {
            std::unique_ptr<fb::Statement>& yaz = yazanlar[p.kolon];
            if (!yaz)
                yaz = std::make_unique<fb::Statement>(
                    tr, QStringLiteral("UPDATE ISLEM SET %1 = ? WHERE BLKODU = ?").arg(p.kolon));
            yaz->setParams({p.tarih, double(p.islem)});
            yaz->execute();
        }

        fb::Statement ekle(tr, QStringLiteral("INSERT INTO ISLEM_ASAMA (BLISLEMKODU, ASAMA, TARIHI, SAATI, "
                                              "PERSONEL_KODU, MAKINA_ADI)\n"
                                              "VALUES (?, ?, ?, ?, ?, ?)"));
        for (const Kayit& k : gecmis) {
            // The event is built only to reuse asamaKodu(), so the history code matches what a
            // scan of the same event would write.
            SiradakiKayit olay;
            olay.sonuc = SiradakiKayit::Kaydedilir;
            olay.prova = k.prova;
            olay.gidis = k.gidis;
            // A missing time is written as NULL rather than an invalid QTime.
            ekle.setParams({double(k.islem), olay.asamaKodu(), k.tarih, k.saat.isValid() ? QVariant(k.saat) : QVariant(),
                            personel[int(r.bounded(quint32(personel.size())))],
                            QString::fromLatin1(Makinalar[r.bounded(quint32(std::size(Makinalar)))])});
            ekle.execute();
            ++sonuc.gecmis;
        }
        // Finished jobs waiting for delivery are open too.
        sonuc.acik += fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM ISLEM\n"
                                                    "WHERE ISLEMBITISTARIHI IS NOT NULL AND COALESCE(FATURALANDI, '0') <> '1'"))
                          .toLongLong();
        tr.commit();
    }
    db.detach();
    return sonuc;
}

// "Barkodla Aşama" offscreen on a real laboratory: codes typed into the
// window as a scanner types them, the job's fields and its stage history as
// another workstation sees them afterwards, and the history on the job card.
#include "IslemKartiFixture.h"

#include "components/grid/OVRXDBGrid.h"
#include "jobs/AsamaTarama.h"
#include "jobs/ui/BarkodlaAsamaU.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

class BarkodlaAsamaTest : public IslemKartiTest {
protected:
    BarkodlaAsamaTest()
    {
        // Job 20: the metal try-in is out (the fixture's jobs have METALGITTI "1").
        isYaz(20, 1, QStringLiteral("Deniz"), QDate(2024, 1, 5));
        // Job 21: finished yesterday.
        isYaz(21, 1, QStringLiteral("Ece"), QDate(2024, 1, 6));
        yaz(QStringLiteral("UPDATE ISLEM SET ISLEMBITISTARIHI = ? WHERE BLKODU = 21"), {bugun().addDays(-1)});
        // Job 22: the tooth try-in came back yesterday: every try-in is done.
        isYaz(22, 2, QStringLiteral("Can"), QDate(2024, 1, 7));
        yaz(QStringLiteral("UPDATE ISLEM SET DISGITTI = '1', DISGELISTARIHI = ? WHERE BLKODU = 22"),
            {bugun().addDays(-1)});
        // Job 23: only registered.
        isYaz(23, 2, QStringLiteral("Su"), QDate(2024, 1, 8));
        yaz(QStringLiteral("UPDATE ISLEM SET METALGITTI = '0' WHERE BLKODU = 23"));
        // Jobs 24 and 25: one code typed on both.
        isYaz(24, 1, QStringLiteral("Ada"), QDate(2024, 1, 9));
        isYaz(25, 2, QStringLiteral("Efe"), QDate(2024, 1, 9));
        yaz(QStringLiteral("UPDATE ISLEM SET ISLEMKODU = 'ORTAK-1' WHERE BLKODU IN (24, 25)"));
    }

    QDate bugun() const { return simdi.date(); }

    // A window on the test's clock.
    std::unique_ptr<TBarkodlaAsamaF> pencere()
    {
        auto w = std::make_unique<TBarkodlaAsamaF>(*genel);
        w->tarayici().saat = [this] { return simdi; };
        w->uyariSesi = [this] { ++bip; };
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }

    // Types the code key by key and Enter, as a scanner does.
    void okut(TBarkodlaAsamaF& w, const QString& kod)
    {
        tusla(w.kodSatiri(), kod);
        QTest::keyClick(w.kodSatiri(), Qt::Key_Return);
    }

    QStringList gecmis(int is)
    {
        fb::Transaction tr(gozcuDb);
        fb::Statement s(tr, QStringLiteral("SELECT ASAMA, TARIHI, PERSONEL_KODU, MAKINA_ADI FROM ISLEM_ASAMA "
                                           "WHERE BLISLEMKODU = ? ORDER BY BLKODU"));
        s.setParam(0, is);
        s.execute();
        QStringList g;
        while (s.fetch()) {
            g << s.value(0).toString();
            EXPECT_EQ(s.value(1).toDate(), bugun());
            EXPECT_EQ(s.value(2).toString(), QStringLiteral("AHMET"));
            EXPECT_EQ(s.value(3).toString(), QStringLiteral("LAB-PC1"));
        }
        tr.commit();
        return g;
    }
    // The job's row as another workstation reads it: the try-in and finish fields.
    QString isSatiri(int is)
    {
        return gozcu(QStringLiteral("SELECT METALGITTI || '|' || COALESCE(METALGELISTARIH, '') || '|' || "
                                    "COALESCE(DENTINGIDISTARIH, '') || '|' || DENTINGITTI || '|' || "
                                    "COALESCE(ISLEMBITISTARIHI, '') || '|' || COALESCE(ISLEMBITISSAATI, '') "
                                    "FROM ISLEM WHERE BLKODU = ?"),
                     {is})
            .toString();
    }

    static QString sorusu(const QString& kod)
    {
        return QStringLiteral("\"%1\" kodlu iş bir dakika içinde tekrar okutuldu. Yine de kaydedilsin mi?").arg(kod);
    }

    // Mid-morning of today: the test's minutes never cross midnight.
    QDateTime simdi{QDate::currentDate(), QTime(10, 0)};
    int bip = 0;
};

}  // namespace

// The cases of a scanning session, in order, on one window: what was read,
// the mode, the answer to the repeat question (none: no question may come),
// what the window says, what the job's history gained.
TEST_F(BarkodlaAsamaTest, TaramaDurumlari)
{
    using D = TaramaSonucu;
    using K = TaramaKipi;
    const std::unique_ptr<TBarkodlaAsamaF> pencereSahibi = pencere();
    TBarkodlaAsamaF& w = *pencereSahibi;

    struct Durum {
        const char* ne;
        int saniye;          // the clock moves on before the scan
        QString okunan;
        K kip;
        std::optional<Dugme> cevap;
        D::Durum durum;
        int is;              // the job whose history is checked (0: none)
        const char* eklenen; // the history code the scan adds ("" none)
        const char* metin;   // a part of the window's result
    };
    const Durum durumlar[] = {
        {"known code: the metal try-in comes back", 0, QStringLiteral("IS-20"), K::SiradakiAsama, {}, D::Kaydedildi, 20,
         "METAL_GELDI", "Metal provası geldi"},
        {"unknown code", 1, QStringLiteral("IS-99"), K::SiradakiAsama, {}, D::IsBulunamadi, 0, "",
         "\"IS-99\" kodlu iş bulunamadı."},
        {"a code longer than any job's", 1, QString(40, QLatin1Char('7')), K::SiradakiAsama, {}, D::IsBulunamadi, 0, "",
         "kodlu iş bulunamadı."},
        {"a code two jobs carry: which one is meant is not known", 1, QStringLiteral("ORTAK-1"), K::SiradakiAsama, {},
         D::KodBirdenFazla, 24, "", "birden fazla işte kayıtlı"},
        {"finished job", 1, QStringLiteral("IS-21"), K::SiradakiAsama, {}, D::IsBitmis, 21, "", "tarihinde bitmiş"},
        {"finished job in the finish mode", 1, QStringLiteral("IS-21"), K::IsiBitir, {}, D::IsBitmis, 21, "", "bitmiş"},
        {"nothing left to record", 1, QStringLiteral("IS-22"), K::SiradakiAsama, {}, D::KayitKalmadi, 22, "",
         "İşi Bitir"},
        {"code with surrounding blanks", 1, QStringLiteral("  IS-23 \t"), K::SiradakiAsama, {}, D::Kaydedildi, 23,
         "METAL_GITTI", "Metal provası gitti"},
        {"the same job again within a minute, answered no", 1, QStringLiteral("IS-23"), K::SiradakiAsama, Dugme::Hayir,
         D::Vazgecildi, 23, "", "kaydedilmedi"},
        {"again, answered yes", 1, QStringLiteral("IS-23"), K::SiradakiAsama, Dugme::Evet, D::Kaydedildi, 23,
         "METAL_GELDI", "Metal provası geldi"},
        {"after the metal came back, the dentin try-in goes", 1, QStringLiteral("IS-20"), K::SiradakiAsama, Dugme::Evet,
         D::Kaydedildi, 20, "DENTIN_GITTI", "Dentin provası gitti"},
        {"a job with nothing left is finished in the finish mode", 1, QStringLiteral("IS-22"), K::IsiBitir, {},
         D::Kaydedildi, 22, "BITTI", "İş bitti"},
        {"a minute after its last scan a job is recorded without a question", 61, QStringLiteral("IS-23"),
         K::SiradakiAsama, {}, D::Kaydedildi, 23, "DENTIN_GITTI", "Dentin provası gitti"},
        {"an empty Enter does nothing", 1, QStringLiteral("   "), K::SiradakiAsama, {}, D::KodBos, 0, "", ""},
    };
    QMap<int, QStringList> beklenenGecmis;
    int beklenenBip = 0;
    int satir = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        simdi = simdi.addSecs(d.saniye);
        mesajlar.temizle();
        if (d.cevap)
            mesajlar.cevapEkle(*d.cevap);
        w.kipSec(d.kip);
        okut(w, d.okunan);
        // An empty Enter leaves the last result standing.
        if (d.durum != D::KodBos)
            EXPECT_EQ(w.sonSonuc().durum, d.durum) << w.sonucMetni().toStdString();
        EXPECT_EQ(mesajlar.metinler(), d.cevap ? QStringList{sorusu(d.okunan.trimmed())} : QStringList{});
        EXPECT_EQ(mesajlar.kalanCevap(), 0);
        if (d.is) {
            if (*d.eklenen)
                beklenenGecmis[d.is] << QLatin1String(d.eklenen);
            EXPECT_EQ(gecmis(d.is), beklenenGecmis.value(d.is));
        }
        if (d.durum != D::KodBos) {
            EXPECT_TRUE(w.sonucMetni().contains(QString::fromUtf8(d.metin))) << w.sonucMetni().toStdString();
            ++satir;
        }
        if (w.sonSonuc().hataMi())
            ++beklenenBip;
        EXPECT_EQ(bip, beklenenBip);
        EXPECT_EQ(w.taramalar()->rowCount(), satir);
        // The line is empty and keeps the focus for the next scan.
        EXPECT_TRUE(w.kodSatiri()->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), w.kodSatiri());
    }
    EXPECT_EQ(bip, 6);  // the unknown, too long, shared, finished (twice) and nothing-left scans
    EXPECT_EQ(sayi(QStringLiteral("ISLEM_ASAMA"), QStringLiteral("BLISLEMKODU = 25")), 0);

    // The fields the card shows, as the card writes them: flags, dates, the
    // finish time in hours and minutes.
    const QString gun = bugun().toString(Qt::ISODate);
    EXPECT_EQ(isSatiri(20), QStringLiteral("1|%1|%1|1||").arg(gun));
    EXPECT_EQ(isSatiri(23), QStringLiteral("1|%1|%1|1||").arg(gun));
    EXPECT_TRUE(isSatiri(22).endsWith(QStringLiteral("|%1|10:00:00.0000").arg(gun))) << isSatiri(22).toStdString();
    EXPECT_EQ(isSatiri(21), QStringLiteral("1|||0|%1|").arg(bugun().addDays(-1).toString(Qt::ISODate)));
    // The newest scan stands on top of the session's list.
    EXPECT_EQ(w.taramalar()->item(0, 1)->text(), QStringLiteral("IS-23"));
    EXPECT_EQ(w.taramalar()->item(0, 3)->text(), QStringLiteral("Dentin provası gitti"));
    EXPECT_FALSE(genel->Islem_Ds.isOpen());
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Nothing is half written: a failure after the history row takes the row and
// the job's fields back; a job another workstation is editing is refused with
// a message. In both cases the window says so in red, and the next scan,
// once the cause is gone, records normally (no lock or unit of work was left).
TEST_F(BarkodlaAsamaTest, YarimKayitKalmaz)
{
    const std::unique_ptr<TBarkodlaAsamaF> pencereSahibi = pencere();
    TBarkodlaAsamaF& w = *pencereSahibi;
    const QString once = isSatiri(20);

    yaz(QStringLiteral("CREATE EXCEPTION ASAMA_BOZUK 'asama yazilamadi'"));
    yaz(QStringLiteral("CREATE TRIGGER ISLEM_ASAMA_BOZUK FOR ISLEM_ASAMA AFTER INSERT AS BEGIN "
                       "EXCEPTION ASAMA_BOZUK; END"));
    okut(w, QStringLiteral("IS-20"));
    EXPECT_EQ(w.sonSonuc().durum, TaramaSonucu::KayitHatasi);
    EXPECT_EQ(w.sonucMetni(), QStringLiteral("IS-20\n\"IS-20\" kaydedilemedi."));
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar.first().contains(QLatin1String("asama yazilamadi"))) << hatalar.first().toStdString();
    EXPECT_EQ(bip, 1);
    EXPECT_EQ(sayi(QStringLiteral("ISLEM_ASAMA")), 0);
    EXPECT_EQ(isSatiri(20), once);
    // Nor does a later commit of this workstation carry anything of it.
    ilgisizKayit(*genel);
    EXPECT_EQ(sayi(QStringLiteral("ISLEM_ASAMA")), 0);
    EXPECT_EQ(isSatiri(20), once);
    yaz(QStringLiteral("DROP TRIGGER ISLEM_ASAMA_BOZUK"));

    // Another workstation has the job open for editing.
    std::unique_ptr<TD_Genel> baska = yeniGenel();
    TabloAc(baska->Islem_Ds, QStringLiteral("ISLEM"), QStringLiteral("BLKODU=20"));
    baska->Islem_Ds.edit();
    okut(w, QStringLiteral("IS-20"));
    EXPECT_EQ(w.sonSonuc().durum, TaramaSonucu::IsKilitli);
    EXPECT_TRUE(w.sonucMetni().contains(QStringLiteral("başka bir kullanıcı tarafından düzenleniyor")));
    EXPECT_TRUE(w.sonucMetni().contains(QStringLiteral("Hasta: Deniz Yıldız")));
    EXPECT_EQ(bip, 2);
    EXPECT_EQ(sayi(QStringLiteral("ISLEM_ASAMA")), 0);
    EXPECT_EQ(isSatiri(20), once);
    baska->Islem_Ds.cancel();

    okut(w, QStringLiteral("IS-20"));
    EXPECT_EQ(w.sonSonuc().durum, TaramaSonucu::Kaydedildi) << w.sonucMetni().toStdString();
    EXPECT_EQ(gecmis(20), QStringList{QStringLiteral("METAL_GELDI")});
    // The job is free again for the other workstation.
    TabloAc(baska->Islem_Ds, QStringLiteral("ISLEM"), QStringLiteral("BLKODU=20"));
    EXPECT_NO_THROW(baska->Islem_Ds.edit());
    baska->Islem_Ds.cancel();
    EXPECT_EQ(hatalar.size(), 1);
}

// The job card shows the history of the job it stands on, oldest first, and
// follows the card's navigation.
TEST_F(BarkodlaAsamaTest, KartAsamaGecmisiniGosterir)
{
    // Written out of order, and one of another job.
    const struct {
        int is;
        const char* asama;
        QTime saat;
    } satirlar[] = {{20, "METAL_GELDI", QTime(9, 5, 41)}, {20, "METAL_GITTI", QTime(8, 0)}, {23, "BITTI", QTime(10, 30)}};
    for (const auto& s : satirlar)
        yaz(QStringLiteral("INSERT INTO ISLEM_ASAMA (BLISLEMKODU, ASAMA, TARIHI, SAATI, PERSONEL_KODU) "
                           "VALUES (?, ?, ?, ?, 'AYSE')"),
            {s.is, QString::fromLatin1(s.asama), QDate(2026, 12, 13), s.saat});
    OpenKey = 1;
    LocateKey = 20;
    TK_IslemF kart(*genel);
    kart.show();
    olaylar();
    auto* grid = bul<TOVRXDBGrid>(kart, "AsamaGecmisi");
    auto sutunlar = [&] {
        QStringList s;
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            s << grid->model()->index(i, 0).data().toString() + QLatin1Char(' ') +
                     grid->model()->index(i, 1).data().toString() + QLatin1Char(' ') +
                     grid->model()->index(i, 2).data().toString();
        return s;
    };
    EXPECT_EQ(sutunlar(), (QStringList{QStringLiteral("13.12.2026 08:00 Metal provası gitti AYSE"),
                                       QStringLiteral("13.12.2026 09:05 Metal provası geldi AYSE")}));
    // Doctor 1's other job, newer, has none.
    QTest::keyClick(&kart, Qt::Key_PageUp);
    EXPECT_EQ(genel->Islem_Ds.field(QStringLiteral("BLKODU")).asDouble(), 21.0);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    QTest::keyClick(&kart, Qt::Key_PageDown);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The default designs of the job lists' print slots, rendered on a demo
// laboratory from the data the open windows offer: every page lays out, the
// rows are there and the totals are printed once per currency.
// KAVELMONT_RAPOR_RESIMLERI=folder keeps the pages as pictures.
#include "components/grid/OVRXDBGrid.h"
#include "components/filter/OvFiltreEdit.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/PencereKaydi.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/DemoLaboratuvari.h"
#include "jobs/IslemKurallari.h"
#include "jobs/ui/F_AltIslemU.h"
#include "jobs/ui/F_DonusSureleriU.h"
#include "jobs/ui/F_IslemU.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "reports/BantMotoru.h"
#include "reports/RaporBaglama.h"
#include "reports/RaporDisaAktar.h"
#include "reports/RaporSayfalari.h"
#include "reports/RaporSlotlari.h"
#include "reports/RaporTanimi.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh demo laboratory in a temporary folder and a connection to it, and the
// settings dataset is handed to the report data. Errors raised in the windows are collected in
// `hatalar`, and each test ends by expecting that list to be empty.
class IslemListeRaporlari : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Turkish number formatting is what the printed totals use, so `QLocale()` in the checks
        // formats 1250.5 as "1.250,50", the same text the page carries.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Only exceptions derived from std::exception are recorded here. Their `what()` text is
        // kept so a failing test prints it.
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        // The demo has 6 doctors, 60 jobs and about 3 lines per job. The job-list test relies on
        // the 60, and the line lists expect more than 60 rows.
        DemoSecenekleri s;
        s.hekimSayisi = 6;
        s.isSayisi = 60;
        s.satirOrtalamasi = 3;
        // A fixed "today" keeps the generated dates reproducible. The turnaround test uses the
        // same day for its window.
        s.bugun = QDate(2026, 6, 30);
        // The demo writes its files into the folder, so the path needs its trailing separator.
        DemoLaboratuvarOlustur(klasor.path() + QLatin1Char('/'), s);
        fb::ConnectParams p;
        // The database file is the one the demo just wrote, opened with the schema's character
        // set.
        p.database = klasor.filePath(VeritabaniSemasi::DentalDosyaAdi);
        p.user = QStringLiteral("SYSDBA");
        p.password = QStringLiteral("masterkey");
        p.charset = VeritabaniSemasi::KarakterSeti;
        p.config = QStringLiteral("Providers=Engine12");
        genel = std::make_unique<TD_Genel>([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
        genel->Dental_DBBaglan(p);
        // The settings dataset is opened before it is registered, so report parameters can read
        // from it during rendering.
        genel->Ayar_Ds.open();
        Pencereler().raporVerileri().ayarKaydet(&genel->Ayar_Ds);
    }
    void TearDown() override
    {
        // gtest runs TearDown before the fixture's members are destroyed. Clearing the
        // registration here means the report data never points at `genel->Ayar_Ds` after `genel`
        // is freed.
        Pencereler().raporVerileri().ayarKaydet(nullptr);
        // The handler captures `this`, so it must not outlive the fixture.
        arayuzHataIsleyiciAta(nullptr);
    }

    // The design rendered on what the open windows offer; its texts by page.
    std::vector<QStringList> bas(const char* tasarim)
    {
        // Data sets and parameters are looked up by name through the window registry's report
        // data. The design therefore sees only what the currently open window offers.
        RaporSorulari q;
        q.veriSeti = [](const QString& ad) { return Pencereler().raporVerileri().OvRaporGetDataSet(ad); };
        q.parametre = [](const QString& ad) { return Pencereler().raporVerileri().OvRaporGetParam(ad); };
        const RaporTanimi r =
            RaporDosyasiOku(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/") + QLatin1String(tasarim));
        // This is an EXPECT rather than an ASSERT, so the pages are still rendered and the later
        // checks can show what a failed binding left out.
        const BaglamaSonucu b = RaporuBagla(r, q);
        EXPECT_TRUE(b.tamam()) << tasarim;
        const auto sayfalar = BantRaporuHazirla(r, q);
        // Pictures are written only when the variable names a folder. Their names start with the
        // design's file name and a dash.
        if (const QString resimler = qEnvironmentVariable("KAVELMONT_RAPOR_RESIMLERI"); !resimler.isEmpty())
            ResimleriYaz(sayfalar, resimler, QString::fromLatin1(tasarim) + QLatin1Char('-'), QStringLiteral("png"), 110);
        // Each page becomes its list of printed texts, and the checks search these by exact match.
        std::vector<QStringList> metinler;
        for (const auto& s : sayfalar)
            metinler.push_back(SayfaMetinleri(s));
        return metinler;
    }

    // Every currency of the totals with its sum, as one page of the report shows them.
    static void toplamlarBasildi(const std::vector<QStringList>& sayfalar, MemTable& toplam)
    {
        // ASSERT inside a void helper returns from the helper only. With no totals there is
        // nothing to check.
        ASSERT_GT(toplam.recordCount(), 0);
        // The pages are merged because a total may land on any page.
        QStringList hepsi;
        for (const auto& s : sayfalar)
            hepsi += s;
        for (toplam.first(); !toplam.eof(); toplam.next()) {
            const QString para = toplam.field(QStringLiteral("PARABIRIMI")).asString();
            const QString tutar = QLocale().toString(toplam.field(QStringLiteral("TOPLAM")).asDouble(), 'f', 2);
            EXPECT_TRUE(hepsi.contains(para)) << para.toStdString();
            // `count` compares whole strings, so an amount printed twice, for example once per
            // page, fails the check. An amount with a different number of decimals is not counted.
            EXPECT_EQ(hepsi.count(tutar), 1) << tutar.toStdString() << "\n"
                                             << hepsi.join(QLatin1Char('|')).toStdString();
        }
    }

    // Members are destroyed in reverse order, so `genel` and its connection go before the folder
    // holding the database is removed.
    QTemporaryDir klasor;
    std::unique_ptr<TD_Genel> genel;
    QStringList hatalar;
};

TEST_F(IslemListeRaporlari, IsListesiTasarimi)
{
    TF_IslemF w(*genel, TF_IslemF::Mod::Arama);
    w.show();
    // Events are processed after showing the window and after listing, so that queued work such as
    // the totals has run before the report reads it.
    QCoreApplication::processEvents();
    w.Hepsi();
    QCoreApplication::processEvents();
    // 60 is the demo's job count, so "Hepsi" has listed every job.
    ASSERT_EQ(w.liste().recordCount(), 60);
    const auto sayfalar = bas("islemliste.orp");
    ASSERT_GE(sayfalar.size(), 2u);
    EXPECT_TRUE(sayfalar.front().contains(QStringLiteral("İşlem Listesi")));
    w.liste().first();
    // The first listed job's code must appear on the first page, which shows that rows, not just
    // headers, were printed.
    EXPECT_TRUE(sayfalar.front().contains(w.liste().field(QStringLiteral("ISLEMKODU")).asString()));
    EXPECT_TRUE(sayfalar.back().contains(QStringLiteral("İşlem Tutarları (Para Birimine Göre)")));
    toplamlarBasildi(sayfalar, w.toplamlar());
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

TEST_F(IslemListeRaporlari, AltIslemTasarimlari)
{
    // The same window is checked in both modes, each with its own design. The stock design is
    // expected to run to at least three pages.
    for (const auto mod : {TF_AltIslemF::Mod::Liste, TF_AltIslemF::Mod::StokRaporu}) {
        TF_AltIslemF w(*genel, mod);
        w.show();
        QCoreApplication::processEvents();
        w.Hepsi();
        QCoreApplication::processEvents();
        // With about three lines per job, the line list has more rows than the 60 jobs.
        ASSERT_GT(w.liste().recordCount(), 60);
        const auto sayfalar = bas(mod == TF_AltIslemF::Mod::Liste ? "altislem.orp" : "IslemStok.orp");
        ASSERT_GE(sayfalar.size(), mod == TF_AltIslemF::Mod::Liste ? 2u : 3u);
        w.liste().first();
        EXPECT_TRUE(sayfalar.front().contains(w.liste().field(QStringLiteral("ISLEMTANIMI")).asString()));
        toplamlarBasildi(sayfalar, w.toplamlar());
        if (mod == TF_AltIslemF::Mod::StokRaporu) {
            EXPECT_TRUE(sayfalar.back().contains(QStringLiteral("Seçili Alt İşlemin Stok Hareketleri")));
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

// The turnaround design over two years of the demo laboratory: every group's
// row and the total row once, for both groupings. KAVELMONT_EKRAN_RESIMLERI
// keeps the window with its chart as a picture.
TEST_F(IslemListeRaporlari, DonusSureleriTasarimi)
{
    TF_DonusSureleriF w(*genel);
    // The window's "today" matches the demo's, so the two-year period below covers the generated
    // jobs.
    w.bugun = QDate(2026, 6, 30);
    w.resize(1366, 720);
    w.show();
    QCoreApplication::processEvents();
    // The print button's slot ships this design.
    EXPECT_TRUE(VarsayilanRaporDosyasi(w.yazdirmaAnahtari()).endsWith(QStringLiteral("/donussureleri.orp")))
        << w.yazdirmaAnahtari().toStdString();
    // The period runs from 01.07.2024 to 30.06.2026, the span the printed heading is expected to
    // state.
    w.donemIlk()->setTarih(QDate(2024, 7, 1));
    w.donemSon()->setTarih(QDate(2026, 6, 30));
    // Each grouping is filtered and printed on its own. Rows, the job count and the average are
    // all checked again after regrouping.
    for (const auto gr : {DonusGruplamasi::IslemGrubu, DonusGruplamasi::Hekim}) {
        w.setGruplama(gr);
        w.Filtrele();
        QCoreApplication::processEvents();
        MemTable& t = w.satirlar();
        ASSERT_GE(t.recordCount(), 3);
        // The summary's job count is read from the window and must appear on the pages as a plain
        // number.
        const int toplam = w.ozet().field(QStringLiteral("IS_ADET")).asInt();
        EXPECT_GT(toplam, 30);
        const auto sayfalar = bas("donussureleri.orp");
        ASSERT_FALSE(sayfalar.empty());
        QStringList hepsi;
        for (const auto& s : sayfalar)
            hepsi += s;
        EXPECT_TRUE(sayfalar.front().contains(QStringLiteral("İş Dönüş Süreleri")));
        EXPECT_TRUE(hepsi.contains(GruplamaBasligi(gr)));
        EXPECT_TRUE(hepsi.contains(QStringLiteral("Bitişi 01.07.2024 – 30.06.2026 arasında olan işler")));
        // Every group row the window shows must be printed somewhere in the report.
        for (t.first(); !t.eof(); t.next()) {
            EXPECT_TRUE(hepsi.contains(t.field(QStringLiteral("GRUPADI")).asString()))
                << t.field(QStringLiteral("GRUPADI")).asString().toStdString();
        }
        // The total row counts each job once and must be printed exactly once per rendering.
        EXPECT_EQ(hepsi.count(QStringLiteral("Toplam (her iş bir kez)")), 1);
        EXPECT_TRUE(hepsi.contains(QString::number(toplam)));
        // The average as the window shows it, one decimal with a comma.
        const QString ortalama = QLocale().toString(w.ozet().field(QStringLiteral("IS_ORT")).asDouble(), 'f', 1);
        EXPECT_TRUE(hepsi.contains(ortalama)) << ortalama.toStdString() << "\n"
                                              << hepsi.join(QLatin1Char('|')).toStdString();
        // The window, including its chart, is saved only when the variable names a folder. There
        // is one picture per grouping.
        if (const QString resimler = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI"); !resimler.isEmpty())
            w.grab().save(QDir(resimler).filePath(gr == DonusGruplamasi::Hekim ? QStringLiteral("donus-sureleri-hekim.png")
                                                                               : QStringLiteral("donus-sureleri-grup.png")));
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

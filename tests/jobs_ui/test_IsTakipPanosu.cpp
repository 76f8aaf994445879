// The job board "İş Takip Panosu" driven offscreen on a real laboratory: its
// columns, counts and colours on a job at every stage, its filters, the job
// card opened from it and the return to the same job, and a second process
// recording a stage on the loopback server that the board shows by the
// database event alone.
#include "jobs/IslemFixture.h"

#include "components/window/PencereServisleri.h"
#include "data/AktarimAnahtarlari.h"
#include "data/Dizinler.h"
#include "data/IslemKapsami.h"
#include "data/PencereKaydi.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/IsAsamalari.h"
#include "jobs/IsTakipPanosu.h"
#include "jobs/ui/F_IsTakipPanosuU.h"
#include "platform/dataset/SqlParams.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

const QDate bugun = QDate::currentDate();
QDate gun(int fark) { return bugun.addDays(fark); }

// The board's jobs by column: the job codes of each column in order.
QList<QStringList> sutunlar(const TF_IsTakipPanosuF& pano)
{
    QList<QStringList> s;
    for (int i = 0; i < AsamaSayisi; ++i) {
        QStringList kodlar;
        for (const PanoKarti& k : pano.sutun(static_cast<IsAsamasi>(i))->kartlar())
            kodlar << k.islemKodu;
        s << kodlar;
    }
    return s;
}

std::set<QString> kodlar(const TF_IsTakipPanosuF& pano)
{
    std::set<QString> s;
    for (const QStringList& sutun : sutunlar(pano))
        s.insert(sutun.begin(), sutun.end());
    return s;
}

// Relative luminance contrast as the accessibility guidelines define it.
double karsitlik(const QColor& a, const QColor& b)
{
    auto parlaklik = [](const QColor& c) {
        auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double l1 = parlaklik(a), l2 = parlaklik(b);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

}  // namespace

class PanoTest : public IslemTest {
protected:
    PanoTest()
    {
        ProgramDiziniAyarla(program.path());
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, ADI, SOYADI) VALUES (1, 'HAKAN', 'Hakan', 'Yıldız')"));
        yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, ADI, SOYADI) VALUES (2, 'SEVIL', 'Sevil', 'Aydın')"));
        int sabit = 0;
        for (const auto& [tanim, grup] : {std::pair{"Zirkonyum Kron", "Sabit"}, {"İskelet Protez", "Hareketli"},
                                          {"Metal Destekli Porselen", "Sabit"}})
            yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP) VALUES (?, ?, ?)"),
                {++sabit, QString::fromUtf8(tanim), QString::fromUtf8(grup)});
    }
    ~PanoTest() override
    {
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }

    // A job written by another workstation: its key, doctor, code, the
    // columns given, and one line per (procedure, staff member).
    void isYaz(int anahtar, int hekim, const char* kod, const QList<std::pair<const char*, QVariant>>& kolonlar,
               const QList<std::pair<const char*, const char*>>& satirlar = {{"Zirkonyum Kron", "HAKAN"}})
    {
        QStringList adlar{QStringLiteral("BLKODU"), QStringLiteral("BLCRKODU"), QStringLiteral("ISLEMKODU"),
                          QStringLiteral("HASTAADI"), QStringLiteral("HASTASOYADI"), QStringLiteral("KAYITTARIHI")};
        QVariantList degerler{anahtar, hekim, QString::fromLatin1(kod), QStringLiteral("Hasta"),
                              QString::fromLatin1(kod), gun(-10)};
        for (const auto& [ad, deger] : kolonlar) {
            adlar << QLatin1String(ad);
            degerler << deger;
        }
        yaz(QStringLiteral("INSERT INTO ISLEM (%1) VALUES (%2)")
                .arg(adlar.join(QLatin1Char(',')), QStringList(adlar.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            degerler);
        for (const auto& [tanim, personel] : satirlar)
            yaz(QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, PERSONEL_KODU) "
                               "VALUES (?, ?, ?, 1, ?)"),
                {++satirAnahtari, anahtar, QString::fromUtf8(tanim), QString::fromLatin1(personel)});
    }

    // One job at every stage, one delivered, one invoiced before it was finished.
    void herAsamadanIsler()
    {
        const QString bir = QStringLiteral("1");
        isYaz(1, 1, "K-GEC", {{"METALGIDISTARIH", gun(-2)}});
        isYaz(2, 2, "K-BUGUN", {{"METALGIDISTARIH", gun(0)}}, {{"İskelet Protez", "SEVIL"}});
        isYaz(3, 1, "METAL", {{"METALGITTI", bir}, {"METALGIDISTARIH", gun(-1)}, {"METALGELISTARIH", gun(1)}},
              {{"Metal Destekli Porselen", "SEVIL"}, {"Zirkonyum Kron", "HAKAN"}});
        isYaz(4, 2, "DENTIN", {{"DENTINGITTI", bir}, {"DENTINGIDISTARIH", gun(-1)}});
        isYaz(5, 2, "ISKELET", {{"ISGELETGITTI", bir}, {"ISGELETGIDISTARIHI", gun(-1)}}, {{"İskelet Protez", "SEVIL"}});
        isYaz(6, 1, "DIS", {{"DISGITTI", bir}, {"DISGIDISTARIHI", gun(-1)}}, {{"İskelet Protez", "HAKAN"}});
        isYaz(7, 1, "GELDI",
              {{"METALGITTI", bir}, {"METALGIDISTARIH", gun(-5)}, {"METALGELISTARIH", gun(-1)},
               {"DENTINGIDISTARIH", gun(3)}});
        isYaz(8, 2, "BITTI", {{"ISLEMBITISTARIHI", gun(-1)}, {"FATURALANDI", QStringLiteral("0")}});
        isYaz(9, 1, "TESLIM", {{"ISLEMBITISTARIHI", gun(-3)}, {"FATURALANDI", bir}});
        isYaz(10, 1, "K-FATURALI", {{"ISLEMBITISTARIHI", gun(2)}, {"FATURALANDI", bir}});
    }

    std::unique_ptr<TF_IsTakipPanosuF> panoAc()
    {
        auto pano = std::make_unique<TF_IsTakipPanosuF>(*genel);
        pano->resize(1366, 720);
        pano->show();
        pano->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(pano.get()));
        QApplication::processEvents();
        return pano;
    }

    QTemporaryDir program;
    QStringList hatalar;
    int satirAnahtari = 0;
};

TEST_F(PanoTest, SutunlarSayilarVeRenkler)
{
    herAsamadanIsler();
    auto pano = panoAc();
    ASSERT_EQ(hatalar, QStringList());

    // Most urgent first; the delivered job is not on the board, the one
    // invoiced before its promised finish is.
    const QList<QStringList> beklenen{{"K-GEC", "K-BUGUN", "K-FATURALI"}, {"METAL"}, {"DENTIN"}, {"ISKELET"},
                                      {"DIS"},  {"GELDI"},  {"BITTI"}};
    EXPECT_EQ(sutunlar(*pano), beklenen);
    QStringList basliklar;
    for (int i = 0; i < AsamaSayisi; ++i)
        basliklar << pano->sutunBasligi(static_cast<IsAsamasi>(i))->text();
    EXPECT_EQ(basliklar, (QStringList{"Kayıt (3)", "Metal Provası Gitti (1)", "Dentin Provası Gitti (1)",
                                      "İskelet Provası Gitti (1)", "Diş Provası Gitti (1)", "Prova Geldi (1)",
                                      "Bitti – Teslim Bekliyor (1)"}));
    EXPECT_EQ(pano->durum()->text(), QStringLiteral("Açık iş: 9"));

    // Each card says its state in words, so colour is never the only sign.
    const QString t = QStringLiteral("dd.MM.yyyy");
    PanoSutunModeli* kayit = pano->sutun(IsAsamasi::Kayit);
    EXPECT_EQ(kayit->index(0).data().toString(),
              QStringLiteral("Ayşe Kaya\nHasta K-GEC\nZirkonyum Kron\nGecikti: ") + gun(-2).toString(t));
    EXPECT_EQ(kayit->index(1).data().toString(),
              QStringLiteral("Ömer Çelik\nHasta K-BUGUN\nİskelet Protez\nBugün: ") + bugun.toString(t));
    EXPECT_EQ(pano->sutun(IsAsamasi::MetalProvasinda)->index(0).data().toString(),
              QStringLiteral("Ayşe Kaya\nHasta METAL\nMetal Destekli Porselen, Zirkonyum Kron\nTeslim: ") +
                  gun(1).toString(t));
    EXPECT_EQ(pano->sutun(IsAsamasi::DentinProvasinda)->index(0).data().toString().section('\n', 3), "Tarih yok");
    EXPECT_EQ(pano->sutun(IsAsamasi::BittiTeslimBekliyor)->index(0).data().toString().section('\n', 3),
              QStringLiteral("Gecikti: ") + gun(-1).toString(t));

    // The painted cards: red for late, amber for today, plain otherwise
    // (read just inside each card's left edge, away from border and text).
    auto zemin = [&](IsAsamasi asama, int satir) {
        QListView* v = pano->sutunGorunumu(asama);
        const QRect r = v->visualRect(v->model()->index(satir, 0));
        const QImage resim = v->viewport()->grab().toImage();
        return resim.pixelColor(r.left() + 5, r.center().y());
    };
    EXPECT_EQ(zemin(IsAsamasi::Kayit, 1), PanoKartCizici::renkler(Gecikme::Bugun).zemin);
    EXPECT_EQ(zemin(IsAsamasi::BittiTeslimBekliyor, 0), PanoKartCizici::renkler(Gecikme::Gecikti).zemin);
    EXPECT_EQ(zemin(IsAsamasi::MetalProvasinda, 0), PanoKartCizici::renkler(Gecikme::Yok).zemin);
    for (Gecikme g : {Gecikme::Yok, Gecikme::Bugun, Gecikme::Gecikti}) {
        const PanoKartCizici::Renkler r = PanoKartCizici::renkler(g);
        EXPECT_GE(karsitlik(r.yazi, r.zemin), 7.0) << int(g);
        // The card's edge stands out from the column's white.
        EXPECT_GE(karsitlik(r.kenar, Qt::white), 3.0) << int(g);
    }
}

TEST_F(PanoTest, Filtreler)
{
    herAsamadanIsler();
    auto pano = panoAc();
    struct Durum {
        const char* ne;
        QComboBox* kutu;
        QVariant deger;
        std::set<QString> isler;
    };
    const std::set<QString> hepsi{"K-GEC", "K-BUGUN", "K-FATURALI", "METAL", "DENTIN", "ISKELET", "DIS", "GELDI", "BITTI"};
    const Durum durumlar[] = {
        {"every job", pano->hekimFiltresi(), QVariant(), hepsi},
        {"doctor 2", pano->hekimFiltresi(), qint64(2), {"K-BUGUN", "DENTIN", "ISKELET", "BITTI"}},
        {"a line by Sevil", pano->personelFiltresi(), QStringLiteral("SEVIL"), {"K-BUGUN", "METAL", "ISKELET"}},
        {"a removable procedure", pano->isGrubuFiltresi(), QStringLiteral("Hareketli"), {"K-BUGUN", "ISKELET", "DIS"}},
        {"a group with an apostrophe matches nothing, safely", pano->isGrubuFiltresi(), QStringLiteral("O'Neil"), {}},
    };
    // The apostrophe case goes through the combo like any other choice.
    pano->isGrubuFiltresi()->addItem(QStringLiteral("O'Neil"), QStringLiteral("O'Neil"));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        for (QComboBox* c : {pano->hekimFiltresi(), pano->personelFiltresi(), pano->isGrubuFiltresi()})
            c->setCurrentIndex(0);
        const int i = d.kutu->findData(d.deger);
        ASSERT_GE(i, 0);
        d.kutu->setCurrentIndex(i);
        EXPECT_EQ(kodlar(*pano), d.isler);
    }
    EXPECT_EQ(hatalar, QStringList());
    // The filter lists: every doctor, the staff by name, the price-list groups.
    auto ogeler = [](QComboBox* c) {
        QStringList s;
        for (int i = 0; i < c->count(); ++i)
            s << c->itemText(i);
        return s;
    };
    EXPECT_EQ(ogeler(pano->personelFiltresi()), (QStringList{"(Tüm Personel)", "Hakan Yıldız", "Sevil Aydın"}));
    EXPECT_EQ(ogeler(pano->hekimFiltresi()), (QStringList{"(Tüm Hekimler)", "Ayşe Kaya", "Ömer Çelik"}));
}

// Arrows move between the columns; Enter (and a double click) opens the job
// card through the registry on the job's doctor and job; while it is open the
// job moves on, and the board comes back on the same job in its new column.
TEST_F(PanoTest, EnterKartiAcarVeAyniIseDoner)
{
    herAsamadanIsler();
    auto pano = panoAc();
    QListView* kayit = pano->sutunGorunumu(IsAsamasi::Kayit);
    kayit->setFocus();
    EXPECT_EQ(pano->seciliIs(), 1);
    QTest::keyClick(kayit, Qt::Key_Right);
    EXPECT_EQ(pano->seciliIs(), 3);
    EXPECT_TRUE(pano->sutunGorunumu(IsAsamasi::MetalProvasinda)->hasFocus());

    QList<std::pair<qint64, qint64>> acilanlar;
    GeciciAcici kart(PencereAdi::IslemKarti, [&](TD_Genel& g, const QVariantMap&) {
        EXPECT_EQ(&g, genel.get());
        // Taken as the card takes them, so no later window opens on them.
        acilanlar.append({AnahtarAl(OpenKey), AnahtarAl(LocateKey)});
        yaz(QStringLiteral("UPDATE ISLEM SET METALGELISTARIH = ? WHERE BLKODU = 3"), {bugun});
    });
    QTest::keyClick(pano->sutunGorunumu(IsAsamasi::MetalProvasinda), Qt::Key_Return);
    EXPECT_EQ(acilanlar, (QList<std::pair<qint64, qint64>>{{1, 3}}));
    EXPECT_EQ(pano->seciliIs(), 3);
    QListView* geldi = pano->sutunGorunumu(IsAsamasi::ProvaGeldi);
    EXPECT_TRUE(geldi->hasFocus());
    ASSERT_TRUE(geldi->currentIndex().isValid());
    EXPECT_EQ(geldi->currentIndex().data(PanoSutunModeli::IslemRolu).toLongLong(), 3);
    EXPECT_EQ(pano->sutun(IsAsamasi::MetalProvasinda)->rowCount(), 0);

    // A double click on another card opens that one.
    QListView* bitti = pano->sutunGorunumu(IsAsamasi::BittiTeslimBekliyor);
    const QPoint yer = bitti->visualRect(bitti->model()->index(0, 0)).center();
    QTest::mouseClick(bitti->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(bitti->viewport(), Qt::LeftButton, {}, yer);
    ASSERT_EQ(acilanlar.size(), 2);
    EXPECT_EQ(acilanlar[1], (std::pair<qint64, qint64>{2, 8}));
    EXPECT_EQ(pano->seciliIs(), 8);
    EXPECT_EQ(hatalar, QStringList());
}

// The board's statement reads the open jobs through the indexes, never the
// whole job table, with the filters bound.
TEST_F(PanoTest, SorguIndeksleKisitli)
{
    PanoFiltresi f;
    f.hekim = 1;
    f.personel = QStringLiteral("HAKAN");
    f.isGrubu = QStringLiteral("Sabit");
    if (!genel->Dental_Tr.isActive())
        genel->Dental_Tr.start();
    for (const PanoFiltresi& filtre : {PanoFiltresi{}, f}) {
        const ListeCumlesi c = PanoCumlesi(filtre, bugun);
        const NamedSql cumle = parseNamedParams(c.satirlar.join(QLatin1Char('\n')));
        fb::Statement st(genel->Dental_Tr, cumle.sql);
        const QString plan = st.plan();
        SCOPED_TRACE(plan.toStdString());
        EXPECT_TRUE(plan.contains(QStringLiteral("IX_ISLEM_ISLEMBITISTARIHI")));
        EXPECT_TRUE(plan.contains(QStringLiteral("IX_ISLEM_FATURALANDI")));
        EXPECT_FALSE(plan.contains(QStringLiteral("ISLEM NATURAL")));
        EXPECT_FALSE(c.satirlar.join('\n').contains(QStringLiteral("HAKAN")));
    }
}

// ---- live across workstations -------------------------------------------------------------

namespace {

const char* const YaziciDegiskeni = "KAVELMONT_PANO_YAZICI";

}  // namespace

// The other workstation: run by PanoCanli as a process of its own. Records
// the job's next stage as a scan does: the stage rules read the job, write
// the try-in fields, and a history row goes with them in one unit of work.
TEST(PanoCanliYazici, SiradakiAsamayiKaydeder)
{
    const QStringList is = qEnvironmentVariable(YaziciDegiskeni).split(QLatin1Char('|'));
    if (is.size() != 2)
        GTEST_SKIP() << "run by PanoCanli.IkinciSurecinAsamasiPanoyaDuser";
    KV_REQUIRE_TEST_SERVER(srv);
    TD_Genel g([] { return OturumKimligi{QStringLiteral("SEVIL"), QStringLiteral("Sevil"), QStringLiteral("Aydın")}; });
    g.makinaAdi = [] { return QStringLiteral("LAB-PC2"); };
    g.Dental_DBBaglan(srv.params(is[0]));
    TabloAc(g.Islem_Ds, QStringLiteral("ISLEM"), QStringLiteral("BLKODU=%1").arg(is[1].toLongLong()), QString());
    ASSERT_FALSE(g.Islem_Ds.isEmpty());
    const QDateTime an = QDateTime::currentDateTime();
    const SiradakiKayit k = SiradakiAsama(IsDurumuOku(g.Islem_Ds), an.date());
    ASSERT_EQ(k.sonuc, SiradakiKayit::Kaydedilir);
    {
        IslemKapsami birim(g);
        g.Islem_Ds.edit();
        SiradakiAsamayiYaz(g.Islem_Ds, k, an);
        g.Islem_Ds.post();
        fb::execSql(g.Dental_Tr,
                    QStringLiteral("INSERT INTO ISLEM_ASAMA (BLISLEMKODU, ASAMA, TARIHI, SAATI, PERSONEL_KODU, MAKINA_ADI) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {is[1].toDouble(), k.asamaKodu(), an.date(), an.time(), QStringLiteral("SEVIL"),
                     QStringLiteral("LAB-PC2")});
    }
    g.Dental_DBKes();
}

// The board in this process, the writer in another, both clients of the
// loopback server. With the job's event triggers switched off the change is
// made but never heard, and the board stays as it was: nothing else reads
// again. With them on, the board shows the job in its new column within a
// second of the writer's commit.
TEST(PanoCanli, IkinciSurecinAsamasiPanoyaDuser)
{
    KV_REQUIRE_TEST_SERVER(srv);
    kvtest::LabVeritabani lab;
    QTemporaryDir klasor(srv.dataDir + QStringLiteral("/pano_XXXXXX"));
    ASSERT_TRUE(klasor.isValid());
    const QString dental = klasor.filePath(QStringLiteral("DENTAL.FDB"));
    ASSERT_TRUE(QFile::copy(lab.dentalYolu(), dental));

    fb::Database yonetici;
    yonetici.attach(srv.params(dental));
    auto calistir = [&](const QString& sql, const QVariantList& degerler = {}) {
        fb::Transaction tr(yonetici);
        fb::execSql(tr, sql, degerler);
        tr.commit();
    };
    calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, ADI, SOYADI) VALUES (1, 'CR1', 'Ayşe', 'Kaya')"));
    calistir(QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU, ISLEMKODU, HASTAADI, KAYITTARIHI) "
                            "VALUES (5, 1, 'IS00005', 'Ali', ?)"),
             {QDate::currentDate()});

    TD_Genel genel([] { return OturumKimligi{QStringLiteral("HAKAN"), QStringLiteral("Hakan"), QStringLiteral("Yıldız")}; });
    genel.Dental_DBBaglan(srv.params(dental));
    TF_IsTakipPanosuF pano(genel);
    pano.show();
    QApplication::processEvents();
    ASSERT_TRUE(pano.canli());
    ASSERT_EQ(pano.sutun(IsAsamasi::Kayit)->satir(5), 0);
    // The listener's first answer from the engine is no event.
    for (QElapsedTimer t; !t.isValid() || t.elapsed() < 300;) {
        if (!t.isValid())
            t.start();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    auto yaziciCalistir = [&] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(YaziciDegiskeni), dental + QStringLiteral("|5"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PanoCanliYazici.SiradakiAsamayiKaydeder")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    };
    // Waits up to `sure` ms for the job to stand in the column.
    auto bekle = [&](IsAsamasi asama, int sure) {
        QElapsedTimer t;
        t.start();
        while (pano.sutun(asama)->satir(5) < 0 && t.elapsed() < sure)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return pano.sutun(asama)->satir(5) >= 0;
    };

    calistir(QStringLiteral("ALTER TRIGGER ISLEM_DEGISTI INACTIVE"));
    calistir(QStringLiteral("ALTER TRIGGER ISLEM_ASAMA_DEGISTI INACTIVE"));
    const int okuma = pano.okumaSayisi();
    yaziciCalistir();
    EXPECT_FALSE(bekle(IsAsamasi::MetalProvasinda, 1500));
    EXPECT_EQ(pano.okumaSayisi(), okuma);
    EXPECT_EQ(pano.sutun(IsAsamasi::Kayit)->satir(5), 0);

    calistir(QStringLiteral("ALTER TRIGGER ISLEM_DEGISTI ACTIVE"));
    calistir(QStringLiteral("ALTER TRIGGER ISLEM_ASAMA_DEGISTI ACTIVE"));
    pano.isSec(5);
    yaziciCalistir();  // the metal try-in comes back: the job stands in "Prova Geldi"
    EXPECT_TRUE(bekle(IsAsamasi::ProvaGeldi, 1000));
    EXPECT_GT(pano.okumaSayisi(), okuma);
    EXPECT_EQ(pano.seciliIs(), 5);
    {
        fb::Transaction tr(yonetici);
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT LIST(ASAMA, ' ') FROM (SELECT ASAMA FROM ISLEM_ASAMA "
                                                "WHERE BLISLEMKODU = 5 ORDER BY BLKODU)"))
                      .toString(),
                  QStringLiteral("METAL_GITTI METAL_GELDI"));
        tr.commit();
    }
    genel.Dental_DBKes();
    yonetici.detach();
}

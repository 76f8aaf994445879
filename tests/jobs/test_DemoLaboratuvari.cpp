// The demo laboratory: its jobs, lines and entries agree as the save rules
// keep them, its numbers continue where the program takes over, and it never
// touches existing databases.
#include "IslemFixture.h"

#include "data/VeritabaniOlustur.h"
#include "jobs/DemoLaboratuvari.h"
#include "jobs/IsAsamalari.h"
#include "jobs/IsTakipPanosu.h"
#include "platform/dataset/Query.h"

#include <map>

#include <QFileInfo>
#include <QTemporaryDir>

TEST_F(IslemTest, DemoLaboratuvariKurallarlaTutarli)
{
    QTemporaryDir klasor;
    DemoSecenekleri s;
    s.hekimSayisi = 12;
    s.isSayisi = 240;
    s.satirOrtalamasi = 3;
    s.tohum = 7;
    s.bugun = QDate(2025, 6, 30);
    const QString yol = klasor.filePath(QStringLiteral("LAB"));
    const DemoSonucu sonuc = DemoLaboratuvarOlustur(yol, s);
    EXPECT_EQ(sonuc.hekim, 12);
    EXPECT_EQ(sonuc.islem, 240);
    EXPECT_EQ(sonuc.satir, 720);
    EXPECT_EQ(sonuc.hareket, 720);

    fb::ConnectParams p = lab.dental();
    p.database = yol + QStringLiteral("/DENTAL.FDB");
    int notSayisi = 0;
    {
        fb::Database db;
        db.attach(p);
        fb::Transaction tr(db);
        const IslemButunlukSonucu b = IslemButunlukKontrolu(tr);
        EXPECT_TRUE(b.tamam()) << b.hatalar.join('\n').toStdString();
        EXPECT_EQ(b.satirSayisi, 720);
        auto deger = [&](const char* sql) { return fb::scalar(tr, QString::fromUtf8(sql)); };
        // Dates within the two years before "today"; every patient has an ID number.
        EXPECT_GE(deger("SELECT MIN(KAYITTARIHI) FROM ISLEM").toDate(), QDate(2023, 6, 30));
        EXPECT_LE(deger("SELECT MAX(TARIH) FROM ISLEM_DETAY").toDate(), s.bugun);
        EXPECT_EQ(deger("SELECT COUNT(*) FROM ISLEM WHERE CHAR_LENGTH(HASTATCNO) <> 11").toInt(), 0);
        // Tooth marks fit the procedures: a full denture marks a whole jaw, a
        // crown at least one tooth of the job's chart.
        EXPECT_EQ(deger("SELECT COUNT(*) FROM ISLEM I WHERE EXISTS (SELECT 1 FROM ISLEM_DETAY D WHERE "
                        "D.BLISLEMKODU = I.BLKODU AND D.ISLEMTANIMI = 'Tam Protez (Tek Çene)') AND NOT ("
                        "(DISSOLUST1 || DISSOLUST8 || DISSAGUST1 || DISSAGUST8) = '1111' OR "
                        "(DISSOLALT1 || DISSOLALT8 || DISSAGALT1 || DISSAGALT8) = '1111')")
                      .toInt(),
                  0);
        EXPECT_EQ(deger("SELECT COUNT(*) FROM ISLEM I WHERE EXISTS (SELECT 1 FROM ISLEM_DETAY D WHERE "
                        "D.BLISLEMKODU = I.BLKODU AND D.ISLEMTANIMI = 'Zirkonyum Kron') AND POSITION('1' IN "
                        "SOLUST1||SOLUST2||SOLUST3||SOLUST4||SOLUST5||SOLUST6||SOLUST7||SOLUST8||"
                        "SAGUST1||SAGUST2||SAGUST3||SAGUST4||SAGUST5||SAGUST6||SAGUST7||SAGUST8||"
                        "SOLALT1||SOLALT2||SOLALT3||SOLALT4||SOLALT5||SOLALT6||SOLALT7||SOLALT8||"
                        "SAGALT1||SAGALT2||SAGALT3||SAGALT4||SAGALT5||SAGALT6||SAGALT7||SAGALT8) = 0")
                      .toInt(),
                  0);
        // Payments are credits; every cash one has its cash-book mirror.
        EXPECT_GT(deger("SELECT COUNT(*) FROM CARIHR WHERE TUTAR_TURU = '2' AND TUTAR_ALC > 0 AND TUTAR_BRC IS NULL").toInt(), 0);
        EXPECT_EQ(deger("SELECT COUNT(*) FROM CARIHR WHERE ISLEM_TURU = 'Nakit'").toInt(),
                  deger("SELECT COUNT(*) FROM KASAHR K JOIN CARIHR C ON C.BLCHKODU = K.BLCHKODU").toInt());
        EXPECT_GT(deger("SELECT COUNT(*) FROM CARIHR WHERE DEVIR = '1' AND ISLEM_TURU = 'Devir'").toInt(), 0);
        // Tooth notes on marked teeth only, for the try-in report of every kind.
        notSayisi = deger("SELECT COUNT(*) FROM ISLEMDISACIKLAMA").toInt();
        EXPECT_GT(notSayisi, 100);
        for (const char* onek : {"SOL", "CEKIM", "ISKELET", "DIS"})
            EXPECT_GT(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM ISLEMDISACIKLAMA WHERE ISLEMDIS STARTING WITH ?"),
                                 {QLatin1String(onek)})
                          .toInt(),
                      0)
                << onek;
        // Hand-entered payments of several kinds, none of them "Kredi Kartı" on the credit side.
        EXPECT_GE(deger("SELECT COUNT(DISTINCT ISLEM_TURU) FROM CARIHR WHERE ENTEGRASYON IS NULL AND DEVIR = '0'").toInt(), 6);
        EXPECT_EQ(deger("SELECT COUNT(*) FROM CARIHR WHERE TUTAR_TURU = '2' AND ISLEM_TURU = 'Kredi Kartı'").toInt(), 0);
        tr.commit();
    }

    // The program continues the numbering: a job saved through the rules is
    // job 241 with number IS00241, its line 721. Tooth notes draw their keys
    // from the job generator too (as the program's notes do), after the jobs.
    auto g = std::make_unique<TD_Genel>([this] { return kim; });
    g->Dental_DBBaglan(p);
    DenemeKarti k;
    kartAc(*g, k, 1);
    g->Islem_Ds.append();
    g->Islem_Ds.field(QStringLiteral("HASTATCNO")).setValue(QStringLiteral("10000000146"));
    g->Islem_Ds.post();
    EXPECT_EQ(g->Islem_Ds.field(QStringLiteral("BLKODU")).asDouble(), 241.0 + notSayisi);
    EXPECT_EQ(g->Islem_Ds.field(QStringLiteral("ISLEMKODU")).asString(), QStringLiteral("IS00241"));
    g->IslemDetay_Ds.append();
    g->IslemDetay_Ds.field(QStringLiteral("ISLEMTANIMI")).setValue(QStringLiteral("Zirkonyum Kron"));
    g->IslemDetay_Ds.field(QStringLiteral("ADET")).setValue(1);
    g->IslemDetay_Ds.field(QStringLiteral("TUTAR")).setValue(3200.0);
    g->Islem_Ds.post();
    EXPECT_EQ(g->IslemDetay_Ds.field(QStringLiteral("ISLEMKODU")).asString(), QStringLiteral("AISL000721"));
    IslemKurallari::bul(*g).kart = nullptr;
    g.reset();

    // Existing files are never touched.
    const QFileInfo once(yol + QStringLiteral("/DENTAL.FDB"));
    EXPECT_THROW(DemoLaboratuvarOlustur(yol, s), VeritabaniOlusturHatasi);
    const QFileInfo sonra(yol + QStringLiteral("/DENTAL.FDB"));
    EXPECT_EQ(sonra.size(), once.size());
    EXPECT_EQ(sonra.lastModified(), once.lastModified());
}

// The demo laboratory's job board opens full: open jobs at every stage, some
// late, some due today, some ahead; years of delivered jobs stay off it; each
// try-in an open job has been through is in its stage history.
TEST_F(IslemTest, DemoPanosuHerAsamadaDolu)
{
    QTemporaryDir klasor;
    DemoSecenekleri s;
    s.hekimSayisi = 12;
    s.isSayisi = 3000;
    s.satirOrtalamasi = 1;
    s.tohum = 3;
    s.bugun = QDate(2025, 6, 30);
    const QString yol = klasor.filePath(QStringLiteral("LAB"));
    DemoLaboratuvarOlustur(yol, s);

    fb::ConnectParams p = lab.dental();
    p.database = yol + QStringLiteral("/DENTAL.FDB");
    fb::Database db;
    db.attach(p);
    fb::Transaction tr(db);
    Query q(tr);
    const PanoVerisi pano = PanoOku(q, {}, s.bugun);
    std::map<Gecikme, int> gecikmeler;
    for (int i = 0; i < AsamaSayisi; ++i) {
        EXPECT_GT(pano.sutunlar[size_t(i)].size(), 0) << AsamaBasligi(static_cast<IsAsamasi>(i)).toStdString();
        for (const PanoKarti& k : pano.sutunlar[size_t(i)])
            ++gecikmeler[k.teslim.isValid() ? k.gecikme : Gecikme(-1)];
    }
    for (Gecikme g : {Gecikme::Yok, Gecikme::Bugun, Gecikme::Gecikti})
        EXPECT_GT(gecikmeler[g], 0) << int(g);
    EXPECT_GT(pano.toplam(), 100);
    auto deger = [&](const QString& sql) { return fb::scalar(tr, sql).toInt(); };
    // The board holds every job not delivered (finished by today and invoiced), no more.
    EXPECT_EQ(pano.toplam(), deger(QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE ISLEMBITISTARIHI IS NULL OR "
                                                  "ISLEMBITISTARIHI > '%1' OR COALESCE(FATURALANDI, '0') <> '1'")
                                       .arg(s.bugun.toString(Qt::ISODate))));
    // Every departure and return an open job has recorded is in its history, and nothing else.
    const QString acik = QStringLiteral("(ISLEMBITISTARIHI IS NULL OR ISLEMBITISTARIHI > '%1')")
                             .arg(s.bugun.toString(Qt::ISODate));
    for (int i = 0; i < ProvaSayisi; ++i) {
        const ProvaKolonlari& k = Prova(i);
        SiradakiKayit gidis;
        gidis.sonuc = SiradakiKayit::Kaydedilir;
        gidis.prova = i;
        gidis.gidis = true;
        SiradakiKayit gelis = gidis;
        gelis.gidis = false;
        for (const auto& [kosul, kayit] :
             {std::pair{QStringLiteral("%1 = '1'").arg(QLatin1String(k.gitti)), gidis},
              std::pair{QStringLiteral("%1 <= '%2'").arg(QLatin1String(k.gelisTarih), s.bugun.toString(Qt::ISODate)),
                        gelis}}) {
            const int isler = deger(QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE %1 AND %2").arg(acik, kosul));
            const int gecmis = deger(QStringLiteral("SELECT COUNT(*) FROM ISLEM I JOIN ISLEM_ASAMA A ON "
                                                    "A.BLISLEMKODU = I.BLKODU AND A.ASAMA = '%1' WHERE %2 AND %3")
                                         .arg(kayit.asamaKodu(), acik, kosul));
            EXPECT_EQ(gecmis, isler) << kayit.asamaKodu().toStdString();
        }
    }
    EXPECT_GT(deger(QStringLiteral("SELECT COUNT(*) FROM ISLEM_ASAMA")), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ISLEM_ASAMA A JOIN ISLEM I ON I.BLKODU = A.BLISLEMKODU "
                                   "WHERE I.ISLEMBITISTARIHI <= '%1'").arg(s.bugun.toString(Qt::ISODate))),
              0);
    tr.commit();
    db.detach();
}

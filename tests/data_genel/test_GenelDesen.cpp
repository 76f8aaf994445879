// The generic pattern of the shared table datasets: keys, stamps, commits,
// rollback after cancel, the delete question and the deletion log.
#include "GenelFixture.h"

namespace {

struct TabloDurumu {
    const char* ds;
    const char* tablo;
    const char* anahtar;
    const char* uretec;  // nullptr: the settings row's fixed key
    bool yeniSatirda;    // the key is drawn when the new row is created
    const char* kayitTarihi;
};

// Which generator fills each dataset's key, and when.
const TabloDurumu Tablolar[] = {
    {"Ayar_Ds", "AYAR", "BLAYARKODU", nullptr, false, nullptr},
    {"Personel_Ds", "PERSONEL", "BLPERKODU", "PERSONEL_GEN", false, nullptr},
    {"Cari_Ds", "CARI", "BLCRKODU", "CARI_GEN", false, "KAYIT_TARIHI"},
    {"CariGrup_Ds", "CARIGRUP", "BLCGKODU", "CARIGRUP_GEN", false, nullptr},
    {"GrupAlt_Ds", "CARIGRUP_ALT", "BLKODU", "CARIGRUP_ALT_GEN", false, nullptr},
    {"CariHr_Ds", "CARIHR", "BLCHKODU", "CARIHR_GEN", false, nullptr},
    {"CariHrEnt_Ds", "CARIHR", "BLCHKODU", "CARIHR_GEN", false, nullptr},
    {"KasaHr_Ds", "KASAHR", "BLKHKODU", "KASAHR_GEN", false, nullptr},
    {"KasaGrup_Ds", "KASAGRUP", "BLKGKODU", "KASAGRUP_GEN", false, nullptr},
    {"Renk_Ds", "RENK", "BLKODU", "RENK_GEN", false, nullptr},
    {"IslemSabit_Ds", "ISLEMSABIT", "BLKODU", "ISLEMSABIT_GEN", false, nullptr},
    {"Islem_Ds", "ISLEM", "BLKODU", "ISLEM_GEN", false, nullptr},
    {"IslemDetay_Ds", "ISLEM_DETAY", "BLKODU", "ISLEM_DETAY_GEN", false, nullptr},
    {"IslemAciklama_Ds", "ISLEMDISACIKLAMA", "BLKODU", "ISLEM_GEN", false, nullptr},
    {"Fatura_Ds", "FATURA", "BLKODU", "FATURA_GEN", true, nullptr},
    {"FaturaHr_Ds", "FATURAHR", "BLKODU", "FATURAHR_GEN", false, nullptr},
    {"Stok_Ds", "STOK", "BLSKKODU", "STOK_GEN", false, "KAYIT_TARIHI"},
    {"StokHr_Ds", "STOK_HR", "BLSHKODU", "STOK_HR_GEN", false, nullptr},
    {"StokGrup_Ds", "STOKGRUP", "BLSTKODU", "STOKGRUP_GEN", false, nullptr},
    {"StokAltGrup_Ds", "STOKALTGRUP", "BLKODU", "STOKALTGRUP_GEN", false, nullptr},
};

}  // namespace

// Every dataset: the key from its own generator at the right moment, the user
// stamps where the table has them, the date of record, and a save that the
// other workstations see at once.
TEST_F(GenelTest, HerTabloAnahtarDamgaVeCommit)
{
    ASSERT_EQ(genel->tabloVeriSetleri().size(), std::size(Tablolar));
    for (const TabloDurumu& d : Tablolar) {
        SCOPED_TRACE(d.ds);
        TabloVeriSeti* ds = genel->tabloVeriSeti(QLatin1String(d.ds));
        ASSERT_NE(ds, nullptr);
        const QString tablo = QLatin1String(d.tablo);
        const QString anahtar = QLatin1String(d.anahtar);
        // Every other generator stays far below: a key of 101 comes from this one.
        if (d.uretec)
            yaz(QStringLiteral("SET GENERATOR %1 TO 100").arg(QLatin1String(d.uretec)));

        ds->open();
        ds->append();
        if (d.yeniSatirda) {
            EXPECT_EQ(ds->field(anahtar).asLargeInt(), 101);
        } else {
            EXPECT_TRUE(ds->field(anahtar).isNull());
        }
        if (tablo == QLatin1String("FATURA")) {
            ds->field(QStringLiteral("FATURA_NO")).setValue(QStringLiteral("FT001"));
            ds->field(QStringLiteral("TARIHI")).setValue(QDate(2024, 3, 1));
        }
        if (d.kayitTarihi) {
            EXPECT_EQ(ds->field(QLatin1String(d.kayitTarihi)).asDate(), QDate::currentDate());
        }
        ds->post();
        const qint64 beklenen = d.uretec ? 101 : 1;
        EXPECT_EQ(ds->field(anahtar).asLargeInt(), beklenen);
        const QString satir = QStringLiteral("%1=%2").arg(anahtar).arg(beklenen);
        EXPECT_EQ(sayi(tablo, satir), 1) << "not committed";
        if (ds->findField(QStringLiteral("KAYDEDEN"))) {
            EXPECT_EQ(gozcu(QStringLiteral("SELECT KAYDEDEN FROM %1 WHERE %2").arg(tablo, satir)).toString(),
                      QStringLiteral("AHMET"));
        }

        kim.kullanici = QStringLiteral("MEHMET");
        ds->edit();
        ds->post();
        for (const char* damga : {"DUZENLEYEN", "DEGISTIREN"}) {
            if (ds->findField(QLatin1String(damga))) {
                EXPECT_EQ(gozcu(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QLatin1String(damga), tablo, satir))
                              .toString(),
                          QStringLiteral("MEHMET"));
            }
        }
        kim.kullanici = QStringLiteral("AHMET");
        ds->close();
        // Both movement datasets write CARIHR: start the second from an empty table.
        yaz(QStringLiteral("DELETE FROM %1").arg(tablo));
    }
    EXPECT_EQ(genel->islemDerinligi(), 0);
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
}

// A cancel rolls back what the main transaction holds uncommitted.
TEST_F(GenelTest, IptalAnaIslemiGeriAlir)
{
    genel->Genel_Sql.calistir(QStringLiteral("INSERT INTO RENK (BLKODU, RENK) VALUES (900, 'YARIM')"));
    genel->Stok_Ds.open();
    genel->Stok_Ds.append();
    genel->Stok_Ds.cancel();
    EXPECT_EQ(genel->Genel_Sql.SqlCalistirInt(QStringLiteral("SELECT COUNT(*) FROM RENK WHERE BLKODU=900")), 0);
}

// The delete question, and the deletion log written for a deleted movement.
TEST_F(GenelTest, SilmeSorusuVeSilmeLogu)
{
    yeniHareket(*genel, QStringLiteral("Havale"), 250);
    genel->CariHr_Ds.post();

    // No: a silent refusal, nothing written.
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_THROW(genel->CariHr_Ds.remove(), SessizIptal);
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    const KayitliMesaj& soru = mesajlar.mesajlar().front();
    EXPECT_EQ(soru.baslik, QStringLiteral("Soru"));
    EXPECT_EQ(soru.metin, QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
    EXPECT_EQ(soru.dugmeler, Dugme::Evet | Dugme::Hayir);
    EXPECT_EQ(soru.varsayilan, Dugme::Hayir);
    EXPECT_EQ(genel->CariHr_Ds.recordCount(), 1);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("DELETE_LOG")), 0);
    EXPECT_EQ(genel->islemDerinligi(), 0);

    // Yes: deleted, committed, logged.
    mesajlar.cevapEkle(Dugme::Evet);
    genel->CariHr_Ds.remove();
    EXPECT_EQ(genel->CariHr_Ds.recordCount(), 0);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
    ASSERT_EQ(sayi(QStringLiteral("DELETE_LOG")), 1);
    fb::Transaction tr(gozcuDb);
    fb::Statement st(tr, QStringLiteral("SELECT BLKODU, ISLEM, TABLO, KODU, ACIKLAMA, USERNAME, ADI, SOYADI, "
                                        "MAKINA_ADI, TARIHI FROM DELETE_LOG"));
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toLongLong(), 2);  // DELETE_LOG_GEN starts at 1
    EXPECT_EQ(st.value(1).toString(), QStringLiteral("CARIHR"));
    EXPECT_EQ(st.value(2).toString(), QStringLiteral("CARIHR"));
    EXPECT_EQ(st.value(3).toString(), QStringLiteral("CH0001"));
    EXPECT_EQ(st.value(4).toString(), QStringLiteral("Islem Tarihi : 01.03.2024 Ahmet'ten tahsilat"));
    EXPECT_EQ(st.value(5).toString(), QStringLiteral("AHMET"));
    EXPECT_EQ(st.value(6).toString(), QStringLiteral("Ahmet"));
    EXPECT_EQ(st.value(7).toString(), QStringLiteral("Yılmaz"));
    EXPECT_EQ(st.value(8).toString(), QStringLiteral("LAB-PC1"));
    EXPECT_EQ(st.value(9).toDate(), QDate::currentDate());
}

// The log is committed on its own before the row goes: a deletion that fails
// afterwards is taken back, its log row stays.
TEST_F(GenelTest, BasarisizSilmeLogunuBirakir)
{
    yeniHareket(*genel, QStringLiteral("Havale"), 250);
    genel->CariHr_Ds.post();
    genel->CariHr_Ds.kurallar.afterDelete.ekle(
        [this](TabloVeriSeti&) { genel->Genel_Sql.calistir(QStringLiteral("INSERT INTO OLMAYAN_TABLO VALUES (1)")); });
    mesajlar.cevapEkle(Dugme::Evet);
    EXPECT_THROW(genel->CariHr_Ds.remove(), fb::FbError);
    ilgisizKayit(*genel);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("DELETE_LOG")), 1);
    // The dataset shows what is stored again.
    EXPECT_EQ(genel->CariHr_Ds.recordCount(), 1);
    EXPECT_EQ(genel->islemDerinligi(), 0);
}

// Installed rules run in their places around the generic steps: checks and
// numbers before the key, mirrors after it, the commit after the after-post
// rules; rules installed before the module was created apply to it.
TEST_F(GenelTest, KurallarSirasiylaCalisir)
{
    QStringList iz;
    GeciciKurulum kurulum([&](TD_Genel& g) {
        auto& k = g.KasaHr_Ds.kurallar;
        auto anahtar = [](TabloVeriSeti& ds) {
            return ds.field(QStringLiteral("BLKHKODU")).isNull() ? QStringLiteral("-") : QStringLiteral("+");
        };
        k.onNewRecord.ekle([&](TabloVeriSeti& ds) { iz << QStringLiteral("yeni:") + ds.field(QStringLiteral("KAYDEDEN")).asString(); });
        k.beforePost.ekle([&, anahtar](TabloVeriSeti& ds) { iz << QStringLiteral("kontrol") + anahtar(ds); });
        k.numaralama.ekle([&, anahtar](TabloVeriSeti& ds) {
            iz << QStringLiteral("numara") + anahtar(ds);
            if (ds.field(QStringLiteral("EVRAK_NO")).isNull())
                ds.field(QStringLiteral("EVRAK_NO")).setValue(QStringLiteral("KH00001"));
        });
        k.anahtarSonrasi.ekle([&, anahtar](TabloVeriSeti& ds) { iz << QStringLiteral("ayna") + anahtar(ds); });
        k.afterPost.ekle([&, this](TabloVeriSeti&) {
            iz << QStringLiteral("sonra:commit%1").arg(sayi(QStringLiteral("KASAHR")));
        });
    });
    auto g = yeniGenel();
    g->KasaHr_Ds.open();
    g->KasaHr_Ds.append();
    g->KasaHr_Ds.post();
    EXPECT_EQ(iz, (QStringList{"yeni:AHMET", "kontrol-", "numara-", "ayna+", "sonra:commit0"}));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT EVRAK_NO FROM KASAHR")).toString(), QStringLiteral("KH00001"));
}

// The connection hook runs on the attached database; when it refuses, the
// connection is closed again and its error goes on.
TEST_F(GenelTest, BaglantiSonrasiKanca)
{
    TD_Genel g([this] { return kim; });
    int ods = 0;
    g.Dental_DBAfterConnect = [&](TD_Genel& m) { ods = m.Dental_DB.odsMajor(); };
    g.Dental_DBBaglan(lab.dental());
    EXPECT_EQ(ods, 12);
    EXPECT_TRUE(g.Dental_DB.isAttached());
    g.Dental_DBKes();
    EXPECT_FALSE(g.Dental_DB.isAttached());

    g.Dental_DBAfterConnect = [](TD_Genel&) { throw std::runtime_error("eski disk yapısı"); };
    EXPECT_THROW(g.Dental_DBBaglan(lab.dental()), std::runtime_error);
    EXPECT_FALSE(g.Dental_DB.isAttached());
}

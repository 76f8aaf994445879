// Two workstations (two data modules on two attachments) editing the same rows.
#include "GenelFixture.h"

namespace {

struct KilitDurumu {
    const char* ds;
    const char* tablo;
    const char* anahtar;
    const char* kolon;  // the column the lock statement writes
};

const KilitDurumu Kilitliler[] = {
    {"Cari_Ds", "CARI", "BLCRKODU", "ADI"},
    {"CariGrup_Ds", "CARIGRUP", "BLCGKODU", "ACIKLAMA"},
    {"CariHr_Ds", "CARIHR", "BLCHKODU", "ACIKLAMA"},
    {"KasaHr_Ds", "KASAHR", "BLKHKODU", "ACIKLAMA"},
    {"KasaGrup_Ds", "KASAGRUP", "BLKGKODU", "ACIKLAMA"},
    {"Islem_Ds", "ISLEM", "BLKODU", "HASTAADI"},
    {"Fatura_Ds", "FATURA", "BLKODU", "CARIKODU"},
    {"StokGrup_Ds", "STOKGRUP", "BLSTKODU", "ACIKLAMA"},
};

bool kilitCakismasi(const std::function<void()>& f)
{
    try {
        f();
    } catch (const fb::FbError& e) {
        return e.has(fb::gds::deadlock);
    }
    return false;
}

}  // namespace

// The second workstation's edit of a row the first is editing fails at once
// with the lock conflict; after the first saves, the second edits the saved
// values, not the ones it read before.
TEST_F(GenelTest, IkinciIstasyonKilitliSatiriDuzenleyemez)
{
    auto ikinci = yeniGenel();
    for (const KilitDurumu& d : Kilitliler) {
        SCOPED_TRACE(d.ds);
        const QString tablo = QLatin1String(d.tablo), kolon = QLatin1String(d.kolon);
        const QString ekKolonlar = tablo == QLatin1String("FATURA") ? QStringLiteral(", FATURA_NO, TARIHI") : QString();
        const QString ekDegerler = tablo == QLatin1String("FATURA") ? QStringLiteral(", 'FT1', '2024-03-01'") : QString();
        yaz(QStringLiteral("INSERT INTO %1 (%2, %3%4) VALUES (1, 'O''Brien eski'%5)")
                .arg(tablo, QLatin1String(d.anahtar), kolon, ekKolonlar, ekDegerler));
        TabloVeriSeti& bir = *genel->tabloVeriSeti(QLatin1String(d.ds));
        TabloVeriSeti& iki = *ikinci->tabloVeriSeti(QLatin1String(d.ds));
        bir.open();
        iki.open();

        bir.edit();
        EXPECT_TRUE(kilitCakismasi([&] { iki.edit(); }));
        EXPECT_EQ(iki.state(), DatasetBase::State::Browse);

        bir.field(kolon).setValue(QStringLiteral("O'Brien yeni"));
        bir.post();
        iki.edit();
        EXPECT_EQ(iki.field(kolon).asString(), QStringLiteral("O'Brien yeni"));
        // Now the first one waits for the second, until the second cancels.
        EXPECT_TRUE(kilitCakismasi([&] { bir.edit(); }));
        iki.cancel();
        bir.edit();
        bir.cancel();

        bir.close();
        iki.close();
    }
}

// A save the server refuses leaves the row in edit and still locked.
TEST_F(GenelTest, ReddedilenKayitKilidiKorur)
{
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'ANKARA')"));
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (2, 'İZMİR')"));
    auto ikinci = yeniGenel();
    genel->CariGrup_Ds.open();
    ASSERT_TRUE(genel->CariGrup_Ds.locate(QStringLiteral("BLCGKODU"), 2));
    genel->CariGrup_Ds.edit();
    genel->CariGrup_Ds.field(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("ANKARA"));
    EXPECT_THROW(genel->CariGrup_Ds.post(), fb::FbError);  // the group name is unique
    EXPECT_EQ(genel->CariGrup_Ds.state(), DatasetBase::State::Edit);

    ikinci->CariGrup_Ds.open();
    ASSERT_TRUE(ikinci->CariGrup_Ds.locate(QStringLiteral("BLCGKODU"), 2));
    EXPECT_TRUE(kilitCakismasi([&] { ikinci->CariGrup_Ds.edit(); }));
    genel->CariGrup_Ds.cancel();
    ikinci->CariGrup_Ds.edit();
    EXPECT_EQ(ikinci->CariGrup_Ds.field(QStringLiteral("GRUP_ADI")).asString(), QStringLiteral("İZMİR"));
}

// Accounts and movements share one lock transaction: saving a movement must
// not release the lock of the account that is still being edited.
TEST_F(GenelTest, HareketKaydiCariKilidiniBirakmaz)
{
    yaz(QStringLiteral("INSERT INTO CARI (BLCRKODU, ADI) VALUES (7, 'Ayşe')"));
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, ACIKLAMA) VALUES (1, 7, 'ilk')"));
    auto ikinci = yeniGenel();
    genel->Cari_Ds.open();
    genel->CariHr_Ds.open();
    genel->Cari_Ds.edit();
    genel->CariHr_Ds.edit();
    genel->CariHr_Ds.field(QStringLiteral("ACIKLAMA")).setValue(QStringLiteral("düzeltildi"));
    genel->CariHr_Ds.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ACIKLAMA FROM CARIHR")).toString(), QStringLiteral("düzeltildi"));

    ikinci->Cari_Ds.open();
    EXPECT_TRUE(kilitCakismasi([&] { ikinci->Cari_Ds.edit(); }));
    ikinci->CariHr_Ds.open();
    ikinci->CariHr_Ds.edit();  // the saved movement is free again
    ikinci->CariHr_Ds.cancel();
    genel->Cari_Ds.cancel();
    ikinci->Cari_Ds.edit();
}

// An invoice is locked before its dependants are deleted: while another
// workstation edits it, the deletion stops before anything is deleted or logged.
TEST_F(GenelTest, FaturaSilmedenOnceKilitlenir)
{
    yaz(QStringLiteral("INSERT INTO FATURA (BLKODU, FATURA_NO, TARIHI, ACIKLAMA) VALUES (5, 'FT0005', '2024-03-01', 'Mart')"));
    yaz(QStringLiteral("INSERT INTO FATURAHR (BLKODU, BLFTKODU, CINSI) VALUES (1, 5, 'Zirkon Kron')"));
    auto ikinci = yeniGenel();
    for (TD_Genel* g : {genel.get(), ikinci.get()})
        g->Fatura_Ds.kurallar.beforeDelete.ekle([g](TabloVeriSeti& ds) {
            g->Genel_Sql.calistir(QStringLiteral("DELETE FROM FATURAHR WHERE BLFTKODU=?"),
                                  {ds.field(QStringLiteral("BLKODU")).value()});
        });
    ikinci->Fatura_Ds.open();
    ikinci->Fatura_Ds.edit();

    genel->Fatura_Ds.open();
    mesajlar.cevapEkle(Dugme::Evet);
    EXPECT_TRUE(kilitCakismasi([&] { genel->Fatura_Ds.remove(); }));
    ilgisizKayit(*genel);
    EXPECT_EQ(sayi(QStringLiteral("FATURAHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("FATURA")), 1);
    EXPECT_EQ(sayi(QStringLiteral("DELETE_LOG")), 0);

    ikinci->Fatura_Ds.cancel();
    mesajlar.cevapEkle(Dugme::Evet);
    genel->Fatura_Ds.remove();
    EXPECT_EQ(sayi(QStringLiteral("FATURAHR")), 0);
    EXPECT_EQ(sayi(QStringLiteral("FATURA")), 0);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TABLO || '/' || KODU || '/' || ACIKLAMA FROM DELETE_LOG")).toString(),
              QStringLiteral("FATURA/FT0005/Islem Tarihi : 01.03.2024 Mart"));
}

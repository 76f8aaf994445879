// Document numbers from the generators, and the next-number mirror in AYAR.
#include "AyarFixture.h"

#include "data/Numaralama.h"

namespace {

QString yeniCari(TD_Genel& g)
{
    yeniBelge(g, NumaraSerisiBul(QStringLiteral("CRNO")));
    g.Cari_Ds.field(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
    g.Cari_Ds.post();
    return g.Cari_Ds.field(QStringLiteral("CARIKODU")).asString();
}

}  // namespace

class NumaralamaTest : public AyarTest {
protected:
    void SetUp() override { ayarKaydet(); }

    // Sets settings columns as another workstation would.
    void ayarYaz(const QString& kolonlar, const QVariantList& degerler)
    {
        yaz(QStringLiteral("UPDATE AYAR SET %1").arg(kolonlar), degerler);
        genel->Ayar_Ds.refresh();
    }
};

TEST_F(NumaralamaTest, AltiSeriOnEkSifirVeSonEkle)
{
    struct Durum {
        const char* sonraki;
        const char* basamak;
        const char* basEk;
        const char* sonEk;
        qint64 uretecte;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"CRNO", "5 Basamağa tamamla", "CR", "", 41, "CR00042"},
        {"CHNO", "Soluna Sıfır ekleme", "CH-", "/A", 41, "CH-42/A"},
        {"KHNO", "3 Basamağa tamamla", "KH", "", 0, "KH001"},
        // A number wider than the rule is kept whole: cutting its leading
        // digits would hand out numbers that were given before.
        {"ISLEMNO", "3 Basamağa tamamla", "IS", "", 1233, "IS1234"},
        {"FTNO", "9 Basamağa tamamla", "", "FT", 6, "000000007FT"},
        {"STOKKODU", "5 Basamağa tamamla", "ST", "", 99998, "ST99999"},
    };
    for (const Durum& d : durumlar) {
        const NumaraSerisi& s = NumaraSerisiBul(QLatin1String(d.sonraki));
        ayarYaz(QStringLiteral("%1='1', %2=?, %3=?, %4=?").arg(s.otomatik, s.basamak, s.basEk, s.sonEk),
                {QString::fromUtf8(d.basamak), QLatin1String(d.basEk), QLatin1String(d.sonEk)});
        uretec(s.uretec, d.uretecte);
        yeniBelge(*genel, s);
        TabloVeriSeti& ds = *genel->tabloVeriSeti(s.veriSeti);
        ds.post();
        EXPECT_EQ(ds.field(s.alan).asString(), QLatin1String(d.beklenen)) << d.sonraki;
        EXPECT_EQ(gozcu(QStringLiteral("SELECT %1 FROM %2").arg(s.alan, ds.tanim().tablo)).toString(),
                  QLatin1String(d.beklenen))
            << d.sonraki;
        EXPECT_EQ(ayar(s.sonraki).toDouble(), double(d.uretecte + 2)) << d.sonraki;
        // The open settings row shows it without being edited.
        EXPECT_EQ(genel->Ayar_Ds.state(), DatasetBase::State::Browse);
        EXPECT_EQ(genel->Ayar_Ds.field(s.sonraki).asDouble(), double(d.uretecte + 2)) << d.sonraki;
    }
}

TEST_F(NumaralamaTest, YazilanKodVeKapaliSeriNumaraCekmez)
{
    uretec(QStringLiteral("CARIKODU_GEN"), 41);
    for (const QString& yazilan : {QStringLiteral("HEKIM-7"), QStringLiteral("  ")}) {
        yeniBelge(*genel, NumaraSerisiBul(QStringLiteral("CRNO")));
        genel->Cari_Ds.field(QStringLiteral("CARIKODU")).setValue(yazilan);
        genel->Cari_Ds.post();
        EXPECT_EQ(genel->Cari_Ds.field(QStringLiteral("CARIKODU")).asString(), yazilan);
    }
    ayarYaz(QStringLiteral("CROTONO='0'"), {});
    EXPECT_EQ(yeniCari(*genel), QString());
    EXPECT_EQ(uretecDegeri(QStringLiteral("CARIKODU_GEN")), 41);
    EXPECT_EQ(ayar(QStringLiteral("CRNO")).toDouble(), 1.0);
}

// Numbering commits nothing but the drawn number and its mirror: neither
// work pending in the main transaction nor a copy of the whole settings row.
TEST_F(NumaralamaTest, BekleyenIslerVeBaskaIstasyonunAyarlariKorunur)
{
    uretec(QStringLiteral("CARIKODU_GEN"), 41);
    genel->Ayar_Ds.open();
    yaz(QStringLiteral("UPDATE AYAR SET TICARIUNVAN='Başka İstasyon Lab'"));
    fb::execSql(genel->Dental_Tr, QStringLiteral("INSERT INTO RENK (BLKODU, RENK) VALUES (900, 'A1')"));

    bool reddet = true;
    genel->Cari_Ds.kurallar.anahtarSonrasi.ekle([&reddet](TabloVeriSeti&) {
        if (reddet)
            throw SessizIptal();
    });
    yeniBelge(*genel, NumaraSerisiBul(QStringLiteral("CRNO")));
    EXPECT_THROW(genel->Cari_Ds.post(), SessizIptal);
    EXPECT_EQ(genel->Cari_Ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(genel->Cari_Ds.field(QStringLiteral("CARIKODU")).asString(), QStringLiteral("CR00042"));
    EXPECT_EQ(sayi(QStringLiteral("RENK")), 0);
    EXPECT_EQ(ayar(QStringLiteral("CRNO")).toDouble(), 43.0);
    EXPECT_EQ(ayar(QStringLiteral("TICARIUNVAN")).toString(), QStringLiteral("Başka İstasyon Lab"));

    // The next attempt keeps the drawn number and draws no other.
    reddet = false;
    genel->Cari_Ds.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CARIKODU FROM CARI")).toString(), QStringLiteral("CR00042"));
    EXPECT_EQ(uretecDegeri(QStringLiteral("CARIKODU_GEN")), 42);
}

TEST_F(NumaralamaTest, AyarSatiriKilitliykenDeNumaraVerilir)
{
    uretec(QStringLiteral("CARIKODU_GEN"), 41);
    {
        // Another workstation is in the middle of saving its settings.
        fb::Transaction baska(gozcuDb);
        fb::execSql(baska, QStringLiteral("UPDATE AYAR SET TELEFON='555'"));
        EXPECT_EQ(yeniCari(*genel), QStringLiteral("CR00042"));
        baska.rollback();
    }
    EXPECT_EQ(ayar(QStringLiteral("CRNO")).toDouble(), 1.0);
    // The next number brings the mirror up to date.
    EXPECT_EQ(yeniCari(*genel), QStringLiteral("CR00043"));
    EXPECT_EQ(ayar(QStringLiteral("CRNO")).toDouble(), 44.0);
}

TEST_F(NumaralamaTest, UreteciOkunamayanNumaraKaydiReddeder)
{
    // The key procedure holds the generator: both go (the drawing then falls
    // back to the generator itself, which is gone too).
    yaz(QStringLiteral("DROP PROCEDURE SIRADAKI_DEGER"));
    yaz(QStringLiteral("DROP GENERATOR CARIKODU_GEN"));
    yeniBelge(*genel, NumaraSerisiBul(QStringLiteral("CRNO")));
    EXPECT_THROW(genel->Cari_Ds.post(), SessizIptal);
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar()[0].metin,
              QStringLiteral("Yeni cari kodu verilemedi: numara üreteci (CARIKODU_GEN) okunamadı.\r\n"
                             "Kayıt yapılmadı. Veritabanı bağlantısını kontrol edip yeniden deneyiniz."));
    EXPECT_EQ(genel->Cari_Ds.field(QStringLiteral("CARIKODU")).asString(), QString());
    EXPECT_EQ(sayi(QStringLiteral("CARI")), 0);
    EXPECT_EQ(ayar(QStringLiteral("CRNO")).toDouble(), 1.0);
}

// Two workstations: one draws a number and, before its document is written,
// the other saves a document of the same series.
TEST_F(NumaralamaTest, IkiIstasyonAyniNumarayiAlmaz)
{
    auto ikinci = yeniGenel();
    ayarKaydet(*ikinci);
    uretec(QStringLiteral("CARIKODU_GEN"), 41);
    QStringList ikincininKodlari;
    genel->Cari_Ds.kurallar.numaralama.ekle([&](TabloVeriSeti&) {
        for (int i = 0; i < 2; ++i)
            ikincininKodlari << yeniCari(*ikinci);
    });
    const QString ilkinKodu = yeniCari(*genel);
    EXPECT_EQ(ilkinKodu, QStringLiteral("CR00042"));
    EXPECT_EQ(ikincininKodlari, (QStringList{QStringLiteral("CR00043"), QStringLiteral("CR00044")}));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT COUNT(DISTINCT CARIKODU) FROM CARI")).toInt(), 3);
    // The first workstation wrote its mirror last but does not move it back.
    EXPECT_EQ(ayar(QStringLiteral("CRNO")).toDouble(), 45.0);
}

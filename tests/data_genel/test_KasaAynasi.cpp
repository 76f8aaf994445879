// The cash mirror of "Nakit" account movements.
#include "GenelFixture.h"

namespace {

struct KasaSatiri {
    int adet = 0;
    QVariantList degerler;
};

}  // namespace

class KasaAynasiTest : public GenelTest {
protected:
    // The mirrored cash rows as the other workstations see them.
    KasaSatiri kasa()
    {
        KasaSatiri k;
        k.adet = int(sayi(QStringLiteral("KASAHR")));
        fb::Transaction tr(gozcuDb);
        fb::Statement st(tr, QStringLiteral("SELECT BLCHKODU, TUTARI, TUTAR_TURU, EVRAK_NO, OZEL_KODU, TARIHI, "
                                            "PARABIRIMI, ACIKLAMA, KAYDEDEN FROM KASAHR"));
        st.execute();
        if (st.fetch())
            for (int i = 0; i < st.columnCount(); ++i)
                k.degerler << st.value(i);
        return k;
    }
    double hareketAnahtari() { return genel->CariHr_Ds.field(QStringLiteral("BLCHKODU")).asDouble(); }
};

TEST_F(KasaAynasiTest, NakitHareketKasaSatiriTutar)
{
    // A cash list open meanwhile gets its dataset back as it was, read again.
    genel->KasaHr_Ds.open();
    yeniHareket(*genel, QStringLiteral("Nakit"), 100);
    genel->CariHr_Ds.post();
    EXPECT_EQ(genel->KasaHr_Ds.sql(), QStringList{QStringLiteral("SELECT * FROM KASAHR")});
    EXPECT_TRUE(genel->KasaHr_Ds.isOpen());
    EXPECT_EQ(genel->KasaHr_Ds.recordCount(), 1);
    KasaSatiri k = kasa();
    ASSERT_EQ(k.adet, 1);
    EXPECT_EQ(k.degerler[0].toDouble(), hareketAnahtari());
    EXPECT_EQ(k.degerler[1].toDouble(), 100);
    EXPECT_EQ(k.degerler[2].toString(), QStringLiteral("2"));  // a credit is cash income
    EXPECT_EQ(k.degerler[3].toString(), QStringLiteral("CH0001"));
    EXPECT_EQ(k.degerler[4].toString(), QStringLiteral("OK1"));
    EXPECT_EQ(k.degerler[5].toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(k.degerler[6].toString(), QStringLiteral("TL"));
    EXPECT_EQ(k.degerler[7].toString(), QStringLiteral("Gülüş Diş Kliniği Ayşe Kaya - Ahmet'ten tahsilat"));
    EXPECT_EQ(k.degerler[8].toString(), QStringLiteral("AHMET"));
    EXPECT_EQ(genel->islemDerinligi(), 0);

    // A new amount follows into the same cash row.
    genel->CariHr_Ds.edit();
    genel->CariHr_Ds.field(QStringLiteral("TUTARI")).setValue(150);
    genel->CariHr_Ds.field(QStringLiteral("UNVANI")).clear();
    genel->CariHr_Ds.post();
    k = kasa();
    ASSERT_EQ(k.adet, 1);
    EXPECT_EQ(k.degerler[1].toDouble(), 150);
    EXPECT_EQ(k.degerler[7].toString(), QStringLiteral("Ayşe Kaya - Ahmet'ten tahsilat"));

    // Another kind: the cash row goes, without a question.
    genel->CariHr_Ds.edit();
    genel->CariHr_Ds.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Kredi Kartı"));
    genel->CariHr_Ds.post();
    EXPECT_EQ(kasa().adet, 0);
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());

    // Back to cash: a new cash row.
    genel->CariHr_Ds.edit();
    genel->CariHr_Ds.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Nakit"));
    genel->CariHr_Ds.post();
    EXPECT_EQ(kasa().adet, 1);
    EXPECT_EQ(genel->islemDerinligi(), 0);
}

// The composed description is cut to the cash column instead of failing the save.
TEST_F(KasaAynasiTest, UzunAciklamaKasaKolonunaSigar)
{
    yeniHareket(*genel, QStringLiteral("Nakit"), 100);
    const QString unvan = QString(80, QChar(u'Ş'));
    const QString aciklama = QString(100, QLatin1Char('a'));
    genel->CariHr_Ds.field(QStringLiteral("UNVANI")).setValue(unvan);
    genel->CariHr_Ds.field(QStringLiteral("ACIKLAMA")).setValue(aciklama);
    genel->CariHr_Ds.post();
    const KasaSatiri k = kasa();
    ASSERT_EQ(k.adet, 1);
    EXPECT_EQ(k.degerler[7].toString(), (unvan + QStringLiteral(" Ayşe Kaya - ") + aciklama).left(100));
}

// Deleting the movement deletes its cash row with one question, and logs both.
TEST_F(KasaAynasiTest, HareketSilinceKasaSatiriGider)
{
    yeniHareket(*genel, QStringLiteral("Nakit"), 100);
    genel->CariHr_Ds.post();
    mesajlar.cevapEkle(Dugme::Evet);
    genel->CariHr_Ds.remove();
    EXPECT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
    EXPECT_EQ(kasa().adet, 0);
    EXPECT_EQ(sayi(QStringLiteral("DELETE_LOG"), QStringLiteral("TABLO='CARIHR'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("DELETE_LOG"), QStringLiteral("TABLO='KASAHR'")), 1);
    EXPECT_TRUE(genel->KasaHr_Ds.silmeSorusu);
}

// An error inside the mirror leaves neither row, not even after a later
// commit, and the commit flag is back on.
TEST_F(KasaAynasiTest, AynadakiHataIkiSatiriDaBirakmaz)
{
    bool bozuk = false;
    genel->KasaHr_Ds.kurallar.beforePost.ekle([&](TabloVeriSeti&) {
        if (bozuk)
            genel->Genel_Sql.calistir(QStringLiteral("INSERT INTO OLMAYAN_TABLO VALUES (1)"));
    });

    // A new movement.
    bozuk = true;
    yeniHareket(*genel, QStringLiteral("Nakit"), 100);
    EXPECT_THROW(genel->CariHr_Ds.post(), fb::FbError);
    EXPECT_EQ(genel->CariHr_Ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(genel->islemDerinligi(), 0);
    EXPECT_FALSE(genel->KasaHr_Ds.isOpen());
    genel->CariHr_Ds.cancel();
    ilgisizKayit(*genel);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
    EXPECT_EQ(kasa().adet, 0);

    // A change of a saved movement.
    bozuk = false;
    yeniHareket(*genel, QStringLiteral("Nakit"), 100);
    genel->CariHr_Ds.post();
    bozuk = true;
    genel->CariHr_Ds.edit();
    genel->CariHr_Ds.field(QStringLiteral("TUTARI")).setValue(999);
    EXPECT_THROW(genel->CariHr_Ds.post(), fb::FbError);
    EXPECT_EQ(genel->CariHr_Ds.state(), DatasetBase::State::Edit);
    genel->CariHr_Ds.cancel();
    ilgisizKayit(*genel);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TUTARI FROM CARIHR")).toDouble(), 100);
    EXPECT_EQ(kasa().degerler[1].toDouble(), 100);
    EXPECT_EQ(genel->islemDerinligi(), 0);
    EXPECT_EQ(genel->islemDerinligi(), 0);
}

// The text engine: the bytes a dot-matrix printer receives.
#include "RaporFixture.h"

#include "reports/MetinMotoru.h"

using namespace raportest;

namespace {

RaporTanimi MetinRaporu(int genislik, std::vector<BantTanimi> bantlar, const QString& veriSeti = {})
{
    RaporSayfasi s = Sayfa(veriSeti, std::move(bantlar));
    s.metin = true;
    s.genislik = genislik;
    s.yukseklik = 20;
    s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 0;
    return Rapor(s);
}

KalemTanimi MetinKalemi(int sutun, const QString& metin, int genislik = 30)
{
    KalemTanimi k = Yazi(sutun, 0, metin, genislik);
    k.tur = KalemTuru::MetinAlani;
    k.yukseklik = 1;
    return k;
}

}  // namespace

TEST(MetinMotoru, ControlSequencesFollowThePageWidth)
{
    const struct {
        int genislik;
        QByteArray bas, son;
    } durumlar[] = {
        {160, QByteArray("\x1b@\x1b" "C\x14\x0f", 6), QByteArray("\x12\x0c")},
        {150, QByteArray("\x1b@\x1b" "C\x14", 5), QByteArray("X\x0c")},
        {80, QByteArray("\x1b@\x1b" "C\x14", 5), QByteArray("X\x0c")},
    };
    for (const auto& d : durumlar) {
        const QByteArray b = MetinRaporuHazirla(MetinRaporu(d.genislik, {Bant(BantTuru::Baslik, 1, {MetinKalemi(0, QStringLiteral("X"))})}), {}).bayt();
        EXPECT_TRUE(b.startsWith(d.bas)) << d.genislik << ": " << b.toHex().toStdString();
        EXPECT_TRUE(b.endsWith(d.son)) << d.genislik << ": " << b.toHex().toStdString();
        EXPECT_EQ(b.contains('\x0f'), d.genislik > 150);
        EXPECT_EQ(b.contains('\x12'), d.genislik > 150);
    }
}

TEST(MetinMotoru, RowsTotalsTurkishLettersAndPageOptions)
{
    QList<QVariantList> satirlar;
    for (int i = 1; i <= 25; ++i)
        satirlar << QVariantList{QStringLiteral("Çiğdem Öztürk %1").arg(i), 1.5};
    auto t = Tablo({{"ADI", FieldType::String}, {"TUTAR", FieldType::Float}}, satirlar);
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    KalemTanimi adi = MetinKalemi(0, {});
    adi.ipucu = BaglamaMetni({QStringLiteral("DATASET=LISTE"), QStringLiteral("DATAFIELD=ADI")});
    KalemTanimi toplam = MetinKalemi(40, {}, 10);
    toplam.tur = KalemTuru::ToplamAlani;
    toplam.hizalama = Hizalama::Sag;
    toplam.maske = QStringLiteral(",0.00");
    toplam.ipucu = BaglamaMetni({QStringLiteral("DATASET=LISTE"), QStringLiteral("DATAFIELD=TUTAR")});
    KalemTanimi devam = MetinKalemi(0, QStringLiteral("Devamı var"));
    devam.ipucu = BaglamaMetni({QStringLiteral("PRINTOPTION=3")});
    KalemTanimi sayfa = MetinKalemi(70, {}, 5);
    sayfa.tur = KalemTuru::MetinSistemBilgisi;
    sayfa.sistem = SistemBilgisiTuru::SayfaNo;
    const MetinCiktisi c = MetinRaporuHazirla(
        MetinRaporu(80, {Bant(BantTuru::Detay, 1, {adi}), Bant(BantTuru::SayfaAltligi, 2, {devam, sayfa, toplam})}, QStringLiteral("LISTE")),
        v.sorular());

    ASSERT_EQ(c.sayfalar.size(), 2u);  // 18 rows fit above the 2-line footer of a 20-line page
    EXPECT_EQ(c.sayfalar[0][0], QStringLiteral("Cigdem Ozturk 1"));
    QString altlik = QString(71, QLatin1Char(' '));
    altlik.replace(0, 10, QStringLiteral("Devami var")).replace(40, 10, QStringLiteral("     27,00")).replace(70, 1, QStringLiteral("1"));
    EXPECT_EQ(c.sayfalar[0][18].toStdString(), altlik.toStdString());
    EXPECT_EQ(c.sayfalar[1][0], QStringLiteral("Cigdem Ozturk 19"));
    EXPECT_FALSE(c.sayfalar[1][18].contains(QStringLiteral("Devami")));
    EXPECT_TRUE(c.sayfalar[1][18].contains(QStringLiteral("37,50"))) << c.sayfalar[1][18].toStdString();
    const QByteArray b = c.bayt();
    EXPECT_EQ(b.count('\x0c'), 2);  // one between the pages, one at the end
    EXPECT_FALSE(b.contains("\xc7"));  // no code-page letters reach the printer
}

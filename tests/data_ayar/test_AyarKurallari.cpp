// The settings row: defaults, save rule with the currency symbol change,
// money patterns on the shared datasets.
#include "AyarFixture.h"

#include "data/ParaFormati.h"

namespace {

// Names a table with a PARABIRIMI column together with its key column, used to seed and read one
// row per currency.
struct ParaTablosu {
    const char* tablo;
    const char* anahtar;
};
// The seven tables whose amounts carry a currency symbol; the tests expect the save rule to rename
// the local symbol in each of them.
const ParaTablosu ParaTablolari[] = {{"CARIHR", "BLCHKODU"},  {"FATURAHR", "BLKODU"}, {"ISLEMSABIT", "BLKODU"},
                                     {"ISLEM_DETAY", "BLKODU"}, {"KASAHR", "BLKHKODU"}, {"STOK_HR", "BLSHKODU"},
                                     {"STOK", "BLSKKODU"}};
// Index i holds the symbol of key i + 1: the local TL first, then dollar and euro, which must
// never be renamed.
const QStringList Simgeler = {QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€")};

}  // namespace

class AyarKurallariTest : public AyarTest {
protected:
    // One amount per currency in each of the seven tables, keys 1, 2, 3.
    void tutarlariYaz()
    {
        // Writes 7 × 3 = 21 rows, keys 1 to 3 per table, in the order of Simgeler.
        for (const ParaTablosu& t : ParaTablolari)
            for (int i = 0; i < Simgeler.size(); ++i)
                yaz(QStringLiteral("INSERT INTO %1 (%2, PARABIRIMI) VALUES (?, ?)")
                        .arg(QLatin1String(t.tablo), QLatin1String(t.anahtar)),
                    {i + 1, Simgeler[i]});
    }
    // The currencies of a table's rows by key.
    QStringList simgeler(const ParaTablosu& t)
    {
        QStringList s;
        // Reads keys 1 to 3 in order, so the result compares directly with Simgeler or a list like
        // it.
        for (int i = 1; i <= 3; ++i)
            s << gozcu(QStringLiteral("SELECT PARABIRIMI FROM %1 WHERE %2=?")
                           .arg(QLatin1String(t.tablo), QLatin1String(t.anahtar)),
                       {i})
                     .toString();
        return s;
    }
    void simgeDegistir(const QString& yeni)
    {
        // Goes through the dataset's own edit and post, so the save rule on PARASIMGE runs.
        genel->Ayar_Ds.edit();
        genel->Ayar_Ds.field(QStringLiteral("PARASIMGE")).setValue(yeni);
        genel->Ayar_Ds.post();
    }
};

TEST_F(AyarKurallariTest, YeniVeritabaniVarsayilanlariVePencere)
{
    int pencere = 0;
    // With no AYAR row, AyarVarsayilan fills the defaults into an inserted row, calls the window
    // callback once while the dataset is in Insert, and returns false.
    EXPECT_FALSE(AyarVarsayilan(*genel, [&](TD_Genel& g) {
        ++pencere;
        EXPECT_EQ(g.Ayar_Ds.state(), DatasetBase::State::Insert);
    }));
    EXPECT_EQ(pencere, 1);
    // Values are compared as strings, so "1", 1 and 1.0 match whatever variant type the field
    // returns.
    const std::pair<const char*, QVariant> beklenen[] = {
        {"SATISEK", "1"}, {"STOKALISFATURASI", "1"}, {"STOKOTOMATIK", "1"},
        {"STOKBASAMAK", QStringLiteral("5 Basamağa tamamla")}, {"STOKKODUBASI", "ST"},
        {"PARABIRIMI", QStringLiteral("Türk Lirası")}, {"PARASIMGE", "TL"}, {"PARAKUCUKBIRIM", QStringLiteral("Kuruş")},
        {"PARAKUCUKSIMGE", "Kr"}, {"PARAORAN", 1}, {"PARA_HAS", 2},
        {"CRBASSAYI", QStringLiteral("5 Basamağa Tamamla")}, {"CRBASEK", "CR"}, {"CRNO", 1.0},
        {"CH_ISLEM_TURU", "Nakit"}, {"CH_TUTAR_TURU", "2"}, {"KASA_ENT_MUD", "0"}, {"ISLEMBASEK", "IS"},
        {"ISLEN_ENT_MDH", "0"}, {"FTOTONO", "1"}, {"FTBASEK", "FT"}, {"FTKDV", "1"}, {"TCKIMLIKKONTROL", "1"}};
    for (const auto& [alan, deger] : beklenen)
        EXPECT_EQ(genel->Ayar_Ds.field(QLatin1String(alan)).value().toString(), deger.toString()) << alan;
    // STOKKODU has no default and stays null.
    EXPECT_TRUE(genel->Ayar_Ds.field(QStringLiteral("STOKKODU")).isNull());
    EXPECT_EQ(sayi(QStringLiteral("AYAR")), 0);  // not saved by itself

    // The window saved it: the next login finds the row and opens no window.
    genel->Ayar_Ds.post();
    // A second data module stands for the next login.
    auto sonraki = yeniGenel();
    // This time the row exists: true comes back and the callback is not called, so the counter
    // stays at 1.
    EXPECT_TRUE(AyarVarsayilan(*sonraki, [&](TD_Genel&) { ++pencere; }));
    EXPECT_EQ(pencere, 1);
    EXPECT_EQ(ayar(QStringLiteral("BLAYARKODU")).toInt(), 1);
    EXPECT_EQ(ayar(QStringLiteral("ISLEMBASEK")).toString(), QStringLiteral("IS"));
}

TEST_F(AyarKurallariTest, FaturaSerisiOlmayanEskiSatirTamamlanir)
{
    // An older row that lacks the invoice series columns, with a precision of 3.
    yaz(QStringLiteral("INSERT INTO AYAR (BLAYARKODU, PARASIMGE, PARA_HAS) VALUES (1, 'TL', 3)"));
    EXPECT_TRUE(AyarVarsayilan(*genel, [](TD_Genel&) { ADD_FAILURE() << "no window for an existing row"; }));
    // An existing row opens no window, but it is left in Edit with the missing invoice fields
    // filled in; ParaHassasiyeti takes the row's PARA_HAS.
    EXPECT_EQ(genel->Ayar_Ds.state(), DatasetBase::State::Edit);
    EXPECT_EQ(genel->Ayar_Ds.field(QStringLiteral("FTBASSAYI")).asString(), QStringLiteral("5 Basamağa Tamamla"));
    EXPECT_EQ(ParaHassasiyeti, 3);
    genel->Ayar_Ds.post();
    // After the post the filled-in series values are saved: prefix FT, number 1.
    EXPECT_EQ(ayar(QStringLiteral("FTBASEK")).toString(), QStringLiteral("FT"));
    EXPECT_EQ(ayar(QStringLiteral("FTNO")).toDouble(), 1.0);
}

TEST_F(AyarKurallariTest, YerelSimgeYediTablodaDegisirDolarEuroKalir)
{
    ayarKaydet();
    tutarlariYaz();
    // Renaming TL to TRY changes the key-1 amounts in all seven tables; $ and € stay, and the
    // currency's name is not touched.
    simgeDegistir(QStringLiteral("TRY"));
    for (const ParaTablosu& t : ParaTablolari)
        EXPECT_EQ(simgeler(t), (QStringList{QStringLiteral("TRY"), QStringLiteral("$"), QStringLiteral("€")}))
            << t.tablo;
    EXPECT_EQ(ayar(QStringLiteral("PARASIMGE")).toString(), QStringLiteral("TRY"));
    EXPECT_EQ(ayar(QStringLiteral("PARABIRIMI")).toString(), QStringLiteral("Türk Lirası"));
}

TEST_F(AyarKurallariTest, BasarisizSimgeCumlesiHepsiniGeriAlir)
{
    ayarKaydet();
    tutarlariYaz();
    // A second connection to the same database plays the other workstation.
    fb::Database baskaDb;
    baskaDb.attach(lab.dental());
    {
        // Another workstation is editing the local-currency stock card, the
        // last of the seven tables.
        fb::Transaction baska(baskaDb);
        // This uncommitted update holds STOK row 1, so the rename cannot finish there; the post
        // throws FbError and the dataset stays in Edit.
        fb::execSql(baska, QStringLiteral("UPDATE STOK SET STOK_ADI='Zirkon' WHERE BLSKKODU=1"));
        genel->Ayar_Ds.edit();
        genel->Ayar_Ds.field(QStringLiteral("PARASIMGE")).setValue(QStringLiteral("TRY"));
        EXPECT_THROW(genel->Ayar_Ds.post(), fb::FbError);
        EXPECT_EQ(genel->Ayar_Ds.state(), DatasetBase::State::Edit);
        // Rolling back releases the other workstation's hold on the row.
        baska.rollback();
    }
    // Nothing pending either: the next unrelated commit must not bring them in.
    genel->Ayar_Ds.cancel();
    // An unrelated commit: had the renames of the first six tables stayed pending in this
    // connection, it would save them now.
    ilgisizKayit(*genel);
    for (const ParaTablosu& t : ParaTablolari)
        EXPECT_EQ(simgeler(t), Simgeler) << t.tablo;
    // The symbol itself also stays TL.
    EXPECT_EQ(ayar(QStringLiteral("PARASIMGE")).toString(), QStringLiteral("TL"));
}

// The row is written over what is saved now, not over the copy read at login.
TEST_F(AyarKurallariTest, BaskaIstasyonunDegisiklikleriUzerineYazilmaz)
{
    ayarKaydet();
    tutarlariYaz();
    // Another workstation renames the local currency and its amounts, and
    // changes the laboratory's name.
    yaz(QStringLiteral("UPDATE AYAR SET PARASIMGE='TRY', TICARIUNVAN='Gülüş Lab'"));
    for (const ParaTablosu& t : ParaTablolari)
        yaz(QStringLiteral("UPDATE %1 SET PARABIRIMI='TRY' WHERE PARABIRIMI='TL'").arg(QLatin1String(t.tablo)));

    genel->Ayar_Ds.edit();
    // Edit rereads the saved row, so the other workstation's name shows up here.
    EXPECT_EQ(genel->Ayar_Ds.field(QStringLiteral("TICARIUNVAN")).asString(), QStringLiteral("Gülüş Lab"));
    genel->Ayar_Ds.field(QStringLiteral("TELEFON")).setValue(QStringLiteral("0212 555 00 00"));
    // Only TELEFON is changed on top, and the post keeps the other workstation's name and symbol.
    genel->Ayar_Ds.post();
    EXPECT_EQ(ayar(QStringLiteral("TICARIUNVAN")).toString(), QStringLiteral("Gülüş Lab"));
    EXPECT_EQ(ayar(QStringLiteral("PARASIMGE")).toString(), QStringLiteral("TRY"));

    // Changed again elsewhere while this workstation edits: the amounts in the
    // symbol saved last follow the new one.
    genel->Ayar_Ds.edit();
    yaz(QStringLiteral("UPDATE AYAR SET PARASIMGE='TRL'"));
    for (const ParaTablosu& t : ParaTablolari)
        yaz(QStringLiteral("UPDATE %1 SET PARABIRIMI='TRL' WHERE PARABIRIMI='TRY'").arg(QLatin1String(t.tablo)));
    // The amounts now read TRL, not the TRY this edit began from.
    genel->Ayar_Ds.field(QStringLiteral("PARASIMGE")).setValue(QStringLiteral("YTL"));
    // The first save meets the other's committed change and is refused with
    // the record-changed message; the typed symbol stays and saving again
    // writes it.
    EXPECT_THROW(genel->Ayar_Ds.post(), KayitDegisti);
    EXPECT_EQ(genel->Ayar_Ds.field(QStringLiteral("PARASIMGE")).asString(), QStringLiteral("YTL"));
    // The second post renames the amounts in TRL, the symbol saved last, to YTL, giving YTL, $, €
    // in every table.
    genel->Ayar_Ds.post();
    for (const ParaTablosu& t : ParaTablolari)
        EXPECT_EQ(simgeler(t), (QStringList{QStringLiteral("YTL"), QStringLiteral("$"), QStringLiteral("€")}))
            << t.tablo;
}

TEST_F(AyarKurallariTest, BosYaDaYabanciSimgeReddedilir)
{
    ayarKaydet();
    tutarlariYaz();
    // A blank symbol and each of $ and € are refused, each with exactly one message and
    // SessizIptal.
    const std::pair<QString, QString> durumlar[] = {
        {QStringLiteral(" "), QStringLiteral("Eksik bilgi girişi : Para Birimi Simgesi")},
        {QStringLiteral("$"), QStringLiteral("Kendi para biriminizin simgesi \"$\" ya da \"€\" olamaz:\r\n"
                                             "bu simgeler dolar ve euro tutarlarını gösterir.")},
        {QStringLiteral("€"), QStringLiteral("Kendi para biriminizin simgesi \"$\" ya da \"€\" olamaz:\r\n"
                                             "bu simgeler dolar ve euro tutarlarını gösterir.")},
    };
    for (const auto& [simge, mesaj] : durumlar) {
        mesajlar.temizle();
        // A refused post may leave the dataset editing, so edit is called only when it is not.
        if (!genel->Ayar_Ds.isEditing())
            genel->Ayar_Ds.edit();
        genel->Ayar_Ds.field(QStringLiteral("PARASIMGE")).setValue(simge);
        EXPECT_THROW(genel->Ayar_Ds.post(), SessizIptal);
        ASSERT_EQ(mesajlar.mesajlar().size(), 1);
        EXPECT_EQ(mesajlar.mesajlar()[0].metin, mesaj);
    }
    // No refused symbol renamed any amount.
    for (const ParaTablosu& t : ParaTablolari)
        EXPECT_EQ(simgeler(t), Simgeler) << t.tablo;
}

TEST_F(AyarKurallariTest, HassasiyetPaylasilanAlanlaraUygulanir)
{
    ayarKaydet();
    // CariHr_Ds is opened before the precision changes; Fatura_Ds and IslemDetay_Ds after it.
    genel->CariHr_Ds.open();
    genel->Ayar_Ds.edit();
    genel->Ayar_Ds.field(QStringLiteral("PARA_HAS")).setValue(3);
    genel->Ayar_Ds.post();
    // After PARA_HAS 3 is saved, HassasiyetAyarla gives money fields three decimals for display
    // and for editing.
    HassasiyetAyarla(*genel);
    EXPECT_EQ(genel->CariHr_Ds.field(QStringLiteral("TUTARI")).displayFormat(), QStringLiteral(",0.000;-,0.000"));
    EXPECT_EQ(genel->CariHr_Ds.field(QStringLiteral("TUTAR_ALC")).editFormat(), QStringLiteral("0.000;-0.000"));
    // Datasets opened later get them too.
    genel->Fatura_Ds.open();
    genel->IslemDetay_Ds.open();
    EXPECT_EQ(genel->Fatura_Ds.field(QStringLiteral("TOPLAM_GENEL")).displayFormat(), QStringLiteral(",0.000;-,0.000"));
    // TOPLAM_GENEL gets no edit format, DOLARKUR keeps four decimals and KDV two, so only the
    // money fields follow the precision.
    EXPECT_EQ(genel->Fatura_Ds.field(QStringLiteral("TOPLAM_GENEL")).editFormat(), QString());
    EXPECT_EQ(genel->Fatura_Ds.field(QStringLiteral("DOLARKUR")).displayFormat(), QStringLiteral(",0.0000"));
    EXPECT_EQ(genel->IslemDetay_Ds.field(QStringLiteral("KDV")).displayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(genel->IslemDetay_Ds.field(QStringLiteral("TUTAR")).displayFormat(), QStringLiteral(",0.000;-,0.000"));
    // Sets the money formats back to two decimals, so the three set here do not carry into tests
    // run after this one.
    ParaFormatiHazirla(2);
}

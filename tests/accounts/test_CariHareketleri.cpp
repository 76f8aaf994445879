// Account movements on real databases: the rules every movement obeys, the
// carry-over, the movement card and the movement report (totals per
// currency, the converted "TOPLAM (" row, the running balance), offscreen.
#include "CariFixture.h"

#include "accounts/CariHrKurallari.h"
#include "accounts/CariHrRaporu.h"
#include "accounts/CariPencereleri.h"
#include "accounts/F_CariHrkU.h"
#include "accounts/K_CariHrkU.h"
#include "accounts/K_CariU.h"
#include "accounts/K_DevirU.h"
#include "components/window/OVFormHeader.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/PencereCercevesi.h"
#include "data/AktarimAnahtarlari.h"
#include "data/Dizinler.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "reports/RaporFixture.h"
#include "reports/ui/OvRapor.h"
#include "platform/dataset/Query.h"
#include "shell/AnaFormU.h"
#include "shell/AnaMenu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Registers the movement rules once at static initialisation; the fixture and the demo test name
// it with (void) so the object is referenced there.
const bool CariHrKurallariKayitli = (CariHrKurallariniEkle(), true);

// One seeded movement: taraf "1" is the debit side and "2" the credit side, and "TL" stands for
// the settings' local currency symbol.
struct Hareket {
    int anahtar, cari;
    QDate tarih;
    const char* tur;
    const char* taraf;
    const char* para;
    double tutar;
    // An empty text means the movement belongs to no other record and is written as NULL.
    const char* entegrasyon = "";
};

// One doctor with carry-overs, a job posting, a cash payment and three
// currencies; a second doctor whose movement must never join the first's.
const Hareket Hareketler[] = {
    {1, 1, {2024, 1, 1}, "Devir", "1", "TL", 1000},
    {2, 1, {2024, 1, 1}, "Devir", "2", "$", 50},
    {3, 1, {2024, 2, 10}, "Evrak", "1", "TL", 250.5, "IS_7"},
    {4, 1, {2024, 2, 15}, "Nakit", "2", "TL", 1250.5},
    {5, 1, {2024, 3, 1}, "Havale", "1", "€", 0.1},
    {6, 1, {2024, 3, 2}, "Havale", "1", "€", 0.2},
    {7, 1, {2024, 3, 3}, "EFT", "2", "€", 0.3},
    {8, 1, {2024, 3, 5}, "Slip", "2", "$", 20},
    {9, 2, {2024, 2, 1}, "Nakit", "1", "TL", 999},
};

// The windows of this subsystem in the registry while a test runs (others
// expect them unregistered).
struct HareketPencereleri {
    GeciciAcici devir{PencereAdi::Devir, [](TD_Genel& g, const QVariantMap&) { DevirPenceresiAc(g); }};
    // A key missing from the data map reads as false, so the card opens without "tahsilat" and the
    // report without "eski".
    GeciciAcici kart{PencereAdi::CariHareket, [](TD_Genel& g, const QVariantMap& d) {
                         CariHareketKartiAc(g, d.value(QStringLiteral("tahsilat")).toBool());
                     }};
    GeciciAcici rapor{PencereAdi::CariHareketRaporu, [](TD_Genel& g, const QVariantMap& d) {
                          CariHareketRaporuAc(g, d.value(QStringLiteral("eski")).toBool());
                      }};
};

}  // namespace

class CariHareketTest : public CariTest {
protected:
    CariHareketTest()
    {
        (void)CariHrKurallariKayitli;
        // Money comparisons in these tests assume two decimals; the fixture sets it because it is
        // a global shared with other tests.
        ParaHassasiyeti = 2;
        // Points the program folder at the temporary folder, so design files (DizaynDizini) go
        // there; the destructor resets it.
        ProgramDiziniAyarla(program.path());
        // Errors the UI would show are collected in hatalar instead, so each test can assert that
        // nothing failed behind a window.
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ali Diş Kliniği"), QStringLiteral("Ali"), QStringLiteral("EGE"));
        // The apostrophe in "C'2" tests that typed codes are bound as values, not pasted into
        // statements.
        cariYaz(2, QStringLiteral("C'2"), QStringLiteral("İSTANBUL DİŞ"), QStringLiteral("ALİ"));
        genel->Ayar_Ds.edit();
        genel->Ayar_Ds.field(QStringLiteral("DOLARKUR")).setValue(30.0);
        // Dollar 30 and euro 35 are the rates that the converted "TOPLAM (" row uses below.
        genel->Ayar_Ds.field(QStringLiteral("EUROKUR")).setValue(35.0);
        genel->Ayar_Ds.post();
        yerel = yerelPara();
    }
    ~CariHareketTest() override
    {
        // The handler captures this, so it is removed before the fixture dies.
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }

    void hareketleriYaz()
    {
        for (const Hareket& h : Hareketler) {
            // Maps "TL" to the settings' symbol, so the seeded data follows whatever local
            // currency the settings hold.
            const QString para = QString::fromUtf8(h.para) == QLatin1String("TL") ? yerel : QString::fromUtf8(h.para);
            // A debit amount goes to TUTAR_BRC and a credit amount to TUTAR_ALC, the other side
            // staying NULL, as the program writes them.
            const bool borc = QLatin1String(h.taraf) == QLatin1String("1");
            yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, TARIHI, VADESI, ISLEM_TURU, "
                               "TUTAR_TURU, PARABIRIMI, TUTARI, TUTAR_BRC, TUTAR_ALC, DEVIR, ENTEGRASYON, EVRAK_NO, UNVANI) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {h.anahtar, h.cari, h.cari == 1 ? QStringLiteral("C1") : QStringLiteral("C'2"), h.tarih, h.tarih,
                 QString::fromUtf8(h.tur), QLatin1String(h.taraf), para, h.tutar, borc ? QVariant(h.tutar) : QVariant(),
                 borc ? QVariant() : QVariant(h.tutar),
                 QString::fromUtf8(h.tur) == QLatin1String("Devir") ? QStringLiteral("1") : QStringLiteral("0"),
                 *h.entegrasyon ? QVariant(QString::fromUtf8(h.entegrasyon)) : QVariant(),
                 QStringLiteral("E%1").arg(h.anahtar),
                 h.cari == 1 ? QStringLiteral("Ali Diş Kliniği") : QStringLiteral("İSTANBUL DİŞ")});
        }
        // Moves the key generator to 100, past the seeded keys 1..9, so movements the program
        // creates during a test do not collide with them.
        uretec(QStringLiteral("CARIHR_GEN"), 100);
        // Reattaches the watcher connection to the laboratory database after seeding, before the
        // test reads through it.
        gozcuDb.detach();
        gozcuDb.attach(lab.dental());
    }

    // The account current in Cari_Ds, as the account card leaves it.
    void cariAc(int anahtar)
    {
        TabloVeriSeti& c = genel->Cari_Ds;
        c.close();
        // Opens the accounts and moves to the wanted one; ASSERT inside a void helper only ends
        // this helper, not the test.
        c.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY BLCRKODU")};
        c.open();
        ASSERT_TRUE(c.locate(QStringLiteral("BLCRKODU"), anahtar));
        TabloVeriSeti& hr = genel->CariHr_Ds;
        hr.close();
        // Movements are bound to the current account by parameter, so an appended movement takes
        // that account's key and texts.
        hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
        hr.setParam(QStringLiteral("BLCRKODU"), double(anahtar));
        hr.open();
    }

    QString tl(const char* para) const
    {
        return QLatin1String(para) == QLatin1String("TL") ? yerel : QString::fromUtf8(para);
    }

    QTemporaryDir program;
    QStringList hatalar;
    QString yerel;
    HareketPencereleri pencereler;
};

// A new movement takes the account's texts cut to its columns and the
// defaults; the amount goes to its side; the card's checks hold only while
// the card is open.
TEST_F(CariHareketTest, YeniHareketKurallari)
{
    genel->Cari_Ds.close();
    // 80 and 25 characters are longer than the movement's columns; the checks below expect them
    // cut to each field's size.
    yaz(QStringLiteral("UPDATE CARI SET UNVANI=?, ADI=?, SOYADI=? WHERE BLCRKODU=1"),
        {QString(80, QChar(u'Ş')), QString(25, QChar(u'Ç')), QString(25, QChar(u'Ğ'))});
    genel->Ayar_Ds.edit();
    // Clearing both defaults makes the program's own defaults, "Nakit" and side "1", apply.
    genel->Ayar_Ds.field(QStringLiteral("CH_ISLEM_TURU")).clear();
    genel->Ayar_Ds.field(QStringLiteral("CH_TUTAR_TURU")).clear();
    genel->Ayar_Ds.post();
    cariAc(1);
    TabloVeriSeti& hr = genel->CariHr_Ds;
    hr.append();
    EXPECT_EQ(hr.field(QStringLiteral("BLCRKODU")).asInt(), 1);
    EXPECT_EQ(hr.field(QStringLiteral("UNVANI")).asString(), QString(hr.field(QStringLiteral("UNVANI")).size(), QChar(u'Ş')));
    EXPECT_EQ(hr.field(QStringLiteral("ADI_SOYADI")).asString().size(), hr.field(QStringLiteral("ADI_SOYADI")).size());
    EXPECT_EQ(hr.field(QStringLiteral("CR_GRUBU")).asString(), QStringLiteral("EGE"));
    EXPECT_EQ(hr.field(QStringLiteral("ISLEM_TURU")).asString(), QStringLiteral("Nakit"));
    EXPECT_EQ(hr.field(QStringLiteral("TUTAR_TURU")).asString(), QStringLiteral("1"));
    EXPECT_EQ(hr.field(QStringLiteral("DEVIR")).asString(), QStringLiteral("0"));
    EXPECT_EQ(hr.field(QStringLiteral("PARABIRIMI")).asString(), yerel);
    EXPECT_EQ(hr.field(QStringLiteral("TARIHI")).asDate(), QDate::currentDate());
    EXPECT_EQ(hr.field(QStringLiteral("KAYDEDEN")).asString(), QStringLiteral("AHMET"));
    hr.cancel();
    // The settings' default kind and side replace the program's.
    genel->Ayar_Ds.edit();
    genel->Ayar_Ds.field(QStringLiteral("CH_ISLEM_TURU")).setValue(QStringLiteral("Havale"));
    genel->Ayar_Ds.field(QStringLiteral("CH_TUTAR_TURU")).setValue(QStringLiteral("2"));
    genel->Ayar_Ds.post();
    hr.append();
    EXPECT_EQ(hr.field(QStringLiteral("ISLEM_TURU")).asString(), QStringLiteral("Havale"));
    EXPECT_EQ(hr.field(QStringLiteral("TUTAR_TURU")).asString(), QStringLiteral("2"));

    // Without the card a zero amount is written by whoever writes it (an
    // invoice of zero, a job line of zero).
    hr.field(QStringLiteral("TUTARI")).setValue(0.0);
    hr.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Havale"));
    hr.post();
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLCRKODU=1")), 1);

    // With the card open, each check in turn.
    QObject kart;
    // Any object registered under the card's name counts as the open card for the rules; kapandi
    // removes it at the end.
    Pencereler().acildi(PencereAdi::CariHareket, &kart);
    hr.append();
    hr.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Havale"));
    struct Durum {
        QVariant tutar, tarih, para;
        const char* mesaj;
    } durumlar[] = {
        {0.0, QDate(2024, 5, 1), QStringLiteral("TL"), "İşlem tutarını giriniz.."},
        {-5.0, QDate(2024, 5, 1), QStringLiteral("TL"), "İşlem tutarını giriniz.."},
        {50.0, QVariant(), QStringLiteral("TL"), "İşlem tarihi giriniz.."},
        {50.0, QDate(2024, 5, 1), QStringLiteral(" "), "Para birimini giriniz."},
    };
    // Each case posts and must be refused silently with exactly its one message; the list is
    // cleared before each post. A blank " " currency counts as empty.
    for (const Durum& d : durumlar) {
        hr.field(QStringLiteral("TUTARI")).setValue(d.tutar);
        hr.field(QStringLiteral("TARIHI")).setValue(d.tarih);
        hr.field(QStringLiteral("PARABIRIMI")).setValue(d.para);
        mesajlar.temizle();
        EXPECT_THROW(hr.post(), SessizIptal);
        EXPECT_EQ(mesajlar.metinler(), QStringList{QString::fromUtf8(d.mesaj)});
    }
    // A credit of 50: the debit side stays empty; moved to the debit side.
    hr.field(QStringLiteral("PARABIRIMI")).setValue(QStringLiteral("TL"));
    hr.field(QStringLiteral("TUTAR_TURU")).setValue(QStringLiteral("2"));
    hr.post();
    // The key is read as text with ',' turned into '.', so it stays a valid number in SQL under a
    // locale that writes a decimal comma.
    const QString anahtar = hr.field(QStringLiteral("BLCHKODU")).asString().replace(',', '.');
    EXPECT_TRUE(gozcu(QStringLiteral("SELECT TUTAR_BRC FROM CARIHR WHERE BLCHKODU=") + anahtar).isNull());
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TUTAR_ALC FROM CARIHR WHERE BLCHKODU=") + anahtar).toDouble(), 50);
    hr.edit();
    hr.field(QStringLiteral("TUTAR_TURU")).setValue(QStringLiteral("1"));
    hr.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TUTAR_BRC FROM CARIHR WHERE BLCHKODU=") + anahtar).toDouble(), 50);
    EXPECT_TRUE(gozcu(QStringLiteral("SELECT TUTAR_ALC FROM CARIHR WHERE BLCHKODU=") + anahtar).isNull());
    Pencereler().kapandi(&kart);
}

// A movement of an invoice is changed and deleted only through its invoice;
// a job posting only after the setting allows it and the user agrees,
// knowing that the job's next save writes it again.
TEST_F(CariHareketTest, FaturaVeIsHareketleriKorunur)
{
    hareketleriYaz();
    // A non-null BLFTKODU ties movement 5 to an invoice, so both edit and delete are refused with
    // distinct messages.
    yaz(QStringLiteral("UPDATE CARIHR SET BLFTKODU=12 WHERE BLCHKODU=5"));
    cariAc(1);
    TabloVeriSeti& hr = genel->CariHr_Ds;
    ASSERT_TRUE(hr.locate(QStringLiteral("BLCHKODU"), 5));
    EXPECT_THROW(hr.edit(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Bu cari hareket stok alış faturası ile entegredir.Bu hareketin "
                                                          "üzerinde değişikliği stok alış faturasından yapabilirsiniz !"));
    EXPECT_THROW(hr.remove(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Bu cari hareket stok alış faturası ile entegredir.Bu kaydı "
                                                          "silmek için faturasını silmeniz gerekmektedir !"));
    {
        // The invoice deleting its own movement passes.
        FaturaHareketiSiliniyor fatura;
        // While the FaturaHareketiSiliniyor guard lives, the invoice check lets the delete
        // through; the delete question is switched off around the remove so no answer is needed.
        hr.silmeSorusu = false;
        hr.remove();
        hr.silmeSorusu = true;
    }
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLCHKODU=5")), 0);

    // The job posting: untouched outside the card.
    ASSERT_TRUE(hr.locate(QStringLiteral("BLCHKODU"), 3));
    // Movement 3 carries "IS_7"; with no card open it can still be edited.
    hr.edit();
    hr.cancel();
    QObject kart;
    Pencereler().acildi(PencereAdi::CariHareket, &kart);
    mesajlar.temizle();
    EXPECT_THROW(hr.edit(), SessizIptal);
    EXPECT_THROW(hr.remove(), SessizIptal);
    // Once the card is open, edit and delete are both refused with the same protection message.
    EXPECT_EQ(mesajlar.metinler(), QStringList(2, IsHareketiKorumaMesaji()));

    genel->Ayar_Ds.edit();
    // With the setting on, the user is asked in a warning whose default button is "Hayır"; the
    // queued "Hayır" cancels and the next "Evet" lets the change post.
    genel->Ayar_Ds.field(QStringLiteral("ISLEN_ENT_MDH")).setValue(QStringLiteral("1"));
    genel->Ayar_Ds.post();
    mesajlar.temizle();
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_THROW(hr.edit(), SessizIptal);
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar().first().varsayilan, Dugme::Hayir);
    EXPECT_EQ(mesajlar.mesajlar().first().tur, MesajTuru::Uyari);
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("işlem kartı bir sonraki kaydedilişinde yeniden yazılır")));
    mesajlar.cevapEkle(Dugme::Evet);
    hr.edit();
    hr.field(QStringLiteral("TUTARI")).setValue(300.0);
    hr.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TUTAR_BRC FROM CARIHR WHERE BLCHKODU=3")).toDouble(), 300);
    Pencereler().kapandi(&kart);
}

// A cash movement writes exactly one cash row with it; a failure in the
// mirror leaves neither the movement nor the cash row.
TEST_F(CariHareketTest, NakitHareketBirKasaSatiriYazar)
{
    cariAc(1);
    TabloVeriSeti& hr = genel->CariHr_Ds;
    hr.append();
    // Only side and amount are set, and the kind comes from the defaults; the single KASAHR row
    // checked below shows it is a cash movement.
    hr.field(QStringLiteral("TUTAR_TURU")).setValue(QStringLiteral("2"));
    hr.field(QStringLiteral("TUTARI")).setValue(100.0);
    hr.post();
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("TUTARI=100 AND TUTAR_TURU='2'")), 1);
    // Zero depth means the movement and its cash row left no transaction nesting open.
    EXPECT_EQ(genel->islemDerinligi(), 0);

    // A cash rule that always throws stands for a broken mirror: the movement's post must fail and
    // neither row may remain.
    genel->KasaHr_Ds.kurallar.beforePost.ekle([](TabloVeriSeti&) { throw VeriSetiHatasi(QStringLiteral("kasa bozuk")); });
    hr.append();
    hr.field(QStringLiteral("TUTARI")).setValue(70.0);
    EXPECT_THROW(hr.post(), VeriSetiHatasi);
    hr.cancel();
    ilgisizKayit(*genel);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 1);
}

// The carry-over: the currency and an amount above 0 are required; the row is
// a "Devir" movement with DEVIR "1" and no cash row.
TEST_F(CariHareketTest, DevirIslemi)
{
    cariAc(1);
    TK_DevirF devir(*genel);
    auto* tutar = qobject_cast<QLineEdit*>(devir.alan(QStringLiteral("DevirTutari")));
    auto* para = qobject_cast<QComboBox*>(devir.alan(QStringLiteral("ParaBirimi")));
    ASSERT_TRUE(tutar && para);
    // The currency starts empty, so the user has to choose one.
    EXPECT_EQ(para->currentText(), QString());
    // The failures come in order: first no currency with an amount, then a currency with amount 0.
    // The two messages are checked together below.
    tutar->setText(QStringLiteral("250,75"));
    EXPECT_FALSE(devir.DeviriUygula());
    para->setCurrentText(QStringLiteral("$"));
    tutar->setText(QStringLiteral("0"));
    EXPECT_FALSE(devir.DeviriUygula());
    EXPECT_EQ(mesajlar.metinler(), (QStringList{QStringLiteral("Devir işleminin para birimini giriniz."),
                                                QStringLiteral("Devir tutarını giriniz...")}));
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);

    // Turkish grouping "1.250,75" is read as 1250.75, the value the row check expects.
    tutar->setText(QStringLiteral("1.250,75"));
    // The credit button gives TUTAR_TURU '2', so the amount lands in TUTAR_ALC; a carry-over
    // writes no cash row.
    qobject_cast<QRadioButton*>(devir.alan(QStringLiteral("Alacak")))->setChecked(true);
    EXPECT_TRUE(devir.DeviriUygula());
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Devir işlemi tamamlandı.."));
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("ISLEM_TURU='Devir' AND DEVIR='1' AND TUTAR_TURU='2' AND "
                                                            "PARABIRIMI='$' AND TUTAR_ALC=1250.75 AND BLCRKODU=1")),
              1);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
}

// The running balance of one account in list order, per currency, compared
// at the money precision; the totals with the converted row.
TEST_F(CariHareketTest, HareketRaporuBakiyeleri)
{
    hareketleriYaz();
    TF_CariHrkF rapor(*genel);
    rapor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rapor));
    // A start date of 1900 leaves no movement before the range, so the opening grid stays hidden.
    qobject_cast<QDateEdit*>(rapor.filtre(QStringLiteral("TarihIlk")))->setDate(QDate(1900, 1, 1));
    qobject_cast<QComboBox*>(rapor.filtre(QStringLiteral("Siralama")))->setCurrentIndex(9);  // İşlem Tarihi
    qobject_cast<QCheckBox*>(rapor.filtre(QStringLiteral("Ters")))->setChecked(false);
    // Typed in lower case: the code matches the Turkish way.
    qobject_cast<QLineEdit*>(rapor.filtre(QStringLiteral("CariKodu")))->setText(QStringLiteral("c1"));
    rapor.Filtrele();
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    // The running balance is shown only when the list holds a single account, as the two-account
    // case at the end confirms.
    ASSERT_TRUE(rapor.bakiyeGosteriliyor());
    // The count follows the first screen.
    QCoreApplication::processEvents();
    EXPECT_EQ(rapor.kayitSayisiMetni(), QStringLiteral("8"));
    DatasetBase* ds = rapor.grid()->dataSet();
    // Eight rows: account 1's movements only, because movement 9 belongs to the second account.
    ASSERT_EQ(ds->recordCount(), 8);
    // The balance is kept per currency in list order. TL: 1000 debit, then +250.5 gives 1250.5,
    // then −1250.5 gives 0. Dollar: 50 credit, then +20 gives 70 credit. Euro: 0.1, then 0.3
    // debit, then −0.3 gives 0 at the money precision despite binary residue.
    struct Satir {
        int anahtar;
        double bakiye;
        const char* tur;
    } beklenen[] = {{1, 1000, "Borç"}, {2, 50, "Alacak"}, {3, 1250.5, "Borç"}, {4, 0, "Sıfır"},
                    {5, 0.1, "Borç"},  {6, 0.3, "Borç"},  {7, 0, "Sıfır"},     {8, 70, "Alacak"}};
    ds->first();
    for (const Satir& s : beklenen) {
        EXPECT_EQ(ds->field(QStringLiteral("BLCHKODU")).asInt(), s.anahtar);
        EXPECT_DOUBLE_EQ(ds->field(QStringLiteral("BAKIYE")).asDouble(), s.bakiye) << s.anahtar;
        EXPECT_EQ(ds->field(QStringLiteral("BAKIYETURU")).asString(), QString::fromUtf8(s.tur)) << s.anahtar;
        ds->next();
    }
    // Newest first: the balance runs from the other end.
    qobject_cast<QCheckBox*>(rapor.filtre(QStringLiteral("Ters")))->setChecked(true);
    rapor.Filtrele();
    ds = rapor.grid()->dataSet();
    // Newest first, each currency's balance starts from row 8. For the euro, 0.3 credit then −0.2
    // leaves 0.1 credit, then −0.1 gives 0. For TL, 1250.5 credit, then −250.5 gives 1000, then
    // −1000 gives 0.
    const Satir tersten[] = {{8, 20, "Alacak"}, {7, 0.3, "Alacak"},   {6, 0.1, "Alacak"}, {5, 0, "Sıfır"},
                             {4, 1250.5, "Alacak"}, {3, 1000, "Alacak"}, {2, 70, "Alacak"}, {1, 0, "Sıfır"}};
    ASSERT_EQ(ds->recordCount(), 8);
    ds->first();
    for (const Satir& s : tersten) {
        EXPECT_EQ(ds->field(QStringLiteral("BLCHKODU")).asInt(), s.anahtar);
        EXPECT_DOUBLE_EQ(ds->field(QStringLiteral("BAKIYE")).asDouble(), s.bakiye) << s.anahtar;
        EXPECT_EQ(ds->field(QStringLiteral("BAKIYETURU")).asString(), QString::fromUtf8(s.tur)) << s.anahtar;
        ds->next();
    }
    // Back to oldest first, so the totals below are read in the same order as the first list.
    qobject_cast<QCheckBox*>(rapor.filtre(QStringLiteral("Ters")))->setChecked(false);
    rapor.Filtrele();

    QStringList basliklar;
    for (const TOvGridKolon& k : rapor.grid()->columns())
        basliklar << k.baslik;
    EXPECT_TRUE(basliklar.contains(QStringLiteral("Bakiye")) && basliklar.contains(QStringLiteral("Bakiye Türü")));

    // General totals: the local currency first, then "€", "$", the converted row.
    struct Toplam {
        QString hesap;
        double bakiye;
        const char* tur;
    };
    // TL 1250.5 on each side nets to 0, and the euro nets to 0. The dollar shows 70 credit. The
    // converted row is 0 + 0×35 + 70×30 = 2100 credit.
    const QList<Toplam> genelBeklenen{{yerel, 0, "Sıfır"},
                                      {QStringLiteral("€"), 0, "Sıfır"},
                                      {QStringLiteral("$"), 70, "Alacak"},
                                      {QStringLiteral("TOPLAM (") + yerel + QStringLiteral(")"), 2100, "Alacak"}};
    MemTable& alt = rapor.genelToplamlar();
    ASSERT_EQ(alt.recordCount(), genelBeklenen.size());
    alt.first();
    for (const Toplam& t : genelBeklenen) {
        EXPECT_EQ(alt.field(QStringLiteral("HESAP")).asString(), t.hesap);
        EXPECT_DOUBLE_EQ(alt.field(QStringLiteral("BAKIYE")).asDouble(), t.bakiye) << t.hesap.toStdString();
        EXPECT_EQ(alt.field(QStringLiteral("BTR")).asString(), QString::fromUtf8(t.tur)) << t.hesap.toStdString();
        alt.next();
    }
    EXPECT_FALSE(rapor.findChild<QWidget*>(QStringLiteral("AcilisGrid"))->isVisibleTo(&rapor));

    // From 15 February: the earlier rows are the opening balance and are
    // added to the general totals on their side.
    qobject_cast<QDateEdit*>(rapor.filtre(QStringLiteral("TarihIlk")))->setDate(QDate(2024, 2, 15));
    rapor.Filtrele();
    EXPECT_EQ(rapor.grid()->dataSet()->recordCount(), 5);
    EXPECT_TRUE(rapor.findChild<QWidget*>(QStringLiteral("AcilisGrid"))->isVisibleTo(&rapor));
    MemTable& ust = rapor.acilisToplamlari();
    ASSERT_EQ(ust.recordCount(), 2);
    ust.first();
    EXPECT_EQ(ust.field(QStringLiteral("HESAP")).asString(), yerel);
    EXPECT_DOUBLE_EQ(ust.field(QStringLiteral("BAKIYE")).asDouble(), 1250.5);
    EXPECT_EQ(ust.field(QStringLiteral("BTR")).asString(), QStringLiteral("Borç"));
    // The opening TL debit is added to the general totals, so TL reads 1250.5 against row 4's
    // 1250.5 credit and is settled. The converted row stays 2100.
    alt.first();
    EXPECT_DOUBLE_EQ(alt.field(QStringLiteral("TUTAR_BORC")).asDouble(), 1250.5);
    EXPECT_DOUBLE_EQ(alt.field(QStringLiteral("TUTAR_ALC")).asDouble(), 1250.5);
    EXPECT_EQ(alt.field(QStringLiteral("BTR")).asString(), QStringLiteral("Sıfır"));
    alt.last();
    EXPECT_DOUBLE_EQ(alt.field(QStringLiteral("BAKIYE")).asDouble(), 2100);

    // Two accounts: no running balance.
    qobject_cast<QLineEdit*>(rapor.filtre(QStringLiteral("CariKodu")))->clear();
    rapor.Filtrele();
    EXPECT_FALSE(rapor.bakiyeGosteriliyor());
    // With no running balance, the grid shows the plain list dataset.
    EXPECT_EQ(rapor.grid()->dataSet(), &rapor.liste());
    QCoreApplication::processEvents();
    EXPECT_EQ(rapor.kayitSayisiMetni(), QStringLiteral("5"));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// A balance is compared at the money precision; the conversion row of two
// currencies; an empty sum is 0.
TEST_F(CariHareketTest, ParaHassasiyetindeBakiye)
{
    // 100.004 − 100 rounds to 0 and counts as settled, 100.006 − 100 rounds to a real cent, and
    // 1e9 + 0.1 still keeps its 0.1.
    const struct {
        double borc, alacak, tutar;
        const char* tur;
    } durumlar[] = {{0.1 + 0.2, 0.3, 0, "Sıfır"}, {0, 0, 0, "Sıfır"},    {100.004, 100, 0, "Sıfır"},
                    {100.006, 100, 0.01, "Borç"}, {30, 50, 20, "Alacak"}, {1e9 + 0.1, 1e9, 0.1, "Borç"}};
    for (const auto& d : durumlar) {
        const ParaBakiyesi b = BakiyeHesapla(d.borc, d.alacak);
        EXPECT_DOUBLE_EQ(b.tutar, d.tutar) << d.borc << " " << d.alacak;
        EXPECT_EQ(b.tur, QString::fromUtf8(d.tur)) << d.borc << " " << d.alacak;
    }
    // The rates are local TL, dollar 30 and euro 35. The dollar's 10 credit becomes 300 against
    // 100 TL debit, giving 200 on the credit side. "£" has no rate here and adds nothing.
    const Kurlar kurlar{QStringLiteral("TL"), 30, 35};
    const ParaBakiyesi t =
        CevrilmisToplam({{QStringLiteral("TL"), 100, 0}, {QStringLiteral("$"), 0, 10}, {QStringLiteral("£"), 5, 0}}, kurlar);
    EXPECT_DOUBLE_EQ(t.tutar, 200);
    EXPECT_EQ(t.tur, QStringLiteral("Alacak"));
}

// Typed filter values are bound: apostrophes, Turkish letters in both
// cases, "%" and "_" as characters, date limits on their edges.
TEST_F(CariHareketTest, FiltrelerYazilaniBaglar)
{
    hareketleriYaz();
    yaz(QStringLiteral("UPDATE CARIHR SET EVRAK_NO='%5_A' WHERE BLCHKODU=5"));
    cariAc(1);
    Query q(genel->Dental_Tr);
    // The query is closed after each read, so the same Query can be rebuilt for the next filter.
    auto anahtarlar = [&](const CariHrFiltresi& f) {
        CariHrSorgusuKur(q, f, 0, false);
        q.open();
        QList<int> a;
        for (q.first(); !q.eof(); q.next())
            a << q.field(QStringLiteral("BLCHKODU")).asInt();
        q.close();
        return a;
    };
    const QList<int> hepsi{1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Durum {
        const char* ad;
        std::function<void(CariHrFiltresi&)> kur;
        QList<int> beklenen;
    };
    // "ali" finds both "Ali" and "ALİ", so both accounts match. "%" and "_" are literal: only
    // '%5_A' contains "%5_", and no "E<n>" number contains "E_". The date and amount limits
    // include their edges, so 10 Feb, 1 Mar, 0.2 and 50 are listed. A blank " " group means no
    // filter.
    const Durum durumlar[] = {
        {"kod kesme", [](CariHrFiltresi& f) { f.cariKodu = QStringLiteral("c'2"); }, {9}},
        {"ad küçük", [](CariHrFiltresi& f) { f.adi = QStringLiteral("ali"); }, hepsi},
        {"ünvan istanbul", [](CariHrFiltresi& f) { f.unvani = QStringLiteral("istanbul"); }, {9}},
        {"grup ege", [](CariHrFiltresi& f) { f.grubu = QStringLiteral("ege"); }, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"evrak yüzde", [](CariHrFiltresi& f) { f.evrakNo = QStringLiteral("%5_"); }, {5}},
        {"evrak joker değil", [](CariHrFiltresi& f) { f.evrakNo = QStringLiteral("E_"); }, {}},
        {"tür", [](CariHrFiltresi& f) { f.islemTuru = QStringLiteral("nakit"); }, {4, 9}},
        {"alacak", [](CariHrFiltresi& f) { f.tutarTuru = QStringLiteral("2"); }, {2, 4, 7, 8}},
        {"tutar aralığı", [](CariHrFiltresi& f) { f.tutarMin = 0.2; f.tutarMax = 50; }, {2, 6, 7, 8}},
        {"tarih kenarları",
         [](CariHrFiltresi& f) {
             f.tarihIlk = QDate(2024, 2, 10);
             f.tarihSon = QDate(2024, 3, 1);
         },
         {3, 4, 5}},
        {"hareket kodu", [](CariHrFiltresi& f) { f.bilChIlk = QStringLiteral("3"); f.bilChSon = QStringLiteral("4"); }, {3, 4}},
        {"boş grup", [](CariHrFiltresi& f) { f.grubu = QStringLiteral(" "); }, hepsi},
    };
    for (const Durum& d : durumlar) {
        CariHrFiltresi f;
        d.kur(f);
        EXPECT_EQ(anahtarlar(f), d.beklenen) << d.ad;
    }
    CariHrFiltresi hatali;
    hatali.bilCrIlk = QStringLiteral("1a");
    // A key limit that is not a number is refused when the statement is built, before anything
    // runs.
    EXPECT_THROW(CariHrSorgusuKur(q, hatali, 0, false), VeriSetiHatasi);
}

// From the main window's menu: the movement card, the report and the plain
// list open; a payment is two keys away from the account card.
TEST_F(CariHareketTest, MenudenPencereler)
{
    hareketleriYaz();
    TD_Resim resim;
    ProgramModulleri moduller{genel.get(), &resim, {}};
    TAnaF ana(moduller, false);
    struct Oge {
        QString ad;
        const char* sinif;
        const char* baslik;
    } ogeler[] = {{AnaMenuAdi::CariHareketGirisi, "TK_CariHrkF", "Hekim / Cari Hareket Girişi"},
                  {AnaMenuAdi::CariHareketRaporu, "TF_CariHrkF", "Cari Hareket Raporu"},
                  {AnaMenuAdi::EskiCariHareketler, "TF_CariHrkF", "Eski Cari Hareketler"}};
    for (const Oge& o : ogeler) {
        QAction* a = ana.eylem(o.ad);
        ASSERT_TRUE(a && a->isEnabled()) << o.sinif;
        QString sinif, baslik;
        bool toplamlar = false;
        // The callback is armed before the action fires; it runs on the modal window that the
        // trigger opens, inspects it, and closes it so trigger returns.
        modalPencereyle([&](QWidget* w) {
            sinif = QString::fromLatin1(w->metaObject()->className());
            baslik = qobject_cast<TPencereCercevesi*>(w)->baslik()->title();
            if (auto* r = qobject_cast<TF_CariHrkF*>(w)) {
                r->Filtrele();
                toplamlar = r->toplamPaneli()->isVisibleTo(r);
            }
            w->close();
        });
        a->trigger();
        EXPECT_EQ(sinif, QString::fromLatin1(o.sinif));
        EXPECT_TRUE(baslik.contains(QString::fromUtf8(o.baslik))) << baslik.toStdString();
        // The totals panel is visible after filtering only for the report entry; the "Eski Cari
        // Hareketler" entry opens the same class without it.
        if (sinif == QLatin1String("TF_CariHrkF"))
            EXPECT_EQ(toplamlar, o.ad == AnaMenuAdi::CariHareketRaporu);
    }

    // The account card: F7, the amount, Alt+F2.
    LocateKey = 2;
    TK_CariF kart(*genel, nullptr);
    kart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kart));
    modalPencereyle([&](QWidget* w) {
        auto* hk = qobject_cast<TK_CariHrkF*>(w);
        ASSERT_TRUE(hk);
        hk->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(hk));
        auto* tutar = qobject_cast<QLineEdit*>(hk->alan(QStringLiteral("Tutari")));
        EXPECT_TRUE(tutar->hasFocus());
        // From the account card, the movement card opens with the amount focused and credit
        // preselected, so typing the amount and Alt+F2 is enough.
        EXPECT_EQ(hk->tutarTuru()->currentText(), QStringLiteral("Alacak"));
        tutar->selectAll();
        QTest::keyClicks(tutar, QStringLiteral("400"));
        QTest::keyClick(hk, Qt::Key_F2, Qt::AltModifier);
        // After Alt+F2 the dataset must no longer be editing, meaning the save went through;
        // otherwise the edit is cancelled so closing does not stop on it.
        EXPECT_FALSE(hk->veriSeti().isEditing()) << mesajlar.metinler().join('\n').toStdString();
        if (hk->veriSeti().isEditing())
            hk->veriSeti().cancel();
        w->close();
    });
    // F7 on the account card opens the movement card modally, and the callback above fills and
    // saves it.
    QTest::keyClick(&kart, Qt::Key_F7);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    // The payment lands on account 2 as a 400 cash credit with its mirrored cash row.
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"),
                   QStringLiteral("BLCRKODU=2 AND TUTAR_ALC=400 AND ISLEM_TURU='Nakit' AND TUTAR_BRC IS NULL")),
              1);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("TUTARI=400 AND TUTAR_TURU='2'")), 1);
    kart.close();
}

// The report's print slot renders its default design over the listed rows:
// the movements with their running balance, then the general totals.
TEST_F(CariHareketTest, RaporVarsayilanTasarimlaYazar)
{
    hareketleriYaz();
    // The default design is copied into the design folder under the temporary program folder,
    // where the print slot looks for it.
    QDir().mkpath(DizaynDizini());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/carihr.orp"),
                            DizaynDizini() + QStringLiteral("carihr.orp")));
    TD_Resim resim;
    ProgramModulleri moduller{genel.get(), &resim, {}};
    TAnaF ana(moduller, false);
    TF_CariHrkF rapor(*genel);
    rapor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rapor));
    qobject_cast<QDateEdit*>(rapor.filtre(QStringLiteral("TarihIlk")))->setDate(QDate(2024, 1, 1));
    qobject_cast<QComboBox*>(rapor.filtre(QStringLiteral("Siralama")))->setCurrentIndex(9);
    qobject_cast<QLineEdit*>(rapor.filtre(QStringLiteral("CariKodu")))->setText(QStringLiteral("C1"));
    rapor.Filtrele();
    const QString pdf = program.filePath(QStringLiteral("carihr.pdf"));
    // The PDF path is supplied directly, so printing asks no file dialog.
    ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
    auto* yazdir = rapor.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
    ASSERT_TRUE(yazdir && yazdir->isEnabled());
    yazdir->click();
    QMenu* menu = ana.OvRapor->PopupOzelRapor();
    menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
    menu->hide();
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('\n').toStdString();
    const QString metin =
        raportest::Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Amounts appear in Turkish format: "1.250,50" is movement 3's running balance and "2.100,00"
    // the converted total.
    for (const QString& beklenen : {QStringLiteral("Cari Hareket Raporu"), QStringLiteral("01.01.2024"),
                                    QStringLiteral("Ali Diş Kliniği"), QStringLiteral("1.250,50"),
                                    QStringLiteral("Sıfır"), QStringLiteral("Toplam 8 hareket"),
                                    QStringLiteral("Genel Toplam"), QStringLiteral("TOPLAM (") + yerel + QStringLiteral(")"),
                                    QStringLiteral("2.100,00")})
        EXPECT_TRUE(metin.contains(beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();
    // The pages are saved as pictures only when the folder variable is set.
    const QString klasor = qEnvironmentVariable("KAVELMONT_RAPOR_RESIMLERI");
    if (!klasor.isEmpty())
        raportest::Calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                         pdf, QDir(klasor).filePath(QStringLiteral("carihr"))});
}

// Not a check: the picture of the movement report on a demo laboratory for
// the issue's note. Run under Xvfb with QT_QPA_PLATFORM=xcb,
// --gtest_also_run_disabled_tests and KAVELMONT_EKRAN=<png file>.
TEST(CariHareketEkrani, DISABLED_DemoLaboratuvarindaRapor)
{
    const QString cikti = qEnvironmentVariable("KAVELMONT_EKRAN");
    // Without an output file there is nothing to take, so the test stops here.
    ASSERT_FALSE(cikti.isEmpty());
    (void)CariHrKurallariKayitli;
    QTemporaryDir klasor;
    kvtest::LabVeritabani sablon;
    DemoSecenekleri secenek;
    secenek.sifre = sablon.dental().password;
    // A fresh demo laboratory with the template's password is built in the temporary folder; the
    // connection then points at its DENTAL.FDB.
    DemoLaboratuvarOlustur(klasor.path(), secenek);
    fb::ConnectParams p = sablon.dental();
    p.database = klasor.filePath(QStringLiteral("DENTAL.FDB"));
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(p);
    genel.Ayar_Ds.open();
    ParaHassasiyeti = 2;
    HareketPencereleri pencereler;
    TD_Resim resim;
    ProgramModulleri moduller{&genel, &resim, {}};
    TAnaF ana(moduller, false);
    ana.resize(1366, 720);
    ana.show();
    // Picks the account with the most currencies, then the most movements, so the picture shows
    // several per-currency balances.
    const QString kod = fb::scalar(genel.Dental_Tr, QStringLiteral("SELECT FIRST 1 C.CARIKODU FROM CARI C JOIN CARIHR H "
                                                                  "ON H.BLCRKODU = C.BLCRKODU GROUP BY C.CARIKODU "
                                                                  "ORDER BY COUNT(DISTINCT H.PARABIRIMI) DESC, COUNT(*) DESC"))
                            .toString();
    modalPencereyle([&](QWidget* w) {
        auto* r = qobject_cast<TF_CariHrkF*>(w);
        ASSERT_TRUE(r);
        qobject_cast<QLineEdit*>(r->filtre(QStringLiteral("CariKodu")))->setText(kod);
        qobject_cast<QComboBox*>(r->filtre(QStringLiteral("Siralama")))->setCurrentIndex(9);
        r->Filtrele();
        r->grid()->scrollToBottom();
        QTest::qWait(800);
        // The screen is taken with the external "import" tool while the report is on screen,
        // before the callback closes it.
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), cikti});
        w->close();
    });
    ana.eylem(AnaMenuAdi::CariHareketRaporu)->trigger();
    EXPECT_TRUE(QFileInfo::exists(cikti));
}

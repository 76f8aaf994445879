// The procedure search, the price list and the shade windows, driven offscreen
// on a real laboratory database.
#include "IslemAramasiSurucusu.h"
#include "jobs/IslemFixture.h"

#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "components/window/PencereServisleri.h"
#include "data/Dizinler.h"
#include "jobs/ui/A_IslemAraU.h"
#include "jobs/ui/K_IslemSabitU.h"
#include "jobs/ui/K_RenkU.h"
#include "platform/text/IniFile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The grid's displayed texts in one column, read through the model, so the values are already
// formatted as the user sees them.
QStringList sutun(const TOVRXDBGrid& grid, int kolon)
{
    QStringList s;
    for (int i = 0; i < grid.model()->rowCount(); ++i)
        s << grid.model()->index(i, kolon).data().toString();
    return s;
}

// A combo box's item texts in list order, used to check both its contents and their sort order.
QStringList ogeler(const QComboBox& c)
{
    QStringList s;
    for (int i = 0; i < c.count(); ++i)
        s << c.itemText(i);
    return s;
}

}  // namespace

// The program folder is set to a temporary directory, so the settings and layout files the windows
// write go there. Five price-list entries are stored with keys 1 to 5.
class IslemPencereTest : public IslemTest {
protected:
    IslemPencereTest()
    {
        ProgramDiziniAyarla(program.path());
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        // Two entries contain "çelik" in different cases, one name has a quote and one group is
        // NULL. Each of these drives one of the checks below.
        const struct {
            const char* tanim;
            const char* grup;
            double fiyat;
            const char* para;
        } sabitler[] = {{"ÇELİK KRON", "METAL", 1250.5, "TL"},
                        {"Metal Çelik Destek", "METAL", 800, "$"},
                        {"Zirkon Kron", "Zirkonyum", 2000, "€"},
                        {"O'Neil Köprü", "Köprü", 300, "TL"},
                        {"Gece Plağı", nullptr, 150, "TL"}};
        int anahtar = 0;
        // Every entry gets KDV 18. A missing group is written as a null QVariant, so it stays NULL
        // in the table.
        for (const auto& s : sabitler)
            yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP, FIYAT, PARABIRIMI, KDVORANI) "
                               "VALUES (?, ?, ?, ?, ?, 18)"),
                {++anahtar, QString::fromUtf8(s.tanim), s.grup ? QVariant(QString::fromUtf8(s.grup)) : QVariant(),
                 s.fiyat, QString::fromUtf8(s.para)});
        uretec(QStringLiteral("ISLEMSABIT_GEN"), 100);
    }
    // Teardown undoes the constructor: the search query is closed, the error handler is dropped
    // and the program folder is cleared.
    ~IslemPencereTest() override
    {
        genel->IslemAra_Q.close();
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }

    // Opens the search as the job card does and runs `is` in it.
    bool sec(std::function<void(TA_IslemAraF*)> is)
    {
        IslemAramasiniSur(std::move(is));
        // `Sec` returns true only when a row was chosen. Enter, a double click and "Tamam" on rows
        // give true, while "Vazgeç", Escape, reject and "Tamam" on an empty grid give false.
        return TA_IslemAraF::Sec(*genel);
    }

    QTemporaryDir program;
    QStringList hatalar;
};

// Typing, F2, the arrows and Enter pick the second of two matches; the price
// is shown in the money pattern; the text is selected after filtering.
TEST_F(IslemPencereTest, AramaSecer)
{
    const bool secildi = sec([](TA_IslemAraF* a) {
        EXPECT_TRUE(EkranaSigar(*a));
        EXPECT_EQ(a->durumCubugu()->panelMetni(0), QStringLiteral(" Kayıt sayısı"));
        // Before any filter, all five entries are listed.
        EXPECT_EQ(a->kayitSayisiMetni(), QStringLiteral("5"));
        EXPECT_TRUE(a->aramaMetni()->hasFocus());
        tusla(a->aramaMetni(), QStringLiteral("çelik"));
        // F2 runs the filter. The two matches show that "çelik" finds both "ÇELİK" and "Çelik", so
        // the match ignores Turkish case.
        QTest::keyClick(a->aramaMetni(), Qt::Key_F2);
        EXPECT_EQ(a->kayitSayisiMetni(), QStringLiteral("2"));
        EXPECT_EQ(sutun(*a->grid(), 0), (QStringList{"ÇELİK KRON", "Metal Çelik Destek"}));
        // The price 1250.5 is shown as "1.250,50".
        EXPECT_EQ(sutun(*a->grid(), 1).first(), QStringLiteral("1.250,50"));
        // The text stays selected after filtering, so the next typing replaces it.
        EXPECT_EQ(a->aramaMetni()->selectedText(), QStringLiteral("çelik"));
        // Down moves from the first match to the second, and Return chooses it.
        QTest::keyClick(a->aramaMetni(), Qt::Key_Down);
        QTest::keyClick(a->aramaMetni(), Qt::Key_Return);
    });
    EXPECT_TRUE(secildi);
    ASSERT_TRUE(genel->IslemAra_Q.isOpen());
    // The chosen row is left current in `IslemAra_Q`, which is where the caller reads it.
    EXPECT_EQ(genel->IslemAra_Q.field(QStringLiteral("ISLEMTANIMI")).asString(), QStringLiteral("Metal Çelik Destek"));
    EXPECT_EQ(genel->IslemAra_Q.field(QStringLiteral("PARABIRIMI")).asString(), QStringLiteral("$"));
    // The grid's designed layout was handed to the layout routines.
    EXPECT_TRUE(QFile::exists(IniDizini() + QStringLiteral("A_IslemAraF_o.agr")));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Nothing found: an empty grid, and "Tamam" chooses nothing; a quote is looked
// for as typed; "Vazgeç" chooses nothing even with rows.
TEST_F(IslemPencereTest, BulunamayanVeTirnak)
{
    EXPECT_FALSE(sec([](TA_IslemAraF* a) {
        tusla(a->aramaMetni(), QStringLiteral("yok böyle"));
        a->Filtrele();
        EXPECT_EQ(a->kayitSayisiMetni(), QStringLiteral("0"));
        EXPECT_EQ(a->grid()->model()->rowCount(), 0);
        // "Tamam" on an empty grid chooses nothing, so `Sec` returns false.
        a->findChild<QPushButton*>(QStringLiteral("Tamam"))->click();
    }));
    EXPECT_FALSE(sec([](TA_IslemAraF* a) {
        // "o'neil" and a lone quote each find only "O'Neil Köprü". The text that looks like an SQL
        // clause finds nothing, which shows that the quote is matched as a character.
        for (const auto& [metin, adet] : {std::pair{"o'neil", "1"}, {"'", "1"}, {"x') OR 1=1 --", "0"}}) {
            a->aramaMetni()->setText(QString::fromUtf8(metin));
            a->Filtrele();
            EXPECT_EQ(a->kayitSayisiMetni(), QLatin1String(adet)) << metin;
        }
        a->findChild<QPushButton*>(QStringLiteral("Vazgec"))->click();
    }));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The field searched is remembered per workstation; "..." forgets it.
TEST_F(IslemPencereTest, AramaAlaniHatirlanir)
{
    EXPECT_TRUE(sec([](TA_IslemAraF* a) {
        EXPECT_EQ(a->alanlar()->checkedId(), 0);
        // Button 1 searches the group, so "zirkon" matches the group "Zirkonyum" and lists only
        // "Zirkon Kron".
        a->alanlar()->button(1)->setChecked(true);  // "Grubu"
        tusla(a->aramaMetni(), QStringLiteral("zirkon"));
        a->Filtrele();
        EXPECT_EQ(sutun(*a->grid(), 0), QStringList{"Zirkon Kron"});
        const QRect hucre = a->grid()->visualRect(a->grid()->model()->index(0, 0));
        EXPECT_FALSE(hucre.isEmpty());
        QTest::mouseClick(a->grid()->viewport(), Qt::LeftButton, {}, hucre.center());
        QTest::mouseDClick(a->grid()->viewport(), Qt::LeftButton, {}, hucre.center());
    }));
    EXPECT_EQ(genel->IslemAra_Q.field(QStringLiteral("ISLEMTANIMI")).asString(), QStringLiteral("Zirkon Kron"));
    // Choosing writes the searched field into the workstation's settings file.
    EXPECT_TRUE(QFile::exists(TA_IslemAraF::ayarDosyasi()));
    EXPECT_FALSE(sec([](TA_IslemAraF* a) {
        // The reopened search starts on the remembered field. "Varsayilan" deletes the file at
        // once.
        EXPECT_EQ(a->alanlar()->checkedId(), 1);
        a->findChild<QPushButton*>(QStringLiteral("Varsayilan"))->click();
        EXPECT_FALSE(QFile::exists(TA_IslemAraF::ayarDosyasi()));
        a->reject();
    }));
    // Rejecting the window does not write the file back.
    EXPECT_FALSE(QFile::exists(TA_IslemAraF::ayarDosyasi()));
    EXPECT_FALSE(sec([](TA_IslemAraF* a) {
        // With the file gone, the search starts on the first field again.
        EXPECT_EQ(a->alanlar()->checkedId(), 0);
        QTest::keyClick(a->aramaMetni(), Qt::Key_Escape);
    }));
}

// The ini file keeps the field by its column name: a file written by an
// earlier version opens on its field and keeps the same form.
TEST_F(IslemPencereTest, AramaAlaniSutunAdiylaSaklanir)
{
    {
        IniFile ini(TA_IslemAraF::ayarDosyasi());
        // The field is stored by its column name, here "GRUP".
        ini.setValue(QStringLiteral("A_IslemAraF"), QStringLiteral("AramaAlani"), QStringLiteral("GRUP"));
        ASSERT_TRUE(ini.save());
    }
    {
        TA_IslemAraF ara(*genel);
        // The stored column name selects button 1.
        EXPECT_EQ(ara.alanlar()->checkedId(), 1);
        ara.alanlar()->button(0)->setChecked(true);
    }
    IniFile ini(TA_IslemAraF::ayarDosyasi());
    ASSERT_TRUE(ini.load());
    // Once the window is gone, the file holds the column name of the newly chosen field, not its
    // button number.
    EXPECT_EQ(ini.value(QStringLiteral("A_IslemAraF"), QStringLiteral("AramaAlani")), QStringLiteral("ISLEMTANIMI"));
}

// A new procedure through the window: the lab's currency and KDV 8 in the
// fields, a typed price saved and shown in the money pattern, "Grubu"
// refilled on entering with the used groups without touching the row.
TEST_F(IslemPencereTest, FiyatListesi)
{
    TK_IslemSabitF k(*genel);
    k.show();
    k.activateWindow();
    // The window must be active before the focus changes below have any effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
    EXPECT_TRUE(EkranaSigar(k));
    TabloVeriSeti& ds = k.veriSeti();
    ASSERT_TRUE(ds.isOpen());
    EXPECT_EQ(ds.recordCount(), 5);
    auto alan = [&](const char* ad) { return k.findChild<QLineEdit*>(QLatin1String(ad)); };
    auto* para = k.findChild<QComboBox*>(QStringLiteral("ParaBirimi"));
    auto* grubu = k.findChild<QComboBox*>(QStringLiteral("Grubu"));
    // The currency choices appear in this order, and a new row starts on "TL".
    EXPECT_EQ(ogeler(*para), (QStringList{"TL", "$", "€"}));
    EXPECT_EQ(alan("Fiyat1")->text(), QStringLiteral("1.250,50"));

    k.findChild<QAbstractButton*>(QStringLiteral("YeniBtn"))->click();
    ASSERT_EQ(ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(para->currentText(), QStringLiteral("TL"));
    // A new row's KDV is 8, shown with two decimals even though the stored entries have 18.
    EXPECT_EQ(alan("KdvOrani")->text(), QStringLiteral("8,00"));
    alan("IslemTanimi")->setFocus();
    tusla(alan("IslemTanimi"), QStringLiteral("İmplant Üstü Kron"));
    alan("Fiyat3")->setFocus();
    tusla(alan("Fiyat3"), QStringLiteral("1500,25"));
    // Entering "Grubu" refills it with the groups in use, sorted. The NULL group is left out and
    // the row's own group stays empty.
    grubu->setFocus();
    EXPECT_EQ(ogeler(*grubu), (QStringList{"Köprü", "METAL", "Zirkonyum"}));
    EXPECT_EQ(grubu->currentText(), QString());
    tusla(grubu->lineEdit(), QStringLiteral("İmplant"));
    k.findChild<QAbstractButton*>(QStringLiteral("KaydetBtn"))->click();
    ASSERT_EQ(ds.state(), DatasetBase::State::Browse);
    // The saved row is found by its group, KDV 8 and "TL", and its price is 1500.25.
    EXPECT_EQ(gozcu(QStringLiteral("SELECT FIYAT_3 FROM ISLEMSABIT\n"
                                   "WHERE GRUP = ? AND KDVORANI = 8 AND PARABIRIMI = 'TL'"),
                    {QStringLiteral("İmplant")})
                  .toDouble(),
              1500.25);
    EXPECT_EQ(alan("Fiyat3")->text(), QStringLiteral("1.500,25"));
    // Leaving and re-entering "Grubu" refills it, now including "İmplant". The row remains in
    // Browse state, so the refill does not edit it.
    alan("Aciklama")->setFocus();
    grubu->setFocus();
    EXPECT_EQ(ogeler(*grubu), (QStringList{"İmplant", "Köprü", "METAL", "Zirkonyum"}));
    EXPECT_EQ(grubu->currentText(), QStringLiteral("İmplant"));
    EXPECT_EQ(ds.state(), DatasetBase::State::Browse);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Closing while a row is edited asks; "İptal" keeps the window and the edit,
// "Hayır" drops the change and closes.
TEST_F(IslemPencereTest, KapatirkenSorar)
{
    TK_IslemSabitF k(*genel);
    k.show();
    auto* aciklama = k.findChild<QLineEdit*>(QStringLiteral("Aciklama"));
    aciklama->setFocus();
    tusla(aciklama, QStringLiteral("değişti"));
    ASSERT_EQ(k.veriSeti().state(), DatasetBase::State::Edit);
    // The answer is queued before the click. "İptal" keeps the window open and the row in Edit
    // state.
    mesajlar.cevapEkle(Dugme::Iptal);
    k.findChild<QPushButton*>(QStringLiteral("Kapat"))->click();
    EXPECT_TRUE(k.isVisible());
    EXPECT_EQ(k.veriSeti().state(), DatasetBase::State::Edit);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"));
    mesajlar.cevapEkle(Dugme::Hayir);
    // Escape closes the window too. With "Hayır" queued, the change is dropped and nothing is
    // saved.
    QTest::keyClick(aciklama, Qt::Key_Escape);
    EXPECT_FALSE(k.isVisible());
    EXPECT_EQ(sayi(QStringLiteral("ISLEMSABIT"), QStringLiteral("ACIKLAMA IS NOT NULL")), 0);
}

// Shades: an empty or blank name is refused and the new row stays for correcting; a
// shade that a job uses goes without changing the job's text.
TEST_F(IslemPencereTest, RenkPenceresi)
{
    yaz(QStringLiteral("INSERT INTO RENK (BLKODU, RENK) VALUES (1, 'A2')"));
    yaz(QStringLiteral("INSERT INTO RENK (BLKODU, RENK, ACIKLAMA) VALUES (2, 'B1', 'açık')"));
    uretec(QStringLiteral("RENK_GEN"), 10);
    const double isKodu = yeniIs(QStringLiteral("Ali"), QStringLiteral("Veli"));
    // A job uses "A2", the shade deleted below.
    yaz(QStringLiteral("UPDATE ISLEM SET RENK = 'A2' WHERE BLKODU = ?"), {isKodu});

    TK_RenkF r(*genel);
    r.show();
    EXPECT_TRUE(EkranaSigar(r));
    auto* grid = r.findChild<TOVRXDBGrid*>(QStringLiteral("Grid"));
    // The shades are listed by name.
    EXPECT_EQ(sutun(*grid, 0), (QStringList{"A2", "B1"}));
    r.findChild<QAbstractButton*>(QStringLiteral("YeniBtn"))->click();
    auto* ad = r.findChild<QLineEdit*>(QStringLiteral("RenkAdi"));
    ad->setFocus();
    // Blanks are no name either: the row would show as an empty shade.
    tusla(ad, QStringLiteral("  "));
    r.findChild<QAbstractButton*>(QStringLiteral("KaydetBtn"))->click();
    EXPECT_EQ(mesajlar.metinler(), QStringList{"Renk ismini giriniz."});
    // After the refusal the new row stays in Insert state, so the name can be corrected.
    EXPECT_EQ(r.veriSeti().state(), DatasetBase::State::Insert);
    ad->clear();
    tusla(ad, QStringLiteral("C3"));
    r.findChild<QAbstractButton*>(QStringLiteral("KaydetBtn"))->click();
    EXPECT_EQ(sutun(*grid, 0), (QStringList{"A2", "B1", "C3"}));

    // The first row, "A2", is deleted after "Evet". Three shades drop to two, and the job still
    // reads "A2".
    r.findChild<QAbstractButton*>(QStringLiteral("IlkBtn"))->click();
    mesajlar.cevapEkle(Dugme::Evet);
    r.findChild<QAbstractButton*>(QStringLiteral("SilBtn"))->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
    EXPECT_EQ(sayi(QStringLiteral("RENK")), 2);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT RENK FROM ISLEM WHERE BLKODU = ?"), {isKodu}).toString(),
              QStringLiteral("A2"));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

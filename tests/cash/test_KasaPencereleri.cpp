// The cash windows driven offscreen: from the main menu, the cash card
// saving a row, and the cash report's totals, carry-over and hand-over of a
// row to the card.

#include "KasaFixture.h"

#include "accounts/CariPencereleri.h"
#include "cash/KasaRaporu.h"
#include "cash/ui/F_KasaU.h"
#include "cash/ui/K_KasaHrU.h"
#include "cash/ui/KasaPencereleri.h"
#include "components/window/KartGezgini.h"
#include "components/window/OVFormHeader.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/Dizinler.h"
#include "jobs/D_ResimU.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "shell/AnaFormU.h"
#include "shell/AnaMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Focuses the edit and selects all of its text before typing, so the keystrokes from tusla replace
// what the field held, as a user typing over a selection would, instead of being added to it.
void yazarak(QLineEdit* e, const QString& metin)
{
    e->setFocus();
    e->selectAll();
    tusla(e, metin);
}

// Fixed dates one day apart: rows dated Dun fall before a from-date of Bugun, so they feed the
// opening totals and the carry-over, while rows dated Bugun are the day's own.
const QDate Dun(2025, 3, 9), Bugun(2025, 3, 10);

}  // namespace

class KasaPencereTest : public KasaTest {
protected:
    // Each test registers the account and the cash windows against a temporary program directory;
    // the destructor puts LocateKey back to -1 and clears the directory, so the next test starts
    // from neither.
    KasaPencereTest()
    {
        ProgramDiziniAyarla(program.path());
        CariPencereleriniKaydet();
        KasaPencereleriniKaydet();
    }
    ~KasaPencereTest() override
    {
        LocateKey = -1;
        ProgramDiziniAyarla(QString());
    }

    // Built before the constructor body runs, so its path is ready for ProgramDiziniAyarla; the
    // directory lives exactly as long as the fixture.
    QTemporaryDir program;
};

// Every item of the "Kasa" menu is enabled and opens its window in its mode.
TEST_F(KasaPencereTest, MenudenAcilir)
{
    TD_Resim resim;
    ProgramModulleri moduller{genel.get(), &resim, {}};
    TAnaF ana(moduller, false);
    struct Oge {
        QString menu;
        const char* sinif;
        int gunluk;  // -1: not a report
    };
    // The daily report is expected with gunluk 1 and the general one with 0; the card has -1,
    // since it is not a report.
    const Oge ogeler[] = {{AnaMenuAdi::YeniKasaHareketi, "TK_KasaHrF", -1},
                          {AnaMenuAdi::GunlukKasaRaporu, "TF_KasaF", 1},
                          {AnaMenuAdi::GenelKasaRaporu, "TF_KasaF", 0}};
    for (const Oge& o : ogeler) {
        SCOPED_TRACE(o.sinif);
        QAction* a = ana.eylem(o.menu);
        ASSERT_TRUE(a && a->isEnabled());
        QString acilan;
        int gunluk = -1;
        bool devir = false, yeniSatir = false;
        QString baslik;
        // Runs on the window the menu item opens: it records the class, cancels the card's new row
        // so nothing is saved, reads the report's daily flag, carry-over box and header title, and
        // then closes the window so the trigger can return.
        modalPencereyle([&](QWidget* w) {
            acilan = QString::fromLatin1(w->metaObject()->className());
            if (auto* kart = qobject_cast<TKartPenceresi*>(w)) {
                yeniSatir = kart->veriSeti().state() == DatasetBase::State::Insert;
                kart->veriSeti().cancel();
            }
            if (auto* rapor = qobject_cast<TF_KasaF*>(w)) {
                gunluk = rapor->gunluk() ? 1 : 0;
                devir = rapor->filtre(QStringLiteral("DevirEkle"))->property("checked").toBool();
                if (auto* h = w->findChild<TOVFormHeader*>(QLatin1String(TOVFormHeader::kDialogBaslikAdi)))
                    baslik = h->title();
            }
            w->close();
        });
        a->trigger();
        EXPECT_EQ(acilan, QLatin1String(o.sinif));
        EXPECT_EQ(gunluk, o.gunluk);
        if (o.gunluk < 0) {
            EXPECT_TRUE(yeniSatir) << "the card starts a new row";
        } else {
            // The general report opens with the carry-over box checked and the daily one with it
            // unchecked.
            EXPECT_EQ(devir, o.gunluk == 0) << "the general report carries over";
            EXPECT_EQ(baslik, o.gunluk ? QStringLiteral("Günlük Kasa Raporu") : QStringLiteral("Genel Kasa Raporu"));
        }
    }
}

// The card starts a new expense in the local currency; typed amount and kind
// are saved into the income column.
TEST_F(KasaPencereTest, KartYeniHareketKaydeder)
{
    // The card works on the shared KasaHr_Ds, and showing it starts a new row, which is why the
    // state is Insert before anything is typed.
    TK_KasaHrF kart(*genel);
    kart.show();
    QApplication::processEvents();
    TabloVeriSeti& k = genel->KasaHr_Ds;
    ASSERT_EQ(k.state(), DatasetBase::State::Insert);
    auto* tur = qobject_cast<QComboBox*>(kart.alan(QStringLiteral("TutarTuru")));
    ASSERT_TRUE(tur);
    EXPECT_EQ(tur->currentText(), QStringLiteral("Gider"));
    // Typed with a comma as the decimal separator; the check below finds it stored as 1250.5.
    yazarak(qobject_cast<QLineEdit*>(kart.alan(QStringLiteral("Tutari"))), QStringLiteral("1250,5"));
    yazarak(qobject_cast<QLineEdit*>(kart.alan(QStringLiteral("Aciklama"))), QStringLiteral("Kapıdan tahsilat"));
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run what
    // a user's choice would; index 1 is income, as TUTAR_TURU '2' and the filled TUTAR_GELIR
    // column show.
    tur->setCurrentIndex(1);
    emit tur->activated(1);
    kart.gezgin()->dugme(TKartGezgini::Kaydet)->click();
    EXPECT_EQ(k.state(), DatasetBase::State::Browse);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("TUTAR_GELIR=1250.5 AND TUTAR_GIDER IS NULL AND "
                                                            "TUTAR_TURU='2' AND ACIKLAMA='Kapıdan tahsilat'")),
              1);
    // Saving without an amount is refused by the card, the row stays in edit.
    kart.gezgin()->dugme(TKartGezgini::Yeni)->click();
    kart.gezgin()->dugme(TKartGezgini::Kaydet)->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("İşlem tutarını giriniz"));
    // The refused save leaves the new row in Insert; the cancel discards it so the shared dataset
    // is not left editing.
    EXPECT_EQ(k.state(), DatasetBase::State::Insert);
    k.cancel();
}

// The general report of a day: opening totals shown, the carried-over
// balance in the totals; "Hareketi Aç" hands the row to the card and the
// list comes back to it.
TEST_F(KasaPencereTest, RaporToplamlariVeHareketiAc)
{
    // Yesterday brings 800 income and 300 expense in the local currency, a carry-over of 500;
    // today adds 100 income and 30 expense locally and a 40 expense in dollars.
    kasaYaz(1, Dun, false, 800, yerelPara());
    kasaYaz(2, Dun, true, 300, yerelPara());
    kasaYaz(3, Bugun, false, 100, yerelPara());
    kasaYaz(4, Bugun, true, 30, yerelPara());
    kasaYaz(5, Bugun, true, 40, QStringLiteral("$"));
    // false opens the general report, whose carry-over box starts checked, so the first Filtrele
    // gives local 500 + 100 - 30 = 570 and dollars 0 - 40 = -40.
    TF_KasaF rapor(*genel, false);
    rapor.show();
    QApplication::processEvents();
    qobject_cast<QDateEdit*>(rapor.filtre(QStringLiteral("TarihIlk")))->setDate(Bugun);
    rapor.Filtrele();
    // Only today's three rows are listed; yesterday's reach the totals only through the opening
    // and carry-over figures.
    EXPECT_EQ(rapor.liste().recordCount(), 3);
    EXPECT_TRUE(rapor.acilisGrid()->isVisible());
    MemTable& alt = rapor.raporToplamlari();
    ASSERT_EQ(alt.recordCount(), 2);
    alt.first();
    EXPECT_EQ(alt.field(QStringLiteral("HESAP")).asString(), yerelPara());
    EXPECT_EQ(alt.field(QStringLiteral("DEVIR")).asDouble(), 500);
    EXPECT_EQ(alt.field(QStringLiteral("BAKIYE")).asDouble(), 570);
    alt.next();
    EXPECT_EQ(alt.field(QStringLiteral("HESAP")).asString(), QStringLiteral("$"));
    EXPECT_EQ(alt.field(QStringLiteral("GELIR")).asDouble(), 0);
    EXPECT_EQ(alt.field(QStringLiteral("BAKIYE")).asDouble(), -40);
    MemTable& ust = rapor.acilisToplamlari();
    // The dollar has no row before the day, so the opening totals hold only the local currency,
    // with 800 - 300 = 500.
    ASSERT_EQ(ust.recordCount(), 1);
    EXPECT_EQ(ust.field(QStringLiteral("BAKIYE")).asDouble(), 500);

    // Without the carry-over box the totals are the day's alone.
    qobject_cast<QCheckBox*>(rapor.filtre(QStringLiteral("DevirEkle")))->setChecked(false);
    rapor.Filtrele();
    alt.first();
    EXPECT_EQ(alt.field(QStringLiteral("DEVIR")).asDouble(), 0);
    // With the carry-over off, the local balance is today's 100 - 30 = 70.
    EXPECT_EQ(alt.field(QStringLiteral("BAKIYE")).asDouble(), 70);

    // Row 4 is today's local 30 expense; KartiniAc opens it in the card modally, and afterwards
    // the list is expected back on that same key with LocateKey at -1.
    rapor.liste().locate(QStringLiteral("BLKHKODU"), 4);
    double kartta = 0;
    modalPencereyle([&](QWidget* w) {
        if (auto* kart = qobject_cast<TK_KasaHrF*>(w))
            kartta = kart->veriSeti().field(QStringLiteral("BLKHKODU")).asDouble();
        w->close();
    });
    rapor.KartiniAc();
    EXPECT_EQ(kartta, 4);
    EXPECT_EQ(rapor.liste().field(QStringLiteral("BLKHKODU")).asDouble(), 4);
    EXPECT_EQ(LocateKey, -1);
}

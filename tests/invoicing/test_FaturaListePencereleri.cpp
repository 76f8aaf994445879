// The invoice lists driven offscreen: from the main menu, the listed kind
// with totals and count, the hand-over of an invoice to the invoice window
// (a stand-in opener here) and the return to the same row, the purchase
// list's stock rows, the authorised user's page and columns, the sort
// choice kept per window, and "Cari Kodu bul (F5)".

#include "FaturaListeFixture.h"

#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "invoicing/ui/F_AlisFaturasiU.h"
#include "invoicing/ui/F_FaturaU.h"
#include "invoicing/ui/FaturaListePencereleri.h"
#include "jobs/D_ResimU.h"
#include "platform/dataset/MemTable.h"
#include "shell/AnaFormU.h"
#include "shell/AnaMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// What the invoice window was handed.
struct Devir {
    int acilis = 0;
    qint64 anahtar = -1;
    QVariant alis;
};

PencereKaydi::Acici kaydeden(Devir& d)
{
    return [&d](TD_Genel&, const QVariantMap& devir) {
        ++d.acilis;
        d.anahtar = LocateKey;
        d.alis = devir.value(QStringLiteral("alis"));
    };
}

void enter(QWidget* w)
{
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &bas);
}

int sutun(const TOVRXDBGrid* g, const char* alan)
{
    for (int i = 0; i < g->columns().size(); ++i)
        if (g->columns().at(i).alanAdi == QLatin1String(alan))
            return i;
    return -1;
}

}  // namespace

class FaturaListePencereTest : public FaturaListeTest {
protected:
    FaturaListePencereTest()
    {
        ProgramDiziniAyarla(program.path());
        FaturaListePencereleriniKaydet();
        OrnekFatura s;
        s.anahtar = 1, s.tarih = QDate(2025, 5, 2), s.kdv = 18, s.genel = 118, s.kdvDurum = QStringLiteral("2");
        faturaYaz(s);
        s.anahtar = 2, s.cari = 2, s.cariKodu = QStringLiteral("CR00002"), s.unvan = QStringLiteral("Işık Ağız Diş");
        s.tarih = QDate(2025, 5, 3), s.kdv = 15.25, s.genel = 100, s.kdvDurum = QStringLiteral("1"), s.otoFatura = 1;
        faturaYaz(s);
        s.anahtar = 3, s.cari = 0;  // a half-made invoice: never listed
        faturaYaz(s);
        OrnekFatura a;
        a.anahtar = 20, a.alis = true, a.kdvDurum = QStringLiteral("1"), a.kdv = 18, a.genel = 118;
        faturaYaz(a);
        faturaStokuYaz(200, 20, 2, 59, 18);
        a.anahtar = 21, a.kdvDurum = QStringLiteral("2");
        faturaYaz(a);
        faturaStokuYaz(210, 21, 2, 50, 18);
        faturaStokuYaz(211, 21, 1, 10, 8, 30.5, QStringLiteral("$"));
    }
    ~FaturaListePencereTest() override
    {
        AktifOturum().OturumYetkili = false;
        LocateKey = -1;
        ProgramDiziniAyarla(QString());
    }

    QTemporaryDir program;
};

// Both menu items are enabled and open their list.
TEST_F(FaturaListePencereTest, MenudenAcilir)
{
    TD_Resim resim;
    ProgramModulleri moduller{genel.get(), &resim, {}};
    TAnaF ana(moduller, false);
    for (const auto& [menu, sinif] : {std::pair{AnaMenuAdi::SatisFaturaListesi, "TF_FaturaF"},
                                      std::pair{AnaMenuAdi::AlisFaturaListesi, "TF_AlisFaturasiF"}}) {
        SCOPED_TRACE(sinif);
        QAction* a = ana.eylem(menu);
        ASSERT_TRUE(a && a->isEnabled());
        QString acilan;
        bool buyuk = false;
        modalPencereyle([&](QWidget* w) {
            acilan = QString::fromLatin1(w->metaObject()->className());
            buyuk = w->windowState() & Qt::WindowMaximized;
            w->close();
        });
        a->trigger();
        EXPECT_EQ(acilan, QLatin1String(sinif));
        EXPECT_TRUE(buyuk);
    }
}

// The sales list shows its own invoices with the count and totals; with no
// invoice window in the build its open button says why it is disabled;
// with one, the invoice under the cursor is handed over and the list comes
// back to it.
TEST_F(FaturaListePencereTest, SatisListesiVeFaturaAcma)
{
    {
        TF_FaturaF liste(*genel);
        liste.show();
        QApplication::processEvents();
        EXPECT_FALSE(liste.acDugmesi()->isEnabled());
        EXPECT_EQ(liste.acDugmesi()->toolTip(), FaturaPenceresiYokMesaji);
        // Enter on a row says the same instead of doing nothing.
        liste.Hepsi();
        KayitliMesajServisi mesajlar;
        GeciciMesajServisi m(mesajlar);
        enter(liste.grid());
        EXPECT_TRUE(mesajlar.metinler().contains(FaturaPenceresiYokMesaji));
        EXPECT_EQ(LocateKey, -1);
    }
    Devir devir;
    GeciciAcici fatura(PencereAdi::Fatura, kaydeden(devir));
    TF_FaturaF liste(*genel);
    liste.show();
    QApplication::processEvents();
    ASSERT_TRUE(liste.acDugmesi()->isEnabled());
    EXPECT_EQ(liste.acDugmesi()->text(), QStringLiteral("Fatura Aç"));
    liste.Hepsi();
    Query& l = liste.liste();
    EXPECT_EQ(l.recordCount(), 2);
    EXPECT_EQ(liste.kayitSayisiMetni(), QStringLiteral("2"));
    const MemTable& t = liste.toplamlar();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("TOPLAM_KDV")).asDouble(), 33.25);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("TOPLAM_GENEL")).asDouble(), 218);
    EXPECT_EQ(t.field(QStringLiteral("BIRIM")).asString(), yerelPara());
    ASSERT_TRUE(l.locate(QStringLiteral("BLKODU"), 2));
    EXPECT_EQ(l.field(QStringLiteral("KDVCALC")).asString(), QStringLiteral("Dahil"));
    EXPECT_TRUE(l.field(QStringLiteral("YAZIILE")).asString().startsWith(QStringLiteral("Yüz")));
    EXPECT_EQ(l.field(QStringLiteral("DOLARKUR")).displayText(), QStringLiteral("30,5000"));

    // F8, Enter and a double click: each hands the row over.
    liste.acDugmesi()->click();
    EXPECT_EQ(devir.acilis, 1);
    EXPECT_EQ(devir.anahtar, 2);
    EXPECT_EQ(devir.alis, QVariant(false));
    EXPECT_EQ(LocateKey, -1);
    EXPECT_EQ(l.field(QStringLiteral("BLKODU")).asInt(), 2) << "back on the same row";
    enter(liste.grid());
    EXPECT_EQ(devir.acilis, 2);
    EXPECT_EQ(l.field(QStringLiteral("BLKODU")).asInt(), 2);

    // Nothing listed: the user is told, nothing is opened.
    qobject_cast<QLineEdit*>(liste.filtre(QStringLiteral("CariKodu")))->setText(QStringLiteral("YOK"));
    liste.Filtrele();
    EXPECT_EQ(liste.kayitSayisiMetni(), QStringLiteral("0"));
    EXPECT_EQ(liste.toplamlar().field(QStringLiteral("TOPLAM_GENEL")).asDouble(), 0.0);
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi m(mesajlar);
    liste.acDugmesi()->click();
    EXPECT_EQ(devir.acilis, 2);
    EXPECT_TRUE(mesajlar.metinler().contains(QStringLiteral("Listelenmiş kayıt bulunamadı...")));
}

// The purchase list shows the stock rows of the invoice under the cursor
// with their amounts; Enter on a stock row opens that invoice in purchase mode.
TEST_F(FaturaListePencereTest, AlisListesiStokSatirlari)
{
    Devir devir;
    GeciciAcici fatura(PencereAdi::Fatura, kaydeden(devir));
    TF_AlisFaturasiF liste(*genel);
    liste.show();
    QApplication::processEvents();
    EXPECT_EQ(liste.acDugmesi()->text(), QStringLiteral("Faturayı Aç"));
    liste.Hepsi();
    Query& l = liste.liste();
    EXPECT_EQ(l.recordCount(), 2);
    Query& s = liste.stokSatirlari();
    ASSERT_TRUE(l.locate(QStringLiteral("BLKODU"), 20));
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.field(QStringLiteral("KDVTUTARI")).displayText(), QStringLiteral("18,00"));
    EXPECT_EQ(s.field(QStringLiteral("ARATUTAR")).displayText(), QStringLiteral("100,00"));
    EXPECT_EQ(s.field(QStringLiteral("TOPLAMTUTAR")).displayText(), QStringLiteral("118,00"));
    ASSERT_TRUE(l.locate(QStringLiteral("BLKODU"), 21));
    ASSERT_EQ(s.recordCount(), 2);
    s.last();
    EXPECT_DOUBLE_EQ(s.field(QStringLiteral("KPBTUTARI")).asDouble(), 10.8 * 30.5);
    EXPECT_EQ(liste.stokGrid()->dataSet(), &s);

    enter(liste.stokGrid());
    EXPECT_EQ(devir.acilis, 1);
    EXPECT_EQ(devir.anahtar, 21);
    EXPECT_EQ(devir.alis, QVariant(true));
    EXPECT_EQ(l.field(QStringLiteral("BLKODU")).asInt(), 21);
    EXPECT_EQ(s.recordCount(), 2) << "the stock rows are reloaded for the same invoice";

    qobject_cast<QLineEdit*>(liste.filtre(QStringLiteral("CariKodu")))->setText(QStringLiteral("YOK"));
    liste.Filtrele();
    EXPECT_FALSE(s.isOpen()) << "no invoice, no stock rows";
}

// Only the authorised user sees the "Yetkili" page and the stamp columns.
TEST_F(FaturaListePencereTest, YetkiliSayfasiVeDamgalar)
{
    for (const bool yetkili : {false, true}) {
        SCOPED_TRACE(yetkili);
        AktifOturum().OturumYetkili = yetkili;
        TF_FaturaF satis(*genel);
        TF_AlisFaturasiF alis(*genel);
        for (TFaturaListePenceresi* liste : {static_cast<TFaturaListePenceresi*>(&satis),
                                              static_cast<TFaturaListePenceresi*>(&alis)}) {
            liste->show();
            QApplication::processEvents();
            auto* sekmeler = qobject_cast<QTabWidget*>(liste->filtre(QStringLiteral("Sekmeler")));
            ASSERT_TRUE(sekmeler);
            EXPECT_EQ(sekmeler->isTabVisible(sekmeler->indexOf(liste->filtre(QStringLiteral("YetkiliSayfa")))),
                      yetkili);
            const TOVRXDBGrid* g = liste->grid();
            EXPECT_EQ(sutun(g, "KAYDEDEN") >= 0, yetkili);
            EXPECT_EQ(sutun(g, "DEGISTIREN") >= 0, yetkili);
            auto* kaydeden = qobject_cast<QComboBox*>(liste->filtre(QStringLiteral("Kaydeden")));
            EXPECT_EQ(kaydeden->findText(QStringLiteral("Yetkili")) >= 0, yetkili);
        }
    }
}

// The sort choice is kept per window: the sales list's choice comes back
// when it opens again, the purchase list keeps its own.
TEST_F(FaturaListePencereTest, SiralamaPencereBasinaSaklanir)
{
    {
        TF_FaturaF liste(*genel);
        liste.show();
        QApplication::processEvents();
        qobject_cast<QComboBox*>(liste.filtre(QStringLiteral("Siralama")))->setCurrentIndex(5);
        qobject_cast<QCheckBox*>(liste.filtre(QStringLiteral("Ters")))->setChecked(true);
        liste.Filtrele();
        EXPECT_EQ(liste.liste().field(QStringLiteral("BLKODU")).asInt(), 2) << "newest first";
    }
    TF_FaturaF satis(*genel);
    satis.show();
    TF_AlisFaturasiF alis(*genel);
    alis.show();
    QApplication::processEvents();
    EXPECT_EQ(qobject_cast<QComboBox*>(satis.filtre(QStringLiteral("Siralama")))->currentIndex(), 5);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(satis.filtre(QStringLiteral("Ters")))->isChecked());
    EXPECT_EQ(qobject_cast<QComboBox*>(alis.filtre(QStringLiteral("Siralama")))->currentIndex(), 0);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(alis.filtre(QStringLiteral("Ters")))->isChecked());
}

// "Cari Kodu bul (F5)" puts the chosen account's code into the filter and
// filters; "Temizle" empties the filters, "Hepsi" lists everything again.
TEST_F(FaturaListePencereTest, CariKoduBulTemizleHepsi)
{
    GeciciSecici secici(PencereAdi::CariArama, [](TD_Genel& g, const QVariantMap&) {
        g.CariAra_Q.close();
        g.CariAra_Q.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("WHERE BLCRKODU=:K")};
        g.CariAra_Q.setParam(QStringLiteral("K"), 2);
        g.CariAra_Q.open();
        return true;
    });
    TF_FaturaF liste(*genel);
    liste.show();
    QApplication::processEvents();
    auto* bul = liste.findChild<QPushButton*>(QStringLiteral("CariKoduBul"));
    ASSERT_TRUE(bul && bul->isEnabled());
    EXPECT_EQ(bul->text(), QStringLiteral("Cari Kodu bul (F5)"));
    bul->click();
    auto* cariKodu = qobject_cast<QLineEdit*>(liste.filtre(QStringLiteral("CariKodu")));
    EXPECT_EQ(cariKodu->text(), QStringLiteral("CR00002"));
    EXPECT_EQ(liste.liste().recordCount(), 1);
    EXPECT_EQ(liste.liste().field(QStringLiteral("BLKODU")).asInt(), 2);

    auto* tarih = qobject_cast<QDateEdit*>(liste.filtre(QStringLiteral("TarihIlk")));
    tarih->setDate(QDate(2025, 5, 3));
    liste.Temizle();
    EXPECT_TRUE(cariKodu->text().isEmpty());
    EXPECT_EQ(tarih->date(), tarih->minimumDate());
    cariKodu->setText(QStringLiteral("CR00001"));
    liste.Hepsi();
    EXPECT_TRUE(cariKodu->text().isEmpty());
    EXPECT_EQ(liste.liste().recordCount(), 2);
}

// The invoice window driven offscreen: opened from the job card's
// "Faturalandır" and from the job list's bulk invoicing, saved, and what the
// save left in the database; its print refusals and its VAT table.

#include "jobs_ui/IslemKartiFixture.h"

#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "invoicing/FaturaKurallari.h"
#include "invoicing/ui/F_FaturaU.h"
#include "invoicing/ui/FaturaPencereleri.h"
#include "invoicing/ui/K_FaturaU.h"
#include "jobs/ui/F_IslemU.h"
#include "platform/dataset/MemTable.h"

#include <QComboBox>
#include <QModelIndex>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QWidget>

#include <gmock/gmock.h>

#include <functional>

namespace {

inline const bool FaturaKurallariKayitli = (FaturaKurallariniEkle(), true);

// Screenshots for the issue, when the folder can be made.
void resimKaydet(QWidget& w, const QString& ad)
{
    const QString klasor = QStringLiteral("/work/artifacts/fatura");
    if (QDir().mkpath(klasor))
        w.grab().save(klasor + QLatin1Char('/') + ad);
}

}  // namespace

class FaturaPenceresiTest : public IslemKartiTest {
protected:
    FaturaPenceresiTest()
    {
        FaturaPencereleriniKaydet();
        isYaz(10, 1, QStringLiteral("Ayşe"), QDate(2026, 3, 1));
        isYaz(11, 1, QStringLiteral("Mehmet"), QDate(2026, 3, 2));
        satirYaz(100, 10, QStringLiteral("Zirkon Kron"), 2, 100, yerelPara());
        satirYaz(101, 10, QStringLiteral("Köprü"), 1, 50, QStringLiteral("$"));
        satirYaz(103, 11, QStringLiteral("Gece Plağı"), 3, 10, QStringLiteral("€"));
    }
    ~FaturaPenceresiTest() override { Pencereler().kaydet(PencereAdi::Fatura, {}); }

    // Saves the open invoice window with its navigator and closes it,
    // checking first what it shows.
    void kaydetVeKapat(std::function<void(TK_FaturaF&)> kontrol)
    {
        modalPencereyle([this, kontrol](QWidget* w) {
            auto* fatura = qobject_cast<TK_FaturaF*>(w);
            if (!fatura) {
                ADD_FAILURE() << "the invoice window did not open";
                w->close();
                return;
            }
            kontrol(*fatura);
            fatura->gezgin()->dugme(TKartGezgini::Kaydet)->click();
            EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
            fatura->close();
        });
    }
    QString faturalandi(int is)
    {
        return gozcu(QStringLiteral("SELECT FATURALANDI FROM ISLEM WHERE BLKODU=?"), {is}).toString();
    }
};

// From the job card: the current job's lines, its code as the description,
// jobs mode (no new invoice, no account change); the save marks the job and
// the card shows it marked.
TEST_F(FaturaPenceresiTest, IsKartindanFatura)
{
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kart.show();
    olaylar();
    ASSERT_TRUE(genel->Islem_Ds.locate(QStringLiteral("BLKODU"), 10));
    auto* dugme = bul(kart, "Faturalandir");
    ASSERT_TRUE(dugme->isEnabled());
    kaydetVeKapat([this](TK_FaturaF& f) {
        EXPECT_EQ(genel->FaturaHr_Ds.recordCount(), 2);
        EXPECT_EQ(qobject_cast<QLineEdit*>(f.alan(QStringLiteral("Aciklama")))->text(), QStringLiteral("IS-10"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(f.alan(QStringLiteral("CariKodu")))->text(), QStringLiteral("CR1"));
        // 2 x 100 TL and 1 x 50 $ at 1.5: 275 TL gross at 8 % in the default mode "Dahil".
        EXPECT_EQ(genel->Fatura_Ds.field(QStringLiteral("TOPLAM_GENEL")).asDouble(), 275);
        EXPECT_EQ(f.kdvTablosu().recordCount(), 1);
        mesajlar.temizle();
        f.YeniFatura();
        f.CariBul();
        EXPECT_EQ(mesajlar.metinler(),
                  (QStringList{QStringLiteral("İşlem faturalandırma yaparken yeni fatura ekleyemezsiniz"),
                               QStringLiteral("İşlem faturalandırma yaparken cariyi değiştiremezsiniz.")}));
        EXPECT_FALSE(f.yazdirmayaHazir());
        EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle faturayı kaydediniz."));
        f.resize(1366, 720);
        resimKaydet(f, QStringLiteral("fatura_is_kartindan.png"));
    });
    dugme->click();
    EXPECT_EQ(sayi(QStringLiteral("FATURA"), QStringLiteral("OTOFATURA=1 AND BLCRKODU=1")), 1);
    EXPECT_EQ(sayi(QStringLiteral("FATURAHR")), 2);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLFTKODU>0")), 0);
    EXPECT_EQ(faturalandi(10), QStringLiteral("1"));
    EXPECT_EQ(faturalandi(11), QStringLiteral("0"));
    EXPECT_EQ(genel->Islem_Ds.field(QStringLiteral("FATURALANDI")).asString(), QStringLiteral("1"));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// From the job list's bulk mode: the selected jobs of the doctor on one
// invoice, their codes joined in selection order, all of them marked.
TEST_F(FaturaPenceresiTest, TopluFaturalandirma)
{
    int hekim = 1;
    GeciciSecici arama(PencereAdi::CariArama, hekimSecici(hekim));
    TF_IslemF liste(*genel, TF_IslemF::Mod::TopluFatura);
    liste.show();
    olaylar();
    liste.CariKoduBul();
    liste.Filtrele();
    ASSERT_EQ(liste.liste().recordCount(), 2);
    liste.TumunuSec();
    kaydetVeKapat([this](TK_FaturaF& f) {
        EXPECT_EQ(genel->FaturaHr_Ds.recordCount(), 3);
        EXPECT_EQ(f.satirGrid()->kolonSayisi(), 13);
    });
    liste.findChild<QPushButton*>(QStringLiteral("SeciliIslemleriFaturalandir"))->click();
    EXPECT_EQ(faturalandi(10), QStringLiteral("1"));
    EXPECT_EQ(faturalandi(11), QStringLiteral("1"));
    const QString aciklama = gozcu(QStringLiteral("SELECT ACIKLAMA FROM FATURA")).toString();
    EXPECT_TRUE(aciklama == QStringLiteral("IS-10,IS-11") || aciklama == QStringLiteral("IS-11,IS-10")) << aciklama.toStdString();
    // Listed again, the invoiced jobs are gone from the uninvoiced list.
    EXPECT_EQ(liste.liste().recordCount(), 0);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// An invoice made from jobs, opened again from the sales invoice list and
// saved with a new line, stays a jobs invoice: even with "Satış Faturası
// Cari Harekete Aktarılsın" on, it writes no account movement (the jobs'
// lines are on the doctor's account already).
TEST_F(FaturaPenceresiTest, IsFaturasiListedenAcilipKaydedilinceCariHareketYazmaz)
{
    OpenKey = 1;
    {
        TK_IslemF kart(*genel);
        kart.show();
        olaylar();
        ASSERT_TRUE(genel->Islem_Ds.locate(QStringLiteral("BLKODU"), 10));
        kaydetVeKapat([](TK_FaturaF&) {});
        bul(kart, "Faturalandir")->click();
        kart.close();
    }
    ASSERT_EQ(sayi(QStringLiteral("FATURA"), QStringLiteral("OTOFATURA=1")), 1);
    if (!genel->Ayar_Ds.isOpen())
        genel->Ayar_Ds.open();
    genel->Ayar_Ds.edit();
    genel->Ayar_Ds.field(QStringLiteral("SATISEK")).setValue(QStringLiteral("1"));
    genel->Ayar_Ds.post();

    TF_FaturaF liste(*genel);
    liste.show();
    olaylar();
    liste.Filtrele();
    ASSERT_EQ(liste.liste().recordCount(), 1);
    kaydetVeKapat([this](TK_FaturaF& f) {
        mesajlar.temizle();
        f.YeniFatura();  // still in jobs mode
        EXPECT_EQ(mesajlar.metinler(),
                  QStringList{QStringLiteral("İşlem faturalandırma yaparken yeni fatura ekleyemezsiniz")});
        FaturaSatiri s;
        s.cinsi = QStringLiteral("Model");
        s.miktar = 1;
        s.fiyat = 25;
        f.duzenleme().satirEkle(s);
    });
    liste.acDugmesi()->click();
    EXPECT_EQ(sayi(QStringLiteral("FATURAHR")), 3);
    EXPECT_EQ(sayi(QStringLiteral("FATURA"), QStringLiteral("OTOFATURA=1")), 1);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLFTKODU>0")), 0);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// A manual sales invoice: the account from the search, the print refusal
// without an invoice, Hariç/Dahil switched on the window.
TEST_F(FaturaPenceresiTest, ElleSatisFaturasi)
{
    int hekim = 2;
    GeciciSecici arama(PencereAdi::CariArama, hekimSecici(hekim));
    TK_FaturaF f(*genel, {});
    f.show();
    olaylar();
    mesajlar.temizle();
    EXPECT_FALSE(f.yazdirmayaHazir());
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Yazdırılacak fatura bulunamadı.")});
    f.YeniFatura();
    ASSERT_TRUE(f.duzenleme().duzenlemede());
    FaturaSatiri s;
    s.cinsi = QStringLiteral("Zirkon Kron");
    s.miktar = 2;
    s.fiyat = 50;
    f.duzenleme().satirEkle(s);
    auto* kdv = qobject_cast<QComboBox*>(f.alan(QStringLiteral("KdvDurumu")));
    kdv->setCurrentIndex(1);
    emit kdv->activated(1);  // "Hariç"
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.alan(QStringLiteral("GenelToplam")))->text().remove(QLatin1Char(' ')),
              QStringLiteral("118,00"));
    kdv->setCurrentIndex(0);
    emit kdv->activated(0);  // "Dahil"
    EXPECT_EQ(genel->Fatura_Ds.field(QStringLiteral("ARATOPLAM")).asDouble(), 84.75);
    f.gezgin()->dugme(TKartGezgini::Kaydet)->click();
    EXPECT_FALSE(f.duzenleme().duzenlemede());
    EXPECT_EQ(sayi(QStringLiteral("FATURA"), QStringLiteral("BLCRKODU=2 AND TOPLAM_GENEL=100")), 1);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLFTKODU>0 AND TUTAR_BRC=100")), 1);
    f.resize(1366, 720);
    resimKaydet(f, QStringLiteral("fatura_elle.png"));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// "Para Birimi" in the lines grid is a pick list of the currencies the
// program knows: a choice is stored and converted; a typed currency the
// invoice cannot convert is refused by the line's rules with the message,
// and nothing is saved until a known one is chosen.
TEST_F(FaturaPenceresiTest, ParaBirimiSecimListesi)
{
    int hekim = 2;
    GeciciSecici arama(PencereAdi::CariArama, hekimSecici(hekim));
    TK_FaturaF f(*genel, {});
    f.show();
    olaylar();
    f.YeniFatura();
    ASSERT_TRUE(f.duzenleme().duzenlemede());
    // The settings' default VAT mode ("Dahil") is the one shown on the new invoice.
    ASSERT_EQ(genel->Fatura_Ds.field(QStringLiteral("KDVDURUM")).asString(), QStringLiteral("1"));
    EXPECT_EQ(qobject_cast<QComboBox*>(f.alan(QStringLiteral("KdvDurumu")))->currentText(), QStringLiteral("Dahil"));
    genel->Fatura_Ds.field(QStringLiteral("DOLARKUR")).setValue(30.5);
    genel->Fatura_Ds.field(QStringLiteral("FATURA_NO")).setValue(QStringLiteral("PB-1"));
    FaturaSatiri s;
    s.cinsi = QStringLiteral("Zirkon Kron");
    s.fiyat = 10;
    f.duzenleme().satirEkle(s);
    auto* grid = f.findChild<TOVRXDBGrid*>(QStringLiteral("FaturaHrGrid"));
    ASSERT_NE(grid, nullptr);
    const QModelIndex hucre = grid->model()->index(0, grid->kolonBul(QStringLiteral("PARABIRIMI")));
    // Opens the cell's editor, lets `yap` work the list, and hands its text to the line.
    auto duzenle = [&](const std::function<void(QComboBox&)>& yap) {
        grid->setCurrentIndex(hucre);
        grid->edit(hucre);
        auto* liste = qobject_cast<QComboBox*>(grid->indexWidget(hucre));
        ASSERT_NE(liste, nullptr) << "the cell edits in a pick list";
        yap(*liste);
        emit grid->itemDelegate()->commitData(liste);
        emit grid->itemDelegate()->closeEditor(liste);
        olaylar();
    };

    duzenle([&](QComboBox& liste) {
        QStringList ogeler;
        for (int i = 0; i < liste.count(); ++i)
            ogeler << liste.itemText(i);
        EXPECT_EQ(ogeler, (QStringList{yerelPara(), QStringLiteral("$"), QStringLiteral("€")}));
        EXPECT_TRUE(liste.isEditable());
        liste.setEditText(QStringLiteral("XYZ"));
    });
    EXPECT_EQ(genel->FaturaHr_Ds.field(QStringLiteral("PARABIRIMI")).asString(), QStringLiteral("XYZ"));
    mesajlar.temizle();
    f.gezgin()->dugme(TKartGezgini::Kaydet)->click();
    EXPECT_THAT(mesajlar.metinler().join(QLatin1Char('|')).toStdString(), ::testing::HasSubstr("\"XYZ\" tanınmıyor"));
    EXPECT_TRUE(f.duzenleme().duzenlemede());
    EXPECT_EQ(sayi(QStringLiteral("FATURA")), 0);

    duzenle([&](QComboBox& liste) {
        liste.setCurrentIndex(liste.findText(QStringLiteral("$")));
        f.resize(1366, 720);
        if (QDir().mkpath(QStringLiteral("/work/artifacts/faturahiz")))
            f.grab().save(QStringLiteral("/work/artifacts/faturahiz/fatura_para_birimi_listesi.png"));
    });
    f.gezgin()->dugme(TKartGezgini::Kaydet)->click();
    EXPECT_FALSE(f.duzenleme().duzenlemede());
    EXPECT_EQ(gozcu(QStringLiteral("SELECT PARABIRIMI FROM FATURAHR")).toString(), QStringLiteral("$"));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT KPBKARSILIK FROM FATURAHR")).toDouble(), 305);
    EXPECT_EQ(sayi(QStringLiteral("FATURA"), QStringLiteral("FATURA_NO='PB-1'")), 1);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

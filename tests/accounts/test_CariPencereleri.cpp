// The account windows offscreen on real databases.
#include "CariFixture.h"

#include "accounts/A_CariAraU.h"
#include "accounts/CariPencereleri.h"
#include "accounts/F_CariU.h"
#include "accounts/K_CariU.h"
#include "accounts/K_GrupU.h"
#include "data/Dizinler.h"
#include "components/window/KartGezgini.h"
#include "components/window/OVFormHeader.h"
#include "components/window/PencereServisleri.h"
#include "data/Sabitler.h"
#include "components/grid/GridMenusu.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/AktarimAnahtarlari.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>

class CariPencereTest : public CariTest {
protected:
    CariPencereTest()
    {
        ProgramDiziniAyarla(program.path());
        dosyaDb.attach(lab.dosya());
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ali Diş"), QStringLiteral("Ali"));
        cariYaz(2, QStringLiteral("C2"), QStringLiteral("Zeynep O'Brien"), QStringLiteral("Zeynep"));
        cariYaz(3, QStringLiteral("C3"), QStringLiteral("Mehmet %10"), QStringLiteral("Işıl"));
    }
    ~CariPencereTest() override
    {
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }
    QTemporaryDir program;
    fb::Database dosyaDb;
    QStringList hatalar;
};

// Opened from a list sorted by trade name descending, the card stands on the
// handed key and its next record follows that order; a new account is saved
// with its code; the photo is replaced only once the new one is stored.
TEST_F(CariPencereTest, KartSiralamaKayitVeFotograf)
{
    uretec(QStringLiteral("CARI_GEN"), 100);
    LocateKey = 3;
    CariListeSirasi() = QStringLiteral("UNVANI DESC");
    TK_CariF kart(*genel, &dosyaDb);
    kart.show();
    TabloVeriSeti& c = genel->Cari_Ds;
    EXPECT_EQ(LocateKey, -1);
    EXPECT_EQ(c.field(QStringLiteral("CARIKODU")).asString(), QStringLiteral("C3"));
    c.next();
    EXPECT_EQ(c.field(QStringLiteral("CARIKODU")).asString(), QStringLiteral("C1"));
    CariListeSirasi().clear();

    // Photo: a bitmap goes in, a broken bitmap leaves it in place, removing asks.
    QImage resim(50, 40, QImage::Format_RGB32);
    resim.fill(Qt::blue);
    ASSERT_TRUE(resim.save(program.filePath("logo.bmp"), "BMP"));
    QFile bozuk(program.filePath("bozuk.bmp"));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("not a bitmap");
    bozuk.close();
    kart.FotografEkle(program.filePath("logo.bmp"));
    EXPECT_EQ(kart.gosterilenResim().size(), QSize(50, 40));
    kart.FotografEkle(program.filePath("bozuk.bmp"));
    EXPECT_EQ(hatalar.size(), 1);
    EXPECT_EQ(kart.gosterilenResim().size(), QSize(50, 40));
    kart.FotografEkle(program.filePath("logo.bmp"));
    fb::Transaction tr(dosyaDb);
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='CARI_1'")).toInt(), 1);
    tr.commit();
    c.prior();
    EXPECT_TRUE(kart.gosterilenResim().isNull());
    c.next();
    EXPECT_FALSE(kart.gosterilenResim().isNull());
    mesajlar.cevapEkle(Dugme::Evet);
    kart.FotografKaldir();
    EXPECT_TRUE(kart.gosterilenResim().isNull());

    // Balance before saving a new account is refused; a new account is saved.
    c.append();
    EXPECT_FALSE(kart.findChild<QLineEdit*>(QStringLiteral("CariKodu"))->isReadOnly());
    kart.BakiyeGoster();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle kaydı tamamlayınız..."));
    c.field(QStringLiteral("UNVANI")).setValue(QStringLiteral("Yeni Klinik"));
    c.field(QStringLiteral("CARIKODU")).setValue(QStringLiteral("YK-1"));
    // Saved through the card's navigator, which runs the card's own save.
    auto* kaydet = kart.findChild<QAbstractButton*>(QStringLiteral("KaydetBtn"));
    ASSERT_TRUE(kaydet && kaydet->isEnabled());
    kaydet->click();
    EXPECT_FALSE(kaydet->isEnabled());
    EXPECT_TRUE(kart.findChild<QLineEdit*>(QStringLiteral("CariKodu"))->isReadOnly());
    EXPECT_EQ(sayi(QStringLiteral("CARI"), QStringLiteral("CARIKODU='YK-1'")), 1);
    hareketYaz(1, int(c.field(QStringLiteral("BLCRKODU")).asLargeInt()), yerelPara(), 10, 4);
    kart.BakiyeGoster();
    ASSERT_EQ(kart.bakiyeTablosu().recordCount(), 1);
    EXPECT_EQ(kart.bakiyeTablosu().field(QStringLiteral("BTR")).asString(), QStringLiteral("Borç"));
    EXPECT_TRUE(hatalar.size() == 1) << hatalar.join('\n').toStdString();
}

// The search window: apostrophes and percent signs are looked for as typed;
// the chosen field is remembered until "..." forgets it.
TEST_F(CariPencereTest, AramaPenceresi)
{
    {
        TA_CariAraF ara(*genel);
        ara.show();
        EXPECT_EQ(ara.durumCubugu()->panelMetni(1), QStringLiteral("3"));
        // The designed layout is kept beside the user's for "Orjinal Tablo Yerleşimini Yükle".
        EXPECT_TRUE(QFile::exists(IniDizini() + QStringLiteral("A_CariAraF_o.agr")));
        ara.alanlar()->button(2)->setChecked(true);  // "Adı"
        ara.aramaMetni()->setText(QStringLiteral("ışı"));
        ara.Filtrele();
        EXPECT_EQ(ara.durumCubugu()->panelMetni(1), QStringLiteral("1"));
        ara.alanlar()->button(1)->setChecked(true);
        for (const auto& [metin, adet] : {std::pair{"o'b", "1"}, {"%1", "1"}, {"%", "1"}, {"'", "1"}, {"x'", "0"}}) {
            ara.aramaMetni()->setText(QString::fromUtf8(metin));
            ara.Filtrele();
            EXPECT_EQ(ara.durumCubugu()->panelMetni(1), QLatin1String(adet)) << metin;
        }
        ara.alanlar()->button(3)->setChecked(true);
        ara.Tamam();
        EXPECT_FALSE(CariSecildi);
    }
    EXPECT_TRUE(QFile::exists(TA_CariAraF::ayarDosyasi()));
    {
        TA_CariAraF ara(*genel);
        EXPECT_EQ(ara.alanlar()->checkedId(), 3);
        ara.Varsayilan();
        EXPECT_FALSE(QFile::exists(TA_CariAraF::ayarDosyasi()));
    }
    EXPECT_FALSE(QFile::exists(TA_CariAraF::ayarDosyasi()));
    genel->CariAra_Q.close();
}

// The list: Turkish filters, the count, the sort choice kept per window, and
// the list order handed to the card.
TEST_F(CariPencereTest, ListePenceresi)
{
    AktifOturum().OturumYetkili = true;
    {
        TF_CariF liste(*genel, &dosyaDb);
        liste.show();
        liste.Hepsi();
        EXPECT_EQ(liste.kayitSayisiMetni(), QStringLiteral("3"));
        static_cast<QLineEdit*>(liste.filtre(QStringLiteral("Unvani")))->setText(QStringLiteral("o'brien"));
        liste.Filtrele();
        EXPECT_EQ(liste.kayitSayisiMetni(), QStringLiteral("1"));
        liste.Temizle();
        static_cast<QLineEdit*>(liste.filtre(QStringLiteral("Adi")))->setText(QStringLiteral("ışıl"));
        liste.siralama()->setCurrentIndex(4);
        liste.ters()->setChecked(true);
        liste.Filtrele();
        EXPECT_EQ(liste.kayitSayisiMetni(), QStringLiteral("1"));
        EXPECT_EQ(CariListeSirasi(), QStringLiteral("UNVANI DESC"));
        liste.Temizle();
        liste.Filtrele();
        EXPECT_EQ(liste.liste().field(QStringLiteral("CARIKODU")).asString(), QStringLiteral("C2"));
    }
    {
        // The main window's grid menu: "Tablo" opens it on the list's grid.
        TOvGridMenusu menu;
        PopupGridAta(&menu);
        TF_CariF liste(*genel, &dosyaDb);
        liste.show();
        EXPECT_EQ(liste.siralama()->currentIndex(), 4);
        EXPECT_TRUE(liste.ters()->isChecked());
        liste.findChild<QPushButton*>(QStringLiteral("Tablo"))->click();
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(menu.grid(), liste.findChild<TOVRXDBGrid*>(QStringLiteral("Grid")));
        menu.hide();
        PopupGridAta(nullptr);
    }
    AktifOturum().OturumYetkili = false;
    CariListeSirasi().clear();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The group window starts a pending group and counts the groups.
TEST_F(CariPencereTest, GrupPenceresi)
{
    TK_GrupF grup(*genel, GrupTablosu::Cari, QStringLiteral("İZMİR"));
    grup.show();
    ASSERT_EQ(grup.veriSeti().state(), DatasetBase::State::Insert);
    EXPECT_EQ(grup.veriSeti().field(QStringLiteral("GRUP_ADI")).asString(), QStringLiteral("İZMİR"));
    auto* kaydet = grup.findChild<QAbstractButton*>(QStringLiteral("KaydetBtn"));
    ASSERT_TRUE(kaydet && kaydet->isEnabled());
    kaydet->click();
    EXPECT_EQ(grup.veriSeti().state(), DatasetBase::State::Browse);
    EXPECT_EQ(grup.grupSayisiMetni(), QStringLiteral("1"));
    EXPECT_FALSE(grup.altGrupDugmesi()->isHidden());
    TK_GrupF kasa(*genel, GrupTablosu::Kasa);
    kasa.show();
    EXPECT_TRUE(kasa.altGrupDugmesi()->isHidden());
    EXPECT_EQ(kasa.grupSayisiMetni(), QStringLiteral("0"));
}

// The card's buttons to other subsystems' windows follow the window registry:
// disabled while no subsystem registered the window, opening it by name with
// the current account otherwise; the open card is known to the registry.
TEST_F(CariPencereTest, DigerPencerelerKayittanAcilir)
{
    {
        TK_CariF kart(*genel, &dosyaDb);
        for (const char* ad : {"DevirHareketGirisi", "IslemKayitlari"}) {
            auto* b = kart.findChild<QPushButton*>(QLatin1String(ad));
            ASSERT_NE(b, nullptr) << ad;
            EXPECT_FALSE(b->isEnabled()) << ad;
        }
        EXPECT_EQ(Pencereler().acikPencere(PencereAdi::CariKarti), &kart);
    }
    EXPECT_FALSE(Pencereler().acikMi(PencereAdi::CariKarti));

    QStringList acilanlar;
    GeciciAcici devir(PencereAdi::Devir, [&](TD_Genel& g, const QVariantMap&) {
        acilanlar << QStringLiteral("devir ") + g.Cari_Ds.field(QStringLiteral("CARIKODU")).asString();
    });
    GeciciAcici islem(PencereAdi::IslemKarti, [&](TD_Genel&, const QVariantMap&) {
        acilanlar << QStringLiteral("işlem %1").arg(OpenKey);
    });
    LocateKey = 2;
    TK_CariF kart(*genel, &dosyaDb);
    kart.show();
    for (const char* ad : {"DevirHareketGirisi", "IslemKayitlari"}) {
        auto* b = kart.findChild<QPushButton*>(QLatin1String(ad));
        ASSERT_TRUE(b->isEnabled()) << ad;
        b->click();
    }
    OpenKey = -1;
    EXPECT_EQ(acilanlar, (QStringList{QStringLiteral("devir C2"), QStringLiteral("işlem 2")}));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

namespace {

// A message box as the desktop shows it: a window of its own that takes the
// focus from the field while the question is asked.
class OdakAlanMesajServisi : public KayitliMesajServisi {
public:
    Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                 Dugme varsayilan) override
    {
        QDialog kutu;
        kutu.show();
        kutu.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&kutu));
        const auto cevap = KayitliMesajServisi::goster(baslik, metin, tur, dugmeler, varsayilan);
        kutu.hide();
        QCoreApplication::processEvents();
        return cevap;
    }
};

// Acts on every group window that opens: saves its pending group and closes it.
class GrupPenceresiKaydeden : public QObject {
public:
    GrupPenceresiKaydeden()
    {
        auto* zaman = new QTimer(this);
        connect(zaman, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* grup = qobject_cast<TK_GrupF*>(w);
                if (!grup || !grup->isVisible() || islenen.contains(grup))
                    continue;
                islenen << grup;
                grup->findChild<QAbstractButton*>(QStringLiteral("KaydetBtn"))->click();
                grup->close();
            }
        });
        zaman->start(20);
    }
    QList<QPointer<TK_GrupF>> islenen;
};

int grupSorusuSayisi(const KayitliMesajServisi& m)
{
    return int(m.metinler().filter(QStringLiteral("Böyle bir grup kaydı bulunamadı")).size());
}

}  // namespace

// An unknown group typed on a new account and "Kaydet" (Alt+F2) pressed while
// the focus is in the group: the question comes once, although the question
// box and then the group window take the focus from the field; Yes opens one
// group window, whose group is saved, and the account is saved with it.
TEST_F(CariPencereTest, BilinmeyenGrupKaydetteBirKezSorulur)
{
    uretec(QStringLiteral("CARI_GEN"), 100);
    CariPencereleriniKaydet();  // the real group window opens
    const auto kaldir = qScopeGuard([] { Pencereler().kaydet(PencereAdi::Grup, {}); });
    OdakAlanMesajServisi kutular;
    GeciciMesajServisi kurulu(kutular);
    TK_CariF kart(*genel, &dosyaDb);
    kart.show();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    kart.gezgin()->dugme(TKartGezgini::Yeni)->click();
    QTest::keyClicks(kart.findChild<QLineEdit*>(QStringLiteral("CariKodu")), QStringLiteral("YG-1"));
    QTest::keyClicks(kart.findChild<QLineEdit*>(QStringLiteral("Unvani")), QStringLiteral("Yeni Grup Klinik"));
    auto* grup = kart.findChild<QComboBox*>(QStringLiteral("Grubu"));
    grup->setFocus();
    QTest::keyClicks(grup, QStringLiteral("Ege"));
    ASSERT_EQ(QApplication::focusWidget(), grup);

    GrupPenceresiKaydeden grupPenceresi;
    kutular.cevapEkle(Dugme::Evet);
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);

    EXPECT_EQ(grupSorusuSayisi(kutular), 1) << kutular.metinler().join('|').toStdString();
    EXPECT_EQ(grupPenceresi.islenen.size(), 1);
    EXPECT_EQ(kutular.kalanCevap(), 0);
    EXPECT_EQ(sayi(QStringLiteral("CARIGRUP"), QStringLiteral("GRUP_ADI='EGE'")), 0);  // typed as "Ege"
    EXPECT_EQ(sayi(QStringLiteral("CARIGRUP"), QStringLiteral("GRUP_ADI='Ege'")), 1);
    EXPECT_EQ(sayi(QStringLiteral("CARI"), QStringLiteral("CARIKODU='YG-1' AND GRUBU='Ege'")), 1);
    EXPECT_FALSE(genel->Cari_Ds.isEditing());

    // Leaving the field by Tab asks as well, once; No empties the group.
    kart.gezgin()->dugme(TKartGezgini::Duzelt)->click();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    grup->setFocus();
    grup->lineEdit()->selectAll();
    QTest::keyClicks(grup, QStringLiteral("Marmara"));
    kutular.cevapEkle(Dugme::Hayir);
    QTest::keyClick(grup, Qt::Key_Tab);
    EXPECT_EQ(grupSorusuSayisi(kutular), 2);
    EXPECT_TRUE(genel->Cari_Ds.field(QStringLiteral("GRUBU")).asString().isEmpty());
    kart.gezgin()->dugme(TKartGezgini::Kaydet)->click();
    EXPECT_EQ(grupSorusuSayisi(kutular), 2);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Enter walks the fields of "Genel Bilgiler" in their order, the date, the
// memo and both lists included; the card carries the main window's caption
// and fits a 1366 x 720 screen.
TEST_F(CariPencereTest, KartEnterSirasiBaslikVeBoyut)
{
    TK_CariF kart(*genel, &dosyaDb);
    kart.show();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    EXPECT_EQ(kart.windowTitle(), AnaPencereBasligi());
    EXPECT_EQ(kart.baslik()->title(), QStringLiteral("Hekim / Cari Kart Kaydı"));
    EXPECT_TRUE(EkranaSigar(kart)) << kart.size().width() << "x" << kart.size().height();

    const QStringList sira{QStringLiteral("KayitTarihi"), QStringLiteral("CariKodu"),    QStringLiteral("Unvani"),
                           QStringLiteral("Adi"),         QStringLiteral("Soyadi"),      QStringLiteral("Adresi"),
                           QStringLiteral("Ili"),         QStringLiteral("Ilcesi"),      QStringLiteral("VergiDairesi"),
                           QStringLiteral("VergiNo"),     QStringLiteral("Tel1"),        QStringLiteral("Tel2"),
                           QStringLiteral("Grubu"),       QStringLiteral("AltGrubu"),    QStringLiteral("OzelKodu1"),
                           QStringLiteral("OzelKodu2"),   QStringLiteral("OzelKodu3"),   QStringLiteral("KullanilanFiyat")};
    kart.findChild<QWidget*>(sira.first())->setFocus();
    QStringList gezilen;
    for (int i = 0; i < sira.size(); ++i) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak);
        // A date's or a list's own line edit stands for its field.
        while (odak->parentWidget() && (qobject_cast<QComboBox*>(odak->parentWidget()) ||
                                        qobject_cast<QAbstractSpinBox*>(odak->parentWidget())))
            odak = odak->parentWidget();
        gezilen << odak->objectName();
        QTest::keyClick(odak, Qt::Key_Return);
    }
    EXPECT_EQ(gezilen, sira);
    // Enter moved on from the last field of the tab too.
    QWidget* son = kart.findChild<QWidget*>(sira.last());
    EXPECT_FALSE(son == QApplication::focusWidget() || son->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The list's print slot: disabled without a report engine; with one, a press
// (F4) hands the engine the slot "F_CariF_ToolButtonYazdir" and its button.
TEST_F(CariPencereTest, ListeYazdirmaYuvasi)
{
    {
        TF_CariF liste(*genel, &dosyaDb);
        liste.show();
        ASSERT_FALSE(liste.yazdirDugmesi()->isHidden());
        EXPECT_FALSE(liste.yazdirDugmesi()->isEnabled());
    }
    // A window service with a report engine: the slot goes to it, once.
    struct RaporluServis : PencereServisi {
        void FormAyar(QWidget&, const QString&) override {}
        bool yazdirabilir() const override { return true; }
        void yazdir(const QString& anahtar, QWidget& dugme) override { istekler << qMakePair(anahtar, &dugme); }
        QList<QPair<QString, QWidget*>> istekler;
    } servis;
    PencereServisi* onceki = PencereServisi::degistir(&servis);
    const auto geriAl = qScopeGuard([onceki] { PencereServisi::degistir(onceki); });
    TF_CariF liste(*genel, &dosyaDb);
    liste.show();
    liste.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    ASSERT_TRUE(liste.yazdirDugmesi()->isEnabled());
    QTest::keyClick(&liste, Qt::Key_F4);
    const QList<QPair<QString, QWidget*>> beklenen{qMakePair(CariListeYazdirAnahtari, static_cast<QWidget*>(liste.yazdirDugmesi()))};
    EXPECT_EQ(servis.istekler, beklenen);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The job card offscreen on real databases, driven through its widgets and keys.
#include "IslemAramasiSurucusu.h"
#include "IslemKartiFixture.h"

#include "accounts/CariPencereleri.h"
#include "accounts/K_CariU.h"
#include "components/window/KartGezgini.h"
#include "components/window/OVFormHeader.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/OvDisSemasi.h"
#include "components/window/PencereServisleri.h"
#include "data/Dizinler.h"
#include "data/ParaFormati.h"
#include "data/Sabitler.h"
#include "jobs/IslemHareketi.h"
#include "jobs/IslemYazdirma.h"
#include "jobs/ui/A_IslemAraU.h"
#include "jobs/ui/IslemPencereleri.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/text/SayiDesen.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>

namespace {

QString hucre(TOVRXDBGrid* grid, int satir, int kolon)
{
    return grid->model()->index(satir, kolon).data().toString();
}

// The table's rows as "field=value" texts of the given fields.
QStringList satirlar(DatasetBase& ds, const QStringList& alanlar)
{
    QStringList sonuc;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList s;
        for (const QString& a : alanlar)
            s << ds.field(a).displayText();
        sonuc << s.join(QLatin1Char(' '));
    }
    return sonuc;
}

}  // namespace

// From the main menu the card asks for a doctor at once; cancelled, it stays
// open with its tabs disabled; "Hekim Bul" (F5) then shows the chosen doctor
// and his jobs, newest first, and the registry answers the card's doctor. The
// card carries the main window's caption and fits a 1366 x 720 screen.
TEST_F(IslemKartiTest, AcilistaHekimBulVeSekmeler)
{
    isYaz(20, 2, QStringLiteral("Eski"), QDate(2024, 1, 5));
    isYaz(21, 2, QStringLiteral("Yeni"), QDate(2024, 6, 5));
    isYaz(22, 1, QStringLiteral("Başka"), QDate(2024, 7, 5));
    int secilecek = 0;
    secimSayisi = 0;
    GeciciSecici secici(PencereAdi::CariArama, hekimSecici(secilecek));
    TK_IslemF kart(*genel);
    kart.show();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    olaylar();
    EXPECT_EQ(secimSayisi, 1);
    EXPECT_TRUE(kart.isVisible());
    EXPECT_FALSE(kart.sekmeler()->isEnabled());
    EXPECT_FALSE(kart.hekimSekmeleri()->isEnabled());
    EXPECT_FALSE(Pencereler().deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).isValid());
    EXPECT_EQ(kart.windowTitle(), AnaPencereBasligi());
    EXPECT_EQ(kart.baslik()->title(), QStringLiteral("Hekim İşlem Kayıt"));
    EXPECT_TRUE(EkranaSigar(kart)) << kart.width() << "x" << kart.height();

    secilecek = 2;
    QTest::keyClick(&kart, Qt::Key_F5);
    EXPECT_EQ(secimSayisi, 2);
    EXPECT_TRUE(kart.sekmeler()->isEnabled());
    EXPECT_TRUE(kart.hekimSekmeleri()->isEnabled());
    EXPECT_EQ(bul<QLineEdit>(kart, "HekimAdi")->text(), QStringLiteral("Ömer"));
    EXPECT_EQ(bul<QLineEdit>(kart, "HekimUnvani")->text(), QStringLiteral("Işık Ağız ve Diş"));
    EXPECT_EQ(bul<QLineEdit>(kart, "HastaAdi")->text(), QStringLiteral("Yeni"));
    EXPECT_FALSE(genel->CariAra_Q.isOpen());
    EXPECT_EQ(genel->Islem_Ds.recordCount(), 2);
    EXPECT_EQ(Pencereler().deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).toInt(), 2);
    EXPECT_EQ(Pencereler().acikPencere(PencereAdi::IslemKarti), &kart);

    // While a job is being edited the doctor stays.
    genel->Islem_Ds.edit();
    QTest::keyClick(&kart, Qt::Key_F5);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
    EXPECT_EQ(secimSayisi, 2);
    genel->Islem_Ds.cancel();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// A new job and its first line entered through the card: the tooth marks, the
// amount following the typed quantity and price, the job number and the
// doctor's entry written with the job's save (Alt+F2).
TEST_F(IslemKartiTest, YeniIsVeSatirKartanKaydedilir)
{
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kart.show();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    EXPECT_EQ(OpenKey, -1);
    TabloVeriSeti& is = genel->Islem_Ds;

    QTest::keyClick(&kart, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(is.state(), DatasetBase::State::Insert);
    auto* hasta = bul<QLineEdit>(kart, "HastaAdi");
    hasta->setFocus();
    QTest::keyClicks(hasta, QStringLiteral("Deniz"));
    TOvDisSemasi* iskelet = kart.sema(QStringLiteral("ISKELET"));
    QTest::mouseClick(iskelet, Qt::LeftButton, {}, iskelet->disAlani(34).center());
    EXPECT_EQ(is.field(QStringLiteral("ISKELETSAGALT4")).asString(), QStringLiteral("1"));
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);
    ASSERT_EQ(is.state(), DatasetBase::State::Browse) << mesajlar.metinler().join('|').toStdString();
    const double isKodu = is.field(QStringLiteral("BLKODU")).asDouble();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT HASTAADI || ISKELETSAGALT4 || CAST(BLCRKODU AS INTEGER) FROM ISLEM "
                                   "WHERE BLKODU=?"),
                    {isKodu})
                  .toString(),
              QStringLiteral("Deniz11"));
    const QString isNo = is.field(QStringLiteral("ISLEMKODU")).asString();
    EXPECT_FALSE(isNo.isEmpty());

    kart.sekmeler()->setCurrentIndex(1);
    kart.satirGezgini()->dugme(TKartGezgini::Yeni)->click();
    ASSERT_EQ(genel->IslemDetay_Ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(is.state(), DatasetBase::State::Edit);
    auto* tanim = bul<QLineEdit>(kart, "SatirIslemTanimi");
    tanim->setFocus();
    QTest::keyClicks(tanim, QStringLiteral("Zirkon Kron"));
    QTest::keyClick(tanim, Qt::Key_Return);
    auto* adet = bul<QLineEdit>(kart, "SatirAdet");
    ASSERT_EQ(QApplication::focusWidget(), adet);
    QTest::keyClicks(adet, QStringLiteral("3"));
    QTest::keyClick(adet, Qt::Key_Return);
    auto* fiyat = bul<QLineEdit>(kart, "SatirFiyat");
    ASSERT_EQ(QApplication::focusWidget(), fiyat);
    fiyat->selectAll();
    QTest::keyClicks(fiyat, QStringLiteral("150,5"));
    // Before the price is written, the amount follows what is typed.
    EXPECT_DOUBLE_EQ(genel->IslemDetay_Ds.field(QStringLiteral("TUTAR")).asDouble(), 451.5);
    EXPECT_EQ(bul<QLineEdit>(kart, "SatirTutar")->text(), QStringLiteral("451,50"));
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);
    ASSERT_EQ(is.state(), DatasetBase::State::Browse) << mesajlar.metinler().join('|').toStdString();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT COUNT(*) FROM ISLEM_DETAY WHERE BLISLEMKODU=?"), {isKodu}).toInt(), 1);
    EXPECT_DOUBLE_EQ(gozcu(QStringLiteral("SELECT TUTAR_BRC FROM CARIHR WHERE ENTEGRASYON=? AND BLCRKODU=1 "
                                          "AND EVRAK_NO=?"),
                           {IslemEntegrasyonu(isKodu), isNo})
                         .toDouble(),
                     451.5);
    // The totals follow the saved job.
    ASSERT_EQ(kart.toplamTablosu().recordCount(), 2);
    kart.toplamTablosu().first();
    EXPECT_DOUBLE_EQ(kart.toplamTablosu().field(QStringLiteral("TOPLAM")).asDouble(), 451.5);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Totals of a job with lines in three currencies and one unknown, at the
// settings' rates, the local currency first and "GENEL TOP." last; the
// doctor's balance with "Sıfır" for a settled currency.
TEST_F(IslemKartiTest, ToplamlarVeBakiye)
{
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1));
    isYaz(11, 1, QStringLiteral("Boş"), QDate(2024, 2, 1));
    satirYaz(101, 10, QStringLiteral("Metal destekli kron"), 1, 100, yerelPara());
    satirYaz(102, 10, QStringLiteral("İmplant üstü kron"), 2, 5, QStringLiteral("$"));
    satirYaz(103, 10, QStringLiteral("E-max kaplama"), 1, 5, QStringLiteral("€"));
    satirYaz(104, 10, QStringLiteral("Gece plağı"), 1, 7, QStringLiteral("£"));
    hareketYaz(1, 1, yerelPara(), 50, 50);
    hareketYaz(2, 1, QStringLiteral("$"), 20, 0);
    hareketYaz(3, 1, QStringLiteral("€"), 0, 4);
    OpenKey = 1;
    LocateKey = 10;
    TK_IslemF kart(*genel);
    kart.show();
    EXPECT_EQ(LocateKey, -1);
    EXPECT_EQ(genel->Islem_Ds.field(QStringLiteral("BLKODU")).asInt(), 10);

    const QStringList toplam{QStringLiteral("PARABIRIMI"), QStringLiteral("TOPLAM"), QStringLiteral("KARSILIK")};
    const QString yerel = yerelPara();
    EXPECT_EQ(satirlar(kart.toplamTablosu(), toplam),
              (QStringList{yerel + QStringLiteral(" 100,00 100,00"), QStringLiteral("$ 10,00 15,00"),
                           QStringLiteral("€ 5,00 10,00"), QStringLiteral("£ 7,00 "),
                           QStringLiteral("GENEL TOP.  125,00")}));
    kart.sekmeler()->setCurrentIndex(2);
    auto* grid = bul<TOVRXDBGrid>(kart, "ToplamGrid");
    EXPECT_EQ(hucre(grid, 4, 0), QStringLiteral("GENEL TOP."));
    EXPECT_EQ(hucre(grid, 4, 2), QStringLiteral("125,00"));
    // Moving to a job without lines empties the table to its last row.
    genel->Islem_Ds.next();
    EXPECT_EQ(satirlar(kart.toplamTablosu(), toplam), (QStringList{QStringLiteral("GENEL TOP.  0,00")}));
    // While the job is edited the totals are refused.
    genel->Islem_Ds.edit();
    bul(kart, "ToplamlariGoster")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
    genel->Islem_Ds.cancel();

    kart.hekimSekmeleri()->setCurrentIndex(1);
    bul(kart, "BakiyeyiGoster")->click();
    const QStringList bakiye{QStringLiteral("HESAP"), QStringLiteral("BAKIYE"), QStringLiteral("BTR")};
    EXPECT_EQ(satirlar(kart.bakiyeTablosu(), bakiye),
              (QStringList{yerel + QStringLiteral(" 0,00 Sıfır"), QStringLiteral("$ 20,00 Borç"),
                           QStringLiteral("€ 4,00 Alacak")}));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Enter walks the fields of "İşlem Bilgileri" in their order: the patient,
// the shade list, dates and times, the memo, then the four stages.
TEST_F(IslemKartiTest, EnterSirasi)
{
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1));
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kart.show();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    QStringList sira{QStringLiteral("HastaAdi"),        QStringLiteral("HastaSoyadi"),
                     QStringLiteral("HastaTcNo"),       QStringLiteral("Renk"),
                     QStringLiteral("KayitTarihi"),     QStringLiteral("KayitSaati"),
                     QStringLiteral("IslemBitisTarihi"), QStringLiteral("IslemBitisSaati"),
                     QStringLiteral("IslemKodu"),       QStringLiteral("Faturalandi"),
                     QStringLiteral("Aciklama")};
    for (const char* asama : {"Metal", "Dentin", "Iskelet", "Dis"})
        for (const char* alan : {"GelisTarih", "GelisSaat", "GidisTarih", "GidisSaat", "Gitti"})
            sira << QLatin1String(asama) + QLatin1String(alan);
    sira << QStringLiteral("DentinSemasi");
    bul<QWidget>(kart, "HastaAdi")->setFocus();
    QStringList gezilen;
    for (int i = 0; i < sira.size(); ++i) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak);
        while (odak->parentWidget() && (qobject_cast<QComboBox*>(odak->parentWidget()) ||
                                        qobject_cast<QAbstractSpinBox*>(odak->parentWidget()) ||
                                        qobject_cast<QPlainTextEdit*>(odak->parentWidget())))
            odak = odak->parentWidget();
        gezilen << odak->objectName();
        QTest::keyClick(odak, Qt::Key_Return);
    }
    EXPECT_EQ(gezilen, sira);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Closing with a changed job asks once: Yes saves it, No takes the change
// back, Cancel keeps the card open with the change.
TEST_F(IslemKartiTest, KapatmaSorusu)
{
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1));
    struct Durum {
        Dugme cevap;
        const char* kayitli;
        bool acik;
    };
    for (const Durum& d : {Durum{Dugme::Hayir, "Can", false}, Durum{Dugme::Iptal, "Can", true},
                           Durum{Dugme::Evet, "Cem", false}}) {
        mesajlar.temizle();
        OpenKey = 1;
        TK_IslemF kart(*genel);
        kart.show();
        kart.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
        auto* hasta = bul<QLineEdit>(kart, "HastaAdi");
        hasta->setFocus();
        hasta->selectAll();
        QTest::keyClicks(hasta, QStringLiteral("Cem"));
        mesajlar.cevapEkle(d.cevap);
        QTest::keyClick(&kart, Qt::Key_Escape);
        EXPECT_EQ(mesajlar.metinler(),
                  QStringList{QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?")});
        EXPECT_EQ(kart.isVisible(), d.acik) << d.kayitli;
        EXPECT_EQ(gozcu(QStringLiteral("SELECT HASTAADI FROM ISLEM WHERE BLKODU=10")).toString(),
                  QLatin1String(d.kayitli));
        if (d.acik) {
            EXPECT_TRUE(genel->Islem_Ds.isEditing());
            EXPECT_EQ(hasta->text(), QStringLiteral("Cem"));
            genel->Islem_Ds.cancel();
            kart.close();
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// "İşlem Kayıtları" (F6) of the account card opens the job card registered by
// the jobs subsystem on that doctor, without asking for one.
TEST_F(IslemKartiTest, HesapKartindanAcilir)
{
    isYaz(20, 2, QStringLiteral("Ece"), QDate(2024, 1, 5));
    IslemPencereleriniKaydet();
    const auto kaldir = qScopeGuard([] { Pencereler().kaydet(PencereAdi::IslemKarti, {}); });
    int secilecek = 0;
    secimSayisi = 0;
    GeciciSecici secici(PencereAdi::CariArama, hekimSecici(secilecek));
    LocateKey = 2;
    TK_CariF cari(*genel, nullptr);
    cari.show();
    cari.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cari));
    QString gorulen;
    modalPencereyle([&](QWidget* w) {
        auto* kart = qobject_cast<TK_IslemF*>(w);
        ASSERT_NE(kart, nullptr);
        olaylar();
        gorulen = QStringLiteral("%1 %2 %3")
                      .arg(Pencereler().deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).toInt())
                      .arg(kart->findChild<QLineEdit*>(QStringLiteral("HastaAdi"))->text())
                      .arg(kart->sekmeler()->isEnabled());
        kart->close();
    });
    QTest::keyClick(&cari, Qt::Key_F6);
    EXPECT_EQ(gorulen, QStringLiteral("2 Ece 1"));
    EXPECT_EQ(secimSayisi, 0);
    EXPECT_FALSE(Pencereler().acikMi(PencereAdi::IslemKarti));
    EXPECT_EQ(OpenKey, -1);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// "Hekim Değiştir" moves the job and its entries to the chosen doctor; the
// card then shows the new doctor on the same job.
TEST_F(IslemKartiTest, HekimDegistir)
{
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1));
    satirYaz(101, 10, QStringLiteral("Metal destekli kron"), 2, 100, yerelPara());
    int secilecek = 3;
    GeciciSecici secici(PencereAdi::CariArama, hekimSecici(secilecek));
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kart.show();
    // The entries as the job's save writes them.
    genel->Islem_Ds.edit();
    genel->Islem_Ds.post();
    ASSERT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLCRKODU=1 AND ENTEGRASYON='IS_10'")), 1);

    mesajlar.cevapEkle(Dugme::Hayir);
    bul(kart, "HekimDegistir")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Hekimi değiştirmek istiyormusunuz ?"));
    EXPECT_EQ(kart.hekim().field(QStringLiteral("BLCRKODU")).asInt(), 1);

    // A move the save refuses (no ID number while the settings ask for one)
    // leaves the job, its entries and the card with the old doctor.
    auto tcKontrol = [&](const char* deger) {
        genel->Ayar_Ds.edit();
        genel->Ayar_Ds.field(QStringLiteral("TCKIMLIKKONTROL")).setValue(QLatin1String(deger));
        genel->Ayar_Ds.post();
    };
    tcKontrol("1");
    mesajlar.cevapEkle(Dugme::Evet);
    bul(kart, "HekimDegistir")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Tc Numarasını belirtmelisiniz..."));
    EXPECT_EQ(kart.hekim().field(QStringLiteral("BLCRKODU")).asInt(), 1);
    EXPECT_FALSE(genel->Islem_Ds.isEditing());
    EXPECT_EQ(genel->Islem_Ds.field(QStringLiteral("BLCRKODU")).asInt(), 1);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT BLCRKODU FROM ISLEM WHERE BLKODU=10")).toInt(), 1);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLCRKODU=1 AND ENTEGRASYON='IS_10'")), 1);
    tcKontrol("0");

    mesajlar.cevapEkle(Dugme::Evet);
    bul(kart, "HekimDegistir")->click();
    EXPECT_EQ(kart.hekim().field(QStringLiteral("BLCRKODU")).asInt(), 3);
    EXPECT_EQ(genel->Islem_Ds.field(QStringLiteral("BLKODU")).asInt(), 10);
    EXPECT_EQ(bul<QLineEdit>(kart, "HekimAdi")->text(), QStringLiteral("Zeynep"));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT BLCRKODU FROM ISLEM WHERE BLKODU=10")).toInt(), 3);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("ENTEGRASYON='IS_10' AND BLCRKODU=3")), 1);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR"), QStringLiteral("BLCRKODU=1")), 0);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The print data "ISLEMKARTI": one row per line with the doctor's and the
// job's columns, standing on the card's line, the whole 400-character
// description and the try-in marks; a job without lines gives no rows.
TEST_F(IslemKartiTest, YazdirmaVerisi)
{
    const QString uzun = QStringLiteral("Ş").repeated(390) + QStringLiteral("0123456789");
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1), uzun);
    isYaz(11, 1, QStringLiteral("Boş"), QDate(2024, 2, 1));
    satirYaz(101, 10, QStringLiteral("Metal destekli kron"), 2, 100, yerelPara());
    satirYaz(102, 10, QStringLiteral("Geçici kron"), 1, 40, yerelPara());
    OpenKey = 1;
    LocateKey = 10;
    TK_IslemF kart(*genel);
    kart.show();
    ASSERT_TRUE(SessizKonumla(genel->IslemDetay_Ds, QStringLiteral("BLKODU"), 101));
    DatasetBase* veri = Pencereler().raporVerileri().OvRaporGetDataSet(IslemKartiVeriAdi);
    ASSERT_NE(veri, nullptr);
    EXPECT_EQ(veri->recordCount(), 2);
    EXPECT_EQ(veri->field(QStringLiteral("BLKODU1")).asInt(), 101);
    EXPECT_EQ(veri->field(QStringLiteral("ACIKLAMA")).asString(), uzun);
    EXPECT_EQ(veri->field(QStringLiteral("ACIKLAMA1")).asString(), QString());
    EXPECT_EQ(veri->field(QStringLiteral("BLCRKODU1")).asInt(), 1);
    EXPECT_EQ(veri->field(QStringLiteral("UNVANI")).asString(), QStringLiteral("Gülüş Diş Kliniği"));
    EXPECT_EQ(veri->field(QStringLiteral("X_METALGITTI")).asString(), QStringLiteral("X"));
    EXPECT_EQ(veri->field(QStringLiteral("X_DENTINGITTI")).asString(), QString());
    EXPECT_EQ(veri->fieldCount(), 28 + 15 + 64 + 7 + 12 + 2);
    EXPECT_EQ(veri->fieldAt(28).name(), QStringLiteral("BLKODU"));
    EXPECT_EQ(veri->findField(QStringLiteral("HASTATCNO")), nullptr);
    genel->Islem_Ds.next();
    veri = Pencereler().raporVerileri().OvRaporGetDataSet(IslemKartiVeriAdi);
    ASSERT_NE(veri, nullptr);
    EXPECT_EQ(veri->recordCount(), 0);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

namespace {

// Answers the procedure search the card opens: types the text, filters (F2)
// and chooses the first row (Enter).
void aramadaSec(const QString& metin)
{
    IslemAramasiniSur([metin](TA_IslemAraF* a) {
        tusla(a->aramaMetni(), metin);
        QTest::keyClick(a->aramaMetni(), Qt::Key_F2);
        QTest::keyClick(a->aramaMetni(), Qt::Key_Return);
    });
}

}  // namespace

// F6 picks a procedure from the price list into the line through the search:
// the price of the doctor's level, FIYAT when that price is 0 or the level is
// not 1-5; on a job without lines the first line starts with quantity 1, on a
// line shown its quantity stays. Before the job is saved the pick is refused.
TEST_F(IslemKartiTest, FiyatSeviyesiyleSecim)
{
    QTemporaryDir program;
    ProgramDiziniAyarla(program.path());
    const auto geriAl = qScopeGuard([] { ProgramDiziniAyarla(QString()); });
    yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, FIYAT, FIYAT_2, FIYAT_3, FIYAT_4, FIYAT_5, "
                       "PARABIRIMI, KDVORANI) VALUES (1, 'Zirkonyum Kron', 1000, 900, 0, 800, 700, '€', 18)"));
    yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, FIYAT, FIYAT_2, FIYAT_3, FIYAT_4, FIYAT_5, "
                       "PARABIRIMI, KDVORANI) VALUES (2, 'Metal Destekli Kron', 500, 450, 400, 0, 0, 'TL', 8)"));
    hekimYaz(4, QStringLiteral("Yedi Klinik"), QStringLiteral("Ali"), QStringLiteral("Can"), 7);
    struct Durum {
        int hekim;
        const char* arama;
        double fiyat;
        const char* para;
        double kdv;
    };
    const Durum durumlar[] = {{2, "zirkon", 1000, "€", 18},
                              {2, "metal", 400, "TL", 8},
                              {3, "metal", 500, "TL", 8},
                              {4, "zirkon", 1000, "€", 18}};
    int isKodu = 30;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.hekim).arg(QLatin1String(d.arama)).toStdString());
        ++isKodu;
        isYaz(isKodu, d.hekim, QStringLiteral("Ada"), QDate(2024, 4, isKodu - 30));
        OpenKey = d.hekim;
        TK_IslemF kart(*genel);
        kart.show();
        kart.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
        aramadaSec(QString::fromUtf8(d.arama));
        QTest::keyClick(&kart, Qt::Key_F6);
        EXPECT_EQ(kart.sekmeler()->currentWidget()->objectName(), QStringLiteral("AltIslemlerSayfasi"));
        TabloVeriSeti& satir = genel->IslemDetay_Ds;
        ASSERT_EQ(satir.state(), DatasetBase::State::Insert);
        EXPECT_EQ(satir.field(QStringLiteral("ADET")).asInt(), 1);
        EXPECT_DOUBLE_EQ(satir.field(QStringLiteral("BIRIMFIYAT")).asDouble(), d.fiyat);
        EXPECT_DOUBLE_EQ(satir.field(QStringLiteral("TUTAR")).asDouble(), d.fiyat);
        EXPECT_EQ(satir.field(QStringLiteral("PARABIRIMI")).asString(), QString::fromUtf8(d.para));
        EXPECT_DOUBLE_EQ(satir.field(QStringLiteral("KDV")).asDouble(), d.kdv);
        EXPECT_EQ(bul<QLineEdit>(kart, "SatirFiyat")->text(), SayiBicimle(ParaGosterimFormati, d.fiyat));
        EXPECT_EQ(bul<QLineEdit>(kart, "SatirTutarParasi")->text(), QString::fromUtf8(d.para));
        EXPECT_FALSE(genel->IslemAra_Q.isOpen());
        genel->Islem_Ds.cancel();
    }

    // A saved line of 3: the pick replaces its procedure and keeps its quantity.
    OpenKey = 2;
    TK_IslemF kart(*genel);
    kart.show();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    aramadaSec(QStringLiteral("metal"));
    QTest::keyClick(&kart, Qt::Key_F6);
    genel->IslemDetay_Ds.field(QStringLiteral("ADET")).setValue(3);
    kart.gezgin()->dugme(TKartGezgini::Kaydet)->click();
    ASSERT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Browse) << mesajlar.metinler().join('|').toStdString();
    aramadaSec(QStringLiteral("zirkon"));
    bul(kart, "IslemSec")->click();
    TabloVeriSeti& satir = genel->IslemDetay_Ds;
    EXPECT_EQ(satir.state(), DatasetBase::State::Edit);
    EXPECT_EQ(satir.recordCount(), 1);
    EXPECT_EQ(satir.field(QStringLiteral("ISLEMTANIMI")).asString(), QStringLiteral("Zirkonyum Kron"));
    EXPECT_EQ(satir.field(QStringLiteral("ADET")).asInt(), 3);
    EXPECT_DOUBLE_EQ(satir.field(QStringLiteral("TUTAR")).asDouble(), 3000);
    genel->Islem_Ds.cancel();

    // A new job has no lines to pick into until it is saved.
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    QTest::keyClick(&kart, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Insert);
    QTest::keyClick(&kart, Qt::Key_F6);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle işlem kaydını tamamlayınız"));
    genel->Islem_Ds.cancel();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The hand-offs to other subsystems' windows go through the registry: their
// buttons are disabled while nobody registered the window; registered, they
// check the card first and then open it with what it needs.
TEST_F(IslemKartiTest, DigerPencerelerKayittanAcilir)
{
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1));
    yaz(QStringLiteral("UPDATE ISLEM SET FATURALANDI='1', HASTATCNO='12345678901' WHERE BLKODU=10"));
    satirYaz(101, 10, QStringLiteral("Metal destekli kron"), 1, 100, yerelPara());
    {
        OpenKey = 1;
        TK_IslemF kart(*genel);
        for (const char* ad : {"OncekiIslemleri", "Faturalandir", "StokEkle", "StokSil"})
            EXPECT_FALSE(bul(kart, ad)->isEnabled()) << ad;
    }
    QStringList acilanlar;
    auto kaydet = [&](const QString& ad) {
        return std::make_unique<GeciciAcici>(ad, [&acilanlar, ad](TD_Genel&, const QVariantMap& devir) {
            acilanlar << ad + QLatin1Char(' ') + QStringList(devir.keys()).join(QLatin1Char(',')) + QLatin1Char('=') +
                             devir.value(devir.keys().value(0)).toString();
        });
    };
    const auto liste = kaydet(PencereAdi::IslemListesi);
    const auto fatura = kaydet(PencereAdi::Fatura);
    const auto stok = kaydet(PencereAdi::IslemStok);
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kart.show();
    bul(kart, "OncekiIslemleri")->click();
    mesajlar.cevapEkle(Dugme::Hayir);
    bul(kart, "Faturalandir")->click();
    EXPECT_EQ(mesajlar.metinler().last(),
              QStringLiteral("Bu işlem daha önce faturalandırılmış. Devam etmek istiyor musunuz."));
    mesajlar.cevapEkle(Dugme::Evet);
    bul(kart, "Faturalandir")->click();
    bul(kart, "StokEkle")->click();
    EXPECT_EQ(acilanlar, (QStringList{PencereAdi::IslemListesi + QStringLiteral(" tcNo=12345678901"),
                                      PencereAdi::Fatura + QStringLiteral(" islemKarti=true"),
                                      PencereAdi::IslemStok + QStringLiteral(" =")}));
    // Refusals: an empty ID number, a line being edited.
    acilanlar.clear();
    bul<QLineEdit>(kart, "HastaTcNo")->setText(QStringLiteral("   "));
    bul(kart, "OncekiIslemleri")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Tc Numarasını belirtmelisiniz..."));
    genel->IslemDetay_Ds.edit();
    bul(kart, "StokEkle")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Lütfen kaydı tamamlayınız..."));
    bul(kart, "Faturalandir")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
    genel->Islem_Ds.cancel();
    EXPECT_TRUE(acilanlar.isEmpty());
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

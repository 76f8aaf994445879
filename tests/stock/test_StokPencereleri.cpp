// The stock windows driven offscreen: from the main menu, the stock card
// with its picture, the movement list with its totals, card hand-off and
// print slot, and the job card's "Stok Ekle".

#include "stock/StokFixture.h"

#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/Dizinler.h"
#include "jobs/D_ResimU.h"
#include "jobs/ui/IslemPencereleri.h"
#include "jobs/ui/K_IslemStokU.h"
#include "jobs/ui/K_IslemU.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"
#include "shell/AnaMenu.h"
#include "stock/StokAramasi.h"
#include "stock/ui/A_StokAraU.h"
#include "stock/ui/F_StokU.h"
#include "stock/ui/K_StokGrupU.h"
#include "stock/ui/K_StokHrU.h"
#include "stock/ui/K_StokU.h"
#include "stock/ui/StokPencereleri.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Types into a field as the user does (the binder takes what is typed).
void yazarak(QLineEdit* e, const QString& metin)
{
    e->setFocus();
    e->selectAll();
    tusla(e, metin);
}

QAbstractButton* gezginDugmesi(TKartPenceresi& k, TKartGezgini::Dugme d) { return k.gezgin()->dugme(d); }

// The stock search answers with the card of this key (0: nothing chosen).
PencereKaydi::Secici stokSecici(const int& stok)
{
    return [&stok](TD_Genel& g, const QVariantMap&) {
        if (stok == 0)
            return false;
        Query& q = StokAramaSorgusu(g);
        q.close();
        q.clearParams();
        q.sql() = {QStringLiteral("SELECT * FROM STOK"), QStringLiteral("WHERE BLSKKODU=:K")};
        q.setParam(QStringLiteral("K"), stok);
        q.open();
        return true;
    };
}

}  // namespace

class StokPencereTest : public StokTest {
protected:
    StokPencereTest()
    {
        ProgramDiziniAyarla(program.path());
        dosyaDb.attach(lab.dosya());
        genel->DosyaVeritabani = [this] { return &dosyaDb; };
        StokPencereleriniKaydet();
    }
    ~StokPencereTest() override
    {
        if (dosyaDb.isAttached())
            dosyaDb.detach();
        ProgramDiziniAyarla(QString());
    }

    QTemporaryDir program;
    fb::Database dosyaDb;
};

// Every item of the "Stok" menu opens its window; the search is a chooser.
TEST_F(StokPencereTest, MenudenAcilir)
{
    TD_Resim resim;
    ProgramModulleri moduller{genel.get(), &resim, {}};
    TAnaF ana(moduller, false);
    struct Oge {
        QString menu;
        const char* sinif;
    };
    const Oge ogeler[] = {{AnaMenuAdi::StokKayit, "TK_StokF"},
                          {AnaMenuAdi::StokHareketGirisi, "TK_StokHrF"},
                          {AnaMenuAdi::StokGrupKaydi, "TK_StokGrupF"},
                          {AnaMenuAdi::StokHareketleri, "TF_StokF"}};
    for (const Oge& o : ogeler) {
        SCOPED_TRACE(o.sinif);
        QAction* a = ana.eylem(o.menu);
        ASSERT_TRUE(a && a->isEnabled());
        QString acilan;
        modalPencereyle([&acilan](QWidget* w) {
            acilan = QString::fromLatin1(w->metaObject()->className());
            if (auto* kart = qobject_cast<TKartPenceresi*>(w); kart && kart->veriSeti().isEditing())
                kart->veriSeti().cancel();
            w->close();
        });
        a->trigger();
        EXPECT_EQ(acilan, QLatin1String(o.sinif));
    }
    EXPECT_TRUE(Pencereler().seciciVarMi(PencereAdi::StokArama));
}

TEST_F(StokPencereTest, StokKartiVeResmi)
{
    TK_StokF kart(*genel, &dosyaDb);
    kart.show();
    TabloVeriSeti& s = genel->Stok_Ds;
    EXPECT_EQ(s.state(), DatasetBase::State::Insert) << "a new card at once";
    // Closing at once asks; Yes stops at the name and keeps the window.
    mesajlar.cevapEkle(Dugme::Evet);
    kart.close();
    EXPECT_TRUE(kart.isVisible());
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Stok adını belirtiniz..."));
    yazarak(kart.findChild<QLineEdit*>(QStringLiteral("StokAdi")), QStringLiteral("Mum Blok"));
    auto* birimi = kart.findChild<QComboBox*>(QStringLiteral("Birimi"));
    ASSERT_EQ(birimi->count(), 7);
    birimi->setCurrentIndex(2);
    emit birimi->activated(2);
    gezginDugmesi(kart, TKartGezgini::Kaydet)->click();
    ASSERT_EQ(s.state(), DatasetBase::State::Browse) << mesajlar.metinler().join(QLatin1Char('|')).toStdString();
    const double anahtar = s.field(QStringLiteral("BLSKKODU")).asDouble();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT BIRIMI FROM STOK WHERE BLSKKODU=?"), {anahtar}).toString(),
              QStringLiteral("Adet"));

    // A picture from a file, then two files the loader refuses: the stored
    // picture stays.
    QImage resim(40, 30, QImage::Format_RGB32);
    resim.fill(Qt::darkGreen);
    const QString bmp = program.filePath(QStringLiteral("blok.bmp"));
    ASSERT_TRUE(resim.save(bmp, "BMP"));
    kart.ResimEkle(bmp);
    EXPECT_EQ(kart.gosterilenResim().size(), QSize(40, 30));
    const QString txt = program.filePath(QStringLiteral("not.txt"));
    QFile(txt).open(QIODevice::WriteOnly);
    kart.ResimEkle(txt);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Geçersiz resim formatı..."));
    kart.ResimEkle(program.filePath(QStringLiteral("yok.jpg")));
    EXPECT_TRUE(mesajlar.metinler().last().endsWith(QStringLiteral(" Resim dosyası bulunamadı...")));
    fb::Transaction tr(dosyaDb);
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU=?"),
                         {QStringLiteral("STOK_%1").arg(qint64(anahtar))})
                  .toInt(),
              1);
    tr.commit();
    kart.kaydirmaSonrasi();
    EXPECT_EQ(kart.gosterilenResim().pixelColor(0, 0), QColor(Qt::darkGreen));
    // Editing refuses a new picture.
    s.edit();
    kart.ResimEkle(bmp);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
    s.cancel();
    mesajlar.cevapEkle(Dugme::Evet);
    kart.ResimKaldir();
    EXPECT_TRUE(kart.gosterilenResim().isNull());
    EXPECT_EQ(kart.resimAlani()->text(), QStringLiteral("Resim Yok"));
}

// "Web Cam" with a camera chooser that writes its picture where the camera
// window leaves it: the picture becomes the card's as a file would. The
// button waits for the camera window; a new card is refused before the camera
// opens.
TEST_F(StokPencereTest, WebCamResmiKartinResmiOlur)
{
    {
        TK_StokF kameraYok(*genel, &dosyaDb);
        EXPECT_FALSE(kameraYok.findChild<QPushButton*>(QStringLiteral("WebCam"))->isEnabled());
    }
    int acilma = 0;
    QString mod;
    QColor renk = Qt::darkRed;
    GeciciSecici kamera(QStringLiteral("TFotoCekF"), [&](TD_Genel&, const QVariantMap& devir) {
        ++acilma;
        mod = devir.value(QStringLiteral("mod")).toString();
        if (!renk.isValid())
            return false;  // closed without a picture
        QImage resim(32, 24, QImage::Format_RGB32);
        resim.fill(renk);
        return resim.save(QDir(TempDizini()).filePath(QStringLiteral("WebCam1.Jpg")), "JPEG");
    });
    TK_StokF kart(*genel, &dosyaDb);
    kart.show();
    auto* dugme = kart.findChild<QPushButton*>(QStringLiteral("WebCam"));
    ASSERT_TRUE(dugme->isEnabled());

    dugme->click();  // a new card, not saved
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Oncelikle kayit girisi yapmalisiniz."));
    EXPECT_EQ(acilma, 0);

    TabloVeriSeti& s = genel->Stok_Ds;
    s.cancel();
    ASSERT_TRUE(SessizKonumla(s, QStringLiteral("BLSKKODU"), 2.0));
    kart.kaydirmaSonrasi();
    s.edit();
    dugme->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
    EXPECT_EQ(acilma, 0);
    s.cancel();

    dugme->click();
    EXPECT_EQ(acilma, 1);
    EXPECT_EQ(mod, QStringLiteral("stok"));
    const auto kaydedilen = [this] {
        fb::Transaction tr(dosyaDb);
        const int n = fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='STOK_2'")).toInt();
        tr.commit();
        return n;
    };
    EXPECT_EQ(kaydedilen(), 1);
    EXPECT_EQ(kart.gosterilenResim().size(), QSize(32, 24));
    kart.kaydirmaSonrasi();
    EXPECT_EQ(kart.gosterilenResim().size(), QSize(32, 24)) << "read back from the attachments database";
    const QColor okunan = kart.gosterilenResim().pixelColor(16, 12);  // dark red through JPEG
    EXPECT_TRUE(okunan.red() > 100 && okunan.green() < 40 && okunan.blue() < 40) << okunan.name().toStdString();

    // The picture removed, then the camera closed without a new one: the
    // file the last picture left behind is not taken again.
    mesajlar.cevapEkle(Dugme::Evet);
    kart.ResimKaldir();
    renk = QColor();
    dugme->click();
    EXPECT_EQ(acilma, 2);
    EXPECT_EQ(kaydedilen(), 0);
    EXPECT_TRUE(kart.gosterilenResim().isNull());
}

TEST_F(StokPencereTest, HareketListesiToplamlarVeKart)
{
    faturaYaz(1, 1, QStringLiteral("ALIS-1"), QStringLiteral("1"));
    hareketYaz(1, 1, StokGiren, 10, 20, 18, QDate(2024, 3, 1));
    hareketYaz(2, 1, StokGiren, 2, 59, 18, QDate(2024, 4, 1), 1, 0, 1);
    hareketYaz(3, 1, StokCikan, 3, 30, 0, QDate(2024, 4, 5), 0, 0, 2);
    TF_StokF liste(*genel);
    liste.show();
    liste.Hepsi();
    EXPECT_EQ(liste.kayitSayisiMetni(), QStringLiteral("3"));
    MemTable& t = liste.toplamlar();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("TOPLAMGIREN")).asDouble(), 12);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("TOPLAMCIKAN")).asDouble(), 3);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("BAKIYE")).asDouble(), 9);
    EXPECT_EQ(t.field(QStringLiteral("GCS")).asString(), QStringLiteral("Giren"));
    // The purchase row's price includes its VAT.
    ASSERT_TRUE(SessizKonumla(liste.liste(), QStringLiteral("BLSHKODU"), 2.0));
    EXPECT_NEAR(liste.liste().field(QStringLiteral("TOPLAMTUTAR")).asDouble(), 118, 1e-9);

    // "Kartını Aç": the invoice window for a purchase row, the movement card
    // for a hand-entered one.
    QStringList acilanlar;
    GeciciAcici fatura(PencereAdi::Fatura, [&](TD_Genel&, const QVariantMap& d) {
        acilanlar << QStringLiteral("fatura %1 %2").arg(LocateKey).arg(d.value(QStringLiteral("alis")).toBool());
    });
    liste.KartiniAc();
    SessizKonumla(liste.liste(), QStringLiteral("BLSHKODU"), 1.0);
    modalPencereyle([&](QWidget* w) {
        auto* kart = qobject_cast<TK_StokHrF*>(w);
        acilanlar << QStringLiteral("hareket %1").arg(kart ? genel->StokHr_Ds.field(QStringLiteral("BLSHKODU")).asInt() : -1);
        w->close();
    });
    liste.KartiniAc();
    // A job line's row: the job card on the line's job, for the row's doctor.
    yaz(QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, KAYITTARIHI) VALUES (10, 2, 'Can', '2024-03-01')"));
    yaz(QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET) VALUES (101, 10, 'Kron', 1)"));
    yaz(QStringLiteral("UPDATE STOK_HR SET BLMASKODU = 101 WHERE BLSHKODU = 3"));
    GeciciAcici isKarti(PencereAdi::IslemKarti, [&](TD_Genel&, const QVariantMap&) {
        acilanlar << QStringLiteral("is %1 hekim %2").arg(LocateKey).arg(OpenKey);
    });
    liste.Filtrele();
    SessizKonumla(liste.liste(), QStringLiteral("BLSHKODU"), 3.0);
    liste.KartiniAc();
    EXPECT_EQ(acilanlar, (QStringList{QStringLiteral("fatura 1 1"), QStringLiteral("hareket 1"),
                                      QStringLiteral("is 10 hekim 2")}));
    EXPECT_DOUBLE_EQ(liste.liste().field(QStringLiteral("BLSHKODU")).asDouble(), 3) << "back on the row";
    EXPECT_EQ(OpenKey, -1);
}

// The movement card: a card chosen through the search, the account, a save.
TEST_F(StokPencereTest, HareketKarti)
{
    int secilen = 2;
    GeciciSecici arama(PencereAdi::StokArama, stokSecici(secilen));
    TK_StokHrF kart(*genel);
    kart.show();
    EXPECT_FALSE(genel->StokHr_Ds.isOpen());
    kart.CariBul();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Stok belirtiniz..."));
    // The window's own search is the stock subsystem's; the chooser stands in.
    ASSERT_TRUE(Pencereler().sec(PencereAdi::StokArama, *genel));
    kart.stokAc(StokAramaSorgusu(*genel).field(QStringLiteral("BLSKKODU")).asDouble());
    TabloVeriSeti& h = genel->StokHr_Ds;
    ASSERT_EQ(h.state(), DatasetBase::State::Insert);
    EXPECT_EQ(kart.findChild<QLineEdit*>(QStringLiteral("StokKodu"))->text(), QStringLiteral("IM-01"));
    yazarak(kart.findChild<QLineEdit*>(QStringLiteral("Miktar")), QStringLiteral("4"));
    auto* tur = kart.findChild<QComboBox*>(QStringLiteral("IslemTuru"));
    tur->setCurrentIndex(1);
    emit tur->activated(1);
    gezginDugmesi(kart, TKartGezgini::Kaydet)->click();
    EXPECT_EQ(h.state(), DatasetBase::State::Browse);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CAST(CIKAN AS INTEGER) || ' ' || CAST(BLSTKODU AS INTEGER) FROM STOK_HR")).toString(),
              QStringLiteral("4 2"));
}

// The job card's "Stok Ekle" opens the job stock window on the current line;
// its rows are committed with the job.
TEST_F(StokPencereTest, IslemKartindanStokEkle)
{
    IslemPencereleriniKaydet();
    int secilen = 1;
    GeciciSecici arama(PencereAdi::StokArama, stokSecici(secilen));
    yaz(QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, HASTASOYADI, KAYITTARIHI, ISLEMKODU, FATURALANDI) "
                       "VALUES (10, 1, 'Can', 'Yıldız', '2024-03-01', 'IS-10', '0')"));
    yaz(QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, BIRIMFIYAT, TUTAR, PARABIRIMI, "
                       "KDV, TARIH) VALUES (101, 10, 'Zirkonyum kron', 1, 100, 100, 'TL', 8, '2024-03-02')"));
    IslemKurallari::bul(*genel).kart = nullptr;
    OpenKey = 1;
    TK_IslemF isKarti(*genel);
    isKarti.show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    auto* ekle = isKarti.findChild<QAbstractButton*>(QStringLiteral("StokEkle"));
    ASSERT_TRUE(ekle && ekle->isEnabled());
    QString baslik;
    modalPencereyle([&](QWidget* w) {
        auto* p = qobject_cast<TK_IslemStokF*>(w);
        ASSERT_NE(p, nullptr);
        baslik = p->windowTitle();
        gezginDugmesi(*p, TKartGezgini::Yeni)->click();
        p->StokBul();
        EXPECT_EQ(p->findChild<QLineEdit*>(QStringLiteral("StokKodu"))->text(), QStringLiteral("ZR-01"));
        yazarak(p->findChild<QLineEdit*>(QStringLiteral("Miktar")), QStringLiteral("2"));
        gezginDugmesi(*p, TKartGezgini::Kaydet)->click();
        p->close();
    });
    ekle->click();
    TabloVeriSeti& h = genel->StokHr_Ds;
    ASSERT_TRUE(h.isOpen());
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_TRUE(h.field(QStringLiteral("ACIKLAMA")).asString().startsWith(
        QStringLiteral("Ayşe Kaya hekimin Can Yıldız hastasının Zirkonyum kron tanımlı")));
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("FIYAT")).asDouble(), 20);
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR")), 0) << "not before the job is saved";
    gezginDugmesi(isKarti, TKartGezgini::Kaydet)->click();
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR"), QStringLiteral("BLMASKODU=101 AND CIKAN=2")), 1);
    // "Stok Sil" asks and deletes the row with the job's next save.
    mesajlar.cevapEkle(Dugme::Evet);
    isKarti.findChild<QAbstractButton*>(QStringLiteral("StokSil"))->click();
    gezginDugmesi(isKarti, TKartGezgini::Kaydet)->click();
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR")), 0);
}

// A job's stored files, its tooth notes, the camera window and the try-in
// report, on real databases (DENTAL.FDB and DOSYA.FDB), driven through the
// windows offscreen.
#include "IslemKartiFixture.h"

#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OVFormHeader.h"
#include "components/edits/OvDisSemasi.h"
#include "components/window/PencereServisleri.h"
#include "data/Dizinler.h"
#include "data/RaporVerileri.h"
#include "jobs/D_ResimU.h"
#include "jobs/DisNotlari.h"
#include "jobs/IslemDosyalari.h"
#include "jobs/ProvaRaporu.h"
#include "jobs/ui/DisNotuU.h"
#include "jobs/ui/F_ProvaRaporU.h"
#include "jobs/ui/FotoCekU.h"
#include "jobs/ui/IslemDosyalariSayfasi.h"
#include "platform/dataset/Query.h"
#include "platform/desktop/DosyaAcici.h"
#include "support/PencereBekle.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoFrameFormat>

namespace {

// Decompressed by another zlib than the program's: Python's.
QByteArray pythonZlibAc(const QByteArray& akis)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys,zlib;sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read()))")});
    EXPECT_TRUE(p.waitForStarted());
    p.write(akis);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

QString resimYaz(const QString& yol, const QColor& renk, const char* tur)
{
    QImage r(64, 48, QImage::Format_RGB32);
    r.fill(renk);
    EXPECT_TRUE(r.save(yol, tur));
    return yol;
}

// Screenshots for the people who look at the windows (KAVELMONT_EKRAN_GORUNTULERI=folder).
void ekranGoruntusu(QWidget& w, const QString& ad)
{
    const QString klasor = qEnvironmentVariable("KAVELMONT_EKRAN_GORUNTULERI");
    if (!klasor.isEmpty())
        w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

}  // namespace

class ResimTest : public IslemKartiTest {
protected:
    ResimTest()
    {
        ProgramDiziniAyarla(program.path());
        resim.Dosya_DBBaglan(lab.dosya());
    }
    ~ResimTest() override
    {
        resim.Dosya_DBKes();
        ProgramDiziniAyarla(QString());
    }

    struct SatirOzeti {
        QString ad;
        QByteArray akis;
    };
    QList<SatirOzeti> dosyaSatirlari(const QString& bagKodu)
    {
        fb::Database db;
        db.attach(lab.dosya());
        QList<SatirOzeti> s;
        {
            fb::Transaction tr(db);
            fb::Statement st(tr, QStringLiteral("SELECT DOSYAADI, FILEDATA FROM DOSYA WHERE BAGKODU=? ORDER BY BLKODU"));
            st.setParam(0, bagKodu);
            st.execute();
            while (st.fetch())
                s.append({st.value(0).toString(), st.value(1).toByteArray()});
        }
        db.detach();
        return s;
    }

    QString dosya(const QString& ad, const QByteArray& icerik)
    {
        QFile f(disk.filePath(ad));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return f.fileName();
    }

    // The card on doctor 1's saved job 30, the files tab in front.
    std::unique_ptr<TK_IslemF> kartAc()
    {
        OpenKey = 1;
        LocateKey = 30;
        auto kart = std::make_unique<TK_IslemF>(*genel);
        kart->show();
        olaylar();
        kart->sekmeler()->setCurrentWidget(kart->dosyalar());
        return kart;
    }

    QTemporaryDir program;
    QTemporaryDir disk;
    TD_Resim resim;
};

// Storing: the bytes go in as one zlib stream that another zlib opens back to
// the very bytes; a long name is cut to 75 characters keeping its extension;
// a bitmap goes in as a JPEG named ".jpg"; an unreadable file leaves no row.
TEST_F(ResimTest, DosyaDepolamaGidisDonus)
{
    QByteArray icerik;
    QRandomGenerator r(7);
    for (int i = 0; i < 300000; ++i)
        icerik += char(i % 97 == 0 ? r.bounded(256) : 'a' + i % 23);
    const QString uzun = QStringLiteral("Gülüş Kliniği tarama raporu ") + QString(60, QLatin1Char('x')) +
                         QStringLiteral(".pdf");
    ASSERT_GT(uzun.size(), DosyaAdiUzunlugu);
    DosyaEkle(resim, dosya(uzun, icerik), QStringLiteral("ISLEM_30"));
    DosyaEkle(resim, resimYaz(disk.filePath("tarama.bmp"), Qt::red, "BMP"), QStringLiteral("ISLEM_30"));
    EXPECT_THROW(DosyaEkle(resim, disk.filePath("yok.pdf"), QStringLiteral("ISLEM_30")), VeriSetiHatasi);

    const QList<SatirOzeti> satirlar = dosyaSatirlari(QStringLiteral("ISLEM_30"));
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0].ad.size(), DosyaAdiUzunlugu);
    EXPECT_TRUE(satirlar[0].ad.endsWith(QStringLiteral("xxx.pdf"))) << satirlar[0].ad.toStdString();
    EXPECT_TRUE(satirlar[0].ad.startsWith(QStringLiteral("Gülüş Kliniği")));
    EXPECT_EQ(pythonZlibAc(satirlar[0].akis), icerik);
    EXPECT_EQ(satirlar[1].ad, QStringLiteral("tarama.jpg"));
    const QByteArray jpeg = pythonZlibAc(satirlar[1].akis);
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
    const QImage geri = QImage::fromData(jpeg, "JPG");
    EXPECT_EQ(geri.size(), QSize(64, 48));
    // Nothing was left beside the user's bitmap.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files).size(), 2);

    for (const auto& [ad, beklenen] :
         {std::pair{QStringLiteral("kisa.txt"), QStringLiteral("kisa.txt")},
          {QString(80, QLatin1Char('a')) + QStringLiteral(".jpeg"), QString(70, QLatin1Char('a')) + QStringLiteral(".jpeg")},
          {QString(80, QLatin1Char('b')), QString(75, QLatin1Char('b'))}})
        EXPECT_EQ(DosyaAdiKisalt(ad), beklenen);
}

// The files tab: two pictures added from disk are listed and previewed; the
// navigator offers no new row; deleting asks and "Hayır" keeps the row; a
// file opened with its program comes back when the program changed it and
// the user says yes; the temporary copy goes; without a program the user is
// told.
TEST_F(ResimTest, DosyalarSekmesi)
{
    isYaz(30, 1, QStringLiteral("Şükrü"), QDate(2024, 5, 2));
    auto kart = kartAc();
    TIslemDosyalariSayfasi* sayfa = kart->dosyalar();
    ASSERT_EQ(kart->sekmeler()->tabText(kart->sekmeler()->indexOf(sayfa)), QStringLiteral("Resimler-Dosyalar"));
    EXPECT_EQ(sayfa->gezgin()->dugme(TKartGezgini::Yeni), nullptr);

    const QStringList secilen{resimYaz(disk.filePath("on.jpg"), QColor(40, 120, 200), "JPG"),
                              resimYaz(disk.filePath("yan.bmp"), QColor(200, 160, 40), "BMP"),
                              disk.filePath("silinmis.png")};
    sayfa->dosyaSec = [&](QWidget*) { return secilen; };
    bul(*sayfa, "DosyaEkle")->click();
    Dataset& liste = resim.Dosya_Ds;
    ASSERT_TRUE(liste.isOpen());
    EXPECT_EQ(liste.recordCount(), 2);
    EXPECT_FALSE(sayfa->onizlemeResmi().isNull());
    kart->resize(1340, 690);
    QApplication::processEvents();
    ekranGoruntusu(*kart, QStringLiteral("is-karti-resimler"));

    // A job being edited takes no file.
    genel->Islem_Ds.edit();
    bul(*sayfa, "DosyaEkle")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
    genel->Islem_Ds.cancel();

    // Delete: "Hayır" keeps the row, "Evet" removes it.
    liste.first();
    mesajlar.cevapEkle(Dugme::Hayir);
    sayfa->gezgin()->calistir(TKartGezgini::Sil);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
    EXPECT_EQ(dosyaSatirlari(QStringLiteral("ISLEM_30")).size(), 2);

    // Opened with its program, changed there, stored again on "Evet".
    KayitliDosyaAcici acici;
    GeciciDosyaAcici kurulu(acici);
    QImage yeni(30, 30, QImage::Format_RGB32);
    yeni.fill(Qt::green);
    acici.program = [&](const QString& yol) {
        // While the program has the file, the program's windows take no input.
        EXPECT_FALSE(kart->isEnabled());
        ASSERT_TRUE(yeni.save(yol, "JPG"));
    };
    const double blkodu = liste.field(QStringLiteral("BLKODU")).asDouble();
    const QString ad = liste.field(QStringLiteral("DOSYAADI")).asString();
    mesajlar.cevapEkle(Dugme::Evet);
    bul(*sayfa, "DosyayiAc")->click();
    ASSERT_EQ(acici.beklenenler, QStringList{QDir(TempDizini()).filePath(ad)});
    EXPECT_FALSE(QFile::exists(acici.beklenenler.first()));
    EXPECT_TRUE(mesajlar.metinler().last().contains(QStringLiteral("Değişiklikler kaydedilsin mi?")));
    EXPECT_EQ(KayitliResim(ad, DosyaOku(resim, blkodu).akis).size(), QSize(30, 30));
    EXPECT_TRUE(kart->isEnabled());

    // Unchanged: nothing asked. No program: the user is told, the copy still goes.
    acici.program = {};
    const int soruSayisi = int(mesajlar.mesajlar().size());
    bul(*sayfa, "DosyayiAc")->click();
    EXPECT_EQ(mesajlar.mesajlar().size(), soruSayisi);
    acici.sonuc = false;
    bul(*sayfa, "DosyayiAc")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Bu dosyayı acacak herhangi bir program sisteminizde yüklü değil"));
    EXPECT_TRUE(QDir(TempDizini()).entryList(QDir::Files).isEmpty());

    mesajlar.cevapEkle(Dugme::Evet);
    sayfa->gezgin()->calistir(TKartGezgini::Sil);
    EXPECT_EQ(dosyaSatirlari(QStringLiteral("ISLEM_30")).size(), 1);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// A large file added from the tab: while its pieces go into the database the
// window keeps processing its events (a timer runs again and again) and sees
// the progress move; the file comes back whole. A timer of no delay runs at
// every round of events, so what it saw does not depend on the machine's load.
TEST_F(ResimTest, BuyukDosyaYazilirkenPencereCalisir)
{
    isYaz(30, 1, QStringLiteral("Şükrü"), QDate(2024, 5, 2));
    auto kart = kartAc();
    TIslemDosyalariSayfasi* sayfa = kart->dosyalar();
    QByteArray icerik;
    QRandomGenerator r(3);
    for (int i = 0; i < 4 * 1024 * 1024; ++i)
        icerik += char(r.bounded(3) == 0 ? r.bounded(256) : 240 + i % 13);
    const QString yol = dosya(QStringLiteral("tarama.raw"), icerik);
    sayfa->dosyaSec = [&](QWidget*) { return QStringList{yol}; };

    QList<int> gorulen;  // the progress window's value at each run of the timer
    QTimer saat;
    saat.setInterval(0);
    QObject::connect(&saat, &QTimer::timeout, [&] {
        if (auto* p = kart->findChild<QProgressDialog*>(QStringLiteral("DosyaIlerlemesi")))
            gorulen.append(p->maximum() > 0 ? p->value() : -1);
    });
    saat.start();
    bul(*sayfa, "DosyaEkle")->click();
    saat.stop();

    QSet<int> araDegerler;
    for (int v : gorulen)
        if (v > 0 && v < 1000)
            araDegerler.insert(v);
    EXPECT_GE(araDegerler.size(), 3) << gorulen.size() << " runs of the timer";
    // Full progress is followed by the row's save without steps.
    EXPECT_TRUE(gorulen.contains(-1));
    const QList<SatirOzeti> satirlar = dosyaSatirlari(QStringLiteral("ISLEM_30"));
    ASSERT_EQ(satirlar.size(), 1) << mesajlar.metinler().join('\n').toStdString()
                                  << hatalar.join('\n').toStdString();
    EXPECT_EQ(DosyaCoz(satirlar[0].akis), icerik);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// "Web Kamera" stores the picture the camera window wrote, as "WebCam1.Jpg";
// a job not saved yet is refused.
TEST_F(ResimTest, WebKameraIsinResmiOlur)
{
    isYaz(30, 1, QStringLiteral("Şükrü"), QDate(2024, 5, 2));
    QString mod;
    GeciciSecici kamera(PencereAdi::FotoCek, [&](TD_Genel&, const QVariantMap& devir) {
        mod = devir.value(QStringLiteral("mod")).toString();
        resimYaz(QDir(TempDizini()).filePath(PencereAdi::FotoCekDosyasi), Qt::blue, "JPG");
        return true;
    });
    auto kart = kartAc();
    TIslemDosyalariSayfasi* sayfa = kart->dosyalar();
    bul(*sayfa, "WebKamera")->click();
    EXPECT_EQ(mod, QStringLiteral("islem"));
    const QList<SatirOzeti> satirlar = dosyaSatirlari(QStringLiteral("ISLEM_30"));
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].ad, QStringLiteral("WebCam1.Jpg"));
    EXPECT_EQ(resim.Dosya_Ds.recordCount(), 1);

    genel->Islem_Ds.append();
    bul(*sayfa, "WebKamera")->click();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Oncelikle kayit girisi yapmalisiniz."));
    genel->Islem_Ds.cancel();
}

// The camera window without a camera says so; a frame from a video source
// (pushed into its sink, as a camera's would arrive) is taken and written as
// the JPEG "WebCam1.Jpg" by "Aktar".
TEST_F(ResimTest, FotografCekPenceresi)
{
    TFotoCekF pencere(QStringLiteral("stok"));
    pencere.show();
    QApplication::processEvents();
    EXPECT_TRUE(EkranaSigar(pencere));
    auto* aktar = bul<QPushButton>(pencere, "Aktar");
    EXPECT_FALSE(aktar->isEnabled());
    if (QMediaDevices::videoInputs().isEmpty()) {
        EXPECT_TRUE(pencere.cihazMenusu()->actions().isEmpty());
        bul(pencere, "FotografCek")->click();
        EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Bilgisayarınızda bağlı bir kamera bulunamadı."));
        EXPECT_FALSE(aktar->isEnabled());
    }

    QVideoFrame kare(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_BGRX8888));
    ASSERT_TRUE(kare.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 48; ++y) {
        auto* satir = reinterpret_cast<quint32*>(kare.bits(0) + y * kare.bytesPerLine(0));
        for (int x = 0; x < 64; ++x)
            satir[x] = x < 32 ? 0xFFFF0000u : 0xFF0000FFu;
    }
    kare.unmap();
    pencere.goruntuKaynagi()->setVideoFrame(kare);
    QApplication::processEvents();
    bul(pencere, "FotografCek")->click();
    ASSERT_TRUE(aktar->isEnabled());
    aktar->click();
    EXPECT_EQ(pencere.result(), QDialog::Accepted);
    const QImage yazilan(QDir(TempDizini()).filePath(PencereAdi::FotoCekDosyasi), "JPG");
    ASSERT_EQ(yazilan.size(), QSize(64, 48));
    EXPECT_GT(qRed(yazilan.pixel(5, 5)), 200);
    EXPECT_GT(qBlue(yazilan.pixel(60, 5)), 200);
}

// Ctrl+click on a marked tooth writes its note in the note window (a blank
// note is refused and the window stays), the note becomes the tooth's tool
// tip, is changed the same way and removed with "Sil"; on an unmarked tooth
// the note goes without a question and the tooth is marked; a job not yet
// saved gets no note.
TEST_F(ResimTest, DisNotuCtrlTiklama)
{
    isYaz(30, 1, QStringLiteral("Şükrü"), QDate(2024, 5, 2));
    yaz(QStringLiteral("UPDATE ISLEM SET CEKIMSAGALT4='1' WHERE BLKODU=30"));
    auto kart = kartAc();
    kart->sekmeler()->setCurrentIndex(0);
    TOvDisSemasi* metal = kart->sema(QStringLiteral("CEKIM"));
    ASSERT_TRUE(metal->isaretli(34));
    auto ctrlTikla = [&](int fdi) {
        QTest::mouseClick(metal, Qt::LeftButton, Qt::ControlModifier, metal->disAlani(fdi).center());
    };
    auto notPenceresi = [&](const QString& metin, const char* dugme, bool kalirMi = false) {
        pencereGelince<TDisNotuF>([=](TDisNotuF* p) {
            EXPECT_EQ(p->windowTitle(), QStringLiteral("Çekim Yapılan Dişler"));
            EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("Baslik"))->text(), QStringLiteral("Sag Alt (34)"));
            auto* memo = p->findChild<QPlainTextEdit*>(QStringLiteral("Aciklama"));
            if (!metin.isNull()) {
                memo->selectAll();
                memo->insertPlainText(metin);
            }
            p->findChild<QPushButton*>(QLatin1String(dugme))->click();
            if (kalirMi) {
                EXPECT_TRUE(p->isVisible());
                p->findChild<QPushButton*>(QStringLiteral("Iptal"))->click();
            }
        });
        ctrlTikla(34);
    };
    auto notlar = [&] {
        return gozcu(QStringLiteral("SELECT LIST(ISLEMDIS || '=' || ACIKLAMA) FROM ISLEMDISACIKLAMA WHERE BLISKODU=30"))
            .toString();
    };

    notPenceresi(QStringLiteral("   "), "Kaydet", true);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Aciklama belirtiniz..."));
    genel->Islem_Ds.post();
    EXPECT_TRUE(notlar().isEmpty());

    // The note is saved with the job (Alt+F2 of the card).
    notPenceresi(QStringLiteral("Kole hassas, basamak dikkatli"), "Kaydet");
    EXPECT_EQ(metal->disNotu(34), QStringLiteral("Kole hassas, basamak dikkatli"));
    EXPECT_TRUE(metal->isaretli(34));
    EXPECT_TRUE(genel->Islem_Ds.isEditing());
    genel->Islem_Ds.post();
    EXPECT_EQ(notlar(), QStringLiteral("CEKIMSAGALT4=Kole hassas, basamak dikkatli"));

    notPenceresi(QStringLiteral("Mesial kenar kısaltılacak"), "Kaydet");
    genel->Islem_Ds.post();
    EXPECT_EQ(notlar(), QStringLiteral("CEKIMSAGALT4=Mesial kenar kısaltılacak"));
    EXPECT_EQ(metal->disNotu(34), QStringLiteral("Mesial kenar kısaltılacak"));

    notPenceresi(QString(), "Sil");
    genel->Islem_Ds.post();
    EXPECT_TRUE(notlar().isEmpty());
    EXPECT_TRUE(metal->disNotu(34).isEmpty());

    // An unmarked tooth that still has a note (written elsewhere): removed, tooth marked.
    yaz(QStringLiteral("INSERT INTO ISLEMDISACIKLAMA (BLKODU, BLISKODU, ISLEMDIS, ACIKLAMA) VALUES (900, 30, 'CEKIMSOLUST3', 'eski')"));
    const int soru = int(mesajlar.mesajlar().size());
    ctrlTikla(13);
    EXPECT_EQ(mesajlar.mesajlar().size(), soru);
    EXPECT_TRUE(notlar().isEmpty());
    EXPECT_TRUE(metal->isaretli(13));
    genel->Islem_Ds.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CEKIMSOLUST3 FROM ISLEM WHERE BLKODU=30")).toString(), QStringLiteral("1"));

    genel->Islem_Ds.append();
    ctrlTikla(34);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Öncelikle Bir Kayıt Yapmalısınız..."));
    genel->Islem_Ds.cancel();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The try-in report: every window lists the jobs with any note; under a job
// only the notes of the window's kind, named by kind, half-jaw and number;
// the flags read "Evet"/"Hayır"; typed filters are bound (an apostrophe and
// Turkish letters), the line codes filter; "Kartını Aç" hands the job over.
TEST_F(ResimTest, ProvaRaporuTurleri)
{
    isYaz(30, 1, QStringLiteral("Şükrü"), QDate(2024, 5, 2));
    isYaz(31, 2, QStringLiteral("O'Neil"), QDate(2024, 5, 3));
    isYaz(32, 3, QStringLiteral("Notsuz"), QDate(2024, 5, 4));
    isYaz(33, 1, QStringLiteral("İpek"), QDate(2024, 5, 5));
    satirYaz(1, 33, QStringLiteral("Zirkonyum"), 1, 100, QStringLiteral("TL"));
    yaz(QStringLiteral("UPDATE ISLEM_DETAY SET OZELKODU='ZR-Ç', ISLEMKODU='AISL9' WHERE BLKODU=1"));
    int n = 100;
    auto notYaz = [&](int is, const char* kolon) {
        yaz(QStringLiteral("INSERT INTO ISLEMDISACIKLAMA (BLKODU, BLISKODU, ISLEMDIS, ACIKLAMA) VALUES (?, ?, ?, ?)"),
            {++n, is, QLatin1String(kolon), QStringLiteral("not %1").arg(QLatin1String(kolon))});
    };
    notYaz(30, "SOLUST3");
    notYaz(30, "CEKIMSAGALT4");
    notYaz(31, "CEKIMSOLALT1");
    notYaz(33, "ISKELETSOLALT1");
    notYaz(33, "DISSAGUST8");

    const struct {
        const char* onek;
        QMap<int, QStringList> notlar;  // job -> its notes' tooth names
    } turler[] = {
        {"", {{30, {"Dentin Sol Üst 13"}}, {31, {}}, {33, {}}}},
        {"CEKIM", {{30, {"Metal Sağ Alt 34"}}, {31, {"Metal Sol Alt 41"}}, {33, {}}}},
        {"ISKELET", {{30, {}}, {31, {}}, {33, {"İskelet Sol Alt 41"}}}},
        {"DIS", {{30, {}}, {31, {}}, {33, {"Diş Sağ Üst 28"}}}},
    };
    for (const auto& tur : turler) {
        DisAciklamaOnEki() = QLatin1String(tur.onek);
        TF_ProvaRaporF pencere(*genel);
        pencere.show();
        QApplication::processEvents();
        EXPECT_EQ(pencere.baslik()->title(), QString::fromUtf8(ProvaTuruBul(QLatin1String(tur.onek)).pencereBasligi));
        EXPECT_FALSE(pencere.islemler().isOpen());
        pencere.Hepsi();
        Query& is = pencere.islemler();
        QList<int> listelenen;
        for (is.first(); !is.eof(); is.next()) {
            const int kod = is.field(QStringLiteral("BLKODU")).asInt();
            listelenen << kod;
            QStringList adlar;
            Query& notlar = pencere.notlar();
            for (notlar.first(); !notlar.eof(); notlar.next())
                adlar << notlar.field(QStringLiteral("ISLEMDIS_STR")).asString();
            EXPECT_EQ(adlar, tur.notlar.value(kod)) << tur.onek << " " << kod;
        }
        std::sort(listelenen.begin(), listelenen.end());
        EXPECT_EQ(listelenen, QList<int>({30, 31, 33})) << tur.onek;
        if (QLatin1String(tur.onek) == QLatin1String("CEKIM")) {
            is.first();
            EXPECT_EQ(is.field(QStringLiteral("METALPROVA")).asString(), QStringLiteral("Evet"));
            EXPECT_EQ(is.field(QStringLiteral("DENTINPROVA")).asString(), QStringLiteral("Hayır"));
            EXPECT_EQ(is.field(QStringLiteral("FATURADURUMU")).asString(), QStringLiteral("Hayır"));
            pencere.notlar().first();
            EXPECT_FALSE(pencere.notMetni()->toPlainText().isEmpty());
            ekranGoruntusu(pencere, QStringLiteral("prova-raporu"));
        }
    }

    DisAciklamaOnEki() = QString();
    TF_ProvaRaporF pencere(*genel);
    pencere.show();
    QApplication::processEvents();
    auto filtrele = [&](const char* alan, const QString& metin) {
        pencere.Temizle();
        qobject_cast<QLineEdit*>(pencere.filtre(QLatin1String(alan)))->setText(metin);
        pencere.Filtrele();
        QList<int> l;
        for (pencere.islemler().first(); !pencere.islemler().eof(); pencere.islemler().next())
            l << pencere.islemler().field(QStringLiteral("BLKODU")).asInt();
        return l;
    };
    EXPECT_EQ(filtrele("HastaAdi", QStringLiteral("o'ne")), QList<int>{31});
    EXPECT_EQ(filtrele("HastaAdi", QStringLiteral("şük")), QList<int>{30});
    EXPECT_EQ(filtrele("HastaAdi", QStringLiteral("ipek")), QList<int>{33});
    EXPECT_EQ(filtrele("HastaAdi", QStringLiteral("%")), QList<int>{});
    EXPECT_EQ(filtrele("IslemOzKodu", QStringLiteral("zr-ç")), QList<int>{33});
    EXPECT_EQ(filtrele("SatirIslemKodu", QStringLiteral("AISL9")), QList<int>{33});
    EXPECT_EQ(filtrele("HekimAdi", QStringLiteral("ömer")), QList<int>{31});
    pencere.siralama()->button(6)->click();
    qobject_cast<QCheckBox*>(pencere.filtre(QStringLiteral("Ters")))->setChecked(true);
    filtrele("HastaAdi", QString());
    EXPECT_EQ(pencere.islemler().sql().last(), QStringLiteral("ORDER BY ISLEM.ISLEMBITISTARIHI DESC"));

    // "Kartını Aç" hands the row's doctor and job to the job card.
    qint64 acilanHekim = -1, acilanIs = -1;
    GeciciAcici kart(PencereAdi::IslemKarti, [&](TD_Genel&, const QVariantMap&) {
        acilanHekim = OpenKey;
        acilanIs = LocateKey;
    });
    filtrele("HastaAdi", QStringLiteral("ipek"));
    pencere.KartiniAc();
    EXPECT_EQ(acilanHekim, 1);
    EXPECT_EQ(acilanIs, 33);
    EXPECT_EQ(pencere.islemler().field(QStringLiteral("BLKODU")).asInt(), 33);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The desktop's association: the default application of the file's type (or
// of a type it derives from) from mimeapps.list, its Exec line with the file;
// opening waits until that program ends while the event loop keeps running;
// a type no application takes is not opened.
TEST(MasaustuDosyaAcici, ProgramBulunurVeBeklenir)
{
    QTemporaryDir xdg;
    const QDir d(xdg.path());
    d.mkpath(QStringLiteral("data/applications"));
    d.mkpath(QStringLiteral("config"));
    d.mkpath(QStringLiteral("bos"));
    const QString betik = d.filePath(QStringLiteral("duzenle.sh"));
    {
        QFile f(betik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("sleep 0.4\nprintf ' duzeltildi' >> \"$1\"\n");
    }
    {
        QFile f(d.filePath(QStringLiteral("data/applications/kv-duzenleyici.desktop")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Düzenleyici\nExec=/bin/sh %1 %f\n")
                    .arg(betik)
                    .toUtf8());
    }
    {
        QFile f(d.filePath(QStringLiteral("config/mimeapps.list")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Default Applications]\ntext/plain=kv-duzenleyici.desktop;\n");
    }
    const QByteArray eskiVeri = qgetenv("XDG_DATA_HOME"), eskiDizinler = qgetenv("XDG_DATA_DIRS"),
                     eskiAyar = qgetenv("XDG_CONFIG_HOME"), eskiAyarDizinleri = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_DATA_HOME", d.filePath(QStringLiteral("data")).toUtf8());
    // The system's folder stays for its mime database; its applications come
    // after the user's choice.
    qputenv("XDG_DATA_DIRS", (d.filePath(QStringLiteral("bos")) + QStringLiteral(":/usr/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", d.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", d.filePath(QStringLiteral("bos")).toUtf8());
    const auto geriAl = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", eskiVeri);
        qputenv("XDG_DATA_DIRS", eskiDizinler);
        qputenv("XDG_CONFIG_HOME", eskiAyar);
        qputenv("XDG_CONFIG_DIRS", eskiAyarDizinleri);
    });

    // A ".c" file is text/x-csrc, which derives from text/plain.
    const QString metin = d.filePath(QStringLiteral("not dosyası.c"));
    {
        QFile f(metin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("int x;");
    }
    EXPECT_EQ(MasaustuProgrami(metin), (QStringList{QStringLiteral("/bin/sh"), betik, metin}));
    int tik = 0;
    QTimer sayac;
    QObject::connect(&sayac, &QTimer::timeout, [&] { ++tik; });
    sayac.start(50);
    MasaustuDosyaAcici acici;
    EXPECT_TRUE(acici.acVeBekle(metin));
    QFile f(metin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("int x; duzeltildi"));
    EXPECT_GE(tik, 3);

    // Bytes of no known type: no application takes them.
    const QString bilinmeyen = d.filePath(QStringLiteral("veri.kvx"));
    QFile b(bilinmeyen);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(QByteArray(10, '\x01'));
    b.close();
    EXPECT_TRUE(MasaustuProgrami(bilinmeyen).isEmpty());
    EXPECT_FALSE(acici.acVeBekle(bilinmeyen));
}

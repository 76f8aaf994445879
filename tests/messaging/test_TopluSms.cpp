// The bulk SMS window and its rules on a real laboratory database: the doctor
// filters, the message and its sample, the saved lists and templates, and the
// hand-off file the gateway is given.
#include "accounts/CariFixture.h"

#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "messaging/KayitDosyasi.h"
#include "messaging/SmsGecit.h"
#include "messaging/TopluSms.h"
#include "messaging/ui/K_MesajSablonU.h"
#include "messaging/ui/TopluMesaj_U.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/text/Cp1254.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class TopluSmsTest : public CariTest {
protected:
    TopluSmsTest()
    {
        // The gateway path is resolved from this directory. The script sahteGecit writes leaves
        // gecit.txt beside itself, and the tests wait for it at program.filePath.
        ProgramDiziniAyarla(program.path());
        // Installs a handler that drops each exception it is handed.
        arayuzHataIsleyiciAta([](std::exception_ptr) {});
        // The GRUBU values of the doctors below name these two groups, so the "grup tam" filter
        // case can match İZMİR from "izmir".
        yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'İZMİR')"));
        yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (2, 'ANKARA')"));
        // BLCRKODU, CARIKODU, ADI, SOYADI, CEPTEL, GRUBU, OZEL_KODU1, ILI
        const QVariantList hekimler[] = {
            {1, "C1", "ŞÜKRÜ", "ÖZTÜRK", "0532 123 45 67", "İZMİR", "AB1", "İzmir"},
            {2, "C2", "AHMET", "YILMAZ", "+90 533 7654321", "ANKARA", "XAB", "Ankara"},
            {3, "C3", "BERK", "O'NEIL", QVariant(), "İZMİR", "AB2", "İzmir"},
            {4, "C4", "CEYDA", "IŞIK", "0212 123 45 67", "ANKARA", QVariant(), "Ankara"},
            {5, "C5", "DİLEK", "ÇELİK", "", "İZMİR", QVariant(), "İzmir"},
        };
        // The rows are chosen for the filter cases: Turkish capitals in ADI and SOYADI, an
        // apostrophe in O'NEIL, and AB at the start of two special codes but inside XAB. CEPTEL
        // covers two mobiles in different forms, a null, a landline and an empty string. Each
        // row's eight values bind to the placeholders in order; UNVANI and KAYIT_TARIHI are fixed.
        for (const QVariantList& p : hekimler)
            yaz(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, CEPTEL, GRUBU, OZEL_KODU1, "
                               "ILI, KAYIT_TARIHI) VALUES (?, ?, 'KLİNİK', ?, ?, ?, ?, ?, ?, '2024-01-02')"),
                {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
        // Opened after the inserts, so the group dataset is read with both groups present.
        genel->CariGrup_Ds.open();
    }
    ~TopluSmsTest() override
    {
        // Both global settings from the constructor are cleared, so nothing set here carries into
        // the next test.
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }
    // The names of the recipient list, in order.
    static QStringList adlar(MemTable& t)
    {
        QStringList l;
        // Reads ADI through rowValue with the field's column index, giving the list in its current
        // order so a whole recipient list is compared in one assertion.
        for (int i = 0; i < t.recordCount(); ++i)
            l << t.rowValue(i, t.field(QStringLiteral("ADI")).index()).toString();
        return l;
    }
    // A stand-in gateway that writes the parameters it was started with.
    void sahteGecit()
    {
        QFile f(SmsGecitYolu());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its arguments to gecit.txt.tmp and then renames it, so a test polling
        // for gecit.txt never reads it half written. The newline that echo adds is part of the
        // expected content.
        f.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/gecit.txt.tmp\"\nmv \"$(dirname \"$0\")/gecit.txt.tmp\" "
                "\"$(dirname \"$0\")/gecit.txt\"\n");
        f.close();
        // Owner read, write and execute: without the execute bit the window could not start the
        // script.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        // A missing or unreadable file yields an empty array, so the comparison fails rather than
        // anything being thrown.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir program;
};

// The cases show that #1 becomes ADI and #2 becomes SOYADI, and that the \r\n pair yields one
// space ("DENEME \r\nMESAJIDIR" gives two spaces). Tab, double quote, angle brackets and single
// quotes each become one space, and Turkish letters fold to ASCII.
TEST(SmsMetni, OrnekVeSayac)
{
    const QString varsayilan = QStringLiteral("SAYIN #1 #2, BU BIR DENEME \r\nMESAJIDIR.");
    const struct {
        QString sablon, adi, soyadi, ornek;
    } durumlar[] = {
        {varsayilan, QStringLiteral("AHMET"), QStringLiteral("YILMAZ"),
         QStringLiteral("SAYIN AHMET YILMAZ, BU BIR DENEME  MESAJIDIR.")},
        {QStringLiteral("Sn. #1\t\"#2\" <'x'>"), QStringLiteral("ŞÜKRÜ"), QStringLiteral("ÇAĞLAR İĞDE"),
         QStringLiteral("Sn. SUKRU  CAGLAR IGDE    x  ")},
        {QStringLiteral("#2#1#1"), QStringLiteral("#2"), QStringLiteral("ı"), QStringLiteral("iii")},
        {QString(170, QLatin1Char('a')), {}, {}, QString(160, QLatin1Char('a'))},
    };
    // The third case shows #1 is substituted before #2, including inside names. With ADI "#2",
    // "#2#1#1" becomes "#2#2#2", then each #2 becomes "ı", which folds to "iii". The fourth case
    // shows the output cut at 160 characters.
    for (const auto& d : durumlar)
        EXPECT_EQ(OzelMesajOlustur(d.sablon, d.adi, d.soyadi), d.ornek) << d.sablon.toStdString();
    // The counter reads remaining/160. 160 x's leave 0, "ab\ncd" counts 4 + 2 = 6 and leaves 154,
    // and an empty text leaves all 160.
    EXPECT_EQ(SmsSayaci(QString(160, QLatin1Char('x'))), QStringLiteral("0/160"));
    EXPECT_EQ(SmsSayaci(QStringLiteral("ab\ncd")), QStringLiteral("154/160"));  // a line break counts two
    EXPECT_EQ(SmsSayaci(QString()), QStringLiteral("160/160"));
}

// Each case builds the SQL from one filter, runs it on the lab database and compares ADI in the
// order returned. Letters match across Turkish case (şük, ışı, izmir), and an apostrophe is
// matched as a letter. OZEL_KODU1 matches only at the start, so XAB is left out. The code range is
// inclusive and ignores a leading space. A null or empty CEPTEL is excluded but a landline is
// kept, and % is matched literally.
TEST_F(TopluSmsTest, FiltrelerBaglanirVeTurkceKarsilastirir)
{
    const struct {
        const char* ad;
        SmsFiltresi filtre;
        QStringList beklenen;
    } durumlar[] = {
        {"hepsi", {}, {"AHMET", "BERK", "CEYDA", "DİLEK", "ŞÜKRÜ"}},
        {"adı küçük Türkçe harfle", {.adi = QStringLiteral("şük")}, {"ŞÜKRÜ"}},
        {"soyadı içinde", {.soyadi = QStringLiteral("ışı")}, {"CEYDA"}},
        {"tırnak işareti", {.soyadi = QStringLiteral("o'n")}, {"BERK"}},
        {"özel kod başta", {.ozelKodu1 = QStringLiteral("ab")}, {"BERK", "ŞÜKRÜ"}},
        {"grup tam", {.grubu = QStringLiteral("izmir")}, {"BERK", "DİLEK", "ŞÜKRÜ"}},
        {"bil cr.kodu aralığı", {.bilCrKoduBas = QStringLiteral("2"), .bilCrKoduSon = QStringLiteral(" 3")},
         {"AHMET", "BERK"}},
        {"cari kodu küçük harfle", {.cariKodu = QStringLiteral("c4")}, {"CEYDA"}},
        {"ili", {.ili = QStringLiteral("ank")}, {"AHMET", "CEYDA"}},
        {"cep telefonu olanlar", {.cepTelefonuOlanlar = true}, {"AHMET", "CEYDA", "ŞÜKRÜ"}},
        {"% harf olarak", {.adi = QStringLiteral("%")}, {}},
    };
    MemTable liste;
    // The table is set up once. ListeAktar replaces its rows, as the expected lists show: five for
    // "hepsi", then one.
    RxSmsTablosuKur(liste);
    for (const auto& d : durumlar) {
        Query q(genel->Dental_Tr);
        TopluSmsSorgusuYaz(d.filtre, q);
        q.open();
        ListeAktar(q, liste);
        q.close();
        EXPECT_EQ(adlar(liste), d.beklenen) << d.ad;
    }
    Query q(genel->Dental_Tr);
    try {
        // TopluSmsSorgusuYaz itself throws TopluSmsHatasi for a code that isn't a whole number,
        // before any query is opened. The message quotes the input as typed, and reaching
        // ADD_FAILURE means nothing was thrown.
        TopluSmsSorgusuYaz({.bilCrKoduBas = QStringLiteral("1 OR 1=1")}, q);
        ADD_FAILURE() << "a non-numeric code was taken";
    } catch (const TopluSmsHatasi& e) {
        EXPECT_EQ(e.mesaj(), QStringLiteral("\"Bil Cr.Kodu\" bir tam sayı olmalıdır: 1 OR 1=1"));
    }
}

// The hand-off file byte for byte, from the window as the user drives it.
TEST_F(TopluSmsTest, GonderTeslimDosyasiniYazarVeGecidiBaslatir)
{
    // Written before the window, so Gonder finds an executable at SmsGecitYolu.
    sahteGecit();
    TTopluMesaj_F f(*genel);
    f.show();
    // The opening template is 37 visible characters plus the line break counted as two: 160 − 39 =
    // 121.
    EXPECT_EQ(f.MesajSayaci->text(), QStringLiteral("121/160"));
    // With no filter fields set, Aktar lists all five doctors.
    f.AktarBtn->click();
    EXPECT_EQ(adlar(f.RxSms_Ds()), (QStringList{"AHMET", "BERK", "CEYDA", "DİLEK", "ŞÜKRÜ"}));
    // The sample is built for AHMET, the first row, with the \r\n folded to one space.
    EXPECT_EQ(f.OrnekMesaj->toPlainText(), QStringLiteral("SAYIN AHMET YILMAZ, BU BIR DENEME  MESAJIDIR."));

    // A hand-added recipient, and AHMET ticked off by a double click on "X".
    f.NumaraEkleBtn->click();
    tusla(f.ElAdi, QStringLiteral("İPEK"));
    tusla(f.ElSoyadi, QStringLiteral("GÜL"));
    tusla(f.ElGsm, QStringLiteral("5441112233"));
    f.KaydetBtn->click();
    // The typed 5441112233 is stored corrected as 90-544-1112233: country code first, then the
    // digits split 3 and 7.
    EXPECT_EQ(f.RxSms_Ds().field(QStringLiteral("DUZGUNCEPTEL")).asString(), QStringLiteral("90-544-1112233"));
    f.RxSms_Ds().first();
    // Column 0 flips GONDER on the current row, so AHMET, ticked when listed, ends unticked. The
    // call with column 1 must leave that as it is.
    f.GonderDegistir(0);
    f.GonderDegistir(1);  // another column does nothing
    EXPECT_FALSE(f.RxSms_Ds().field(QStringLiteral("GONDER")).asBool());

    // "Sil" asks; No keeps the row. F3 ("Hepsi") would replace the hand-added row, so it is not pressed here.
    f.RxSms_Ds().moveTo(2);  // CEYDA
    // The queued Hayir is consumed by Sil's confirmation, and the count stays 6: the five doctors
    // plus İPEK.
    mesajlar.cevapEkle(Dugme::Hayir);
    f.SilBtn->click();
    EXPECT_EQ(f.RxSms_Ds().recordCount(), 6);
    mesajlar.cevapEkle(Dugme::Evet);
    // With Evet, CEYDA is deleted; İPEK, added by hand, stays at the end of the list.
    f.SilBtn->click();
    EXPECT_EQ(adlar(f.RxSms_Ds()), (QStringList{"AHMET", "BERK", "DİLEK", "ŞÜKRÜ", "İPEK"}));
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
    // Status bar panel 1 follows the record count after the delete.
    EXPECT_EQ(f.Durum->panelMetni(1), QStringLiteral("5"));

    f.MesajMetni->setPlainText(QStringLiteral("SAYIN #1 #2,\nRANDEVUNUZ YARIN."));
    int alici = 0, atlanan = 0;
    // Counted over the rows left: ŞÜKRÜ and İPEK are ticked with valid numbers, and AHMET,
    // unticked, is in neither figure.
    TopluSmsIcerigi(f.MesajMetni->toPlainText(), f.RxSms_Ds(), &alici, &atlanan);
    EXPECT_EQ(alici, 2);
    EXPECT_EQ(atlanan, 2);  // BERK without a number, DİLEK's blank number

    // The script runs as a separate process, so the test polls up to 10 s for its output.
    f.GonderBtn->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(program.filePath("gecit.txt")); }, 10000));
    // Exactly one file, named by 14 digits, holds the hand-off.
    const QStringList dosyalar = QDir(SmsDizini()).entryList({QStringLiteral("*.txt")});
    ASSERT_EQ(dosyalar.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}\\.txt$")).match(dosyalar[0]).hasMatch());
    // The script received TOPLUSMS and the bare file name, with no directory.
    EXPECT_EQ(oku(program.filePath("gecit.txt")), "TOPLUSMS " + dosyalar[0].toLatin1() + "\n");
    // The file is in code page 1254. The template line keeps #1 and #2 and has its line break
    // turned to a space. Then comes one line per sent recipient, as corrected number|full
    // name|first name|surname, each ending in \r\n. AHMET, BERK and DİLEK get no line.
    EXPECT_EQ(oku(SmsDizini() + dosyalar[0]),
              Cp1254::fromUnicode(QStringLiteral("SAYIN #1 #2, RANDEVUNUZ YARIN.\r\n"
                                                 "90-532-1234567|ŞÜKRÜ ÖZTÜRK|ŞÜKRÜ|ÖZTÜRK\r\n"
                                                 "90-544-1112233|İPEK GÜL|İPEK|GÜL\r\n")));
    EXPECT_TRUE(oku(SmsDizini() + dosyalar[0]).contains("\xDE\xDC\x4B\x52\xDC"));  // ŞÜKRÜ in code page 1254
    f.close();
}

TEST_F(TopluSmsTest, GecitYoksaNeredeOlmasiGerektigiSoylenir)
{
    TTopluMesaj_F f(*genel);
    // No script was written here, so starting the gateway fails.
    f.GonderBtn->click();
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    // Exactly one message is shown, and its text includes the program directory.
    EXPECT_EQ(mesajlar.metinler()[0], SmsGecitYokMesaji());
    EXPECT_TRUE(SmsGecitYokMesaji().contains(program.path()));
    // The file of one line is written all the same.
    const QStringList dosyalar = QDir(SmsDizini()).entryList({QStringLiteral("*.txt")});
    ASSERT_EQ(dosyalar.size(), 1);
    // The list was never filled, so the file holds only the template line, folded as in the sample
    // with the placeholders kept.
    EXPECT_EQ(oku(SmsDizini() + dosyalar[0]), "SAYIN #1 #2, BU BIR DENEME  MESAJIDIR.\r\n");
}

TEST_F(TopluSmsTest, ListeKaydedilirYuklenirBozukDosyaReddedilir)
{
    TTopluMesaj_F f(*genel);
    f.show();
    f.Adi->setText(QStringLiteral("ahmet"));
    // F2 runs the filter typed in Adi, and lowercase "ahmet" finds AHMET.
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(adlar(f.RxSms_Ds()), QStringList{"AHMET"});
    QTest::keyClick(&f, Qt::Key_F3);  // clears the filter, lists all
    EXPECT_TRUE(f.Adi->text().isEmpty());
    f.RxSms_Ds().first();
    // Unticks AHMET so the saved GONDER flag can be checked after loading.
    f.GonderDegistir(0);
    const QString yol = program.filePath(QStringLiteral("liste.sms"));
    f.ListeyiKaydet(yol);
    const QByteArray veri = oku(yol);
    // Records are fixed size with no header: five rows at 280 bytes each, 1400 in all, with
    // AHMET's record starting at byte 0.
    ASSERT_EQ(veri.size(), 5 * 280);
    // AHMET's record: ticked off, his name at 4, the corrected number at 85.
    EXPECT_EQ(veri.mid(0, 3), QByteArray("\x01\x00\x00", 3));
    EXPECT_EQ(veri.mid(3, 7), QByteArray("\x01" "AHMET\0", 7));
    EXPECT_EQ(veri.mid(84, 16), QByteArray("\x01" "90-533-7654321\0", 16));
    EXPECT_EQ(veri.at(106), 0);  // DURUM null

    f.ListeyiTemizleBtn->click();
    // Cleared first, so the rows that follow come only from the file.
    EXPECT_TRUE(f.RxSms_Ds().isEmpty());
    f.ListeYukle(yol);
    // Order, the GONDER flag, the corrected number and the Turkish letters in SOYADI all survive
    // the round trip.
    EXPECT_EQ(adlar(f.RxSms_Ds()), (QStringList{"AHMET", "BERK", "CEYDA", "DİLEK", "ŞÜKRÜ"}));
    f.RxSms_Ds().first();
    EXPECT_FALSE(f.RxSms_Ds().field(QStringLiteral("GONDER")).asBool());
    f.RxSms_Ds().last();
    EXPECT_EQ(f.RxSms_Ds().field(QStringLiteral("DUZGUNCEPTEL")).asString(), QStringLiteral("90-532-1234567"));
    EXPECT_EQ(f.RxSms_Ds().field(QStringLiteral("SOYADI")).asString(), QStringLiteral("ÖZTÜRK"));

    // Files that are not lists: the list on screen stays.
    const std::pair<const char*, QByteArray> bozuklar[] = {
        {"metin.sms", QByteArray("SAYIN #1\r\n").repeated(28)},  // 280 bytes of text
        {"kesik.sms", veri.left(300)},
        {"bool.sms", QByteArray(1, '\x01') + QByteArray("\x07\x00", 2) + veri.mid(3, 277)},
    };
    // Three inputs are not lists: 280 bytes of text (a whole number of records), the saved list
    // cut to 300 bytes, and AHMET's record with two of its opening bytes changed. Each must raise
    // KayitDosyasiHatasi naming only the file, shown through BilgiMesaji, and leave the five rows
    // on screen.
    for (const auto& [ad, icerik] : bozuklar) {
        QFile b(program.filePath(QLatin1String(ad)));
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write(icerik);
        b.close();
        // Cleared each round, so only this file's message is compared.
        mesajlar.temizle();
        IslemYap([&] {
            try {
                f.ListeYukle(b.fileName());
            } catch (const KayitDosyasiHatasi& e) {
                BilgiMesaji(e.mesaj());
            }
        });
        EXPECT_EQ(mesajlar.metinler(),
                  QStringList{QStringLiteral("%1 bu listenin dosyası değil ya da bozuk; yüklenmedi.").arg(QLatin1String(ad))})
            << ad;
        EXPECT_EQ(f.RxSms_Ds().recordCount(), 5) << ad;
    }
}

TEST_F(TopluSmsTest, SablonlarSaklanirVeMesajaAktarilir)
{
    QString aktarilan;
    {
        TK_MesajSablonF s([&](const QString& m) { aktarilan = m; });
        s.show();
        // With no templates yet, Aktar only warns and the dialog stays open.
        s.AktarBtn->click();
        EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Aktarilacak mesaj sablonu yok")});
        EXPECT_TRUE(s.isVisible());
        for (const QString& m : {QStringLiteral("İYİ BAYRAMLAR #1 #2"), QString(160, QLatin1Char('x'))}) {
            // Adds and saves two templates, the second of the full 160 characters.
            s.EkleBtn->click();
            s.RxMesajSablon_Ds().field(QStringLiteral("MESAJ")).setValue(m);
            s.KaydetBtn->click();
        }
        // The block destroys the first dialog before the file is measured and a second dialog
        // loads it.
        s.close();
    }
    // Two records of 162 bytes each; the 160-character template fits in one.
    EXPECT_EQ(oku(SmsSablonDosyasi()).size(), 2 * 162);
    TTopluMesaj_F f(*genel);
    // The callback routes the chosen template into the bulk window through MesajAta.
    TK_MesajSablonF s([&](const QString& m) { f.MesajAta(m); });
    ASSERT_EQ(s.RxMesajSablon_Ds().recordCount(), 2);
    s.RxMesajSablon_Ds().last();
    // Templates come back in the order they were added, with the 160 x's last and whole.
    EXPECT_EQ(s.RxMesajSablon_Ds().field(QStringLiteral("MESAJ")).asString(), QString(160, QLatin1Char('x')));
    s.RxMesajSablon_Ds().first();
    s.show();
    s.AktarBtn->click();
    // A successful Aktar hides the dialog, unlike the empty case above.
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(f.MesajMetni->toPlainText(), QStringLiteral("İYİ BAYRAMLAR #1 #2"));
    // "İYİ BAYRAMLAR #1 #2" is 19 characters: 160 − 19 = 141.
    EXPECT_EQ(f.MesajSayaci->text(), QStringLiteral("141/160"));
}

}  // namespace

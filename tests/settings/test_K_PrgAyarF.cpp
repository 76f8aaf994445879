// The settings window driven like a user: pages, required fields, the close
// questions, values saved, the backup page's Ayar.Ini.
#include "data_ayar/AyarFixture.h"

#include "data/Dizinler.h"
#include "components/window/OVFormHeader.h"
#include "components/edits/OvWinButton.h"
#include "settings/K_OtoNoU.h"
#include "settings/K_PrgAyarU.h"
#include "data/ParaFormati.h"
#include "platform/text/IniFile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The program-end question, asked when closing with no settings row saved.
const QString SonlandirSorusu = QStringLiteral(
    "Dikkat : Programı kullanmaya devam edebilmek\r\niçin kaydı tamamlamalısınız.\r\n"
    "Aksi takdirde program sonlandırılacaktır.\r\nProgram sonlandırılsın mı?");

// Looks a child up by object name; a missing one fails the expectation with its name but is still
// returned as null.
template <class T>
T* alan(QWidget& p, const char* ad)
{
    T* w = p.findChild<T*>(QLatin1String(ad));
    EXPECT_NE(w, nullptr) << ad;
    return w;
}

// The radio button with the given id in the QButtonGroup inside the group box named after the
// column.
QAbstractButton* secenek(QWidget& p, const char* kolon, int sira)
{
    auto* kutu = alan<QGroupBox>(p, kolon);
    return kutu->findChild<QButtonGroup*>()->button(sira);
}

}  // namespace

class PrgAyarTest : public AyarTest {
protected:
    // Ayar.Ini and the other files go under the temporary folder; the destructor calls
    // ProgramDiziniAyarla again.
    PrgAyarTest() { ProgramDiziniAyarla(klasor.path()); }
    ~PrgAyarTest() override { ProgramDiziniAyarla(QString()); }

    QString ayarIni() const { return klasor.path() + QStringLiteral("/Data/Ini/Ayar.Ini"); }

    // A laboratory whose settings were completed once.
    void tamAyar()
    {
        // Fills in the three required fields so the window opens with nothing to save and Kaydet
        // disabled.
        ayarKaydet();
        yaz(QStringLiteral("UPDATE AYAR SET TICARIUNVAN='Gülüş Lab', TELEFON='0212', ADRESI='İstanbul'"));
        genel->Ayar_Ds.refresh();
    }

    QTemporaryDir klasor;
};

TEST_F(PrgAyarTest, YeniVeritabanindaEksikAlanlarSirayla)
{
    // Runs the window on a new row in Insert; the result tells whether a settings row exists
    // afterwards.
    const bool satirVar = AyarVarsayilan(*genel, [&](TD_Genel& g) {
        TK_PrgAyarF f(g);
        f.show();
        EXPECT_EQ(f.Sayfalar->currentIndex(), 0);
        EXPECT_EQ(f.OvFormHeader1->title(), QStringLiteral("Laboratuar Bilgileri"));
        // Row 6 of the page list selects the money page and the header follows it; sayfaSec picks
        // a page by its upper-case name instead.
        f.Liste->setCurrentRow(6);
        EXPECT_EQ(f.Sayfalar->currentWidget()->objectName(), QStringLiteral("Parasal Ayarlar"));
        EXPECT_EQ(f.OvFormHeader1->title(), QStringLiteral("Parasal Ayarlar"));
        f.sayfaSec(QStringLiteral("STOK AYARLARI"));
        EXPECT_EQ(f.Sayfalar->currentWidget()->objectName(), QStringLiteral("Stok Ayarları"));
        ASSERT_TRUE(f.KaydetBtn->isEnabled());

        // The missing fields are reported one at a time, in this order: lab name, phone, address.
        const std::tuple<const char*, const char*, const char*> adimlar[] = {
            {"Eksik bilgi girişi : Lab.Adı", "TICARIUNVAN", "Gülüş Diş Lab"},
            {"Eksik bilgi girişi : Telefon", "TELEFON", "0212 555 10 10"},
            {"Eksik bilgi girişi : Adresi", "ADRESI", "Bağdat Cad. 5"},
        };
        for (const auto& [mesaj, kolon, yazilan] : adimlar) {
            mesajlar.temizle();
            // Saving from another page still jumps back to page 0 and puts the focus on the
            // missing field, with the row still in Insert.
            f.Liste->setCurrentRow(3);
            f.KaydetBtn->click();
            ASSERT_EQ(mesajlar.mesajlar().size(), 1) << kolon;
            EXPECT_EQ(mesajlar.mesajlar()[0].metin, QString::fromUtf8(mesaj));
            EXPECT_EQ(mesajlar.mesajlar()[0].baslik, QStringLiteral("VELMORIX Kavelmont - Bilgi"));
            EXPECT_EQ(f.Liste->currentRow(), 0);
            EXPECT_EQ(f.Sayfalar->currentIndex(), 0);
            EXPECT_EQ(f.OvFormHeader1->title(), QStringLiteral("Laboratuar Bilgileri"));
            QWidget* odak = f.focusWidget();
            ASSERT_NE(odak, nullptr);
            EXPECT_EQ(odak->objectName(), QLatin1String(kolon));
            EXPECT_EQ(g.Ayar_Ds.state(), DatasetBase::State::Insert);
            tusla(odak, QString::fromUtf8(yazilan));
        }
        mesajlar.temizle();
        f.KaydetBtn->click();
        // Once all three are filled, saving is silent and disables Kaydet; closing then asks
        // nothing.
        EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
        EXPECT_FALSE(f.KaydetBtn->isEnabled());
        f.KapatBtn->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
    });
    EXPECT_TRUE(satirVar);
    EXPECT_EQ(ayar(QStringLiteral("TICARIUNVAN")).toString(), QStringLiteral("Gülüş Diş Lab"));
    EXPECT_EQ(ayar(QStringLiteral("TELEFON")).toString(), QStringLiteral("0212 555 10 10"));
    EXPECT_EQ(ayar(QStringLiteral("ADRESI")).toString(), QStringLiteral("Bağdat Cad. 5"));
    // Fields the user never touched are saved with their defaults, such as CR for the account
    // prefix.
    EXPECT_EQ(ayar(QStringLiteral("CRBASEK")).toString(), QStringLiteral("CR"));
}

TEST_F(PrgAyarTest, KaydetmedenKapatmaSorulari)
{
    const bool satirVar = AyarVarsayilan(*genel, [&](TD_Genel& g) {
        TK_PrgAyarF f(g);
        f.show();
        // Cancel at the save question: the window stays, the row too.
        mesajlar.cevapEkle(Dugme::Iptal);
        f.KapatBtn->click();
        ASSERT_EQ(mesajlar.mesajlar().size(), 1);
        EXPECT_EQ(mesajlar.mesajlar()[0].metin, QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"));
        EXPECT_EQ(mesajlar.mesajlar()[0].baslik, QStringLiteral("Soru"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(g.Ayar_Ds.state(), DatasetBase::State::Insert);

        // No: the new row is given up, and the program would end: No keeps the window.
        mesajlar.temizle();
        // The first No drops the new row; the second answers the program-end question (whose
        // default is No), so the window stays.
        mesajlar.cevapEkle(Dugme::Hayir);
        mesajlar.cevapEkle(Dugme::Hayir);
        f.KapatBtn->click();
        ASSERT_EQ(mesajlar.mesajlar().size(), 2);
        EXPECT_EQ(mesajlar.mesajlar()[1].metin, SonlandirSorusu);
        EXPECT_EQ(mesajlar.mesajlar()[1].baslik, QStringLiteral("Soru"));
        EXPECT_EQ(mesajlar.mesajlar()[1].varsayilan, Dugme::Hayir);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(g.Ayar_Ds.isEditing());

        // Esc asks the same; Yes ends.
        mesajlar.temizle();
        mesajlar.cevapEkle(Dugme::Evet);
        // With the row already gone, Esc asks only the end question, and Yes closes the window,
        // leaving the AYAR table empty.
        QTest::keyClick(&f, Qt::Key_Escape);
        ASSERT_EQ(mesajlar.mesajlar().size(), 1);
        EXPECT_EQ(mesajlar.mesajlar()[0].metin, SonlandirSorusu);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(satirVar);
    EXPECT_EQ(sayi(QStringLiteral("AYAR")), 0);
}

TEST_F(PrgAyarTest, GirilenDegerlerKaydedilir)
{
    tamAyar();
    TK_PrgAyarF f(*genel);
    f.show();
    EXPECT_FALSE(f.KaydetBtn->isEnabled());

    // Prefixes of the account, invoice and stock series become capitals as typed.
    QTest::keyClicks(alan<QLineEdit>(f, "CRBASEK"), QStringLiteral("ist"));
    EXPECT_EQ(alan<QLineEdit>(f, "CRBASEK")->text(), QStringLiteral("CRİST"));
    EXPECT_TRUE(f.KaydetBtn->isEnabled());
    QTest::keyClicks(alan<QLineEdit>(f, "CHSONEK"), QStringLiteral("ev"));
    // "ığ" becomes "IĞ"; CHSONEK is not upper-cased and stays "ev".
    tusla(alan<QLineEdit>(f, "STOKKODUSON"), QStringLiteral("ığ"));
    alan<QCheckBox>(f, "KHOTONO")->click();
    alan<QCheckBox>(f, "KASA_ENT_MUD")->click();
    QComboBox* basamak = alan<QComboBox>(f, "ISLEMBASSAYI");
    basamak->lineEdit()->selectAll();
    tusla(basamak->lineEdit(), QStringLiteral("7 Basamağa tamamla"));
    // The movement kind is only chosen, never typed.
    QComboBox* tur = alan<QComboBox>(f, "CH_ISLEM_TURU");
    // Typing a letter does not enter text; the current item stays Nakit, and Down moves to Evrak.
    QTest::keyClicks(tur, QStringLiteral("H"));
    EXPECT_EQ(tur->currentText(), QStringLiteral("Nakit"));
    QTest::keyClick(tur, Qt::Key_Down);
    EXPECT_EQ(tur->currentText(), QStringLiteral("Evrak"));
    // In the expected values, CH_TUTAR_TURU and FTKDV store the button id plus one (0 gives "1", 1
    // gives "2"), while PARA_HAS and PARAORAN store the id itself.
    secenek(f, "CH_TUTAR_TURU", 0)->click();
    secenek(f, "FTKDV", 1)->click();
    secenek(f, "PARA_HAS", 3)->click();
    secenek(f, "PARAORAN", 2)->click();
    QLineEdit* dolar = alan<QLineEdit>(f, "DOLARKUR");
    // The comma is the decimal sign: 32,5 is saved as 32.5 and shown again as "32,5000".
    QTest::keyClicks(dolar, QStringLiteral("32,5"));
    QLineEdit* simge = alan<QLineEdit>(f, "PARASIMGE");
    simge->selectAll();
    QTest::keyClicks(simge, QStringLiteral("TRY"));
    QTest::keyClick(simge, Qt::Key_Return);

    f.KaydetBtn->click();
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
    EXPECT_FALSE(genel->Ayar_Ds.isEditing());
    const std::pair<const char*, QVariant> beklenen[] = {
        {"CRBASEK", QStringLiteral("CRİST")}, {"CHSONEK", "ev"}, {"STOKKODUSON", QStringLiteral("IĞ")},
        {"KHOTONO", "0"}, {"KASA_ENT_MUD", "1"}, {"ISLEMBASSAYI", QStringLiteral("7 Basamağa tamamla")},
        {"CH_ISLEM_TURU", "Evrak"}, {"CH_TUTAR_TURU", "1"}, {"FTKDV", "2"}, {"PARA_HAS", 3}, {"PARAORAN", 2},
        {"DOLARKUR", 32.5}, {"PARASIMGE", "TRY"}};
    for (const auto& [kolon, deger] : beklenen)
        EXPECT_EQ(ayar(QLatin1String(kolon)).toString(), deger.toString()) << kolon;
    EXPECT_EQ(dolar->text(), QStringLiteral("32,5000"));
    EXPECT_EQ(alan<QLabel>(f, "PARASIMGELabel")->text(), QStringLiteral("TRY"));

    // The next-number button sets the series through its window.
    modalPencereyle([](QWidget* w) {
        auto* p = qobject_cast<TK_OtoNoF*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Label1->text(), QStringLiteral("Verilmeye Hazır Cari Kodu"));
        p->Edit1->setText(QStringLiteral("250"));
        p->UygulaBtn->click();
    });
    EXPECT_EQ(alan<QToolButton>(f, "CRNOBtn")->toolTip(), QStringLiteral("Cari Kodunu değiştir"));
    alan<QToolButton>(f, "CRNOBtn")->click();
    EXPECT_EQ(ayar(QStringLiteral("CRNO")).toDouble(), 250.0);
    EXPECT_EQ(alan<QLineEdit>(f, "CRNO")->text(), QStringLiteral("250"));

    // The six next numbers are ordinary fields: typed and saved with the row.
    for (const char* kolon : {"CRNO", "CHNO", "KHNO", "ISLEMNO", "FTNO", "STOKKODU"})
        EXPECT_FALSE(alan<QLineEdit>(f, kolon)->isReadOnly()) << kolon;
    QLineEdit* fatura = alan<QLineEdit>(f, "FTNO");
    fatura->selectAll();
    QTest::keyClicks(fatura, QStringLiteral("40"));
    QTest::keyClick(fatura, Qt::Key_Return);
    f.KaydetBtn->click();
    EXPECT_EQ(ayar(QStringLiteral("FTNO")).toDouble(), 40.0);

    f.KapatBtn->click();
    EXPECT_FALSE(f.isVisible());
    // Closing applies the saved money precision (PARA_HAS 3) to the global ParaHassasiyeti;
    // ParaFormatiHazirla(2) then sets it to 2 so later tests do not start at 3.
    EXPECT_EQ(ParaHassasiyeti, 3);
    ParaFormatiHazirla(2);
}

TEST_F(PrgAyarTest, YedeklemeSayfasiAyarIniYazar)
{
    {
        // Ayar.Ini is written before the window opens, with a user name and automatic backup
        // turned off.
        IniFile ini(ayarIni());
        ini.setValue(QStringLiteral("TAnaF"), QStringLiteral("USERNAME"), QStringLiteral("AHMET"));
        ini.setBool(QStringLiteral("TAnaF"), QStringLiteral("OTOYEDEK"), false);
        ASSERT_TRUE(ini.save());
    }
    tamAyar();
    TK_PrgAyarF f(*genel);
    f.show();
    f.Liste->setCurrentRow(8);
    EXPECT_EQ(f.OvFormHeader1->title(), QStringLiteral("Yedekleme"));
    // YEDEKDIZIN is not in the file: the field keeps what it showed.
    EXPECT_EQ(f.YedekDizinEdit->text(), QDir::homePath() + QStringLiteral("/OV_YEDEK/KAVELMONT3"));
    // Automatic backup off keeps the backup-kind buttons disabled; with no edits yet, save and
    // cancel are disabled too.
    EXPECT_FALSE(f.OtoYedekCheck->isChecked());
    EXPECT_FALSE(f.YedekTuruGrup->button(0)->isEnabled());
    EXPECT_FALSE(f.YedekKaydetBtn->isEnabled());
    EXPECT_FALSE(f.YedekIptalBtn->isEnabled());

    f.YedekDizinEdit->clear();
    QTest::keyClicks(f.YedekDizinEdit, QStringLiteral("/yedek/lab"));
    EXPECT_TRUE(f.YedekKaydetBtn->isEnabled());
    EXPECT_TRUE(f.YedekIptalBtn->isEnabled());
    f.OtoYedekCheck->click();
    EXPECT_TRUE(f.YedekTuruGrup->button(2)->isEnabled());
    f.YedekTuruGrup->button(2)->click();
    // Saving writes the check state as True, the folder and the backup kind, keeps USERNAME and
    // disables save.
    f.YedekKaydetBtn->click();
    EXPECT_FALSE(f.YedekKaydetBtn->isEnabled());
    {
        IniFile ini(ayarIni());
        ASSERT_TRUE(ini.load());
        EXPECT_EQ(ini.value(QStringLiteral("TAnaF"), QStringLiteral("OTOYEDEK")), QStringLiteral("True"));
        EXPECT_EQ(ini.value(QStringLiteral("TAnaF"), QStringLiteral("YEDEKDIZIN")), QStringLiteral("/yedek/lab"));
        EXPECT_EQ(ini.value(QStringLiteral("TAnaF"), QStringLiteral("YEDEKTURU")), QStringLiteral("2"));
        EXPECT_EQ(ini.value(QStringLiteral("TAnaF"), QStringLiteral("USERNAME")), QStringLiteral("AHMET"));
    }
    // The settings row is not touched by the backup page.
    EXPECT_FALSE(genel->Ayar_Ds.isEditing());

    // "Değişiklikleri İptal Et" reads the file again.
    QTest::keyClicks(f.YedekDizinEdit, QStringLiteral("/baska"));
    f.OtoYedekCheck->click();
    // Cancel reads the file again, undoing the typed folder and the unticked check, and disables
    // itself.
    f.YedekIptalBtn->click();
    EXPECT_EQ(f.YedekDizinEdit->text(), QStringLiteral("/yedek/lab"));
    EXPECT_TRUE(f.OtoYedekCheck->isChecked());
    EXPECT_EQ(f.YedekTuruGrup->checkedId(), 2);
    EXPECT_FALSE(f.YedekIptalBtn->isEnabled());
}

// Every page rendered into build-folder pictures: fonts, frames and fields
// must draw on this platform (a blank or one-colour picture fails).
TEST_F(PrgAyarTest, SayfalarCizilir)
{
    tamAyar();
    TK_PrgAyarF f(*genel);
    f.show();
    // Pictures go to an ekran folder beside the test executable, numbered from 1 per page.
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/ekran");
    QDir().mkpath(klasor);
    for (int i = 0; i < f.Liste->count(); ++i) {
        f.Liste->setCurrentRow(i);
        const QImage resim = f.grab().toImage();
        ASSERT_FALSE(resim.isNull());
        QSet<QRgb> renkler;
        // Sampling every third pixel; more than eight distinct colours counts as a page that
        // really drew its fonts, frames and fields.
        for (int y = 0; y < resim.height(); y += 3)
            for (int x = 0; x < resim.width(); x += 3)
                renkler.insert(resim.pixel(x, y));
        EXPECT_GT(renkler.size(), 8) << i;
        EXPECT_TRUE(resim.save(klasor + QStringLiteral("/Genel_Ayarlar_%1.png").arg(i + 1))) << i;
    }
}

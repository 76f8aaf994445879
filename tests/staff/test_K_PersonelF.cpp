// The staff card driven like a user, offscreen, against the test server.
#include "PersonelFixture.h"

#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/OvBitBtn.h"
#include "platform/dataset/MemTable.h"
#include "staff/K_PersonelU.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// Types text key by key, Turkish letters included.
void tusla(QWidget* w, const QString& metin)
{
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}

QToolButton* dugme(TK_PersonelF& f, TKartGezgini::Dugme d)
{
    QToolButton* b = f.Gezgin->dugme(d);
    EXPECT_TRUE(b && b->isEnabled()) << TKartGezgini::nesneAdi(d).toStdString();
    return b;
}

void hucreTikla(TOVRXDBGrid* grid, int kolon)
{
    const QRect r = grid->visualRect(grid->model()->index(0, kolon));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

TEST_F(PersonelTest, KartIleKaydetYetkiDuzenleSil)
{
    PERSONEL_SUNUCUSU();
    TK_PersonelF f(*genel);
    f.show();
    ASSERT_EQ(f.Sayfalar->count(), 3);
    EXPECT_EQ(f.Sayfalar->tabText(0), QStringLiteral("Genel Bilgiler"));
    EXPECT_EQ(f.Sayfalar->tabText(1), QStringLiteral("Özel Bilgiler"));
    EXPECT_EQ(f.Sayfalar->tabText(2), QStringLiteral("Yetkilendirme"));
    EXPECT_EQ(f.SistemKutusu->title(), QStringLiteral(" Sistem bilgileri "));
    // The rights grid: one row over the whole database, SELECT not shown.
    ASSERT_EQ(f.YetkiGrid->kolonSayisi(), 4);
    EXPECT_EQ(f.YetkiGrid->kolonBasligi(1), QStringLiteral("Ekleme"));
    EXPECT_EQ(f.YetkiGrid->kolonBasligi(2), QStringLiteral("Düzenleme"));
    EXPECT_EQ(f.YetkiGrid->kolonBasligi(3), QStringLiteral("Silme"));
    EXPECT_EQ(f.MData->recordCount(), 1);
    EXPECT_EQ(f.MData->field(QStringLiteral("DATA")).asString(), QStringLiteral("Veritabanı"));
    EXPECT_EQ(f.MData->field(QStringLiteral("KOD")).asString(), QStringLiteral("TUMU"));

    // A new row opens on "Genel Bilgiler"; the user name can be typed now only.
    f.Sayfalar->setCurrentIndex(2);
    dugme(f, TKartGezgini::Yeni)->click();
    EXPECT_EQ(f.Sayfalar->currentIndex(), 0);
    EXPECT_TRUE(f.KullaniciEdit->isEnabled());
    tusla(f.AdEdit, QStringLiteral("Ayşe"));
    tusla(f.SoyadEdit, QStringLiteral("Kaya"));
    const QString u = ad(QStringLiteral("AYSE"));
    tusla(f.KullaniciEdit, QStringLiteral("ayşe_") + u.section(QLatin1Char('_'), 1));
    EXPECT_EQ(f.KullaniciEdit->text(), u);
    tusla(f.ParolaEdit, QStringLiteral("Şifre9"));
    EXPECT_EQ(f.ParolaEdit->text(), QStringLiteral("sifre9"));

    // Clicking "Ekleme" grants it (red); "Silme" stays refused (blue).
    f.Sayfalar->setCurrentIndex(2);
    hucreTikla(f.YetkiGrid, 1);
    EXPECT_TRUE(f.MData->field(QStringLiteral("INSERT")).asBool());
    EXPECT_EQ(f.YetkiGrid->hucreParametreleri(0, 1, false).yaziRengi, QColor(Qt::red));
    EXPECT_EQ(f.YetkiGrid->hucreParametreleri(0, 3, false).yaziRengi, QColor(Qt::blue));

    dugme(f, TKartGezgini::Kaydet)->click();
    ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();
    EXPECT_FALSE(genel->Personel_Ds.isEditing());
    EXPECT_FALSE(f.KullaniciEdit->isEnabled());
    EXPECT_TRUE(f.ParolaEdit->text().isEmpty());
    EXPECT_TRUE(girebilir(u, QStringLiteral("sifre9")));
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI || ' ' || SOYADI || ' ' || G_INSERT || G_UPDATE || G_DELETE || USERPWD "
                                   "FROM PERSONEL")).toString(),
              QStringLiteral("Ayşe Kaya 100") + ParolaIsareti);
    EXPECT_EQ(haklar(u).value(QStringLiteral("CARI")), QStringLiteral("IS"));

    // A row changed outside the card (its flags say "Silme") shows and saves
    // the rights the server grants, never the row's word for them.
    {
        fb::Database db;
        db.attach(yonetici());
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr, QStringLiteral("UPDATE PERSONEL SET G_DELETE = '1', G_UPDATE = '1'"));
        tr.commit();
        db.detach();
    }
    genel->Personel_Ds.refresh();
    EXPECT_FALSE(f.MData->field(QStringLiteral("DELETE")).asBool());
    EXPECT_FALSE(f.MData->field(QStringLiteral("EDIT")).asBool());
    EXPECT_TRUE(f.MData->field(QStringLiteral("INSERT")).asBool());
    f.Sayfalar->setCurrentIndex(0);
    tusla(f.SoyadEdit, QStringLiteral("a"));
    dugme(f, TKartGezgini::Kaydet)->click();
    ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(haklar(u).value(QStringLiteral("CARI")), QStringLiteral("IS"));
    EXPECT_EQ(deger(QStringLiteral("SELECT G_INSERT || G_UPDATE || G_DELETE FROM PERSONEL")).toString(),
              QStringLiteral("100"));
    f.Sayfalar->setCurrentIndex(2);

    // "Yetkileri Düzenle" writes the grid's rights at once; the row follows
    // only when saved. The grid shows what the server grants, so after a
    // cancel it shows the rights just written.
    hucreTikla(f.YetkiGrid, 3);
    EXPECT_TRUE(genel->Personel_Ds.isEditing());
    f.YetkiDuzenleBtn->click();
    EXPECT_EQ(haklar(u).value(QStringLiteral("CARI")), QStringLiteral("DIS"));
    EXPECT_EQ(deger(QStringLiteral("SELECT G_DELETE FROM PERSONEL")).toString(), QStringLiteral("0"));
    dugme(f, TKartGezgini::Vazgec)->click();
    EXPECT_TRUE(f.MData->field(QStringLiteral("DELETE")).asBool());
    EXPECT_TRUE(f.MData->field(QStringLiteral("INSERT")).asBool());

    // Closing while editing asks; Cancel stays, No gives the change up.
    hucreTikla(f.YetkiGrid, 2);
    mesajlar.cevapEkle(Dugme::Iptal);
    f.KapatBtn->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(mesajlar.mesajlar().last().metin, QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"));
    mesajlar.cevapEkle(Dugme::Hayir);
    f.KapatBtn->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(deger(QStringLiteral("SELECT G_UPDATE FROM PERSONEL")).toString(), QStringLiteral("0"));

    // Deleting: No keeps the row, Yes removes row, rights and server user.
    f.show();
    mesajlar.temizle();
    mesajlar.cevapEkle(Dugme::Hayir);
    dugme(f, TKartGezgini::Sil)->click();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?")});
    EXPECT_TRUE(sunucuKullanicilari().contains(u));
    mesajlar.cevapEkle(Dugme::Evet);
    dugme(f, TKartGezgini::Sil)->click();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 0);
    EXPECT_FALSE(sunucuKullanicilari().contains(u));
    EXPECT_FALSE(girebilir(u, QStringLiteral("sifre9")));
    EXPECT_TRUE(haklar(u).isEmpty());
}

TEST_F(PersonelTest, KartMailYazVeReddedilenKayit)
{
    PERSONEL_SUNUCUSU();
    TK_PersonelF f(*genel);
    QList<QUrl> acilan;
    f.mailAc = [&](const QUrl& url) {
        acilan << url;
        return true;
    };
    f.show();
    f.MailYazBtn->click();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Mail adresi boş olduğu için E-mail atılamaz")});
    EXPECT_TRUE(acilan.isEmpty());

    dugme(f, TKartGezgini::Yeni)->click();
    tusla(f.EMailEdit, QStringLiteral("ayse@lab.com"));
    f.MailYazBtn->click();
    EXPECT_EQ(acilan, QList<QUrl>{QUrl(QStringLiteral("mailto:ayse@lab.com"))});

    // A pasted administrator name is folded by the field and refused by the save;
    // everything typed stays for the user to correct.
    mesajlar.temizle();
    tusla(f.AdEdit, QStringLiteral("Ayşe"));
    tusla(f.SoyadEdit, QStringLiteral("Kaya"));
    f.KullaniciEdit->setFocus();
    f.KullaniciEdit->insert(QStringLiteral("sys-dba"));
    emit f.KullaniciEdit->textEdited(f.KullaniciEdit->text());
    EXPECT_EQ(f.KullaniciEdit->text(), QStringLiteral("SYSDBA"));
    tusla(f.ParolaEdit, QStringLiteral("x1"));
    const QStringList onceki = sunucuKullanicilari();
    dugme(f, TKartGezgini::Kaydet)->click();
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(QStringLiteral("SYSDBA veritabanı yöneticisinin")));
    EXPECT_EQ(genel->Personel_Ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(f.AdEdit->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(f.ParolaEdit->text(), QStringLiteral("x1"));
    EXPECT_EQ(sunucuKullanicilari(), onceki);
    EXPECT_TRUE(girebilir(QStringLiteral("SYSDBA"), sunucu.password));
    dugme(f, TKartGezgini::Vazgec)->click();
    EXPECT_TRUE(f.ParolaEdit->text().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 0);
}

// Enter moves on from every field of the first page, the date of birth
// included, in the page's order.
TEST_F(PersonelTest, KartEnterTarihtenIlerler)
{
    PERSONEL_SUNUCUSU();
    TK_PersonelF f(*genel);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QStringList sira{QStringLiteral("TelefonEdit"), QStringLiteral("DogumTarihiEdit"),
                           QStringLiteral("DogumYeriEdit"), QStringLiteral("Adres1Edit")};
    f.findChild<QWidget*>(sira.first())->setFocus();
    QStringList gezilen;
    for (int i = 0; i < sira.size(); ++i) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak);
        // A date's own line edit stands for its field.
        if (qobject_cast<QAbstractSpinBox*>(odak->parentWidget()))
            odak = odak->parentWidget();
        gezilen << odak->objectName();
        QTest::keyClick(odak, Qt::Key_Return);
    }
    EXPECT_EQ(gezilen, sira);
}

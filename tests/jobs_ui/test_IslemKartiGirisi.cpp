// What a user types into the job card: dates as a Turkish user writes them,
// a refused save, a line deletion answered "Hayır".
#include "IslemKartiFixture.h"

#include "components/window/KartGezgini.h"
#include "platform/binders/TarihKutusu.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Steps separated by '|': "'text" types the text, anything else is a key
// sequence ("Ctrl+A", "Backspace", "Up", "Del", "Return").
void adimlariBas(QWidget* w, const QString& adimlar)
{
    for (const QString& adim : adimlar.split(u'|')) {
        if (adim.startsWith(u'\'')) {
            QTest::keyClicks(w, adim.mid(1));
            continue;
        }
        const QKeyCombination k = QKeySequence::fromString(adim)[0];
        ASSERT_NE(k.key(), Qt::Key_unknown) << adim.toStdString();
        QTest::keyClick(w, k.key(), k.keyboardModifiers());
    }
}

// A scripted message box that, like a real one, takes the focus while it is
// shown and gives it back when it closes.
class OdakAlanMesajlar : public KayitliMesajServisi {
public:
    Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                 Dugme varsayilan) override
    {
        QWidget* onceki = QApplication::activeWindow();
        QDialog kutu;
        kutu.show();
        kutu.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&kutu));
        const Dugme cevap = KayitliMesajServisi::goster(baslik, metin, tur, dugmeler, varsayilan);
        kutu.close();
        if (onceki) {
            onceki->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(onceki));
        }
        return cevap;
    }
};

// The text a date edit shows.
QString gorunen(QWidget* w) { return w->findChild<QLineEdit*>()->text(); }

}  // namespace

class IslemKartiGirisiTest : public IslemKartiTest {
protected:
    void kartAc(TK_IslemF& kart)
    {
        kart.show();
        kart.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
        olaylar();
    }
    // Focus leaves the field as the user leaves it: Tab.
    void birak(QWidget* w)
    {
        QTest::keyClick(w, Qt::Key_Tab);
        olaylar();
    }
};

// Every date of the card takes what a Turkish user types; deleting the whole
// text stores NULL; Up and Down step from today when the date is empty; an
// empty date shows nothing; a text that is not a date is refused once, stays
// for correction and changes nothing.
TEST_F(IslemKartiGirisiTest, TarihlerYazildigiGibiKaydedilir)
{
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kartAc(kart);
    TabloVeriSeti& is = genel->Islem_Ds;
    QTest::keyClick(&kart, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(is.state(), DatasetBase::State::Insert);

    const QDate bugun = QDate::currentDate();
    struct Durum {
        const char* widget;
        const char* alan;
        const char* tuslar;
        QDate beklenen;  // invalid: NULL
    };
    const Durum durumlar[] = {
        {"KayitTarihi", "KAYITTARIHI", "'13122026", QDate(2026, 12, 13)},
        {"IslemBitisTarihi", "ISLEMBITISTARIHI", "'13.12.2026", QDate(2026, 12, 13)},
        {"MetalGelisTarih", "METALGELISTARIH", "'1.3.26", QDate(2026, 3, 1)},
        {"MetalGidisTarih", "METALGIDISTARIH", "'5/1/2027", QDate(2027, 1, 5)},
        {"DentinGelisTarih", "DENTINGELISTARIH", "Up", bugun},
        {"DentinGidisTarih", "DENTINGIDISTARIH", "Down", bugun},
        {"IskeletGelisTarih", "ISGELETGELISTARIHI", "'1.3.26|Ctrl+A|Backspace", QDate()},
        {"IskeletGidisTarih", "ISGELETGIDISTARIHI", "'7-3-26|Return", QDate(2026, 3, 7)},
        {"DisGelisTarih", "DISGELISTARIHI", "'13.12", QDate(bugun.year(), 12, 13)},
        // a set date emptied, then typed again over a selection
        {"IslemBitisTarihi", "ISLEMBITISTARIHI", "Ctrl+A|Backspace", QDate()},
        {"KayitTarihi", "KAYITTARIHI", "Ctrl+A|Del", QDate()},
        {"KayitTarihi", "KAYITTARIHI", "'020126", QDate(2026, 1, 2)},
        {"MetalGelisTarih", "METALGELISTARIH", "Ctrl+A|'31122025", QDate(2025, 12, 31)},
        // Up on a set date steps from it
        {"MetalGidisTarih", "METALGIDISTARIH", "Up", QDate(2027, 1, 6)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.widget) + " " + d.tuslar);
        auto* w = bul<QDateEdit>(kart, d.widget);
        w->setFocus();
        adimlariBas(w, QString::fromUtf8(d.tuslar));
        birak(w);
        const Field& f = is.field(QLatin1String(d.alan));
        if (d.beklenen.isValid()) {
            EXPECT_EQ(f.asDate(), d.beklenen);
            EXPECT_EQ(gorunen(w), d.beklenen.toString(QStringLiteral("dd.MM.yyyy")));
        } else {
            EXPECT_TRUE(f.isNull()) << f.asDate().toString().toStdString();
            EXPECT_TRUE(gorunen(w).trimmed().isEmpty()) << gorunen(w).toStdString();
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();

    // Not a date: one message, the text stays, the field keeps its value.
    auto* disGidis = bul<QDateEdit>(kart, "DisGidisTarih");
    disGidis->setFocus();
    adimlariBas(disGidis, QStringLiteral("'31.02.2026"));
    birak(disGidis);
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar.at(0).startsWith(QStringLiteral("\"31.02.2026\" geçerli bir tarih değil."))) << hatalar.at(0).toStdString();
    EXPECT_EQ(gorunen(disGidis), QStringLiteral("31.02.2026"));
    EXPECT_TRUE(disGidis->hasFocus());  // brought back to correct it
    EXPECT_TRUE(is.field(QStringLiteral("DISGIDISTARIHI")).isNull());
    // Saving meets it again: refused with its message, nothing written.
    hatalar.clear();
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);
    olaylar();
    EXPECT_EQ(is.state(), DatasetBase::State::Insert);
    EXPECT_EQ(hatalar.size(), 1) << hatalar.join('\n').toStdString();
    EXPECT_EQ(gorunen(disGidis), QStringLiteral("31.02.2026"));
    hatalar.clear();
    disGidis->setFocus();
    adimlariBas(disGidis, QStringLiteral("Ctrl+A|'280226"));
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);  // taken by the save's key
    olaylar();
    ASSERT_EQ(is.state(), DatasetBase::State::Browse) << hatalar.join('\n').toStdString();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();

    const QVariant isKodu = is.field(QStringLiteral("BLKODU")).value();
    const QString kayitli =
        gozcu(QStringLiteral("SELECT COALESCE(CAST(KAYITTARIHI AS VARCHAR(12)), 'NULL') || ' ' || "
                             "COALESCE(CAST(ISLEMBITISTARIHI AS VARCHAR(12)), 'NULL') || ' ' || "
                             "COALESCE(CAST(METALGELISTARIH AS VARCHAR(12)), 'NULL') || ' ' || "
                             "COALESCE(CAST(ISGELETGELISTARIHI AS VARCHAR(12)), 'NULL') || ' ' || "
                             "COALESCE(CAST(DISGIDISTARIHI AS VARCHAR(12)), 'NULL') FROM ISLEM WHERE BLKODU=?"),
              {isKodu})
            .toString();
    EXPECT_EQ(kayitli, QStringLiteral("2026-01-02 NULL 2025-12-31 NULL 2026-02-28"));

    // A line's date: today for a new line, typed over, and refused when emptied.
    kart.sekmeler()->setCurrentIndex(1);
    kart.satirGezgini()->dugme(TKartGezgini::Yeni)->click();
    TabloVeriSeti& satir = genel->IslemDetay_Ds;
    ASSERT_EQ(satir.state(), DatasetBase::State::Insert);
    auto* tanim = bul<QLineEdit>(kart, "SatirIslemTanimi");
    tanim->setFocus();
    QTest::keyClicks(tanim, QStringLiteral("Zirkon Kron"));
    auto* adet = bul<QLineEdit>(kart, "SatirAdet");
    adet->setFocus();
    QTest::keyClicks(adet, QStringLiteral("2"));
    auto* tarih = bul<QDateEdit>(kart, "SatirTarih");
    EXPECT_EQ(gorunen(tarih), bugun.toString(QStringLiteral("dd.MM.yyyy")));
    tarih->setFocus();
    adimlariBas(tarih, QStringLiteral("Ctrl+A|Backspace"));
    birak(tarih);
    EXPECT_TRUE(satir.field(QStringLiteral("TARIH")).isNull());
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);
    olaylar();
    EXPECT_TRUE(mesajlar.metinler().contains(QStringLiteral("İşlem tarihini giriniz")))
        << mesajlar.metinler().join('|').toStdString();
    EXPECT_NE(is.state(), DatasetBase::State::Browse);
    tarih->setFocus();
    adimlariBas(tarih, QStringLiteral("'15.11.2026"));
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);
    olaylar();
    ASSERT_EQ(is.state(), DatasetBase::State::Browse) << mesajlar.metinler().join('|').toStdString();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TARIH FROM ISLEM_DETAY WHERE BLISLEMKODU=?"), {isKodu}).toDate(),
              QDate(2026, 11, 15));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// The card's times take what the user types ("1430", "14.30", "9"); deleting
// the text stores NULL; midnight is a time, not the empty state; Up on an
// empty time gives the current minute; a text that is not a time is refused
// once and stays for correction.
TEST_F(IslemKartiGirisiTest, SaatlerYazildigiGibiKaydedilir)
{
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kartAc(kart);
    TabloVeriSeti& is = genel->Islem_Ds;
    QTest::keyClick(&kart, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(is.state(), DatasetBase::State::Insert);

    struct Durum {
        const char* widget;
        const char* alan;
        const char* tuslar;
        QTime beklenen;  // invalid: NULL
    };
    const Durum durumlar[] = {
        {"KayitSaati", "KAYITSAATI", "Ctrl+A|'1430", QTime(14, 30)},
        {"IslemBitisSaati", "ISLEMBITISSAATI", "'9", QTime(9, 0)},
        {"MetalGelisSaat", "METALGELISSAAT", "'08.05", QTime(8, 5)},
        {"MetalGidisSaat", "METALGIDISSAAT", "'0:00", QTime(0, 0)},
        {"DentinGidisSaat", "DENTINGIDISSAAT", "'17:45|Return", QTime(17, 45)},
        {"IslemBitisSaati", "ISLEMBITISSAATI", "Ctrl+A|Backspace", QTime()},
        {"MetalGelisSaat", "METALGELISSAAT", "Ctrl+A|Del", QTime()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.widget) + " " + d.tuslar);
        auto* w = bul<QTimeEdit>(kart, d.widget);
        w->setFocus();
        adimlariBas(w, QString::fromUtf8(d.tuslar));
        birak(w);
        const Field& f = is.field(QLatin1String(d.alan));
        if (d.beklenen.isValid()) {
            EXPECT_EQ(f.asTime(), d.beklenen);
            EXPECT_EQ(gorunen(w), d.beklenen.toString(QStringLiteral("HH:mm")));
        } else {
            EXPECT_TRUE(f.isNull()) << f.asTime().toString().toStdString();
            EXPECT_TRUE(gorunen(w).trimmed().isEmpty()) << gorunen(w).toStdString();
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();

    // Up on an empty time: the current minute.
    auto* dentinGelis = bul<QTimeEdit>(kart, "DentinGelisSaat");
    ASSERT_TRUE(is.field(QStringLiteral("DENTINGELISSAAT")).isNull());
    const QTime once = QTime::currentTime().addSecs(-60);
    dentinGelis->setFocus();
    adimlariBas(dentinGelis, QStringLiteral("Up"));
    birak(dentinGelis);
    const QTime adim = is.field(QStringLiteral("DENTINGELISSAAT")).asTime();
    EXPECT_TRUE(adim.isValid() && adim >= QTime(once.hour(), once.minute()) &&
                adim <= QTime::currentTime().addSecs(60))
        << adim.toString().toStdString();

    // Not a time: one message, the text stays, the field keeps its value.
    auto* disGidis = bul<QTimeEdit>(kart, "DisGidisSaat");
    disGidis->setFocus();
    adimlariBas(disGidis, QStringLiteral("'25:10"));
    birak(disGidis);
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar.at(0).startsWith(QStringLiteral("\"25:10\" geçerli bir saat değil."))) << hatalar.at(0).toStdString();
    EXPECT_EQ(gorunen(disGidis), QStringLiteral("25:10"));
    EXPECT_TRUE(is.field(QStringLiteral("DISGIDISSAATI")).isNull());
    hatalar.clear();
    disGidis->setFocus();
    adimlariBas(disGidis, QStringLiteral("Ctrl+A|'1105"));
    QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);  // taken by the save's key
    olaylar();
    ASSERT_EQ(is.state(), DatasetBase::State::Browse) << hatalar.join('\n').toStdString();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();

    const QVariant isKodu = is.field(QStringLiteral("BLKODU")).value();
    const QString kayitli =
        gozcu(QStringLiteral("SELECT COALESCE(CAST(KAYITSAATI AS VARCHAR(13)), 'NULL') || ' ' || "
                             "COALESCE(CAST(ISLEMBITISSAATI AS VARCHAR(13)), 'NULL') || ' ' || "
                             "COALESCE(CAST(METALGIDISSAAT AS VARCHAR(13)), 'NULL') || ' ' || "
                             "COALESCE(CAST(DENTINGIDISSAAT AS VARCHAR(13)), 'NULL') || ' ' || "
                             "COALESCE(CAST(DISGIDISSAATI AS VARCHAR(13)), 'NULL') FROM ISLEM WHERE BLKODU=?"),
              {isKodu})
            .toString();
    EXPECT_EQ(kayitli, QStringLiteral("14:30:00.0000 NULL 00:00:00.0000 17:45:00.0000 11:05:00.0000"));
    // Shown again as stored: midnight as 00:00, NULL as blank.
    EXPECT_EQ(gorunen(bul<QTimeEdit>(kart, "MetalGidisSaat")), QStringLiteral("00:00"));
    EXPECT_TRUE(gorunen(bul<QTimeEdit>(kart, "IslemBitisSaati")).trimmed().isEmpty());
}

// A save refused for what was typed into a line (a character the database's
// code page has not, a quantity too large for its column) says so once; the
// field keeps the typing and the job stays in its edit for the correction.
TEST_F(IslemKartiGirisiTest, ReddedilenKayitTekMesaj)
{
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1));
    satirYaz(11, 10, QStringLiteral("Kron"), 1, 100, yerelPara());
    struct Durum {
        const char* widget;
        const char* yazi;
    };
    OdakAlanMesajlar kutular;
    GeciciMesajServisi kutularla(kutular);
    for (const Durum& d : {Durum{"SatirAciklama", "Kron 😀"}, Durum{"SatirAdet", "99999999999"}}) {
        SCOPED_TRACE(d.widget);
        kutular.temizle();
        hatalar.clear();
        OpenKey = 1;
        TK_IslemF kart(*genel);
        kartAc(kart);
        kart.sekmeler()->setCurrentIndex(1);
        auto* w = bul<QLineEdit>(kart, d.widget);
        w->setFocus();
        w->selectAll();
        // Typed as the keyboard sends it (QTest's keys know no emoji).
        QKeyEvent tus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(d.yazi));
        QCoreApplication::sendEvent(w, &tus);
        QTest::keyClick(&kart, Qt::Key_F2, Qt::AltModifier);
        olaylar();
        EXPECT_EQ(kutular.metinler().size() + hatalar.size(), 1)
            << kutular.metinler().join('|').toStdString() << " / " << hatalar.join('|').toStdString();
        EXPECT_EQ(w->text(), QString::fromUtf8(d.yazi));
        EXPECT_TRUE(genel->Islem_Ds.isEditing());
        EXPECT_EQ(gozcu(QStringLiteral("SELECT ADET || ' ' || COALESCE(ACIKLAMA, '') FROM ISLEM_DETAY WHERE BLKODU=11"))
                      .toString(),
                  QStringLiteral("1 "));
        kutular.cevapEkle(Dugme::Hayir);
        kart.close();
    }
}

// "Hayır" to deleting a line leaves the job as it was (closing asks
// nothing); "Evet" deletes it within the job's edit, saved with the job.
TEST_F(IslemKartiGirisiTest, SatirSilmeSorusu)
{
    isYaz(10, 1, QStringLiteral("Can"), QDate(2024, 3, 1));
    satirYaz(11, 10, QStringLiteral("Kron"), 1, 100, yerelPara());
    OpenKey = 1;
    TK_IslemF kart(*genel);
    kartAc(kart);
    kart.sekmeler()->setCurrentIndex(1);
    QToolButton* sil = kart.satirGezgini()->dugme(TKartGezgini::Sil);
    mesajlar.cevapEkle(Dugme::Hayir);
    sil->click();
    EXPECT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Browse);
    EXPECT_EQ(genel->IslemDetay_Ds.recordCount(), 1);
    mesajlar.temizle();
    kart.close();
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('|').toStdString();
    EXPECT_FALSE(kart.isVisible());

    OpenKey = 1;
    TK_IslemF ikinci(*genel);
    kartAc(ikinci);
    ikinci.sekmeler()->setCurrentIndex(1);
    mesajlar.cevapEkle(Dugme::Evet);
    ikinci.satirGezgini()->dugme(TKartGezgini::Sil)->click();
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Edit);
    QTest::keyClick(&ikinci, Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Browse);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT COUNT(*) FROM ISLEM_DETAY WHERE BLISLEMKODU=10")).toInt(), 0);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

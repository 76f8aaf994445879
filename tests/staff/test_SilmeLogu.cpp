// The deletion log list: its bound conditions, the purge that takes only the
// rows a filter listed, and the window driven offscreen from its menu item.

#include "support/EkranResmi.h"
#include "data_ayar/AyarFixture.h"

#include "components/grid/OVRXDBGrid.h"
#include "components/filter/OvFiltreEdit.h"
#include "data/Dizinler.h"
#include "data/IslemKapsami.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "jobs/D_ResimU.h"
#include "platform/dataset/Query.h"
#include "shell/AnaFormU.h"
#include "shell/AnaMenu.h"
#include "staff/F_DeleteLogU.h"
#include "staff/SilmeLoguListesi.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The session of a test, put back afterwards.
class OturumDegistir {
public:
    // Copies the whole active session into onceki_ before changing its user and authority, so the
    // destructor can put back every field, not just the two changed here.
    OturumDegistir(const QString& kullanici, bool yetkili) : onceki_(AktifOturum())
    {
        AktifOturum().OturumKullanici = kullanici;
        AktifOturum().OturumYetkili = yetkili;
    }
    ~OturumDegistir() { AktifOturum() = onceki_; }

private:
    // Full copy of the session as it was when the guard was built; it is assigned back on
    // destruction.
    Oturum onceki_;
};

}  // namespace

// Each test starts from saved settings and four deletion rows with keys 2 to 5: keys 2 and 4
// belong to "Yetkili" on LAB-PC1, and 3 and 5 to "AYSE" (surname "Işık") on LAB-PC2; the rows span
// 5 to 7 January.
class SilmeLoguTest : public AyarTest {
protected:
    SilmeLoguTest()
    {
        ayarKaydet();
        // Row 3's description carries "%20" and row 5's carries "O'Brien", so the filter cases can
        // check that "%" and apostrophes are matched as plain text.
        logYaz(2, "Yetkili", "Yetkili", "", "LAB-PC1", QDate(2026, 1, 5), QTime(10, 0), "CH0001", "CARIHR",
               "Islem Tarihi : 04.01.2026 Ahmet'ten tahsilat");
        logYaz(3, "AYSE", "Ayşe", "Işık", "LAB-PC2", QDate(2026, 1, 5), QTime(12, 0), "KS0001", "KASAHR",
               "Islem Tarihi : 05.01.2026 %20 iskonto");
        logYaz(4, "Yetkili", "Yetkili", "", "LAB-PC1", QDate(2026, 1, 6), QTime(9, 30), "FT0001", "FATURA",
               "Islem Tarihi : 06.01.2026 Mart faturası");
        logYaz(5, "AYSE", "Ayşe", "Işık", "LAB-PC2", QDate(2026, 1, 7), QTime(8, 15), "CH0002", "CARIHR",
               "Islem Tarihi : 07.01.2026 O'Brien ödemesi");
    }

    void logYaz(int anahtar, const char* kullanici, const char* adi, const char* soyadi, const char* makina,
                const QDate& tarih, const QTime& saat, const char* kodu, const char* islem, const char* aciklama)
    {
        // The same islem text fills both the TABLO and the ISLEM columns, so a row's table and
        // operation always agree here.
        yaz(QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, USERNAME, ADI, SOYADI, MAKINA_ADI, TARIHI, SAATI, KODU, "
                           "TABLO, ISLEM, ACIKLAMA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {anahtar, QString::fromUtf8(kullanici), QString::fromUtf8(adi), QString::fromUtf8(soyadi),
             QString::fromUtf8(makina), tarih, saat, QString::fromUtf8(kodu), QString::fromUtf8(islem),
             QString::fromUtf8(islem), QString::fromUtf8(aciklama)});
    }

    // The keys the list shows for a filter, in key order.
    QList<int> listele(const SilmeLoguFiltresi& f)
    {
        // Lists through the data module's own transaction, starting it only when it is inactive,
        // so repeated calls reuse one transaction.
        fb::Transaction& tr = genel->Dental_Tr;
        if (!tr.isActive())
            tr.start();
        Query q(tr);
        // The sort index is looked up by its caption "Bil.Kodu", so the keys come back in
        // ascending key order and can be compared to the expected lists as written.
        SilmeLoguSorgusuKur(q, f, int(SilmeLoguSiralamalari().indexOf(QStringLiteral("Bil.Kodu"))), false);
        q.open();
        QList<int> anahtarlar;
        for (; !q.eof(); q.next())
            anahtarlar << int(q.field(QStringLiteral("BLKODU")).asLargeInt());
        return anahtarlar;
    }

    QList<int> kalanlar()
    {
        // Reads through gozcuDb in a transaction of its own that is committed right after reading,
        // independently of the data module's Dental_Tr.
        fb::Transaction tr(gozcuDb);
        fb::Statement st(tr, QStringLiteral("SELECT BLKODU FROM DELETE_LOG ORDER BY BLKODU"));
        st.execute();
        QList<int> l;
        while (st.fetch())
            l << st.value(0).toInt();
        st.close();
        tr.commit();
        return l;
    }
};

// Each filter field binds its value: apostrophes and "%" are plain text,
// names compare the Turkish way, the deletion moment takes date and time.
TEST_F(SilmeLoguTest, FiltreDegerleriBaglanir)
{
    // One case: a trace name, the filter to apply and the keys it must list, in ascending order.
    struct Durum {
        const char* ad;
        SilmeLoguFiltresi f;
        QList<int> beklenen;
    };
    // Builds a default filter and lets the given lambda set only the fields a case needs.
    auto filtre = [](auto ayarla) {
        SilmeLoguFiltresi f;
        ayarla(f);
        return f;
    };
    // "%2" must list only row 3, whose description holds "%20"; as a wildcard it would match every
    // row, because each description holds "2026". "o'brien" finds "O'Brien" regardless of case,
    // "ışı" finds "Işık" in rows 3 and 5, and a blank user counts as no filter.
    const Durum durumlar[] = {
        {"hepsi", {}, {2, 3, 4, 5}},
        {"fatura", filtre([](SilmeLoguFiltresi& f) { f.islem = QStringLiteral("FATURA"); }), {4}},
        {"kesme işareti", filtre([](SilmeLoguFiltresi& f) { f.aciklama = QStringLiteral("o'brien"); }), {5}},
        {"yüzde düz metin", filtre([](SilmeLoguFiltresi& f) { f.aciklama = QStringLiteral("%2"); }), {3}},
        {"Türkçe büyük harf", filtre([](SilmeLoguFiltresi& f) { f.soyadi = QStringLiteral("ışı"); }), {3, 5}},
        {"kullanıcı", filtre([](SilmeLoguFiltresi& f) { f.kullanici = QStringLiteral("Yetkili"); }), {2, 4}},
        {"boş kullanıcı", filtre([](SilmeLoguFiltresi& f) { f.kullanici = QStringLiteral(" "); }), {2, 3, 4, 5}},
        {"makine ve kod aralığı", filtre([](SilmeLoguFiltresi& f) {
             // LAB-PC2 holds rows 3 and 5, and the code range "CH".."CH9" holds CH0001 and CH0002
             // (rows 2 and 5), so only row 5 meets both.
             f.makina = QStringLiteral("LAB-PC2");
             f.koduIlk = QStringLiteral("CH");
             f.koduSon = QStringLiteral("CH9");
         }),
         {5}},
        {"anahtar aralığı", filtre([](SilmeLoguFiltresi& f) {
             // Key bounds are given as text; "3".."4" lists keys 3 and 4 inclusive.
             f.bilKoduIlk = QStringLiteral("3");
             f.bilKoduSon = QStringLiteral("4");
         }),
         {3, 4}},
        {"tarih ve saatten", filtre([](SilmeLoguFiltresi& f) {
             // The lower bound is 5 Jan 11:00, so row 2 (5 Jan 10:00) is out, row 3 (12:00) and
             // row 4 (6 Jan 09:30) are in, and row 5 (7 Jan) falls after the end date.
             f.tarihIlk = QDate(2026, 1, 5);
             f.saatIlk = QTime(11, 0);
             f.tarihSon = QDate(2026, 1, 6);
         }),
         {3, 4}},
        {"tarih ve saate", filtre([](SilmeLoguFiltresi& f) {
             // The upper bound is 6 Jan 09:00, so row 4 at 09:30 on that day is excluded while
             // rows 2 and 3 are kept.
             f.tarihSon = QDate(2026, 1, 6);
             f.saatSon = QTime(9, 0);
         }),
         {2, 3}},
        {"seçilen kayıtlar", filtre([](SilmeLoguFiltresi& f) { f.seciliKodlar = {2, 5, 99}; }), {2, 5}},
    };
    // SCOPED_TRACE labels any failure with the case's name.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(listele(d.f), d.beklenen);
    }
    SilmeLoguFiltresi harf;
    // A key bound that is not a number makes listing throw VeriSetiHatasi instead of returning
    // rows.
    harf.bilKoduIlk = QStringLiteral("1 OR 1=1");
    EXPECT_THROW(listele(harf), VeriSetiHatasi);
    // The display name of an operation code: KASAHR is shown as "Kasa Hareket".
    EXPECT_EQ(SilmeIslemiAdi(QStringLiteral("KASAHR")), QStringLiteral("Kasa Hareket"));
}

// The purge needs a listed filter, and takes of it only the rows up to the
// highest key listed: a row written meanwhile stays.
TEST_F(SilmeLoguTest, TemizlemeYalnizcaListelenenleriSiler)
{
    // The purge is refused (a non-empty message) unless the first argument is true and the second
    // is non-zero; (true, 2) is the only accepted case here.
    EXPECT_FALSE(SilmeLoguTemizlemeEngeli(false, 0).isEmpty());
    EXPECT_FALSE(SilmeLoguTemizlemeEngeli(false, 4).isEmpty());
    EXPECT_FALSE(SilmeLoguTemizlemeEngeli(true, 0).isEmpty());
    EXPECT_TRUE(SilmeLoguTemizlemeEngeli(true, 2).isEmpty());

    SilmeLoguFiltresi f;
    f.islem = QStringLiteral("CARIHR");
    // Filtering on CARIHR lists keys 2 and 5, so the highest listed key is 5.
    ASSERT_EQ(listele(f), (QList<int>{2, 5}));
    // Row 6 also matches CARIHR, but it is written after the listing.
    logYaz(6, "AYSE", "Ayşe", "Işık", "LAB-PC2", QDate(2026, 1, 8), QTime(8, 0), "CH0003", "CARIHR", "sonradan");
    {
        IslemKapsami is(*genel);
        // With 5 passed as the highest listed key, only rows 2 and 5 are deleted; row 6 is above
        // that bound and stays, even though it matches the filter.
        EXPECT_EQ(ListelenenLoglariSil(genel->Dental_Tr, f, 5), 2);
    }
    EXPECT_EQ(kalanlar(), (QList<int>{3, 4, 6}));
    // Nothing listed, nothing purged.
    EXPECT_EQ(ListelenenLoglariSil(genel->Dental_Tr, SilmeLoguFiltresi{}, 0), 0);
    EXPECT_EQ(kalanlar(), (QList<int>{3, 4, 6}));
}

// From the menu item: the window lists nothing until filtered, refuses the
// purge before that, offers "Yetkili" among the users, and purges what it
// listed, not a row written after the filter.
TEST_F(SilmeLoguTest, PenceredenListelemeVeTemizleme)
{
    // The session is authorised "Yetkili"; the guard restores the previous session when the test
    // ends.
    OturumDegistir oturum(QStringLiteral("Yetkili"), true);
    QTemporaryDir program;
    // A temporary program folder is set for the window; the empty path at the end clears it again.
    ProgramDiziniAyarla(program.path());
    // Registers the deletion log window, so the menu item built below can open it.
    SilmeLoguPenceresiniKaydet();
    TD_Resim resim;
    ProgramModulleri moduller{genel.get(), &resim, {}};
    TAnaF ana(moduller, false);
    // The main form's action for the deletion log menu item must exist and be enabled before it is
    // triggered.
    QAction* a = ana.eylem(AnaMenuAdi::SilinenKayitLoglari);
    ASSERT_TRUE(a && a->isEnabled());

    // Set inside the callback and checked after trigger(), so the test fails if the modal window
    // never opened.
    bool calisti = false;
    modalPencereyle([&](QWidget* w) {
        calisti = true;
        auto* p = qobject_cast<TF_DeleteLogF*>(w);
        ASSERT_TRUE(p) << w->metaObject()->className();
        // The user filter offers "Yetkili" but not "SYSDBA", and starts blank, so an authorised
        // session starts from every user's rows.
        auto* kullanici = qobject_cast<QComboBox*>(p->filtre(QStringLiteral("Kullanici")));
        ASSERT_TRUE(kullanici);
        EXPECT_GE(kullanici->findText(QStringLiteral("Yetkili")), 0);
        EXPECT_LT(kullanici->findText(QStringLiteral("SYSDBA")), 0);
        EXPECT_EQ(kullanici->currentText().trimmed(), QString());
        // The list stays closed until the first Filtrele.
        EXPECT_FALSE(p->liste().isOpen());
        ASSERT_TRUE(p->silDugmesi()->isVisible());

        // Before any "Filtrele": refused, nothing asked, nothing deleted.
        mesajlar.temizle();
        p->silDugmesi()->click();
        ASSERT_EQ(mesajlar.metinler().size(), 1);
        // Exactly one message is shown, and it names "Filtrele"; the four rows are untouched.
        EXPECT_TRUE(mesajlar.metinler().front().contains(QStringLiteral("Filtrele")));
        EXPECT_EQ(kalanlar(), (QList<int>{2, 3, 4, 5}));

        p->Filtrele();
        // With no filter set, Filtrele lists all four rows.
        EXPECT_EQ(p->liste().recordCount(), 4);
        kvtest::EkranResmiSakla(*p, "silinen-kayit-loglari.png");

        // The first radio button of the operation group selects "Cari Hareket", as the ISLEM_STR
        // check below confirms, and narrows the list to rows 2 and 5.
        auto* kasa = p->filtre(QStringLiteral("SilmeIslemi"))->findChildren<QRadioButton*>().at(0);
        kasa->setChecked(true);  // "Cari Hareket"
        p->Filtrele();
        ASSERT_EQ(p->liste().recordCount(), 2);
        EXPECT_EQ(p->liste().field(QStringLiteral("ISLEM_STR")).asString(), QStringLiteral("Cari Hareket"));

        // Row 6 matches the current filter but is written after it was applied, so the purge must
        // leave it.
        logYaz(6, "AYSE", "Ayşe", "Işık", "LAB-PC2", QDate(2026, 1, 8), QTime(8, 0), "CH0003", "CARIHR", "sonradan");
        mesajlar.temizle();
        // Queues a "Yes" answer for the purge's confirmation question.
        mesajlar.cevapEkle(Dugme::Evet);
        p->silDugmesi()->click();
        EXPECT_TRUE(mesajlar.metinler().join(QLatin1Char('|')).contains(QStringLiteral("İşlem Tamamlandı")))
            << mesajlar.metinler().join(QLatin1Char('|')).toStdString();
        // Rows 2 and 5 are gone and row 6, written after the listing, remains.
        EXPECT_EQ(kalanlar(), (QList<int>{3, 4, 6}));
        // Filtered again: what the filter finds now is the row written meanwhile.
        EXPECT_EQ(p->liste().recordCount(), 1);
        // Closing the window ends the modal run, so trigger() can return.
        p->close();
    });
    // Opens the window modally; the callback above runs while it is open.
    a->trigger();
    EXPECT_TRUE(calisti);
    ProgramDiziniAyarla(QString());
}

// A staff session starts from its own deletions and is offered no purge.
TEST_F(SilmeLoguTest, PersonelKendiSilmeleriyleBaslar)
{
    // An unauthorised staff session for "AYSE".
    OturumDegistir oturum(QStringLiteral("AYSE"), false);
    QTemporaryDir program;
    ProgramDiziniAyarla(program.path());
    {
        TF_DeleteLogF p(*genel);
        p.show();
        QApplication::processEvents();
        auto* kullanici = qobject_cast<QComboBox*>(p.filtre(QStringLiteral("Kullanici")));
        // A staff session has its own user preset in the filter, and no purge button is shown.
        EXPECT_EQ(kullanici->currentText(), QStringLiteral("AYSE"));
        EXPECT_FALSE(p.silDugmesi()->isVisible());
        p.Filtrele();
        // Only AYSE's rows 3 and 5 are listed.
        EXPECT_EQ(p.liste().recordCount(), 2);
        // Clearing the filters keeps the staff user's own name in the user filter.
        p.Temizle();
        EXPECT_EQ(kullanici->currentText(), QStringLiteral("AYSE"));
    }
    ProgramDiziniAyarla(QString());
}

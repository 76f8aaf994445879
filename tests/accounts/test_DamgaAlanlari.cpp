// Who saved and changed a row is the authorised user's business: every list
// that declares its "Yetkili" page shows it, its user lists filled and its
// stamp columns bound to that user only; anyone else sees neither, and a
// value left in the hidden lists filters nothing.
#include "CariFixture.h"

#include "accounts/F_BakiyeU.h"
#include "accounts/F_CariU.h"
#include "cash/ui/F_KasaU.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/Oturum.h"
#include "platform/dataset/Query.h"
#include "stock/ui/F_StokU.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

// Fixture for the stamp-column tests: it attaches the file database and records messages of
// exceptions the UI reports, so each test can end by expecting none.
class DamgaAlanlariTest : public CariTest {
protected:
    DamgaAlanlariTest()
    {
        dosyaDb.attach(lab.dosya());
        // The handler rethrows the exception_ptr only to read its message; only exceptions derived
        // from std::exception are recorded.
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
    }
    ~DamgaAlanlariTest() override
    {
        arayuzHataIsleyiciAta(nullptr);
        // The session flag is global and the tests change it, so it is reset to staff here so that
        // later tests do not inherit it.
        AktifOturum().OturumYetkili = false;
    }
    fb::Database dosyaDb;
    QStringList hatalar;
};

// Returns the visibility of the first column bound to the field; a field without any column counts
// as unbound.
bool bagliMi(const TOVRXDBGrid& grid, const QString& alan)
{
    for (const TOvGridKolon& k : grid.columns())
        if (k.alanAdi == alan)
            return k.gorunur;
    return false;
}

}  // namespace

TEST_F(DamgaAlanlariTest, YetkiliSayfasiVeDamgaKolonlari)
{
    genel->CariGrup_Ds.open();
    genel->StokGrup_Ds.open();
    // Each entry builds a fresh window, so every window is set up under the session flag being
    // tested; the unique_ptr in the loop owns and destroys it.
    const std::pair<const char*, std::function<TListePenceresi*()>> listeler[] = {
        {"F_CariF", [&] { return new TF_CariF(*genel, &dosyaDb); }},
        {"F_BakiyeF", [&] { return new TF_BakiyeF(*genel, &dosyaDb); }},
        {"F_StokF", [&] { return new TF_StokF(*genel); }},
        {"F_KasaF", [&] { return new TF_KasaF(*genel, false); }},
    };
    // The authorised pass runs first, then the staff pass; for each window the tab, the "Yetkili"
    // entry and both stamp columns must all match the flag.
    for (const bool yetkili : {true, false}) {
        AktifOturum().OturumYetkili = yetkili;
        for (const auto& [ad, yap] : listeler) {
            SCOPED_TRACE(std::string(ad) + (yetkili ? " yetkili" : " personel"));
            std::unique_ptr<TListePenceresi> liste(yap());
            liste->show();
            auto* sekmeler = liste->findChild<QTabWidget*>(QStringLiteral("Sekmeler"));
            auto* sayfa = liste->findChild<QWidget*>(QStringLiteral("YetkiliSayfa"));
            auto* kaydeden = liste->findChild<QComboBox*>(QStringLiteral("Kaydeden"));
            ASSERT_TRUE(sekmeler && sayfa && kaydeden);
            EXPECT_EQ(sekmeler->isTabVisible(sekmeler->indexOf(sayfa)), yetkili);
            EXPECT_EQ(kaydeden->findText(QStringLiteral("Yetkili")) >= 0, yetkili);
            EXPECT_EQ(bagliMi(*liste->grid(), QStringLiteral("KAYDEDEN")), yetkili);
            EXPECT_EQ(bagliMi(*liste->grid(), QStringLiteral("DUZENLEYEN")), yetkili);
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// A value left in the hidden "Kaydeden" list does not narrow a staff member's list.
TEST_F(DamgaAlanlariTest, GizliKaydedenPersonelListesiniDaraltmaz)
{
    cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ali Diş Kliniği"));
    cariYaz(2, QStringLiteral("C2"), QStringLiteral("Veli Diş Kliniği"));
    // Only row 1 is stamped 'Yetkili', so filtering on that user gives 1 row for the authorised
    // user and both rows, 2, for staff, whose hidden value must be ignored.
    yaz(QStringLiteral("UPDATE CARI SET KAYDEDEN = 'Yetkili' WHERE BLCRKODU = 1"), {});
    genel->CariGrup_Ds.open();
    for (const auto& [yetkili, beklenen] : {std::pair{true, 1}, std::pair{false, 2}}) {
        SCOPED_TRACE(yetkili ? "yetkili" : "personel");
        AktifOturum().OturumYetkili = yetkili;
        TF_CariF liste(*genel, &dosyaDb);
        liste.show();
        auto* kaydeden = liste.findChild<QComboBox*>(QStringLiteral("Kaydeden"));
        ASSERT_NE(kaydeden, nullptr);
        // The staff list has no such entry, so the test adds it to put a leftover value in the
        // hidden combo.
        if (kaydeden->findText(QStringLiteral("Yetkili")) < 0)
            kaydeden->addItem(QStringLiteral("Yetkili"));
        kaydeden->setCurrentIndex(kaydeden->findText(QStringLiteral("Yetkili")));
        liste.Filtrele();
        EXPECT_EQ(liste.kayitSayisiMetni(), QString::number(beklenen));
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

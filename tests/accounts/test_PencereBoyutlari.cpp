// Every window of the program fits a 1366 x 768 laptop screen less its title
// bar: 1366 x 720, at the size it opens with and at the least its layout needs,
// with the whole title on its title bar.
#include "CariFixture.h"

#include "accounts/A_CariAraU.h"
#include "accounts/F_CariHrkAnaliziU.h"
#include "accounts/F_CariHrkU.h"
#include "accounts/F_BakiyeU.h"
#include "accounts/F_CariU.h"
#include "accounts/K_CariHrkU.h"
#include "accounts/K_DevirU.h"
#include "accounts/K_AltGrupU.h"
#include "accounts/K_CariU.h"
#include "accounts/K_GrupU.h"
#include "components/filter/K_FiltreCutomizeU.h"
#include "components/window/OVFormHeader.h"
#include "components/filter/OvFiltreEdit.h"
#include "components/window/PencereServisleri.h"
#include "components/grafik/F_GrafikU.h"
#include "data/Dizinler.h"
#include "jobs/ui/F_AltIslemU.h"
#include "jobs/ui/F_DonusSureleriU.h"
#include "jobs/ui/F_IslemU.h"
#include "jobs/ui/DisNotuU.h"
#include "jobs/ui/F_ProvaRaporU.h"
#include "jobs/ui/F_IsTakipPanosuU.h"
#include "jobs/ui/FotoCekU.h"
#include "maintenance/GeriYuklemeF.h"
#include "reports/ui/DizaynAnaU.h"
#include "messaging/ui/K_MesajSablonU.h"
#include "messaging/ui/TopluMesaj_U.h"
#include "reports/ui/K_EtiketU.h"
#include "maintenance/OtoYedeklemeF.h"
#include "maintenance/VeritabaniBakimF.h"
#include "maintenance/YedeklemeF.h"
#include "settings/K_OtoNoU.h"
#include "settings/K_PrgAyarU.h"
#include "shell/K_IBAyarU.h"
#include "staff/F_DeleteLogU.h"
#include "shell/K_PasswordU.h"
#include "shell/K_SifreDegU.h"
#include "shell/K_YardimU.h"
#include "staff/K_PersonelU.h"
#include "staff/PersonelKurallari.h"
#include "jobs/ui/A_IslemAraU.h"
#include "jobs/ui/BarkodlaAsamaU.h"
#include "jobs/ui/IslemDosyalariSayfasi.h"
#include "data/AktarimAnahtarlari.h"
#include "jobs/IslemKurallari.h"
#include "jobs/ui/K_IslemSabitU.h"
#include "jobs/ui/K_IslemU.h"
#include "jobs/ui/K_IslemStokU.h"
#include "jobs/ui/K_RenkU.h"
#include "stock/ui/A_StokAraU.h"
#include "stock/ui/F_StokU.h"
#include "stock/ui/K_StokAltGrupU.h"
#include "stock/ui/K_StokGrupU.h"
#include "stock/ui/K_StokHrU.h"
#include "stock/ui/K_StokU.h"
#include "tools/AboutU.h"
#include "tools/K_OvAracEkleU.h"
#include "tools/K_OvAracMenuU.h"
#include "tools/OvAraclar.h"
#include "tools/OvCalcMainU.h"
#include "tools/SurumKontrolU7.h"
#include "mail/ui/MailFormU.h"
#include "notes/ui/OvNot1U.h"
#include "notes/ui/OvNot2U.h"
#include "tools/YardimU.h"
#include "cash/ui/F_KasaU.h"
#include "cash/ui/K_KasaHrU.h"
#include "invoicing/ui/F_AlisFaturasiU.h"
#include "invoicing/ui/F_FaturaU.h"
#include "invoicing/ui/K_FaturaU.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// The comma expression registers the staff table rules during static initialisation, before any
// test runs; the constant exists only so the fixture's constructor can name it.
const bool PersonelKurallariKayitli = (PersonelKurallariniEkle(), true);
// The job card's table rules, as the program has them when the card opens.
const bool IslemKurallariKayitli = (IslemKurallariniEkle(), true);

// A window-size fixture built on the account fixture. For its lifetime it points the program
// directory at a temporary folder, attaches the attachments database that some windows take, and
// installs a UI error handler that ignores what it is given. The destructor undoes the last two
// steps in reverse order.
class PencereBoyutuTest : public CariTest {
protected:
    // The two `(void)` uses only silence unused-variable warnings, because the rules were already
    // registered when the namespace constants were initialised.
    PencereBoyutuTest()
    {
        (void)PersonelKurallariKayitli;
        (void)IslemKurallariKayitli;
        // Members are built before this body runs, so `program` already exists. Any file a window
        // writes under the program directory goes into it and is deleted with the fixture.
        ProgramDiziniAyarla(program.path());
        // Windows that keep pictures or files receive `&dosyaDb`, so it must be attached before
        // the first of them is built.
        dosyaDb.attach(lab.dosya());
        // The lambda drops each `exception_ptr` it receives. The destructor passes nullptr to
        // clear it again.
        arayuzHataIsleyiciAta([](std::exception_ptr) {});
    }
    // Clears the handler first and then the program directory, so neither setting outlives this
    // test.
    ~PencereBoyutuTest() override
    {
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }
    // Holds the ini, note and log files that several windows are given paths into.
    QTemporaryDir program;
    // Stays attached for the whole test, because windows built in the loop keep a pointer to it.
    fb::Database dosyaDb;
};

// Opens every window in turn and checks two things: that it fits the screen, and that its title
// bar is wide enough for its title.
TEST_F(PencereBoyutuTest, HerPencere1366x720eSigar)
{
    // One account group and one account give the lists and group lookups at least one row to lay
    // out.
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'EGE')"), {});
    cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ali Diş Kliniği"));
    // Opens the group datasets that several windows read from the shared module without opening
    // them themselves.
    genel->CariGrup_Ds.open();
    genel->StokGrup_Ds.open();
    // These locals are captured by reference, so they must outlive every window. Each window is
    // destroyed inside the loop, while they are still in scope.
    TOvFiltreEdit filtre;
    const YedekAyarlari yedek;
    GirisCevresi giris;
    RaporSayfasi etiketSayfasi;
    QList<TAraclarItem> araclar = AraclarSabitleri();
    // An item with a 100-character 'W' string and a 150-character '/' string, so the add-tool
    // dialog is measured with long contents.
    TAraclarItem arac{QString(100, QLatin1Char('W')), {}, -1, QStringLiteral("Ctrl+Shift+F12"), QString(150, QLatin1Char('/'))};
    // Each entry pairs a name for failure messages with a factory. Nothing is built until the loop
    // calls the factory, so only one window exists at a time.
    const std::pair<const char*, std::function<QWidget*()>> pencereler[] = {
        {"K_CariF", [&] { return new TK_CariF(*genel, &dosyaDb); }},
        {"K_EtiketF", [&] { return new TK_EtiketF(etiketSayfasi); }},
        {"DizaynAnaF", [&] { return new TDizaynAnaF(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/islemkarti.orp")); }},
        {"K_GrupF cari", [&] { return new TK_GrupF(*genel, GrupTablosu::Cari); }},
        {"K_GrupF kasa", [&] { return new TK_GrupF(*genel, GrupTablosu::Kasa); }},
        {"K_AltGrupF", [&] { return new TK_AltGrupF(*genel); }},
        {"A_CariAraF", [&] { return new TA_CariAraF(*genel); }},
        {"F_CariF", [&] { return new TF_CariF(*genel, &dosyaDb); }},
        {"F_BakiyeF", [&] { return new TF_BakiyeF(*genel, &dosyaDb); }},
        {"K_CariHrkF", [&] { return new TK_CariHrkF(*genel); }},
        {"K_DevirF", [&] { return new TK_DevirF(*genel); }},
        {"F_CariHrkF rapor", [&] { return new TF_CariHrkF(*genel); }},
        {"F_CariHrkF eski", [&] { return new TF_CariHrkF(*genel, true); }},
        {"K_PersonelF", [&] { return new TK_PersonelF(*genel); }},
        {"K_PrgAyarF", [&] { return new TK_PrgAyarF(*genel); }},
        {"K_OtoNoF", [&] { return new TK_OtoNoF; }},
        {"K_SifreDegF", [&] { return new TK_SifreDegF(*genel); }},
        {"K_IBAyarF", [&] { return new TK_IBAyarF; }},
        {"K_PasswordF", [&] { return new TK_PasswordF(giris); }},
        {"K_YardimF", [&] { return new TK_YardimF; }},
        {"F_IslemF", [&] { return new TF_IslemF(*genel, TF_IslemF::Mod::Arama); }},
        {"F_IslemF toplu", [&] { return new TF_IslemF(*genel, TF_IslemF::Mod::TopluFatura); }},
        {"F_AltIslemF", [&] { return new TF_AltIslemF(*genel, TF_AltIslemF::Mod::Liste); }},
        {"F_AltIslemF stok", [&] { return new TF_AltIslemF(*genel, TF_AltIslemF::Mod::StokRaporu); }},
        {"K_StokF", [&] { return new TK_StokF(*genel, &dosyaDb); }},
        {"K_StokGrupF", [&] { return new TK_StokGrupF(*genel); }},
        {"K_StokAltGrupF", [&] { return new TK_StokAltGrupF(*genel); }},
        {"A_StokAraF", [&] { return new TA_StokAraF(*genel); }},
        {"K_StokHrF", [&] { return new TK_StokHrF(*genel); }},
        {"F_StokF", [&] { return new TF_StokF(*genel); }},
        {"F_DeleteLogF", [&] { return new TF_DeleteLogF(*genel); }},
        {"K_IslemStokF", [&] { return new TK_IslemStokF(*genel); }},
        {"IslemDosyalariSayfasi", [&] { return new TIslemDosyalariSayfasi(*genel); }},
        {"A_IslemAraF", [&] { return new TA_IslemAraF(*genel); }},
        {"K_IslemSabitF", [&] { return new TK_IslemSabitF(*genel); }},
        {"K_IslemF", [&] {
             // Set before the constructor runs, because the job card reads it while it opens.
             OpenKey = 1;  // opened on a doctor, as the job card always is
             return new TK_IslemF(*genel);
         }},
        {"K_RenkF", [&] { return new TK_RenkF(*genel); }},
        {"K_KasaHrF", [&] { return new TK_KasaHrF(*genel); }},
        {"F_KasaF günlük", [&] { return new TF_KasaF(*genel, true); }},
        {"F_KasaF genel", [&] { return new TF_KasaF(*genel, false); }},
        // Both invoice lists carry the filter panel FaturaListeFiltresi.ui: it is checked inside them.
        {"F_FaturaF", [&] { return new TF_FaturaF(*genel); }},
        {"F_AlisFaturasiF", [&] { return new TF_AlisFaturasiF(*genel); }},
        {"F_CariHrkAnaliziF", [&] { return new TF_CariHrkAnaliziF(*genel); }},
        {"F_DonusSureleriF", [&] { return new TF_DonusSureleriF(*genel); }},
        {"F_GrafikF", [&] {
             // Chart data with a title and three series named Borc, Alacak and Bakiye, each with
             // empty first and last fields.
             GrafikVerisi v;
             v.baslik = QStringLiteral("Cari Hareket Analizi");
             for (const char* s : {"Borc", "Alacak", "Bakiye"})
                 v.seriler.append({QString(), QLatin1String(s), QString()});
             return new TF_GrafikF(v);
         }},
        {"K_FaturaF satış", [&] { return new TK_FaturaF(*genel, {}); }},
        {"K_FaturaF alış", [&] { return new TK_FaturaF(*genel, {{QStringLiteral("alis"), true}}); }},
        {"K_FiltreCutomizeF", [&] { return new TK_FiltreCutomizeF(&filtre); }},
        {"YedeklemeF", [&] { return new TYedeklemeF(yedek); }},
        {"OtoYedeklemeF", [&] { return new TOtoYedeklemeF(yedek); }},
        {"GeriYuklemeF", [&] { return new TGeriYuklemeF(yedek, {}); }},
        {"F_ProvaRaporF", [&] { return new TF_ProvaRaporF(*genel); }},
        {"F_IsTakipPanosuF", [&] { return new TF_IsTakipPanosuF(*genel); }},
        {"FotoCekF", [&] { return new TFotoCekF(QStringLiteral("islem")); }},
        {"BarkodlaAsamaF", [&] { return new TBarkodlaAsamaF(*genel); }},
        {"DisNotuF", [&] { return new TDisNotuF(*genel, QStringLiteral("(İskelet) İşlem Yapılan Dişler"), 48); }},
        {"OvCalcMainF", [&] { return new TOvCalcMainF; }},
        {"AboutF", [&] { return new TAboutF(QStringLiteral("Firebird 3.0.11.33703 (sunucu)")); }},
        {"K_OvAracMenuF", [&] { return new TK_OvAracMenuF(araclar, araclar, nullptr); }},
        {"K_OvAracEkleF", [&] { return new TK_OvAracEkleF(arac, false); }},
        {"SurumKontrolF", [&] { return new TSurumKontrolF(program.filePath("guncellemeayar.ini"), QStringLiteral("s3.05.04")); }},
        {"YardimF", [&] { return new TYardimF(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/Yardim/kurulum-cok.html")); }},
        {"MailFormF", [&] {
             // The mail form gets no rows, one field mapping, and an ini path inside the temporary
             // program folder.
             return new TMailFormF({}, {{QStringLiteral("CARI.ADI"), QStringLiteral("ADI")}}, program.filePath("Ini"));
         }},
        {"OvNot2F", [&] { return new TOvNot2F(program.filePath("not.INI"), false); }},
        {"OvNot1F", [&] { return new TOvNot1F(program.filePath("not.INI")); }},
        {"TopluMesaj_F", [&] { return new TTopluMesaj_F(*genel); }},
        {"K_MesajSablonF", [&] { return new TK_MesajSablonF({}); }},
        {"VeritabaniBakimF", [&] { return new TVeritabaniBakimF(DataDizini(), program.filePath("bakim.log"), {}, QStringLiteral("Bakım"), QString());
         }},
    };
    // For each window: build it, show it, let events run, check it, then hide it. The unique_ptr
    // deletes the window at the end of each pass.
    for (const auto& [ad, yap] : pencereler) {
        std::unique_ptr<QWidget> p(yap());
        p->show();
        // Lets pending show and layout events run, so the width, height and size hints read below
        // are the ones the window settles on.
        QApplication::processEvents();
        // On failure the message gives the opening size and `minimumSizeHint`, so it shows which
        // of the two breaks the limit.
        EXPECT_TRUE(EkranaSigar(*p)) << ad << ": " << p->width() << "x" << p->height() << ", needs "
                                     << p->minimumSizeHint().width() << "x" << p->minimumSizeHint().height();
        // The title bar shows its whole title.
        if (auto* baslik = p->findChild<TOVFormHeader*>(QLatin1String(TOVFormHeader::kDialogBaslikAdi)))
            EXPECT_LE(baslik->sizeHint().width(), baslik->width()) << ad << ": " << baslik->title().toStdString();
        // Hidden before the unique_ptr deletes it.
        p->hide();
    }
    // Closes the account datasets left open on the shared module, before the fixture tears the
    // module down.
    genel->Cari_Ds.close();
    genel->CariAra_Q.close();
}

}  // namespace

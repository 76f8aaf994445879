/*
 * Renders a report design to a PDF from the command line, letting the program's own windows supply
 * its data. RaporKomutuCalistir parses the arguments and checks the output file, the design and
 * the data folder. It then connects to the laboratory databases as the authorised user and builds
 * the main window object. Next it tries each candidate print slot in turn: slotIleYazdir opens the
 * slot's window, a polling timer waits for the window to appear, and yazdir makes sure the window
 * provides the design's datasets and asks the report component for a PDF. The first slot that
 * writes the file ends the command, and while it runs KomutMesajlari sends every message box to
 * the error output.
 */
#include "app/RaporKomutu.h"

#include "components/window/ListePenceresi.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/MesajServisi.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "data/VeritabaniSemasi.h"
#include "data/YetkiliSifre.h"
#include "jobs/D_ResimU.h"
#include "maintenance/YedekMotoru.h"
#include "platform/firebird/Firebird.h"
#include "reports/RaporBaglama.h"
#include "reports/RaporSlotlari.h"
#include "reports/RaporTanimi.h"
#include "reports/VeriSozlugu.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"
#include "shell/Baslangic.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The same exit statuses as kavelmont-db, whose rapor command returns this program's code
// unchanged.
constexpr int Basarili = 0;
constexpr int Basarisiz = 1;
constexpr int KullanimHatasi = 2;

// How long one window may take to open, list and print before the command
// gives up (a window waiting for an answer nobody can give).
constexpr int PencereSuresiMs = 120000;

void yaz(std::FILE* akis, const QString& metin)
{
    std::fputs(metin.toUtf8().constData(), akis);
    std::fputc('\n', akis);
    // Flushed at once so each message is out before a later std::_Exit, which need not flush C
    // streams.
    std::fflush(akis);
}

struct Secenekler {
    QString veriKlasoru, tasarim, pdf;
    std::optional<qint64> kayit;
    bool uzerineYaz = false;
    std::optional<QString> sunucu;  // unset: the data folder's own choice; empty: embedded
};

// Returns the usage error, or an empty string when s is complete; the positional arguments become
// absolute paths only after every option has been read.
QString secenekleriOku(const QStringList& argumanlar, Secenekler& s)
{
    QStringList konumlar;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        // Takes the next argument as the option's value and moves i past it, even when that
        // argument starts with a dash; false when the option is last on the line.
        auto deger = [&](QString& hedef) {
            if (i + 1 >= argumanlar.size())
                return false;
            hedef = argumanlar[++i];
            return true;
        };
        if (a == QLatin1String("--pdf")) {
            if (!deger(s.pdf) || s.pdf.trimmed().isEmpty())
                return QStringLiteral("--pdf bir dosya adı bekliyor.");
        } else if (a == QLatin1String("--kayit")) {
            QString metin;
            bool tamam = false;
            // With no value tamam stays false. "--kayit abc" fails the parse, and "--kayit 0" or
            // "--kayit -5" parse but fail n <= 0.
            const qint64 n = deger(metin) ? metin.trimmed().toLongLong(&tamam) : 0;
            if (!tamam || n <= 0)
                return QStringLiteral("--kayit bir kaydın anahtarını (pozitif bir sayı) bekliyor.");
            s.kayit = n;
        } else if (a == QLatin1String("--server")) {
            QString adres;
            if (!deger(adres))
                return QStringLiteral("--server bir değer bekliyor.");
            // A set but empty address, as from --server "", chooses the embedded engine just as
            // --embedded does.
            s.sunucu = adres;
        } else if (a == QLatin1String("--embedded")) {
            s.sunucu = QString();
        } else if (a == QLatin1String("--overwrite")) {
            s.uzerineYaz = true;
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            return QStringLiteral("Bilinmeyen seçenek: %1").arg(a);
        } else {
            konumlar << a;
        }
    }
    // There must be exactly two positionals, the data folder and then the design; one or three
    // names fail here.
    if (konumlar.size() != 2)
        return QStringLiteral("Veri klasörünü ve tasarım dosyasını (.orp) verin.");
    if (s.pdf.isEmpty())
        return QStringLiteral("Çıktı dosyasını --pdf ile verin.");
    // All three paths are made absolute against the command's current directory before anything
    // else runs.
    s.veriKlasoru = QDir(konumlar[0]).absolutePath();
    s.tasarim = QFileInfo(konumlar[1]).absoluteFilePath();
    s.pdf = QFileInfo(s.pdf).absoluteFilePath();
    return {};
}

// Every message the windows and the report component show goes to the error
// output, and a question gets its most cautious answer.
class KomutMesajlari : public KonsolMesajServisi {
public:
    // Installs itself as the message service for its lifetime and puts the previous service back
    // in its destructor.
    KomutMesajlari() : onceki_(MesajServisi::degistir(this)) {}
    ~KomutMesajlari() override { MesajServisi::degistir(onceki_); }
    Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                 Dugme varsayilan) override
    {
        // Only counts what is shown; the answer and the output are the console service's.
        ++sayi;
        return KonsolMesajServisi::goster(baslik, metin, tur, dugmeler, varsayilan);
    }
    int sayi = 0;

private:
    MesajServisi* onceki_;
};

// The slots that may own the design: those whose default design has its file
// name; when none has, every slot, tried in order until a window gives all
// the datasets the design names.
QStringList adaySlotlar(const QString& tasarim)
{
    // Compared by file name only and case-insensitively, so a design at any path whose name
    // matches a slot's default design selects that slot.
    const QString ad = QFileInfo(tasarim).fileName();
    QStringList adaylar;
    for (const QString& k : RaporAnahtarlari())
        if (QFileInfo(VarsayilanRaporDosyasi(k)).fileName().compare(ad, Qt::CaseInsensitive) == 0)
            adaylar << k;
    // With no match every slot key is returned, so an unfamiliar design is tried against all
    // windows.
    return adaylar.isEmpty() ? RaporAnahtarlari() : adaylar;
}

// A card window is told apart by its class-name prefix; a card needs --kayit, and a list must not
// have it.
bool kartPenceresi(const QString& pencere) { return pencere.startsWith(QLatin1String("TK_")); }

enum class Sonuc { Yazildi, VeriYok, Hata };

struct Calisma {
    TD_Genel& genel;
    TAnaF& ana;
    const Secenekler& s;
    const RaporTanimi& rapor;
    KomutMesajlari& mesajlar;
};

bool dosyaYazildi(const QString& dosya, const std::optional<QDateTime>& onceki)
{
    const QFileInfo f(dosya);
    // The file counts as written only when it exists, is not empty and, if a file was there
    // before, has a new modification time; an old PDF left untouched by a print that did nothing
    // under --overwrite gives false.
    return f.isFile() && f.size() > 0 && (!onceki || f.lastModified() != *onceki);
}

// Prints the design in the open window `w` of the slot, as its print button does.
Sonuc yazdir(Calisma& c, QWidget& w, const QString& anahtar)
{
    // A list window first takes all its rows, as its "Hepsi" action does, so that the report
    // covers the whole list.
    if (auto* liste = qobject_cast<TListePenceresi*>(&w))
        liste->Hepsi();
    QApplication::processEvents();
    // The main window must provide every dataset the design names. If one is missing, this window
    // does not own the design and the caller moves on to the next slot.
    for (const QString& veri : RaporVeriSetleri(c.rapor))
        if (!c.ana.OvRaporGetDataSet(veri))
            return Sonuc::VeriYok;
    // The old file's modification time, when there is one, lets dosyaYazildi tell a new PDF from a
    // leftover one.
    const std::optional<QDateTime> onceki =
        QFileInfo::exists(c.s.pdf) ? std::optional(QFileInfo(c.s.pdf).lastModified()) : std::nullopt;
    const QString hedef = c.s.pdf;
    // The component asks for the output file through this callback; here it gets the target path
    // with no dialog.
    c.ana.OvRapor->pdfDosyasiSor = [hedef] { return hedef; };
    // The slot's print hook may refuse the print; when the hook is unset, printing goes ahead.
    if (c.ana.OvRapor->OnSlotPrint && !c.ana.OvRapor->OnSlotPrint(anahtar))
        return Sonuc::Hata;
    c.ana.OvRapor->RaporCikti(c.s.tasarim, TOvRapor::Mod::PDF);
    // Success is judged only by the file on disk.
    return dosyaYazildi(c.s.pdf, onceki) ? Sonuc::Yazildi : Sonuc::Hata;
}

// The hand-over that opens a window in the mode its print button belongs to.
QVariantMap slotDevri(const QString& anahtar)
{
    // Only this stock print button opens its window in a mode of its own; every other slot gets an
    // empty hand-over.
    if (anahtar == QLatin1String("F_AltIslemF_ToolButtonYazdirStok"))
        return {{QStringLiteral("stok"), true}};
    return {};
}

// The open window: registered by name, or (windows that do not register
// themselves) the top-level window named as its form ("TF_AltIslemF" ->
// "F_AltIslemF").
QWidget* acikPencere(const QString& pencere)
{
    // Windows in the registry are found by name first; otherwise a visible top-level widget is
    // taken whose object name is the class name without its first letter.
    if (auto* w = qobject_cast<QWidget*>(Pencereler().acikPencere(pencere)))
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == pencere.mid(1))
            return w;
    return nullptr;
}

// Opens the slot's window (offscreen), prints once it is up and closes it.
// A card window runs modally: the work is done from inside its loop.
Sonuc slotIleYazdir(Calisma& c, const QString& anahtar)
{
    // The window class comes from the slot key; a name the registry does not know means this slot
    // cannot print.
    const QString pencere = SlotPenceresi(anahtar);
    if (!Pencereler().varMi(pencere))
        return Sonuc::VeriYok;
    // Skips slots of the wrong kind: with --kayit only card windows are tried, and without it only
    // list windows.
    if (kartPenceresi(pencere) != c.s.kayit.has_value())
        return Sonuc::VeriYok;
    // Both keys are reset on each attempt, so a key from an earlier slot does not carry into this
    // window.
    LocateKey = -1;
    OpenKey = -1;
    if (c.s.kayit) {
        LocateKey = *c.s.kayit;
        if (pencere == PencereAdi::IslemKarti) {
            // The job card also needs OpenKey, which is taken from the job's BLCRKODU. If no such
            // job exists (a result of 0 or less), the command ends with an error instead of trying
            // other slots.
            const qint64 hekim = SqlCalistirInt(QStringLiteral("SELECT BLCRKODU FROM ISLEM WHERE BLKODU=?"),
                                                c.genel.Dental_Tr, false, {*c.s.kayit});
            if (hekim <= 0) {
                yaz(stderr, QStringLiteral("%1 anahtarlı iş bulunamadı.").arg(*c.s.kayit));
                return Sonuc::Hata;
            }
            OpenKey = hekim;
        }
    }
    std::optional<Sonuc> sonuc;
    // Polls every 20 ms because a card window runs modally inside ac below, so the printing has to
    // happen from within that window's own event loop.
    QTimer yoklama;
    yoklama.setInterval(20);
    QObject::connect(&yoklama, &QTimer::timeout, [&] {
        QWidget* w = acikPencere(pencere);
        // Waits until the window exists and is visible; the sonuc check stops a late tick from
        // printing twice.
        if (sonuc || !w || !w->isVisible())
            return;
        yoklama.stop();
        sonuc = yazdir(c, *w, anahtar);
        // Closing the window ends it, and a modal ac then returns to this function.
        w->close();
    });
    yoklama.start();
    // For a card window this call returns only after the timer has printed and closed it;
    // otherwise the loop below does the waiting.
    Pencereler().ac(pencere, c.genel, slotDevri(anahtar));
    const QDeadlineTimer son(PencereSuresiMs);
    // Waits at most PencereSuresiMs. The loop also ends once the timer has stopped, which happens
    // only when printing has begun.
    while (!sonuc && !son.hasExpired() && yoklama.isActive())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Any window still open is closed, whatever happened, so the next slot starts with none left
    // over.
    if (QWidget* w = acikPencere(pencere))
        w->close();
    if (!sonuc) {
        yaz(stderr, QStringLiteral("%1 penceresi raporu yazdırmadı (açılmadı ya da bir yanıt bekliyor).").arg(pencere));
        return Sonuc::Hata;
    }
    return *sonuc;
}

// The server address (empty: the embedded engine).
QString sunucuAdresi(const Secenekler& s)
{
    // An explicit --server or --embedded wins; otherwise the data folder's own setting decides,
    // with localhost as the server name.
    return s.sunucu ? *s.sunucu : VeriKlasoruSunucuAdresi(s.veriKlasoru, QStringLiteral("localhost"));
}

fb::ConnectParams baglanti(const Secenekler& s, const QString& dosyaAdi, const QString& sifre)
{
    const QString adres = sunucuAdresi(s);
    const QString yol = QDir(s.veriKlasoru).filePath(dosyaAdi);
    fb::ConnectParams p;
    // On the embedded engine this is the plain file path; with a server it is "address:path", such
    // as "localhost:" followed by the file's full path.
    p.database = adres.isEmpty() ? yol : adres + QLatin1Char(':') + yol;
    p.user = QStringLiteral("SYSDBA");
    p.password = sifre;
    return p;
}

// The design's datasets that the data dictionary does not know.
QStringList bilinmeyenVeriSetleri(const RaporTanimi& rapor)
{
    // The known datasets come from parsing the data dictionary, and the comparison ignores case.
    const QStringList bilinen = SozlukVeriSetleri(VeriSozluguCoz(VeriSozluguSatirlari()));
    QStringList bilinmeyen;
    for (const QString& v : RaporVeriSetleri(rapor))
        if (!bilinen.contains(v, Qt::CaseInsensitive))
            bilinmeyen << v;
    return bilinmeyen;
}

}  // namespace

QString SlotPenceresi(const QString& slotAnahtari)
{
    // For example, "K_IslemF_ToolButtonYazdir" gives "TK_IslemF", while a key without
    // "_ToolButton" gives an empty name.
    const qsizetype dugme = slotAnahtari.indexOf(QLatin1String("_ToolButton"));
    return dugme < 0 ? QString() : QStringLiteral("T") + slotAnahtari.left(dugme);
}

int RaporKomutuCalistir(const QStringList& argumanlar)
{
    Secenekler s;
    if (const QString hata = secenekleriOku(argumanlar, s); !hata.isEmpty()) {
        yaz(stderr, hata);
        yaz(stderr, QStringLiteral("Yardım için: kavelmont-db --help"));
        return KullanimHatasi;
    }
    // An existing PDF is refused before the design is even read, unless --overwrite is given.
    if (QFileInfo::exists(s.pdf) && !s.uzerineYaz) {
        yaz(stderr, QStringLiteral("%1 zaten var; üzerine yazmak için --overwrite verin.")
                        .arg(QDir::toNativeSeparators(s.pdf)));
        return Basarisiz;
    }
    RaporTanimi rapor;
    try {
        rapor = RaporDosyasiOku(s.tasarim);
    } catch (const RaporOkunamadi&) {
        yaz(stderr, QStringLiteral("Tasarım okunamadı (dosya yok, bozuk ya da bir rapor tasarımı değil): %1")
                        .arg(QDir::toNativeSeparators(s.tasarim)));
        return Basarisiz;
    }
    // The design is validated, and its datasets are checked against the dictionary, before any
    // connection, so a bad design fails without touching the database.
    if (const QStringList hatalar = TasarimHatalari(rapor); !hatalar.isEmpty()) {
        yaz(stderr, QFileInfo(s.tasarim).fileName() + QStringLiteral(" raporu yazdırılamıyor:\n") +
                        hatalar.join(QLatin1Char('\n')));
        return Basarisiz;
    }
    if (const QStringList bilinmeyen = bilinmeyenVeriSetleri(rapor); !bilinmeyen.isEmpty()) {
        yaz(stderr, QStringLiteral("%1 tasarımı programın vermediği veri setlerini kullanıyor: %2")
                        .arg(QFileInfo(s.tasarim).fileName(), bilinmeyen.join(QStringLiteral(", "))));
        return Basarisiz;
    }
    // Only the DentalDosyaAdi file is required; the DosyaDosyaAdi database is attached below only
    // when its file exists.
    if (!QFileInfo(QDir(s.veriKlasoru).filePath(VeritabaniSemasi::DentalDosyaAdi)).isFile()) {
        yaz(stderr, QStringLiteral("Veri klasöründe %1 bulunamadı: %2")
                        .arg(VeritabaniSemasi::DentalDosyaAdi, QDir::toNativeSeparators(s.veriKlasoru)));
        return Basarisiz;
    }

    // Declared before genel and ana, it is destroyed after them, so messages shown while they are
    // torn down still go to the console.
    KomutMesajlari mesajlar;
    AltSistemleriKur();
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    TD_Resim resim;
    // The getter points into resim, which lives in this function as long as genel does.
    genel.DosyaVeritabani = [&resim] { return &resim.Dosya_DB; };
    // kavelmont-db's rapor command passes the password in this variable; with no value set, the
    // installation default is used.
    const QString sifre = qEnvironmentVariableIsEmpty("KAVELMONT_DB_PASSWORD")
                              ? QStringLiteral("masterkey")
                              : qEnvironmentVariable("KAVELMONT_DB_PASSWORD");
    try {
        genel.Dental_DBBaglan(baglanti(s, VeritabaniSemasi::DentalDosyaAdi, sifre));
        if (QFileInfo(QDir(s.veriKlasoru).filePath(VeritabaniSemasi::DosyaDosyaAdi)).isFile())
            resim.Dosya_DBBaglan(baglanti(s, VeritabaniSemasi::DosyaDosyaAdi, sifre));
        // The authorised user's password: the verifier the program's login
        // checks (the embedded engine itself checks none).
        if (!genel.Dental_Tr.isActive())
            genel.Dental_Tr.start();
        // Yanlis fails in every case. DogrulayiciYok fails only on the embedded engine, because
        // there the connection itself checked no password.
        const YetkiliSifreSonucu giris = YetkiliSifreKontrol(genel.Dental_Tr, sifre);
        if (giris == YetkiliSifreSonucu::Yanlis ||
            (giris == YetkiliSifreSonucu::DogrulayiciYok && sunucuAdresi(s).isEmpty())) {
            yaz(stderr, QStringLiteral("Yetkili parolası yanlış."));
            return Basarisiz;
        }
        // Opened inside the try, so a database error here is reported like a connection failure.
        genel.Ayar_Ds.open();
    } catch (const fb::FbError& e) {
        yaz(stderr, QStringLiteral("Laboratuvarın veritabanına bağlanılamadı:\n") + e.text());
        return Basarisiz;
    } catch (const YetkiliSifreHatasi& e) {
        yaz(stderr, e.mesaj());
        return Basarisiz;
    }
    Oturum& oturum = AktifOturum();
    oturum.OturumKullanici = oturum.OturumAdi = QStringLiteral("Yetkili");
    oturum.OturumSifre = sifre;
    oturum.OturumYetkili = true;

    // A window waiting for an answer nobody can give ends the command, with no
    // file written (the PDF appears only once complete).
    QTimer::singleShot(PencereSuresiMs, [] {
        yaz(stderr, QStringLiteral("Rapor %1 saniyede yazdırılamadı (bir pencere yanıt bekliyor); vazgeçildi.")
                        .arg(PencereSuresiMs / 1000));
        // std::_Exit ends the process at once, with no unwinding, so a window stuck in a modal
        // loop cannot keep the command alive; this one timer covers the whole command, not each
        // window.
        std::_Exit(Basarisiz);
    });
    ProgramModulleri moduller{&genel, &resim, {}};
    TAnaF ana(moduller, false);
    Calisma c{genel, ana, s, rapor, mesajlar};
    // Slots are tried in order: VeriYok moves to the next slot, and Hata stops at once with status
    // 1.
    for (const QString& anahtar : adaySlotlar(s.tasarim)) {
        const Sonuc r = slotIleYazdir(c, anahtar);
        if (r == Sonuc::Hata) {
            yaz(stderr, QStringLiteral("PDF yazılamadı."));
            return Basarisiz;
        }
        if (r == Sonuc::Yazildi) {
            yaz(stdout, QStringLiteral("Yazıldı: %1 (%2)").arg(QDir::toNativeSeparators(s.pdf), SlotPenceresi(anahtar)));
            return Basarili;
        }
    }
    // No candidate slot printed, and the hint depends on whether a record key was given.
    yaz(stderr, s.kayit ? QStringLiteral("Bu tasarımın veri setlerini birlikte veren bir kart penceresi yok "
                                         "(liste tasarımları --kayit olmadan yazdırılır).")
                        : QStringLiteral("Bu tasarımın veri setlerini birlikte veren bir liste penceresi yok "
                                         "(kart tasarımları bir kayıtla, --kayit ANAHTAR ile yazdırılır)."));
    return Basarisiz;
}

/*
 * Starts the program and carries it through to its first session. ProgramiCalistir checks the
 * database client, runs the start-up repairs, shows the splash, installs every subsystem's table
 * rules and windows, and builds the two data modules and then the main window before entering the
 * event loop. WMAPPStatup runs the steps the main window lends for its start-up message, in a
 * fixed order. ProgramGirisCevresi hands the login both data modules and the settings window.
 */
#include "Baslangic.h"

#include "Baglanti.h"
#include "messaging/ui/MesajPencereleri.h"
#include "KavelmontUygulamasi.h"
#include "SplashU.h"
#include "SinyalKapanisi.h"
#include "accounts/CariHrKurallari.h"
#include "accounts/CariKurallari.h"
#include "accounts/CariPencereleri.h"
#include "components/grafik/F_GrafikU.h"
#include "data/Sabitler.h"
#include "data/AyarKurallari.h"
#include "data/D_GenelU.h"
#include "settings/AyarPencereleri.h"
#include "settings/K_PrgAyarU.h"
#include "data/Oturum.h"
#include "data/Dizinler.h"
#include "data/AyarIni.h"
#include "data/GenelMesaj.h"
#include "data/HataLogu.h"
#include "jobs/D_ResimU.h"
#include "jobs/IslemKurallari.h"
#include "jobs/ui/IslemPencereleri.h"
#include "maintenance/GeriYuklemeGunlugu.h"
#include "staff/PersonelPencereleri.h"
#include "staff/PersonelKurallari.h"
#include "stock/StokKurallari.h"
#include "stock/ui/StokPencereleri.h"
#include "mail/ui/MailFormU.h"
#include "tools/AracPencereleri.h"
#include "cash/KasaKurallari.h"
#include "cash/ui/KasaPencereleri.h"
#include "invoicing/ui/FaturaListePencereleri.h"
#include "invoicing/FaturaKurallari.h"
#include "invoicing/ui/FaturaPencereleri.h"

#include <QApplication>

void AltSistemleriKur()
{
    // The subsystems' table rules must be in place before the data module is made.
    AyarVeNumaralamaKurallariniEkle();
    CariKurallariniEkle();
    CariHrKurallariniEkle();
    IslemKurallariniEkle();
    StokKurallariniEkle();
    KasaKurallariniEkle();
    FaturaKurallariniEkle();
    PersonelKurallariniEkle();
    // Windows are registered after all table rules are in place.
    PencereleriKaydet();
}

void PencereleriKaydet()
{
    AyarPencereleriniKaydet();
    PersonelPencereleriniKaydet();
    CariPencereleriniKaydet();
    IslemPencereleriniKaydet();
    StokPencereleriniKaydet();
    AracPencereleriniKaydet();
    MesajPencereleriniKaydet();
    KasaPencereleriniKaydet();
    FaturaListePencereleriniKaydet();
    FaturaPencereleriniKaydet();
    GrafikPenceresiniKaydet();
    MailPenceresiniKaydet();
}

int ProgramiCalistir(QApplication& uygulama, const AnaPencereYapici& anaPencereYap)
{
    if (!IstemciKontrol())
        return 1;
    // The name only: a display name would be appended by the X11 platform to
    // every window's caption ("... s3.05.04 — VELMORIX Kavelmont"), while the
    // windows carry the program's captions as they stand.
    QApplication::setApplicationName(UygulamaBasligi());
    // Runs before the data modules exist and before any login, so a half-finished restore or a
    // damaged Ayar.Ini is settled before anything opens the data folder.
    BaslangicOnarimlari();

    ProgramModulleri moduller;
    moduller.komut = KomutSatiriOku(QApplication::arguments());

    auto splash = std::make_unique<TSplashF>();
    if (!moduller.komut.splashYok)
        splash->show();
    // The splash is painted and events processed now because subsystem setup and data module
    // construction block the event loop until exec.
    splash->repaint();
    QApplication::processEvents();

    AltSistemleriKur();
    // Both data modules live on this stack frame and moduller only points at them, so the main
    // window and signal handler must be gone before this function returns.
    TD_Genel genel;
    TD_Resim resim;
    moduller.genel = &genel;
    moduller.resim = &resim;
    if (auto* kavelmont = dynamic_cast<KavelmontUygulamasi*>(&uygulama))
        kavelmont->hataYakalayici().genelAta(&genel);
    // A desktop logout or `kill` ends the program in order, whatever window is open.
    SinyalKapanisi sinyaller([&genel, &resim](int sinyal) { SinyalleBitir(&genel, &resim, sinyal); });

    std::unique_ptr<QWidget> ana = anaPencereYap(moduller);
    // The splash goes before the main window appears.
    splash.reset();
    ana->show();
    const int sonuc = QApplication::exec();
    // The main window is destroyed first, while genel and resim still exist.
    ana.reset();
    // The error handler drops its pointer to genel before genel is destroyed.
    if (auto* kavelmont = dynamic_cast<KavelmontUygulamasi*>(&uygulama))
        kavelmont->hataYakalayici().genelAta(nullptr);
    return sonuc;
}

QString BaslangicOnarimlari()
{
    QStringList yapilan;
    // The restore repair runs before the Ayar.Ini repair; with two messages the box shows
    // "A\r\n\r\nB".
    for (const QString& m : {YarimKalanGeriYuklemeyiOnar(DataDizini()), AyarIni::onar()})
        if (!m.isEmpty())
            yapilan << m;
    if (yapilan.isEmpty())
        return {};
    const QString metin = yapilan.join(QStringLiteral("\r\n\r\n"));
    HataIniYaz(metin);
    BilgiMesaji(metin);
    return metin;
}

void WMAPPStatup(const BaslangicAdimlari& adimlar, const KomutSatiri& komut)
{
    // "-g" only sets restore mode; nothing here clears it.
    if (komut.geriYuklemeModu)
        GeriYuklemeModu() = true;
    const GirisSonucu giris = adimlar.girisAc();
    // Only a login that was accepted for the restore leads to it: a refused
    // attempt followed by "Vazgeç" must not.
    if (GeriYuklemeModu() && giris == GirisSonucu::GeriYukleme && AktifOturum().OturumYetkili && adimlar.geriYukle)
        adimlar.geriYukle();
    // After a restore, or with no database, the main window closes and BaslangicBekliyor stays
    // true.
    if (!adimlar.veritabaniBagli() || GeriYuklemeModu()) {
        adimlar.anaPencereyiKapat();
        return;
    }
    // Only the user named exactly "Yetkili" gets the backup check; steps the main window did not
    // lend are skipped.
    if (AktifOturum().OturumKullanici == QLatin1String("Yetkili") && adimlar.otoYedekKontrol)
        adimlar.otoYedekKontrol();
    if (adimlar.notlariYukle)
        adimlar.notlariYukle();
    BaslangicBekliyor() = false;
}

GirisCevresi ProgramGirisCevresi(ProgramModulleri& moduller, QWidget* anaPencere,
                                 std::function<void(const OturumAcilisi&)> oturumAcildi)
{
    GirisCevresi c;
    c.genel = moduller.genel;
    c.resim = moduller.resim;
    // The settings window is modal with anaPencere as parent, so anaPencere must outlive the
    // returned surroundings.
    c.ayarVarsayilan = [anaPencere](TD_Genel& g) {
        AyarVarsayilan(g, [anaPencere](TD_Genel& gg) {
            TK_PrgAyarF ayar(gg, anaPencere);
            ayar.exec();
        });
    };
    c.oturumAcildi = std::move(oturumAcildi);
    return c;
}

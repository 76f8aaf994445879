/*
 * Turns report files into printed pages, a preview, an e-mail of page pictures, or a PDF, and
 * offers a report menu for the print slots. menuAc remembers the slot key and the window that
 * asked. The menu actions pass that key to slotCikti, slotTasarla or slotAyarlari, which find the
 * report file through the slot's settings file and its default design. RaporCikti reads and binds
 * the file, using the callbacks and warning collector from sorular(), then hands text reports to
 * metinCikti and band reports to bantCikti or pdfCikti. Dialogs, the designer, the preview and the
 * mailer are reached through std::function members that the constructor fills.
 */
#include "reports/ui/OvRapor.h"

#include "data/Dizinler.h"
#include "data/Sabitler.h"
#include "data/MesajServisi.h"
#include "reports/BantMotoru.h"
#include "reports/MetinMotoru.h"
#include "reports/RaporDisaAktar.h"
#include "reports/RaporSlotlari.h"
#include "reports/VeriSozlugu.h"
#include "reports/ui/DizaynPreviewU.h"
#include "reports/ui/RaporSecU.h"
#include "reports/ui/DizaynAnaU.h"
#include "reports/ui/RaporYazici.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Mail clients answer xdg-email within this time or are taken as absent.
constexpr int PostaBekleme = 60000;

// Returns false when xdg-email is not on the path; otherwise it passes each file after --attach,
// then the address, and returns true only if the program exits normally with code 0 within
// PostaBekleme.
bool xdgEmail(const QString& adres, const QStringList& dosyalar)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return false;
    QStringList argumanlar;
    for (const auto& d : dosyalar)
        argumanlar << QStringLiteral("--attach") << d;
    argumanlar << adres;
    QProcess p;
    p.start(program, argumanlar);
    return p.waitForFinished(PostaBekleme) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

// The progress window of a report being laid out: "n. sayfa" and "Vazgeç".
// Between pages the window's events are processed, so the program stays
// responsive and the user can stop a long report.
class RaporIlerlemesi {
public:
    // The timer starts when the object is made, so the delay is counted from the start of the
    // layout, not from the first page.
    RaporIlerlemesi(QWidget* ana, int gecikmeMs) : ana_(ana), gecikme_(gecikmeMs) { sure_.start(); }
    // Returns false once the user has pressed "Vazgeç", which stops the layout. With a delay of
    // 700 ms, pages laid out before 700 ms show nothing, and the first page after that creates the
    // window.
    bool sayfa(int n)
    {
        // Short reports finish before the window would show: nothing is shown
        // and no events are processed while they are laid out.
        if (!pencere_ && sure_.elapsed() < gecikme_)
            return true;
        if (!pencere_) {
            pencere_ = std::make_unique<QProgressDialog>(ana_);
            pencere_->setObjectName(QStringLiteral("RaporIlerlemeF"));
            pencere_->setWindowTitle(AnaPencereBasligi());
            pencere_->setWindowModality(Qt::WindowModal);
            pencere_->setCancelButtonText(QStringLiteral("Vazgeç"));
            // A range of 0..0 gives a busy indicator, because the page count is not known while
            // the layout runs.
            pencere_->setRange(0, 0);
            // The window shows at once, because the delay has already been waited out above; auto
            // reset and auto close are off so that it stays open until this object goes away.
            pencere_->setMinimumDuration(0);
            pencere_->setAutoReset(false);
            pencere_->setAutoClose(false);
            pencere_->show();
        }
        pencere_->setLabelText(QStringLiteral("%1. sayfa").arg(n));
        // Events are processed here so that a click on "Vazgeç" is delivered before wasCanceled is
        // checked.
        QCoreApplication::processEvents();
        return !pencere_->wasCanceled();
    }

private:
    QWidget* ana_;
    int gecikme_;
    QElapsedTimer sure_;
    std::unique_ptr<QProgressDialog> pencere_;
};

TOvRapor::TOvRapor(QWidget* anaPencere) : QObject(anaPencere), ana_(anaPencere)
{
    setObjectName(QStringLiteral("OvRapor"));
    FieldList = VeriSozluguSatirlari();
    ParametreList = ParametreListesi();
    RaporAyarlari = ::RaporAyarlari();

    menu_ = new QMenu(anaPencere);
    menu_->setObjectName(QStringLiteral("PopupOzelRapor"));
    // Adds a named menu action that runs the given lambda, and returns it so the design action can
    // be kept.
    auto eylem = [this](const char* ad, const QString& yazi, auto is) {
        QAction* a = menu_->addAction(yazi);
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, is);
        return a;
    };
    // Every action acts on menuAnahtari_, the key stored by menuAc just before the menu pops up.
    eylem("Yazdir", QStringLiteral("Yazdır"), [this] { slotCikti(menuAnahtari_, Mod::Print); });
    eylem("OnIzleme", QStringLiteral("On Izleme"), [this] { slotCikti(menuAnahtari_, Mod::Preview); });
    eylem("Email", QStringLiteral("Email Olarak Gonder"), [this] { slotCikti(menuAnahtari_, Mod::EMail); });
    eylem("Pdf", QStringLiteral("PDF Olarak Kaydet"), [this] { slotCikti(menuAnahtari_, Mod::PDF); });
    menu_->addSeparator();
    tasarlaEylemi_ = eylem("AktifRaporuTasarla", QStringLiteral("Aktif Raporu Tasarla"), [this] { slotTasarla(menuAnahtari_); });
    eylem("Ayarlar", QStringLiteral("Ayarlar"), [this] { slotAyarlari(menuAnahtari_); });
    // Checked each time the menu opens, so the design action follows whether a designer is set at
    // that moment.
    connect(menu_, &QMenu::aboutToShow, this, [this] { tasarlaEylemi_->setEnabled(tasarimciVar()); });

    // The designer, modal and maximised over the window that asked; its
    // preview is this component's own output on the saved file.
    tasarimci = [this](const QString& dosya) {
        TDizaynAnaF f(dosya, soranPencere());
        // The designer's preview runs this component's own output on the saved file; its datasets
        // come from OnGetDataSet, or null when that is not set.
        f.onizle = [this](const QString& kayitli) { RaporCikti(kayitli, Mod::Preview); };
        f.veriSetiVer = [this](const QString& ad) { return OnGetDataSet ? OnGetDataSet(ad) : nullptr; };
        f.parametreler = ParametreList;
        // Called before exec, while the dialog is built but not yet shown.
        if (tasarimciAcildi)
            tasarimciAcildi(f);
        f.setWindowState(f.windowState() | Qt::WindowMaximized);
        f.exec();
    };
    onizleme = [this](std::vector<CiktiSayfasi>& sayfalar, std::function<void()> yazdir) {
        // The pages are moved into the preview window, so the caller's vector must not be relied
        // on afterwards.
        TDizaynPreviewF p(std::move(sayfalar), std::move(yazdir), soranPencere());
        p.exec();
        return true;
    };
    pdfDosyasiSor = [this] {
        QFileDialog d(soranPencere(), AnaPencereBasligi(), QString(), QStringLiteral("PDF Dosyalari (*.pdf)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("pdf"));
        // Gives an empty string when the dialog is cancelled or no file is chosen; callers take
        // empty as a stop.
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    epostaAdresiSor = [this](const QString& ilk) {
        QInputDialog d(soranPencere());
        d.setWindowTitle(AnaPencereBasligi());
        d.setLabelText(QStringLiteral("Email Adresi"));
        d.setTextValue(ilk);
        d.setOkButtonText(QStringLiteral("Tamam"));
        d.setCancelButtonText(QStringLiteral("Vazgeç"));
        // Limits the address to 255 characters, when the dialog has a line edit.
        if (auto* yazi = d.findChild<QLineEdit*>())
            yazi->setMaxLength(255);
        return d.exec() == QDialog::Accepted ? d.textValue() : QString();
    };
    postaGonder = xdgEmail;
    raporSecici = [this](const QString& ayarDosyasi, const QString& varsayilan) {
        TRaporSecF d(ayarDosyasi, varsayilan, TRaporSecF::Kip::Secim, soranPencere());
        return d.exec() == QDialog::Accepted ? d.secilen() : QString();
    };
}

TOvRapor::~TOvRapor() = default;

void TOvRapor::mesaj(const QString& metin) const
{
    MesajServisi::aktif().goster(AnaPencereBasligi(), metin, MesajTuru::Bilgi);
}

void TOvRapor::uyarilariGoster()
{
    // The list is emptied before any message is shown, so each collected warning is shown once.
    const QStringList u = std::exchange(uyarilar_, {});
    for (const QString& m : u)
        mesaj(m);
}

void TOvRapor::yaziciSonucu(bool tamam, const QString& hata, const QString& bilgi) const
{
    // On failure the error is shown; on success the info is shown only if there is any.
    if (!tamam)
        mesaj(hata);
    else if (!bilgi.isEmpty())
        mesaj(bilgi);
}

RaporSorulari TOvRapor::sorular() const
{
    RaporSorulari q;
    q.veriSeti = OnGetDataSet;
    q.parametre = OnGetParam;
    q.etiketYazilirken = OnLabelPrint;
    q.hassasiyet = Hassasiyet;
    // What the engine has to say about a report that printed anyway is
    // shown once the pages are laid out.
    q.uyari = [this](const QString& metin) {
        // Duplicate warnings are dropped: a text reported twice during the layout is shown once.
        if (!uyarilar_.contains(metin))
            uyarilar_ << metin;
    };
    return q;
}

// ---- slots ----------------------------------------------------------------------------

QString TOvRapor::slotVarsayilani(const QString& anahtar) const
{
    // Rows read "key=file". The first row whose text before the first '=' equals the key wins, and
    // everything after that '=' is resolved under DizaynDizini by HarfDuyarsizYol. For example,
    // "FATURA=fatura.rpr" matches the key "FATURA". When no row matches, the result is empty.
    for (const auto& satir : RaporAyarlari)
        if (satir.section(QLatin1Char('='), 0, 0) == anahtar)
            return HarfDuyarsizYol(DizaynDizini(), satir.section(QLatin1Char('='), 1));
    return {};
}

QWidget* TOvRapor::soranPencere() const
{
    // soran_ is a QPointer, so it becomes null when that window is destroyed; a hidden window is
    // skipped.
    if (soran_ && soran_->isVisible())
        return soran_;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return ana_;
}

void TOvRapor::menuAc(QWidget* dugme, const QString& anahtar)
{
    // popup does not block, so the key and the asking window must be stored for the action that
    // runs later.
    menuAnahtari_ = anahtar;
    // The preview and the dialogs of this output open over the window that
    // asked, not over the main window behind it.
    soran_ = dugme ? dugme->window() : nullptr;
    // The menu drops from the button's bottom-left corner; without a button it opens at the
    // cursor.
    menu_->popup(dugme ? dugme->mapToGlobal(QPoint(0, dugme->height())) : QCursor::pos());
}

void TOvRapor::slotCikti(const QString& anahtar, Mod mod)
{
    const QString ayarDosyasi = RaporAyarDosyasi(anahtar);
    const QString dosya = RaporDosyasiBul(ayarDosyasi, slotVarsayilani(anahtar), false);
    // An empty result means no report was found or chosen, so nothing is printed.
    if (dosya.isEmpty())
        return;
    // The window may refuse; that happens before the slot's settings are read.
    if (OnSlotPrint && !OnSlotPrint(anahtar))
        return;
    const SlotAyarlari ayar = SlotAyarlariOku(ayarDosyasi);
    RaporCikti(dosya, mod, &ayar);
}

void TOvRapor::slotTasarla(const QString& anahtar)
{
    RaporTasarla(RaporDosyasiBul(RaporAyarDosyasi(anahtar), slotVarsayilani(anahtar), true));
}

void TOvRapor::slotAyarlari(const QString& anahtar)
{
    RaporSecimAc(RaporAyarDosyasi(anahtar), slotVarsayilani(anahtar));
}

void TOvRapor::RaporSecimAc(const QString& ayarDosyasi, const QString& varsayilanRapor)
{
    TRaporSecF d(ayarDosyasi, varsayilanRapor, TRaporSecF::Kip::Ayarlar, soranPencere());
    // Designing from the settings dialog goes through RaporTasarla, so it uses the same tasarimci
    // member; its design buttons are disabled when no designer is set.
    d.raporTasarla = [this](const QString& dosya) { RaporTasarla(dosya); };
    for (const char* ad : {"Tasarla", "YeniTasarim"})
        if (auto* b = d.findChild<QPushButton*>(QLatin1String(ad)))
            b->setEnabled(tasarimciVar());
    d.exec();
}

QString TOvRapor::RaporDosyasiBul(const QString& ayarDosyasi, const QString& varsayilanRapor, bool secimYok)
{
    // RaporSec is passed as a callback, so the shared lookup decides whether a selection dialog is
    // shown.
    return ::RaporDosyasiBul(ayarDosyasi, varsayilanRapor, secimYok,
                             [&] { return RaporSec(ayarDosyasi, varsayilanRapor); });
}

QString TOvRapor::RaporSec(const QString& ayarDosyasi, const QString& varsayilanRapor)
{
    return raporSecici ? raporSecici(ayarDosyasi, varsayilanRapor) : QString();
}

void TOvRapor::RaporTasarla(const QString& dosya)
{
    if (tasarimci)
        tasarimci(dosya);
}

// ---- output ---------------------------------------------------------------------------

void TOvRapor::RaporCikti(const QString& dosya, Mod mod, const SlotAyarlari* ayar)
{
    RaporTanimi rapor;
    try {
        rapor = RaporDosyasiOku(dosya);
    } catch (const RaporOkunamadi& e) {
        // A file that cannot be read only produces a message.
        mesaj(e.metin());
        return;
    }
    const BaglamaSonucu baglama = RaporuBagla(rapor, sorular());
    if (!baglama.tamam()) {
        // Design errors are prefixed with the file name; other binding failures show their message
        // alone.
        if (!baglama.tasarimHatalari.isEmpty())
            mesaj(QFileInfo(dosya).fileName() + QStringLiteral(" raporu yazdırılamıyor:\r\n") + baglama.mesaj());
        else
            mesaj(baglama.mesaj());
        return;
    }
    uyarilar_.clear();
    if (OnBeforeReportPrint)
        OnBeforeReportPrint(dosya);
    // Without slot settings, an empty SlotAyarlari supplies the printer and copy count.
    const SlotAyarlari bos;
    if (rapor.metinRaporu())
        metinCikti(rapor, dosya, mod, ayar ? *ayar : bos);
    else
        bantCikti(rapor, dosya, mod, ayar ? *ayar : bos);
}

void TOvRapor::bantCikti(const RaporTanimi& rapor, const QString& dosya, Mod mod, const SlotAyarlari& ayar)
{
    if (mod == Mod::PDF) {
        pdfCikti(rapor, dosya);
        return;
    }
    RaporIlerlemesi ilerleme(ana_, IlerlemeGecikmesiMs);
    RaporSorulari q = sorular();
    // A false return from the progress window stops the layout; the engine's RaporIptal is caught
    // below, and nothing is output.
    q.sayfaBasladi = [&ilerleme](int n) { return ilerleme.sayfa(n); };
    std::vector<CiktiSayfasi> sayfalar;
    try {
        sayfalar = BantRaporuHazirla(rapor, q);
    } catch (const RaporIptal&) {
        return;  // the user stopped it: nothing goes out
    }
    uyarilariGoster();
    // The printer and copies come from the slot, and the job name is the file name without its
    // extension.
    const YaziciIstegi istek{ayar.yazici, ayar.kopya, QFileInfo(dosya).completeBaseName()};
    auto yazdir = [this, istek](const std::vector<CiktiSayfasi>& s) {
        QString hata, bilgi;
        yaziciSonucu(RaporYazicisi::aktif().sayfalariYazdir(s, istek, &hata, &bilgi), hata, bilgi);
    };
    switch (mod) {
    case Mod::Print:
        yazdir(sayfalar);
        break;
    case Mod::Preview: {
        // onizleme moves the pages away, so the preview's print button prints this copy instead.
        const std::vector<CiktiSayfasi> kopya = sayfalar;
        onizleme(sayfalar, [yazdir, kopya] { yazdir(kopya); });
        break;
    }
    case Mod::PDF:
        break;
    case Mod::EMail: {
        // The suggested address comes from OnGetMailAdress; a blank or all-space answer stops the
        // output.
        const QString adres = epostaAdresiSor ? epostaAdresiSor(OnGetMailAdress ? OnGetMailAdress() : QString()) : QString();
        if (adres.trimmed().isEmpty())
            return;
        QString hata;
        // Pictures of the pages in the Temp folder, overwriting an earlier request's.
        const QStringList resimler = ResimleriYaz(sayfalar, TempDizini(), QStringLiteral("Temp"), QStringLiteral("png"), 150, &hata);
        // An empty list means no picture was written; the reason is in hata.
        if (resimler.isEmpty()) {
            mesaj(hata);
            return;
        }
        // When no mailer is set or it fails, the user is told which folder holds the pictures.
        if (!postaGonder || !postaGonder(adres.trimmed(), resimler))
            mesaj(QStringLiteral("E-posta programı bulunamadı ya da yanıt vermedi. Rapor sayfaları şu klasörde:\r\n") +
                  QDir::toNativeSeparators(TempDizini()));
        break;
    }
    }
}

void TOvRapor::pdfCikti(const RaporTanimi& rapor, const QString& dosya)
{
    // The file is asked for first, so that the pages go into it as they are
    // laid out instead of all being held; it appears only when complete.
    const QString hedef = pdfDosyasiSor ? pdfDosyasiSor() : QString();
    // A blank path stops the output before any page is laid out.
    if (hedef.trimmed().isEmpty())
        return;
    PdfAkisi pdf(hedef, QFileInfo(dosya).completeBaseName());
    QString hata;
    bool yazildi = true;
    RaporIlerlemesi ilerleme(ana_, IlerlemeGecikmesiMs);
    RaporSorulari q = sorular();
    // After a failed write this returns false, so the layout stops instead of continuing into a
    // broken file.
    q.sayfaBasladi = [&](int n) { return yazildi && ilerleme.sayfa(n); };
    // Each finished page is written straight away; after the first failure no further page is
    // added.
    q.sayfaBitti = [&](CiktiSayfasi&& s) {
        if (yazildi)
            yazildi = pdf.sayfaEkle(s, &hata);
    };
    try {
        BantRaporuHazirla(rapor, q);
    } catch (const RaporIptal&) {
        pdf.vazgec();
        if (yazildi)
            return;  // the user stopped it: no file, an earlier one untouched
    }
    uyarilariGoster();
    // bitir completes the file; if it or an earlier write fails, the partial file is dropped and
    // the error is reported.
    if (!yazildi || !pdf.bitir(&hata)) {
        pdf.vazgec();
        mesaj(QStringLiteral("PDF dosyası yazılamadı: ") + hata);
    }
}

void TOvRapor::metinCikti(const RaporTanimi& rapor, const QString& dosya, Mod mod, const SlotAyarlari& ayar)
{
    // Text reports are laid out in one step, without a progress window.
    const MetinCiktisi cikti = MetinRaporuHazirla(rapor, sorular());
    const YaziciIstegi istek{ayar.yazici, ayar.kopya, QFileInfo(dosya).completeBaseName()};
    // The raw bytes are captured once, so both direct printing and the preview's print button send
    // the same bytes.
    auto yazdir = [this, istek, bayt = cikti.bayt()] {
        QString hata, bilgi;
        yaziciSonucu(RaporYazicisi::aktif().hamYazdir(bayt, istek, &hata, &bilgi), hata, bilgi);
    };
    switch (mod) {
    case Mod::Print:
        yazdir();
        break;
    case Mod::Preview: {
        // The preview shows pages built from the text output, but printing from it still sends the
        // raw bytes.
        std::vector<CiktiSayfasi> sayfalar = MetinSayfalari(cikti);
        onizleme(sayfalar, yazdir);
        break;
    }
    // Text reports cannot be e-mailed or saved as PDF; only a message is shown.
    case Mod::EMail:
        mesaj(MetinRaporuEpostaMesaji);
        break;
    case Mod::PDF:
        mesaj(MetinRaporuPdfMesaji);
        break;
    }
}

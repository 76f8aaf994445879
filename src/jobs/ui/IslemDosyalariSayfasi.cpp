/*
 * Shows and edits the current job's attached files through resim_->Dosya_Ds. islemGosterildi and
 * kapat switch acik_ and open or close that dataset. listeyiAc loads the files only for a saved
 * job while the attachments database is attached, and the dataset's signals keep the preview in
 * step with the current row. The buttons run their work inside IslemYap and a progress dialog, and
 * each file added is linked to the job by IslemBagKodu.
 */
#include "jobs/ui/IslemDosyalariSayfasi.h"

#include "ui_IslemDosyalariSayfasi.h"

#include "components/window/AlanBaglama.h"
#include "components/edits/GenelResim.h"
#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "data/Sabitler.h"
#include "jobs/D_ResimU.h"
#include "jobs/IslemDosyalari.h"
#include "platform/dataset/Exceptions.h"
#include "platform/desktop/DosyaAcici.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The key field name is used both for the job in Islem_Ds and for the file row in Dosya_Ds.
const QString Anahtar = QStringLiteral("BLKODU");

QStringList dosyaDiyalogu(QWidget* ebeveyn)
{
    return QFileDialog::getOpenFileNames(ebeveyn, QStringLiteral("Dosya Ekle"));
}

// While the desktop's program has the file, no window of this program takes
// input: the same file could otherwise be opened a second time meanwhile.
class PencerelerKapali {
public:
    // Only windows that are visible and enabled are disabled and remembered, so on restore a
    // window that was already disabled stays that way. QPointer skips windows that were destroyed
    // in the meantime.
    PencerelerKapali()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                kapatilan_ << w;
            }
    }
    ~PencerelerKapali()
    {
        for (const QPointer<QWidget>& w : std::as_const(kapatilan_))
            if (w)
                w->setEnabled(true);
    }
    PencerelerKapali(const PencerelerKapali&) = delete;
    PencerelerKapali& operator=(const PencerelerKapali&) = delete;

private:
    QList<QPointer<QWidget>> kapatilan_;
};

}  // namespace

// dosyaSec starts as the file dialog and can be replaced. Without a TD_Resim module the buttons
// are still connected, but the whole page is disabled.
TIslemDosyalariSayfasi::TIslemDosyalariSayfasi(TD_Genel& genel, QWidget* ebeveyn)
    : QWidget(ebeveyn), dosyaSec(dosyaDiyalogu), genel_(genel), resim_(TD_Resim::aktif()),
      ui_(std::make_unique<Ui::IslemDosyalariSayfasi>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("ResimlerDosyalarSayfasi"));
    connect(ui_->DosyaEkle, &QPushButton::clicked, this, &TIslemDosyalariSayfasi::DosyaEkle);
    connect(ui_->DosyayiAc, &QPushButton::clicked, this, &TIslemDosyalariSayfasi::DosyayiAc);
    connect(ui_->ResimOrjinalBoyut, &QPushButton::clicked, this, &TIslemDosyalariSayfasi::ResimOrjinalBoyut);
    connect(ui_->WebKamera, &QPushButton::clicked, this, &TIslemDosyalariSayfasi::WebKamera);
    ui_->WebKamera->setEnabled(Pencereler().seciciVarMi(PencereAdi::FotoCek));
    if (!resim_) {
        // Without the attachments database there is nothing to list.
        setEnabled(false);
        return;
    }
    Dataset& ds = resim_->Dosya_Ds;
    // Binds each named edit on the page to its field of the file dataset.
    AlanlariBagla(*this, ds, {{"DosyaAdi", "DOSYAADI"}, {"Aciklama", "ACIKLAMA"}, {"OzelKodu", "OZELKODU"}});
    ui_->DosyaGrid->setReadOnly(true);
    ui_->DosyaGrid->setColumns({TOvGridKolon(QStringLiteral("DOSYAADI"), QStringLiteral("Dosya Adi"), 220),
                                TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Aciklama"), 220),
                                TOvGridKolon(QStringLiteral("OZELKODU"), QStringLiteral("Ozel Kodu"), 110)});
    ui_->DosyaGrid->setDataSet(&ds);
    using G = TKartGezgini;
    // The button list has no insert, and Yenile is replaced below so that a refresh reloads only
    // this job's files.
    gezgin_ = new TKartGezgini(ds, this, {G::Ilk, G::Onceki, G::Sonraki, G::Son, G::Sil, G::Duzelt, G::Kaydet,
                                          G::Vazgec, G::Yenile});
    gezgin_->setObjectName(QStringLiteral("DosyaGezgini"));
    // The job's navigator has the card's keys.
    gezgin_->tuslariKaldir();
    gezgin_->setEylem(G::Yenile, [this] { listeyiAc(); });
    ui_->GezginYeri->addWidget(gezgin_);
    ui_->GezginYeri->addStretch();

    connect(&ds, &DatasetBase::currentChanged, this, [this] { onizlemeGuncelle(); });
    connect(&ds, &DatasetBase::reset, this, [this] { onizlemeGuncelle(); });
    connect(&ds, &DatasetBase::rowRemoved, this, [this] { onizlemeGuncelle(); });
    // While a row is being edited the preview is left alone; the state change that ends the edit
    // redraws it.
    connect(&ds, &DatasetBase::stateChanged, this, [this] {
        if (resim_ && !resim_->Dosya_Ds.isEditing())
            onizlemeGuncelle();
    });
}

TIslemDosyalariSayfasi::~TIslemDosyalariSayfasi() { kapat(); }

// A job counts as saved only with an open, non-empty dataset that is not in Insert state and has
// its BLKODU set. A new row that already has a key is therefore still unsaved.
bool TIslemDosyalariSayfasi::islemKayitli() const
{
    const TabloVeriSeti& is = genel_.Islem_Ds;
    return is.isOpen() && !is.isEmpty() && is.state() != DatasetBase::State::Insert && !is.field(Anahtar).isNull();
}

double TIslemDosyalariSayfasi::islemKodu() const { return genel_.Islem_Ds.field(Anahtar).asDouble(); }

void TIslemDosyalariSayfasi::islemGosterildi(bool islemVar)
{
    // Before the login (or in a window test) the attachments are not connected.
    if (!resim_ || !resim_->Dosya_DB.isAttached())
        return;
    // acik_ is set even when the list is then closed, so previews can be drawn once a saved job is
    // shown.
    acik_ = true;
    if (islemVar && islemKayitli()) {
        listeyiAc();
    } else {
        // A pending edit is cancelled before the close so that it is not carried to another job.
        if (resim_->Dosya_Ds.isEditing())
            resim_->Dosya_Ds.cancel();
        resim_->Dosya_Ds.close();
        onizlemeGuncelle();
    }
}

// acik_ is cleared first, so signals fired by the close produce no preview. Exceptions from cancel
// are swallowed because the destructor also calls this.
void TIslemDosyalariSayfasi::kapat()
{
    acik_ = false;
    if (!resim_)
        return;
    try {
        if (resim_->Dosya_Ds.isEditing())
            resim_->Dosya_Ds.cancel();
    } catch (...) {
    }
    resim_->Dosya_Ds.close();
    onizleme_ = QImage();
}

void TIslemDosyalariSayfasi::listeyiAc()
{
    if (!islemKayitli() || !resim_->Dosya_DB.isAttached())
        return;
    IslemDosyalariniAc(*resim_, islemKodu());
    onizlemeGuncelle();
}

// ---- preview ----------------------------------------------------------------------------------

void TIslemDosyalariSayfasi::onizlemeGuncelle()
{
    // The preview is cleared before loading, so a failed load leaves an empty preview instead of
    // the previous picture.
    onizleme_ = QImage();
    if (acik_ && resim_) {
        try {
            onizleme_ = GecerliDosyaResmi(*resim_);
        } catch (const std::exception&) {
            // A damaged row shows no picture; opening it tells why.
        }
    }
    onizlemeCiz();
}

void TIslemDosyalariSayfasi::onizlemeCiz()
{
    if (onizleme_.isNull()) {
        ui_->Onizleme->clear();
        return;
    }
    const QSize alan = ui_->Onizleme->contentsRect().size();
    QImage resim = onizleme_;
    // Images are only shrunk to fit, never enlarged. For example, 400x300 in a 200x200 area
    // becomes 200x150.
    if (resim.width() > alan.width() || resim.height() > alan.height())
        resim = resim.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui_->Onizleme->setPixmap(QPixmap::fromImage(resim));
}

void TIslemDosyalariSayfasi::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    onizlemeCiz();
}

// ---- buttons ----------------------------------------------------------------------------------

void TIslemDosyalariSayfasi::ilerlemeyle(const QString& metin,
                                         const std::function<void(const std::function<void(qint64, qint64)>&)>& is,
                                         const QString& sonrasi)
{
    // The range is 0 to 1000 (per mille), and the empty cancel text leaves the dialog without a
    // cancel button.
    QProgressDialog pencere(metin, QString(), 0, 1000, window());
    pencere.setObjectName(QStringLiteral("DosyaIlerlemesi"));
    pencere.setWindowTitle(UygulamaBasligi());
    pencere.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the work lasts longer than 300 ms.
    pencere.setMinimumDuration(300);
    // Auto close and auto reset are off, so reaching the maximum does not hide the dialog before
    // the save that follows.
    pencere.setAutoClose(false);
    pencere.setAutoReset(false);
    is([&pencere, &sonrasi](qint64 yapilan, qint64 toplam) {
        // For example, 512 of 2048 bytes gives 250; a total of 0 counts as complete.
        pencere.setValue(toplam > 0 ? int(yapilan * 1000 / toplam) : 1000);
        // maximum() > 0 makes the switch to the busy state happen once, because setRange(0, 0)
        // sets the maximum to 0. An empty sonrasi skips the switch.
        if (yapilan >= toplam && !sonrasi.isEmpty() && pencere.maximum() > 0) {
            // What follows (the row's save and commit) has no steps to count.
            pencere.setLabelText(sonrasi);
            pencere.setRange(0, 0);
        }
        // Processes events after each step so the dialog and the other windows keep redrawing.
        QCoreApplication::processEvents();
    });
}

void TIslemDosyalariSayfasi::DosyaEkle()
{
    // Adding is refused while the job itself is being edited or is not yet saved.
    if (genel_.Islem_Ds.isOpen() && genel_.Islem_Ds.isEditing()) {
        BilgiMesaji(QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
        return;
    }
    if (!islemKayitli()) {
        BilgiMesaji(QStringLiteral("Öncelikle işlem kaydediniz."));
        return;
    }
    const QStringList yollar = dosyaSec(this);
    const QString bag = IslemBagKodu(islemKodu());
    IslemYap([&] {
        // The guard reloads the list however the loop ends, even when a file fails partway
        // through.
        const auto yenile = qScopeGuard([this] { listeyiAc(); });
        for (const QString& yol : yollar) {
            // A file gone since it was chosen is skipped.
            if (!QFileInfo(yol).isFile())
                continue;
            ilerlemeyle(QStringLiteral("\"%1\" kaydediliyor...").arg(QFileInfo(yol).fileName()),
                        [&](const auto& ilerleme) { ::DosyaEkle(*resim_, yol, bag, ilerleme); });
        }
    });
}

void TIslemDosyalariSayfasi::DosyayiAc()
{
    Dataset& ds = resim_->Dosya_Ds;
    if (!ds.isOpen() || ds.isEmpty()) {
        BilgiMesaji(QStringLiteral("Hiç dosya eklenmemiş"));
        return;
    }
    IslemYap([&] {
        const double blkodu = ds.field(Anahtar).asDouble();
        KayitliDosya dosya;
        dosya.dosyaAdi = ds.field(QStringLiteral("DOSYAADI")).asString();
        QString yol;
        ilerlemeyle(QStringLiteral("\"%1\" açılıyor...").arg(dosya.dosyaAdi),
                    [&](const auto& ilerleme) { yol = DosyaGeciciYaz(*resim_, blkodu, dosya.dosyaAdi, ilerleme); },
                    QString());
        // The temporary copy is removed on every exit from here on, including an early return or
        // an exception.
        const auto sil = qScopeGuard([yol] { QFile::remove(yol); });
        // The fingerprint is taken before the file is opened, so any change by the external
        // program can be detected afterwards.
        const DosyaIzi once = DosyaIzi::al(yol);
        bool acildi = false;
        {
            // Windows stay disabled only within this block, while acVeBekle waits for the external
            // program.
            PencerelerKapali kapali;
            acildi = DosyaAcici::aktif().acVeBekle(yol);
        }
        if (!acildi) {
            BilgiMesaji(QStringLiteral("Bu dosyayı acacak herhangi bir program sisteminizde yüklü değil"));
            return;
        }
        // An unchanged file needs no save and no reload.
        if (DosyaIzi::al(yol) == once)
            return;
        if (SoruMesaji(QStringLiteral("\"%1\" dosyası açıldığı programda değiştirildi.\r\n"
                                      "Değişiklikler kaydedilsin mi?")
                           .arg(dosya.dosyaAdi)) != Dugme::Evet)
            return;
        // The changed file is stored back into the same row, found by its blkodu.
        ilerlemeyle(QStringLiteral("\"%1\" kaydediliyor...").arg(dosya.dosyaAdi),
                    [&](const auto& ilerleme) { DosyaIceriginiYenile(*resim_, blkodu, yol, ilerleme); });
        listeyiAc();
    });
}

void TIslemDosyalariSayfasi::ResimOrjinalBoyut()
{
    // Only a loaded preview is shown at full size; otherwise the button does nothing.
    if (!onizleme_.isNull())
        ResimGoster(onizleme_);
}

void TIslemDosyalariSayfasi::WebKamera()
{
    if (!islemKayitli()) {
        BilgiMesaji(QStringLiteral("Oncelikle kayit girisi yapmalisiniz."));
        return;
    }
    IslemYap([&] {
        TempDizini();
        // sec returns false when the camera window ends without a picture. The "mod" value marks
        // this as a job's photo.
        if (!Pencereler().sec(PencereAdi::FotoCek, genel_, {{QStringLiteral("mod"), QStringLiteral("islem")}}))
            return;
        ::DosyaEkle(*resim_, QDir(TempDizini()).filePath(PencereAdi::FotoCekDosyasi), IslemBagKodu(islemKodu()));
        listeyiAc();
    });
}

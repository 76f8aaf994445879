/*
 * Sends the frames of one camera through the capture session oturum_ into the sink kaynak_. Each
 * valid frame is kept as sonKare_ and drawn scaled in the live label. FotografCek copies the last
 * frame into fotograf_, and Aktar writes that copy as a JPEG into the temp folder and accepts the
 * dialog. cihazSec always stops the current camera before it starts another one.
 */
#include "jobs/ui/FotoCekU.h"

#include "ui_FotoCekU.h"

#include "components/window/GenelPencere.h"
#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"

#include <QCamera>
#include <QCameraDevice>
#include <QContextMenuEvent>
#include <QDir>
#include <QMediaDevices>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>

namespace {
// Shown both in the live label and by FotografCek when no camera was found.
const QString KameraYok = QStringLiteral("Bilgisayarınızda bağlı bir kamera bulunamadı.");
}

TFotoCekF::TFotoCekF(const QString& mod, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("FotoCekF"), QStringLiteral("Fotoğraf Çek"), QString(), ebeveyn),
      ui_(std::make_unique<Ui::FotoCekF>()), mod_(mod), cihazlar_(new QMenu(QStringLiteral("Devices"), this))
{
    setWindowTitle(QStringLiteral("Fotoğraf Çek"));
    auto* govde = new QWidget(this);
    ui_->setupUi(govde);
    kok()->addWidget(govde, 1);
    cihazlar_->setObjectName(QStringLiteral("Devices"));
    connect(ui_->FotografCek, &QPushButton::clicked, this, &TFotoCekF::FotografCek);
    connect(ui_->Aktar, &QPushButton::clicked, this, &TFotoCekF::Aktar);
    connect(ui_->Kapat, &QPushButton::clicked, this, &QDialog::reject);
    ui_->Aktar->setEnabled(false);
    // The session's sink is set once; only the camera attached to the session changes.
    oturum_.setVideoSink(&kaynak_);
    connect(&kaynak_, &QVideoSink::videoFrameChanged, this, &TFotoCekF::kareGeldi);

    const QList<QCameraDevice> kameralar = QMediaDevices::videoInputs();
    for (const QCameraDevice& k : kameralar) {
        QAction* a = cihazlar_->addAction(k.description());
        // Each menu item keeps its own copy of the device, so choosing one restarts capture on
        // that device.
        connect(a, &QAction::triggered, this, [this, k] { cihazSec(k); });
    }
    if (kameralar.isEmpty())
        ui_->CanliGoruntu->setText(KameraYok);
    else
        cihazSec(kameralar.first());
    resize(860, 480);
}

TFotoCekF::~TFotoCekF() { kamerayiDurdur(); }

void TFotoCekF::kamerayiDurdur()
{
    if (kamera_) {
        kamera_->stop();
        // The camera is detached from the session before it is destroyed, so the session keeps no
        // pointer to a freed camera.
        oturum_.setCamera(nullptr);
        kamera_.reset();
    }
}

void TFotoCekF::cihazSec(const QCameraDevice& cihaz)
{
    kamerayiDurdur();
    // The last frame is cleared so that the error handler below can report a camera that fails
    // before it sends any frame.
    sonKare_ = QImage();
    ui_->CanliGoruntu->setText(QStringLiteral("\"%1\" açılıyor...").arg(cihaz.description()));
    kamera_ = std::make_unique<QCamera>(cihaz);
    connect(kamera_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& metin) {
        // A camera that cannot start leaves the window usable with another one.
        if (sonKare_.isNull())
            ui_->CanliGoruntu->setText(QStringLiteral("Kamera açılamadı: ") + metin);
    });
    oturum_.setCamera(kamera_.get());
    kamera_->start();
}

void TFotoCekF::kareGeldi()
{
    const QVideoFrame kare = kaynak_.videoFrame();
    // Invalid frames, and frames that do not convert to an image, are skipped, so the last good
    // picture stays on screen.
    if (!kare.isValid())
        return;
    sonKare_ = kare.toImage();
    if (sonKare_.isNull())
        return;
    ui_->CanliGoruntu->setPixmap(QPixmap::fromImage(
        sonKare_.scaled(ui_->CanliGoruntu->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFotoCekF::FotografCek()
{
    if (sonKare_.isNull()) {
        // An empty device menu means no camera was found when the window was built.
        BilgiMesaji(cihazlar_->actions().isEmpty() ? KameraYok
                                                   : QStringLiteral("Kameradan henüz görüntü alınamadı."));
        return;
    }
    // The copy is converted to RGB32, so later frames do not change the still that was taken.
    fotograf_ = sonKare_.convertToFormat(QImage::Format_RGB32);
    ui_->Fotograf->setPixmap(QPixmap::fromImage(fotograf_));
    ui_->Aktar->setEnabled(true);
}

void TFotoCekF::Aktar()
{
    if (fotograf_.isNull())
        return;
    const QString yol = QDir(TempDizini()).filePath(PencereAdi::FotoCekDosyasi);
    // When the save fails, the window stays open, so the user can try again or close it.
    if (!fotograf_.save(yol, "JPG")) {
        BilgiMesaji(QStringLiteral("Fotoğraf \"%1\" dosyasına yazılamadı.").arg(yol));
        return;
    }
    kamerayiDurdur();
    accept();
}

void TFotoCekF::contextMenuEvent(QContextMenuEvent* olay) { cihazlar_->exec(olay->globalPos()); }

bool FotoCek(const QString& mod)
{
    // The mod is only stored on the window. The function returns true only when Aktar accepted the
    // dialog.
    TFotoCekF pencere(mod);
    ModalHazirla(pencere);
    return pencere.exec() == QDialog::Accepted;
}

#pragma once
// The camera window "Fotoğraf Çek": the live picture of a camera of the
// system (Qt Multimedia), the still taken from it, and "Aktar", which writes
// the still as the JPEG file TempDizini() + "WebCam1.Jpg" and ends the window
// with yes. The system's cameras are the items of the context menu "Devices";
// the first one starts at once. Without a camera the live picture says so and
// "Fotoğraf Çek" tells the user that there is none.
//
// Opened through the window registry as the chooser PencereAdi::FotoCek, so
// the job card and the stock card use it without knowing this unit; the
// "mod" (job or stock) only names the window's use.

#include "components/window/PencereCercevesi.h"

#include <QCameraDevice>
#include <QImage>
#include <QList>
#include <QMediaCaptureSession>
#include <QVideoSink>

#include <memory>

class QCamera;

class QMenu;
namespace Ui {
class FotoCekF;
}

class TFotoCekF : public TPencereCercevesi {
    Q_OBJECT
public:
    explicit TFotoCekF(const QString& mod, QWidget* ebeveyn = nullptr);
    ~TFotoCekF() override;

    void FotografCek();
    void Aktar();

    // The context menu "Devices", one item per camera.
    QMenu* cihazMenusu() const { return cihazlar_; }
    // Where the frames arrive: the camera's, or any other video source's.
    QVideoSink* goruntuKaynagi() { return &kaynak_; }
    const QImage& fotograf() const { return fotograf_; }
    const QString& mod() const { return mod_; }

protected:
    void cerceveGosterildi() override {}
    void contextMenuEvent(QContextMenuEvent* olay) override;

private:
    void cihazSec(const QCameraDevice& cihaz);
    void kareGeldi();
    void kamerayiDurdur();

    std::unique_ptr<Ui::FotoCekF> ui_;
    QString mod_;
    QMenu* cihazlar_;
    QMediaCaptureSession oturum_;
    QVideoSink kaynak_;
    std::unique_ptr<QCamera> kamera_;
    QImage sonKare_;
    QImage fotograf_;
};

// Opens the window modally; true when a picture was written (PencereAdi::FotoCekDosyasi).
bool FotoCek(const QString& mod);

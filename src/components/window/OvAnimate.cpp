#include "components/window/OvAnimate.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

TOvAnimate::TOvAnimate(QWidget* pencere) : QObject(pencere), pencere_(pencere), zamanlayici_(new QTimer(this))
{
    connect(zamanlayici_, &QTimer::timeout, this, &TOvAnimate::girisAdimi);
    if (pencere_) {
        gosterildi_ = pencere_->isVisible();
        pencere_->installEventFilter(this);
    }
}

void TOvAnimate::setActive(bool acik)
{
    if (acik == active_)
        return;
    active_ = acik;
    if (!pencere_ || gosterildi_)
        return;
    // Not shown yet: invisible until the fade-in, or plainly opaque again.
    degerAta(acik ? 0 : 255);
}

void TOvAnimate::degerAta(int deger)
{
    deger_ = deger;
    if (pencere_)
        pencere_->setWindowOpacity(deger / 255.0);
    emit degerDegisti(deger);
}

bool TOvAnimate::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne != pencere_)
        return QObject::eventFilter(nesne, olay);
    if (olay->type() == QEvent::Show && (!gosterildi_ || kapandi_)) {
        // The first showing starts the fade-in. (Waiting for the window to be
        // activated would leave a window that never takes the focus, such as
        // a splash, invisible for good.) A window shown again after it faded
        // out fades in again rather than staying transparent.
        gosterildi_ = true;
        kapandi_ = false;
        if (active_)
            girisBaslat();
    } else if (olay->type() == QEvent::Close && kapaniyor_) {
        // Closed again while fading out: the first close completes it.
        olay->ignore();
        return true;
    } else if (olay->type() == QEvent::Close && active_ && pencere_->isVisible()) {
        cikisYap();
    }
    return QObject::eventFilter(nesne, olay);
}

void TOvAnimate::girisBaslat()
{
    if (startStep_ <= 0) {
        degerAta(maxValue_);
        emit afterStartAnim();
        return;
    }
    degerAta(0);
    zamanlayici_->start(startInt_);
}

void TOvAnimate::girisAdimi()
{
    if (kapaniyor_)
        return;
    const int yeni = qMin(deger_ + startStep_, maxValue_);
    degerAta(yeni);
    if (yeni >= maxValue_) {
        zamanlayici_->stop();
        emit afterStartAnim();
    }
}

void TOvAnimate::cikisYap()
{
    zamanlayici_->stop();
    kapaniyor_ = true;
    QPointer<TOvAnimate> ben(this);
    if (stopStep_ > 0) {
        QElapsedTimer gecen;
        gecen.start();
        while (ben && pencere_ && deger_ > 0 && gecen.elapsed() < enUzunKapanis_) {
            // Wait one step with the event loop running, so the program
            // keeps answering while the window fades.
            QEventLoop dongu;
            QTimer::singleShot(stopInt_, &dongu, &QEventLoop::quit);
            dongu.exec();
            if (ben && pencere_)
                degerAta(qMax(0, deger_ - stopStep_));
        }
    }
    if (!ben)
        return;
    kapaniyor_ = false;
    kapandi_ = true;
    emit afterEndAnim();
    // The window itself may still refuse the close; then it must not stay
    // faded out.
    QTimer::singleShot(0, this, [this] {
        if (pencere_ && pencere_->isVisible()) {
            kapandi_ = false;
            degerAta(maxValue_);
        }
    });
}

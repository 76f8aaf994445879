#pragma once
// Fades its window in when it is first shown and out when it closes, by
// stepping the window's opacity (0 .. MaxValue, MaxValue being opaque at 255).

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

class TOvAnimate : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ active WRITE setActive)
    Q_PROPERTY(int StartInt READ startInt WRITE setStartInt)
    Q_PROPERTY(int StartStep READ startStep WRITE setStartStep)
    Q_PROPERTY(int StopInt READ stopInt WRITE setStopInt)
    Q_PROPERTY(int StopStep READ stopStep WRITE setStopStep)
    Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)

public:
    // `pencere` is the window that fades; it owns the component.
    explicit TOvAnimate(QWidget* pencere);

    // While active, a window not shown yet is fully transparent.
    bool active() const { return active_; }
    void setActive(bool acik);
    int startInt() const { return startInt_; }
    void setStartInt(int ms) { startInt_ = qMax(0, ms); }
    int startStep() const { return startStep_; }
    void setStartStep(int adim) { startStep_ = qMax(0, adim); }
    int stopInt() const { return stopInt_; }
    void setStopInt(int ms) { stopInt_ = qMax(0, ms); }
    int stopStep() const { return stopStep_; }
    void setStopStep(int adim) { stopStep_ = qMax(0, adim); }
    int maxValue() const { return maxValue_; }
    void setMaxValue(int deger) { maxValue_ = qBound(0, deger, 255); }
    // The longest a fade-out may hold the close up (10 000 ms).
    int enUzunKapanis() const { return enUzunKapanis_; }
    void setEnUzunKapanis(int ms) { enUzunKapanis_ = qMax(0, ms); }

    // The opacity now, 0 .. MaxValue.
    int deger() const { return deger_; }

signals:
    void afterStartAnim();
    void afterEndAnim();
    void degerDegisti(int deger);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void degerAta(int deger);
    void girisAdimi();
    void girisBaslat();
    void cikisYap();

    QPointer<QWidget> pencere_;
    QTimer* zamanlayici_;
    bool active_ = false;
    int startInt_ = 5;
    int startStep_ = 10;
    int stopInt_ = 5;
    int stopStep_ = 10;
    int maxValue_ = 255;
    int enUzunKapanis_ = 10000;
    int deger_ = 255;
    bool gosterildi_ = false;
    bool kapaniyor_ = false;
    bool kapandi_ = false;
};

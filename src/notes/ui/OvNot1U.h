#pragma once
// A note window: borderless, always on top, dragged by the mouse. It shows
// "Tarih", "Saat", the text, the alarm icon (while the alarm is on), the
// blinking alarm icon (while it rings), the edit icon "Duzenle" and the
// delete button "Notu sil". Its title (not shown) is the note's file name.

#include "notes/NotDosyasi.h"

#include <QPoint>
#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

inline constexpr int NotEtiketi = 115;

class TOvNot1F : public QWidget {
    Q_OBJECT
public:
    TOvNot1F(const QString& dosya, QWidget* ebeveyn = nullptr);

    const QString& dosya() const { return dosya_; }
    // Shows the note's date, time (hh:mm:ss) and text, and the alarm icon.
    void goster(const NotKaydi& not_);
    const NotKaydi& kayit() const { return kayit_; }

    bool alarmAcik() const;
    bool caliyor() const;
    void calmayaBasla();
    // Stops the blinking and hides both alarm icons.
    void alarmiKapat();

    QLabel* TarihLabel;
    QLabel* SaatLabel;
    QLabel* NotLabel;
    QToolButton* AlarmResmi;
    QToolButton* CalanAlarm;
    QToolButton* Duzenle;
    QToolButton* Sil;
    QTimer* YanipSonme;

signals:
    void duzenleIstendi();
    void alarmDurduruldu();
    void silIstendi();

protected:
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    QString dosya_;
    NotKaydi kayit_;
    QPoint tutma_;
};

/*
 * Draws and runs one note's window: a frameless, always-on-top tool window of fixed size showing
 * the date, time and text of a NotKaydi. Its buttons only emit signals; the manager that created
 * it acts on them and calls goster, calmayaBasla or alarmiKapat back. Whether the alarm is on is
 * held in AlarmResmi's visibility and in the stored record, and ringing is a half-second timer
 * that blinks CalanAlarm.
 */
#include "notes/ui/OvNot1U.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {
QToolButton* simge(QWidget* ebeveyn, QStyle::StandardPixmap resim, const QString& ipucu)
{
    auto* d = new QToolButton(ebeveyn);
    d->setIcon(ebeveyn->style()->standardIcon(resim));
    d->setAutoRaise(true);
    d->setToolTip(ipucu);
    d->setIconSize(QSize(16, 16));
    return d;
}
}  // namespace

TOvNot1F::TOvNot1F(const QString& dosya, QWidget* ebeveyn)
    : QWidget(ebeveyn, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), dosya_(dosya)
{
    // A note that pops up for an alarm does not take the keyboard focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setProperty("tag", NotEtiketi);
    setObjectName(QStringLiteral("OvNot1F"));
    setWindowTitle(QFileInfo(dosya).fileName());
    setFixedSize(230, 170);

    auto* d = new QGridLayout(this);
    d->setContentsMargins(10, 8, 8, 8);
    TarihLabel = new QLabel(this);
    SaatLabel = new QLabel(this);
    NotLabel = new QLabel(this);
    NotLabel->setWordWrap(true);
    NotLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Note text is shown as typed and never read as markup.
    NotLabel->setTextFormat(Qt::PlainText);
    AlarmResmi = simge(this, QStyle::SP_MessageBoxWarning, QStringLiteral("Alarmı durdur"));
    CalanAlarm = simge(this, QStyle::SP_MediaVolume, QStringLiteral("Alarmı durdur"));
    CalanAlarm->setVisible(false);
    Duzenle = simge(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Duzenle"));
    Sil = simge(this, QStyle::SP_DialogCloseButton, QStringLiteral("Notu sil"));
    // Column 0 stretches, which pushes the four buttons to the right; the labels span all five
    // columns.
    d->addWidget(AlarmResmi, 0, 1);
    d->addWidget(CalanAlarm, 0, 2);
    d->addWidget(Duzenle, 0, 3);
    d->addWidget(Sil, 0, 4);
    d->addWidget(TarihLabel, 1, 0, 1, 5);
    d->addWidget(SaatLabel, 2, 0, 1, 5);
    d->addWidget(NotLabel, 3, 0, 1, 5);
    d->setRowStretch(3, 1);
    d->setColumnStretch(0, 1);

    YanipSonme = new QTimer(this);
    YanipSonme->setInterval(500);
    connect(YanipSonme, &QTimer::timeout, this, [this] { CalanAlarm->setVisible(!CalanAlarm->isVisible()); });
    connect(Duzenle, &QToolButton::clicked, this, &TOvNot1F::duzenleIstendi);
    // Both alarm icons stop the alarm.
    connect(AlarmResmi, &QToolButton::clicked, this, &TOvNot1F::alarmDurduruldu);
    connect(CalanAlarm, &QToolButton::clicked, this, &TOvNot1F::alarmDurduruldu);
    connect(Sil, &QToolButton::clicked, this, &TOvNot1F::silIstendi);
}

void TOvNot1F::goster(const NotKaydi& n)
{
    kayit_ = n;
    const QDate tarih = n.tarihDegeri();
    // An unreadable date or time leaves the label empty after its colon.
    TarihLabel->setText(QStringLiteral("Tarih : ") + (tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString()));
    const QTime saat = n.saatDegeri();
    SaatLabel->setText(QStringLiteral("Saat : ") + (saat.isValid() ? saat.toString(QStringLiteral("HH:mm:ss")) : QString()));
    NotLabel->setText(n.metin);
    AlarmResmi->setVisible(n.alarm);
    // Turning the alarm off also stops any blinking.
    if (!n.alarm)
        alarmiKapat();
}

// isHidden follows explicit hiding only, so the answer holds while the note window itself is
// hidden.
bool TOvNot1F::alarmAcik() const { return !AlarmResmi->isHidden(); }
bool TOvNot1F::caliyor() const { return YanipSonme->isActive(); }

void TOvNot1F::calmayaBasla()
{
    // Repeated alarm checks do not restart the blink.
    if (!YanipSonme->isActive()) {
        CalanAlarm->setVisible(true);
        YanipSonme->start();
    }
}

void TOvNot1F::alarmiKapat()
{
    YanipSonme->stop();
    CalanAlarm->setVisible(false);
    AlarmResmi->setVisible(false);
    // Clearing the record's flag makes NotCalmali refuse this note from then on.
    kayit_.alarm = false;
}

void TOvNot1F::mousePressEvent(QMouseEvent* olay)
{
    // The offset from the window's corner to the cursor is kept, so dragging moves the window
    // without a jump.
    if (olay->button() == Qt::LeftButton)
        tutma_ = olay->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TOvNot1F::mouseMoveEvent(QMouseEvent* olay)
{
    if (olay->buttons() & Qt::LeftButton)
        move(olay->globalPosition().toPoint() - tutma_);
}

void TOvNot1F::paintEvent(QPaintEvent*)
{
    // A yellow note with a folded corner.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline crisp. The polygon cuts an 18-pixel corner
    // off the bottom right, and the triangle drawn over it forms the fold.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal kat = 18;
    QPolygonF kagit{r.topLeft(), r.topRight(), QPointF(r.right(), r.bottom() - kat),
                    QPointF(r.right() - kat, r.bottom()), r.bottomLeft()};
    p.setPen(QColor(0xC8, 0xA8, 0x30));
    p.setBrush(QColor(0xFF, 0xF2, 0x9E));
    p.drawPolygon(kagit);
    p.setBrush(QColor(0xF0, 0xD8, 0x60));
    p.drawPolygon(QPolygonF{QPointF(r.right(), r.bottom() - kat), QPointF(r.right() - kat, r.bottom() - kat),
                            QPointF(r.right() - kat, r.bottom())});
}

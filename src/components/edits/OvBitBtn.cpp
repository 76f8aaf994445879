/*
 * A push button with the hand cursor whose font turns bold when the pointer enters and regular
 * again when it leaves, both through kalinYap.
 */
#include "components/edits/OvBitBtn.h"

TOvBitBtn::TOvBitBtn(QWidget* ebeveyn) : QPushButton(ebeveyn)
{
    setCursor(Qt::PointingHandCursor);
}

TOvBitBtn::TOvBitBtn(const QString& caption, QWidget* ebeveyn) : TOvBitBtn(ebeveyn)
{
    setText(caption);
}

void TOvBitBtn::kalinYap(bool kalin)
{
    QFont f = font();
    // When the weight already matches, setFont is skipped, so no font change or relayout follows.
    if (f.bold() == kalin)
        return;
    f.setBold(kalin);
    setFont(f);
}

void TOvBitBtn::enterEvent(QEnterEvent* olay)
{
    kalinYap(true);
    QPushButton::enterEvent(olay);
}

void TOvBitBtn::leaveEvent(QEvent* olay)
{
    kalinYap(false);
    QPushButton::leaveEvent(olay);
}

#pragma once
// Small helpers of the component tests: a widget's picture and plain pictures.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

inline QImage Goruntu(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QPixmap DuzResim(const QColor& renk, QSize boyut = QSize(16, 16))
{
    QPixmap pm(boyut);
    pm.fill(renk);
    return pm;
}

inline QIcon DuzSimge(const QColor& renk, QSize boyut = QSize(16, 16))
{
    return QIcon(DuzResim(renk, boyut));
}

// Colours compared with a little tolerance: scaling and gradients round.
inline bool RenkYakin(QRgb a, const QColor& b, int tolerans = 6)
{
    return qAbs(qRed(a) - b.red()) <= tolerans && qAbs(qGreen(a) - b.green()) <= tolerans &&
           qAbs(qBlue(a) - b.blue()) <= tolerans;
}

/*
 * Draws a progress bar from its properties. Each setter stores its value and repaints.
 * setOriention also calls updateGeometry, because sizeHint swaps between 150x20 and 20x150.
 * paintEvent draws the optional border, sizes the filled part from yuzde(), and fills with colours
 * or with both pictures. It then writes metin() either by XOR or in two clipped passes.
 */
#include "components/window/OVProgress.h"

#include <QPaintEngine>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

TOVProgress::TOVProgress(QWidget* ebeveyn)
    : QWidget(ebeveyn), backColor_(Qt::white), foreColor_(0, 0, 128)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TOVProgress::setMin(int deger)
{
    min_ = deger;
    update();
}

void TOVProgress::setMax(int deger)
{
    max_ = deger;
    update();
}

void TOVProgress::setPosition(int deger)
{
    // Repeated calls with the same position cause no repaint.
    if (deger == position_)
        return;
    position_ = deger;
    update();
}

void TOVProgress::setShowText(bool acik)
{
    showText_ = acik;
    update();
}

void TOVProgress::setShowPosition(bool acik)
{
    showPosition_ = acik;
    update();
}

void TOVProgress::setStatement(const QString& metin)
{
    statement_ = metin;
    update();
}

void TOVProgress::setBackColor(const QColor& renk)
{
    backColor_ = renk;
    update();
}

void TOVProgress::setForeColor(const QColor& renk)
{
    foreColor_ = renk;
    update();
}

void TOVProgress::setBackImage(const QPixmap& resim)
{
    backImage_ = resim;
    update();
}

void TOVProgress::setForeImage(const QPixmap& resim)
{
    foreImage_ = resim;
    update();
}

void TOVProgress::setOriention(Yonelim yon)
{
    oriention_ = yon;
    updateGeometry();
    update();
}

void TOVProgress::setBorderStyle(KenarStili stil)
{
    borderStyle_ = stil;
    update();
}

void TOVProgress::setCtl3D(bool acik)
{
    ctl3D_ = acik;
    update();
}

double TOVProgress::yuzde() const
{
    if (max_ <= 0)
        return 0.0;
    // For example, position 30 of Max 200 gives 30 / 2.0 = 15. Min plays no part in this.
    return position_ / (max_ / 100.0);
}

QString TOVProgress::metin() const
{
    if (!showText_)
        return {};
    QString sonuc = statement_;
    if (showPosition_)
        sonuc += QStringLiteral(" (%1/%2)").arg(position_).arg(max_);
    // The percentage is rounded. Statement "Copy" with ShowPosition on at 30 of 200 gives "Copy
    // (30/200) %15". An empty statement leaves a leading space.
    sonuc += QStringLiteral(" %") + QString::number(std::lround(yuzde()));
    return sonuc;
}

QSize TOVProgress::sizeHint() const
{
    return oriention_ == asHorizontal ? QSize(150, 20) : QSize(20, 150);
}

void TOVProgress::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect ic = rect();
    // Only bsSingle draws the one-pixel border, and only then does the inner rectangle shrink by
    // one pixel on each side.
    if (borderStyle_ == bsSingle) {
        if (ctl3D_)
            qDrawShadePanel(&p, ic, palette(), true, 1);
        else
            qDrawPlainRect(&p, ic, Qt::black, 1);
        ic.adjust(1, 1, -1, -1);
    }
    if (ic.isEmpty())
        return;

    // A position outside 0..Max still gives its percentage in the text, but
    // the bar never fills past its own edges.
    const double pay = qBound(0.0, yuzde() / 100.0, 1.0);
    QRect dolu = ic;
    if (oriention_ == asHorizontal) {
        // For example, an inner width of 148 at 15% gives 22.2, rounded to 22 pixels from the
        // left.
        dolu.setWidth(int(std::lround(ic.width() * pay)));
    } else {
        const int h = int(std::lround(ic.height() * pay));
        // A vertical bar fills upward. With inner rows 1..148 and h 22, the top becomes 127, so
        // rows 127..148 (22 rows) are filled.
        dolu.setTop(ic.bottom() - h + 1);
    }

    // Pictures are used only when both are set; one alone falls back to the colours.
    const bool resimli = !backImage_.isNull() && !foreImage_.isNull();
    if (resimli) {
        p.drawPixmap(ic, backImage_);
        if (!dolu.isEmpty()) {
            p.save();
            p.setClipRect(dolu);
            // The fore picture is drawn over the whole inner area and clipped to the filled part,
            // so it is revealed rather than squeezed as the bar grows.
            p.drawPixmap(ic, foreImage_);
            p.restore();
        }
    } else {
        p.fillRect(ic, backColor_);
        if (!dolu.isEmpty())
            p.fillRect(dolu, foreColor_);
    }

    const QString yazi = metin();
    if (yazi.isEmpty())
        return;
    // Keeps the text off the border.
    p.setClipRect(ic);
    p.setFont(font());
    if (p.paintEngine() && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        // Inverting the pixels under the glyphs keeps the text readable on
        // either side of the boundary, whatever the colours or pictures are.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(Qt::white);
        p.drawText(ic, Qt::AlignCenter | Qt::TextSingleLine, yazi);
        return;
    }
    // Engines without raster operations: each part gets the other part's colour.
    QRegion bos = QRegion(ic).subtracted(dolu);
    p.setClipRegion(bos);
    p.setPen(foreColor_);
    p.drawText(ic, Qt::AlignCenter | Qt::TextSingleLine, yazi);
    p.setClipRect(dolu);
    p.setPen(backColor_);
    p.drawText(ic, Qt::AlignCenter | Qt::TextSingleLine, yazi);
}

/*
 * Paints a window's title bar and keeps its title and picture in step with an image list or a
 * linked menu action. Each setter stores its value and calls update(), so paintEvent redraws
 * everything from the fields: a sunken panel, a banded gradient, the picture from resim() or a
 * filled circle when there is none, and the elided title. setMenuItem connects the action's
 * changed signal to menuItemGuncelle, which passes the caption through setTitle. DialogBasligi
 * finds the bar by its fixed object name to build a dialog caption.
 */
#include "components/window/OVFormHeader.h"

#include "components/menu/MenuEtiketi.h"
#include "components/edits/ResimListesi.h"

#include <QAction>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int kYukseklik = 30;
constexpr int kKenar = 2;
constexpr int kGradyanAdimi = 50;
// The title starts 40 pixels in, leaving the left strip for the picture drawn at kResimX.
constexpr int kBaslikX = 40;
constexpr int kResimX = 5;
constexpr int kDaireCapi = 20;

QColor araRenk(const QColor& a, const QColor& b, int adim, int adimSayisi)
{
    // Linear step from a to b with truncating integer division: adim 0 gives a and adim
    // adimSayisi-1 gives b. For example, red 99 to 229 over 50 steps gives 99 + 130*25/49 = 165 at
    // step 25. adimSayisi must be at least 2.
    auto ara = [&](int x, int y) { return x + (y - x) * adim / (adimSayisi - 1); };
    return QColor(ara(a.red(), b.red()), ara(a.green(), b.green()), ara(a.blue(), b.blue()));
}

}  // namespace

TOVFormHeader::TOVFormHeader(QWidget* ebeveyn) : QWidget(ebeveyn)
{
    titleFont_ = font();
    titleFont_.setFamily(QStringLiteral("MS Sans Serif"));
    titleFont_.setStyleHint(QFont::SansSerif);
    titleFont_.setPointSize(14);
    titleFont_.setBold(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // With the Fixed vertical policy, layouts keep the bar at the 30-pixel height given here and
    // in sizeHint.
    resize(width(), kYukseklik);
}

void TOVFormHeader::setTitle(const QString& baslik)
{
    // An unchanged text neither repaints nor emits titleChanged, so menuItemGuncelle can re-apply
    // the same caption without raising the signal.
    if (baslik == title_)
        return;
    title_ = baslik;
    update();
    emit titleChanged(title_);
}

void TOVFormHeader::setTitleFont(const QFont& yazi)
{
    titleFont_ = yazi;
    update();
}

void TOVFormHeader::setTitleColor(const QColor& renk)
{
    titleColor_ = renk;
    update();
}

void TOVFormHeader::setStartColor(const QColor& renk)
{
    startColor_ = renk;
    update();
}

void TOVFormHeader::setEndColor(const QColor& renk)
{
    endColor_ = renk;
    update();
}

void TOVFormHeader::setImageList(ResimListesi* liste)
{
    // izle gets a callback that repaints. The bar repaints here only when izle returns true.
    if (ResimListesi::izle(imageList_, liste, this, [this] { update(); }))
        update();
}

void TOVFormHeader::setImageIndex(int sira)
{
    // Every negative index collapses to -1, the value resim() treats as "no list picture".
    imageIndex_ = sira < 0 ? -1 : sira;
    update();
}

void TOVFormHeader::setMenuItem(QAction* eylem)
{
    if (menuItem_ == eylem)
        return;
    // Drops every connection from the old action to this bar, so that action's later changes no
    // longer rewrite the title.
    if (menuItem_)
        disconnect(menuItem_, nullptr, this, nullptr);
    menuItem_ = eylem;
    if (!menuItem_) {
        update();
        return;
    }
    // The item brings its own picture: a list picture chosen before would hide it.
    imageIndex_ = -1;
    connect(menuItem_, &QAction::changed, this, &TOVFormHeader::menuItemGuncelle);
    menuItemGuncelle();
}

void TOVFormHeader::menuItemGuncelle()
{
    if (!menuItem_)
        return;
    setTitle(KisayolsuzMetin(menuItem_->text()));
    // Repaints even when the caption is unchanged, because the action's icon may have changed and
    // resim() reads it at paint time.
    update();
}

QIcon TOVFormHeader::resim() const
{
    // A list picture wins over the action's icon. setMenuItem resets the index to -1, so the icon
    // shows until an index is set again.
    if (imageList_ && imageIndex_ >= 0)
        return imageList_->resim(imageIndex_);
    if (menuItem_)
        return menuItem_->icon();
    return {};
}

QSize TOVFormHeader::sizeHint() const
{
    // For example, a title 100 pixels wide gives 40 + 100 + 20 = 160 by 30.
    return {kBaslikX + QFontMetrics(titleFont_).horizontalAdvance(title_) + 20, kYukseklik};
}

QSize TOVFormHeader::minimumSizeHint() const
{
    return {kBaslikX, kYukseklik};
}

void TOVFormHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    qDrawShadePanel(&p, rect(), palette(), true, kKenar);

    const QRect ic = rect().adjusted(kKenar, kKenar, -kKenar, -kKenar);
    if (ic.width() > 0 && ic.height() > 0) {
        // Fifty bands from left to right: the bar looks the same at any width.
        for (int i = 0; i < kGradyanAdimi; ++i) {
            // Band edges come from i and i+1 with the same formula, so the bands tile without
            // gaps. For an inner width of 120, the edges are 0, 2, 4, 7 and so on. Bands that
            // round to zero width are skipped.
            const int x0 = ic.left() + ic.width() * i / kGradyanAdimi;
            const int x1 = ic.left() + ic.width() * (i + 1) / kGradyanAdimi;
            if (x1 > x0)
                p.fillRect(QRect(x0, ic.top(), x1 - x0, ic.height()), araRenk(startColor_, endColor_, i, kGradyanAdimi));
        }
    }

    p.setRenderHint(QPainter::Antialiasing);
    const QIcon simge = resim();
    // Without a list the icon is asked for at 20x20, the same size as the fallback circle.
    const QSize simgeBoyu = imageList_ ? imageList_->boyut() : QSize(20, 20);
    if (!simge.isNull()) {
        const QPixmap pm = simge.pixmap(simgeBoyu, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // Centring uses the logical size, so a high-DPI pixmap is not placed off-centre by its
        // device pixel count.
        const QSize mantiksal = pm.deviceIndependentSize().toSize();
        p.drawPixmap(kResimX, (height() - mantiksal.height()) / 2, pm);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(endColor_);
        p.drawEllipse(QRect(kResimX, (height() - kDaireCapi) / 2, kDaireCapi, kDaireCapi));
    }

    p.setFont(titleFont_);
    p.setPen(titleColor_);
    const QRect yazi(kBaslikX, 0, qMax(0, width() - kBaslikX - kKenar), height());
    p.drawText(yazi, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(title_, Qt::ElideRight, yazi.width()));
}

QString DialogBasligi(const QString& anaBaslik, const QWidget* pencere)
{
    if (!pencere)
        return anaBaslik;
    // findChild searches recursively, so the bar may sit anywhere below pencere.
    const auto* baslik =
        pencere->findChild<const TOVFormHeader*>(QString::fromLatin1(TOVFormHeader::kDialogBaslikAdi));
    if (!baslik)
        return anaBaslik;
    return anaBaslik + QStringLiteral(" - ") + baslik->title();
}

ResimListesi* TOVFormHeader::imageList() const
{
    return imageList_.data();
}

QAction* TOVFormHeader::menuItem() const
{
    return menuItem_.data();
}

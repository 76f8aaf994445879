/*
 * Shows one image of a ResimListesi as the tool button's icon: setting the list or the index
 * re-runs resmiYenile, which sizes and sets the icon, or clears it when no list is held.
 */
#include "components/edits/OvSpeedButton.h"

#include "components/edits/ResimListesi.h"

TOvSpeedButton::TOvSpeedButton(QWidget* ebeveyn) : QToolButton(ebeveyn)
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
}

void TOvSpeedButton::setImageList(ResimListesi* liste)
{
    if (ResimListesi::izle(imageList_, liste, this, [this] { resmiYenile(); }))
        resmiYenile();
}

void TOvSpeedButton::setImageIndex(int sira)
{
    // Any negative index is stored as -1.
    imageIndex_ = sira < 0 ? -1 : sira;
    resmiYenile();
}

void TOvSpeedButton::resmiYenile()
{
    if (!imageList_) {
        setIcon(QIcon());
        return;
    }
    setIconSize(imageList_->boyut());
    setIcon(imageList_->resim(imageIndex_));
}

ResimListesi* TOvSpeedButton::imageList() const
{
    return imageList_.data();
}

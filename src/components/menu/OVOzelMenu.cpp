/*
 * Lays out a menu's items as a scrollable two-column list of TOVOzelLabel entries, driven from the
 * keyboard by a hidden TOVOzelEdit. MenuOlustur rebuilds the list. Non-report items go to the
 * first column and items marked raporTag_ go to the second. girisler_ holds both columns in order,
 * and ilkSutun_ marks where the second begins. The selection is a 1-based index into girisler_,
 * with 0 for none. Mouse presses, keys and the edit all change it through setSecili. Enter or a
 * click triggers the entry's QAction.
 */
#include "components/menu/OVOzelMenu.h"

#include "components/menu/MenuEtiketi.h"
#include "components/menu/OVOzelEdit.h"
#include "components/menu/OVOzelLabel.h"
#include "components/menu/OzelMenuGezinme.h"

#include <QAction>
#include <QMenu>

namespace {

// Empty for a null item and for an item that has no sub-menu.
QList<QAction*> altOgeler(const QAction* oge)
{
    return oge && oge->menu() ? oge->menu()->actions() : QList<QAction*>();
}

bool ayirac(const QAction* oge)
{
    // Real separators and items captioned "-" both count as separators.
    return oge->isSeparator() || oge->text() == QLatin1String("-");
}

QFont menuYazisi()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

}  // namespace

TOVOzelMenu::TOVOzelMenu(QWidget* ebeveyn)
    : QScrollArea(ebeveyn),
      icerik_(new QWidget),
      menuFont_(menuYazisi()),
      menuFontColor_(128, 0, 0),
      raporFont_(menuYazisi()),
      raporFontColor_(0, 0, 128),
      selectedFont_(menuYazisi()),
      selectedFontColor_(Qt::white),
      selectedColor_(Qt::blue)
{
    setWidget(icerik_);
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    // Placed far outside the visible area so it can hold the focus unseen.
    auto* edit = new TOVOzelEdit(this);
    edit->setGeometry(-1000, -1000, 20, 20);
    setOVOzelEdit(edit);
}

TOVOzelMenu::~TOVOzelMenu() = default;

void TOVOzelMenu::setSelectedFont(const QFont& yazi)
{
    selectedFont_ = yazi;
    seciliBoya();
}

void TOVOzelMenu::setSelectedFontColor(const QColor& renk)
{
    selectedFontColor_ = renk;
    seciliBoya();
}

void TOVOzelMenu::setSelectedColor(const QColor& renk)
{
    selectedColor_ = renk;
    seciliBoya();
}

TOVOzelEdit* TOVOzelMenu::ovOzelEdit() const
{
    return static_cast<TOVOzelEdit*>(edit_.data());
}

// Clears the old edit's link only if it still points here. The new edit's setOVOzelMenu calls back
// into this method and stops at the equality check, so the two-way link settles without looping.
void TOVOzelMenu::setOVOzelEdit(TOVOzelEdit* edit)
{
    TOVOzelEdit* eski = ovOzelEdit();
    if (eski == edit)
        return;
    if (eski && eski->menu_ == this)
        eski->menu_ = nullptr;
    edit_ = edit;
    if (edit)
        edit->setOVOzelMenu(this);
}

void TOVOzelMenu::MenuOlustur(QMenu* ustMenu)
{
    MenuOlustur(ustMenu ? ustMenu->menuAction() : nullptr);
}

void TOVOzelMenu::MenuOlustur(QAction* ustMenu)
{
    // Cleared first, so a null parent leaves the menu empty.
    MenuTemizle();
    if (!ustMenu)
        return;

    // First column: every item outside the report group, one level of
    // sub-menus opened up. A sub-entry that does not qualify itself gives its
    // own qualifying items instead, but only when it is visible: the items of
    // a hidden sub-menu must not come back through the icon menu.
    auto ilkSutunaUygun = [this](const QAction* a) {
        const int etiket = MenuEtiketi(a);
        return a->isVisible() && !ayirac(a) && etiket != raporTag_ && etiket != MenuEtiketiGizli;
    };
    // Unlike the first column, this one does not exclude the report mark.
    auto ikinciSutunaUygun = [](const QAction* a) {
        return a->isVisible() && !ayirac(a) && MenuEtiketi(a) != MenuEtiketiGizli;
    };
    // An item without children becomes one entry. Otherwise each qualifying child becomes an
    // entry, and a visible child that does not qualify gives its own qualifying children; nothing
    // deeper is reached.
    auto sutunaEkle = [this](QAction* c, bool rapor, auto uygun) {
        const QList<QAction*> cocuklar = altOgeler(c);
        if (cocuklar.isEmpty()) {
            girisEkle(c, rapor);
            return;
        }
        for (QAction* d : cocuklar) {
            if (uygun(d)) {
                girisEkle(d, rapor);
            } else if (d->isVisible()) {
                for (QAction* e : altOgeler(d))
                    if (uygun(e))
                        girisEkle(e, rapor);
            }
        }
    };

    const QList<QAction*> ogeler = altOgeler(ustMenu);
    for (QAction* c : ogeler)
        if (ilkSutunaUygun(c))
            sutunaEkle(c, false, ilkSutunaUygun);
    // Taken after the first column is complete, so it counts the first column's entries.
    ilkSutun_ = int(girisler_.size());
    // With a report mark of -1 the second column is skipped, because the first-column test already
    // excludes those items.
    if (raporTag_ != MenuEtiketiGizli) {
        for (QAction* c : ogeler)
            if (c->isVisible() && !ayirac(c) && MenuEtiketi(c) == raporTag_)
                sutunaEkle(c, true, ikinciSutunaUygun);
    }
    icerikBoyutla();
}

void TOVOzelMenu::girisEkle(QAction* oge, bool raporSutunu)
{
    QPixmap simge = oge->icon().isNull() ? QPixmap() : oge->icon().pixmap(iconSize_);
    // An icon drawn only in a smaller size is brought up to the column's size,
    // so the entries line up.
    if (!simge.isNull() && simge.deviceIndependentSize().toSize().width() < iconSize_.width())
        simge = simge.scaled(iconSize_ * simge.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Items without an icon get the column's default glyph.
    if (simge.isNull())
        simge = raporSutunu ? raporGlpyh_ : menuGlpyh_;
    auto* giris = new TOVOzelLabel(oge, KisayolsuzMetin(oge->text()), simge,
                                   raporSutunu ? raporFont_ : menuFont_,
                                   raporSutunu ? raporFontColor_ : menuFontColor_, icerik_);
    // Row within the entry's own column. With 5 first-column entries, the third report entry finds
    // 7 in girisler_ and gets row 2.
    const int sira = raporSutunu ? int(girisler_.size()) - ilkSutun_ : int(girisler_.size());
    giris->move(raporSutunu ? raporLeft_ : menuLeft_, labelTop_ + sira * dikeyAralik_);
    connect(giris, &TOVOzelLabel::basildi, this, &TOVOzelMenu::girisBasildi);
    connect(giris, &TOVOzelLabel::tiklandi, this, &TOVOzelMenu::girisTiklandi);
    giris->show();
    girisler_.append(giris);
}

void TOVOzelMenu::MenuTemizle()
{
    // Copied and cleared first, so the list is already empty when the selection signal fires.
    const QList<TOVOzelLabel*> eskiler = girisler_;
    girisler_.clear();
    ilkSutun_ = 0;
    // Deleted later: MenuTemizle may run from an entry's own click.
    for (TOVOzelLabel* giris : eskiler) {
        giris->hide();
        giris->deleteLater();
    }
    if (secili_ != 0) {
        secili_ = 0;
        emit seciliDegisti(0);
    }
    icerikBoyutla();
}

void TOVOzelMenu::icerikBoyutla()
{
    // Starts at 1x1 so an empty menu still has a size. labelTop_ is added on the right and at the
    // bottom as the margin.
    QRect kapsam(0, 0, 1, 1);
    for (const TOVOzelLabel* giris : std::as_const(girisler_))
        kapsam |= giris->geometry();
    icerik_->resize(kapsam.right() + 1 + labelTop_, kapsam.bottom() + 1 + labelTop_);
}

void TOVOzelMenu::setSecili(int sira)
{
    // Any index out of range means no selection.
    if (sira < 1 || sira > girisler_.size())
        sira = 0;
    if (sira == secili_)
        return;
    secili_ = sira;
    seciliBoya();
    if (secili_ > 0)
        ensureWidgetVisible(girisler_.at(secili_ - 1), 0, 0);
    emit seciliDegisti(secili_);
}

void TOVOzelMenu::seciliBoya()
{
    for (int i = 0; i < girisler_.size(); ++i)
        girisler_.at(i)->setSecili(i + 1 == secili_, selectedFont_, selectedFontColor_, selectedColor_);
}

void TOVOzelMenu::seciliyiCalistir()
{
    if (secili_ > 0)
        girisTiklandi(girisler_.at(secili_ - 1));
}

bool TOVOzelMenu::tusIsle(int tus, Qt::KeyboardModifiers degistiriciler)
{
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        seciliyiCalistir();
        return true;
    }
    if (tus != Qt::Key_Down && tus != Qt::Key_Up && tus != Qt::Key_Right && tus != Qt::Key_Left &&
        tus != Qt::Key_Home && tus != Qt::Key_End)
        return false;
    // Ctrl is passed to OzelMenuGezin as a flag, and its result goes through setSecili's range
    // check.
    setSecili(OzelMenuGezin(ilkSutunSayisi(), ikinciSutunSayisi(), secili_, Qt::Key(tus),
                            degistiriciler.testFlag(Qt::ControlModifier)));
    return true;
}

void TOVOzelMenu::girisBasildi(TOVOzelLabel* giris)
{
    // Focus comes first. The edit's focus-in selects entry 1, and the next line then overrides it
    // with the pressed entry.
    if (TOVOzelEdit* edit = ovOzelEdit())
        edit->setFocus(Qt::MouseFocusReason);
    setSecili(int(girisler_.indexOf(giris)) + 1);
}

void TOVOzelMenu::girisTiklandi(TOVOzelLabel* giris)
{
    // The action may rebuild the menu; MenuTemizle deletes entries later, so giris stays valid
    // during the trigger.
    if (QAction* oge = giris ? giris->menuItem() : nullptr)
        oge->trigger();
}

#pragma once
// The main window's icon menu: the items of one top-level menu as large
// captions with icons, ordinary items in the first column and report items
// (the sub-menu marked RaporTag) in the second, driven by mouse or keyboard.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>

class QAction;
class QMenu;
class TOVOzelEdit;
class TOVOzelLabel;

class TOVOzelMenu : public QScrollArea {
    Q_OBJECT
    Q_PROPERTY(int MenuLeft READ menuLeft WRITE setMenuLeft)
    Q_PROPERTY(int RaporLeft READ raporLeft WRITE setRaporLeft)
    Q_PROPERTY(int RaporTag READ raporTag WRITE setRaporTag)
    Q_PROPERTY(int LabelTop READ labelTop WRITE setLabelTop)
    Q_PROPERTY(int DikeyAralik READ dikeyAralik WRITE setDikeyAralik)
    Q_PROPERTY(QFont MenuFont READ menuFont WRITE setMenuFont)
    Q_PROPERTY(QColor MenuFontColor READ menuFontColor WRITE setMenuFontColor)
    Q_PROPERTY(QFont RaporFont READ raporFont WRITE setRaporFont)
    Q_PROPERTY(QColor RaporFontColor READ raporFontColor WRITE setRaporFontColor)
    Q_PROPERTY(QFont SelectedFont READ selectedFont WRITE setSelectedFont)
    Q_PROPERTY(QColor SelectedFontColor READ selectedFontColor WRITE setSelectedFontColor)
    Q_PROPERTY(QColor SelectedColor READ selectedColor WRITE setSelectedColor)
    Q_PROPERTY(QPixmap MenuGlpyh READ menuGlpyh WRITE setMenuGlpyh)
    Q_PROPERTY(QPixmap RaporGlpyh READ raporGlpyh WRITE setRaporGlpyh)
    Q_PROPERTY(QSize IconSize READ iconSize WRITE setIconSize)

public:
    // Defaults are the main window's settings: columns at 10 and 300, rows
    // from 10 every 33 pixels, Times New Roman 16 pixels bold in maroon and
    // navy, the selected entry white on blue, report mark 65.
    explicit TOVOzelMenu(QWidget* ebeveyn = nullptr);
    ~TOVOzelMenu() override;

    int menuLeft() const { return menuLeft_; }
    void setMenuLeft(int x) { menuLeft_ = x; }
    int raporLeft() const { return raporLeft_; }
    void setRaporLeft(int x) { raporLeft_ = x; }
    int raporTag() const { return raporTag_; }
    void setRaporTag(int etiket) { raporTag_ = etiket; }
    int labelTop() const { return labelTop_; }
    void setLabelTop(int y) { labelTop_ = y; }
    int dikeyAralik() const { return dikeyAralik_; }
    void setDikeyAralik(int aralik) { dikeyAralik_ = aralik; }
    QFont menuFont() const { return menuFont_; }
    void setMenuFont(const QFont& yazi) { menuFont_ = yazi; }
    QColor menuFontColor() const { return menuFontColor_; }
    void setMenuFontColor(const QColor& renk) { menuFontColor_ = renk; }
    QFont raporFont() const { return raporFont_; }
    void setRaporFont(const QFont& yazi) { raporFont_ = yazi; }
    QColor raporFontColor() const { return raporFontColor_; }
    void setRaporFontColor(const QColor& renk) { raporFontColor_ = renk; }
    QFont selectedFont() const { return selectedFont_; }
    void setSelectedFont(const QFont& yazi);
    QColor selectedFontColor() const { return selectedFontColor_; }
    void setSelectedFontColor(const QColor& renk);
    QColor selectedColor() const { return selectedColor_; }
    void setSelectedColor(const QColor& renk);
    // Pictures for the entries of each column whose menu item has no icon.
    QPixmap menuGlpyh() const { return menuGlpyh_; }
    void setMenuGlpyh(const QPixmap& resim) { menuGlpyh_ = resim; }
    QPixmap raporGlpyh() const { return raporGlpyh_; }
    void setRaporGlpyh(const QPixmap& resim) { raporGlpyh_ = resim; }
    // The size the items' icons are drawn at (32 x 32).
    QSize iconSize() const { return iconSize_; }
    void setIconSize(QSize boyut) { iconSize_ = boyut; }

    // The edit that holds the keyboard focus for the menu; the menu makes
    // its own, and takes another one given here.
    TOVOzelEdit* ovOzelEdit() const;
    void setOVOzelEdit(TOVOzelEdit* edit);

    // Rebuilds the entries from the top-level menu item `ustMenu` (an action
    // whose menu holds the items), or from a menu.
    void MenuOlustur(QAction* ustMenu);
    void MenuOlustur(QMenu* ustMenu);
    void MenuTemizle();

    // Entries 1 .. count, first column first.
    const QList<TOVOzelLabel*>& girisler() const { return girisler_; }
    int ilkSutunSayisi() const { return ilkSutun_; }
    int ikinciSutunSayisi() const { return int(girisler_.size()) - ilkSutun_; }

    int secili() const { return secili_; }
    void setSecili(int sira);
    // Runs the selected entry's menu item.
    void seciliyiCalistir();

    // A key given to the focus holder; true when the menu used it.
    bool tusIsle(int tus, Qt::KeyboardModifiers degistiriciler);

signals:
    void seciliDegisti(int sira);

private:
    void girisEkle(QAction* oge, bool raporSutunu);
    void girisBasildi(TOVOzelLabel* giris);
    void girisTiklandi(TOVOzelLabel* giris);
    void seciliBoya();
    void icerikBoyutla();

    QWidget* icerik_;
    QPointer<QWidget> edit_;
    QList<TOVOzelLabel*> girisler_;
    int ilkSutun_ = 0;
    int secili_ = 0;

    int menuLeft_ = 10;
    int raporLeft_ = 300;
    int raporTag_ = 65;
    int labelTop_ = 10;
    int dikeyAralik_ = 33;
    QFont menuFont_;
    QColor menuFontColor_;
    QFont raporFont_;
    QColor raporFontColor_;
    QFont selectedFont_;
    QColor selectedFontColor_;
    QColor selectedColor_;
    QPixmap menuGlpyh_;
    QPixmap raporGlpyh_;
    QSize iconSize_{32, 32};
};

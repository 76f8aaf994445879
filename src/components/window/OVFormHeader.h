#pragma once
// The coloured title bar at the top of the program's windows: a gradient from
// StartColor to EndColor, the window's picture at the left and its title.
// Its height is 30 pixels unless a layout or the window gives it another.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class ResimListesi;

class TOVFormHeader : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QFont TitleFont READ titleFont WRITE setTitleFont)
    Q_PROPERTY(QColor TitleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(QColor StartColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor EndColor READ endColor WRITE setEndColor)
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)

public:
    // The object name DialogAc looks for when it builds a dialog's caption.
    static constexpr const char* kDialogBaslikAdi = "OvFormHeader1";

    explicit TOVFormHeader(QWidget* ebeveyn = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& baslik);

    QFont titleFont() const { return titleFont_; }
    void setTitleFont(const QFont& yazi);
    // The colour of the title text (a font here carries no colour); white.
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& renk);

    QColor startColor() const { return startColor_; }
    void setStartColor(const QColor& renk);
    QColor endColor() const { return endColor_; }
    void setEndColor(const QColor& renk);

    ResimListesi* imageList() const;
    void setImageList(ResimListesi* liste);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int sira);

    // Links the bar to the menu item that opens its window: the title becomes
    // the item's caption without accelerator marks and the picture the item's
    // icon; both follow later changes of the item.
    QAction* menuItem() const;
    void setMenuItem(QAction* eylem);

    // The picture at the left: the image list's picture at ImageIndex, else
    // the linked menu item's icon; null when there is none.
    QIcon resim() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void titleChanged(const QString& baslik);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    void menuItemGuncelle();

    QString title_;
    QFont titleFont_;
    QColor titleColor_ = Qt::white;
    QColor startColor_{99, 147, 206};
    QColor endColor_{229, 239, 255};
    QPointer<ResimListesi> imageList_;
    int imageIndex_ = -1;
    QPointer<QAction> menuItem_;
};

// The caption a dialog gets: the main window's caption, then " - " and the
// title of the dialog's bar named "OvFormHeader1" when it has one.
QString DialogBasligi(const QString& anaBaslik, const QWidget* pencere);

#pragma once
// The program's flat button: a caption with an optional picture from a shared
// image list, a hover colour, an optional gradient face, a drop-down menu that
// opens instead of a click and a modal result handed to its dialog.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

class QMenu;
class ResimListesi;

class TOvWinButton : public QWidget {
    Q_OBJECT
public:
    // The side of the caption the picture sits on.
    enum GlyphKonumu { poLeft, poRight, poTop, poBottom };
    Q_ENUM(GlyphKonumu)

private:
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool ShowCaption READ showCaption WRITE setShowCaption)
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)
    Q_PROPERTY(GlyphKonumu GlphyAlign READ glphyAlign WRITE setGlphyAlign)
    Q_PROPERTY(QColor RaiseCol READ raiseCol WRITE setRaiseCol)
    Q_PROPERTY(QColor OverCol READ overCol WRITE setOverCol)
    Q_PROPERTY(bool Gradient READ gradient WRITE setGradient)
    Q_PROPERTY(QColor GradStartCl READ gradStartCl WRITE setGradStartCl)
    Q_PROPERTY(QColor GradEndCl READ gradEndCl WRITE setGradEndCl)
    Q_PROPERTY(QFont GrayedFont READ grayedFont WRITE setGrayedFont)
    Q_PROPERTY(QColor GrayedColor READ grayedColor WRITE setGrayedColor)
    Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)

public:
    explicit TOvWinButton(QWidget* ebeveyn = nullptr);
    explicit TOvWinButton(const QString& caption, QWidget* ebeveyn = nullptr);

    // "&" marks the letter that, with Alt, clicks the button ("&&" is an "&").
    QString caption() const { return caption_; }
    void setCaption(const QString& metin);
    bool showCaption() const { return showCaption_; }
    void setShowCaption(bool acik);

    ResimListesi* images() const;
    void setImages(ResimListesi* liste);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int sira);
    GlyphKonumu glphyAlign() const { return glphyAlign_; }
    void setGlphyAlign(GlyphKonumu konum);

    // RaiseCol lights the raised edge under the pointer; OverCol is the
    // caption's colour there.
    QColor raiseCol() const { return raiseCol_; }
    void setRaiseCol(const QColor& renk);
    QColor overCol() const { return overCol_; }
    void setOverCol(const QColor& renk);
    bool gradient() const { return gradient_; }
    void setGradient(bool acik);
    QColor gradStartCl() const { return gradStartCl_; }
    void setGradStartCl(const QColor& renk);
    QColor gradEndCl() const { return gradEndCl_; }
    void setGradEndCl(const QColor& renk);
    // Caption of a disabled button: Arial 8 bold in the system's grey text colour.
    QFont grayedFont() const { return grayedFont_; }
    void setGrayedFont(const QFont& yazi);
    QColor grayedColor() const { return grayedColor_; }
    void setGrayedColor(const QColor& renk);

    // With a drop-down menu a press opens the menu instead of clicking.
    QMenu* dropDownMenu() const;
    void setDropDownMenu(QMenu* menu);
    // Opened by a right press, at the pointer.
    QMenu* popupMenu() const;
    void setPopupMenu(QMenu* menu);

    // Given to the button's dialog on a click; 0 leaves it open. A click
    // handler may set the dialog's result back to 0 to keep it open.
    int modalResult() const { return modalResult_; }
    void setModalResult(int sonuc);

    // Shown pressed (mouse held down or Space held).
    bool basili() const { return fareBasili_ || boslukBasili_; }
    bool ustunde() const { return ustunde_; }

    QSize sizeHint() const override;

public slots:
    // The whole click of an enabled button: modal result, then `clicked`.
    void click();

signals:
    void clicked();

protected:
    bool event(QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void keyReleaseEvent(QKeyEvent* olay) override;
    void enterEvent(QEnterEvent* olay) override;
    void leaveEvent(QEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    void contextMenuEvent(QContextMenuEvent* olay) override;

private:
    void acilirMenuAc();
    QPixmap resim() const;

    QString caption_;
    bool showCaption_ = true;
    QPointer<ResimListesi> images_;
    int imageIndex_ = -1;
    GlyphKonumu glphyAlign_ = poLeft;
    QColor raiseCol_;
    QColor overCol_;
    bool gradient_ = false;
    QColor gradStartCl_;
    QColor gradEndCl_;
    QFont grayedFont_;
    QColor grayedColor_;
    QPointer<QWidget> dropDownMenu_;  // menus, held as widgets to keep QMenu out of this header
    QPointer<QWidget> popupMenu_;
    int modalResult_ = 0;
    int kisayol_ = 0;
    bool fareBasili_ = false;
    bool boslukBasili_ = false;
    bool ustunde_ = false;
};

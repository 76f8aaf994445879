#pragma once
// A progress bar that writes its own text: an optional statement, the position
// out of the maximum and the percentage, drawn so that it can be read over the
// filled and the empty part alike.

#include <QColor>
#include <QPixmap>
#include <QWidget>

class TOVProgress : public QWidget {
    Q_OBJECT
public:
    enum Yonelim { asHorizontal, asVertical };
    Q_ENUM(Yonelim)
    enum KenarStili { bsNone, bsSingle };
    Q_ENUM(KenarStili)

private:
    Q_PROPERTY(int Min READ min WRITE setMin)
    Q_PROPERTY(int Max READ max WRITE setMax)
    Q_PROPERTY(int Position READ position WRITE setPosition)
    Q_PROPERTY(bool ShowText READ showText WRITE setShowText)
    Q_PROPERTY(bool ShowPosition READ showPosition WRITE setShowPosition)
    Q_PROPERTY(QString Statement READ statement WRITE setStatement)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QPixmap BackImage READ backImage WRITE setBackImage)
    Q_PROPERTY(QPixmap ForeImage READ foreImage WRITE setForeImage)
    Q_PROPERTY(Yonelim Oriention READ oriention WRITE setOriention)
    Q_PROPERTY(KenarStili BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Ctl3D READ ctl3D WRITE setCtl3D)

public:
    explicit TOVProgress(QWidget* ebeveyn = nullptr);

    int min() const { return min_; }
    void setMin(int deger);
    int max() const { return max_; }
    void setMax(int deger);
    int position() const { return position_; }
    void setPosition(int deger);

    bool showText() const { return showText_; }
    void setShowText(bool acik);
    bool showPosition() const { return showPosition_; }
    void setShowPosition(bool acik);
    QString statement() const { return statement_; }
    void setStatement(const QString& metin);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& renk);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& renk);
    QPixmap backImage() const { return backImage_; }
    void setBackImage(const QPixmap& resim);
    QPixmap foreImage() const { return foreImage_; }
    void setForeImage(const QPixmap& resim);

    Yonelim oriention() const { return oriention_; }
    void setOriention(Yonelim yon);
    KenarStili borderStyle() const { return borderStyle_; }
    void setBorderStyle(KenarStili stil);
    bool ctl3D() const { return ctl3D_; }
    void setCtl3D(bool acik);

    // Position as a share of Max in percent, counted from 0 (Min does not
    // move the zero point); 0 while Max is not above 0.
    double yuzde() const;
    // The text written over the bar; empty while ShowText is off.
    QString metin() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool showText_ = true;
    bool showPosition_ = false;
    QString statement_;
    QColor backColor_;
    QColor foreColor_;
    QPixmap backImage_;
    QPixmap foreImage_;
    Yonelim oriention_ = asHorizontal;
    KenarStili borderStyle_ = bsSingle;
    bool ctl3D_ = true;
};

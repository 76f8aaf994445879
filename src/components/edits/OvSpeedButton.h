#pragma once
// A tool button whose picture is the image of a shared image list at
// ImageIndex, kept in step with the list and the index.

#include <QPointer>
#include <QToolButton>

class ResimListesi;

class TOvSpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)
public:
    explicit TOvSpeedButton(QWidget* ebeveyn = nullptr);

    ResimListesi* imageList() const;
    void setImageList(ResimListesi* liste);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int sira);

private:
    void resmiYenile();

    QPointer<ResimListesi> imageList_;
    int imageIndex_ = -1;
};

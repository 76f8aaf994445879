#pragma once
// A shared list of pictures addressed by index, as the main window keeps them
// for its menu and the buttons of every window. Controls that show a picture
// of the list follow its changes through `degisti`.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class ResimListesi : public QObject {
    Q_OBJECT
public:
    explicit ResimListesi(QSize boyut = QSize(16, 16), QObject* sahip = nullptr);

    QSize boyut() const { return boyut_; }
    void setBoyut(QSize boyut);

    int sayi() const { return int(resimler_.size()); }
    // The picture at `sira`; a null icon for -1 or any index outside the list.
    QIcon resim(int sira) const;
    QPixmap pixmap(int sira, QIcon::Mode kip = QIcon::Normal) const;

    int ekle(const QIcon& resim);
    void degistir(int sira, const QIcon& resim);
    void sil(int sira);
    void temizle();

    // Points a control's list field at `yeni`: the control stops following the
    // old list and calls `degisince` whenever the new one changes. False when
    // the list was already the one in use (nothing to redraw).
    static bool izle(QPointer<ResimListesi>& alan, ResimListesi* yeni, QObject* izleyen,
                     std::function<void()> degisince);

signals:
    void degisti();

private:
    QSize boyut_;
    QList<QIcon> resimler_;
};

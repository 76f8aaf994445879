#pragma once
// One entry of the icon menu: a menu item's icon and caption, drawn in its
// column's font and colour, or in the selected colours while selected.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QAction;

class TOVOzelLabel : public QWidget {
    Q_OBJECT
public:
    TOVOzelLabel(QAction* oge, const QString& caption, const QPixmap& simge, const QFont& yazi,
                 const QColor& renk, QWidget* ebeveyn = nullptr);

    QAction* menuItem() const;
    QString caption() const { return caption_; }
    QPixmap simge() const { return simge_; }
    QColor renk() const { return renk_; }

    bool secili() const { return secili_; }
    void setSecili(bool secili, const QFont& seciliYazi, const QColor& seciliYaziRengi,
                   const QColor& seciliRenk);

    QSize sizeHint() const override;

signals:
    // The left button went down on the entry.
    void basildi(TOVOzelLabel* giris);
    // The left button came up over the entry after going down on it.
    void tiklandi(TOVOzelLabel* giris);

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    QRect yaziAlani() const;

    QPointer<QObject> oge_;  // the menu item (a QAction)
    QString caption_;
    QPixmap simge_;
    QFont yazi_;
    QColor renk_;
    bool secili_ = false;
    QFont seciliYazi_;
    QColor seciliYaziRengi_;
    QColor seciliRenk_;
    bool basili_ = false;
};

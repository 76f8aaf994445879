#pragma once
// The designer's editing surface: one page of the design as horizontal band
// strips with their items drawn as they print (through the engine's own page
// painter). Items are selected, rubber-banded, moved and resized with
// handles; moving and sizing snap to a grid of 8 pixels when "Kilavuza hizala"
// is on. Nothing is changed here directly: every move, resize and placement
// becomes one undoable change of the DizaynBelgesi, and the surface redraws
// from the design afterwards.

#include "reports/DizaynBelgesi.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <optional>

// What the palette places with the next click.
enum class PaletNesnesi {
    Metin, VeriAlani, Ifade, SistemBilgisi, CokSatirliMetin, Sekil, Resim, AltDetay, Bant, DikeyMetin,
    VeriDikeyMetin, VeriResmi, VeriBarkod, Barkod,
    // text pages
    MetinAlani, MetinSistemBilgisi, ToplamAlani,
};

// Pixels of the surface per unit of the page at 100 %: millimetres at 96 dpi
// on band pages; characters and lines on text pages.
double YatayPiksel(const RaporSayfasi& sayfa);
double DikeyPiksel(const RaporSayfasi& sayfa);
// The text an item shows while designed: its caption, field, expression or
// the kind of system data ("Sayfa N / M").
QString TasarimMetni(const KalemTanimi& k);
QString SistemBilgisiAdi(SistemBilgisiTuru t);

class DizaynOgesi;

class DizaynSahnesi : public QGraphicsScene {
    Q_OBJECT
public:
    explicit DizaynSahnesi(DizaynBelgesi& belge, QObject* ebeveyn = nullptr);
    // The base class clears the items after this part is gone: no selection
    // signal may reach it then.
    ~DizaynSahnesi() override { blockSignals(true); }

    DizaynBelgesi& belge() { return belge_; }
    bool kilavuz = true;  // snap to 8 pixels
    int izgara() const { return kilavuz ? 8 : 1; }

    // The next click places this (nullopt: selection mode).
    void yerlestirmeAyarla(std::optional<PaletNesnesi> n) { yerlestirilecek_ = n; }
    std::optional<PaletNesnesi> yerlestirilecek() const { return yerlestirilecek_; }
    // Places an object at a point of the surface: in the band under it (or
    // after it, for bands). False when there is no band there.
    bool yerlestir(PaletNesnesi n, const QPointF& nokta);

    // Surface rectangle of a band strip and of an item.
    QRectF bantKutusu(int bant) const;
    QRectF kalemKutusu(const KalemYeri& y) const;
    QGraphicsItem* oge(const KalemYeri& y) const;

    // Moves (Ctrl+arrows) or resizes (Shift+arrows) the selection by pixels.
    void kaydir(double dx, double dy);
    void boyutlandir(double dw, double dh);
    // Called by an item when the mouse let go of it after a move or resize.
    void geometriBitti();

    void yenidenCiz();

signals:
    void yerlestirildi();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* olay) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* olay) override;

private:
    void secimdenBelgeye();
    void belgedenSecime();
    double yp() const { return YatayPiksel(belge_.sayfa()); }
    double dp() const { return DikeyPiksel(belge_.sayfa()); }

    DizaynBelgesi& belge_;
    std::optional<PaletNesnesi> yerlestirilecek_;
    std::vector<QGraphicsItem*> bantlar_;
    std::vector<DizaynOgesi*> ogeler_;
    bool esitleniyor_ = false;
};

// A printable item on the surface; its position is relative to its band strip.
class DizaynOgesi : public QGraphicsObject {
    Q_OBJECT
public:
    DizaynOgesi(DizaynSahnesi& sahne, KalemYeri yer, QRectF kutu, QGraphicsItem* bant);

    KalemYeri yer() const { return yer_; }
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* secenek, QWidget* w) override;
    // The item's box on its band, in surface pixels (position + size).
    QRectF kutu() const { return QRectF(pos(), boyut_); }
    void boyutAyarla(const QSizeF& b);

protected:
    QVariant itemChange(GraphicsItemChange degisim, const QVariant& deger) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* olay) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* olay) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* olay) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* olay) override;

private:
    int tutamak(const QPointF& p) const;  // -1 none; 0..7 clockwise from top left
    QRectF tutamakKutusu(int i) const;
    double yapis(double v) const;

    DizaynSahnesi& sahne_;
    KalemYeri yer_;
    QSizeF boyut_;
    int tutulan_ = -1;
    QRectF baslangic_;
};

// The view: zoom, the ruler along the top and left edges, and the keys of
// the surface (Ctrl+arrow moves, Ctrl+Shift+arrow by 5, Shift+arrow
// resizes, Esc selects the band of the first selected item).
class DizaynGorunumu : public QGraphicsView {
    Q_OBJECT
public:
    explicit DizaynGorunumu(DizaynSahnesi* sahne, QWidget* ebeveyn = nullptr);
    bool cetvel = true;
    double yakinlik() const { return yakinlik_; }
    void yakinlikAyarla(double oran);

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void wheelEvent(QWheelEvent* olay) override;
    void drawForeground(QPainter* p, const QRectF& alan) override;

private:
    DizaynSahnesi* sahne_;
    double yakinlik_ = 1.0;
};

/*
 * Shows one page of a report design as an editable graphics scene and turns mouse and keyboard
 * edits back into changes on the DizaynBelgesi document. Whenever tasarimDegisti fires,
 * DizaynSahnesi rebuilds every item from the document: a paper rectangle, dotted margins, and for
 * each band a name strip, a band strip and one DizaynOgesi per design item, made a child of its
 * band strip. Geometry is kept in layout units in the document and scaled to pixels by yp() and
 * dp(); bands are stacked downward, each below its name strip. Selection is synced both ways
 * between scene items and the document, and esitleniyor_ keeps one direction from echoing back
 * through the other. DizaynGorunumu is the view: it adds zoom, keyboard nudging and sizing, and
 * millimetre rulers.
 */
#include "reports/ui/DizaynSahnesi.h"

#include "reports/Barkod.h"
#include "reports/RaporSayfalari.h"

#include <QFontDatabase>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

constexpr double BaslikSeridi = 16;  // the band's name strip above it, pixels
// The side of a square sizing handle, in pixels. boundingRect grows by this much on every side so
// that handles centred on the edges are repainted.
constexpr double TutamakBoyu = 6;

// Text pages snap to whole cells. Other pages keep four decimals, so 12.345678 becomes 12.3457.
double yuvarla(double v, bool metin) { return metin ? std::round(v) : std::round(v * 10000) / 10000; }

QString bantAdi(const BantTanimi& b)
{
    // Indexed by the band kind's enum value, so this list's order is read as BantTuru's order (ten
    // kinds).
    static const char* adlar[] = {"Baslik", "Sayfa Basligi", "Detay Basligi", "Grup Basligi", "Grup Altligi",
                                  "Detay", "Alt Detay", "Detay Ozeti", "Sayfa Alti", "Cocuk Band"};
    QString ad = QString::fromLatin1(adlar[int(b.tur)]);
    if (!b.ad.isEmpty())
        ad += QStringLiteral(" (") + b.ad + QLatin1Char(')');
    return ad;
}

// The band strip: the band's colour and a dashed edge; the selected band is
// drawn with a blue edge. Clicks pass through to the surface (rubber band).
class BantOgesi : public QGraphicsRectItem {
public:
    BantOgesi(DizaynSahnesi& sahne, int no, const QRectF& r) : QGraphicsRectItem(r), sahne_(sahne), no_(no)
    {
        // A strip that accepts no mouse buttons lets presses fall through. A drag that starts on
        // an empty part of a band therefore starts the view's rubber band.
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const BantTanimi* b = sahne_.belge().bant(no_);
        p->fillRect(rect(), b && b->renk.isValid() ? b->renk : QColor(Qt::white));
        // A band counts as selected when the document selection holds its KalemYeri with item
        // index -1, the form used for a whole band.
        const bool secili = sahne_.belge().secim().contains(KalemYeri{no_, -1});
        p->setPen(QPen(secili ? QColor(0, 90, 220) : QColor(150, 150, 150), secili ? 2 : 1, Qt::DashLine));
        p->drawRect(rect());
    }

private:
    DizaynSahnesi& sahne_;
    int no_;
};

// The name strip above a band: a click selects the band.
class BantBasligi : public QGraphicsRectItem {
public:
    BantBasligi(DizaynSahnesi& sahne, int no, const QRectF& r, const QString& ad)
        : QGraphicsRectItem(r), sahne_(sahne), no_(no), ad_(ad)
    {
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(rect(), QColor(235, 238, 245));
        p->setPen(QColor(90, 90, 110));
        QFont f = p->font();
        f.setPixelSize(11);
        p->setFont(f);
        p->drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ad_);
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* olay) override
    {
        // While a palette object waits to be placed, the press is ignored, so the strip does not
        // change the selection.
        if (sahne_.yerlestirilecek()) {
            olay->ignore();
            return;
        }
        // Item selection in the scene is cleared first, so the document ends up selecting only
        // this band.
        sahne_.clearSelection();
        sahne_.belge().secimAyarla({KalemYeri{no_, -1}});
        sahne_.update();
    }

private:
    DizaynSahnesi& sahne_;
    int no_;
    QString ad_;
};

}  // namespace

// Pixels per layout unit: a 9x18-pixel character cell on text pages, and otherwise one millimetre
// at 96 dpi, about 3.78 px.
double YatayPiksel(const RaporSayfasi& s) { return s.metin ? 9 : 96 / 25.4; }
double DikeyPiksel(const RaporSayfasi& s) { return s.metin ? 18 : 96 / 25.4; }

QString SistemBilgisiAdi(SistemBilgisiTuru t)
{
    switch (t) {
    case SistemBilgisiTuru::RaporSaati: return QStringLiteral("Rapor Saati");
    case SistemBilgisiTuru::RaporTarihi: return QStringLiteral("Rapor Tarihi");
    case SistemBilgisiTuru::TarihSaat: return QStringLiteral("Rp. Tarih ve Saat");
    case SistemBilgisiTuru::SayfaNo: return QStringLiteral("Sayfa No");
    case SistemBilgisiTuru::RaporBasligi: return QStringLiteral("Rapor Basligi");
    case SistemBilgisiTuru::SatirSayisi: return QStringLiteral("Satir Sayisi");
    case SistemBilgisiTuru::SatirNo: return QStringLiteral("Satir No");
    case SistemBilgisiTuru::SayfaNoToplam: return QStringLiteral("Sayfa N / M");
    }
    return {};
}

// Returns the text an item shows in the designer. A parameter is shown in angle brackets.
// Otherwise the bound field or expression is shown, and the item's own name is used when nothing
// else is set.
QString TasarimMetni(const KalemTanimi& k)
{
    switch (k.tur) {
    case KalemTuru::Metin:
    case KalemTuru::DikeyMetin:
        if (!k.parametre().isEmpty())
            return QLatin1Char('<') + k.parametre() + QLatin1Char('>');
        return k.metin;
    case KalemTuru::VeriMetni:
    case KalemTuru::VeriDikeyMetin:
    case KalemTuru::MetinAlani:
        if (!k.veriAlani().isEmpty())
            return k.veriAlani();
        // A data text with no field shows its fixed text, or its name if that is empty too.
        return k.metin.isEmpty() ? k.ad : k.metin;
    case KalemTuru::ToplamAlani: return QStringLiteral("TOPLAM(") + k.veriAlani() + QLatin1Char(')');
    case KalemTuru::Ifade: return k.ifade.isEmpty() ? k.ad : k.ifade;
    case KalemTuru::SistemBilgisi:
    case KalemTuru::MetinSistemBilgisi: return SistemBilgisiAdi(k.sistem);
    case KalemTuru::CokSatirliMetin: return k.satirlar.join(QLatin1Char('\n'));
    case KalemTuru::VeriBarkod:
    case KalemTuru::VeriResmi: return k.veriAlani().isEmpty() ? k.ad : k.veriAlani();
    // Shapes, fixed images and fixed barcodes show no text; paint draws them as pictures.
    default: return {};
    }
}

// ---- the surface ---------------------------------------------------------------------

DizaynSahnesi::DizaynSahnesi(DizaynBelgesi& belge, QObject* ebeveyn) : QGraphicsScene(ebeveyn), belge_(belge)
{
    setBackgroundBrush(QColor(200, 200, 205));
    // Any document change rebuilds the scene, document selection changes are pushed onto the
    // items, and scene selection changes are written back to the document.
    connect(&belge_, &DizaynBelgesi::tasarimDegisti, this, &DizaynSahnesi::yenidenCiz);
    connect(&belge_, &DizaynBelgesi::secimDegisti, this, &DizaynSahnesi::belgedenSecime);
    connect(this, &QGraphicsScene::selectionChanged, this, &DizaynSahnesi::secimdenBelgeye);
    // Built once here so the view has items before any signal arrives.
    yenidenCiz();
}

QRectF DizaynSahnesi::bantKutusu(int no) const
{
    const RaporSayfasi& s = belge_.sayfa();
    // Bands stack down from the top margin, each under its name strip. If dp() is 3.78, a 10-unit
    // top margin puts band 0's top at 37.8 + 16 = 53.8 px.
    double y = s.ustBosluk * dp();
    const double x = s.solBosluk * yp();
    // Band width is the page width minus both side margins, never below 8 px. Heights never go
    // below 2 px, so a zero-height band stays visible and can be hit.
    const double g = std::max(8.0, (s.genislik - s.solBosluk - s.sagBosluk) * yp());
    for (int i = 0; i < int(s.bantlar.size()); ++i) {
        y += BaslikSeridi;
        const double h = std::max(2.0, s.bantlar[i].yukseklik * dp());
        if (i == no)
            return QRectF(x, y, g, h);
        y += h;
    }
    // A band number past the last band gives an empty rectangle.
    return {};
}

QRectF DizaynSahnesi::kalemKutusu(const KalemYeri& y) const
{
    const KalemTanimi* k = belge_.kalem(y);
    if (!k)
        return {};
    // Item coordinates in the document are relative to their band's top-left corner. Shifting by
    // the band box gives scene coordinates.
    return QRectF(k->sol * yp(), k->ust * dp(), k->genislik * yp(), k->yukseklik * dp())
        .translated(bantKutusu(y.bant).topLeft());
}

QGraphicsItem* DizaynSahnesi::oge(const KalemYeri& y) const
{
    // Linear search over ogeler_. That list matches the document only as of the last yenidenCiz.
    for (auto* o : ogeler_)
        if (o->yer() == y)
            return o;
    return nullptr;
}

void DizaynSahnesi::yenidenCiz()
{
    // clear() deletes selected items and can emit selectionChanged. Without this flag,
    // secimdenBelgeye would write an empty selection back into the document.
    esitleniyor_ = true;
    clear();
    bantlar_.clear();
    ogeler_.clear();
    const RaporSayfasi& s = belge_.sayfa();
    double alt = 0;
    for (int i = 0; i < int(s.bantlar.size()); ++i)
        alt = bantKutusu(i).bottom();
    // The paper height is the larger of the page height and the last band's bottom plus the bottom
    // margin.
    const QRectF kagit(0, 0, s.genislik * yp(), std::max(s.yukseklik * dp(), alt + s.altBosluk * dp()));
    auto* sayfa = addRect(kagit, QPen(QColor(120, 120, 120)), QColor(Qt::white));
    sayfa->setZValue(-10);
    // The margins, dotted.
    const QRectF ic = kagit.adjusted(s.solBosluk * yp(), s.ustBosluk * dp(), -s.sagBosluk * yp(), -s.altBosluk * dp());
    addRect(ic, QPen(QColor(190, 190, 190), 0, Qt::DotLine))->setZValue(-9);
    for (int i = 0; i < int(s.bantlar.size()); ++i) {
        const QRectF r = bantKutusu(i);
        auto* baslik = new BantBasligi(*this, i, QRectF(r.left(), r.top() - BaslikSeridi, r.width(), BaslikSeridi),
                                       bantAdi(s.bantlar[i]));
        addItem(baslik);
        // The band strip is built at its local origin and placed with setPos. Its child items can
        // then use band-relative pixel coordinates directly.
        auto* b = new BantOgesi(*this, i, QRectF(QPointF(0, 0), r.size()));
        b->setPos(r.topLeft());
        b->setZValue(-5);
        addItem(b);
        bantlar_.push_back(b);
        const auto& kalemler = s.bantlar[i].kalemler;
        for (int j = 0; j < int(kalemler.size()); ++j) {
            const KalemTanimi& k = kalemler[j];
            // Each item is a child of its band strip, so its position is band-relative and it
            // moves with the band.
            auto* o = new DizaynOgesi(*this, {i, j},
                                      QRectF(k.sol * yp(), k.ust * dp(), k.genislik * yp(), k.yukseklik * dp()), b);
            ogeler_.push_back(o);
        }
    }
    // Leaves a 24-pixel grey border around the paper.
    setSceneRect(kagit.adjusted(-24, -24, 24, 24));
    esitleniyor_ = false;
    // Restores the document's selection, since freshly built items start unselected.
    belgedenSecime();
}

void DizaynSahnesi::belgedenSecime()
{
    esitleniyor_ = true;
    for (auto* o : ogeler_)
        o->setSelected(belge_.secim().contains(o->yer()));
    esitleniyor_ = false;
    update();
}

void DizaynSahnesi::secimdenBelgeye()
{
    // Ignores the selection changes the scene makes while it is being synced from the document.
    if (esitleniyor_)
        return;
    // The order the objects were selected in is kept: those still selected
    // first, then the newly selected ones.
    QList<KalemYeri> secim;
    for (const auto& y : belge_.secim())
        if (auto* o = oge(y); o && o->isSelected())
            secim << y;
    for (auto* o : ogeler_)
        if (o->isSelected() && !secim.contains(o->yer()))
            secim << o->yer();
    // If an item is deselected, it drops out of the document selection here as well.
    belge_.secimAyarla(secim);
    update();
}

void DizaynSahnesi::mousePressEvent(QGraphicsSceneMouseEvent* olay)
{
    // An armed palette object consumes the next left click. It is disarmed before yerlestir runs,
    // so a click outside every band also disarms it, and yerlestirildi is emitted either way.
    if (yerlestirilecek_ && olay->button() == Qt::LeftButton) {
        const PaletNesnesi n = *yerlestirilecek_;
        yerlestirilecek_.reset();
        yerlestir(n, olay->scenePos());
        emit yerlestirildi();
        olay->accept();
        return;
    }
    QGraphicsScene::mousePressEvent(olay);
}

void DizaynSahnesi::mouseReleaseEvent(QGraphicsSceneMouseEvent* olay)
{
    QGraphicsScene::mouseReleaseEvent(olay);
    // Runs after every release, once the base class has finished any drag or handle resize.
    geometriBitti();
}

// Reads each item's box back into layout units and compares it with the document. Moved or resized
// items are written in one degistir call, labelled "Boyutlandır" if any item was resized and
// "Taşı" otherwise. Nothing is written when nothing changed.
void DizaynSahnesi::geometriBitti()
{
    const RaporSayfasi& s = belge_.sayfa();
    const bool metin = s.metin;
    struct Yeni {
        KalemYeri yer;
        double sol, ust, genislik, yukseklik;
        int hedef;  // the band it was dropped on
    };
    std::vector<Yeni> yeniler;
    bool boyut = false;
    for (auto* o : ogeler_) {
        const KalemTanimi* k = belge_.kalem(o->yer());
        if (!k)
            continue;
        const QRectF r = o->kutu();
        Yeni y{o->yer(), yuvarla(r.x() / yp(), metin), yuvarla(r.y() / dp(), metin),
               yuvarla(r.width() / yp(), metin), yuvarla(r.height() / dp(), metin), o->yer().bant};
        // A difference under 0.001 units counts as unchanged, so rounding noise does not record an
        // edit.
        const bool tasindi = std::abs(y.sol - k->sol) > 1e-3 || std::abs(y.ust - k->ust) > 1e-3;
        const bool boyutlandi = std::abs(y.genislik - k->genislik) > 1e-3 || std::abs(y.yukseklik - k->yukseklik) > 1e-3;
        // Only a pure move can change an item's band; a resized item stays in its band.
        if (tasindi && !boyutlandi) {
            // An item dragged out of its band onto another one moves into that band.
            const double ust = bantKutusu(y.yer.bant).top() + r.y();
            for (int i = 0; i < int(s.bantlar.size()); ++i)
                if (i != y.yer.bant && ust >= bantKutusu(i).top() - BaslikSeridi && ust < bantKutusu(i).bottom()) {
                    y.hedef = i;
                    y.ust = std::max(0.0, yuvarla((ust - bantKutusu(i).top()) / dp(), metin));
                }
        }
        if (tasindi || boyutlandi)
            yeniler.push_back(y);
        boyut = boyut || boyutlandi;
    }
    if (yeniler.empty())
        return;
    const int no = belge_.sayfaNo();
    const QList<KalemYeri> secim = belge_.secim();
    QList<KalemYeri> yeniSecim = secim;
    belge_.degistir(boyut ? QStringLiteral("Boyutlandır") : QStringLiteral("Taşı"), [&](RaporTanimi& r) {
        auto& bantlar = r.sayfalar[no].bantlar;
        for (const auto& y : yeniler) {
            KalemTanimi& k = bantlar[y.yer.bant].kalemler[y.yer.kalem];
            k.sol = y.sol;
            k.ust = y.ust;
            // Minimum size is one cell on text pages and half a unit otherwise, the same floor
            // used by boyutlandir.
            k.genislik = std::max(y.genislik, metin ? 1.0 : 0.5);
            k.yukseklik = std::max(y.yukseklik, metin ? 1.0 : 0.5);
        }
        // Items changing band: taken out from the back so the places of the
        // others hold, then added to their new bands.
        std::vector<Yeni> gecenler;
        for (const auto& y : yeniler)
            if (y.hedef != y.yer.bant)
                gecenler.push_back(y);
        // Sorted from the last band and last index down, so each erase leaves the indices still to
        // be erased valid. For items 2 and 5 of one band, 5 is taken out first, then 2.
        std::sort(gecenler.begin(), gecenler.end(), [](const Yeni& a, const Yeni& b) {
            return a.yer.bant != b.yer.bant ? a.yer.bant > b.yer.bant : a.yer.kalem > b.yer.kalem;
        });
        std::vector<std::pair<KalemYeri, KalemTanimi>> alinan;
        for (const auto& y : gecenler) {
            auto& kalemler = bantlar[y.yer.bant].kalemler;
            alinan.emplace_back(y.yer, kalemler[y.yer.kalem]);
            kalemler.erase(kalemler.begin() + y.yer.kalem);
        }
        std::vector<KalemYeri> varis;
        // Moved items are appended to their target band, so each one's new index is the target's
        // size minus one after the push.
        for (size_t i = 0; i < gecenler.size(); ++i) {
            auto& hedef = bantlar[gecenler[i].hedef].kalemler;
            hedef.push_back(alinan[i].second);
            varis.push_back(KalemYeri{gecenler[i].hedef, int(hedef.size()) - 1});
        }
        // The selection follows: moved items to their new places, the others
        // past the items taken out before them.
        for (auto& y : yeniSecim) {
            bool gecti = false;
            for (size_t i = 0; i < gecenler.size() && !gecti; ++i)
                if (gecenler[i].yer == y) {
                    y = varis[i];
                    gecti = true;
                }
            if (gecti)
                continue;
            int once = 0;
            for (const auto& g : gecenler)
                once += g.yer.bant == y.bant && g.yer.kalem < y.kalem;
            y.kalem -= once;
        }
    });
    // The selection is only reset when band moves changed some index.
    if (yeniSecim != secim)
        belge_.secimAyarla(yeniSecim);
}

void DizaynSahnesi::kaydir(double dx, double dy)
{
    const bool metin = belge_.sayfa().metin;
    // Text pages move by whole cells per step. Other pages convert the pixel step to units: a step
    // of 1 with yp() at 3.78 is about 0.26 units.
    const double x = metin ? dx : dx / yp(), y = metin ? dy : dy / dp();
    belge_.secilenleriDegistir(QStringLiteral("Taşı"), [&](KalemTanimi& k) {
        k.sol = yuvarla(k.sol + x, metin);
        k.ust = yuvarla(k.ust + y, metin);
    }, {}, 1);
}

void DizaynSahnesi::boyutlandir(double dw, double dh)
{
    const bool metin = belge_.sayfa().metin;
    const double w = metin ? dw : dw / yp(), h = metin ? dh : dh / dp();
    // Items never shrink below one cell or half a unit.
    const double enAz = metin ? 1 : 0.5;
    belge_.secilenleriDegistir(QStringLiteral("Boyutlandır"), [&](KalemTanimi& k) {
        k.genislik = std::max(enAz, yuvarla(k.genislik + w, metin));
        k.yukseklik = std::max(enAz, yuvarla(k.yukseklik + h, metin));
    }, {}, 2);
}

bool DizaynSahnesi::yerlestir(PaletNesnesi n, const QPointF& nokta)
{
    const RaporSayfasi& s = belge_.sayfa();
    int bantNo = -1;
    // The hit test includes each band's name strip. A point outside every band places nothing and
    // returns false.
    for (int i = 0; i < int(s.bantlar.size()); ++i)
        if (bantKutusu(i).adjusted(0, -BaslikSeridi, 0, 0).contains(nokta))
            bantNo = i;
    if (bantNo < 0)
        return false;
    const int no = belge_.sayfaNo();
    // Band-like palette objects insert a new band directly below the clicked one and select it.
    if (n == PaletNesnesi::Bant || n == PaletNesnesi::AltDetay) {
        belge_.degistir(QStringLiteral("Ekle"), [&](RaporTanimi& r) {
            RaporSayfasi& p = r.sayfalar[no];
            BantTanimi b;
            b.ad = YeniBantAdi(p);
            b.yukseklik = p.metin ? 1 : 8;
            BantTanimi& ust = p.bantlar[bantNo];
            if (n == PaletNesnesi::Bant) {
                // A child band prints right after the band it was placed on.
                if (ust.ad.isEmpty())
                    ust.ad = YeniBantAdi(p);
                b.tur = BantTuru::Cocuk;
                b.ustBant = ust.ad;
            } else {
                b.tur = BantTuru::AltDetay;
                // A sub-detail placed on a Detay band gets no ustBant; on any other kind of band
                // it is linked to that band by name.
                if (ust.tur != BantTuru::Detay) {
                    if (ust.ad.isEmpty())
                        ust.ad = YeniBantAdi(p);
                    b.ustBant = ust.ad;
                }
            }
            p.bantlar.insert(p.bantlar.begin() + bantNo + 1, b);
        });
        belge_.secimAyarla({KalemYeri{bantNo + 1, -1}});
        return true;
    }
    KalemTanimi k;
    // The default size is 30x5 units unless the kind sets its own below.
    double w = 30, h = 5;
    switch (n) {
    case PaletNesnesi::Metin: k.tur = KalemTuru::Metin; k.metin = QStringLiteral("Metin"); break;
    case PaletNesnesi::VeriAlani: k.tur = KalemTuru::VeriMetni; break;
    case PaletNesnesi::Ifade: k.tur = KalemTuru::Ifade; break;
    case PaletNesnesi::SistemBilgisi: k.tur = KalemTuru::SistemBilgisi; break;
    case PaletNesnesi::CokSatirliMetin: k.tur = KalemTuru::CokSatirliMetin; k.satirlar = {QStringLiteral("Metin")}; h = 10; break;
    case PaletNesnesi::Sekil: k.tur = KalemTuru::Sekil; w = 20; h = 10; break;
    case PaletNesnesi::Resim: k.tur = KalemTuru::Resim; h = 20; break;
    case PaletNesnesi::VeriResmi: k.tur = KalemTuru::VeriResmi; h = 20; break;
    case PaletNesnesi::DikeyMetin: k.tur = KalemTuru::DikeyMetin; k.metin = QStringLiteral("Metin"); k.derece = 90; w = 5; h = 30; break;
    case PaletNesnesi::VeriDikeyMetin: k.tur = KalemTuru::VeriDikeyMetin; k.derece = 90; w = 5; h = 30; break;
    case PaletNesnesi::Barkod: k.tur = KalemTuru::Barkod; k.barkod.kod = QStringLiteral("12345678"); w = 40; h = 15; break;
    case PaletNesnesi::VeriBarkod: k.tur = KalemTuru::VeriBarkod; w = 40; h = 15; break;
    case PaletNesnesi::MetinAlani: k.tur = KalemTuru::MetinAlani; k.metin = QStringLiteral("Metin"); w = 10; h = 1; break;
    case PaletNesnesi::MetinSistemBilgisi: k.tur = KalemTuru::MetinSistemBilgisi; w = 10; h = 1; break;
    case PaletNesnesi::ToplamAlani: k.tur = KalemTuru::ToplamAlani; w = 10; h = 1; break;
    default: break;
    }
    // The object's name: its kind and the first free number on the page.
    const QString onEk = [&] {
        switch (k.tur) {
        case KalemTuru::Metin: return QStringLiteral("Metin");
        case KalemTuru::VeriMetni: return QStringLiteral("VeriAlani");
        case KalemTuru::Ifade: return QStringLiteral("Ifade");
        case KalemTuru::SistemBilgisi:
        case KalemTuru::MetinSistemBilgisi: return QStringLiteral("SistemBilgisi");
        case KalemTuru::Sekil: return QStringLiteral("Sekil");
        case KalemTuru::Barkod:
        case KalemTuru::VeriBarkod: return QStringLiteral("Barkod");
        case KalemTuru::Resim:
        case KalemTuru::VeriResmi: return QStringLiteral("Resim");
        case KalemTuru::ToplamAlani: return QStringLiteral("Toplam");
        default: return QStringLiteral("Nesne");
        }
    }();
    // Finds the first free number on this page. With Metin1 and Metin3 already present, a new text
    // becomes Metin2. Only this page's bands are searched.
    for (int i = 1;; ++i) {
        bool var = false;
        for (const auto& b : s.bantlar)
            for (const auto& x : b.kalemler)
                var = var || x.ad == onEk + QString::number(i);
        if (!var) {
            k.ad = onEk + QString::number(i);
            break;
        }
    }
    const QRectF bant = bantKutusu(bantNo);
    const bool metin = s.metin;
    const double g = izgara();
    // Text pages floor to the cell the click is in. Other pages snap the pixel offset to the
    // izgara() grid, which is in pixels, and then convert to units.
    auto yapis = [&](double v, double birim) { return metin ? std::floor(v / birim) : std::round(v / g) * g / birim; };
    k.sol = yuvarla(yapis(std::max(0.0, nokta.x() - bant.left()), yp()), metin);
    k.ust = yuvarla(yapis(std::max(0.0, nokta.y() - bant.top()), dp()), metin);
    k.genislik = w;
    k.yukseklik = h;
    // The new item's index, taken before the push, so it equals the current count.
    const int yeni = int(s.bantlar[bantNo].kalemler.size());
    belge_.degistir(QStringLiteral("Ekle"), [&](RaporTanimi& r) { r.sayfalar[no].bantlar[bantNo].kalemler.push_back(k); });
    belge_.secimAyarla({KalemYeri{bantNo, yeni}});
    return true;
}

// ---- an item ---------------------------------------------------------------------------

DizaynOgesi::DizaynOgesi(DizaynSahnesi& sahne, KalemYeri yer, QRectF kutu, QGraphicsItem* bant)
    : QGraphicsObject(bant), sahne_(sahne), yer_(yer), boyut_(kutu.size())
{
    setPos(kutu.topLeft());
    // ItemSendsGeometryChanges is needed for itemChange to receive ItemPositionChange, which is
    // where drags get snapped.
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QRectF DizaynOgesi::boundingRect() const
{
    return QRectF(QPointF(0, 0), boyut_).adjusted(-TutamakBoyu, -TutamakBoyu, TutamakBoyu, TutamakBoyu);
}

void DizaynOgesi::boyutAyarla(const QSizeF& b)
{
    // prepareGeometryChange must come before the size changes, so the scene drops the old bounding
    // rectangle from its index and repaints it.
    prepareGeometryChange();
    boyut_ = b;
}

void DizaynOgesi::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const KalemTanimi* k = sahne_.belge().kalem(yer_);
    const BantTanimi* b = sahne_.belge().bant(yer_.bant);
    if (!k || !b)
        return;
    const QRectF alan(QPointF(0, 0), boyut_);
    const QString metin = TasarimMetni(*k);
    if (sahne_.belge().sayfa().metin) {
        // Dot-matrix pages: one fixed-width character per cell.
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPixelSize(14);
        f.setBold(k->yazi && k->yazi->kalin);
        f.setItalic(k->yazi && k->yazi->italik);
        f.setUnderline(k->yazi && k->yazi->altiCizili);
        p->setFont(f);
        p->setPen(Qt::black);
        p->drawText(alan, int(Qt::AlignLeft | Qt::AlignVCenter), metin);
    } else {
        // Drawn by the engine's page painter, as it prints.
        CiktiSayfasi sayfa;
        // The item is drawn as a page of its own size in layout units (at least 0.1), holding only
        // this item, and SayfaCiz paints that page into the item's pixel box.
        sayfa.genislik = std::max(0.1, k->genislik);
        sayfa.yukseklik = std::max(0.1, k->yukseklik);
        const QRectF kutu(0, 0, sayfa.genislik, sayfa.yukseklik);
        bool cizildi = true;
        switch (k->tur) {
        case KalemTuru::Sekil: sayfa.ogeler.push_back(CizilenSekil{kutu, k->sekil, k->dolguRengi, k->cizgiRengi, k->cizgiKalinligi}); break;
        case KalemTuru::Resim: sayfa.ogeler.push_back(CizilenResim{kutu, QImage::fromData(k->resim), k->ortala, k->sigdir}); break;
        case KalemTuru::Barkod:
        case KalemTuru::VeriBarkod: {
            // A data barcode shows a sample code of its type.
            const QString kod = k->tur == KalemTuru::Barkod ? (k->barkod.kod.isEmpty() ? k->metin : k->barkod.kod)
                                                            : QStringLiteral("12345678");
            cizildi = BarkodCiz(k->barkod.tip, kod, k->barkod.kodGoster, kutu, sayfa.ogeler);
            break;
        }
        default: cizildi = false;
        }
        // Anything not drawn as a picture falls back to text: text kinds, unrecognised kinds, and
        // barcodes that BarkodCiz fails to draw. A failed barcode shows "ERROR: " and its code in
        // red.
        if (!cizildi) {
            CizilenMetin m;
            m.kutu = kutu;
            const bool barkod = k->tur == KalemTuru::Barkod || k->tur == KalemTuru::VeriBarkod;
            m.metin = barkod ? QStringLiteral("ERROR: ") + k->barkod.kod : metin;
            // An item without its own font uses its band's font.
            m.yazi = k->yazi ? *k->yazi : b->yazi;
            if (barkod)
                m.yazi.renk = Qt::red;
            m.zemin = k->renk;
            m.hizalama = k->hizalama;
            m.kaydirma = k->kaydirma || k->tur == KalemTuru::CokSatirliMetin;
            m.cerceve = k->cerceve;
            if (k->tur == KalemTuru::DikeyMetin || k->tur == KalemTuru::VeriDikeyMetin)
                m.derece = k->derece;
            sayfa.ogeler.push_back(m);
        }
        SayfaCiz(*p, sayfa, alan);
    }
    p->setPen(QPen(QColor(150, 170, 200), 0, Qt::DotLine));
    p->setBrush(Qt::NoBrush);
    p->drawRect(alan);
    if (isSelected()) {
        // The first item in the document selection gets blue handles; other selected items get
        // black ones.
        const bool ilk = !sahne_.belge().secim().isEmpty() && sahne_.belge().secim().front() == yer_;
        p->setPen(QPen(Qt::black, 0));
        p->setBrush(ilk ? QColor(0, 90, 220) : QColor(Qt::black));
        for (int i = 0; i < 8; ++i)
            p->drawRect(tutamakKutusu(i));
    }
}

QRectF DizaynOgesi::tutamakKutusu(int i) const
{
    const double w = boyut_.width(), h = boyut_.height();
    // Handles run clockwise from the top-left: 0 top-left, 1 top, 2 top-right, 3 right, 4
    // bottom-right, 5 bottom, 6 bottom-left, 7 left.
    static const double xs[8] = {0, 0.5, 1, 1, 1, 0.5, 0, 0};
    static const double ys[8] = {0, 0, 0, 0.5, 1, 1, 1, 0.5};
    return QRectF(xs[i] * w - TutamakBoyu / 2, ys[i] * h - TutamakBoyu / 2, TutamakBoyu, TutamakBoyu);
}

int DizaynOgesi::tutamak(const QPointF& p) const
{
    if (!isSelected())
        return -1;
    for (int i = 0; i < 8; ++i)
        if (tutamakKutusu(i).adjusted(-1, -1, 1, 1).contains(p))
            return i;
    return -1;
}

double DizaynOgesi::yapis(double v) const
{
    const double g = sahne_.izgara();
    // With a grid of 5, a value of 12.6 snaps to 15.
    return std::round(v / g) * g;
}

QVariant DizaynOgesi::itemChange(GraphicsItemChange degisim, const QVariant& deger)
{
    // Drag positions snap to whole cells on text pages and to the grid otherwise.
    if (degisim == ItemPositionChange && scene()) {
        const QPointF p = deger.toPointF();
        const RaporSayfasi& s = sahne_.belge().sayfa();
        if (s.metin)
            return QPointF(std::round(p.x() / YatayPiksel(s)) * YatayPiksel(s), std::round(p.y() / DikeyPiksel(s)) * DikeyPiksel(s));
        return QPointF(yapis(p.x()), yapis(p.y()));
    }
    return QGraphicsObject::itemChange(degisim, deger);
}

void DizaynOgesi::hoverMoveEvent(QGraphicsSceneHoverEvent* olay)
{
    static const Qt::CursorShape imlecler[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeHorCursor,  Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    const int t = tutamak(olay->pos());
    if (t >= 0)
        setCursor(imlecler[t]);
    else
        unsetCursor();
    QGraphicsObject::hoverMoveEvent(olay);
}

void DizaynOgesi::mousePressEvent(QGraphicsSceneMouseEvent* olay)
{
    // A left press on a handle starts a resize from the box as it was at the press. Any other
    // press goes to the base class for a normal move or select.
    tutulan_ = olay->button() == Qt::LeftButton ? tutamak(olay->pos()) : -1;
    if (tutulan_ >= 0) {
        baslangic_ = kutu();
        olay->accept();
        return;
    }
    QGraphicsObject::mousePressEvent(olay);
}

void DizaynOgesi::mouseMoveEvent(QGraphicsSceneMouseEvent* olay)
{
    if (tutulan_ < 0) {
        QGraphicsObject::mouseMoveEvent(olay);
        return;
    }
    // Sizing by a handle: the edges it holds follow the mouse, on the grid.
    const QPointF m = mapToParent(olay->pos());
    const RaporSayfasi& s = sahne_.belge().sayfa();
    auto x = [&](double v) { return s.metin ? std::round(v / YatayPiksel(s)) * YatayPiksel(s) : yapis(v); };
    auto y = [&](double v) { return s.metin ? std::round(v / DikeyPiksel(s)) * DikeyPiksel(s) : yapis(v); };
    QRectF r = baslangic_;
    const int t = tutulan_;
    // Handle 0 moves the left and top edges; handle 3 moves only the right edge. Each moved edge
    // stays at least 1 px from the opposite edge.
    if (t == 0 || t == 6 || t == 7)
        r.setLeft(std::min(x(m.x()), r.right() - 1));
    if (t == 2 || t == 3 || t == 4)
        r.setRight(std::max(x(m.x()), r.left() + 1));
    if (t == 0 || t == 1 || t == 2)
        r.setTop(std::min(y(m.y()), r.bottom() - 1));
    if (t == 4 || t == 5 || t == 6)
        r.setBottom(std::max(y(m.y()), r.top() + 1));
    // Notifications are off while the top-left is set, so this already-snapped position does not
    // also go through itemChange.
    setFlag(ItemSendsGeometryChanges, false);
    setPos(r.topLeft());
    setFlag(ItemSendsGeometryChanges, true);
    boyutAyarla(r.size());
}

void DizaynOgesi::mouseReleaseEvent(QGraphicsSceneMouseEvent* olay)
{
    // Ending a handle resize is accepted here. The document is updated by the scene's
    // mouseReleaseEvent through geometriBitti.
    if (tutulan_ >= 0) {
        tutulan_ = -1;
        olay->accept();
        return;
    }
    QGraphicsObject::mouseReleaseEvent(olay);
}

// ---- the view ------------------------------------------------------------------------------

DizaynGorunumu::DizaynGorunumu(DizaynSahnesi* sahne, QWidget* ebeveyn) : QGraphicsView(sahne, ebeveyn), sahne_(sahne)
{
    setObjectName(QStringLiteral("DizaynGorunumu"));
    setDragMode(RubberBandDrag);
    // The rubber band selects every item it touches, not only those fully inside it.
    setRubberBandSelectionMode(Qt::IntersectsItemShape);
    // Full updates keep the viewport-fixed rulers from drawForeground from smearing while
    // scrolling.
    setViewportUpdateMode(FullViewportUpdate);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
}

void DizaynGorunumu::yakinlikAyarla(double oran)
{
    // The same 0.25..4.0 limits as the preview window. The transform is replaced, not multiplied,
    // so zoom steps do not build up error.
    yakinlik_ = std::clamp(oran, 0.25, 4.0);
    setTransform(QTransform::fromScale(yakinlik_, yakinlik_));
}

void DizaynGorunumu::wheelEvent(QWheelEvent* olay)
{
    if (olay->modifiers() & Qt::ControlModifier) {
        // Ctrl+wheel zooms in by 1.25 or out by 0.8; a plain wheel scrolls.
        yakinlikAyarla(yakinlik_ * (olay->angleDelta().y() > 0 ? 1.25 : 0.8));
        olay->accept();
        return;
    }
    QGraphicsView::wheelEvent(olay);
}

void DizaynGorunumu::keyPressEvent(QKeyEvent* olay)
{
    DizaynBelgesi& belge = sahne_->belge();
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    const bool shift = olay->modifiers() & Qt::ShiftModifier;
    int dx = 0, dy = 0;
    switch (olay->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Escape:
        // Escape with an item selected moves the selection up to that item's band. With a band
        // selected, or nothing selected, Escape goes to the default handling.
        if (!belge.secim().isEmpty() && !belge.secim().front().bantMi()) {
            sahne_->clearSelection();
            belge.secimAyarla({KalemYeri{belge.secim().front().bant, -1}});
            olay->accept();
            return;
        }
        break;
    default: break;
    }
    // Ctrl+arrow moves the selection by 1 step and Ctrl+Shift+arrow by 5. Shift+arrow resizes by
    // 1. Plain arrows go to QGraphicsView.
    if ((dx || dy) && (ctrl || shift) && !belge.secim().isEmpty()) {
        if (ctrl) {
            const int adim = shift ? 5 : 1;
            sahne_->kaydir(dx * adim, dy * adim);
        } else {
            sahne_->boyutlandir(dx, dy);
        }
        olay->accept();
        return;
    }
    QGraphicsView::keyPressEvent(olay);
}

void DizaynGorunumu::drawForeground(QPainter* p, const QRectF&)
{
    // No rulers when cetvel is off or on text pages.
    if (!cetvel || sahne_->belge().sayfa().metin)
        return;
    // Millimetre rulers along the top and left edges of what is shown.
    p->save();
    // Drawn in viewport pixels, so the rulers stay on the view's edges while scrolling and
    // zooming.
    p->resetTransform();
    const int kalinlik = 18;
    const QRect vp = viewport()->rect();
    p->fillRect(QRect(0, 0, vp.width(), kalinlik), QColor(250, 250, 235));
    p->fillRect(QRect(0, 0, kalinlik, vp.height()), QColor(250, 250, 235));
    p->setPen(QColor(80, 80, 80));
    QFont f = p->font();
    f.setPixelSize(9);
    p->setFont(f);
    const double mm = 96 / 25.4;
    const QPointF sol = mapToScene(QPoint(0, 0)), sag = mapToScene(vp.bottomRight());
    // One tick per millimetre from the scene origin across the visible range: 10 px every 10 mm, 6
    // px every 5 mm, 3 px otherwise. Labels are in centimetres, so i = 30 draws a 10 px tick
    // labelled 3.
    for (int i = int(std::floor(sol.x() / mm)); i <= int(std::ceil(sag.x() / mm)); ++i) {
        const int x = mapFromScene(QPointF(i * mm, 0)).x();
        const int boy = i % 10 == 0 ? 10 : (i % 5 == 0 ? 6 : 3);
        p->drawLine(x, kalinlik - boy, x, kalinlik);
        if (i % 10 == 0 && i >= 0)
            p->drawText(x + 2, 9, QString::number(i / 10));
    }
    for (int i = int(std::floor(sol.y() / mm)); i <= int(std::ceil(sag.y() / mm)); ++i) {
        const int y = mapFromScene(QPointF(0, i * mm)).y();
        const int boy = i % 10 == 0 ? 10 : (i % 5 == 0 ? 6 : 3);
        p->drawLine(kalinlik - boy, y, kalinlik, y);
        if (i % 10 == 0 && i >= 0)
            p->drawText(1, y + 10, QString::number(i / 10));
    }
    p->restore();
}

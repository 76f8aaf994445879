#include "reports/RaporSayfalari.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

QFont YaziYap(const YaziTanimi& y)
{
    QFont f(y.aile);
    f.setPointSizeF(y.boyut > 0 ? y.boyut : 9);
    f.setBold(y.kalin);
    f.setItalic(y.italik);
    f.setUnderline(y.altiCizili);
    f.setStrikeOut(y.ustuCizili);
    return f;
}

namespace {

Qt::Alignment hiza(Hizalama h)
{
    switch (h) {
    case Hizalama::Sag: return Qt::AlignRight | Qt::AlignVCenter;
    case Hizalama::Orta: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Hizalama::Sol: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Painting in page pixels at the device's resolution, so that fonts given
// in points come out at their size before the page is scaled to the target.
//
// A long list draws hundreds of thousands of texts, and every change of the
// painter's state costs the PDF engine a reset of its graphics state in the
// page stream (which is then compressed): the font is built once per style
// and set only when it changes, the pen likewise, and a text is not wrapped
// in save/restore nor clipped by hand (drawText clips a text to its box
// itself when, and only when, the text overflows it).
struct Cizici {
    QPainter& p;
    double mm;  // device pixels per millimetre
    mutable std::optional<YaziTanimi> yazi_;  // the style the painter's font was made from

    void yaziKur(const YaziTanimi& y) const
    {
        const bool ayniYazi = yazi_ && yazi_->aile == y.aile && yazi_->boyut == y.boyut && yazi_->kalin == y.kalin
                              && yazi_->italik == y.italik && yazi_->altiCizili == y.altiCizili
                              && yazi_->ustuCizili == y.ustuCizili;
        if (!ayniYazi)
            p.setFont(YaziYap(y));
        if (!yazi_ || p.pen().style() != Qt::SolidLine || p.pen().color() != y.renk || p.pen().widthF() != 1.0
            || p.pen().brush().style() != Qt::SolidPattern)
            p.setPen(y.renk);
        yazi_ = y;
    }

    QRectF r(const QRectF& k) const { return {k.x() * mm, k.y() * mm, k.width() * mm, k.height() * mm}; }
    double nokta(double pt) const { return pt * mm * 25.4 / 72.0; }

    void operator()(const CizilenKutu& k) const { p.fillRect(r(k.kutu), k.renk); }

    void operator()(const CizilenMetin& m) const
    {
        const QRectF kutu = r(m.kutu);
        if (m.zemin.isValid())
            p.fillRect(kutu, m.zemin);
        yaziKur(m.yazi);
        if (m.derece % 360 != 0) {
            // Rotated about the box's centre; the text keeps its own length.
            p.save();
            p.translate(kutu.center());
            p.rotate(-m.derece);
            const bool dik = (qAbs(m.derece) % 180) == 90;
            const QSizeF boyut = dik ? QSizeF(kutu.height(), kutu.width()) : kutu.size();
            p.drawText(QRectF(QPointF(-boyut.width() / 2, -boyut.height() / 2), boyut), int(hiza(m.hizalama)), m.metin);
            p.restore();
        } else if (!m.metin.isEmpty()) {
            // drawText clips to its rectangle unless told otherwise; items
            // that are not clipped (auto-sized, dot-matrix lines) must not be.
            int bayrak = int(hiza(m.hizalama));
            if (!m.kirp)
                bayrak |= Qt::TextDontClip;
            if (m.kaydirma)
                bayrak = (bayrak & ~Qt::AlignVCenter) | Qt::AlignTop | Qt::TextWordWrap;
            p.drawText(kutu, bayrak, m.metin);
        }
        if (m.cerceve.herhangi()) {
            p.save();
            QPen kalem(m.cerceve.renk, nokta(m.cerceve.kalinlik));
            p.setPen(kalem);
            if (m.cerceve.ust)
                p.drawLine(kutu.topLeft(), kutu.topRight());
            if (m.cerceve.alt)
                p.drawLine(kutu.bottomLeft(), kutu.bottomRight());
            if (m.cerceve.sol)
                p.drawLine(kutu.topLeft(), kutu.bottomLeft());
            if (m.cerceve.sag)
                p.drawLine(kutu.topRight(), kutu.bottomRight());
            p.restore();
        }
    }

    void operator()(const CizilenSekil& s) const
    {
        const QRectF kutu = r(s.kutu);
        p.save();
        p.setPen(s.cizgi.isValid() ? QPen(s.cizgi, nokta(s.kalinlik)) : QPen(Qt::NoPen));
        p.setBrush(s.dolgu.isValid() ? QBrush(s.dolgu) : QBrush(Qt::NoBrush));
        switch (s.sekil) {
        case SekilTuru::Dikdortgen: p.drawRect(kutu); break;
        case SekilTuru::Cember: p.drawEllipse(kutu); break;
        case SekilTuru::DikeyCizgi:
            p.drawLine(QPointF(kutu.center().x(), kutu.top()), QPointF(kutu.center().x(), kutu.bottom()));
            break;
        case SekilTuru::YatayCizgi:
            p.drawLine(QPointF(kutu.left(), kutu.center().y()), QPointF(kutu.right(), kutu.center().y()));
            break;
        case SekilTuru::AltUstCizgi:
            p.drawLine(kutu.topLeft(), kutu.topRight());
            p.drawLine(kutu.bottomLeft(), kutu.bottomRight());
            break;
        case SekilTuru::SagSolCizgi:
            p.drawLine(kutu.topLeft(), kutu.bottomLeft());
            p.drawLine(kutu.topRight(), kutu.bottomRight());
            break;
        }
        p.restore();
    }

    void operator()(const CizilenResim& c) const
    {
        if (c.resim.isNull())
            return;
        const QRectF kutu = r(c.kutu);
        if (c.sigdir) {
            p.drawImage(kutu, c.resim);
            return;
        }
        // Natural size at 96 dpi, centred or from the top left, clipped.
        QSizeF boyut(c.resim.width() * mm * 25.4 / 96.0, c.resim.height() * mm * 25.4 / 96.0);
        QRectF yer(kutu.topLeft(), boyut);
        if (c.ortala)
            yer.moveCenter(kutu.center());
        p.save();
        p.setClipRect(kutu, Qt::IntersectClip);
        p.drawImage(yer, c.resim);
        p.restore();
    }
};

}  // namespace

void SayfaCiz(QPainter& p, const CiktiSayfasi& sayfa, const QRectF& hedef)
{
    const double dpi = p.device() ? p.device()->logicalDpiX() : 96.0;
    const double mm = dpi / 25.4;
    p.save();
    p.translate(hedef.topLeft());
    p.scale(hedef.width() / (sayfa.genislik * mm), hedef.height() / (sayfa.yukseklik * mm));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const Cizici ciz{p, mm};
    for (const auto& oge : sayfa.ogeler)
        std::visit(ciz, oge);
    p.restore();
}

QImage SayfaResmi(const CiktiSayfasi& sayfa, double dpi)
{
    const double mm = dpi / 25.4;
    QImage resim(qMax(1, qRound(sayfa.genislik * mm)), qMax(1, qRound(sayfa.yukseklik * mm)), QImage::Format_RGB32);
    resim.setDotsPerMeterX(qRound(dpi / 0.0254));
    resim.setDotsPerMeterY(qRound(dpi / 0.0254));
    resim.fill(Qt::white);
    QPainter p(&resim);
    SayfaCiz(p, sayfa, QRectF(0, 0, resim.width(), resim.height()));
    return resim;
}

namespace {

const QImage& olcuYuzeyi()
{
    static const QImage yuzey = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(OlcuDpi / 0.0254));
        i.setDotsPerMeterY(qRound(OlcuDpi / 0.0254));
        return i;
    }();
    return yuzey;
}

}  // namespace

const QPaintDevice* OlcuYuzeyi()
{
    return &olcuYuzeyi();
}

QFont OlcuYazisi(const YaziTanimi& yazi)
{
    return QFont(YaziYap(yazi), &olcuYuzeyi());
}

double MetinGenisligi(const YaziTanimi& yazi, const QString& metin)
{
    const QFontMetricsF fm(YaziYap(yazi), &olcuYuzeyi());
    double en = 0;
    for (const QString& satir : metin.split(QLatin1Char('\n')))
        en = std::max(en, fm.horizontalAdvance(satir));
    return en * 25.4 / OlcuDpi;
}

double SarilmisYukseklik(const YaziTanimi& yazi, const QString& metin, double genislik)
{
    const QFontMetricsF fm(YaziYap(yazi), &olcuYuzeyi());
    const double px = genislik * OlcuDpi / 25.4;
    const QRectF r = fm.boundingRect(QRectF(0, 0, px, 1e9), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), metin);
    return r.height() * 25.4 / OlcuDpi;
}

QStringList KesilenMetinler(const CiktiSayfasi& sayfa)
{
    constexpr double Pay = 0.05;  // mm: anti-aliasing, not a cut character
    QStringList kesilen;
    for (const auto& oge : sayfa.ogeler) {
        const auto* m = std::get_if<CizilenMetin>(&oge);
        if (!m || !m->kirp || m->derece % 360 != 0 || m->metin.isEmpty())
            continue;
        const bool sigmaz = m->kaydirma
                                ? SarilmisYukseklik(m->yazi, m->metin, m->kutu.width()) > m->kutu.height() + Pay
                                      || MetinGenisligi(m->yazi, m->metin.split(QLatin1Char(' ')).first()) > m->kutu.width() + Pay
                                : MetinGenisligi(m->yazi, m->metin) > m->kutu.width() + Pay;
        if (sigmaz)
            kesilen << m->metin;
    }
    return kesilen;
}

QStringList SayfaMetinleri(const CiktiSayfasi& sayfa)
{
    QStringList s;
    for (const auto& oge : sayfa.ogeler)
        if (const auto* m = std::get_if<CizilenMetin>(&oge))
            s << m->metin;
    return s;
}

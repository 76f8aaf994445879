/*
 * Keeps the designer's open document: the report model, the page shown, the selection, the file
 * name and a QUndoStack. Every edit goes through degistir, which edits a copy of the model and
 * pushes a command holding the whole model before and after. Undo and redo restore one of those
 * snapshots through durumaDon, which emits the change signals. The free functions below edit the
 * model itself: new designs, bands inserted in band order, invoice layout kept as page hints,
 * alignment of rectangles and numbering.
 */
#include "reports/DizaynBelgesi.h"

#include <QUndoCommand>

#include <algorithm>

namespace {

// One step of the history: the design before and after, with the page shown
// and the selection, so undo puts the user back where the change was made.
class DizaynKomutu : public QUndoCommand {
public:
    // QUndoStack::push calls redo at once, so pushing this command is what applies sonra_ to the
    // document.
    DizaynKomutu(DizaynBelgesi& belge, const QString& ad, RaporTanimi once, RaporTanimi sonra, int sayfa,
                 QList<KalemYeri> oncekiSecim, QList<KalemYeri> sonrakiSecim, int birlesme)
        : QUndoCommand(ad), belge_(belge), once_(std::move(once)), sonra_(std::move(sonra)), sayfa_(sayfa),
          oncekiSecim_(std::move(oncekiSecim)), sonrakiSecim_(std::move(sonrakiSecim)), birlesme_(birlesme)
    {
    }
    void undo() override { belge_.durumaDon(once_, sayfa_, oncekiSecim_); }
    void redo() override { belge_.durumaDon(sonra_, sayfa_, sonrakiSecim_); }
    int id() const override { return birlesme_; }
    // QUndoStack only offers a merge when both ids are equal and not -1. A run of edits with the
    // same name on the same page then becomes one step that keeps the first once_ and the latest
    // sonra_. The cast relies on only this class using those ids.
    bool mergeWith(const QUndoCommand* diger) override
    {
        const auto* d = static_cast<const DizaynKomutu*>(diger);
        if (d->sayfa_ != sayfa_ || d->text() != text())
            return false;
        sonra_ = d->sonra_;
        sonrakiSecim_ = d->sonrakiSecim_;
        return true;
    }

private:
    DizaynBelgesi& belge_;
    RaporTanimi once_, sonra_;
    int sayfa_;
    QList<KalemYeri> oncekiSecim_, sonrakiSecim_;
    int birlesme_;
};

// Rank used to insert a new band in its place. AltDetay and Cocuk share rank 5; an unlisted type
// ranks as a detail band.
int bantSirasi(BantTuru t)
{
    switch (t) {
    case BantTuru::Baslik: return 0;
    case BantTuru::SayfaBasligi: return 1;
    case BantTuru::KolonBasligi: return 2;
    case BantTuru::GrupBasligi: return 3;
    case BantTuru::Detay: return 4;
    case BantTuru::AltDetay: return 5;
    case BantTuru::Cocuk: return 5;
    case BantTuru::GrupAltligi: return 6;
    case BantTuru::Ozet: return 7;
    case BantTuru::SayfaAltligi: return 8;
    }
    return 4;
}

// Ten significant digits in 'g' form, so 75.0 is written as "75".
QString sayiYazi(double d) { return QString::number(d, 'g', 10); }

}  // namespace

// The saved/unsaved state follows the undo stack, including undo steps back to the point of the
// last save.
DizaynBelgesi::DizaynBelgesi(QObject* ebeveyn) : QObject(ebeveyn)
{
    rapor_ = YeniDizayn(false);
    connect(&yigin_, &QUndoStack::cleanChanged, this, [this] { emit dosyaDegisti(); });
}

// Indices out of range and the page already shown are ignored. The selection is cleared because
// its band indices belong to the page that was shown.
void DizaynBelgesi::sayfaSec(int no)
{
    if (no < 0 || no >= int(rapor_.sayfalar.size()) || no == sayfaNo_)
        return;
    sayfaNo_ = no;
    secim_.clear();
    emit sayfaDegisti();
    emit tasarimDegisti();
    emit secimDegisti();
}

// A loaded design starts with empty history and counts as saved.
void DizaynBelgesi::yukle(RaporTanimi rapor, const QString& dosya)
{
    rapor_ = std::move(rapor);
    dosya_ = dosya;
    sayfaNo_ = 0;
    secim_.clear();
    yigin_.clear();
    yigin_.setClean();
    emit sayfaDegisti();
    emit tasarimDegisti();
    emit secimDegisti();
    emit dosyaDegisti();
}

// If the write fails, the file name and clean state stay as they were.
bool DizaynBelgesi::kaydet(const QString& dosya)
{
    if (!RaporDosyasiYaz(rapor_, dosya))
        return false;
    dosya_ = dosya;
    yigin_.setClean();
    emit dosyaDegisti();
    return true;
}

// An edit that leaves the model equal returns false and pushes nothing, so it adds no undo step.
bool DizaynBelgesi::degistir(const QString& ad, const std::function<void(RaporTanimi&)>& is, int birlesme)
{
    RaporTanimi yeni = rapor_;
    const QList<KalemYeri> onceki = secim_;
    is(yeni);
    if (yeni == rapor_)
        return false;
    // Objects removed from the design leave the selection.
    QList<KalemYeri> sonraki;
    // Uses the shown page, or the last page if the edit removed pages from the end.
    const RaporSayfasi& s = yeni.sayfalar.at(std::min<size_t>(sayfaNo_, yeni.sayfalar.size() - 1));
    // A band entry survives while its band exists; an item entry also needs its item index to
    // still be in range.
    for (const auto& y : secim_)
        if (y.bant >= 0 && y.bant < int(s.bantlar.size())
            && (y.bantMi() || y.kalem < int(s.bantlar[y.bant].kalemler.size())))
            sonraki << y;
    yigin_.push(new DizaynKomutu(*this, ad, rapor_, std::move(yeni), sayfaNo_, onceki, sonraki, birlesme));
    return true;
}

bool DizaynBelgesi::secilenleriDegistir(const QString& ad, const std::function<void(KalemTanimi&)>& kalem,
                                        const std::function<void(BantTanimi&)>& bant, int birlesme)
{
    // Copies are taken because the lambda runs later, inside degistir.
    const QList<KalemYeri> secim = secim_;
    const int no = sayfaNo_;
    return degistir(ad, [&](RaporTanimi& r) {
        RaporSayfasi& s = r.sayfalar[no];
        for (const auto& y : secim) {
            if (y.bant < 0 || y.bant >= int(s.bantlar.size()))
                continue;
            BantTanimi& b = s.bantlar[y.bant];
            if (y.bantMi()) {
                if (bant)
                    bant(b);
            } else if (y.kalem < int(b.kalemler.size()) && kalem) {
                kalem(b.kalemler[y.kalem]);
            }
        }
    }, birlesme);
}

void DizaynBelgesi::secimAyarla(const QList<KalemYeri>& secim)
{
    if (secim == secim_)
        return;
    secim_ = secim;
    emit secimDegisti();
}

const KalemTanimi* DizaynBelgesi::kalem(const KalemYeri& y) const
{
    const BantTanimi* b = bant(y.bant);
    return b && y.kalem >= 0 && y.kalem < int(b->kalemler.size()) ? &b->kalemler[y.kalem] : nullptr;
}

const BantTanimi* DizaynBelgesi::bant(int no) const
{
    return no >= 0 && no < int(sayfa().bantlar.size()) ? &sayfa().bantlar[no] : nullptr;
}

// sayfaBaska must be worked out before rapor_ is replaced. A change in the page count also counts
// as a page change, and the page index is clamped to the restored pages.
void DizaynBelgesi::durumaDon(const RaporTanimi& rapor, int sayfaNo, const QList<KalemYeri>& secim)
{
    const bool sayfaBaska = sayfaNo != sayfaNo_ || rapor.sayfalar.size() != rapor_.sayfalar.size();
    rapor_ = rapor;
    sayfaNo_ = std::clamp(sayfaNo, 0, int(rapor_.sayfalar.size()) - 1);
    secim_ = secim;
    if (sayfaBaska)
        emit sayfaDegisti();
    emit tasarimDegisti();
    emit secimDegisti();
}

// ---- edits of the model -------------------------------------------------------------

RaporSayfasi YeniDizaynSayfasi(bool metin, int no)
{
    RaporSayfasi s;
    s.metin = metin;
    s.ad = QStringLiteral("Report%1").arg(no);
    if (metin) {
        s.kagitBoyutu = QStringLiteral("Custom");
        s.genislik = 80;
        s.yukseklik = 66;
        s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 0;
    }
    BantTanimi detay;
    detay.tur = BantTuru::Detay;
    detay.ad = QStringLiteral("Detay");
    detay.yukseklik = metin ? 1 : 6;
    s.bantlar.push_back(detay);
    return s;
}

RaporTanimi YeniDizayn(bool metin)
{
    RaporTanimi r;
    r.sayfalar.push_back(YeniDizaynSayfasi(metin, 1));
    return r;
}

// Returns the first free Bant<n>, e.g. Bant3 when Bant1 and Bant2 exist.
QString YeniBantAdi(const RaporSayfasi& sayfa)
{
    for (int i = 1;; ++i) {
        const QString ad = QStringLiteral("Bant%1").arg(i);
        if (!sayfa.bant(ad))
            return ad;
    }
}

// Returns the first band of that type if one exists. Otherwise it inserts before the first band of
// higher rank, e.g. a GrupBasligi goes before Detay. The returned reference is only valid until
// the next insert into bantlar.
BantTanimi& BantVarEt(RaporSayfasi& sayfa, BantTuru tur)
{
    for (auto& b : sayfa.bantlar)
        if (b.tur == tur)
            return b;
    BantTanimi b;
    b.tur = tur;
    b.yukseklik = sayfa.metin ? 1 : 10;
    auto yer = std::find_if(sayfa.bantlar.begin(), sayfa.bantlar.end(),
                            [&](const BantTanimi& x) { return bantSirasi(x.tur) > bantSirasi(tur); });
    return *sayfa.bantlar.insert(yer, b);
}

// Hints that are missing or unreadable fall back to values taken from the layout: start = top
// margin + page header height, area = detail height, and 20 line rows.
FaturaAyarlari FaturaAyarlariOku(const RaporSayfasi& s)
{
    FaturaAyarlari a;
    a.kagitYuksekligi = s.yukseklik;
    const BantTanimi* baslik = s.bant(BantTuru::SayfaBasligi);
    const BantTanimi* detay = s.bant(BantTuru::Detay);
    bool ok = false;
    a.baslangic = s.ipucu.deger(QStringLiteral("HAREKETBASLANGIC")).toDouble(&ok);
    if (!ok)
        a.baslangic = s.ustBosluk + (baslik ? baslik->yukseklik : 0);
    a.alanYuksekligi = s.ipucu.deger(QStringLiteral("HAREKETALANIYUKSEKLIK")).toDouble(&ok);
    if (!ok)
        a.alanYuksekligi = detay ? detay->yukseklik : 0;
    a.hareketSayisi = s.ipucu.deger(QStringLiteral("HAREKETSAYISI")).toInt(&ok);
    if (!ok)
        a.hareketSayisi = 20;
    return a;
}

// The header height is derived from the start, e.g. start 75 with top margin 5 gives a header of
// 70. On a text page the footer takes what is left, e.g. 66 − 15 − 35 − 1 − 1 = 14. A named paper
// size becomes Custom when its height (its width if landscape) differs from the given height.
void FaturaAyarlariYaz(RaporSayfasi& s, const FaturaAyarlari& a)
{
    s.ipucu.ayarla(QStringLiteral("HAREKETBASLANGIC"), sayiYazi(a.baslangic));
    s.ipucu.ayarla(QStringLiteral("HAREKETALANIYUKSEKLIK"), sayiYazi(a.alanYuksekligi));
    const double baslik = a.baslangic - s.ustBosluk;
    BantVarEt(s, BantTuru::SayfaBasligi).yukseklik = baslik;
    BantVarEt(s, BantTuru::Detay).yukseklik = a.alanYuksekligi;
    s.yukseklik = a.kagitYuksekligi;
    if (s.metin) {
        BantVarEt(s, BantTuru::SayfaAltligi).yukseklik =
            a.kagitYuksekligi - baslik - a.alanYuksekligi - s.ustBosluk - s.altBosluk;
        // One line row per line of the area.
        s.ipucu.ayarla(QStringLiteral("HAREKETSAYISI"), sayiYazi(a.alanYuksekligi));
    } else {
        double g = 0, y = 0;
        if (KagitOlcusu(s.kagitBoyutu, g, y) && (s.yatay ? g : y) != a.kagitYuksekligi)
            s.kagitBoyutu = QStringLiteral("Custom");
        s.ipucu.ayarla(QStringLiteral("HAREKETSAYISI"), QString::number(a.hareketSayisi));
    }
}

// The presets agree with FaturaAyarlariOku: each start is top margin plus header height (1 + 15 =
// 16, 5 + 70 = 75).
void FaturaSayfasiKur(RaporSayfasi& s)
{
    if (s.metin) {
        s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 1;
        BantVarEt(s, BantTuru::SayfaBasligi).yukseklik = 15;
        BantVarEt(s, BantTuru::Detay).yukseklik = 35;
        BantVarEt(s, BantTuru::SayfaAltligi).yukseklik = 10;
        s.ipucu.ayarla(QStringLiteral("HAREKETBASLANGIC"), QStringLiteral("16"));
        s.ipucu.ayarla(QStringLiteral("HAREKETALANIYUKSEKLIK"), QStringLiteral("35"));
        s.ipucu.ayarla(QStringLiteral("HAREKETSAYISI"), QStringLiteral("35"));
        return;
    }
    s.kagitBoyutu = QStringLiteral("Custom");
    s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 5;
    BantVarEt(s, BantTuru::SayfaBasligi).yukseklik = 70;
    BantVarEt(s, BantTuru::Detay).yukseklik = 200;
    s.ipucu.ayarla(QStringLiteral("HAREKETBASLANGIC"), QStringLiteral("75"));
    s.ipucu.ayarla(QStringLiteral("HAREKETALANIYUKSEKLIK"), QStringLiteral("200"));
    s.ipucu.ayarla(QStringLiteral("HAREKETSAYISI"), QStringLiteral("40"));
}

// Minimum number of selected rectangles each command needs; Hizala does nothing below it.
int HizaIcinGereken(HizaKomutu k)
{
    switch (k) {
    case HizaKomutu::YatayOrtala:
    case HizaKomutu::DikeyOrtala: return 1;
    case HizaKomutu::YatayEsitAralik:
    case HizaKomutu::DikeyEsitAralik: return 3;
    default: return 2;
    }
}

// The first rectangle is the reference for edge and centre alignment. Centring moves the whole
// group as one, keeping the spacing between rectangles.
void Hizala(std::vector<QRectF>& k, HizaKomutu komut, const QSizeF& ebeveyn)
{
    if (int(k.size()) < HizaIcinGereken(komut))
        return;
    const QRectF ref = k.front();
    auto esitAralik = [&](bool yatay) {
        std::vector<QRectF*> sirali;
        for (auto& r : k)
            sirali.push_back(&r);
        std::stable_sort(sirali.begin(), sirali.end(),
                         [&](QRectF* a, QRectF* b) { return yatay ? a->left() < b->left() : a->top() < b->top(); });
        const double ilk = yatay ? sirali.front()->left() : sirali.front()->top();
        const double son = yatay ? sirali.back()->left() : sirali.back()->top();
        // The first and last rectangles stay put. Each one between them is placed one step after
        // the previous, already moved one, e.g. lefts 0, 10, 40 give a step of 20, so the middle
        // moves to 20.
        const double adim = (son - ilk) / double(sirali.size() - 1);
        for (size_t i = 1; i + 1 < sirali.size(); ++i) {
            if (yatay)
                sirali[i]->moveLeft(sirali[i - 1]->left() + adim);
            else
                sirali[i]->moveTop(sirali[i - 1]->top() + adim);
        }
    };
    auto ortala = [&](bool yatay) {
        QRectF grup = k.front();
        for (const auto& r : k)
            grup = grup.united(r);
        const double kay = yatay ? (ebeveyn.width() - grup.width()) / 2 - grup.left()
                                 : (ebeveyn.height() - grup.height()) / 2 - grup.top();
        for (auto& r : k)
            r.translate(yatay ? kay : 0, yatay ? 0 : kay);
    };
    switch (komut) {
    case HizaKomutu::Sol: for (auto& r : k) r.moveLeft(ref.left()); break;
    case HizaKomutu::Sag: for (auto& r : k) r.moveRight(ref.right()); break;
    case HizaKomutu::Ust: for (auto& r : k) r.moveTop(ref.top()); break;
    case HizaKomutu::Alt: for (auto& r : k) r.moveBottom(ref.bottom()); break;
    case HizaKomutu::YatayMerkez: for (auto& r : k) r.moveLeft(ref.center().x() - r.width() / 2); break;
    case HizaKomutu::DikeyMerkez: for (auto& r : k) r.moveTop(ref.center().y() - r.height() / 2); break;
    case HizaKomutu::YatayOrtala: ortala(true); break;
    case HizaKomutu::DikeyOrtala: ortala(false); break;
    case HizaKomutu::YatayEsitAralik: esitAralik(true); break;
    case HizaKomutu::DikeyEsitAralik: esitAralik(false); break;
    }
}

// Numbers the items 1..n in the given order. A single item or an empty list is left unchanged.
void OtomatikKarakterNo(const std::vector<KalemTanimi*>& kalemler)
{
    if (kalemler.size() < 2)
        return;
    int n = 0;
    for (KalemTanimi* k : kalemler)
        k->etiket = ++n;
}

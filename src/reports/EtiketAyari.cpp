/*
 * Moves a label sheet's geometry between a page and the values the label dialog edits: reading
 * copies margins, paper size, column gap and column count, and takes the label height from the
 * detail band. Writing stores the same values back and adds a detail band when the page has none.
 */
#include "reports/EtiketAyari.h"

#include <cmath>

EtiketOlculeri EtiketOlculeriOku(const RaporSayfasi& s)
{
    EtiketOlculeri o;
    o.sol = s.solBosluk;
    o.ust = s.ustBosluk;
    o.sag = s.sagBosluk;
    o.alt = s.altBosluk;
    o.sayfaGenisligi = s.genislik;
    o.sayfaYuksekligi = s.yukseklik;
    o.yatayAralik = s.sutunAraligi;
    o.sutunSayisi = s.sutunSayisi;
    // Without a detail band the label height stays at the struct's default of 0.
    if (const BantTanimi* d = s.bant(BantTuru::Detay))
        o.etiketYuksekligi = d->yukseklik;
    return o;
}

void EtiketOlculeriYaz(RaporSayfasi& s, const EtiketOlculeri& o)
{
    s.solBosluk = o.sol;
    s.ustBosluk = o.ust;
    s.sagBosluk = o.sag;
    s.altBosluk = o.alt;
    double g = 0, y = 0;
    // The named paper's size, swapped for landscape, is compared with the given size; an unknown
    // name or a difference over 0.01 in either side renames the paper Custom.
    const bool adli = KagitOlcusu(s.kagitBoyutu, g, y);
    if (s.yatay)
        std::swap(g, y);
    if (!adli || std::abs(g - o.sayfaGenisligi) > 0.01 || std::abs(y - o.sayfaYuksekligi) > 0.01)
        s.kagitBoyutu = QStringLiteral("Custom");
    s.genislik = o.sayfaGenisligi;
    s.yukseklik = o.sayfaYuksekligi;
    s.sutunAraligi = o.yatayAralik;
    // A column count of zero or less is stored as 1.
    s.sutunSayisi = std::max(1, o.sutunSayisi);
    auto detay = std::find_if(s.bantlar.begin(), s.bantlar.end(), [](const BantTanimi& b) { return b.tur == BantTuru::Detay; });
    if (detay == s.bantlar.end()) {
        BantTanimi b;
        b.tur = BantTuru::Detay;
        b.ad = QStringLiteral("DetailBand1");
        s.bantlar.push_back(b);
        // The iterator is taken again after push_back, which may have moved the bands, so it
        // points at the band just appended.
        detay = s.bantlar.end() - 1;
    }
    detay->yukseklik = o.etiketYuksekligi;
}

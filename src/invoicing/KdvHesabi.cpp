#include "invoicing/KdvHesabi.h"

#include "data/GenelOndalik.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace {

// Fixed point with twelve decimals: every input the invoice carries (rates
// with four decimals, quantities and prices with a few) multiplies exactly.
using Sayi = __int128;
constexpr int Ondalik = 12;

Sayi onUzeri(int n)
{
    Sayi s = 1;
    for (int i = 0; i < n; ++i)
        s *= 10;
    return s;
}
const Sayi Olcek = onUzeri(Ondalik);

Sayi oku(double deger)
{
    if (!std::isfinite(deger))
        return 0;
    const OndalikSayi o = OndalikYaz(deger);
    if (o.sifir())
        return 0;
    Sayi s = 0;
    for (const QChar c : o.rakamlar)
        s = s * 10 + c.digitValue();
    const int us = o.noktaYeri - int(o.rakamlar.size()) + Ondalik;
    if (us >= 0)
        s *= onUzeri(us);
    else {
        // Beyond twelve decimals: nearest, halves away from zero.
        const Sayi bolen = onUzeri(-us);
        s = (s + bolen / 2) / bolen;
    }
    return o.negatif ? -s : s;
}

double yaz(Sayi s)
{
    // Through the decimal text, so 84.75 comes back as the double of "84.75".
    // Written into a buffer and read with from_chars: the line's computed
    // columns run this on every change of a field.
    const bool negatif = s < 0;
    if (negatif)
        s = -s;
    char metin[64];
    char* const son = metin + sizeof metin;
    char* p = son;
    auto kesir = static_cast<unsigned long long>(s % Olcek);
    for (int i = 0; i < Ondalik; ++i) {
        *--p = char('0' + kesir % 10);
        kesir /= 10;
    }
    *--p = '.';
    Sayi tam = s / Olcek;
    do {
        *--p = char('0' + int(tam % 10));
        tam /= 10;
    } while (tam > 0 && p > metin);
    double d = 0;
    std::from_chars(p, son, d);
    return negatif ? -d : d;
}

// pay / payda (both scaled alike) rounded to `basamak` decimals, halves to
// even, returned scaled; a result that is not above 0 is 0.
Sayi yuvarla(Sayi pay, Sayi payda, int basamak)
{
    if (payda < 0) {
        pay = -pay;
        payda = -payda;
    }
    if (pay <= 0 || payda == 0)
        return 0;
    basamak = std::clamp(basamak, 0, Ondalik);
    const Sayi birim = onUzeri(Ondalik - basamak);  // one unit of the last kept decimal
    const Sayi b = payda * birim;
    Sayi q = pay / b;
    const Sayi r = pay % b;
    if (2 * r > b || (2 * r == b && q % 2 == 1))
        ++q;
    return q * birim;
}

// a × b of two scaled values, exact while the product has at most twelve decimals.
Sayi carp(Sayi a, Sayi b)
{
    const Sayi p = a * b;
    const Sayi q = p / Olcek;
    const Sayi r = p % Olcek;
    if (2 * (r < 0 ? -r : r) >= Olcek)
        return q + (p < 0 ? -1 : 1);
    return q;
}

// In mode "Dahil" the VAT's share comes off, rounded once; in mode "Hariç"
// the figures stand as they are.
KdvsizDegerler kdvsizDegerler(bool dahil, int basamak, Sayi fiyat, double fiyatDegeri, Sayi kpb, Sayi oran)
{
    const Sayi yuz = 100 * Olcek;
    if (!dahil)
        return {fiyatDegeri, yaz(kpb)};
    return {yaz(yuvarla(fiyat * yuz, yuz + oran, basamak)), yaz(yuvarla(kpb * yuz, yuz + oran, basamak))};
}

const QString Dolar = QStringLiteral("$");
const QString Euro = QStringLiteral("€");

}  // namespace

KdvDurumu KdvDurumuOku(const QString& kdvDurum)
{
    return kdvDurum.trimmed() == QLatin1String("1") ? KdvDurumu::Dahil : KdvDurumu::Haric;
}

QString KdvDurumuYaz(KdvDurumu durum)
{
    return durum == KdvDurumu::Dahil ? QStringLiteral("1") : QStringLiteral("2");
}

QString KdvAciklamasi(double oran)
{
    return QStringLiteral("KDV %") + QLocale().toString(oran, 'g', 15);
}

QString EksikKurMesaji(const KdvBaslik& b, const QList<KdvSatirGirdisi>& satirlar)
{
    for (const KdvSatirGirdisi& s : satirlar) {
        const QString para = s.paraBirimi.trimmed();
        if (para == b.yerelPara.trimmed())
            continue;
        if (para == Dolar && !(b.dolarKur > 0))
            return QStringLiteral("Faturada \"$\" para birimli satır var, ancak USD kuru girilmemiş.\r\n"
                                  "\"USD Kuru\" alanına kuru giriniz.");
        if (para == Euro && !(b.euroKur > 0))
            return QStringLiteral("Faturada \"€\" para birimli satır var, ancak EURO kuru girilmemiş.\r\n"
                                  "\"EURO Kuru\" alanına kuru giriniz.");
    }
    return {};
}

KdvSonucu KdvHesapla(const KdvBaslik& b, const QList<KdvSatirGirdisi>& satirlar)
{
    KdvSonucu sonuc;
    const bool dahil = b.durum == KdvDurumu::Dahil;
    const Sayi yuz = 100 * Olcek;
    Sayi toplam = 0;
    std::map<Sayi, Sayi> oranlar;  // rate -> local amount of its lines (ordered by rate)
    for (const KdvSatirGirdisi& g : satirlar) {
        const Sayi fiyat = oku(g.fiyat);
        const Sayi tutar = carp(oku(g.miktar), fiyat);
        const QString para = g.paraBirimi.trimmed();
        Sayi kpb;
        if (para == b.yerelPara.trimmed())
            kpb = tutar;
        else if (para == Dolar)
            kpb = carp(tutar, oku(b.dolarKur));
        else if (para == Euro)
            kpb = carp(tutar, oku(b.euroKur));
        else
            kpb = oku(g.kpbKarsilik);
        const Sayi oran = oku(g.kdvOrani);
        KdvSatirSonucu s;
        s.tutari = yaz(tutar);
        s.kpbKarsilik = yaz(kpb);
        const KdvsizDegerler kdvsiz = kdvsizDegerler(dahil, b.basamak, fiyat, g.fiyat, kpb, oran);
        s.kdvsizTutar = kdvsiz.tutar;
        s.kdvsizFiyat = kdvsiz.fiyat;
        sonuc.satirlar << s;
        toplam += kpb;
        oranlar[oran] += kpb;
    }

    Sayi kdv = 0;
    for (const auto& [oran, tutar] : oranlar) {
        KdvTablosuSatiri t;
        t.oran = yaz(oran);
        t.aciklama = KdvAciklamasi(t.oran);
        // The VAT of the rate's lines, rounded once: on the base in mode
        // "Hariç", on the share of the gross in mode "Dahil".
        const Sayi vergi = dahil ? yuvarla(tutar * oran, yuz + oran, b.basamak) : yuvarla(tutar * oran, yuz, b.basamak);
        t.matrah = dahil ? double(tutar * yuz / (yuz + oran)) / double(Olcek) : yaz(tutar);
        t.kdvTutar = yaz(vergi);
        kdv += vergi;
        sonuc.tablo << t;
    }

    // A total that is not above 0 leaves the invoice at 0.
    if (toplam <= 0)
        return sonuc;
    const Sayi yuvarlak = yuvarla(toplam, 1, b.basamak);
    if (dahil) {
        sonuc.genelToplam = yaz(yuvarlak);
        sonuc.toplamKdv = yaz(std::min(kdv, yuvarlak));
        sonuc.araToplam = yaz(yuvarlak - std::min(kdv, yuvarlak));
    } else {
        sonuc.araToplam = yaz(yuvarlak);
        sonuc.toplamKdv = yaz(kdv);
        sonuc.genelToplam = yaz(yuvarlak + kdv);
    }
    return sonuc;
}

KdvsizDegerler KdvsizHesapla(KdvDurumu durum, int basamak, double fiyat, double kpbKarsilik, double kdvOrani)
{
    if (durum != KdvDurumu::Dahil)
        return {fiyat, kpbKarsilik};
    return kdvsizDegerler(durum == KdvDurumu::Dahil, basamak, oku(fiyat), fiyat, oku(kpbKarsilik), oku(kdvOrani));
}

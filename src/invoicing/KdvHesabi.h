#pragma once
// The arithmetic of an invoice: line amounts in the line's currency and in the
// local one, the VAT table (one row per rate, rates ascending) and the three
// totals, in both VAT modes.
//
// Amounts are read as the decimals the program shows (15 significant digits)
// and worked in exact fixed point with twelve decimals, so quantity × price ×
// rate never picks up binary residue; each figure the invoice stores is
// rounded once, at the money precision, halves to the even neighbour. A
// figure that is not above 0 becomes 0.

#include <QList>
#include <QString>

// How the prices of the lines stand to the VAT.
enum class KdvDurumu {
    Dahil,  // "1": prices include the VAT
    Haric,  // "2" (and empty): prices exclude it
};
// "1" -> Dahil; "2", empty and anything else -> Haric.
KdvDurumu KdvDurumuOku(const QString& kdvDurum);
QString KdvDurumuYaz(KdvDurumu durum);

struct KdvSatirGirdisi {
    double miktar = 0;
    double fiyat = 0;
    QString paraBirimi;
    double kdvOrani = 0;
    // The local amount a line of another currency code already carries: such
    // a line is left as it is.
    double kpbKarsilik = 0;
};

struct KdvBaslik {
    KdvDurumu durum = KdvDurumu::Haric;
    QString yerelPara;  // AYAR.PARASIMGE
    double dolarKur = 0;
    double euroKur = 0;
    int basamak = 2;  // AYAR.PARA_HAS
};

struct KdvSatirSonucu {
    double tutari = 0;       // MIKTAR × FIYAT, line currency
    double kpbKarsilik = 0;  // in the local currency
    double kdvsizFiyat = 0;  // shown only
    double kdvsizTutar = 0;  // shown only
};

struct KdvTablosuSatiri {
    double oran = 0;
    double matrah = 0;  // unrounded base in the local currency
    double kdvTutar = 0;
    QString aciklama;  // "KDV %18"
};

struct KdvSonucu {
    QList<KdvSatirSonucu> satirlar;
    QList<KdvTablosuSatiri> tablo;  // rates ascending
    double araToplam = 0;
    double toplamKdv = 0;
    double genelToplam = 0;
};

// The message that refuses an invoice with lines in "$" or "€" whose rate is
// missing (0 or empty), naming the currency; empty when every rate is there.
QString EksikKurMesaji(const KdvBaslik& baslik, const QList<KdvSatirGirdisi>& satirlar);

KdvSonucu KdvHesapla(const KdvBaslik& baslik, const QList<KdvSatirGirdisi>& satirlar);

// What a line shows without VAT: its price, and its local amount. The line's
// computed columns use it for every change of a field, so it computes just
// these two figures (the same ones KdvHesapla gives the line).
struct KdvsizDegerler {
    double fiyat = 0;
    double tutar = 0;
};
KdvsizDegerler KdvsizHesapla(KdvDurumu durum, int basamak, double fiyat, double kpbKarsilik, double kdvOrani);

// "KDV %" + the rate as the default number-to-text conversion writes it.
QString KdvAciklamasi(double oran);

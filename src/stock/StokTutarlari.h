#pragma once
// The amounts of one stock movement, computed from its price, quantity and VAT
// rate (the stored ARA_TUTAR and TOPLAM_TUTAR are not filled by any window),
// and the in/out balance of a set of movements. Amounts and quantities are
// compared at the money precision: an on-hand of 0.1 + 0.2 - 0.3 is zero.

#include <QString>

class DatasetBase;

struct StokTutarlari {
    double araTutar = 0;    // net: price x quantity, without VAT
    double kdvTutari = 0;
    double toplamTutar = 0;  // gross
    // In the local currency (times the row's rate).
    double kpbAraTutar = 0, kpbKdvTutari = 0, kpbTutari = 0;
};

// kdvDahil: the price already includes the VAT (a purchase invoice in mode
// "Dahil"): the VAT is taken out of price x quantity instead of added to it.
StokTutarlari StokTutarHesapla(double fiyat, double miktar, double kdvOrani, double kurTutari, bool kdvDahil);

// Equal at the money precision (ParaHassasiyeti decimals).
bool ParaEsit(double a, double b);

// The balance of a set of movements: |in - out| and the word "Giren", "Çıkan"
// or "Sıfır".
struct StokBakiyesi {
    double giren = 0, cikan = 0, bakiye = 0;
    QString gcs;
};
StokBakiyesi StokBakiyesiHesapla(double giren, double cikan);

// The calculated fields ARATOPLAM, KDVTUTARI, TOPLAMTUTAR, KPBARATOPLAM,
// KPBKDVTUTARI and KPBTUTARI added to a closed movement dataset, and the
// handler that fills them (VAT added to the price).
void StokHareketHesapAlanlariKur(DatasetBase& hareket);

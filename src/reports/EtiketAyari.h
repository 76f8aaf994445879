#pragma once
// The geometry of a label sheet (a band page with several labels across):
// what the "&Etiket Ayarla" dialog shows and writes back.

#include "reports/RaporTanimi.h"

struct EtiketOlculeri {
    double sol = 0, ust = 0, sag = 0, alt = 0;  // margins, mm
    double sayfaGenisligi = 210, sayfaYuksekligi = 297;
    double yatayAralik = 0;      // gap between labels across
    double etiketYuksekligi = 0;  // the detail band's height
    int sutunSayisi = 1;
};

EtiketOlculeri EtiketOlculeriOku(const RaporSayfasi& sayfa);
// Writes the geometry into the page: margins, paper (named "Custom" when it no
// longer is the named paper), columns and their gap; the detail band is added
// when the page has none, and its height becomes the label height.
void EtiketOlculeriYaz(RaporSayfasi& sayfa, const EtiketOlculeri& olcu);

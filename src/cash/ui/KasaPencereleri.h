#pragma once
// The cash subsystem's window installer: registers in the window registry
// PencereAdi::KasaHareketKarti (LocateKey: the row to show; hand-over
// "siralama": the caller's list order) and PencereAdi::KasaRaporu (hand-over
// "gunluk": true for the daily report).

void KasaPencereleriniKaydet();

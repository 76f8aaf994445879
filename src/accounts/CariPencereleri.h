#pragma once
// The accounts subsystem's window installer: registers in the window registry
// the windows of this subsystem that other subsystems and rules open.

// The group window (PencereAdi::Grup): hand-over "tablo" ("CARIGRUP", or
// "KASAGRUP" for the cash groups) and "yeniGrup", a name to add as a new group.
// The carry-over (PencereAdi::Devir), the movement card
// (PencereAdi::CariHareket, hand-over "tahsilat") and the movement report
// (PencereAdi::CariHareketRaporu, hand-over "eski").
// The account card, the account list and the balances list (PencereAdi::
// CariKarti, CariListesi, BakiyeListesi) keep the accounts' files in the
// laboratory module's attachments database (TD_Genel::dosyaVeritabani).
// The account search (PencereAdi::CariArama), a chooser: the chosen doctor is
// the current row of CariAra_Q.
void CariPencereleriniKaydet();

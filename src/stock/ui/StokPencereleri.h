#pragma once
// The stock subsystem's window installer: registers in the window registry
// the windows of this subsystem that the main menu and other subsystems open.
//
// PencereAdi::StokKarti (LocateKey: the card to show), StokHareketKarti
// (OpenKey and LocateKey: the movement to show), StokHareketListesi,
// StokGrup, and the chooser StokArama (the chosen card is the current row of
// StokAramaSorgusu; the caller closes it).

// The stock card keeps its pictures in the laboratory module's attachments
// database (TD_Genel::dosyaVeritabani; none: the card offers no picture).
void StokPencereleriniKaydet();

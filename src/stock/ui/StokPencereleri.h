#pragma once
// The stock subsystem's window installer: registers in the window registry
// the windows of this subsystem that the main menu and other subsystems open.
//
// PencereAdi::StokKarti (LocateKey: the card to show), StokHareketKarti
// (OpenKey and LocateKey: the movement to show), StokHareketListesi,
// StokGrup, and the chooser StokArama (the chosen card is the current row of
// StokAramaSorgusu; the caller closes it).

namespace fb {
class Database;
}

// dosyaDb: the attachments database the stock card keeps its pictures in
// (nullptr: the card offers no picture).
void StokPencereleriniKaydet(fb::Database* dosyaDb);

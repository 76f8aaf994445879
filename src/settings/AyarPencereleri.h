#pragma once
// The settings subsystem's window installer: registers the settings window
// "Genel Ayarlar" (PencereAdi::Ayarlar) in the window registry.
void AyarPencereleriniKaydet();

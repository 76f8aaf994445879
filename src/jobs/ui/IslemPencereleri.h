#pragma once
// The jobs subsystem's window installer: registers in the window registry the
// windows of this subsystem that other subsystems and the main menu open.

// The job card (PencereAdi::IslemKarti): OpenKey chooses the doctor and
// LocateKey the job when the caller set them; without a doctor the card asks
// for one. The job list (PencereAdi::IslemListesi) in both modes and the
// procedure-line list (PencereAdi::AltIslemListesi) in both modes.
// The stock use of the job card's current line (PencereAdi::IslemStok).
void IslemPencereleriniKaydet();

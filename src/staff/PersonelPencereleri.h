#pragma once
// The staff subsystem's window installer: registers the staff card
// (PencereAdi::PersonelKarti), which keeps the staff's pictures in the
// laboratory module's attachments database, and the deletion log list.
void PersonelPencereleriniKaydet();

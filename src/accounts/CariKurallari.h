#pragma once
// The rules of the account, account group, sub-group and cash group datasets
// of the shared data module, whichever window edits them:
// - account: KULLANILANFIYAT 1 on a new row; the group check before a save;
//   "Cari Kodunu giriniz" when the code is still empty after numbering; a
//   delete refused while movements, jobs, invoices or stock movements of the
//   account exist; the open card told after every move;
// - groups: an empty name refused; sub-groups: an empty name refused, the
//   parent group's name set on every new or saved row.

#include <QString>

#include <functional>

class TD_Genel;
class TabloVeriSeti;

// Registers the rules for every data module the process creates (call it
// before the module is created; calling it again does nothing).
void CariKurallariniEkle();
// Hangs the rules on one module's datasets (what the registration runs).
void CariKurallariKur(TD_Genel& genel);

// The group check of an account: accepts an empty GRUBU or one the group table
// holds (Turkish upper case). Otherwise asks "Böyle bir grup kaydı
// bulunamadı... Şimdi eklemek ister misiniz?"; Yes hands the typed name to
// the group window through the window registry (PencereAdi::Grup, hand-over
// "tablo" = "CARIGRUP" and "yeniGrup" = the name) and checks again; No empties GRUBU when the account is being edited or inserted.
// True when the group exists or is empty at the end.
bool CariGrupKontrol(TD_Genel& genel, TabloVeriSeti& cari);


// The message that refuses deleting an account, empty when nothing of the
// account is left in other tables.
QString CariSilmeEngeli(TD_Genel& genel, double cariKodu);


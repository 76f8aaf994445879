#pragma once
// The rules of the cash book (KASAHR on the shared dataset KasaHr_Ds),
// whichever window or rule writes it (the cash card, or the cash mirror of a
// "Nakit" account movement):
// - new row: today, an expense ("1"), the local currency;
// - every save: the amount goes to TUTAR_GIDER for an expense ("1") or to
//   TUTAR_GELIR otherwise, the other column emptied; reports add up those two;
// - while the cash card is open (PencereAdi::KasaHareketKarti): a date, an
//   amount above 0 and a currency are required, and a row mirrored from an
//   account movement (BLCHKODU > 0) is changed or deleted only after the
//   warning, or not at all when the settings say so (KASA_ENT_MUD = "0").
// Numbering (KASA_EVRAKNO_GEN) and the key (KASAHR_GEN) come from the data
// module's generic pattern, which refuses the save when a generator cannot
// be read.

#include <QString>

class TD_Genel;
class TabloVeriSeti;

// Registers the rules for every data module the process creates (call it
// before the module is created; calling it again does nothing).
void KasaKurallariniEkle();
void KasaKurallariKur(TD_Genel& genel);

// The row kinds of TUTAR_TURU.
inline const QString KasaGider = QStringLiteral("1");
inline const QString KasaGelir = QStringLiteral("2");
// "Gider" for "1", "Gelir" otherwise.
QString KasaTurAdi(const QString& tutarTuru);

// Puts TUTARI into TUTAR_GIDER ("1") or TUTAR_GELIR (otherwise), the other null.
void KasaTutarDagit(TabloVeriSeti& kasa);

// The group check of the cash card, also run on every save while it is open:
// an empty group or one found in KASAGRUP (Turkish upper case) passes; for
// another the user may add it through the group window (asked again while
// it stays unknown) or drop it from the row being edited.
void KasaGrupKontrol(TD_Genel& genel, TabloVeriSeti& kasa);

// The local currency symbol of the settings (AYAR.PARASIMGE).
QString KasaYerelPara(TD_Genel& genel);

// The texts of the link protection of mirrored rows.
QString KasaBaglantiSorusu();
QString KasaBaglantiReddi();

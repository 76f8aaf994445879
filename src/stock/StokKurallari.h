#pragma once
// The rules of the stock datasets of the shared data module, whichever window
// edits them:
// - stock card (Stok_Ds): a new card takes the local currency; a save needs a
//   currency, a name and a unit, and a code (numbered when the settings ask
//   for it, "Stok Kodunu Giriniz..." otherwise); a card with movements is not
//   deleted (the message names how many);
// - stock groups and sub-groups: an empty name refused; a sub-group takes the
//   name of the current group as its parent;
// - stock movements (StokHr_Ds): the defaults of a new movement from the
//   current stock card, the computed amounts of every row, and the checks of
//   whoever writes the row. The movement card (open as
//   PencereAdi::StokHareketKarti) checks date, quantity and stock and fills
//   the in/out columns; the invoice card checks quantity and stock; the job
//   card's rules (jobs subsystem) add their own for job-line rows.

#include <QDate>
#include <QString>
#include <QStringList>

class TD_Genel;
class TabloVeriSeti;
class Field;

// Registers the rules for every data module the process creates (call it
// before the module is created; calling it again does nothing).
void StokKurallariniEkle();
// Hangs the rules on one module's datasets (what the registration runs).
void StokKurallariKur(TD_Genel& genel);

// The local currency symbol of the settings (AYAR.PARASIMGE).
QString StokYerelPara(TD_Genel& genel);

// The message that refuses deleting a stock card, empty when it has no movement.
QString StokSilmeEngeli(TD_Genel& genel, double stokKodu);

// The seven unit texts and the five quality texts of a stock card, in list order.
const QStringList& StokBirimleri();
const QStringList& StokKaliteleri();

// The row kind of a movement: "1" in, "2" out; quantity columns by kind.
inline const QString StokGiren = QStringLiteral("1");
inline const QString StokCikan = QStringLiteral("2");
// Puts MIKTAR into GIREN ("1") or CIKAN (otherwise), the other column 0.
void StokMiktarDagit(TabloVeriSeti& hareket);

// The document kind a purchase invoice's stock row carries in EVRAKTURU (12 characters).
inline const QString AlisFaturasiEvrakTuru = QStringLiteral("Alış Fatura");

// One stock row of a purchase invoice line, as the invoice writes it.
struct FaturaStokSatiri {
    double faturaKodu = 0, cariKodu = 0, stokKodu = 0;
    QString stokKoduMetni, stokAdi;
    double miktar = 0, fiyat = 0, kdvOrani = 0, kurTutari = 1;
    QString faturaNo, aciklama, birimi, paraBirimi, kaydeden, duzenleyen;
    QDate tarih;
};
// Appends the row to the movement dataset and saves it (the movement rules
// run): "<Fatura> " + the line's description and the invoice number are cut
// to their columns, so a long description never fails the invoice's save.
void FaturaStokSatiriYaz(TabloVeriSeti& hareket, const FaturaStokSatiri& satir);

#pragma once
// The rules of an account movement (CARIHR on the shared dataset CariHr_Ds),
// whichever window or rule writes it:
// - new row: dates today, DEVIR "0", the current account's key and texts
//   (cut to the movement's columns), kind "Nakit", side "1" (debit), the local
//   currency; the settings' default kind and side replace those two;
// - while the movement card is open: an amount above 0, a date and a
//   currency are required;
// - every save: the amount goes to TUTAR_BRC for a debit ("1") or TUTAR_ALC
//   for a credit, the other side emptied;
// - a movement written by a purchase invoice (BLFTKODU > 0) is changed or
//   deleted only through its invoice;
// - a job posting (ENTEGRASYON filled) changed or deleted from the movement
//   card: refused while ISLEN_ENT_MDH is not "1", otherwise only after a
//   warning that the job's next save writes the posting again.
// The cash mirror (KasaAynasi) and the deletion log belong to the data module.

#include <QString>
#include <QStringList>

class TD_Genel;
class TabloVeriSeti;

// Registers the rules for every data module the process creates (call it
// before the module is created; calling it again does nothing).
void CariHrKurallariniEkle();
void CariHrKurallariKur(TD_Genel& genel);

// The kinds offered for hand entry: a debit list, and a credit list with
// "Slip" in place of "Kredi Kartı".
const QStringList& BorcIslemTurleri();
const QStringList& AlacakIslemTurleri();
// Every kind a movement may carry, as the report's filter offers them.
const QStringList& TumIslemTurleri();

// The value of a settings column (AYAR) as text.
QString CariHrAyari(TD_Genel& genel, const QString& kolon);
double CariHrAyarSayisi(TD_Genel& genel, const QString& kolon);

// Copies the current account's (Cari_Ds) key and texts into the movement
// being edited or inserted, each cut to its column.
void CariBilgileriniAktar(TD_Genel& genel, TabloVeriSeti& hareket);

// An invoice deleting its own movements passes the invoice check for the
// lifetime of this object.
class FaturaHareketiSiliniyor {
public:
    FaturaHareketiSiliniyor();
    ~FaturaHareketiSiliniyor();
    FaturaHareketiSiliniyor(const FaturaHareketiSiliniyor&) = delete;
    FaturaHareketiSiliniyor& operator=(const FaturaHareketiSiliniyor&) = delete;
    static bool aktif();
};

// The texts of the job-posting protection.
QString IsHareketiKorumaMesaji();
QString IsHareketiSorusu();

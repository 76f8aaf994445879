#pragma once
// The rules of the bulk SMS window and its template store, without widgets:
// the recipient list and template tables, the message a recipient gets, the
// doctor query of the filter panel and the hand-off file for the gateway.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <stdexcept>

class MemTable;
class SqlDataset;

// A typed filter value that cannot be used, or a hand-off file not written.
class TopluSmsHatasi : public std::runtime_error {
public:
    explicit TopluSmsHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

inline constexpr int SmsUzunlugu = 160;
// DUZGUNCEPTEL of a number that is not a Turkish mobile number.
inline const QString GecersizCepTel = QStringLiteral("????????????");

// RxSms_Ds: GONDER, ADI, SOYADI, GSM, DUZGUNCEPTEL, DURUM, MESAJ in this order
// (the order of the saved list files). Before a row is stored DUZGUNCEPTEL is
// worked out again from GSM. (A text longer than its column is refused by the
// field; the inputs bound to them take no more.)
void RxSmsTablosuKur(MemTable& tablo);
// DataDizini + "SmsSablon.ini": the templates of this program folder.
QString SmsSablonDosyasi();
// RxMesajSablon_Ds: one field MESAJ of 160 characters.
void RxMesajSablonTablosuKur(MemTable& tablo);

// The letter folding of a message as it is sent: Tab, quotes, '<' and '>'
// become blanks, the Turkish letters their plain Latin ones, CR LF a blank.
QString SmsMetniTemizle(const QString& metin);
// The message one recipient gets: "#1" becomes the first name, then "#2" the
// surname, folded, cut to 160 characters.
QString OzelMesajOlustur(const QString& sablon, const QString& adi, const QString& soyadi);
// "(160 - length)/160"; a line break of the memo counts two, as it is sent.
QString SmsSayaci(const QString& metin);
// The memo text as one line: each line break (CR LF, or LF alone as a memo
// gives it) becomes one blank.
QString TekSatirMesaj(const QString& metin);

// The filter panel of the bulk SMS window. Empty inputs filter nothing.
struct SmsFiltresi {
    QString bilCrKoduBas, bilCrKoduSon;
    QString cariKodu, adi, soyadi, unvani, grubu;
    QString ozelKodu1, ozelKodu2, ozelKodu3;
    QString ili;
    bool cepTelefonuOlanlar = false;
};

// Writes the doctor query of the filter into the dataset: the typed values
// are bound as parameters and compared in Turkish upper case (names and the
// trade name anywhere in the column; special codes and the province at the
// start; group and account code exactly). A "Bil Cr.Kodu" that is not a
// whole number is refused with a message.
void TopluSmsSorgusuYaz(const SmsFiltresi& filtre, SqlDataset& sorgu);

// Replaces the recipient list with one ticked row per doctor of the opened
// query (ADI, SOYADI, CEPTEL).
void ListeAktar(SqlDataset& sorgu, MemTable& liste);

// What "Gönder" wrote.
struct TopluSmsDosyasi {
    QString yol;          // full path of the hand-off file
    QString ad;           // its name, as the gateway is given it
    int alici = 0;        // recipient lines written
    int atlanan = 0;      // ticked rows skipped for their number
};

// The hand-off file's name for a moment: "yyyyMMddhhmmss.txt".
QString TopluSmsDosyaAdi(const QDateTime& an);
// The hand-off file's bytes: code page 1254, CR LF after every line; first
// the message as one line (placeholders kept), then
// "number|first name surname|first name|surname" for each ticked row with a
// valid number.
QByteArray TopluSmsIcerigi(const QString& mesaj, MemTable& liste, int* alici = nullptr, int* atlanan = nullptr);
// Writes the hand-off file into `klasor` (made when missing) through a
// temporary file renamed into place.
TopluSmsDosyasi TopluSmsDosyasiYaz(const QString& mesaj, MemTable& liste, const QString& klasor, const QDateTime& an);

#pragma once
// The gateway's sending: one SMS through the provider with bounded retries,
// a bulk hand-off file with its send log (the memory that keeps a repeated
// run from sending anything twice), the credit and the delivery states.

#include "messaging/gecit/SmsSaglayici.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The gateway's form of a mobile number: twelve digits "905XXXXXXXXX", as the
// providers take it. Any form the program keeps (0532 123 45 67,
// 90-532-1234567, +90 532 ...) is accepted; none when it is no Turkish mobile
// number.
std::optional<QString> SmsNumarasi(const QString& numara);

// One HTTP answer.
struct HttpCevap {
    bool ulasti = false;   // an answer came (false: no connection, time-out...)
    long durum = 0;        // HTTP status
    QByteArray govde;
    QString hata;          // why no answer came
};
// Runs one request of the kind with the values filled in.
HttpCevap HttpIstegiGonder(const SmsIstekTanimi& istek, const SmsSaglayiciAyari& ayar, const QString& numara,
                           const QString& metin, const QString& mesajNo = {});

// One message's outcome.
enum class SmsDurumu { Gonderildi, Hata, Gecersiz };
QString SmsDurumuMetni(SmsDurumu d);  // "GÖNDERİLDİ", "HATA", "GEÇERSİZ"

struct SmsSonucu {
    SmsDurumu durum = SmsDurumu::Hata;
    QString cevap;     // the provider's answer, or why there was none
    QString mesajNo;   // the provider's id of the message, when it gives one
    int deneme = 0;    // requests made
};
// Sends one SMS. No answer or a server-side failure (5xx, 429) is tried again
// up to denemeSayisi times; a refusal is final. Invalid numbers are not sent.
SmsSonucu SmsGonder(const SmsSaglayiciAyari& ayar, const QString& numara, const QString& metin);

// One line of a send log.
struct GunlukSatiri {
    QDateTime zaman;
    QString numara;
    SmsDurumu durum = SmsDurumu::Hata;
    QString metin;
    QString cevap;
    QString mesajNo;
};
// The log of a hand-off file: its path + ".log" (UTF-8, one tab-separated line
// per attempt, appended and flushed after each message). A torn last line of
// an interrupted run is not read.
QString GunlukDosyasi(const QString& teslimDosyasi);
QList<GunlukSatiri> GunlukOku(const QString& gunlukDosyasi);
void GunlugeEkle(const QString& gunlukDosyasi, const GunlukSatiri& satir);

// A recipient of a hand-off file.
struct TeslimAlicisi {
    QString numara, adSoyad, adi, soyadi;
};
struct TeslimDosyasi {
    QString sablon;
    QList<TeslimAlicisi> alicilar;
};
// Reads a hand-off file (code page 1254, CR LF lines, "number|name|first|last").
TeslimDosyasi TeslimDosyasiOku(const QString& yol);

struct TopluSonuc {
    int gonderilen = 0;  // sent in this run
    int oncedenGonderilmis = 0;  // skipped: the log says they were sent
    int gecersiz = 0;    // numbers that are no mobile numbers
    int hatali = 0;      // refused or unanswered
    QStringList hatalar; // "number: reason" of every invalid or failed one
};
// Sends a hand-off file: each recipient gets the template with "#1" and "#2"
// filled and folded as the sample in the program shows it. Recipients the log
// already holds as sent with the same text are skipped. `ilerleme` (may be
// empty) hears each recipient done and may answer false to stop.
TopluSonuc TopluSmsGonder(const SmsSaglayiciAyari& ayar, const QString& teslimDosyasi,
                          const std::function<bool(int bitti, int toplam)>& ilerleme = {});

// The remaining credit as the provider words it.
QString KontorSorgula(const SmsSaglayiciAyari& ayar);
// The delivery state of one sent message; empty when the provider has no
// delivery request in the settings.
QString IletimDurumuSorgula(const SmsSaglayiciAyari& ayar, const QString& mesajNo);

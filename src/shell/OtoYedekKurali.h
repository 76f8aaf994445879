#pragma once
// When the automatic backup runs at the start of an authorised session, and
// its record IniDizini + "Yedek.OVK" (lines "SonYedekTarihi=..." and
// "SonYedekSaati=..."), without windows.

#include <QDateTime>
#include <QString>

#include <functional>

// "Yedek.OVK" in IniDizini.
QString YedekKaydiDosyasi();

// Days between automatic backups: 1 for YEDEKTURU 0 (or any unknown kind),
// 7 for 1, 30 for 2.
int OtoYedekAraligi(int yedekTuru);

// Whether a backup is due: the last backup date as recorded (short date);
// a text that is not a date counts as a date long past.
bool OtoYedekZamani(const QString& sonYedekTarihi, int yedekTuru, const QDate& bugun);

// The date and time written into the record.
QString YedekKaydiTarihi(const QDate& tarih);  // "dd.MM.yyyy"
QString YedekKaydiSaati(const QTime& saat);    // "HH:mm:ss"

// The record's SonYedekTarihi; empty when the file or the key is missing.
QString SonYedekTarihiOku(const QString& yol);
// Rewrites the record with both values; false when it cannot be written.
bool YedekKaydiYaz(const QString& yol, const QString& tarih, const QString& saat);

enum class OtoYedekSonucu {
    Kapali,      // OTOYEDEK is off
    Gerekmedi,   // the last backup is recent enough
    Yapildi,          // backed up and recorded
    KayitYazilamadi,  // backed up, but the record could not be written (settings folder read-only)
    Basarisiz         // the backup failed: nothing recorded
};

// Set once the user has been told in this run that the record cannot be
// written; a read-only settings folder is reported once, not at every login.
bool& AyarKlasoruUyarildi();

// The check: nothing when the automatic backup is off; a missing record is
// created with both values 0 and the backup runs; otherwise it runs when due.
// Only a backup that reports success is recorded with today's date and the
// time it finished. When the record cannot be written the backup would run
// again at every start: the user is told so, once per run.
OtoYedekSonucu OtoYedekKontrol(bool otoYedek, int yedekTuru, const QString& kayitYolu, const QDate& bugun,
                               const std::function<bool()>& yedekAl,
                               const std::function<QTime()>& saat = [] { return QTime::currentTime(); });

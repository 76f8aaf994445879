#pragma once
// A desktop note is one small file in the notes folder: lines key=value in
// code page 1254 (D_UST, D_SOL, D_TARIH, D_SAAT1, D_SAAT2, D_ALARM, D_NOT,
// D_GOSTER). Files are written whole through a temporary file, so a crash
// never leaves half a note; a file that cannot be read as a note is reported
// by its reader, never taken for an empty note.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

struct NotKaydi {
    int ust = 0;                 // D_UST
    int sol = 0;                 // D_SOL
    QString tarih = QStringLiteral("0");  // D_TARIH: days since 30.12.1899, as written
    QString saat1 = QStringLiteral("8");  // D_SAAT1: hour text
    QString saat2 = QStringLiteral("0");  // D_SAAT2: minute text
    bool alarm = true;           // D_ALARM
    QString metin;               // D_NOT, line breaks as they are
    bool goster = true;          // D_GOSTER

    // The date, invalid when D_TARIH is not a number.
    QDate tarihDegeri() const;
    void tarihAta(const QDate& tarih);
    // The time (seconds 0), invalid when the hour or minute is not one.
    QTime saatDegeri() const;
};

enum class NotOkumaDurumu { Tamam, Yok, Okunamadi, Bozuk };

struct NotOkuma {
    NotOkumaDurumu durum = NotOkumaDurumu::Yok;
    NotKaydi not_;
};

inline const QString NotDosyaUzantisi = QStringLiteral(".INI");

// year + month + day + "_" + hour + minute + second + millisecond + "_" +
// random ".INI"; parts below 10 get a leading "0", the random number none.
QString YeniNotDosyaAdi(const QDateTime& an, int rastgele);
// The note files of the folder (only that folder, without the SMS templates
// kept beside them), sorted by path.
QStringList NotDosyalari(const QString& klasor);

NotOkuma NotOku(const QString& dosya);
// Writes the whole note; creates the folder. False when it could not.
bool NotYaz(const QString& dosya, const NotKaydi& not_);
// Changes keys of an existing file, keeping its other lines; false when the
// file is missing or could not be written. Values as written ("-1", "True").
bool NotDegerleriYaz(const QString& dosya, const QList<QPair<QString, QString>>& degerler);

// The alarm rule: a note whose alarm is on rings once its date and time have
// come. A date that cannot be read counts as today; a time that cannot be
// read never rings.
bool NotCalmali(const NotKaydi& not_, const QDateTime& simdi);

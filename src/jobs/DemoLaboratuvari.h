#pragma once
// A demonstration laboratory: new databases filled with two years of a
// Turkish dental laboratory's work, for trying the program and for
// benchmarks. Doctors and clinics, a price list of prosthetic procedures with
// five price levels in TL, $ and €, the shades, staff, jobs with patients,
// tooth marks that fit their procedures, try-in dates and priced lines, the
// doctors' "IS_" entries exactly as the job save writes them, payments (cash
// ones with their cash-book mirror) and carried-over balances.
//
// Everything after the settings row is written in one transaction with
// prepared statements; the same seed gives the same laboratory.

#include <QDate>
#include <QString>

#include <functional>

struct DemoSecenekleri {
    int hekimSayisi = 60;
    int isSayisi = 3000;
    int satirOrtalamasi = 3;  // lines per job on average (every job has at least one)
    quint32 tohum = 1;
    QString sifre = QStringLiteral("masterkey");
    QDate bugun = QDate::currentDate();
};

struct DemoSonucu {
    qint64 hekim = 0, islem = 0, satir = 0, hareket = 0, odeme = 0, devir = 0, kasa = 0;
    // Cash groups and the hand-entered cash movements (kasa: the mirrors of cash payments).
    qint64 kasaGrubu = 0, kasaHareketi = 0;
};

// Creates DENTAL.FDB and DOSYA.FDB in klasor (refused when either exists,
// VeritabaniOlusturHatasi) and fills the laboratory. ilerleme, when given,
// hears a Turkish line per step. Any failure removes nothing the caller had
// and leaves no half-filled database: the files made by this call are
// removed.
DemoSonucu DemoLaboratuvarOlustur(const QString& klasor, const DemoSecenekleri& secenekler,
                                  const std::function<void(const QString&)>& ilerleme = {});

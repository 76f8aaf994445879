#pragma once
// The check that the doctors' accounts follow the jobs: for every job, its
// "IS_" entries are exactly its lines (as many, the same amounts, currencies
// and dates, a debit of the job's doctor each), and no "IS_" entry or line
// belongs to a job that no longer exists; and the balances the database keeps
// per doctor and currency equal the sums of the movements. Used after bulk loads, by tests and
// benchmarks.

#include "platform/firebird/Firebird.h"

#include <QStringList>

struct IslemButunlukSonucu {
    qint64 islemSayisi = 0;
    qint64 satirSayisi = 0;
    qint64 hareketSayisi = 0;
    // One Turkish line per fault found, at most `sinir` of them.
    QStringList hatalar;
    bool tamam() const { return hatalar.isEmpty(); }
};

IslemButunlukSonucu IslemButunlukKontrolu(fb::Transaction& tr, int sinir = 50);

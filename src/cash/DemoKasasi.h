#pragma once
// The cash book of the demonstration laboratory: the cash groups and two
// years of hand-entered cash movements (rent, wages, materials, counter
// payments ...), mostly in the local currency, imported material paid in
// dollars (no hand-entered dollar income: only the mirrors of dollar cash
// payments bring dollars in) and a few euro receipts. The
// mirrors of the "Nakit" account movements are written with the movements.

#include <QDate>

namespace fb {
class Transaction;
}

struct DemoKasaSonucu {
    int grup = 0, hareket = 0;
};

// Written in tr (the laboratory's load transaction) with keys above the rows
// already in KASAHR; the key and document-number generators are moved past them.
DemoKasaSonucu DemoKasasiYaz(fb::Transaction& tr, quint32 tohum, const QDate& bugun);

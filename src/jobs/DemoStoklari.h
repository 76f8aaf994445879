#pragma once
// The stock of the demonstration laboratory: stock groups and sub-groups,
// stock cards of a dental laboratory's materials (a few with pictures), two
// suppliers with purchase invoices (prices with and without VAT) whose stock
// rows are written as the purchase invoice writes them, hand-entered
// movements, and the materials some procedure lines used, with the sentence
// the job card puts in their description.

#include <QDate>

namespace fb {
class Database;
class Transaction;
}

struct DemoStokSonucu {
    int kart = 0, hareket = 0, fatura = 0, resim = 0;
};

// Written in tr (the laboratory's load transaction, after the jobs); the
// pictures into dosya (the attachments database) and committed there.
DemoStokSonucu DemoStoklariYaz(fb::Transaction& tr, fb::Database& dosya, quint32 tohum, const QDate& bugun);

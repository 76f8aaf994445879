#pragma once
// The deletion log of the demonstration laboratory: the account movements,
// cash movements and invoices its people deleted over the last months, from
// the laboratory's three computers, as the data module logs a deletion.

#include <QDate>

namespace fb {
class Transaction;
}

// Written in tr after the staff; the log's generator follows the last key.
// The number of rows written.
int DemoSilmeLoglariYaz(fb::Transaction& tr, quint32 tohum, const QDate& bugun);

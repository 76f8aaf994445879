#pragma once
// The demonstration laboratory's job board: what is delivered, what is still
// open, when the open jobs are due, and how they got where they are.
//
// The jobs the generator writes are finished or in work; only the jobs the
// demo's bulk invoices cover are invoiced (delivered): a job is marked
// invoiced by its invoice and nothing else, so the other finished jobs wait
// for delivery on the board. The open jobs that wait for their next try-in get its
// planned departure (some missed, some today, some ahead), those out at a
// try-in the day they are expected back, those past their last try-in the
// finish promised to the doctor. Each open job gets its stage history: a row
// per try-in departure and return already recorded, by the staff member and
// at the computer that recorded it.

#include <QDate>

namespace fb {
struct ConnectParams;
}

struct DemoAsamaSonucu {
    qint64 acik = 0, gecmis = 0;
};

// Runs on the laboratory's database after the jobs and invoices are written,
// in one transaction of its own.
DemoAsamaSonucu DemoAsamalariYaz(const fb::ConnectParams& baglanti, quint32 tohum, const QDate& bugun);

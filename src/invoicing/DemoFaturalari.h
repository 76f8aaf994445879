#pragma once
// The demonstration laboratory's invoices, written through the invoice rules
// as a user would write them: bulk sales invoices of finished jobs (which the
// save marks as invoiced), a few manual sales invoices from the price list
// with their account movements, and the purchase invoices of the stock demo
// given their lines, so that their totals, stock rows and supplier credit
// movements follow the same rules.

#include "platform/firebird/Firebird.h"

#include <QDate>

struct DemoFaturaSonucu {
    int topluFatura = 0, elleFatura = 0, alisFaturasi = 0, faturalananIs = 0;
};

DemoFaturaSonucu DemoFaturalariYaz(const fb::ConnectParams& baglanti, quint32 tohum, const QDate& bugun);

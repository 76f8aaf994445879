#pragma once
// The demo laboratory's SMS templates: a few messages a laboratory sends its
// doctors, written into the data folder's SmsSablon.ini (left alone when the
// folder already has one).

#include <QString>

void DemoSmsSablonlariYaz(const QString& dataKlasoru);

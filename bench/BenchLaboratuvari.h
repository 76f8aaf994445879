#pragma once
// The laboratories the benchmarks read: made once per size by the demo
// laboratory's generator (what `kavelmont-db demo` writes: doctors, jobs,
// lines, their "IS_" entries, payments) and kept, so later runs start at once.

#include "jobs/DemoLaboratuvari.h"
#include "platform/firebird/Firebird.h"

#include <QString>

// The folder (ending in "/") of the laboratory of that size and seed, under
// KAVELMONT_BENCH_DIR (default: the system's temporary folder +
// "/kavelmont-bench"); made when it is not complete yet. The authorised user's
// password is "masterkey"; the laboratory's "today" is a fixed date, so the
// same size is the same laboratory on every machine.
QString BenchLaboratuvari(DemoSecenekleri boyut);

// The embedded connection to a database file of such a laboratory.
fb::ConnectParams BenchBaglantisi(const QString& dosya);


#pragma once
// A large laboratory for the benchmarks: the two databases made the way
// `kavelmont-db create` makes them, then filled by bulk inserts in one
// transaction: 2,000 doctors, 100,000 jobs with 500,000 procedure lines, and
// 1,500,000 account movements (the jobs' postings and payments). Made once
// into a folder and kept there, so later runs start at once.

#include <QString>

struct LabBoyutu {
    int hekim = 2000;
    int is = 100000;
    int satirIs = 5;         // procedure lines per job
    int hareket = 1500000;   // account movements
};

// The folder of the laboratory of that size (KAVELMONT_BENCH_DIR, else a
// folder under the system's temporary folder), made when it is not there yet.
// The authorised user's password is "masterkey".
QString BenchLaboratuvari(const LabBoyutu& boyut = {});

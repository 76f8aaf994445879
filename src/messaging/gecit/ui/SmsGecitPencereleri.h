#pragma once
// The gateway's own windows: the account settings ("AYAR"), one SMS
// ("TEKSMS"), the send logs with their delivery states ("RAPOR") and the
// progress of a bulk send ("TOPLUSMS").

#include <QString>

int AyarPenceresi();
int TekSmsPenceresi();
int RaporPenceresi();
int KontorPenceresi();
int TopluSmsPenceresi(const QString& teslimDosyasi);

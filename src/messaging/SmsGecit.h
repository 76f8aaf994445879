#pragma once
// The SMS gateway program beside the program ("smsgecit", installed with it):
// the program hands every SMS operation to it by a parameter and does not
// wait for it.

#include <QString>

// ProgramDizini + "smsgecit".
QString SmsGecitYolu();
// ProgramDizini + "SMS/": the folder of the bulk hand-off files.
QString SmsDizini();

// Parameters of the operations.
namespace SmsGecitParametresi {
inline const QString TopluSms = QStringLiteral("TOPLUSMS");
inline const QString TekSms = QStringLiteral("TEKSMS");
inline const QString Rapor = QStringLiteral("RAPOR");
inline const QString Kontor = QStringLiteral("KONTOR");
inline const QString Ayar = QStringLiteral("AYAR");
}  // namespace SmsGecitParametresi

// What the user is told when the gateway is not where the program installs it.
QString SmsGecitYokMesaji();

// Starts the gateway with the parameter without waiting. When the gateway is
// missing the user is told where it belongs and nothing is started; false then
// (and when it could not be started).
bool SmsGecitCalistir(const QString& parametre);

#pragma once
// The SMS gateway program beside the program ("smsgecit"): the program hands
// every SMS operation to it by a parameter and does not wait for it.

#include <QString>

// ProgramDizini + "smsgecit".
QString SmsGecitYolu();

// Parameters of the operations the main menu starts.
namespace SmsGecitParametresi {
inline const QString TekSms = QStringLiteral("TEKSMS");
inline const QString Rapor = QStringLiteral("RAPOR");
inline const QString Kontor = QStringLiteral("KONTOR");
inline const QString Ayar = QStringLiteral("AYAR");
}  // namespace SmsGecitParametresi

// Starts the gateway with the parameter without waiting. When the gateway is
// missing the user is told where to get it and nothing is started; false then
// (and when it could not be started).
bool SmsGecitCalistir(const QString& parametre);

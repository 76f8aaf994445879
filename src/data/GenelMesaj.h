#pragma once
// The program's standard message boxes. Every box goes through the message
// service (MesajServisi), so tests answer them from a script.

#include "data/MesajServisi.h"
#include <QString>

class DatasetBase;

// Information box: the application title + " - Bilgi", OK button.
void BilgiMesaji(const QString& metin);

// The three fixed questions (caption "Soru"):
// 1: delete this row? Yes/No, No preselected;
// 2: save the card's changes? Yes/No/Cancel, Yes preselected;
// 3: change the doctor? Yes/No, Yes preselected.
// Returns the button pressed. Any other kind is a programming error
// (std::invalid_argument).
Dugme OnaySor(int tur);

enum class SeciliDugme { Birinci, Ikinci };

// A Yes/No question (caption "Soru") with the first (Yes) or the second (No)
// button preselected. Returns Yes or No.
Dugme SoruMesaji(const QString& metin, SeciliDugme secili = SeciliDugme::Birinci);

// When kosul holds: shows metin as information and refuses the current
// operation with the silent refusal (SessizIptal).
void UyariDur(bool kosul, const QString& metin);

// Asked when a card closes. A dataset being edited or inserted asks question 2:
// Yes saves the row (a save rule that refuses throws on to the caller), No
// cancels the changes; both return true. Cancel returns false: the card stays
// open. A dataset that is not being edited returns true without a question.
bool KartKapatSor(DatasetBase& ds);

// KartKapatSor for a window's close handler, which must not throw: the
// question's refusals and errors are reported here. False keeps the window open.
bool KartKapatilabilir(DatasetBase& ds);

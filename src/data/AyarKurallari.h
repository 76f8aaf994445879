#pragma once
// The laboratory's settings row (AYAR, held by Ayar_Ds): its defaults, its
// save rule with the change of the local currency symbol, and the money
// patterns built from its precision.

#include <QString>

#include <functional>

class TD_Genel;

namespace fb {
class Transaction;
}

// What the save rule needs of the settings window while it is open: the page
// and the field of a column shown, with the focus in the field.
class AyarPenceresiArayuzu {
public:
    virtual ~AyarPenceresiArayuzu() = default;
    virtual void alanGoster(const QString& kolon) = 0;
};
// The settings window that is open, or nullptr. The laboratory fields are
// required only while it is open (other saves of the row, like the version
// stamp at login, must not depend on them).
extern AyarPenceresiArayuzu* AcikAyarPenceresi;

// Hangs the settings row's rules on Ayar_Ds and keeps the money patterns on
// the amount fields of the shared datasets whenever they are opened.
void AyarKurallariKur(TD_Genel& genel);

// The settings rules and the document numbering, registered once for every
// data module the process creates (TD_Genel::kuralEkle). Call it before the
// data module is created; calling it again does nothing.
void AyarVeNumaralamaKurallariniEkle();

// Renames the local currency in the seven tables that keep amounts with their
// currency (CARIHR, FATURAHR, ISLEMSABIT, ISLEM_DETAY, KASAHR, STOK_HR, STOK),
// in tr, without committing. "$" and "€" amounts are not touched.
void ParaSimgesiDegistir(fb::Transaction& tr, const QString& eski, const QString& yeni);

// Once per login, right after Ayar_Ds is opened: a database without a
// settings row gets a new row with the defaults (not saved), an old row
// without invoice numbering gets its invoice defaults (saved with the next
// save of the row), the money patterns are set, and, when there was no row,
// pencereAc opens the settings window (TK_PrgAyarF, modally) so that the user
// completes and saves it; without a screen (empty) the row stays unsaved. True when the table has a row afterwards; the
// login ends the program otherwise.
bool AyarVarsayilan(TD_Genel& genel, const std::function<void(TD_Genel&)>& pencereAc = {});

// Whether AYAR holds a saved row.
bool AyarKaydiVar(TD_Genel& genel);

// The money patterns from AYAR.PARA_HAS (ParaFormatiHazirla), applied to the
// amount and rate fields of the shared datasets.
void HassasiyetAyarla(TD_Genel& genel);

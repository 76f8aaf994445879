#pragma once
// The entry window "Menü Ekle/Düzenle" of the tools menu's editor: the
// program's name (read only for a fixed entry), its file (with a file dialog:
// choosing a file also names the entry after it) and its key. "Tamam" writes
// them into the entry; an empty name is refused.

#include "components/window/PencereCercevesi.h"
#include "tools/AraclarDosyasi.h"

class QKeySequenceEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

class TK_OvAracEkleF : public TPencereCercevesi {
    Q_OBJECT
public:
    // sabit: a fixed entry (its name stays as built in).
    TK_OvAracEkleF(TAraclarItem& oge, bool sabit, QWidget* parent = nullptr);

    QLineEdit* ProgramAdi;
    QLineEdit* ProgramYolu;
    QToolButton* YolSecBtn;
    QKeySequenceEdit* Kisayol;
    QPushButton* TamamBtn;
    QPushButton* IptalBtn;

    // Writes the fields into the entry and closes; false (after the message)
    // when the name is empty.
    bool Tamam();
    // Puts a chosen program file into the fields.
    void dosyaSecildi(const QString& yol);

protected:
    void cerceveGosterildi() override {}

private:
    TAraclarItem& oge_;
};

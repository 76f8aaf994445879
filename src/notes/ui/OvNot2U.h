#pragma once
// The note editor "Not Kayıt": date, hour and minute, "Alarm", the reminder
// text and "Görünsün" (hidden for a new note). "Kaydet" (F2) writes the note's
// file; "Vazgeç" (Esc) leaves it as it was.

#include "components/window/PencereCercevesi.h"
#include "notes/NotDosyasi.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;

class TOvNot2F : public TPencereCercevesi {
    Q_OBJECT
public:
    // dosya: the note's file; yeni: a new note (its file does not exist yet).
    TOvNot2F(const QString& dosya, bool yeni, QWidget* ebeveyn = nullptr);

    QDateEdit* Tarih;
    QComboBox* Saat1;
    QComboBox* Saat2;
    QCheckBox* Alarm;
    QPlainTextEdit* Hatirlatma;
    QCheckBox* Gorunsun;
    QPushButton* Kaydet;
    QPushButton* Vazgec;

    void doldur(const NotKaydi& not_);
    // Checks and writes the file; the editor closes with Accepted on success.
    bool KaydetClick();

protected:
    void cerceveGosterildi() override {}

private:
    QString dosya_;
    bool yeni_;
};

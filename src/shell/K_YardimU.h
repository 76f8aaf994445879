#pragma once
// The setup help opened from the login's "?": the text of KURULUM.TXT in the
// program folder, read only. Esc closes it.

#include <QDialog>

class QPlainTextEdit;

class TK_YardimF : public QDialog {
    Q_OBJECT
public:
    explicit TK_YardimF(QWidget* parent = nullptr);

    QPlainTextEdit* Metin;
};

// The help text: ProgramDizini + "KURULUM.TXT" (code page 1254, the name
// looked up without regard to case), or "Yardım dosyası bulunamadı".
QString KurulumYardimMetni();

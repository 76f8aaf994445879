#pragma once
// The setup help opened from the login's "?": the text of KURULUM.TXT in the
// program folder, read only. Esc closes it.

#include <QDialog>

#include <memory>

class QPlainTextEdit;
namespace Ui {
class K_YardimF;
}

class TK_YardimF : public QDialog {
    Q_OBJECT
public:
    explicit TK_YardimF(QWidget* parent = nullptr);
    ~TK_YardimF() override;

    QPlainTextEdit* Metin;

private:
    std::unique_ptr<Ui::K_YardimF> ui_;
};

// The help text: ProgramDizini + "KURULUM.TXT" (code page 1254, the name
// looked up without regard to case), or "Yardım dosyası bulunamadı".
QString KurulumYardimMetni();

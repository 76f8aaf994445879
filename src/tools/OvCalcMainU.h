#pragma once
// The pocket calculator's window and the component that opens it (TOvCalc):
// a title line, the display, the "Memory" mark, the tape of finished
// operations, the buttons (each sends the key it shows) and a hint line.

#include "tools/HesapMakinesi.h"

#include <QDialog>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

class TOvCalcMainF : public QDialog {
    Q_OBJECT
public:
    explicit TOvCalcMainF(QWidget* parent = nullptr);

    QLabel* BaslikLabel;   // CalcCaption
    QLabel* Ekran;         // the display
    QLabel* HafizaLabel;   // "Memory"
    QListWidget* Serit;    // the tape
    QLabel* IpucuLabel;    // hint of the button under the mouse

    bool ClipBoardCopy = true;
    bool CloseDialog = false;

    const THesapMakinesi& makine() const { return makine_; }
    // One key as the keyboard sends it; the buttons call it too.
    void tus(int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& yazi = {});
    QPushButton* dugme(const QString& ad) const;

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void reject() override;

private:
    void goster();
    void kapatmayiDene();
    QPushButton* dugmeYap(const QString& ad, const QString& yazi, const QString& ipucu, int key,
                          Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tusYazisi = {});

    THesapMakinesi makine_;
    bool kapatiliyor_ = false;
};

// The calculator component: its settings and the one window it keeps.
class TOvCalc : public QObject {
    Q_OBJECT
public:
    explicit TOvCalc(QObject* parent = nullptr) : QObject(parent) {}

    QString CalcCaption = QStringLiteral("Hesap Makinesi");
    QFont CalcFont = varsayilanYazi();  // title and hint lines
    QColor CalcColor = QColor(Qt::red);  // their colour
    bool ClipBoardCopy = true;
    bool NewWindow = true;     // a free window of its own; off: modal
    bool CloseDialog = false;  // ask before closing

    // Opens the calculator, or brings the open one to the front. Returns the
    // open window (nullptr for a modal one, which has closed on return).
    TOvCalcMainF* Execute(QWidget* ebeveyn = nullptr);
    TOvCalcMainF* pencere() const { return pencere_; }

    static QFont varsayilanYazi();

private:
    QPointer<TOvCalcMainF> pencere_;
};

// The program's calculator (the main window's instance: the maker's name in
// bold yellow), the one F12 opens everywhere.
TOvCalc& ProgramHesapMakinesi();

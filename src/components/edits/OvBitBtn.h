#pragma once
// A push button with the hand cursor whose caption turns bold while the
// pointer is over it.

#include <QPushButton>

class TOvBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TOvBitBtn(QWidget* ebeveyn = nullptr);
    explicit TOvBitBtn(const QString& caption, QWidget* ebeveyn = nullptr);

protected:
    void enterEvent(QEnterEvent* olay) override;
    void leaveEvent(QEvent* olay) override;

private:
    void kalinYap(bool kalin);
};

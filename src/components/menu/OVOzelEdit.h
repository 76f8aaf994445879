#pragma once
// The hidden edit that holds the keyboard focus for the icon menu: it sits
// outside the visible area and hands the arrow keys, Home, End and Enter to
// its menu.

#include <QLineEdit>
#include <QPointer>

class TOVOzelMenu;

class TOVOzelEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TOVOzelEdit(QWidget* ebeveyn = nullptr);

    TOVOzelMenu* ovOzelMenu() const;
    // Links both ways: the menu's OVOzelEdit becomes this edit.
    void setOVOzelMenu(TOVOzelMenu* menu);

protected:
    void focusInEvent(QFocusEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    friend class TOVOzelMenu;
    QPointer<QWidget> menu_;
};

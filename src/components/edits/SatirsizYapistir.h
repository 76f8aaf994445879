#pragma once
// One-line inputs of the program paste without line breaks: text copied from a
// list or a document often ends in a line break, and a filter value or a code
// must stay on one line.

#include <QObject>

class QLineEdit;

// Replaces the selection (or inserts at the caret) with the clipboard's text,
// every CR and LF removed, and puts the caret after the pasted text. A
// read-only edit is left alone.
void SatirsizYapistir(QLineEdit& edit);

// Makes every paste of the edit (the paste keys and the context menu's paste
// item) go through SatirsizYapistir. The helper is a child of the edit.
class SatirsizYapistirici : public QObject {
    Q_OBJECT
public:
    explicit SatirsizYapistirici(QLineEdit* edit);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLineEdit* edit_;
};

#pragma once
// The splash window shown while the program starts: 450 x 200, no border,
// centred, the program's name and version on a picture.

#include <QWidget>

class QLabel;

// The version as the splash shows it: the first eight characters of the
// version text, and for a beta build (11 characters) " (Beta-" + its last two
// characters + ")".
QString SplashSurumMetni(const QString& surum);

class TSplashF : public QWidget {
    Q_OBJECT
public:
    explicit TSplashF(QWidget* parent = nullptr);

    QLabel* ProgramLabel;
    QLabel* SurumLabel;

protected:
    void paintEvent(QPaintEvent* olay) override;
};

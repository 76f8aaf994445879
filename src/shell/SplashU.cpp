/*
 * Builds the start-up splash: two centred white labels over a diagonal gradient painted in
 * paintEvent, with the version text shortened by SplashSurumMetni.
 */
#include "SplashU.h"

#include "data/Sabitler.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

QString SplashSurumMetni(const QString& surum)
{
    QString metin = surum.left(8);
    // Only a length of exactly 11 adds the beta part: "ABCDEFGHIJK" gives "ABCDEFGH (Beta-JK)",
    // while 9 or 10 characters are just cut to eight.
    if (surum.size() == 11)
        metin += QStringLiteral(" (Beta-") + surum.right(2) + QStringLiteral(")");
    return metin;
}

TSplashF::TSplashF(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(450, 200);
    ProgramLabel = new QLabel(ProgramAdi, this);
    QFont f = ProgramLabel->font();
    f.setPointSize(28);
    f.setBold(true);
    ProgramLabel->setFont(f);
    SurumLabel = new QLabel(SplashSurumMetni(ProgSurum), this);
    for (QLabel* l : {ProgramLabel, SurumLabel}) {
        l->setAlignment(Qt::AlignCenter);
        // A transparent background lets the painted gradient show behind the text.
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    auto* ana = new QVBoxLayout(this);
    ana->addStretch();
    ana->addWidget(ProgramLabel);
    ana->addWidget(SurumLabel);
    ana->addStretch();

    // Centred on the primary screen's available area, which leaves out taskbars; with no screen
    // the window stays where it was placed.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

void TSplashF::paintEvent(QPaintEvent*)
{
    // The picture: the colours of the program's window title bars.
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(99, 147, 206));
    g.setColorAt(1, QColor(31, 64, 122));
    p.fillRect(rect(), g);
}

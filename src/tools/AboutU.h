#pragma once
// The about window ("&Hakkında"): the title picture, the program's name and
// version, its build and the Firebird version it works with, the computer's
// memory, a scrolling panel with the maker's address and contact lines and a
// second one with the team (a click on the picture or Ctrl+Alt+T shows and
// hides it). "Tamam" and Esc close it.

#include "components/window/PencereCercevesi.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTimer;

class TAboutF : public TPencereCercevesi {
    Q_OBJECT
public:
    // firebirdSurumu: the server's (or, without a connection, the client's) version.
    explicit TAboutF(const QString& firebirdSurumu, QWidget* parent = nullptr);

    QLabel* Resim;
    QLabel* ProgramLabel;     // ProgramAdi + " " + ProgSurum
    QLabel* DerlemeLabel;     // the build
    QLabel* FirebirdLabel;
    QLabel* BellekLabel;      // "8.123.456 KB"
    QLabel* BellekYukuLabel;  // "37 %"
    QScrollArea* IrtibatPanel;
    QScrollArea* EkipPanel;
    QLabel* WebLabel;
    QLabel* DestekLabel;
    QPushButton* TamamBtn;
    QStatusBar* DurumCubugu;

    void ekibiGosterGizle();

protected:
    void cerceveGosterildi() override {}
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QTimer* kaydirma_;
};

// The maker's web address and support mail the window links to.
inline const QString UreticiWebAdresi = QStringLiteral("https://www.velmorix.com.tr");
inline const QString UreticiDestekAdresi = QStringLiteral("destek@velmorix.com.tr");

// The text shown for the build: the version of the sources and their commit.
QString ProgramDerlemesi();

#pragma once
// The program's own help: Turkish HTML pages in the program folder's "Yardim/"
// folder, shown in a help window with their links. A page that is not there
// is reported, never an empty window; links out of the help (web, mail) go to
// the desktop's programs.

#include "components/window/PencereCercevesi.h"

#include <QUrl>

class QPushButton;
class QTextBrowser;

inline const QString YardimIcindekiler = QStringLiteral("index.html");
inline const QString YardimIrtibat = QStringLiteral("irtibat.html");

// ProgramDizini + "Yardim/".
QString YardimDizini();
// The page's file, or (after telling the user) an empty text when it is missing.
QString YardimSayfasi(const QString& sayfa);

class TYardimF : public TPencereCercevesi {
    Q_OBJECT
public:
    // yol: an existing page's file (YardimSayfasi).
    explicit TYardimF(const QString& yol, QWidget* parent = nullptr);

    QTextBrowser* Sayfa;
    QPushButton* GeriBtn;
    QPushButton* IcindekilerBtn;
    QPushButton* TarayicidaAcBtn;
    QPushButton* KapatBtn;

    // Follows a link: a help page (reported when missing) or, out of the help, the desktop.
    void baglantiAc(const QUrl& adres);

protected:
    void cerceveGosterildi() override {}
};

// Opens the page in the help window (modeless, one window: a second request
// shows the page in the open one). Returns the window; nullptr when the page
// is missing (the user was told).
TYardimF* YardimAc(const QString& sayfa, QWidget* ebeveyn = nullptr);

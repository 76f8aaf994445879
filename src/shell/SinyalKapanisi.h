#pragma once
// The end of the program on SIGTERM (a desktop logout, `kill`) and SIGHUP (the
// terminal went away): the signal handler only writes the signal's number into
// a pipe (all it may safely do); the event loop reads it and ends the program
// in order.

#include <QObject>

#include <functional>

class QSocketNotifier;
class TD_Genel;
class TD_Resim;

class SinyalKapanisi : public QObject {
    Q_OBJECT
public:
    // Installs the handlers of SIGTERM and SIGHUP; kapat runs in the event loop
    // with the signal's number. Only one may exist at a time.
    explicit SinyalKapanisi(std::function<void(int sinyal)> kapat, QObject* ebeveyn = nullptr);
    // Puts the previous handlers back.
    ~SinyalKapanisi() override;
    SinyalKapanisi(const SinyalKapanisi&) = delete;
    SinyalKapanisi& operator=(const SinyalKapanisi&) = delete;

private:
    void oku();

    std::function<void(int)> kapat_;
    int uclar_[2] = {-1, -1};
    QSocketNotifier* bildirici_ = nullptr;
};

// The program's orderly end: every shared dataset being edited is cancelled
// (its changes rolled back), both connections are closed (what is still
// pending is rolled back), Ayar.Ini is written, and every event loop is left
// with 128 + the signal's number.
void SinyalleBitir(TD_Genel* genel, TD_Resim* resim, int sinyal);

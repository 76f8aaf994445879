/*
 * Turns SIGTERM and SIGHUP into an orderly end. The handler writes the signal's number as one byte
 * into one end of a socket pair, and a QSocketNotifier on the other end calls oku in the event
 * loop, which hands the first number to the callback.
 */
#include "shell/SinyalKapanisi.h"

#include "data/AyarIni.h"
#include "data/D_GenelU.h"
#include "jobs/D_ResimU.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end for the handler; it is -1 while no instance exists, and any other value makes a
// second construction throw.
volatile sig_atomic_t yazmaUcu = -1;
struct sigaction oncekiTerm;
struct sigaction oncekiHup;

extern "C" void sinyalGeldi(int sinyal)
{
    // write may change errno, and the interrupted code may be reading it, so it is put back.
    const int eskiHata = errno;
    const unsigned char bayt = static_cast<unsigned char>(sinyal);
    if (yazmaUcu >= 0)
        (void)!::write(yazmaUcu, &bayt, 1);
    errno = eskiHata;
}

}  // namespace

SinyalKapanisi::SinyalKapanisi(std::function<void(int)> kapat, QObject* ebeveyn)
    : QObject(ebeveyn), kapat_(std::move(kapat))
{
    if (yazmaUcu >= 0)
        throw std::logic_error("SinyalKapanisi: ikinci bir sinyal kapanışı kurulamaz");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, uclar_) != 0)
        throw std::runtime_error("SinyalKapanisi: socketpair kurulamadı");
    // The handler must never block, whatever piles up.
    ::fcntl(uclar_[0], F_SETFL, ::fcntl(uclar_[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(uclar_[1], F_SETFL, ::fcntl(uclar_[1], F_GETFL) | O_NONBLOCK);
    yazmaUcu = uclar_[0];
    bildirici_ = new QSocketNotifier(uclar_[1], QSocketNotifier::Read, this);
    connect(bildirici_, &QSocketNotifier::activated, this, &SinyalKapanisi::oku);

    struct sigaction eylem = {};
    eylem.sa_handler = sinyalGeldi;
    sigemptyset(&eylem.sa_mask);
    // SA_RESTART lets system calls the signal interrupts resume instead of failing with EINTR.
    eylem.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &eylem, &oncekiTerm);
    ::sigaction(SIGHUP, &eylem, &oncekiHup);
}

SinyalKapanisi::~SinyalKapanisi()
{
    ::sigaction(SIGTERM, &oncekiTerm, nullptr);
    ::sigaction(SIGHUP, &oncekiHup, nullptr);
    // Cleared after the old handlers are back and before the descriptors close, so no handler
    // writes to a closed or reused descriptor.
    yazmaUcu = -1;
    delete bildirici_;
    ::close(uclar_[0]);
    ::close(uclar_[1]);
}

void SinyalKapanisi::oku()
{
    unsigned char bayt = 0;
    int sinyal = 0;
    // Several signals may have come: the program ends once.
    while (::read(uclar_[1], &bayt, 1) == 1)
        if (sinyal == 0)
            sinyal = bayt;
    if (sinyal != 0 && kapat_)
        kapat_(sinyal);
}

void SinyalleBitir(TD_Genel* genel, TD_Resim* resim, int sinyal)
{
    if (genel) {
        for (TabloVeriSeti* ds : genel->tabloVeriSetleri()) {
            if (!ds->isEditing())
                continue;
            try {
                ds->cancel();
            } catch (...) {
                // The disconnect below rolls back whatever the cancel left.
            }
        }
        try {
            genel->Dental_DBKes();
        } catch (...) {
            // A connection already lost ends with the process.
        }
    }
    if (resim) {
        try {
            resim->Dosya_DBKes();
        } catch (...) {
        }
    }
    // The workstation's settings, as on a normal end.
    AyarIni::oku().yaz();
    // The exit code follows the shell's convention: SIGTERM, signal 15, ends with 143.
    QCoreApplication::exit(128 + sinyal);
}

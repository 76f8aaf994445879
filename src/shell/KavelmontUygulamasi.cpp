#include "KavelmontUygulamasi.h"

#include "platform/dataset/Exceptions.h"

bool OlayHatasiniYakala(const std::function<bool()>& teslim,
                        const std::function<void(std::exception_ptr)>& isleyici)
{
    try {
        return teslim();
    } catch (const SessizIptal&) {
        // The rule that refused has already told the user.
    } catch (...) {
        isleyici(std::current_exception());
    }
    return false;
}

KavelmontUygulamasi::KavelmontUygulamasi(int& argc, char** argv) : QApplication(argc, argv)
{
    arayuzHataIsleyiciAta([this](std::exception_ptr hata) { yakalayici_.AppEventsException(hata); });
}

KavelmontUygulamasi::~KavelmontUygulamasi() { arayuzHataIsleyiciAta({}); }

bool KavelmontUygulamasi::notify(QObject* alici, QEvent* olay)
{
    return OlayHatasiniYakala([&] { return QApplication::notify(alici, olay); },
                              [this](std::exception_ptr hata) { yakalayici_.AppEventsException(hata); });
}

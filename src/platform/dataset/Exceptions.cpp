/*
 * Routes errors that slots catch to one installable handler: silent refusals are dropped, other
 * errors go to the installed handler or, when none is set, are logged with qWarning; IslemYap
 * wraps an action and reports its failure that way.
 */
#include "Exceptions.h"

#include <QtGlobal>

namespace {
ArayuzHataIsleyici& isleyici()
{
    static ArayuzHataIsleyici h;
    return h;
}
}  // namespace

void arayuzHataIsleyiciAta(ArayuzHataIsleyici yeni) { isleyici() = std::move(yeni); }

void arayuzHatasiBildir(std::exception_ptr hata)
{
    if (!hata)
        return;
    // Rethrown here only to test for SessizIptal; every other exception falls through to the
    // handler below.
    try {
        std::rethrow_exception(hata);
    } catch (const SessizIptal&) {
        return;  // already explained to the user by the rule that refused
    } catch (...) {
    }
    if (isleyici()) {
        isleyici()(hata);
        return;
    }
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    } catch (...) {
        qWarning("bilinmeyen hata");
    }
}

bool IslemYap(const std::function<void()>& islem)
{
    try {
        islem();
        return true;
    } catch (const SessizIptal&) {
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
    }
    return false;
}

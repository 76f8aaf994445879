#include "KavelmontUygulamasi.h"

#include "components/window/DialogCercevesi.h"
#include "platform/binders/TarihKutusu.h"
#include "platform/dataset/Exceptions.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    // A Turkish program whatever the machine's locale: dates read 12.12.2026
    // and the desktop's own buttons say "Evet" / "Hayır". Amounts keep the
    // program's own patterns (SayiDesen), which do not follow the locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto* ceviri = new QTranslator(this);
    if (ceviri->load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(ceviri);
    MesajServisi::varsayilanAta(&kutular_);
    arayuzHataIsleyiciAta([this](std::exception_ptr hata) { yakalayici_.AppEventsException(hata); });
    TarihKutusu::uygulamayaKur();
    DialogCerceveleriniKur();
}

KavelmontUygulamasi::~KavelmontUygulamasi()
{
    arayuzHataIsleyiciAta({});
    MesajServisi::varsayilanAta(nullptr);
}

bool KavelmontUygulamasi::notify(QObject* alici, QEvent* olay)
{
    return OlayHatasiniYakala([&] { return QApplication::notify(alici, olay); },
                              [this](std::exception_ptr hata) { yakalayici_.AppEventsException(hata); });
}

/*
 * Registers the tools windows (calculator, about, version check, help) in the window registry and
 * installs, once per application, an event filter that opens the calculator on F12 inside card
 * windows. FirebirdSurumu picks the version text for the about window: the connected server's
 * engine version, then the client library's, then "-" when neither can be read.
 */
#include "tools/AracPencereleri.h"

#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/PencereKaydi.h"
#include "platform/firebird/Firebird.h"
#include "data/Dizinler.h"
#include "data/Sabitler.h"
#include "tools/AboutU.h"
#include "tools/SurumKontrolU7.h"
#include "tools/YardimU.h"
#include "tools/OvCalcMainU.h"

#include "components/window/KartPenceresi.h"

#include <QApplication>
#include <QKeyEvent>

QString FirebirdSurumu(TD_Genel& genel)
{
    QString surum;
    // The server is asked only while Dental_DB is attached; otherwise the client's version is
    // used.
    if (genel.Dental_DB.isAttached()) {
        try {
            surum = TekDegerSorgu(genel.Dental_Tr,
                                  QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE"),
                                  QString(), false)
                        .toString();
            if (!surum.isEmpty())
                surum = QStringLiteral("Firebird ") + surum + QStringLiteral(" (sunucu)");
        } catch (const std::exception&) {
            surum.clear();
        }
    }
    if (surum.isEmpty()) {
        try {
            surum = fb::clientVersion() + QStringLiteral(" (istemci)");
        } catch (const std::exception&) {
            surum = QStringLiteral("-");
        }
    }
    return surum;
}

namespace {

// F12 in a card opens the calculator (in the main window it is the tools menu's key).
class KartHesapTusu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // The filter sees every event of the application; anything that is not a key press passes
        // untouched.
        if (olay->type() != QEvent::KeyPress)
            return false;
        auto* tus = static_cast<QKeyEvent*>(olay);
        auto* w = qobject_cast<QWidget*>(nesne);
        // Only a bare F12 in a widget whose top-level window is a card is taken; Shift+F12 or F12
        // in other windows passes on.
        if (tus->key() != Qt::Key_F12 || tus->modifiers() != Qt::NoModifier || !w
            || !qobject_cast<TKartPenceresi*>(w->window()))
            return false;
        ProgramHesapMakinesi().Execute(w->window());
        return true;
    }
};

}  // namespace

void AracPencereleriniKaydet()
{
    // The object name lets a repeated call find the installed filter and skip installing a second
    // one.
    if (qApp && !qApp->findChild<KartHesapTusu*>(QStringLiteral("KartHesapTusu"), Qt::FindDirectChildrenOnly)) {
        auto* f = new KartHesapTusu(qApp);
        f->setObjectName(QStringLiteral("KartHesapTusu"));
        qApp->installEventFilter(f);
    }
    Pencereler().kaydet(PencereAdi::HesapMakinesi, [](TD_Genel&, const QVariantMap&) {
        ProgramHesapMakinesi().Execute(QApplication::activeWindow());
    });
    Pencereler().kaydet(PencereAdi::Hakkinda, [](TD_Genel& genel, const QVariantMap&) {
        TAboutF pencere(FirebirdSurumu(genel), QApplication::activeWindow());
        pencere.exec();
    });
    Pencereler().kaydet(PencereAdi::SurumKontrol, [](TD_Genel&, const QVariantMap&) {
        TSurumKontrolF pencere(ProgramDizini() + SurumAyarDosyaAdi, ProgSurum, QApplication::activeWindow());
        pencere.exec();
    });
    Pencereler().kaydet(PencereAdi::Yardim, [](TD_Genel&, const QVariantMap& devir) {
        const QString sayfa = devir.value(QStringLiteral("sayfa")).toString();
        // A missing or empty "sayfa" opens the help contents.
        YardimAc(sayfa.isEmpty() ? YardimIcindekiler : sayfa, QApplication::activeWindow());
    });
}

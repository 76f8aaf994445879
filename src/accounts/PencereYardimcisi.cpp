/*
 * Builds the navigation and editing buttons of a record card on a dataset, and wraps each user
 * action so that an exception ends the action without escaping into the event loop. Every button
 * click runs through IslemYap, and the close check asks its question through the same wrapper.
 */
#include "accounts/PencereYardimcisi.h"

#include "data/GenelMesaj.h"
#include "platform/dataset/DatasetBase.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QToolButton>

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

void KayitDugmeleriEkle(QWidget& pencere, QBoxLayout& yerlesim, DatasetBase& ds, const std::function<void()>& kaydet)
{
    struct Dugme {
        const char* ad;
        const char* ipucu;
        QKeySequence tus;
        std::function<void()> is;
    };
    // With no kaydet given, the Kaydet button posts the dataset; a caller's kaydet replaces that
    // post entirely.
    const std::function<void()> kayit = kaydet ? kaydet : std::function<void()>([&ds] { ds.post(); });
    const Dugme dugmeler[] = {
        {"|<", "İlk kayıt", QKeySequence(Qt::CTRL | Qt::Key_PageUp), [&ds] { ds.first(); }},
        {"<", "Önceki kayıt", QKeySequence(Qt::Key_PageUp), [&ds] { ds.prior(); }},
        {">", "Sonraki kayıt", QKeySequence(Qt::Key_PageDown), [&ds] { ds.next(); }},
        {">|", "Son kayıt", QKeySequence(Qt::CTRL | Qt::Key_PageDown), [&ds] { ds.last(); }},
        {"Yeni", "Yeni kayıt", QKeySequence(Qt::CTRL | Qt::Key_F2), [&ds] { ds.append(); }},
        {"Sil", "Kaydı sil", QKeySequence(Qt::CTRL | Qt::Key_F3), [&ds] { ds.remove(); }},
        {"Düzelt", "Kaydı düzelt", QKeySequence(), [&ds] { ds.edit(); }},
        {"Kaydet", "Kaydet", QKeySequence(Qt::ALT | Qt::Key_F2), kayit},
        {"Vazgeç", "Değişiklikleri iptal et", QKeySequence(Qt::Key_F3), [&ds] { ds.cancel(); }},
        {"Yenile", "Yenile", QKeySequence(), [&ds] { ds.refresh(); }},
    };
    for (const Dugme& d : dugmeler) {
        auto* b = new QToolButton(&pencere);
        b->setObjectName(QStringLiteral("Kayit_") + QString::fromUtf8(d.ad));
        b->setText(QString::fromUtf8(d.ad));
        b->setToolTip(QString::fromUtf8(d.ipucu));
        if (!d.tus.isEmpty())
            b->setShortcut(d.tus);
        // The action is copied into the lambda because dugmeler lives only on this stack; with
        // pencere as context, the connection goes when the window is destroyed.
        QObject::connect(b, &QToolButton::clicked, &pencere, [is = d.is] { IslemYap(is); });
        yerlesim.addWidget(b);
    }
    yerlesim.addStretch();
}

bool KartKapatilabilir(DatasetBase& ds)
{
    bool kapat = false;
    // An error while asking leaves kapat false, so the window stays open.
    IslemYap([&] { kapat = KartKapatSor(ds); });
    return kapat;
}

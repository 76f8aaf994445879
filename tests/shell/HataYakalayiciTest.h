#pragma once
// The error handler in a throw-away program folder, with the message service
// recorded and the main window's recovery steps written down in the order
// they were asked for.

#include "ShellTest.h"
#include "data/HataLogu.h"
#include "platform/text/Cp1254.h"
#include "shell/HataYakalayici.h"

#include <QStringList>

#include <functional>
#include <stdexcept>

class KayitliPencereler : public HataPencereleri {
public:
    bool girisPenceresiAcik() const override { return girisAcik; }
    void agAyarlariniAc() override { adim(QStringLiteral("agAyarlari")); }
    void girisiYenile() override { adim(QStringLiteral("girisiYenile")); }
    void anaPencereyiKapat() override { adim(QStringLiteral("anaPencereyiKapat")); }
    void oturumPencereleriniKapat(const QList<QWidget*>&) override { adim(QStringLiteral("oturumPencereleriniKapat")); }
    void girisiAc() override { adim(QStringLiteral("girisiAc")); }

    bool girisAcik = false;
    QStringList adimlar;
    // Runs inside every step (a step that fails, or that raises another error).
    std::function<void()> adimdaCalistir;

private:
    void adim(const QString& ad)
    {
        adimlar << ad;
        if (adimdaCalistir)
            adimdaCalistir();
    }
};

class HataYakalayiciTest : public ProgramKlasoruTest {
protected:
    void SetUp() override
    {
        ProgramKlasoruTest::SetUp();
        yakalayici.pencerelerAta(&pencereler);
        yakalayici.serverAdiAta([] { return QStringLiteral("LABSERVER"); });
        yakalayici.pencereSirasiAta([] { return QList<QWidget*>{}; });
    }

    // Runs f, which must throw, and hands what it threw to the handler.
    template <class F>
    void yakala(F f)
    {
        try {
            f();
        } catch (...) {
            yakalayici.AppEventsException(std::current_exception());
            return;
        }
        ADD_FAILURE() << "the operation did not fail";
    }

    QStringList logSatirlari() const
    {
        const QByteArray veri = oku(HataIniYolu());
        QStringList satirlar = Cp1254::toUnicode(veri).split(QStringLiteral("\r\n"));
        if (!satirlar.isEmpty() && satirlar.last().isEmpty())
            satirlar.removeLast();
        return satirlar;
    }

    KayitliPencereler pencereler;
    HataYakalayici yakalayici;
};

#pragma once
// A fresh laboratory database with the settings and numbering rules on the
// shared data module, and the settings row the first login would save.

#include "data/AyarKurallari.h"
#include "data/Numaralama.h"
#include "data_genel/GenelFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QTimer>

#include <functional>

// Every data module of this program carries the rules.
inline const bool AyarKurallariKayitli = (AyarVeNumaralamaKurallariniEkle(), true);

class AyarTest : public GenelTest {
protected:
    AyarTest() { genel = yeniGenel(); }

    // The defaults of a new database, saved as the first login saves them.
    void ayarKaydet(TD_Genel& g)
    {
        ASSERT_TRUE(AyarVarsayilan(g, [](TD_Genel& m) { m.Ayar_Ds.post(); }));
    }
    void ayarKaydet() { ayarKaydet(*genel); }

    QVariant ayar(const QString& kolon) { return gozcu(QStringLiteral("SELECT %1 FROM AYAR").arg(kolon)); }
    void uretec(const QString& ad, qint64 deger)
    {
        fb::Transaction tr(gozcuDb);
        fb::execSql(tr, QStringLiteral("SET GENERATOR %1 TO %2").arg(ad).arg(deger));
        tr.commit();
    }
    qint64 uretecDegeri(const QString& ad)
    {
        return gozcu(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(ad)).toLongLong();
    }
};

// A new row of the series' dataset with what its table needs, not yet saved.
inline void yeniBelge(TD_Genel& g, const NumaraSerisi& s)
{
    TabloVeriSeti& ds = *g.tabloVeriSeti(s.veriSeti);
    if (!ds.isOpen())
        ds.open();
    ds.append();
    if (Field* tarih = ds.findField(QStringLiteral("TARIHI")))
        tarih->setValue(QDate(2024, 5, 2));
    if (Field* tur = ds.findField(QStringLiteral("ISLEM_TURU")))
        tur->setValue(QStringLiteral("Evrak"));
}

// Runs islem on the next modal window once it is shown (the caller then
// opens it with exec and waits).
inline void modalPencereyle(std::function<void(QWidget*)> islem)
{
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, islem] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        zamanlayici->stop();
        zamanlayici->deleteLater();
        islem(w);
    });
    zamanlayici->start();
}

// Types text key by key like a keyboard would, Turkish letters included
// (the test library's key clicks know only ASCII).
inline void tusla(QWidget* w, const QString& metin)
{
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}

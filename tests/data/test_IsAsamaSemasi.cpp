// The jobs' stage history and the event that keeps the job boards of every
// workstation live: a committed change of a job or of its history is heard on
// another attachment; a rolled-back one is not.

#include "data/VeritabaniSemasi.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include "platform/firebird/FbEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(IsAsamaSemasi, IsVeGecmisDegisinceOlayDuyulur)
{
    KV_REQUIRE_TEST_SERVER(srv);
    kvtest::LabVeritabani lab;
    QTemporaryDir klasor(srv.dataDir + QStringLiteral("/asama_XXXXXX"));
    ASSERT_TRUE(klasor.isValid());
    const QString dental = klasor.filePath(QStringLiteral("DENTAL.FDB"));
    ASSERT_TRUE(QFile::copy(lab.dentalYolu(), dental));

    fb::Database yazan;
    yazan.attach(srv.params(dental));
    fb::Database dinleyen;
    dinleyen.attach(srv.params(dental));
    unsigned duyulan = 0;
    {
        fb::EventListener dinleyici(dinleyen, {QLatin1String(VeritabaniSemasi::IslemDegistiOlayi)},
                                    [&](const std::map<QString, unsigned>& olaylar) {
                                        for (const auto& [ad, kac] : olaylar)
                                            duyulan += kac;
                                    });
        // Waits until the count is reached (or 5 s), then a little longer:
        // nothing more may come.
        auto bekle = [&](unsigned beklenen) {
            QElapsedTimer t;
            t.start();
            while (duyulan < beklenen && t.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            for (QElapsedTimer ek; !ek.isValid() || ek.elapsed() < 300;) {
                if (!ek.isValid())
                    ek.start();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            return duyulan;
        };
        bekle(0);
        const unsigned baslangic = duyulan;  // the engine's first answer is no event

        auto calistir = [&](const QString& sql, bool onayla) {
            fb::Transaction tr(yazan);
            fb::execSql(tr, sql);
            onayla ? tr.commit() : tr.rollback();
        };
        struct Adim {
            const char* sql;
            bool onayla;
            unsigned artis;
        };
        const Adim adimlar[] = {
            {"INSERT INTO ISLEM (BLKODU, HASTAADI) VALUES (7, 'Ayşe')", true, 1},
            {"UPDATE ISLEM SET METALGITTI = '1' WHERE BLKODU = 7", true, 1},
            {"INSERT INTO ISLEM_ASAMA (BLISLEMKODU, ASAMA) VALUES (7, 'METAL_GITTI')", true, 1},
            {"INSERT INTO ISLEM_ASAMA (BLISLEMKODU, ASAMA) VALUES (7, 'METAL_GELDI')", false, 0},
            {"DELETE FROM ISLEM WHERE BLKODU = 7", true, 1},
        };
        unsigned beklenen = baslangic;
        for (const Adim& a : adimlar) {
            SCOPED_TRACE(a.sql);
            calistir(QString::fromUtf8(a.sql), a.onayla);
            beklenen += a.artis;
            EXPECT_EQ(bekle(beklenen), beklenen);
        }
    }

    // The history's key comes from its own generator, the rolled-back row
    // having used one.
    fb::Transaction tr(yazan);
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT LIST(CAST(BLKODU AS INTEGER) || ' ' || ASAMA) FROM ISLEM_ASAMA")).toString(),
              QStringLiteral("1 METAL_GITTI"));
    tr.commit();
    dinleyen.detach();
    yazan.detach();
}

}  // namespace

// SIGTERM and SIGHUP end the program in order, whatever window is open: open
// edits are cancelled and rolled back, both connections closed, Ayar.Ini
// written and every event loop left.
#include "data_genel/GenelFixture.h"

#include "data/AyarIni.h"
#include "data/Dizinler.h"
#include "jobs/D_ResimU.h"
#include "shell/SinyalKapanisi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

class SinyalTest : public GenelTest {
protected:
    SinyalTest() { ProgramDiziniAyarla(klasor.path()); }
    ~SinyalTest() override { ProgramDiziniAyarla({}); }
    QTemporaryDir klasor;
};

TEST_F(SinyalTest, DuzenlemeGeriAlinirBaglantilarKapanirProgramBiter)
{
    for (const int sinyal : {SIGTERM, SIGHUP}) {
        QFile::remove(AyarIni::dosyaYolu());
        auto g = yeniGenel();
        TD_Resim resim;
        resim.Dosya_DBBaglan(lab.dosya());
        // A row written but not committed, and a card's new row being typed.
        fb::execSql(g->Dental_Tr, QStringLiteral("INSERT INTO RENK (BLKODU, RENK) VALUES (950, 'X')"));
        g->Renk_Ds.open();
        g->Renk_Ds.append();
        g->Renk_Ds.field(QStringLiteral("RENK")).setValue(QStringLiteral("Y"));

        SinyalKapanisi kapanis([&](int s) { SinyalleBitir(g.get(), &resim, s); });
        // The signal comes while a modal window has its own event loop.
        bool modalBitti = false;
        QTimer::singleShot(0, [&] {
            QDialog modal;
            QTimer::singleShot(0, [sinyal] { std::raise(sinyal); });
            modal.exec();
            modalBitti = true;
        });
        const int kod = QCoreApplication::exec();

        EXPECT_EQ(kod, 128 + sinyal);
        EXPECT_TRUE(modalBitti);
        EXPECT_FALSE(g->Renk_Ds.isEditing());
        EXPECT_FALSE(g->Dental_DB.isAttached());
        EXPECT_FALSE(resim.Dosya_DB.isAttached());
        EXPECT_EQ(sayi(QStringLiteral("RENK")), 0) << sinyal;
        EXPECT_TRUE(QFile::exists(AyarIni::dosyaYolu())) << sinyal;
    }
}

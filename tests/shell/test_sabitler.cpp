/*
 * Checks three things: how the main window title is built from a version string, how the command
 * line's switches are read, and which folders under the program root are only named and which are
 * made on first ask.
 */
#include "ShellTest.h"
#include "data/Sabitler.h"
#include "shell/KomutSatiri.h"

#include <QDir>
#include <QFileInfo>

TEST(Sabitler, AnaPencereBasligiBetaBicimi)
{
    struct Durum {
        const char* surum;
        const char* baslik;
    };
    const Durum durumlar[] = {
        {"s3.05.04", "VELMORIX Kavelmont s3.05.04"},
        {"s3.05.04.b1", "VELMORIX Kavelmont s3.05.04 (Beta-b1)"},
        {"s3.06.00.12", "VELMORIX Kavelmont s3.06.00 (Beta-12)"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(AnaPencereBasligi(QString::fromUtf8(d.surum)), QString::fromUtf8(d.baslik)) << d.surum;
    // With no argument the title uses the program's own version, which this case expects to be
    // s3.05.04.
    EXPECT_EQ(AnaPencereBasligi(), QStringLiteral("VELMORIX Kavelmont s3.05.04"));
}

TEST(KomutSatiri, YalnizIlkParametreHarfDuyarsiz)
{
    struct Durum {
        QStringList arg;
        bool splashYok;
        bool geriYukleme;
    };
    // Only the first argument after the program name counts, matched whole and case-blind: -x -sp
    // sets nothing, and -spx is no switch.
    const Durum durumlar[] = {
        {{"kavelmont"}, false, false},
        {{"kavelmont", "-sp"}, true, false},
        {{"kavelmont", "-SP"}, true, false},
        {{"kavelmont", "-G"}, false, true},
        {{"kavelmont", "-x", "-sp"}, false, false},
        {{"kavelmont", "-spx"}, false, false},
    };
    for (const Durum& d : durumlar) {
        const KomutSatiri k = KomutSatiriOku(d.arg);
        EXPECT_EQ(k.splashYok, d.splashYok) << d.arg.join(' ').toStdString();
        EXPECT_EQ(k.geriYuklemeModu, d.geriYukleme) << d.arg.join(' ').toStdString();
    }
}

class Dizinler : public ProgramKlasoruTest {};

TEST_F(Dizinler, AltKlasorlerVeOlusturulanlar)
{
    // The root, Data and DefDizayn are only named, so asking for them creates nothing.
    EXPECT_EQ(ProgramDizini(), kok());
    EXPECT_EQ(DataDizini(), kok() + "Data/");
    EXPECT_EQ(DizaynDizini(), kok() + "DefDizayn/");
    EXPECT_FALSE(QFileInfo::exists(kok() + "Data"));

    // The INI folder is made with its missing parent on first ask.
    EXPECT_EQ(IniDizini(), kok() + "Data/Ini/");
    EXPECT_TRUE(QFileInfo(kok() + "Data/Ini").isDir());
    EXPECT_EQ(TempDizini(), kok() + "TEMP/");
    EXPECT_TRUE(QFileInfo(kok() + "TEMP").isDir());
    EXPECT_FALSE(QFileInfo::exists(kok() + "DefDizayn"));
}

TEST_F(Dizinler, HarfDuyarsizYol)
{
    QDir().mkpath(kok() + "Data");
    yaz(kok() + "Data/dental.fdb", "x");
    // An existing file is found whatever its case and returned with its spelling on disk.
    EXPECT_EQ(HarfDuyarsizYol(DataDizini(), "DENTAL.FDB"), kok() + "Data/dental.fdb");
    EXPECT_EQ(HarfDuyarsizYol(DataDizini(), "DOSYA.FDB"), kok() + "Data/DOSYA.FDB");  // absent: as asked
}

// The rolling error log: dated entries in code page 1254 with CR LF, never more
// than 751 lines.

#include "QtYazdir.h"
#include "data/Dizinler.h"
#include "data/HataLogu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDateTime Zaman(QDate(2026, 3, 7), QTime(9, 5, 4));

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void yaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

class HataLoguTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString yol = dir.filePath(QStringLiteral("Data/Ini/Hata.Ini"));
    QLocale onceki;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void TearDown() override { QLocale::setDefault(onceki); }
};

TEST_F(HataLoguTest, EntryIsDatedAndWrittenInCodePage1254)
{
    ASSERT_TRUE(HataLoguEkle(yol, QStringLiteral("Şema güncellenemedi\nHata: İşlem €"), Zaman));
    ASSERT_TRUE(HataLoguEkle(yol, QStringLiteral("ikinci"), Zaman.addSecs(60)));
    EXPECT_EQ(oku(yol), QByteArray("7.03.2026 09:05:04 - \xde""ema g\xfc""ncellenemedi\r\n"
                                   "Hata: \xdd\xfelem \x80\r\n"
                                   "7.03.2026 09:06:04 - ikinci\r\n"));
}

// Existing lines, lines of the new entry -> what the file holds afterwards.
TEST_F(HataLoguTest, OldestLinesMakeRoomSoTheFileNeverExceeds751Lines)
{
    const struct {
        int eski;
        int yeni;
        int ilkEskiSatir;  // first old line kept (1-based), 0 = none kept
    } durumlar[] = {
        {0, 1, 0},
        {750, 1, 1},      // the 751st line still fits
        {751, 1, 2},      // the 752nd pushes out the oldest
        {751, 3, 4},      // a three-line entry pushes out three
        {2000, 1, 1251},  // a file grown by another program is cut back
        {10, 800, 0},     // an entry longer than the log keeps its beginning
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.eski << " old lines, " << d.yeni << " new");
        QFile::remove(yol);
        if (d.eski > 0) {
            QByteArray eski;
            for (int i = 1; i <= d.eski; ++i)
                eski += "eski " + QByteArray::number(i) + "\r\n";
            QDir().mkpath(QFileInfo(yol).absolutePath());
            yaz(yol, eski);
        }
        QStringList mesaj;
        for (int i = 1; i <= d.yeni; ++i)
            mesaj << QStringLiteral("yeni %1").arg(i);
        ASSERT_TRUE(HataLoguEkle(yol, mesaj.join(QLatin1Char('\n')), Zaman));

        const QList<QByteArray> satirlar = oku(yol).split('\n');
        ASSERT_EQ(satirlar.last(), QByteArray());  // ends with a line break
        const qsizetype sayi = satirlar.size() - 1;
        const int yeniSatir = std::min(d.yeni, HataLoguEnFazlaSatir);
        EXPECT_EQ(sayi, std::min(HataLoguEnFazlaSatir, (d.ilkEskiSatir ? d.eski - d.ilkEskiSatir + 1 : 0) + yeniSatir));
        if (d.ilkEskiSatir)
            EXPECT_EQ(satirlar.first(), "eski " + QByteArray::number(d.ilkEskiSatir) + "\r");
        else
            EXPECT_EQ(satirlar.first(), "7.03.2026 09:05:04 - yeni 1\r");
        EXPECT_TRUE(satirlar[sayi - 1].endsWith("yeni " + QByteArray::number(yeniSatir) + "\r"))
            << satirlar[sayi - 1].toStdString();
    }
}

TEST_F(HataLoguTest, ProgramLogIsHataIniInTheIniFolder)
{
    ProgramDiziniAyarla(dir.path());
    HataIniYaz(QStringLiteral("kayıt"));
    ProgramDiziniAyarla(QString());
    EXPECT_TRUE(oku(dir.filePath(QStringLiteral("Data/Ini/Hata.Ini"))).endsWith(" - kay\xfdt\r\n"));
}

TEST_F(HataLoguTest, UnwritableLogIsReportedNotThrown)
{
    QDir().mkpath(yol);  // a folder where the file should be
    EXPECT_FALSE(HataLoguEkle(yol, QStringLiteral("kayıt"), Zaman));
}

}  // namespace

// The file finder, the help pages and the about window.
#include "tools/AboutU.h"
#include "tools/OvFindFile.h"
#include "tools/SistemBellegi.h"
#include "tools/YardimU.h"

#include "data/Dizinler.h"
#include "data/MesajServisi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// The layout has four .not files (one in alt, one in alt/ic), a .txt, a file without an extension
// and a folder named klasor.not, which no search should return.
TEST(DosyaBulucu, DesenAltKlasorBoyutTarihIcerik)
{
    QTemporaryDir d;
    dosyaYaz(d.filePath(QStringLiteral("b.not")), "Randevu: Dr. ŞAHİN");
    dosyaYaz(d.filePath(QStringLiteral("a.not")), QByteArray(3 * 1024, 'x'));
    dosyaYaz(d.filePath(QStringLiteral("c.txt")), "baska");
    dosyaYaz(d.filePath(QStringLiteral("uzantisiz")), "");
    dosyaYaz(d.filePath(QStringLiteral("alt/d.not")), "\xDE" "ahin hanim");  // code page 1254 "Şahin"
    dosyaYaz(d.filePath(QStringLiteral("alt/ic/e.not")), "");
    QDir().mkpath(d.filePath(QStringLiteral("klasor.not")));
    // Only c.txt gets an old modification time, so it alone passes the upper date bound used
    // below.
    QFile eski(d.filePath(QStringLiteral("c.txt")));
    ASSERT_TRUE(eski.open(QIODevice::ReadWrite));
    eski.setFileTime(QDateTime(QDate(2020, 5, 1), QTime(12, 0)), QFileDevice::FileModificationTime);
    eski.close();

    const QString k = d.path() + QLatin1Char('/');
    // Each search starts from a fresh finder on the temporary folder, with names relative to it
    // because TamYol is false; the lambda changes only the criteria under test.
    auto bul = [&](auto ayarla) {
        TOvFindFile b;
        b.CurDirectory = d.path();
        b.TamYol = false;
        ayarla(b);
        return b.Execute();
    };
    EXPECT_EQ(DosyalariBul(d.path(), QStringLiteral("*.not")),
              (QStringList{k + QStringLiteral("a.not"), k + QStringLiteral("b.not")}))
        << "the callers' form: pattern, no subfolders, full paths, sorted; no folders";
    // mid(2) drops the top folder's two matches, leaving only the subfolder ones in the order they
    // were visited.
    EXPECT_EQ(bul([](TOvFindFile& b) {
                  b.FileName = QStringLiteral("*.not");
                  b.SubFiles = true;
                  b.Sirala = false;
              }).mid(2),
              (QStringList{QStringLiteral("d.not"), QStringLiteral("e.not")}))
        << "the folder's own files first, then its subfolders depth first";
    // With the default pattern and sorting on, the top folder gives a.not, b.not, c.txt and
    // uzantisiz; the folder klasor.not is not counted.
    EXPECT_EQ(bul([](TOvFindFile& b) { b.Sirala = true; }).size(), 4) << "\"*.*\" takes names without a dot too";
    // Only a.not, at 3 × 1024 bytes, equals a size of 3, so sizes are compared in kilobytes; the
    // other files are far smaller.
    EXPECT_EQ(bul([](TOvFindFile& b) {
                  b.FileSize = 3;
                  b.FileSizeState = TOvFindFile::Karsilastirma::Esit;
              }),
              QStringList{QStringLiteral("a.not")});
    EXPECT_EQ(bul([](TOvFindFile& b) {
                  b.FileDate = QDate(2021, 1, 1);
                  b.FileDateState = TOvFindFile::Karsilastirma::EnFazla;
              }),
              QStringList{QStringLiteral("c.txt")});
    // b.not holds UTF-8 capitals and d.not mixed case in code page 1254, so matching both needs
    // case folding and both decodings.
    EXPECT_EQ(bul([](TOvFindFile& b) {
                  b.FileContents = QStringLiteral("şahin");
                  b.SubFiles = true;
                  b.Sirala = true;
              }),
              (QStringList{QStringLiteral("b.not"), QStringLiteral("d.not")}))
        << "contents in lower case, UTF-8 and code page 1254";
    // A folder that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(DosyalariBul(k + QStringLiteral("yok"), QStringLiteral("*.*")).isEmpty());
}

// Points the program folder at the shipped assets so the help pages resolve, and collects messages
// in mesajlar for the tests to read. The destructor resets the folder for later tests.
class YardimTest : public ::testing::Test {
protected:
    YardimTest() { ProgramDiziniAyarla(QStringLiteral(KAVELMONT_KAYNAK "/assets/program")); }
    ~YardimTest() override { ProgramDiziniAyarla(QString()); }
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi servis{mesajlar};
};

TEST_F(YardimTest, SayfalarVarVeBaglantilariCalisir)
{
    // every topic the laboratory needs has its page, and every link inside the help leads to a page
    const QStringList sayfalar{QStringLiteral("index.html"),     QStringLiteral("kurulum-tek.html"),
                               QStringLiteral("kurulum-cok.html"), QStringLiteral("giris.html"),
                               QStringLiteral("is-girisi.html"),  QStringLiteral("fatura.html"),
                               QStringLiteral("yedekleme.html"),  QStringLiteral("irtibat.html")};
    for (const QString& s : sayfalar) {
        const QString yol = YardimSayfasi(s);
        ASSERT_FALSE(yol.isEmpty()) << s.toStdString();
        TYardimF p(yol);
        const QString metin = p.Sayfa->toPlainText();
        EXPECT_GT(metin.size(), 200) << s.toStdString();
        // The document title must equal the trimmed second line of the plain text, section 1 when
        // lines are counted from 0.
        EXPECT_EQ(p.Sayfa->documentTitle(), metin.section(QLatin1Char('\n'), 1, 1).trimmed()) << s.toStdString();
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        // Only relative links to .html or .css files are checked: the pattern rejects any target
        // containing a quote, a colon or '#', which leaves out external URLs and anchors.
        static const QRegularExpression href(QStringLiteral("href=\"([^\":#]+\\.(?:html|css))\""));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString hedef = it.next().captured(1);
            EXPECT_TRUE(QFileInfo::exists(YardimDizini() + hedef)) << s.toStdString() << " -> " << hedef.toStdString();
        }
    }
    EXPECT_TRUE(mesajlar.metinler().isEmpty());
}

TEST_F(YardimTest, EksikSayfaSoylenirPencereBirTane)
{
    // A missing page gives no window and one message naming the full path that was tried.
    EXPECT_EQ(YardimAc(QStringLiteral("olmayan.html")), nullptr);
    EXPECT_EQ(mesajlar.metinler(),
              QStringList{QStringLiteral("Yardım sayfası bulunamadı:\r\n") + YardimDizini() + QStringLiteral("olmayan.html")});

    TYardimF* p = YardimAc(YardimIcindekiler);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Sayfa->toPlainText().contains(QStringLiteral("Birden fazla bilgisayara kurulum")));
    // Asking for another page while a help window is open reuses that window instead of creating a
    // second one.
    EXPECT_EQ(YardimAc(YardimIrtibat), p) << "the open help window shows the page";
    EXPECT_TRUE(p->Sayfa->source().toLocalFile().endsWith(QStringLiteral("irtibat.html")));
    // Following a link to a missing page adds a second message and keeps the current page shown.
    p->baglantiAc(QUrl(QStringLiteral("silinmis.html")));
    EXPECT_EQ(mesajlar.metinler().size(), 2) << "a link to a missing page is said";
    EXPECT_TRUE(p->Sayfa->source().toLocalFile().endsWith(QStringLiteral("irtibat.html")));
    p->close();
}

TEST(Hakkinda, SurumDerlemeFirebirdBellek)
{
    // The load comes from available against total: 2030864 of 8123456 kB is 25 % available, so 75
    // % is in use; MemFree plays no part.
    const SistemBellegi b = MeminfoCoz(QStringLiteral("MemTotal:        8123456 kB\nMemFree: 1 kB\nMemAvailable:    2030864 kB\n"));
    EXPECT_EQ(b.toplamKB, 8123456);
    EXPECT_EQ(b.yuzdeYuk, 75);
    // Thousands are grouped with dots, so 8123456 becomes 8.123.456.
    EXPECT_EQ(BellekMetni(b.toplamKB), QStringLiteral("8.123.456 KB"));
    EXPECT_EQ(BellekMetni(512), QStringLiteral("512 KB"));
    EXPECT_EQ(BellekYukuMetni(75), QStringLiteral("75 %"));
    // Empty input gives a total of zero instead of failing.
    EXPECT_EQ(MeminfoCoz(QString()).toplamKB, 0);

    TAboutF p(QStringLiteral("Firebird 3.0.11 (sunucu)"));
    p.show();
    p.activateWindow();
    // The window must be active before the key combination below can reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    EXPECT_EQ(p.ProgramLabel->text(), QStringLiteral("Kavelmont s3.05.04"));
    EXPECT_EQ(p.FirebirdLabel->text(), QStringLiteral("Firebird 3.0.11 (sunucu)"));
    EXPECT_TRUE(p.DerlemeLabel->text().startsWith(QStringLiteral("3.5.4 ("))) << p.DerlemeLabel->text().toStdString();
    EXPECT_TRUE(p.BellekLabel->text().endsWith(QStringLiteral(" KB")));
    EXPECT_FALSE(p.EkipPanel->isVisible());
    // Ctrl+Alt+T shows the hidden panel, and a click on the picture hides it again.
    QTest::keyClick(&p, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(p.EkipPanel->isVisible());
    QTest::mouseClick(p.Resim, Qt::LeftButton);
    EXPECT_FALSE(p.EkipPanel->isVisible());
}

}  // namespace

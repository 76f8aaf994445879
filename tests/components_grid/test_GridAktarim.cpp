// The text, spreadsheet and HTML exports: the bytes written, the dataset left as it was
// found, the file name chosen, and what a spreadsheet and a browser make of them.
#include "GridFixture.h"

#include "components/grid/GridAktarim.h"
#include "components/window/OvDurumCubugu.h"
#include "data/MesajServisi.h"
#include "platform/desktop/DosyaAcici.h"
#include "platform/text/Cp1254.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// Returns an empty array when the file cannot be opened, so a missing export shows as a content
// mismatch rather than an error.
QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Decodes as code page 1254 and splits on CR LF. The export ends each line, the last one too, with
// CR LF, so the trailing empty piece is dropped. For example, "a\r\nb\r\n" gives ["a", "b"].
QStringList satirlar(const QString& yol)
{
    QStringList s = Cp1254::toUnicode(oku(yol)).split(QStringLiteral("\r\n"));
    if (!s.isEmpty() && s.last().isEmpty())
        s.removeLast();
    return s;
}

class AktarimFixture : public GridFixture {
protected:
    KayitliDosyaAcici acici;
    // Declared after acici so it is built with it and destroyed before it; while it lives, exports
    // report their open requests to acici.
    GeciciDosyaAcici aciciKurulu{acici};
    QString taban;

    AktarimFixture()
    {
        // The base the exports number: the text export gives Temp1.txt, Temp2.txt and so on, while
        // the HTML export gives Temp.html with no number.
        taban = TempDizini() + QStringLiteral("Temp");
        // The note holds a tab, LF, CR LF, double quotes and a trailing CR. The text export turns
        // each of these into one space and drops the quotes. The HTML export keeps the tab and
        // turns the breaks and spaces into &nbsp.
        ekle({1, QStringLiteral("Şükrü Çağlayan"), 1234.5, QDate(2026, 3, 1), QStringLiteral("1"),
              QStringLiteral("ilk\tikinci\nüçüncü\r\ndördüncü \"tırnak\"\r")});
        // Markup and an ampersand, a null date and a note of a single space: HTML must escape the
        // first, and both the null date and the blank note come out as &nbsp.
        ekle({2, QStringLiteral("<script>alert('x')</script> & Ortak"), -12, QVariant(), QStringLiteral("0"),
              QStringLiteral(" ")});
        // Turkish dotted and dotless letters check the code page round trip; a zero amount and
        // null ONAY and NOTU give empty cells.
        ekle({3, QStringLiteral("İĞÜŞÖÇ ığüşöç"), 0, QDate(2026, 12, 31), QString(), QString()});
    }

    // Expected amounts come from the field's own formatting, so the tests follow its display
    // format rather than a fixed string.
    QString tutar(double v) const { return tablo.field("TUTAR").format(v, false); }
};

}  // namespace

TEST_F(AktarimFixture, TextFileHoldsOneCleanCellPerVisibleColumn)
{
    // Hiding TARIHI (column 3) must drop it from both the title line and every row.
    TOvGridKolon tarihi = grid->kolon(3);
    tarihi.gorunur = false;
    grid->setKolon(3, tarihi);
    int kaydirma = 0;
    // Counts after-scroll calls to show that the export walks the rows without firing one per row.
    tablo.afterScroll = [&kaydirma](DatasetBase&) { ++kaydirma; };
    tablo.moveTo(1);
    // Reset after the test's own move, so only calls made by the export are counted.
    kaydirma = 0;

    const QString yol = GridExcelAktar(*grid, taban);
    EXPECT_EQ(yol, taban + QStringLiteral("1.txt"));
    // A spreadsheet, not the text editor the desktop associates with ".txt".
    EXPECT_EQ(acici.tabloIleAcilanlar, QStringList{yol});
    // The text file goes only through the table-program path, never the plain opener.
    EXPECT_TRUE(acici.acilanlar.isEmpty());
    const QStringList beklenen{
        QStringLiteral("No\tAdı\tTutar\tOnay\tNotu"),
        QStringLiteral("1\tŞükrü Çağlayan\t") + tutar(1234.5) + QStringLiteral("\t1\tilk ikinci üçüncü dördüncü tırnak "),
        QStringLiteral("2\t<script>alert('x')</script> & Ortak\t") + tutar(-12) + QStringLiteral("\t0\t "),
        QStringLiteral("3\tİĞÜŞÖÇ ığüşöç\t") + tutar(0) + QStringLiteral("\t\t"),
    };
    // The whole file as bytes: five visible columns, CR LF after every line including the last,
    // encoded as code page 1254.
    EXPECT_EQ(oku(yol), Cp1254::fromUnicode(beklenen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    // The walk ran quietly: one after-scroll at the end, views on again, the last row current.
    EXPECT_EQ(kaydirma, 1);
    EXPECT_FALSE(tablo.controlsDisabled());
    EXPECT_EQ(tablo.recNo(), 2);
    // The handler the test installed is back in place after the walk.
    EXPECT_TRUE(bool(tablo.afterScroll));
}

TEST_F(AktarimFixture, TextFileSkipsNamesASpreadsheetHoldsOpen)
{
    EXPECT_EQ(GridExcelAktar(*grid, taban), taban + QStringLiteral("1.txt"));
    // Creating the lock file a spreadsheet keeps beside an open file makes the next export move on
    // to number 2.
    QFile kilit(TempDizini() + QStringLiteral(".~lock.Temp1.txt#"));
    ASSERT_TRUE(kilit.open(QIODevice::WriteOnly));
    kilit.close();
    EXPECT_EQ(GridExcelAktar(*grid, taban), taban + QStringLiteral("2.txt"));
    kilit.remove();
    // Temp1.txt itself still exists from the first call, yet number 1 is reused, so only the lock
    // name blocks a number.
    EXPECT_EQ(GridExcelAktar(*grid, taban), taban + QStringLiteral("1.txt"));
}

TEST_F(AktarimFixture, EmptyOrClosedDataset)
{
    tablo.emptyTable();
    // An empty table still gives the title line with all six columns, since none is hidden here.
    EXPECT_EQ(satirlar(GridExcelAktar(*grid, taban)), QStringList{QStringLiteral("No\tAdı\tTutar\tTarihi\tOnay\tNotu")});
    const QStringList html = satirlar(GridHtmlAktar(*grid, taban));
    ASSERT_GE(html.size(), 3);
    // With no data rows, the header row is the second-last line and the closing tags are the last.
    EXPECT_TRUE(html[html.size() - 2].startsWith(QStringLiteral("<TR style=")));
    EXPECT_EQ(html.last(), QStringLiteral("</TABLE> </BODY> </HTML>"));
    tablo.close();
    // The opener lists are cleared so that only calls made on the closed table are checked.
    acici.acilanlar.clear();
    acici.tabloIleAcilanlar.clear();
    // On a closed table both exports return an empty path and ask to open nothing.
    EXPECT_TRUE(GridExcelAktar(*grid, taban).isEmpty());
    EXPECT_TRUE(GridHtmlAktar(*grid, taban).isEmpty());
    EXPECT_TRUE(acici.acilanlar.isEmpty());
    EXPECT_TRUE(acici.tabloIleAcilanlar.isEmpty());
}

TEST_F(AktarimFixture, FailureRestoresTheDatasetAndRemovesTheProgressBar)
{
    TOvDurumCubugu cubuk;
    cubuk.resize(600, 22);
    cubuk.setPanelMetni(1, QStringLiteral("3"));
    grid->setStatusBar(&cubuk);
    int kaydirma = 0;
    tablo.afterScroll = [&kaydirma](DatasetBase&) { ++kaydirma; };
    QString gorulen;
    // Reads the progress bar's Statement and Max while the walk runs, so the expectation proves
    // the bar existed mid-walk. It then throws on the record whose recNo is 1.
    tablo.beforeScroll = [&](DatasetBase& d) {
        if (auto* bar = cubuk.findChild<QWidget*>(QStringLiteral("AktarimIlerleme")))
            gorulen = bar->property("Statement").toString() + QString::number(bar->property("Max").toInt());
        if (d.recNo() == 1)
            throw VeriSetiHatasi(QStringLiteral("satır okunamadı"));
    };
    EXPECT_THROW(GridHtmlAktar(*grid, taban), VeriSetiHatasi);
    EXPECT_EQ(gorulen, QStringLiteral("HTML e Aktarılıyor... 3"));
    // The bar is gone after the exception passed through the export.
    EXPECT_EQ(cubuk.findChild<QWidget*>(QStringLiteral("AktarimIlerleme")), nullptr);
    EXPECT_FALSE(tablo.controlsDisabled());
    EXPECT_TRUE(bool(tablo.afterScroll));
    // Even on failure the after-scroll runs once, and views are turned back on.
    EXPECT_EQ(kaydirma, 1);
    EXPECT_TRUE(acici.acilanlar.isEmpty());

    // A file that cannot be opened is reported, not passed over.
    tablo.beforeScroll = nullptr;
    // The opener now reports failure, so the file is written but cannot be opened.
    acici.sonuc = false;
    try {
        GridExcelAktar(*grid, taban);
        // Reached only if the export returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const GridAktarimHatasi& h) {
        EXPECT_TRUE(h.mesaj().contains(QStringLiteral("Temp1.txt dosyası yazıldı, ancak açılamadı")));
    }
    EXPECT_FALSE(tablo.controlsDisabled());
}

TEST_F(AktarimFixture, WindowKeepsProcessingEventsDuringTheWalk)
{
    // Five more records make eight, so the walk lasts long enough to observe.
    for (int i = 4; i <= 8; ++i)
        ekle({i, QStringLiteral("Hekim"), 1, QVariant(), QString(), QString()});
    // Every row takes longer than the walk's pause between two rounds of
    // events, so the events run after the first row however loaded the
    // machine is; the timer tells how far the walk had got.
    int gezilen = 0;
    int zamanlayicidaGezilen = -1;
    tablo.beforeScroll = [&](DatasetBase&) {
        ++gezilen;
        // 35 ms per row, longer than the walk's pause between two rounds of events.
        QThread::msleep(35);
    };
    // A zero-delay timer fires only when events are processed. GridExcelAktar runs synchronously,
    // so the timer can fire only if the walk processes events itself. A value of at least 1 means
    // it fired after a row; less than gezilen means it fired before the last row.
    QTimer::singleShot(0, [&] { zamanlayicidaGezilen = gezilen; });
    GridExcelAktar(*grid, taban);
    EXPECT_GE(zamanlayicidaGezilen, 1);        // not before the walk
    EXPECT_LT(zamanlayicidaGezilen, gezilen);  // but during it
}

TEST_F(AktarimFixture, HtmlPageShowsValuesLiterally)
{
    TOvGridKolon onay = grid->kolon(4);
    // A centred ONAY column must come out with class ALIGNCENTER, while numbers get ALIGNRIGHT.
    onay.hizalama = TOvGridKolon::Hizalama::Orta;
    grid->setKolon(4, onay);
    const QString yol = GridHtmlAktar(*grid, taban);
    EXPECT_EQ(yol, taban + QStringLiteral(".html"));
    EXPECT_EQ(acici.acilanlar, QStringList{yol});
    const QStringList s = satirlar(yol);
    ASSERT_EQ(s.size(), 11);
    EXPECT_EQ(s[0], QStringLiteral("<HTML>"));
    EXPECT_EQ(s[3], QStringLiteral("<title>Rapor</title>"));
    EXPECT_EQ(s[4], QStringLiteral("<BODY>"));
    EXPECT_EQ(s[6], QStringLiteral("<TR style=\"BACKGROUND=silver; color:black\"><TD><strong>No</strong></TD>"
                                   "<TD><strong>Adı</strong></TD><TD><strong>Tutar</strong></TD>"
                                   "<TD><strong>Tarihi</strong></TD><TD><strong>Onay</strong></TD>"
                                   "<TD><strong>Notu</strong></TD></TR>"));
    // Record 2: <, > and & are escaped, spaces become &nbsp with no semicolon, and both the null
    // date and the single-space note become a lone &nbsp.
    EXPECT_EQ(s[8], QStringLiteral("<TR><TD class=ALIGNRIGHT>2</TD>"
                                   "<TD>&lt;script&gt;alert('x')&lt;/script&gt;&nbsp&amp;&nbspOrtak</TD>"
                                   "<TD class=ALIGNRIGHT>") +
                        tutar(-12) +
                        QStringLiteral("</TD><TD>&nbsp</TD><TD class=ALIGNCENTER>0</TD><TD>&nbsp</TD></TR>"));
    // Only the note cell is checked on this line: the tab stays, while the line breaks and spaces
    // become &nbsp.
    EXPECT_TRUE(s[7].contains(QStringLiteral("<TD>ilk\tikinci&nbspüçüncü&nbspdördüncü&nbsp&quot;tırnak&quot;&nbsp</TD>")))
        << s[7].toStdString();
    EXPECT_EQ(s[10], QStringLiteral("</TABLE> </BODY> </HTML>"));
}

TEST_F(AktarimFixture, WideTextWithTheTwoSubstitutions)
{
    // One record only, so the check below looks at a single known line.
    tablo.emptyTable();
    ekle({1, QStringLiteral("~Bakı!"), 1, QVariant(), QString(), QString()});
    // With this setting the file is written as UTF-16. The expectation shows '~' becoming 'Ə' and
    // '!' becoming 'ə'.
    grid->setAzerice(true);
    const QByteArray b = oku(GridExcelAktar(*grid, taban));
    ASSERT_TRUE(b.startsWith("\xFF\xFE"));
    // Skips the two leading bytes checked above and reads the rest as UTF-16 code units, which is
    // (size − 2) / 2 units.
    const QString metin = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData() + 2), (b.size() - 2) / 2);
    EXPECT_TRUE(metin.contains(QStringLiteral("1\tƏBakıə\t"))) << metin.toStdString();
}

// What the programs the files are meant for make of them.
namespace {

// Searches PATH and returns an empty string when nothing is found; the next tests skip in that
// case.
QString programYolu(const QString& ad) { return QStandardPaths::findExecutable(ad); }

}  // namespace

TEST_F(AktarimFixture, SpreadsheetReadsTheTextFileCellByCell)
{
    const QString soffice = programYolu(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "no spreadsheet program (soffice)";
    const QString yol = GridExcelAktar(*grid, taban);
    const QString cikti = program.path() + QStringLiteral("/csv");
    QProcess p;
    // The profile is pointed into the test's temporary folder rather than the user's.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + program.path() + QStringLiteral("/lo"),
                      QStringLiteral("--headless"),
                      // tab separated, double quote, code page 1254
                      QStringLiteral("--infilter=Text - txt - csv (StarCalc):9,34,36"),
                      QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):9,0,76"),
                      QStringLiteral("--outdir"), cikti, yol});
    ASSERT_TRUE(p.waitForFinished(120000));
    // The converted file is named after the input, Temp1.csv, and is split on LF with empty lines
    // skipped.
    const QStringList csv = QString::fromUtf8(oku(cikti + QStringLiteral("/Temp1.csv"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Four lines are the title plus three records; on a mismatch, the converter's error output is
    // shown.
    ASSERT_EQ(csv.size(), 4) << QString::fromUtf8(p.readAllStandardError()).toStdString();
    EXPECT_EQ(csv[0].split(QLatin1Char('\t')), (QStringList{"No", "Adı", "Tutar", "Tarihi", "Onay", "Notu"}));
    const QStringList ilk = csv[1].split(QLatin1Char('\t'));
    // Six cells prove that the tab and line breaks in the note did not split it into extra cells
    // or rows.
    ASSERT_EQ(ilk.size(), 6);
    EXPECT_EQ(ilk[1], QStringLiteral("Şükrü Çağlayan"));
    EXPECT_EQ(ilk[5], QStringLiteral("ilk ikinci üçüncü dördüncü tırnak "));
    const QStringList ikinci = csv[2].split(QLatin1Char('\t'));
    ASSERT_EQ(ikinci.size(), 6);
    EXPECT_EQ(ikinci[1], QStringLiteral("<script>alert('x')</script> & Ortak"));
    EXPECT_EQ(ikinci[4], QStringLiteral("0"));
    EXPECT_EQ(csv[3].split(QLatin1Char('\t')).value(1), QStringLiteral("İĞÜŞÖÇ ığüşöç"));
}

TEST_F(AktarimFixture, BrowserShowsTheCellsLiterallyAndRunsNothing)
{
    QString tarayici = programYolu(QStringLiteral("chromium"));
    if (tarayici.isEmpty())
        GTEST_SKIP() << "no browser (chromium)";
    const QString yol = GridHtmlAktar(*grid, taban);
    QProcess p;
    // --dump-dom prints the document after the page has run, so a script that had been inserted as
    // an element would show below.
    p.start(tarayici, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                       QStringLiteral("--user-data-dir=") + program.path() + QStringLiteral("/krom"),
                       QStringLiteral("--dump-dom"), QUrl::fromLocalFile(yol).toString()});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString dom = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_TRUE(dom.contains(QStringLiteral("<table")));
    EXPECT_FALSE(dom.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QStringList hucreler;
    // Non-greedy and dot-matches-all, so each cell is captured up to its own </td>, even with a
    // tab inside.
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto m = td.globalMatch(dom); m.hasNext();) {
        QString h = m.next().captured(1);
        h.remove(QStringLiteral("<strong>")).remove(QStringLiteral("</strong>"));
        // The browser may write a non-breaking space as &nbsp; or as U+00A0; both become plain
        // spaces so cells compare as text.
        h.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QChar(0xA0), QLatin1Char(' '));
        h.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        h.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        hucreler << h;
    }
    // Four rows (title plus three records) of six cells; the cell of row r and column c is at
    // r×6+c.
    ASSERT_EQ(hucreler.size(), 4 * 6);
    EXPECT_EQ(hucreler.mid(0, 2), (QStringList{"No", "Adı"}));
    // Index 7 is row 1 column 1, 11 is row 1 column 5 (the note), 13 is row 2 column 1 and 19 is
    // row 3 column 1.
    EXPECT_EQ(hucreler[7], QStringLiteral("Şükrü Çağlayan"));
    EXPECT_EQ(hucreler[13], QStringLiteral("<script>alert('x')</script> & Ortak"));
    EXPECT_EQ(hucreler[11], QStringLiteral("ilk\tikinci üçüncü dördüncü \"tırnak\" "));
    EXPECT_EQ(hucreler[19], QStringLiteral("İĞÜŞÖÇ ığüşöç"));
}

// The spreadsheet export read back by a spreadsheet library: titles, numbers
// and dates as number and date cells with the grid's patterns, texts as they
// are, the grid's column widths, the title row frozen.
TEST_F(AktarimFixture, XlsxHoldsRealNumbersDatesAndTheGridsWidths)
{
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi mesajKurulu(mesajlar);
    QStringList onerilenler;
    // The callback gets the suggested path. Returning it accepts, and returning an empty string
    // cancels, as the end of the test shows.
    const QString yol = GridXlsxAktar(*grid, TempDizini(), [&](const QString& onerilen) {
        onerilenler << onerilen;
        return onerilen;
    });
    EXPECT_EQ(onerilenler, QStringList{TempDizini() + QStringLiteral("Temp1.xlsx")});
    EXPECT_EQ(yol, TempDizini() + QStringLiteral("Temp1.xlsx"));
    EXPECT_EQ(acici.acilanlar, QStringList{yol});
    // A successful open leaves no message for the user.
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
    // A copy for whoever wants to open it.
    const QString kopya = QCoreApplication::applicationDirPath() + QStringLiteral("/grid_aktarim.xlsx");
    QFile::remove(kopya);
    QFile::copy(yol, kopya);

    // For each cell it prints the Python type, the value as text and the number format, then the
    // widths of columns A–F, the freeze pane and whether A1 is bold, all as JSON.
    const QString betik = QStringLiteral(
        "import json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "rows = [[[type(c.value).__name__, str(c.value), c.number_format] for c in r] for r in ws.iter_rows()]\n"
        "widths = [ws.column_dimensions[k].width for k in 'ABCDEF']\n"
        "print(json.dumps({'rows': rows, 'widths': widths, 'freeze': ws.freeze_panes, 'bold': ws['A1'].font.b}))\n");
    QProcess p;
    // Debian's python, where python3-openpyxl is installed (not one a user put first in PATH).
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), betik, yol});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    ASSERT_FALSE(o.isEmpty()) << QString::fromUtf8(p.readAllStandardError()).toStdString();
    // Joins one cell's three parts as "type|value|format", for example "int|1|General".
    auto hucre = [&](int satir, int kolon) {
        const QJsonArray h = o[QStringLiteral("rows")].toArray()[satir].toArray()[kolon].toArray();
        return QStringLiteral("%1|%2|%3").arg(h[0].toString(), h[1].toString(), h[2].toString());
    };
    ASSERT_EQ(o[QStringLiteral("rows")].toArray().size(), 4);
    EXPECT_EQ(hucre(0, 0), QStringLiteral("str|No|General"));
    EXPECT_EQ(hucre(0, 1), QStringLiteral("str|Adı|General"));
    EXPECT_EQ(hucre(0, 3), QStringLiteral("str|Tarihi|General"));
    // TUTAR's grid pattern ",0.00;-,0.00" converted, as in the ExcelBicimi table below.
    const QString para = QStringLiteral("#,##0.00;-#,##0.00");
    const struct {
        int satir, kolon;
        QString beklenen;
    } hucreler[] = {
        {1, 0, QStringLiteral("int|1|General")},
        {1, 1, QStringLiteral("str|Şükrü Çağlayan|General")},
        {1, 2, QStringLiteral("float|1234.5|") + para},
        {1, 3, QStringLiteral("datetime|2026-03-01 00:00:00|dd.mm.yyyy")},
        {1, 4, QStringLiteral("str|1|General")},
        {2, 1, QStringLiteral("str|<script>alert('x')</script> & Ortak|General")},
        {2, 2, QStringLiteral("int|-12|") + para},
        {2, 3, QStringLiteral("NoneType|None|General")},
        {3, 1, QStringLiteral("str|İĞÜŞÖÇ ığüşöç|General")},
        {3, 2, QStringLiteral("int|0|") + para},
        {3, 3, QStringLiteral("datetime|2026-12-31 00:00:00|dd.mm.yyyy")},
    };
    for (const auto& h : hucreler)
        EXPECT_EQ(hucre(h.satir, h.kolon), h.beklenen) << h.satir << "," << h.kolon;
    // Column widths follow the grid's pixels (40, 120, 80, 90, 50, 150).
    const QJsonArray g = o[QStringLiteral("widths")].toArray();
    const int piksel[] = {40, 120, 80, 90, 50, 150};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(g[i].toDouble(), piksel[i] / 7.0, 1.5) << i;
    // Freezing at A2 keeps the title row in view.
    EXPECT_EQ(o[QStringLiteral("freeze")].toString(), QStringLiteral("A2"));
    EXPECT_TRUE(o[QStringLiteral("bold")].toBool());

    // No program for the file: the user is told where it was saved.
    acici.sonuc = false;
    // This export is numbered Temp2.xlsx and, instead of failing, leaves one message naming the
    // path where the file is.
    const QString ikinci = GridXlsxAktar(*grid, TempDizini(), [](const QString& o) { return o; });
    EXPECT_EQ(ikinci, TempDizini() + QStringLiteral("Temp2.xlsx"));
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].contains(QStringLiteral("açacak bir program bulunamadı")));
    EXPECT_TRUE(mesajlar.metinler()[0].contains(ikinci));
    // Cancelled: nothing is written.
    EXPECT_TRUE(GridXlsxAktar(*grid, TempDizini(), [](const QString&) { return QString(); }).isEmpty());
    EXPECT_FALSE(QFile::exists(TempDizini() + QStringLiteral("Temp3.xlsx")));
}

TEST(ExcelBicimi, GridPatternsBecomeSpreadsheetFormats)
{
    const struct {
        const char* desen;
        const char* sayi;
    } sayilar[] = {
        {"", "General"},
        {",0.00;-,0.00", "#,##0.00;-#,##0.00"},
        {"#,##0", "#,##0"},
        {"0.0000", "0.0000"},
        {",0.00 'TL'", "#,##0.00 \"TL\""},
        {"0 Adet", "0 \\A\\d\\e\\t"},
    };
    // Empty gives General; ",0.00" gives "#,##0.00"; a single-quoted 'TL' becomes double-quoted;
    // bare letters are escaped one by one, so "0 Adet" gives "0 \A\d\e\t".
    for (const auto& s : sayilar)
        EXPECT_EQ(ExcelSayiBicimi(QString::fromUtf8(s.desen)), QString::fromUtf8(s.sayi)) << s.desen;
    // MM becomes mm. With an empty pattern, the two flags choose the date part, the time part or
    // both, and in "d/M/yy HH:mm" the slashes are escaped and HH becomes hh.
    EXPECT_EQ(ExcelTarihBicimi(QStringLiteral("dd.MM.yyyy"), true, false), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(ExcelTarihBicimi(QString(), true, true), QStringLiteral("dd.mm.yyyy hh:mm:ss"));
    EXPECT_EQ(ExcelTarihBicimi(QString(), false, true), QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(ExcelTarihBicimi(QStringLiteral("d/M/yy HH:mm"), true, true), QStringLiteral("d\\/m\\/yy hh:mm"));
}

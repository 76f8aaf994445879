// Layout files: what is written, what a fresh grid of the window restores,
// and the older fixed-record file carried over.
#include "GridFixture.h"

#include "components/grid/GridYerlesim.h"
#include "platform/text/Cp1254.h"
#include "platform/text/IniFile.h"

#include <QFile>
#include <QtEndian>

namespace {

// Every layout path in these tests comes from here: the ini folder, one base name, and a suffix.
// The layout functions are given the ".ini" name, and the tests then read and write the ".agr" and
// "_o" names beside it.
QString dosya(const QString& ek) { return IniDizini() + QStringLiteral("F_DenemeF") + ek; }

// Returns an empty array when the file cannot be opened, so a later contains() check fails instead
// of the test stopping.
QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper ends only this helper on failure, and the calling test goes on
// running.
void yazDosya(const QString& yol, const QByteArray& b)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

}  // namespace

// NO is moved, hidden and restyled, two columns are fixed, and the layout is saved. The written
// ".agr" is checked key by key, and then a second grid that reads only that file must end up with
// the same column list.
TEST_F(GridFixture, MovedAndHiddenColumnIsWrittenAndRestoredByAFreshGrid)
{
    // From NO, ADI, TUTAR, TARIHI, ONAY, NOTU this gives ADI, TUTAR, TARIHI, NO, ONAY, NOTU. That
    // is why NO's section says INDEX=3 and ADI's says INDEX=0.
    grid->moveColumn(0, 3);
    TOvGridKolon no = grid->kolon(3);
    no.gorunur = false;
    no.genislik = 77;
    no.renk = Renk::clRed;
    // A value with no colour name is written as "$" and eight hex digits, while clRed is written
    // by its name.
    no.fontRengi = 0x00112233;
    no.font = QFont(QStringLiteral("DejaVu Sans"), 11);
    no.font.setBold(true);
    no.font.setStrikeOut(true);
    grid->setKolon(3, no);
    grid->setFixedCols(2);
    // The ".ini" name is passed, yet the sections are then read from the ".agr" file next to it.
    GridYerlesimKaydet(*grid, dosya(QStringLiteral(".ini")));

    IniFile ini(dosya(QStringLiteral(".agr")));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("NO", "INDEX"), "3");
    EXPECT_EQ(ini.value("NO", "VISIBLE"), "0");
    EXPECT_EQ(ini.value("NO", "WIDTH"), "77");
    EXPECT_EQ(ini.value("NO", "COLOR"), "clRed");
    EXPECT_EQ(ini.value("NO", "FONT_COLOR"), "$00112233");
    EXPECT_EQ(ini.value("NO", "FONT_NAME"), "DejaVu Sans");
    EXPECT_EQ(ini.value("NO", "FONT_SIZE"), "11");
    EXPECT_EQ(ini.value("NO", "FONT_BOLD"), "1");
    EXPECT_EQ(ini.value("NO", "FONT_ITALIC"), "0");
    EXPECT_EQ(ini.value("NO", "FONT_STRIKEOUT"), "1");
    EXPECT_EQ(ini.value("ADI", "INDEX"), "0");
    EXPECT_EQ(ini.value("ADI", "COLOR"), "clWindow");
    EXPECT_EQ(ini.value("SELFGRID", "FIXEDCOLS"), "2");
    // The key count of the section catches any key added to or dropped from what is written.
    EXPECT_EQ(ini.keys("NO").size(), 11);
    // The raw bytes show CRLF line ends and INDEX as the first key right under the section header.
    EXPECT_TRUE(oku(ini.path()).contains("[NO]\r\nINDEX=3\r\n"));

    TOVRXDBGrid* taze = yeniGrid();
    // yeniGrid gives a grid with the designed layout, so whatever matches afterwards came from the
    // file.
    GridYerlesimYukle(*taze, dosya(QStringLiteral(".ini")));
    EXPECT_EQ(alanSirasi(*taze), alanSirasi(*grid));
    EXPECT_EQ(taze->kolon(3), grid->kolon(3));
    EXPECT_TRUE(taze->isColumnHidden(3));
    EXPECT_EQ(taze->columnWidth(1), grid->kolon(1).genislik);
    EXPECT_EQ(taze->fixedCols(), 2);
}

// The file is written by hand. It holds a section for a field this grid lacks, an index far past
// the end, a negative index, a bad colour name, a section without INDEX, and a FONT_BOLD of 2.
TEST_F(GridFixture, ReadingPlacesSkipsAndDefaults)
{
    // Sections of another grid of the window, an index past the end, keys
    // missing, a broken colour: each section is taken for what it says.
    yazDosya(dosya(QStringLiteral(".agr")),
             "[BASKA_ALAN]\r\nINDEX=0\r\nVISIBLE=0\r\n"
             "[ADI]\r\nINDEX=99\r\nWIDTH=55\r\n"
             "[NO]\r\nINDEX=-4\r\nCOLOR=bozuk\r\nVISIBLE=0\r\n"
             "[TUTAR]\r\nCOLOR=$0000FF00\r\nFONT_ITALIC=1\r\nFONT_BOLD=2\r\n");
    GridYerlesimYukle(*grid, dosya(QStringLiteral(".ini")));
    // ADI's 99 lands on the last place (5), NO's -4 on place 0, and TUTAR on place 3. TARIHI, ONAY
    // and NOTU keep their order in the free places 1, 2 and 4. BASKA_ALAN is passed over.
    EXPECT_EQ(alanSirasi(*grid), (QStringList{"NO", "TARIHI", "ONAY", "TUTAR", "NOTU", "ADI"}));
    const TOvGridKolon& adi = grid->kolon(5);
    // ADI's section has only INDEX and WIDTH, so visibility, font and font colour take their
    // defaults.
    EXPECT_EQ(adi.genislik, 55);
    EXPECT_TRUE(adi.gorunur);
    EXPECT_EQ(adi.font.family(), "MS Sans Serif");
    EXPECT_EQ(adi.font.pointSize(), 8);
    EXPECT_EQ(adi.fontRengi, Renk::clWindowText);
    EXPECT_FALSE(grid->kolon(0).gorunur);
    // The unreadable colour gives clWindow, while VISIBLE=0 in the same section is still applied.
    EXPECT_EQ(grid->kolon(0).renk, Renk::clWindow);
    // TUTAR's section is the fourth in the file: without INDEX it goes to place 3.
    grid->moveColumn(3, 1);
    // TUTAR was moved to place 1 first, so finding it back at 3 shows the place comes from where
    // its section sits in the file.
    GridYerlesimYukle(*grid, dosya(QStringLiteral(".ini")));
    EXPECT_EQ(grid->kolonBul("TUTAR"), 3);
    EXPECT_EQ(grid->kolon(3).renk, 0x0000FF00u);
    EXPECT_TRUE(grid->kolon(3).font.italic());
    // FONT_ITALIC=1 sets italic, but FONT_BOLD=2 leaves the font not bold.
    EXPECT_FALSE(grid->kolon(3).font.bold());
    // The file has no SELFGRID section, so there are no fixed columns.
    EXPECT_EQ(grid->fixedCols(), 0);
}

// A missing file, a file of junk, and a folder that cannot be created must each leave the grid's
// column order as it was.
TEST_F(GridFixture, DamagedOrMissingFileLeavesTheGridUsable)
{
    const QStringList once = alanSirasi(*grid);
    GridYerlesimYukle(*grid, dosya(QStringLiteral(".ini")));  // no file at all
    // The length 17 is given so the leading zero byte is kept; a plain char* constructor would
    // stop there.
    yazDosya(dosya(QStringLiteral(".agr")), QByteArray("\x00\xff[[[\r\nINDEX\r\n=\r\n", 17));
    GridYerlesimYukle(*grid, dosya(QStringLiteral(".ini")));
    EXPECT_EQ(alanSirasi(*grid), once);
    // An unwritable layout folder: saving fails quietly.
    QFile::remove(dosya(QStringLiteral(".agr")));
    // The ini folder is removed and a plain file named Ini is put in its place, so the layout
    // folder cannot be made.
    QDir().rmpath(IniDizini());
    QDir().mkpath(program.path() + QStringLiteral("/Data"));
    yazDosya(program.path() + QStringLiteral("/Data/Ini"), "bir dosya");
    GridYerlesimKaydet(*grid, program.path() + QStringLiteral("/Data/Ini/F_DenemeF.ini"));
    EXPECT_EQ(alanSirasi(*grid), once);
}

namespace {

// One record of the older layout file, built from its record layout.
QByteArray eskiKayit(const QString& alan, const QString& baslik, int genislik, bool gorunur, quint32 renk,
                     quint8 fontStili)
{
    // The record is 492 zero bytes; the fields are written at fixed offsets. Text fields are one
    // length byte followed by Cp1254 bytes. The other values are little-endian.
    QByteArray r(492, '\0');
    // replace() overwrites exactly b.size() bytes of the zero-filled record, so the record stays
    // 492 bytes long.
    auto metin = [&r](int yer, const QString& s) {
        const QByteArray b = Cp1254::fromUnicode(s);
        r[yer] = char(b.size());
        r.replace(yer + 1, b.size(), b);
    };
    auto int16 = [&r](int yer, qint16 v) { qToLittleEndian(v, r.data() + yer); };
    auto int32 = [&r](int yer, quint32 v) { qToLittleEndian(v, r.data() + yer); };
    // From here to the field name, the record carries the title font and its size, the title style
    // byte, the title font colour and background, the caption, the cell font and its size, the
    // font colour, the style byte, the colour, the width and the visibility. The carry-over test
    // checks each of these back.
    metin(0, QStringLiteral("Tahoma"));
    int16(52, 9);
    r[54] = 1;
    int32(56, 0x000000FF);
    int32(60, 0x00C0C0C0);
    metin(64, baslik);
    metin(115, QStringLiteral("Courier New"));
    int16(166, 10);
    int32(168, 0x00800000);
    r[172] = char(fontStili);
    int32(176, renk);
    int32(180, quint32(genislik));
    r[184] = gorunur ? 1 : 0;
    metin(185, alan);
    // The two bytes after the field name are set to 1; the carry-over test expects every column to
    // come back read-only with the ellipsis button.
    r[236] = 1;
    r[237] = 1;
    r.replace(238, 254, QByteArray(254, '\x5A'));  // not used
    return r;
}

}  // namespace

TEST_F(GridFixture, OlderRecordFileIsCarriedOverWhenItFitsTheGrid)
{
    // Six records in an order other than the grid's. Only the second, ADI, is hidden. Widths run
    // 30 to 35, so ADI gets 31. The style 2|8 gives italic and strike-out without bold.
    QByteArray b;
    const QStringList alanlar{"NOTU", "ADI", "NO", "TUTAR", "TARIHI", "ONAY"};
    for (int i = 0; i < alanlar.size(); ++i)
        b += eskiKayit(alanlar[i], QStringLiteral("Başlık ") + alanlar[i], 30 + i, i != 1, 0x00FFFF00, 2 | 8);
    yazDosya(dosya(QStringLiteral(".ini")), b);
    GridYerlesimYukle(*grid, dosya(QStringLiteral(".ini")));

    // Once the records are carried over, the ".ini" file is deleted.
    EXPECT_FALSE(QFile::exists(dosya(QStringLiteral(".ini"))));
    EXPECT_EQ(alanSirasi(*grid), alanlar);  // record i became column i
    const TOvGridKolon& k = grid->kolon(1);
    EXPECT_EQ(k.baslik, QStringLiteral("Başlık ADI"));
    EXPECT_FALSE(k.gorunur);
    EXPECT_EQ(k.genislik, 31);
    EXPECT_EQ(k.renk, 0x00FFFF00u);
    EXPECT_EQ(k.font.family(), "Courier New");
    EXPECT_EQ(k.font.pointSize(), 10);
    EXPECT_TRUE(k.font.italic() && k.font.strikeOut() && !k.font.bold());
    EXPECT_EQ(k.fontRengi, 0x00800000u);
    EXPECT_EQ(k.baslikFontu.family(), "Tahoma");
    EXPECT_TRUE(k.baslikFontu.bold());
    EXPECT_EQ(k.baslikFontRengi, 0x000000FFu);
    EXPECT_EQ(k.baslikRengi, 0x00C0C0C0u);
    EXPECT_TRUE(k.saltOkunur);
    EXPECT_EQ(k.dugmeStili, TOvGridKolon::Elips);
    // Now kept in the ".agr" file, which gives the same layout back.
    IniFile ini(dosya(QStringLiteral(".agr")));
    // The colour 0x00FFFF00 from the record is written by its name, clAqua.
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("ADI", "VISIBLE"), "0");
    EXPECT_EQ(ini.value("ADI", "COLOR"), "clAqua");
    TOVRXDBGrid* taze = yeniGrid();
    // With the ".ini" file gone, the same name now reads the ".agr" written by the carry-over.
    GridYerlesimYukle(*taze, dosya(QStringLiteral(".ini")));
    EXPECT_EQ(alanSirasi(*taze), alanlar);
    EXPECT_FALSE(taze->kolon(1).gorunur);
}

// The records name only two of the six fields, so they do not fit this grid. The file is still
// deleted, and even NOTU's hidden flag is not applied.
TEST_F(GridFixture, OlderRecordFileForOtherColumnsIsOnlyDeleted)
{
    yazDosya(dosya(QStringLiteral(".ini")), eskiKayit("NOTU", "x", 10, false, 0, 0) + eskiKayit("ADI", "y", 10, false, 0, 0));
    const QStringList once = alanSirasi(*grid);
    GridYerlesimYukle(*grid, dosya(QStringLiteral(".ini")));
    EXPECT_FALSE(QFile::exists(dosya(QStringLiteral(".ini"))));
    EXPECT_EQ(alanSirasi(*grid), once);
    EXPECT_TRUE(grid->kolon(0).gorunur);
}

// On a first opening, RaporGridSakla writes the designed layout to the "_o" file and leaves the
// grid as it is. On a later opening it applies the saved layout, while "_o" still gives the design
// back.
TEST_F(GridFixture, OpeningKeepsTheDesignedLayoutToComeBackTo)
{
    const QStringList tasarim = alanSirasi(*grid);
    RaporGridSakla(*grid);  // first opening: nothing saved yet
    EXPECT_EQ(alanSirasi(*grid), tasarim);
    EXPECT_TRUE(QFile::exists(dosya(QStringLiteral("_o.agr"))));

    grid->moveColumn(5, 0);
    GridYerlesimKaydet(*grid, dosya(QStringLiteral(".ini")));
    const QStringList kayitli = alanSirasi(*grid);

    TOVRXDBGrid* ikinci = yeniGrid();  // the window opens again
    RaporGridSakla(*ikinci);
    // The second opening shows the layout saved by hand, not the design.
    EXPECT_EQ(alanSirasi(*ikinci), kayitli);
    GridYerlesimYukle(*ikinci, dosya(QStringLiteral("_o.ini")));
    // The "_o" copy was not overwritten by the save or by the second opening.
    EXPECT_EQ(alanSirasi(*ikinci), tasarim);
}

/*
 * Writes and reads a grid's column layout as INI sections keyed by field name, in the ".agr" file
 * derived from the given name. Loading first converts an older ".ini" file: its records are
 * applied only when their count matches the grid's columns, the file is deleted, and the result is
 * written as ".agr" before that file is read. Saved columns are matched by field name, moved to
 * their saved INDEX and restyled inside one beginUpdate/endUpdate pair.
 */
#include "components/grid/GridYerlesim.h"

#include "components/grid/EskiGridYerlesimi.h"
#include "components/grid/OVRXDBGrid.h"

#include "data/Dizinler.h"
#include "platform/text/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kSelfGrid = QStringLiteral("SELFGRID");

bool iniUzantili(const QString& dosya) { return dosya.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive); }

QString agrAdi(const QString& dosya)
{
    const QFileInfo fi(dosya);
    // Replaces the last suffix: "Liste.ini" becomes "Liste.agr" and "a.b.ini" becomes "a.b.agr"; a
    // name with no suffix just gets ".agr" appended.
    const QString govde = fi.suffix().isEmpty() ? dosya : dosya.left(dosya.size() - fi.suffix().size() - 1);
    return govde + QStringLiteral(".agr");
}

// Style bits: 1 bold, 2 italic, 4 underline, 8 strikeout; a size of zero or less keeps the QFont
// default size.
QFont stilliFont(const QString& ad, int boyut, quint8 stil)
{
    QFont f(ad);
    if (boyut > 0)
        f.setPointSize(boyut);
    f.setBold(stil & 1);
    f.setItalic(stil & 2);
    f.setUnderline(stil & 4);
    f.setStrikeOut(stil & 8);
    return f;
}

int puntosu(const QFont& f)
{
    if (f.pointSize() > 0)
        return f.pointSize();
    // Falls back to the rounded fractional size, and to 8 when neither is positive, so FONT_SIZE
    // is always written positive.
    return f.pointSizeF() > 0 ? qRound(f.pointSizeF()) : 8;
}

QString bit(bool acik) { return acik ? QStringLiteral("1") : QStringLiteral("0"); }

void eskiDosyayiUygula(TOVRXDBGrid& grid, const QString& dosya)
{
    QFile f(dosya);
    QByteArray icerik;
    // A file that cannot be opened leaves the content empty, which is still handed to the parser.
    if (f.open(QIODevice::ReadOnly))
        icerik = f.readAll();
    f.close();
    const QList<EskiKolonKaydi> kayitlar = EskiKolonKayitlariniOku(icerik);
    // Records map to columns by position i, so any count mismatch skips them all.
    if (kayitlar.size() != grid.kolonSayisi())
        return;  // written for other columns: only deleted
    grid.beginUpdate();
    for (int i = 0; i < kayitlar.size(); ++i) {
        const EskiKolonKaydi& r = kayitlar[i];
        TOvGridKolon k = grid.kolon(i);
        k.baslikFontu = stilliFont(r.baslikFontAdi, r.baslikFontBoyutu, r.baslikFontStili);
        k.baslikFontRengi = r.baslikFontRengi;
        k.baslikRengi = r.baslikRengi;
        k.baslik = r.baslik;
        k.font = stilliFont(r.fontAdi, r.fontBoyutu, r.fontStili);
        k.fontRengi = r.fontRengi;
        k.renk = r.renk;
        // A zero or negative saved width keeps the column's current width.
        if (r.genislik > 0)
            k.genislik = r.genislik;
        k.alanAdi = r.alanAdi;
        k.gorunur = r.gorunur;
        k.saltOkunur = r.saltOkunur;
        k.dugmeStili = r.dugmeStili;
        grid.setKolon(i, k);
    }
    grid.endUpdate();
}

TRenk renkDegeri(const IniFile& ini, const QString& bolum, const QString& anahtar, TRenk varsayilan)
{
    TRenk r = varsayilan;
    // A missing key yields the default's text, which parses back to the default; text that fails
    // to parse also gives the default.
    if (!RenkOku(ini.value(bolum, anahtar, RenkMetni(varsayilan)), r))
        return varsayilan;
    return r;
}

}  // namespace

void GridYerlesimKaydet(TOVRXDBGrid& grid, const QString& dosya)
{
    // Deleted before writing so a later load does not convert the old file over this layout.
    if (iniUzantili(dosya))
        QFile::remove(dosya);
    IniFile ini(agrAdi(dosya));
    ini.load();  // other grids of the window keep their sections
    for (int i = 0; i < grid.kolonSayisi(); ++i) {
        const TOvGridKolon& k = grid.kolon(i);
        // A column without a field has no section name and is not saved.
        if (k.alanAdi.isEmpty())
            continue;
        const QString& b = k.alanAdi;
        // Erasing first drops any keys of an earlier save that this write does not set.
        ini.eraseSection(b);
        // INDEX is the position in the grid's column list, hidden columns included.
        ini.setValue(b, QStringLiteral("INDEX"), QString::number(i));
        ini.setValue(b, QStringLiteral("COLOR"), RenkMetni(k.renk));
        ini.setValue(b, QStringLiteral("VISIBLE"), bit(k.gorunur));
        ini.setValue(b, QStringLiteral("WIDTH"), QString::number(k.genislik));
        ini.setValue(b, QStringLiteral("FONT_NAME"), k.font.family());
        ini.setValue(b, QStringLiteral("FONT_COLOR"), RenkMetni(k.fontRengi));
        ini.setValue(b, QStringLiteral("FONT_SIZE"), QString::number(puntosu(k.font)));
        ini.setValue(b, QStringLiteral("FONT_BOLD"), bit(k.font.bold()));
        ini.setValue(b, QStringLiteral("FONT_ITALIC"), bit(k.font.italic()));
        ini.setValue(b, QStringLiteral("FONT_UNDERLINE"), bit(k.font.underline()));
        ini.setValue(b, QStringLiteral("FONT_STRIKEOUT"), bit(k.font.strikeOut()));
    }
    ini.eraseSection(kSelfGrid);
    ini.setValue(kSelfGrid, QStringLiteral("FIXEDCOLS"), QString::number(grid.fixedCols()));
    ini.save();
}

void GridYerlesimYukle(TOVRXDBGrid& grid, const QString& dosya)
{
    // Conversion path: apply the old file, delete it, write the ".agr" file from the result, then
    // read that fresh file below.
    if (iniUzantili(dosya) && QFileInfo::exists(dosya)) {
        eskiDosyayiUygula(grid, dosya);
        QFile::remove(dosya);
        GridYerlesimKaydet(grid, dosya);
    }
    IniFile ini(agrAdi(dosya));
    // No readable ".agr" file leaves the columns untouched.
    if (!ini.load())
        return;
    grid.beginUpdate();
    const QStringList bolumler = ini.sections();
    for (int i = 0; i < bolumler.size(); ++i) {
        const QString& b = bolumler[i];
        if (b.trimmed().isEmpty())
            continue;
        // Sections for fields of other grids find no column here and are skipped.
        int sira = grid.kolonBul(b);
        if (sira < 0)
            continue;
        // A missing INDEX defaults to the section's place in the file. Sections are handled in
        // file order, so a later move can shift an earlier one: with A,B,C and C at INDEX 0 then A
        // at INDEX 1, C moves first giving C,A,B, and A is already at 1.
        const int hedef = ini.intValue(b, QStringLiteral("INDEX"), i);
        if (hedef != sira) {
            // Past the end means the last place; a negative place the first.
            grid.moveColumn(sira, std::clamp(hedef, 0, grid.kolonSayisi() - 1));
            // Looked up again by name rather than assumed to sit at hedef.
            sira = grid.kolonBul(b);
        }
        TOvGridKolon k = grid.kolon(sira);
        k.renk = renkDegeri(ini, b, QStringLiteral("COLOR"), Renk::clWindow);
        // Any nonzero VISIBLE shows the column; a missing key shows it.
        k.gorunur = ini.intValue(b, QStringLiteral("VISIBLE"), 1) != 0;
        k.genislik = ini.intValue(b, QStringLiteral("WIDTH"), k.genislik);
        // A missing font colour means the window's text colour: the window
        // colour itself would paint the text invisible.
        k.fontRengi = renkDegeri(ini, b, QStringLiteral("FONT_COLOR"), Renk::clWindowText);
        quint8 stil = 0;
        const char* anahtarlar[] = {"FONT_BOLD", "FONT_ITALIC", "FONT_UNDERLINE", "FONT_STRIKEOUT"};
        for (int s = 0; s < 4; ++s)
            if (ini.intValue(b, QLatin1String(anahtarlar[s]), 0) == 1)
                stil |= quint8(1 << s);
        k.font = stilliFont(ini.value(b, QStringLiteral("FONT_NAME"), QStringLiteral("MS Sans Serif")),
                            ini.intValue(b, QStringLiteral("FONT_SIZE"), 8), stil);
        grid.setKolon(sira, k);
    }
    // FIXEDCOLS is applied only when its section exists, so a file without it keeps the grid's
    // current fixed columns.
    if (ini.sections().contains(kSelfGrid, Qt::CaseInsensitive))
        grid.setFixedCols(ini.intValue(kSelfGrid, QStringLiteral("FIXEDCOLS"), 0));
    grid.endUpdate();
}

QString GridYerlesimDosyasi(const TOVRXDBGrid& grid, const QString& ek)
{
    // ek carries the tail of the name: "_o.ini" gives "<folder><window>_o.ini", whose layout ends
    // up in "<window>_o.agr".
    return IniDizini() + grid.pencereAdi() + ek;
}

void RaporGridSakla(TOVRXDBGrid& grid)
{
    // Order matters: the designed layout is saved before the user's layout is applied over the
    // columns.
    GridYerlesimKaydet(grid, GridYerlesimDosyasi(grid, QStringLiteral("_o.ini")));
    GridYerlesimYukle(grid, GridYerlesimDosyasi(grid, QStringLiteral(".ini")));
}

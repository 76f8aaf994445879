/*
 * Converts the colours of the grid layouts between their written text, their stored 32-bit number
 * and the QColor that is painted. RenkMetni and RenkOku share one name table, so a named value
 * that is written out reads back as the same number, and any other value goes through "$" and
 * hexadecimal. RenkQColor sends system colours (top byte 0xFF) to the application's palette or to
 * kSistem, and unpacks ordinary values with red in the low byte. RenkDegeri packs a QColor in that
 * same order.
 */
#include "components/grid/OvRenk.h"

#include <QApplication>
#include <QPalette>

#include <array>
#include <cstdint>

namespace {

// A colour name with the number it stands for, as written in and read from layouts.
struct AdliRenk {
    const char* ad;
    TRenk deger;
};

// Names in the order the layouts were written with; the first name of a value wins.
constexpr std::array<AdliRenk, 51> kAdlar{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", 0xFF00000A},
    {"clActiveCaption", 0xFF000002},
    {"clAppWorkSpace", 0xFF00000C},
    {"clBackground", 0xFF000001},
    {"clBtnFace", 0xFF00000F},
    {"clBtnHighlight", 0xFF000014},
    {"clBtnShadow", 0xFF000010},
    {"clBtnText", 0xFF000012},
    {"clCaptionText", 0xFF000009},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clGrayText", 0xFF000011},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clHotLight", 0xFF00001A},
    {"clInactiveBorder", 0xFF00000B},
    {"clInactiveCaption", 0xFF000003},
    {"clInactiveCaptionText", 0xFF000013},
    {"clInfoBk", 0xFF000018},
    {"clInfoText", 0xFF000017},
    {"clMenu", 0xFF000004},
    {"clMenuBar", 0xFF00001E},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuText", 0xFF000007},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0xFF000000},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
}};

// The classic desktop's system colours, used where the palette has no role.
constexpr std::array<TRenk, 31> kSistem{
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0x6A240A, 0xC8D0D4};

// Unpacks red from the low byte, green from the next and blue from the third, so 0x0000FF gives
// (255, 0, 0); the top byte is ignored.
QColor bgr(TRenk r) { return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF)); }

}  // namespace

// Searches in table order, so the first entry with a matching value gives the name. A value with
// no name is written as "$" and eight upper-case digits, for example 0x00FF8000 becomes
// "$00FF8000".
QString RenkMetni(TRenk renk)
{
    for (const AdliRenk& a : kAdlar)
        if (a.deger == renk)
            return QLatin1String(a.ad);
    return QStringLiteral("$%1").arg(renk, 8, 16, QLatin1Char('0')).toUpper();
}

// Names match without regard to case or surrounding spaces. Otherwise the text is read as "$" hex,
// "0x" hex or decimal. On failure renk is left as it was.
bool RenkOku(const QString& metin, TRenk& renk)
{
    const QString m = metin.trimmed();
    for (const AdliRenk& a : kAdlar)
        if (m.compare(QLatin1String(a.ad), Qt::CaseInsensitive) == 0) {
            renk = a.deger;
            return true;
        }
    bool tamam = false;
    qint64 sayi = 0;
    if (m.startsWith(QLatin1Char('$')))
        sayi = m.mid(1).toLongLong(&tamam, 16);
    else if (m.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        sayi = m.mid(2).toLongLong(&tamam, 16);
    else
        sayi = m.toLongLong(&tamam, 10);
    // Negative 32-bit numbers are accepted as well as unsigned ones; "-16777211" keeps its
    // two's-complement bits and gives 0xFF000005, the value of clWindow.
    if (!tamam || sayi < INT32_MIN || sayi > UINT32_MAX)
        return false;
    renk = TRenk(quint64(sayi) & 0xFFFFFFFFu);
    return true;
}

QColor RenkQColor(TRenk renk)
{
    if ((renk & 0xFF000000u) == 0xFF000000u) {
        const quint32 no = renk & 0xFFu;
        const QPalette p = QApplication::palette();
        switch (no) {
        case 0x05: return p.color(QPalette::Base);
        case 0x08: return p.color(QPalette::Text);
        case 0x0D: return p.color(QPalette::Highlight);
        case 0x0E: return p.color(QPalette::HighlightedText);
        case 0x0F: return p.color(QPalette::Button);
        case 0x12: return p.color(QPalette::ButtonText);
        case 0x17: return p.color(QPalette::ToolTipText);
        case 0x18: return p.color(QPalette::ToolTipBase);
        // Roles without a palette entry index kSistem by the low byte. For example, low byte 0x10
        // is below the table's 31 entries, so it paints kSistem[16] through bgr, while 0xFF000040
        // has no entry and paints black.
        default: return no < kSistem.size() ? bgr(kSistem[no]) : QColor(Qt::black);
        }
    }
    // These two give an invalid QColor instead of a colour; every other value gives a valid one.
    if (renk == 0x1FFFFFFF || renk == 0x20000000)  // clNone, clDefault
        return QColor();
    // Any other top byte is dropped, so 0x120000FF paints the same red as 0x0000FF.
    return bgr(renk & 0xFFFFFF);
}

// The top byte is always zero and alpha is lost. A system colour that went through RenkQColor
// therefore comes back as a plain number, not as its system value.
TRenk RenkDegeri(const QColor& renk)
{
    return TRenk(renk.red()) | (TRenk(renk.green()) << 8) | (TRenk(renk.blue()) << 16);
}

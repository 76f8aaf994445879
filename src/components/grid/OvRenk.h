#pragma once
// Colours as the grid layouts store them: a 32-bit value with red in the low
// byte, or one of the desktop's system colours ($FF0000nn). Written as a
// colour name ("clWindow", "clRed") when the value has one, otherwise as "$"
// and eight upper-case hexadecimal digits.

#include <QColor>
#include <QString>

using TRenk = quint32;

namespace Renk {
constexpr TRenk clBlack = 0x000000;
constexpr TRenk clWhite = 0xFFFFFF;
constexpr TRenk clRed = 0x0000FF;
constexpr TRenk clBlue = 0xFF0000;
constexpr TRenk clSilver = 0xC0C0C0;
constexpr TRenk clWindow = 0xFF000005;
constexpr TRenk clWindowText = 0xFF000008;
constexpr TRenk clBtnFace = 0xFF00000F;
}  // namespace Renk

QString RenkMetni(TRenk renk);
// A colour name or a number ("$00FF0000", "255"); false for anything else.
bool RenkOku(const QString& metin, TRenk& renk);
// The colour to paint with; system colours come from the application's palette.
QColor RenkQColor(TRenk renk);
TRenk RenkDegeri(const QColor& renk);

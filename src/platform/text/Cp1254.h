#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Code page 1254 (Turkish), the encoding of every text the program keeps in
// its databases and files. A hand table, so that the result never depends on
// which codecs the machine's Qt or ICU happen to offer.
//
// The seven bytes the code page leaves undefined (0x81, 0x8D, 0x8E, 0x8F, 0x90,
// 0x9D, 0x9E) decode to the C1 control of the same value and encode back to
// that byte, so any byte string survives a decode/encode round trip. A
// character with no byte in the code page is written as '?'.
class Cp1254
{
public:
    static QByteArray fromUnicode(const QString& text);
    static QString toUnicode(const QByteArray& bytes);
    // A negative length reads up to the terminating NUL.
    static QString toUnicode(const char* data, int length);
    static bool canEncode(QChar c);
};

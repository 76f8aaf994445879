#pragma once
// Remembered passwords in Ayar.Ini are not stored as typed: every code page
// 1254 byte of the password is raised by a fixed offset (modulo 256) and the
// result is written as upper-case hexadecimal. The hex form keeps every byte
// intact in an INI line: a raised 'ı' (0xFD) or 'ş' (0xFE) would otherwise
// wrap round to a control byte and break the line.
//
// This is scrambling, not encryption: it keeps the password off a casual glance.

#include <QString>

// Stored form of a password; empty for an empty password and for one with a
// character that has no code page 1254 byte (such a password is not
// remembered rather than remembered wrongly).
QString SifreKaristir(const QString& sifre);

// The password back from its stored form. Only what SifreKaristir writes is
// accepted; anything else gives an empty password and *gecerli = false.
QString SifreCoz(const QString& saklanan, bool* gecerli = nullptr);

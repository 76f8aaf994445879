#pragma once
// Accelerator marks ("&") for the captions of one menu level: every caption
// gets an underlined letter that no other caption of the level has, where its
// text allows. A mark the caption already carries ("&Yardım") stays and is
// served first; the others take the first free letter that begins a word,
// else any free letter, in caption order. Letters are compared as the menus
// compare them (QChar::toUpper: "i" and "ı" are one key, "I"; "İ" is never
// chosen, as no key reaches it). "-" (a separator) and "&&" (a literal
// ampersand) are left alone.

#include <QChar>
#include <QString>
#include <QStringList>

QStringList HizlandiriciAta(const QStringList& basliklar);

// The key of a caption's accelerator (upper case), or a null QChar.
QChar HizlandiriciHarfi(const QString& baslik);

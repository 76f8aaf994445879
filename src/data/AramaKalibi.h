#pragma once
// Searches by typed text: the typed text is upper-cased with the Turkish rules
// and bound as a parameter; the column is upper-cased in the Turkish
// collation, so "ali" finds "Ali" and "çelik" finds "ÇELİK". A "%" or "_" typed
// by the user is looked for as that character, not as a wildcard.

#include <QString>

// UPPER(kolon) in the Turkish collation, as every name comparison writes it.
QString TurkceUpper(const QString& kolon);

// The LIKE pattern of a typed text: Turkish upper case, "\", "%" and "_"
// escaped with "\", then "%" on both sides (icinde) or at the end.
QString LikeKalibi(const QString& metin, bool icinde);

// The condition line " AND UPPER(kolon) LIKE :param ESCAPE '\'" of a search.
QString LikeKosulu(const QString& kolon, const QString& parametre);

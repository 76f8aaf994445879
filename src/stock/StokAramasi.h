#pragma once
// The statement of the stock search and its shared query StokArama_Q, one per
// data module: the search window fills it, the caller reads the chosen card
// from its current row and closes it. Typed text is upper-cased with the
// Turkish rules and bound as a parameter.

#include <QString>
#include <QStringList>

class Query;
class SqlDataset;
class TD_Genel;

// The stock search query of the module (created on first use, owned by it).
Query& StokAramaSorgusu(TD_Genel& genel);

// The search fields in the order of the window's radio buttons.
const QStringList& StokAramaAlanlari();

// Rewrites the search: every card above key 0, those whose alan contains metin
// when it is not empty, ordered by alan (one of StokAramaAlanlari(); any other
// counts as STOK_KODU).
void StokAramaSorgusuKur(SqlDataset& sorgu, const QString& alan, const QString& metin);

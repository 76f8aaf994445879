#pragma once
// Filling drop-down lists from the settings and from the database. Table,
// column, condition, grouping and order texts are program text: a value the
// user typed goes into a condition as a bound parameter, never as text.

#include <QList>
#include <QString>
#include <QVariantList>

class QComboBox;
class Query;
class SqlDataset;
class TD_Genel;

// The currencies an amount may carry: the local symbol (AYAR.PARASIMGE),
// "$" and "€", in this order, replacing the list's items.
void ParaBirimleriDoldur(QComboBox& liste, const QString& yerelParaSimgesi);

// "SELECT kolon FROM tablo", "WHERE kosul" when given, "GROUP BY grupla" when
// given, on the main database (the registered main transaction); the list is
// cleared first when temizle is set, then every row's value is added in the
// order returned. `parametreler` bind the '?' of the condition. An editable
// list keeps its text, a list-only one its choice when still offered.
void DegerListesiDoldur(const QString& tablo, const QString& kolon, const QString& kosul, bool temizle,
                        QComboBox& liste, const QString& grupla = {}, const QVariantList& parametreler = {});

// Clears every list and gives each plain one (not bound to a field) a first
// item " " (any); then runs on the query "SELECT kolon FROM tablo",
// "WHERE  kosul" when given, "ORDER BY sira" when given, adds the first
// column of every row to every list and closes the query. A failing
// statement goes on to the caller with the lists as far as they were filled.
void ComboListesiDoldur(Query& sorgu, const QString& tablo, const QString& kolon, const QString& kosul,
                        const QList<QComboBox*>& listeler, const QString& sira = {});

// Replaces the combo's items with KolonDegerleri(tablo, kolon, where,
// parametreler). An editable combo keeps its text; a list-only combo keeps its
// choice when the new items still hold it; neither looks edited to what is
// bound to it.
void ComboDoldur(const QString& tablo, const QString& kolon, QComboBox& combo, const QString& where = {},
                 const QVariantList& parametreler = {});

// The group names of the group dataset (TD_Genel::GrupAdlari) as the combo's
// items: after a single " " for a plain combo box (a filter's "any group").
void GrupComboDoldur(TD_Genel& genel, SqlDataset& grup, QComboBox& combo, bool duzCombo = true);

// " ", "Yetkili" and every staff user name in order, into one or two combos.
void KullaniciComboDoldur(TD_Genel& genel, QComboBox& combo, QComboBox* ikinci = nullptr);

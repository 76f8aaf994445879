/*
 * Fills combo boxes from the database or from a given list, through two helpers that work with the
 * combo's signals blocked: temizle clears, and ogeEkle adds items and then puts back the text or
 * choice the combo held before. Each filler reads currentText before clearing, because clearing
 * loses it. DegerListesiDoldur runs its own statement on the registered main transaction,
 * ComboListesiDoldur reuses the caller's Query and leaves it closed, and ComboDoldur takes its
 * values from KolonDegerleri. The group and user fillers clear and add without blocking signals,
 * so whatever is bound to those combos sees each change.
 */
#include "components/edits/GenelListe.h"

#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/ParaBirimiToplamlari.h"
#include "platform/binders/Binders.h"
#include "platform/dataset/Query.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// Adds items without the combo looking edited to whatever is bound to it:
// an editable combo keeps its text, a list-only one its choice.
void ogeEkle(QComboBox& liste, const QStringList& ogeler, const QString& onceki)
{
    {
        const QSignalBlocker engel(liste);
        liste.addItems(ogeler);
        if (liste.isEditable())
            liste.setEditText(onceki);
    }
    // The choice is set after the blocker is released, so a list-only combo signals only when its
    // index really changes; findText gives -1 when the old text is no longer among the items, and
    // the combo is left with no choice.
    if (!liste.isEditable())
        liste.setCurrentIndex(liste.findText(onceki));
}

void temizle(QComboBox& liste)
{
    const QSignalBlocker engel(liste);
    liste.clear();
}

bool veriyeBagli(const QComboBox& liste)
{
    // Only a binder that is a direct child of the combo counts as bound; one placed deeper is not
    // found.
    return liste.findChild<ComboBoxBinder*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

void ParaBirimleriDoldur(QComboBox& liste, const QString& yerelParaSimgesi)
{
    const QString onceki = liste.currentText();
    temizle(liste);
    ogeEkle(liste, ParaBirimleri(yerelParaSimgesi), onceki);
}

void DegerListesiDoldur(const QString& tablo, const QString& kolon, const QString& kosul, bool temizleOnce,
                        QComboBox& liste, const QString& grupla, const QVariantList& parametreler)
{
    fb::Transaction* tr = DmGenelBaglami().genelTr;
    // With no main transaction the call throws before any SQL is built, and the list is untouched.
    if (!tr)
        throw VeriSetiHatasi(QStringLiteral("Genel veri modülünün genel işlemi tanımlanmamış."));
    QStringList satirlar{QStringLiteral("SELECT ") + kolon + QStringLiteral(" FROM ") + tablo};
    if (!kosul.isEmpty())
        satirlar << QStringLiteral("WHERE ") + kosul;
    if (!grupla.isEmpty())
        satirlar << QStringLiteral("GROUP BY ") + grupla;
    fb::Statement st(*tr, satirlar.join(QLatin1Char('\n')));
    if (!parametreler.isEmpty())
        st.setParams(parametreler);
    st.execute();
    // The old text is read only after execute, so a statement that fails leaves the list exactly
    // as it was.
    const QString onceki = liste.currentText();
    if (temizleOnce)
        temizle(liste);
    QStringList ogeler;
    // If fetching fails partway, the rows read so far are still added and the old text restored
    // before the error goes on to the caller.
    try {
        while (st.fetch())
            ogeler << st.value(0).toString();
    } catch (...) {
        ogeEkle(liste, ogeler, onceki);
        throw;
    }
    ogeEkle(liste, ogeler, onceki);
}

void ComboListesiDoldur(Query& sorgu, const QString& tablo, const QString& kolon, const QString& kosul,
                        const QList<QComboBox*>& listeler, const QString& sira)
{
    QStringList oncekiler;
    for (QComboBox* liste : listeler) {
        oncekiler << liste->currentText();
        temizle(*liste);
        // A bound combo gets no leading blank item; a plain one gets " " at once and keeps its
        // previous text while the query runs.
        if (!veriyeBagli(*liste))
            ogeEkle(*liste, {QStringLiteral(" ")}, oncekiler.back());
    }
    sorgu.close();
    sorgu.sql().clear();
    sorgu.sql() << QStringLiteral("SELECT ") + kolon + QStringLiteral(" FROM ") + tablo;
    if (!kosul.isEmpty())
        sorgu.sql() << QStringLiteral("WHERE  ") + kosul;
    if (!sira.isEmpty())
        sorgu.sql() << QStringLiteral("ORDER BY ") + sira;
    sorgu.open();
    QStringList ogeler;
    for (sorgu.first(); !sorgu.eof(); sorgu.next())
        ogeler << sorgu.fieldAt(0).asString();
    sorgu.close();
    // oncekiler holds one entry per combo, in the same order as listeler, so index i pairs each
    // combo with its own old text.
    for (qsizetype i = 0; i < listeler.size(); ++i)
        ogeEkle(*listeler[i], ogeler, oncekiler[i]);
}

void ComboDoldur(const QString& tablo, const QString& kolon, QComboBox& combo, const QString& where,
                 const QVariantList& parametreler)
{
    const QStringList ogeler = KolonDegerleri(tablo, kolon, where, parametreler);
    // Refilling must not look like an edit to what is bound to the combo: an
    // editable combo keeps its text without a change signal, a list-only one
    // reports only a real change of its choice.
    const QString onceki = combo.currentText();
    {
        const QSignalBlocker engel(combo);
        combo.clear();
        combo.addItems(ogeler);
        if (combo.isEditable()) {
            // Adding items to an empty combo makes the first one current, which would replace the
            // edit text; clearing the index first leaves only the old text showing.
            combo.setCurrentIndex(-1);
            combo.setEditText(onceki);
        }
    }
    if (!combo.isEditable())
        combo.setCurrentIndex(combo.findText(onceki));
}

void GrupComboDoldur(TD_Genel& genel, SqlDataset& grup, QComboBox& combo, bool duzCombo)
{
    const QStringList adlar = genel.GrupAdlari(grup, duzCombo);
    // No signal blocker here: clearing and adding report their changes to anything connected.
    combo.clear();
    combo.addItems(adlar);
}

void KullaniciComboDoldur(TD_Genel& genel, QComboBox& combo, QComboBox* ikinci)
{
    const QStringList adlar = genel.KullaniciAdlari();
    for (QComboBox* c : {&combo, ikinci}) {
        if (!c)
            continue;
        c->clear();
        c->addItems(adlar);
    }
}

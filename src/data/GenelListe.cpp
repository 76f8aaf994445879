/*
 * Fills combo boxes with choices: a fixed currency list, or the first column of a statement run on
 * the general module's transaction or on a given query. Each filler reads the combo's current text
 * first, clears the combo with its signals blocked, and adds the new items through ogeEkle.
 * ogeEkle then puts the earlier text back, or for a list-only combo the earlier choice. The
 * combo's text is always read before it is cleared, because clearing empties it.
 */
#include "data/GenelListe.h"

#include "components/DmGenelU.h"
#include "platform/dataset/Binders.h"
#include "platform/dataset/Query.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// Adds items without the combo looking edited to whatever is bound to it:
// an editable combo keeps its text, a list-only one its choice.
void ogeEkle(QComboBox& liste, const QStringList& ogeler, const QString& onceki)
{
    {
        // The blocker lives only in this inner block. For a list-only combo the choice is set
        // after it ends, so that index change does reach listeners. findText gives -1 when the
        // earlier text is not among the new items, which leaves nothing chosen.
        const QSignalBlocker engel(liste);
        liste.addItems(ogeler);
        if (liste.isEditable())
            liste.setEditText(onceki);
    }
    if (!liste.isEditable())
        liste.setCurrentIndex(liste.findText(onceki));
}

void temizle(QComboBox& liste)
{
    const QSignalBlocker engel(liste);
    liste.clear();
}

// A combo counts as bound to data when a ComboBoxBinder is one of its direct children.
// ComboListesiDoldur gives only unbound combos a blank first item.
bool veriyeBagli(const QComboBox& liste)
{
    return liste.findChild<ComboBoxBinder*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

// The earlier choice survives the refill. For example, "€" stays chosen after the list is rebuilt.
void ParaBirimleriDoldur(QComboBox& liste, const QString& yerelParaSimgesi)
{
    const QString onceki = liste.currentText();
    temizle(liste);
    ogeEkle(liste, {yerelParaSimgesi, QStringLiteral("$"), QStringLiteral("€")}, onceki);
}

void DegerListesiDoldur(const QString& tablo, const QString& kolon, const QString& kosul, bool temizleOnce,
                        QComboBox& liste, const QString& grupla, const QVariantList& parametreler)
{
    // Without the general transaction the call throws before the combo is touched.
    fb::Transaction* tr = DmGenelBaglami().genelTr;
    if (!tr)
        throw VeriSetiHatasi(QStringLiteral("Genel veri modülünün genel işlemi tanımlanmamış."));
    // The statement lines are joined by newlines. For example, kolon "ADI", tablo "HEKIM" and
    // kosul "AKTIF=1" give "SELECT ADI FROM HEKIM", then "WHERE AKTIF=1".
    QStringList satirlar{QStringLiteral("SELECT ") + kolon + QStringLiteral(" FROM ") + tablo};
    if (!kosul.isEmpty())
        satirlar << QStringLiteral("WHERE ") + kosul;
    if (!grupla.isEmpty())
        satirlar << QStringLiteral("GROUP BY ") + grupla;
    fb::Statement st(*tr, satirlar.join(QLatin1Char('\n')));
    if (!parametreler.isEmpty())
        st.setParams(parametreler);
    // The statement runs before the combo is read or cleared, so a statement that fails leaves the
    // combo as it was.
    st.execute();
    const QString onceki = liste.currentText();
    if (temizleOnce)
        temizle(liste);
    QStringList ogeler;
    // If a fetch fails partway, the rows read so far are still added and the earlier text restored
    // before the error goes on.
    try {
        while (st.fetch())
            ogeler << st.value(0).toString();
    } catch (...) {
        ogeEkle(liste, ogeler, onceki);
        throw;
    }
    ogeEkle(liste, ogeler, onceki);
}

// One query fills several combos with the same items. oncekiler holds each combo's earlier text in
// the order of listeler, so index i pairs them again at the end.
void ComboListesiDoldur(Query& sorgu, const QString& tablo, const QString& kolon, const QString& kosul,
                        const QList<QComboBox*>& listeler, const QString& sira)
{
    QStringList oncekiler;
    for (QComboBox* liste : listeler) {
        oncekiler << liste->currentText();
        temizle(*liste);
        if (!veriyeBagli(*liste))
            ogeEkle(*liste, {QStringLiteral(" ")}, oncekiler.back());
    }
    // Whatever statement sorgu held before is replaced, and sorgu is left closed.
    sorgu.close();
    sorgu.sql().clear();
    sorgu.sql() << QStringLiteral("SELECT ") + kolon + QStringLiteral(" FROM ") + tablo;
    if (!kosul.isEmpty())
        sorgu.sql() << QStringLiteral("WHERE  ") + kosul;
    if (!sira.isEmpty())
        sorgu.sql() << QStringLiteral("ORDER BY ") + sira;
    sorgu.open();
    QStringList ogeler;
    // The first column of each row is read as text, in the order the query returns the rows.
    for (sorgu.first(); !sorgu.eof(); sorgu.next())
        ogeler << sorgu.fieldAt(0).asString();
    sorgu.close();
    for (qsizetype i = 0; i < listeler.size(); ++i)
        ogeEkle(*listeler[i], ogeler, oncekiler[i]);
}

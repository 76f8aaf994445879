/*
 * Collects, applies and clears the filter controls under a window. FiltreKoduTopla asks each
 * recognised filter control among all descendants for its code and joins the non-empty codes with
 * CRLF. FiltreUygula appends those lines to a dataset's SQL, and FiltreTemizle returns each
 * control to its empty state.
 */
#include "components/FiltreRutinleri.h"

#include "components/OvFiltreEdit.h"
#include "platform/dataset/SqlDataset.h"

#include <QTimer>

QString FiltreKoduTopla(const QObject* sahip)
{
    if (!sahip)
        return {};
    QStringList kosullar;
    // findChildren searches recursively, so controls inside nested panels count too, and their
    // codes come out in that search order.
    for (QObject* n : sahip->findChildren<QObject*>()) {
        QString kod;
        if (auto* e = qobject_cast<TOvFiltreEdit*>(n)) {
            try {
                kod = e->GetFilterCode();
            } catch (const FiltreDegerHatasi&) {
                // The user corrects the value where it stands. During a filter
                // run the window is disabled behind its wait panel and cannot
                // give focus, so it is given again once the run has ended.
                e->setFocus();
                QTimer::singleShot(0, e, [e] { e->setFocus(); });
                // The error is rethrown, so no partial filter text is returned.
                throw;
            }
        } else if (auto* c = qobject_cast<TOvFiltreComboBox*>(n)) {
            kod = c->GetFilterCode();
        } else if (auto* r = qobject_cast<TOvFiltreRadioGroup*>(n)) {
            kod = r->GetFilterCode();
        } else if (auto* d = qobject_cast<TOvFiltreDateEdit*>(n)) {
            kod = d->GetFilterCode();
        }
        // Controls that give no code add no line, so the result has no blank conditions.
        if (!kod.isEmpty())
            kosullar << kod;
    }
    return kosullar.join(QStringLiteral("\r\n"));
}

void FiltreUygula(SqlDataset& veriSeti, const QObject* pencere)
{
    const QString kod = FiltreKoduTopla(pencere);
    if (!kod.isEmpty())
        veriSeti.sql() << kod.split(QStringLiteral("\r\n"));
}

void FiltreTemizle(QObject* pencere)
{
    if (!pencere)
        return;
    for (QObject* n : pencere->findChildren<QObject*>()) {
        if (auto* e = qobject_cast<TOvFiltreEdit*>(n)) {
            e->clear();
        } else if (auto* c = qobject_cast<TOvFiltreComboBox*>(n)) {
            c->setCurrentIndex(-1);
            // No selection, with a single blank as the edit text.
            c->setEditText(QStringLiteral(" "));
        } else if (auto* r = qobject_cast<TOvFiltreRadioGroup*>(n)) {
            // The default index is clamped to the last item. For example, a default of 5 with 3
            // items selects 2; with no items the index is -1.
            r->setItemIndex(std::min(r->F_DefaultIndex, int(r->items().size()) - 1));
        } else if (auto* d = qobject_cast<TOvFiltreDateEdit*>(n)) {
            d->bosalt();
        }
    }
}

/*
 * Keeps a menu item's whole-number mark as a dynamic property on its QAction, and strips
 * accelerator marks from captions.
 */
#include "components/menu/MenuEtiketi.h"

#include <QAction>
#include <QVariant>

namespace {
const char* const kEtiketOzelligi = "Tag";
}

// Gives 0 for a null item and for an item never marked, since the absent property converts to 0.
int MenuEtiketi(const QAction* eylem)
{
    if (!eylem)
        return 0;
    return eylem->property(kEtiketOzelligi).toInt();
}

void MenuEtiketiAta(QAction* eylem, int etiket)
{
    if (eylem)
        eylem->setProperty(kEtiketOzelligi, etiket);
}

QString KisayolsuzMetin(const QString& metin)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // A lone '&' is dropped, "&&" becomes one '&', and a trailing '&' disappears.
        if (metin.at(i) != QLatin1Char('&')) {
            sonuc.append(metin.at(i));
            continue;
        }
        if (i + 1 < metin.size() && metin.at(i + 1) == QLatin1Char('&')) {
            sonuc.append(QLatin1Char('&'));
            ++i;
        }
    }
    return sonuc;
}

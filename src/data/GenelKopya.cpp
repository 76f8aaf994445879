/*
 * Copies rows field by field, matched by name, skipping fields the target lacks or calculates; a
 * field of the same type takes the value, any other takes the text.
 */
#include "data/GenelKopya.h"

#include "platform/dataset/DatasetBase.h"

void KayitKopyala(DatasetBase& kaynak, DatasetBase& hedef)
{
    hedef.append();
    try {
        for (int i = 0; i < kaynak.fieldCount(); ++i) {
            const Field& k = kaynak.fieldAt(i);
            Field* h = hedef.findField(k.name());
            if (!h || h->isCalculated())
                continue;
            if (h->type() == k.type())
                h->setValue(k.value());
            else
                h->setText(k.asString());
        }
        hedef.post();
    } catch (...) {
        // Nothing half-copied stays in the target.
        if (hedef.isEditing())
            hedef.cancel();
        throw;
    }
}

void TumKayitlariKopyala(DatasetBase& kaynak, DatasetBase& hedef)
{
    // Each source row appends and posts one target row; an exception stops the loop with the
    // earlier rows already posted.
    for (kaynak.first(); !kaynak.eof(); kaynak.next())
        KayitKopyala(kaynak, hedef);
}

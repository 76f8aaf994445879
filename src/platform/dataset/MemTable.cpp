/*
 * Refuses to open an in-memory table with an untyped field, and empties an open table, cancelling
 * any edit first, while keeping it open.
 */
#include "MemTable.h"

void MemTable::openData()
{
    for (int i = 0; i < fieldCount(); ++i)
        if (fieldAt(i).type() == FieldType::Unknown)
            throw VeriSetiHatasi(QStringLiteral("%1 alanının türü belirtilmemiş.").arg(fieldAt(i).name()));
}

void MemTable::emptyTable()
{
    if (!isOpen())
        return;
    if (isEditing())
        cancel();
    clearRows();
    emitReset();
    emitCurrent();
}

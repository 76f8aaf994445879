/*
 * Forwards each call to the free routines on the transaction given at construction, which the
 * object keeps by reference.
 */
#include "data/GenelCumle.h"

#include "data/DmGenelU.h"
#include "platform/firebird/Firebird.h"

qint64 GenelCumle::SqlCalistirInt(const QString& sql, bool commitEt, const QVariantList& parametreler) const
{
    return ::SqlCalistirInt(sql, tr_, commitEt, parametreler);
}

void GenelCumle::calistir(const QString& sql, const QVariantList& parametreler) const
{
    fb::execSql(tr_, sql, parametreler);
}

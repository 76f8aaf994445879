// The deletion log dataset. It lives in its own transaction and commits on its
// own: the log row of a deletion is committed before the row is deleted, so a
// deletion that fails afterwards still leaves its trace.
#include "data/D_GenelU.h"

void TD_Genel::silmeLogunuKur()
{
    DelLog_Ds.setObjectName(QStringLiteral("DelLog_Ds"));
    DelLog_Ds.sql() = QStringList{QStringLiteral("SELECT * FROM DELETE_LOG")};
    DelLog_Ds.setUpdateTable(QStringLiteral("DELETE_LOG"), {QStringLiteral("BLKODU")});
    DelLog_Ds.beforePost = [this](DatasetBase& ds) {
        Field& anahtar = ds.field(QStringLiteral("BLKODU"));
        if (!anahtar.isNull())
            return;
        const qint64 deger = GenDegerDB(NewKodu_Tr, 1, QStringLiteral("DELETE_LOG_GEN"));
        if (deger < 0)
            throw VeriSetiHatasi(QStringLiteral("DELETE_LOG_GEN üretecinden yeni kayıt numarası alınamadı."));
        anahtar.setValue(double(deger));
    };
    DelLog_Ds.afterPost = [this](DatasetBase&) { DelLog_Tr.commitRetaining(); };
    DelLog_Ds.afterDelete = [this](DatasetBase&) { DelLog_Tr.commitRetaining(); };
    DelLog_Ds.afterCancel = [this](DatasetBase&) { DelLog_Tr.rollbackRetaining(); };
}

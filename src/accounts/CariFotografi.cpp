/*
 * Keeps one photo per account as a DOSYA row in the attachments database, all through one
 * long-lived transaction. Each method starts that transaction when it is inactive and ends its
 * work with a retaining commit or rollback, so the transaction stays open for the next call.
 * Reading runs a plain statement and decodes the stored bytes. Storing goes through a dataset on
 * DOSYA whose BLKODU is linked to the DOSYA_GEN generator on post, and then deletes the account's
 * other rows.
 */
#include "accounts/CariFotografi.h"

#include "data/DosyaDeposu.h"
#include "platform/dataset/Dataset.h"
#include "platform/firebird/Firebird.h"

CariFotografi::CariFotografi(fb::Database& dosyaDb)
    : db_(dosyaDb), tr_(std::make_unique<fb::Transaction>(dosyaDb)), dosya_(std::make_unique<Dataset>(*tr_))
{
    dosya_->sql() = {QStringLiteral("SELECT * FROM DOSYA"), QStringLiteral("WHERE BAGKODU=:BAGKODU"),
                     QStringLiteral("ORDER BY BLKODU")};
    dosya_->setUpdateTable(QStringLiteral("DOSYA"), {QStringLiteral("BLKODU")});
    dosya_->setGeneratorLink(QStringLiteral("BLKODU"), QStringLiteral("DOSYA_GEN"), Dataset::GeneratorWhen::OnPost);
}

CariFotografi::~CariFotografi()
{
    // The dataset is built on the transaction, so it is released first; errors from the rollback
    // are swallowed so the destructor never throws.
    dosya_.reset();
    if (tr_->isActive()) {
        try {
            tr_->rollback();
        } catch (...) {
        }
    }
}

QImage CariFotografi::yukle(qint64 cariKodu)
{
    if (!tr_->isActive())
        tr_->start();
    fb::Statement st(*tr_, QStringLiteral("SELECT FILEDATA FROM DOSYA WHERE BAGKODU=?"));
    st.setParam(0, bagKodu(cariKodu));
    st.execute();
    QList<QByteArray> satirlar;
    while (st.fetch())
        satirlar << st.value(0).toByteArray();
    st.close();
    // A retaining commit ends the read but keeps the transaction usable for the next call.
    tr_->commitRetaining();
    if (satirlar.size() != 1)
        return {};
    try {
        return AkistanResim(DosyaCoz(satirlar.first()));
    } catch (const VeriSetiHatasi&) {
        return {};
    }
}

void CariFotografi::ekle(qint64 cariKodu, const QString& yol)
{
    const QString bag = bagKodu(cariKodu);
    if (!tr_->isActive())
        tr_->start();
    try {
        dosya_->close();
        dosya_->setParam(QStringLiteral("BAGKODU"), bag);
        dosya_->open();
        DosyaKaydet(yol, bag, dosya_->field(QStringLiteral("FILEDATA")), true);
        const double yeni = dosya_->field(QStringLiteral("BLKODU")).asDouble();
        // BLKODU<>yeni spares only the row just written; every other row with this BAGKODU is
        // deleted.
        fb::execSql(*tr_, QStringLiteral("DELETE FROM DOSYA WHERE BAGKODU=? AND BLKODU<>?"), {bag, yeni});
        dosya_->close();
        tr_->commitRetaining();
    } catch (...) {
        dosya_->close();
        // Undoes the partial save while keeping the transaction usable, then passes the error on
        // to the caller.
        tr_->rollbackRetaining();
        throw;
    }
}

void CariFotografi::kaldir(qint64 cariKodu)
{
    if (!tr_->isActive())
        tr_->start();
    try {
        fb::execSql(*tr_, QStringLiteral("DELETE FROM DOSYA WHERE BAGKODU=?"), {bagKodu(cariKodu)});
        tr_->commitRetaining();
    } catch (...) {
        tr_->rollbackRetaining();
        throw;
    }
}

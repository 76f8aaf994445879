/*
 * Reads, writes and deletes a stock card's picture in the DOSYA table through one transaction
 * owned by this object. tr() starts that transaction on first use, and each method ends with
 * commitRetaining or rollbackRetaining, so it stays active between calls. yukle decodes the row's
 * bytes as an image. kaydet encodes the image as a BMP and updates the card's row, or inserts one
 * when there is none. kaldir deletes the card's rows. The destructor rolls back whatever is still
 * open.
 */
#include "stock/StokResmi.h"

#include "data/DmGenelU.h"
#include "data/DosyaDeposu.h"
#include "platform/dataset/Exceptions.h"
#include "platform/firebird/Firebird.h"

#include <QBuffer>

namespace {
// Lowest BLKODU first, so if a card has several rows, yukle reads and kaydet overwrites the same
// oldest-keyed one.
const QString Bag = QStringLiteral("SELECT FIRST 1 BLKODU, FILEDATA FROM DOSYA WHERE BAGKODU=? ORDER BY BLKODU");
}

StokResmi::StokResmi(fb::Database& dosyaDb) : db_(dosyaDb), tr_(std::make_unique<fb::Transaction>(dosyaDb)) {}

// Any error from the final rollback is swallowed so destruction never throws.
StokResmi::~StokResmi()
{
    if (tr_->isActive()) {
        try {
            tr_->rollback();
        } catch (...) {
        }
    }
}

// Every public method gets the transaction here, so none needs to start it itself.
fb::Transaction& StokResmi::tr()
{
    if (!tr_->isActive())
        tr_->start();
    return *tr_;
}

QImage StokResmi::yukle(qint64 stokKodu)
{
    fb::Statement st(tr(), Bag);
    st.setParam(0, bagKodu(stokKodu));
    st.execute();
    QByteArray veri;
    if (st.fetch())
        veri = st.value(1).toByteArray();
    st.close();
    // Ends the read but keeps the transaction active for the next call.
    tr_->commitRetaining();
    if (veri.isEmpty())
        return {};
    // The raw bytes, such as kaydet's BMP, are tried first. Only when they give no picture is the
    // decompressing path tried, and its VeriSetiHatasi leaves a null image.
    QImage resim = AkistanResim(veri);
    if (resim.isNull()) {
        // A picture stored by the attachments' own routines (compressed).
        try {
            resim = AkistanResim(DosyaCoz(veri));
        } catch (const VeriSetiHatasi&) {
        }
    }
    return resim;
}

bool StokResmi::kaydet(qint64 stokKodu, const QImage& resim)
{
    if (resim.isNull())
        return false;
    QByteArray bmp;
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    // The image is encoded to 32-bit RGB before saving as BMP. If encoding fails, false is
    // returned before any database work.
    if (!resim.convertToFormat(QImage::Format_RGB32).save(&tampon, "BMP"))
        return false;
    const QString bag = bagKodu(stokKodu);
    try {
        fb::Transaction& t = tr();
        const QVariant var = fb::scalar(t, QStringLiteral("SELECT FIRST 1 BLKODU FROM DOSYA WHERE BAGKODU=? ORDER BY BLKODU"),
                                        {bag});
        // No row yet: a new key is taken from generator DOSYA_GEN and passed as a double.
        // Otherwise the found BLKODU is updated.
        if (var.isNull()) {
            const double anahtar = double(SiradakiDeger(t, QStringLiteral("DOSYA_GEN")));
            fb::execSql(t,
                        QStringLiteral("INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, OZELKODU, FILEDATA) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {anahtar, bag, QString::number(stokKodu), QStringLiteral("STOK"), bmp});
        } else {
            fb::execSql(t, QStringLiteral("UPDATE DOSYA SET DOSYAADI=?, OZELKODU=?, FILEDATA=? WHERE BLKODU=?"),
                        {QString::number(stokKodu), QStringLiteral("STOK"), bmp, var});
        }
        t.commitRetaining();
    } catch (...) {
        // Pending writes are undone while the transaction stays usable, and the error is rethrown
        // to the caller.
        tr_->rollbackRetaining();
        throw;
    }
    return true;
}

void StokResmi::kaldir(qint64 stokKodu)
{
    try {
        // Deletes every row with the link code, not just the first, so duplicates go too.
        fb::execSql(tr(), QStringLiteral("DELETE FROM DOSYA WHERE BAGKODU=?"), {bagKodu(stokKodu)});
        tr_->commitRetaining();
    } catch (...) {
        tr_->rollbackRetaining();
        throw;
    }
}

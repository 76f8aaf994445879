/*
 * Handles the attachment rows of TD_Resim. Storing and replacing contents go through DosyaKayit_Ds
 * and DosyaKaydet, and that dataset is closed both on success and before an error is rethrown.
 * Contents are read either whole into memory (DosyaOku, used for pictures) or by blob id and
 * streamed out to a temporary file (DosyaGeciciYaz), in the transaction resim.baslat() returns.
 * DosyaIzi records a written file's size and SHA-1, so it can be compared after another program
 * had it open.
 */
#include "jobs/IslemDosyalari.h"

#include "jobs/D_ResimU.h"
#include "platform/dataset/Exceptions.h"

#include <QCryptographicHash>
#include <QFile>

// 57.0 gives "ISLEM_57"; any fraction is dropped.
QString IslemBagKodu(double islemKodu) { return QStringLiteral("ISLEM_") + QString::number(qint64(islemKodu)); }

void IslemDosyalariniAc(TD_Resim& resim, double islemKodu) { resim.DosyalariAc(IslemBagKodu(islemKodu)); }

double DosyaEkle(TD_Resim& resim, const QString& yol, const QString& bagKodu, const DosyaIlerlemesi& ilerleme)
{
    resim.KayitAc(-1);
    Dataset& ds = resim.DosyaKayit_Ds;
    // On failure the record dataset is closed before rethrowing, so no half-filled row stays open
    // in it.
    try {
        DosyaKaydet(yol, bagKodu, ds.field(QStringLiteral("FILEDATA")), true, ilerleme);
    } catch (...) {
        ds.close();
        throw;
    }
    // The new key is read before close() drops the row.
    const double yeni = ds.field(QStringLiteral("BLKODU")).asDouble();
    // The contents are not kept in memory after they are stored.
    ds.close();
    return yeni;
}

KayitliDosya DosyaOku(TD_Resim& resim, double blkodu)
{
    fb::Transaction& tr = resim.baslat();
    fb::Statement st(tr, QStringLiteral("SELECT DOSYAADI, FILEDATA FROM DOSYA\nWHERE BLKODU=?"));
    st.setParam(0, blkodu);
    st.execute();
    // blkodu stays -1 unless a row was fetched; the not-found test below relies on that. The
    // statement is closed before the throw.
    KayitliDosya d;
    if (st.fetch()) {
        d.blkodu = blkodu;
        d.dosyaAdi = st.value(0).toString();
        d.akis = st.value(1).toByteArray();
    }
    st.close();
    if (d.blkodu < 0)
        throw VeriSetiHatasi(QStringLiteral("Dosya kaydı bulunamadı; başka bir kullanıcı silmiş olabilir."));
    return d;
}

QString DosyaGeciciYaz(TD_Resim& resim, double blkodu, QString& dosyaAdi, const DosyaIlerlemesi& ilerleme)
{
    fb::Transaction& tr = resim.baslat();
    fb::BlobId akis;
    bool bulundu = false;
    bool bos = false;
    {
        fb::Statement st(tr, QStringLiteral("SELECT DOSYAADI, FILEDATA FROM DOSYA\nWHERE BLKODU=?"));
        st.setParam(0, blkodu);
        st.execute();
        if (st.fetch()) {
            bulundu = true;
            dosyaAdi = st.value(0).toString();
            // A row with null contents throws a different error than a missing row.
            bos = st.isNull(1);
            if (!bos)
                akis = st.blobId(1);
        }
        st.close();
    }
    if (!bulundu)
        throw VeriSetiHatasi(QStringLiteral("Dosya kaydı bulunamadı; başka bir kullanıcı silmiş olabilir."));
    if (bos)
        throw VeriSetiHatasi(QStringLiteral("Kayıtlı dosya bozuk ya da sıkıştırılmış bir dosya değil."));
    return KayitliDosyaYaz(dosyaAdi, tr, akis, ilerleme);
}

QImage GecerliDosyaResmi(TD_Resim& resim)
{
    Dataset& ds = resim.Dosya_Ds;
    // Only a stored row in a dataset that is open and not in edit is read; otherwise the image is
    // null.
    if (!ds.isOpen() || ds.isEmpty() || ds.isEditing())
        return {};
    const Field& kod = ds.field(QStringLiteral("BLKODU"));
    // The name is tested before the contents are read, so a file that is not a picture costs no
    // database read.
    if (kod.isNull() || !ResimMi(ds.field(QStringLiteral("DOSYAADI")).asString()))
        return {};
    // DosyaOku throws when the row was deleted after the list was read.
    const KayitliDosya d = DosyaOku(resim, kod.asDouble());
    return KayitliResim(d.dosyaAdi, d.akis);
}

void DosyaIceriginiYenile(TD_Resim& resim, double blkodu, const QString& yol, const DosyaIlerlemesi& ilerleme)
{
    resim.KayitAc(blkodu);
    Dataset& ds = resim.DosyaKayit_Ds;
    try {
        if (ds.isEmpty())
            throw VeriSetiHatasi(QStringLiteral("Dosya kaydı bulunamadı; başka bir kullanıcı silmiş olabilir."));
        // The stored name is taken before DosyaKaydet runs, because DosyaKaydet can change
        // DOSYAADI.
        const QString ad = ds.field(QStringLiteral("DOSYAADI")).asString();
        DosyaKaydet(yol, QString(), ds.field(QStringLiteral("FILEDATA")), false, ilerleme);
        // The temporary copy carries the stored name; a bitmap converted again keeps it too.
        if (ds.field(QStringLiteral("DOSYAADI")).asString() != ad) {
            ds.edit();
            ds.field(QStringLiteral("DOSYAADI")).setValue(ad);
            ds.post();
        }
    } catch (...) {
        ds.close();
        throw;
    }
    ds.close();
}

DosyaIzi DosyaIzi::al(const QString& yol)
{
    DosyaIzi iz;
    QFile f(yol);
    // An unreadable file gives size -1 and an empty hash. Two unreadable files therefore compare
    // equal.
    if (!f.open(QIODevice::ReadOnly))
        return iz;
    iz.boyut = f.size();
    QCryptographicHash h(QCryptographicHash::Sha1);
    // The hash reads the file from the device instead of loading it whole.
    h.addData(&f);
    iz.ozet = h.result();
    return iz;
}

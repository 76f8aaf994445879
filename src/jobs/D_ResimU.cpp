/*
 * Keeps the attachments connection, its transaction and its two DOSYA datasets together, and
 * records every live module in a static list so that aktif() can hand the newest one to windows
 * that only reach the laboratory module. The constructor gives both datasets their SQL and the
 * same save, delete and cancel rules, then registers the object. The destructor unregisters it
 * before disconnecting. DosyalariAc and KayitAc make sure Dosya_Tr is running before they reopen a
 * dataset on a new parameter. Dosya_DBBaglan always disconnects first, so no dataset from an
 * earlier attachment stays open.
 */
#include "D_ResimU.h"

#include "data/GenelMesaj.h"
#include "platform/dataset/Exceptions.h"

#include <QList>

namespace {
// Function-local static, so the list exists before the first module registers. Modules are
// appended in creation order and removed on destruction.
QList<TD_Resim*>& moduller()
{
    static QList<TD_Resim*> m;
    return m;
}
}  // namespace

TD_Resim::TD_Resim(QObject* parent)
    : QObject(parent), Dosya_Tr(Dosya_DB), Dosya_Ds(Dosya_Tr), DosyaKayit_Ds(Dosya_Tr)
{
    Dosya_Ds.setObjectName(QStringLiteral("Dosya_Ds"));
    Dosya_Ds.sql() = {QStringLiteral("SELECT ACIKLAMA, BAGKODU, BLKODU, DOSYAADI, OZELKODU FROM DOSYA"),
                      QStringLiteral("WHERE BAGKODU=:BAGKODU"), QStringLiteral("ORDER BY ACIKLAMA")};
    DosyaKayit_Ds.setObjectName(QStringLiteral("DosyaKayit_Ds"));
    DosyaKayit_Ds.sql() = {QStringLiteral("SELECT * FROM DOSYA"), QStringLiteral("WHERE BLKODU=:BLKODU")};
    kurallariKur(Dosya_Ds);
    kurallariKur(DosyaKayit_Ds);
    // A file is removed only after the question; rows stored by the program
    // itself (DosyaKayit_Ds) are never deleted through it.
    Dosya_Ds.beforeDelete = [](DatasetBase&) {
        if (OnaySor(1) != Dugme::Evet)
            throw SessizIptal();
    };
    // Registered last, after the rules are in place, so aktif() never returns a half-built module.
    moduller().append(this);
}

TD_Resim::~TD_Resim()
{
    // Unregistered before disconnecting, so aktif() stops returning this module even if the
    // disconnect fails.
    moduller().removeAll(this);
    // Errors while disconnecting are swallowed because an exception must not leave a destructor.
    try {
        Dosya_DBKes();
    } catch (...) {
    }
}

// The last list entry is the most recently constructed module still alive.
TD_Resim* TD_Resim::aktif() { return moduller().isEmpty() ? nullptr : moduller().constLast(); }

void TD_Resim::kurallariKur(Dataset& ds)
{
    ds.setUpdateTable(QStringLiteral("DOSYA"), {QStringLiteral("BLKODU")});
    ds.setGeneratorLink(QStringLiteral("BLKODU"), QStringLiteral("DOSYA_GEN"), Dataset::GeneratorWhen::OnPost);
    // The commit keeps the transaction's context, so open datasets stay open after a save or a
    // delete.
    ds.afterPost = [this](DatasetBase&) { Dosya_Tr.commitRetaining(); };
    ds.afterDelete = [this](DatasetBase&) { Dosya_Tr.commitRetaining(); };
    ds.afterCancel = [this](DatasetBase&) {
        // Rolling back an inactive transaction is avoided; a cancel made before anything was
        // started does nothing.
        if (Dosya_Tr.isActive())
            Dosya_Tr.rollbackRetaining();
    };
}

fb::Transaction& TD_Resim::baslat()
{
    if (!Dosya_Tr.isActive())
        Dosya_Tr.start();
    return Dosya_Tr;
}

void TD_Resim::DosyalariAc(const QString& bagKodu)
{
    // The current key is kept only when the open list belongs to the same owner. Opening another
    // owner's list starts at its first row.
    QVariant konum;
    if (Dosya_Ds.isOpen() && !Dosya_Ds.isEmpty() &&
        Dosya_Ds.field(QStringLiteral("BAGKODU")).asString() == bagKodu)
        konum = Dosya_Ds.field(QStringLiteral("BLKODU")).value();
    // The dataset reads through Dosya_Tr, which must be running before open().
    baslat();
    Dosya_Ds.close();
    Dosya_Ds.setParam(QStringLiteral("BAGKODU"), bagKodu);
    Dosya_Ds.open();
    // When the kept row was deleted meanwhile, locate finds nothing and the cursor stays where
    // open() put it.
    if (konum.isValid())
        Dosya_Ds.locate(QStringLiteral("BLKODU"), konum);
}

void TD_Resim::KayitAc(double blkodu)
{
    baslat();
    DosyaKayit_Ds.close();
    DosyaKayit_Ds.setParam(QStringLiteral("BLKODU"), blkodu);
    DosyaKayit_Ds.open();
}

void TD_Resim::Dosya_DBBaglan(const fb::ConnectParams& parametreler)
{
    Dosya_DBKes();
    Dosya_DB.attach(parametreler);
}

void TD_Resim::Dosya_DBKes()
{
    Dosya_Ds.close();
    DosyaKayit_Ds.close();
    // A failed rollback is ignored so that detach() still runs and the module can attach again.
    if (Dosya_Tr.isActive()) {
        try {
            Dosya_Tr.rollback();
        } catch (const fb::FbError&) {
        }
    }
    Dosya_DB.detach();
}

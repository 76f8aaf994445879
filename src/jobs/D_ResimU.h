#pragma once
// The attachments data module: the connection to the attachments database
// "DOSYA.FDB", its transaction and its two datasets. The login opens and
// closes it together with the laboratory connection.
//
// Rules of the DOSYA rows, whichever window edits them:
// - a row saved without a key takes the next value of DOSYA_GEN;
// - a save or a delete commits Dosya_Tr keeping its context, a cancel rolls
//   it back the same way;
// - deleting a listed file asks "Bu kaydı silmek istediğinizden emin
//   misiniz?" first (No keeps the row, silently).

#include "platform/dataset/Dataset.h"
#include "platform/firebird/Firebird.h"

#include <QObject>

class TD_Resim : public QObject {
    Q_OBJECT
public:
    explicit TD_Resim(QObject* parent = nullptr);
    ~TD_Resim() override;
    TD_Resim(const TD_Resim&) = delete;
    TD_Resim& operator=(const TD_Resim&) = delete;

    // The program's module (the one made last and still alive): windows that
    // the window registry opens with the laboratory module only reach the
    // attachments through it. nullptr when there is none.
    static TD_Resim* aktif();

    fb::Database Dosya_DB;
    fb::Transaction Dosya_Tr;  // read_committed, rec_version, nowait
    // An owner's files without their contents (DosyalariAc), in the order of ACIKLAMA.
    Dataset Dosya_Ds;
    // Whole rows, contents included, one at a time (KayitAc).
    Dataset DosyaKayit_Ds;

    void Dosya_DBBaglan(const fb::ConnectParams& parametreler);
    // Ends the transaction (rolled back) and detaches; nothing when not attached.
    void Dosya_DBKes();

    // Reopens Dosya_Ds on the owner code ("ISLEM_" + a job key), standing on
    // the row that was current when it is still there.
    void DosyalariAc(const QString& bagKodu);
    // Opens DosyaKayit_Ds on one row (key -1: none, to append to).
    void KayitAc(double blkodu);
    fb::Transaction& baslat();

private:
    void kurallariKur(Dataset& ds);
};

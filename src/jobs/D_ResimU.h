#pragma once
// The attachments data module: the connection to the attachments database
// "DOSYA.FDB" and its transaction. The login opens and closes it together
// with the laboratory connection.

#include "platform/firebird/Firebird.h"

#include <QObject>

class TD_Resim : public QObject {
    Q_OBJECT
public:
    explicit TD_Resim(QObject* parent = nullptr);
    ~TD_Resim() override;
    TD_Resim(const TD_Resim&) = delete;
    TD_Resim& operator=(const TD_Resim&) = delete;

    fb::Database Dosya_DB;
    fb::Transaction Dosya_Tr;  // read_committed, rec_version, nowait

    void Dosya_DBBaglan(const fb::ConnectParams& parametreler);
    // Ends the transaction (rolled back) and detaches; nothing when not attached.
    void Dosya_DBKes();
};

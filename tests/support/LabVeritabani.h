#pragma once
// Fresh laboratory databases for one test. Both databases ("DENTAL.FDB" with the
// full schema and the authorised password "masterkey", "DOSYA.FDB") are created
// once per test program as a template in a temporary folder; every
// LabVeritabani copies them into a temporary folder of its own, removed with
// the object. Declare it before the connections that use it, so that they are
// detached before its folder goes.

#include "platform/firebird/Firebird.h"

#include <QString>
#include <QTemporaryDir>

namespace kvtest {

class LabVeritabani {
public:
    LabVeritabani();
    LabVeritabani(const LabVeritabani&) = delete;
    LabVeritabani& operator=(const LabVeritabani&) = delete;

    const QString& klasor() const { return klasor_; }
    const QString& dentalYolu() const { return dental_; }
    const QString& dosyaYolu() const { return dosya_; }

    // Embedded-engine parameters (SYSDBA, WIN1254) for the two copies.
    fb::ConnectParams dental() const;
    fb::ConnectParams dosya() const;

    // The authorised user's password of the template's verifier.
    static QString yetkiliSifre();

private:
    QTemporaryDir dir_;
    QString klasor_;
    QString dental_;
    QString dosya_;
};

}  // namespace kvtest

/*
 * Gives each test its own copies of the two laboratory databases. A function-local static template
 * builds both files once, on first use, in a temporary folder. Each LabVeritabani then copies
 * those closed template files into its own temporary folder, so no two tests share a database
 * file. A missing temporary folder throws std::runtime_error, and so does a failed copy.
 */
#include "LabVeritabani.h"

#include "FbTest.h"
#include "data/VeritabaniOlustur.h"
#include "data/VeritabaniSemasi.h"

#include <QFile>

#include <stdexcept>

namespace kvtest {

namespace {

// Built on first use and removed when the test program ends. Nothing stays
// attached to it: copies are made of closed files.
class Sablon {
public:
    Sablon()
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder for the database template");
        VeritabaniOlustur(dir_.path(), LabVeritabani::yetkiliSifre());
    }
    QString yol(const QString& ad) const { return dir_.filePath(ad); }

private:
    QTemporaryDir dir_;
};

const Sablon& sablon()
{
    static const Sablon s;
    return s;
}

void kopyala(const QString& kaynak, const QString& hedef)
{
    if (!QFile::copy(kaynak, hedef))
        throw std::runtime_error(QStringLiteral("cannot copy %1 to %2").arg(kaynak, hedef).toStdString());
    // Owner read and write are added to whatever permissions the copy ended up with, so the copied
    // database can always be opened for writing.
    QFile::setPermissions(hedef, QFile::permissions(hedef) | QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

LabVeritabani::LabVeritabani()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the test databases");
    const Sablon& s = sablon();
    klasor_ = dir_.path();
    dental_ = dir_.filePath(VeritabaniSemasi::DentalDosyaAdi);
    dosya_ = dir_.filePath(VeritabaniSemasi::DosyaDosyaAdi);
    kopyala(s.yol(VeritabaniSemasi::DentalDosyaAdi), dental_);
    kopyala(s.yol(VeritabaniSemasi::DosyaDosyaAdi), dosya_);
}

fb::ConnectParams LabVeritabani::dental() const { return embedded(dental_); }
fb::ConnectParams LabVeritabani::dosya() const { return embedded(dosya_); }

QString LabVeritabani::yetkiliSifre() { return QStringLiteral("masterkey"); }

}  // namespace kvtest

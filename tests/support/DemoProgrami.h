#pragma once
// A demo laboratory in a program folder of its own, for the tests that open
// windows and print on a full laboratory. The folder is the program's folder
// for the object's lifetime (the named default designs copied into its design
// folder, the laboratory written into its "Data" folder); the program folder
// is reset when the object goes, also when an assertion ends the test early.
// Declare it before the connections to the laboratory.
//
// Header only: the tests that use it link the jobs library, the others need not.

#include "data/Dizinler.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/DemoLaboratuvari.h"
#include "platform/firebird/Firebird.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>

namespace kvtest {

class DemoProgrami {
public:
    DemoProgrami(int hekimSayisi, int isSayisi, std::initializer_list<const char*> tasarimlar = {})
    {
        ProgramDiziniAyarla(program_.path());
        QDir().mkpath(DizaynDizini());
        for (const char* tasarim : tasarimlar)
            if (!QFile::copy(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/") + QLatin1String(tasarim),
                             DizaynDizini() + QLatin1String(tasarim)))
                eksikTasarimlar_ << QLatin1String(tasarim);
        secenek_.hekimSayisi = hekimSayisi;
        secenek_.isSayisi = isSayisi;
        sonuc_ = DemoLaboratuvarOlustur(veriKlasoru(), secenek_);
    }
    ~DemoProgrami() { ProgramDiziniAyarla(QString()); }
    DemoProgrami(const DemoProgrami&) = delete;
    DemoProgrami& operator=(const DemoProgrami&) = delete;

    // The default designs that could not be copied (none when all were there).
    const QStringList& eksikTasarimlar() const { return eksikTasarimlar_; }
    const DemoSecenekleri& secenek() const { return secenek_; }
    const DemoSonucu& sonuc() const { return sonuc_; }

    QString veriKlasoru() const { return QDir(program_.path()).filePath(QStringLiteral("Data")); }
    // A file in the program folder (e.g. an output the test writes).
    QString yol(const QString& ad) const { return program_.filePath(ad); }

    // Embedded-engine parameters (SYSDBA, the laboratory's character set).
    fb::ConnectParams dental() const { return baglanti(VeritabaniSemasi::DentalDosyaAdi); }
    fb::ConnectParams dosya() const { return baglanti(VeritabaniSemasi::DosyaDosyaAdi); }

private:
    fb::ConnectParams baglanti(const QString& dosyaAdi) const
    {
        fb::ConnectParams p;
        p.database = QDir(veriKlasoru()).filePath(dosyaAdi);
        p.user = QStringLiteral("SYSDBA");
        p.password = QStringLiteral("masterkey");
        p.charset = VeritabaniSemasi::KarakterSeti;
        p.config = QStringLiteral("Providers=Engine12");
        return p;
    }

    QTemporaryDir program_;
    QStringList eksikTasarimlar_;
    DemoSecenekleri secenek_;
    DemoSonucu sonuc_;
};

}  // namespace kvtest

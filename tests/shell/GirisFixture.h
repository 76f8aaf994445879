#pragma once
// A server installation in a throw-away program folder: Data/ holds fresh
// copies of the laboratory databases (authorised password "masterkey"), no
// local server answers (the embedded engine serves), both data modules exist
// and the login's surroundings record the session the main window is given.

#include "ShellTest.h"
#include "data/AyarKurallari.h"
#include "data/D_GenelU.h"
#include "data/Oturum.h"
#include "jobs/D_ResimU.h"
#include "platform/dataset/Exceptions.h"
#include "data/AyarIni.h"
#include "shell/Baglanti.h"
#include "shell/GirisKurallari.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include <QDir>
#include <QFile>


#include <memory>
#include <optional>

class GirisTest : public ProgramKlasoruTest {
protected:
    void SetUp() override
    {
        ProgramKlasoruTest::SetUp();
        QDir().mkpath(DataDizini());
        for (const QString& ad : {QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")})
            ASSERT_TRUE(QFile::copy(QDir(lab.klasor()).filePath(ad), DataDizini() + ad));
        YerelSunucuPortuAyarla(kvtest::bosPort());
        AyarVeNumaralamaKurallariniEkle();
        genel = std::make_unique<TD_Genel>();
        resim = std::make_unique<TD_Resim>();
        cevre.genel = genel.get();
        cevre.resim = resim.get();
        cevre.ayarVarsayilan = [this](TD_Genel& g) { AyarVarsayilan(g, ayarPenceresi); };
        cevre.oturumAcildi = [this](const OturumAcilisi& a) { acilis = a; };
        BaslangicBekliyor() = true;
        GeriYuklemeModu() = false;
        AktifOturum() = Oturum{};
        arayuzHataIsleyiciAta([this](std::exception_ptr e) { hatalar.push_back(e); });
    }
    void TearDown() override
    {
        arayuzHataIsleyiciAta({});
        resim.reset();
        genel.reset();
        YerelSunucuPortuAyarla(0);
        AktifOturum() = Oturum{};
        BaslangicBekliyor() = true;
        GeriYuklemeModu() = false;
        ProgramKlasoruTest::TearDown();
    }

    // The settings window of a new database, as a user who fills in the
    // laboratory's name and saves.
    static void ayarlariKaydet(TD_Genel& g)
    {
        g.Ayar_Ds.field(QStringLiteral("TICARIUNVAN")).setValue(QStringLiteral("Gülüş Diş Laboratuvarı"));
        g.Ayar_Ds.field(QStringLiteral("TELEFON")).setValue(QStringLiteral("0212 555 00 00"));
        g.Ayar_Ds.field(QStringLiteral("ADRESI")).setValue(QStringLiteral("İstanbul"));
        g.Ayar_Ds.post();
    }

    // The text of the FbError the handler received last (empty when none).
    QString sonHata() const
    {
        if (hatalar.empty())
            return {};
        try {
            std::rethrow_exception(hatalar.back());
        } catch (const fb::FbError& e) {
            return e.text();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }

    kvtest::LabVeritabani lab;
    std::unique_ptr<TD_Genel> genel;
    std::unique_ptr<TD_Resim> resim;
    GirisCevresi cevre;
    std::function<void(TD_Genel&)> ayarPenceresi = ayarlariKaydet;
    std::optional<OturumAcilisi> acilis;
    std::vector<std::exception_ptr> hatalar;
};

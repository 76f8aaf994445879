#pragma once
// A throw-away program folder with the message and file-open services
// answered by recorders, for the start-up steps that touch files.

#include "data/Dizinler.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class ProgramKlasoruTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        ProgramDiziniAyarla(tmp_.path());
        mesajGecici_ = std::make_unique<GeciciMesajServisi>(mesajlar);
        aciciGecici_ = std::make_unique<GeciciDosyaAcici>(acici);
    }
    void TearDown() override
    {
        aciciGecici_.reset();
        mesajGecici_.reset();
        ProgramDiziniAyarla({});
    }

    QString kok() const { return tmp_.path() + QLatin1Char('/'); }

    static void yaz(const QString& yol, const QByteArray& veri)
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << yol.toStdString();
        f.write(veri);
    }
    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    KayitliMesajServisi mesajlar;
    KayitliDosyaAcici acici;

private:
    QTemporaryDir tmp_;
    std::unique_ptr<GeciciMesajServisi> mesajGecici_;
    std::unique_ptr<GeciciDosyaAcici> aciciGecici_;
};

// QString in test output.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

#pragma once
// A throw-away program folder with the message and file-open services
// answered by recorders, for the start-up steps that touch files.

#include "data/Dizinler.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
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

// The files under kok that give the password back: as it stands (UTF-8,
// UTF-16, code page 1254), Base64 or hex, every byte shifted by one offset
// (any scrambling of the SifreKaristir kind) or XORed with one byte. Each
// entry names the file and the form.
inline QStringList SifreIzleri(const QString& kok, const QString& sifre)
{
    const QByteArray duz = sifre.toUtf8();
    QList<QPair<QString, QByteArray>> bicimler{
        {QStringLiteral("düz"), duz},
        {QStringLiteral("UTF-16"), QByteArray(reinterpret_cast<const char*>(sifre.utf16()), sifre.size() * 2)},
        {QStringLiteral("Base64"), duz.toBase64()},
        {QStringLiteral("hex"), duz.toHex()},
        {QStringLiteral("HEX"), duz.toHex().toUpper()}};
    for (int k = 1; k < 256; ++k) {
        QByteArray kaydirilmis = duz, xorlu = duz;
        for (qsizetype i = 0; i < duz.size(); ++i) {
            kaydirilmis[i] = char((quint8(duz[i]) + k) & 0xFF);
            xorlu[i] = char(quint8(duz[i]) ^ k);
        }
        bicimler.append({QStringLiteral("+%1").arg(k), kaydirilmis});
        bicimler.append({QStringLiteral("xor %1").arg(k), xorlu});
    }
    QStringList izler;
    QDirIterator it(kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray icerik = f.readAll();
        for (const auto& [ad, bicim] : bicimler)
            if (icerik.contains(bicim))
                izler << yol + QStringLiteral(": ") + ad;
    }
    return izler;
}

// QString in test output.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Creating the two databases: refusal over existing files, clean-up after a
// failure, the administrators' tool.

#include "QtYazdir.h"
#include "data/VeritabaniOlustur.h"
#include "data/VeritabaniSemasi.h"
#include "data/YetkiliSifre.h"
#include "support/FbTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/ProgramCalismasi.h"

#include <gtest/gtest.h>

namespace {

// Both file names are taken from VeritabaniSemasi, so these tests follow whatever names the
// creator uses. The folder listings below are compared against these two names in this order.
const QString Dental = VeritabaniSemasi::DentalDosyaAdi;
const QString Dosya = VeritabaniSemasi::DosyaDosyaAdi;

// ASSERT_TRUE inside a void helper returns only from this helper, so a failed open is recorded but
// the calling test goes on.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// An unreadable or missing file yields an empty array, which compares unequal to any non-empty
// expected content.
QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden entries are included so that a stray lock or temporary file left behind by a failed
// creation still shows up. Sorting by name makes the list independent of directory order.
QStringList icerik(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST(VeritabaniOlustur, CreatesBothDatabasesInANewFolder)
{
    QTemporaryDir tmp;
    // Neither "Kavelmont" nor "Data" exists yet, so the call must create both folder levels
    // itself.
    const QString klasor = tmp.filePath(QStringLiteral("Kavelmont/Data"));
    VeritabaniOlustur(klasor, QStringLiteral("Gizli-Şifre1"));
    EXPECT_EQ(icerik(klasor), (QStringList{Dental, Dosya}));

    fb::Database dental, dosya;
    dental.attach(kvtest::embedded(klasor + QLatin1Char('/') + Dental));
    dosya.attach(kvtest::embedded(klasor + QLatin1Char('/') + Dosya));
    EXPECT_EQ(dental.odsMajor(), 12);
    fb::Transaction tr(dental);
    // Checking the stored verifier against the password that was passed in shows that this
    // password was written, not a default one.
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("Gizli-Şifre1")), YetkiliSifreSonucu::Dogru);
    fb::Transaction tr2(dosya);
    // The attachments database must open with its DOSYA table present and empty.
    EXPECT_EQ(fb::scalar(tr2, QStringLiteral("SELECT COUNT(*) FROM DOSYA")).toInt(), 0);
}

// Either file present: nothing is created and nothing is touched.
TEST(VeritabaniOlustur, RefusesWhenEitherFileExists)
{
    // There are three cases: only the main file, only the attachments file, or both. Each case
    // runs in its own temporary folder with placeholder bytes in place of a database.
    for (const QStringList& mevcut : {QStringList{Dental}, QStringList{Dosya}, QStringList{Dental, Dosya}}) {
        SCOPED_TRACE(mevcut.join(QLatin1Char(',')).toStdString());
        QTemporaryDir tmp;
        for (const QString& ad : mevcut)
            dosyaYaz(tmp.filePath(ad), "laboratuvarın verisi " + ad.toLatin1());
        // The creator must throw. If it returns normally, a failure is recorded and the folder
        // checks below still run.
        try {
            VeritabaniOlustur(tmp.path(), QStringLiteral("masterkey"));
            ADD_FAILURE() << "created over an existing database";
        } catch (const VeritabaniOlusturHatasi& e) {
            // The message must say the file already exists and must name every existing path, not
            // just the first one found.
            EXPECT_TRUE(e.mesaj().contains(QLatin1String("zaten var"))) << e.what();
            for (const QString& ad : mevcut)
                EXPECT_TRUE(e.mesaj().contains(tmp.filePath(ad))) << e.what();
        }
        // No other file appears beside the existing ones and their bytes are unchanged. This shows
        // that the refusal comes before anything is written.
        EXPECT_EQ(icerik(tmp.path()), mevcut);
        for (const QString& ad : mevcut)
            EXPECT_EQ(dosyaOku(tmp.filePath(ad)), "laboratuvarın verisi " + ad.toLatin1());
    }
}

// A step failing part-way removes what the call made: the files and the
// folders it created, never what was there before.
TEST(VeritabaniOlustur, FailureRemovesOnlyWhatTheCallCreated)
{
    // A CREATE TABLE statement cut off after its opening parenthesis makes the schema step fail on
    // the server.
    const QStringList bozuk{QStringLiteral("CREATE TABLE BOZUK (")};
    const struct {
        const char* ad;
        bool dentalBozuk;  // else the attachments database fails, after the main one exists
    } durumlar[] = {{"main database fails", true}, {"attachments database fails", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir tmp;
        dosyaYaz(tmp.filePath(QStringLiteral("Yedek.OVK")), "eski");
        const QString yeni = tmp.filePath(QStringLiteral("Lab/Data"));
        // Each case runs twice. Into the existing temporary folder, only the new database files
        // may be removed. Into "Lab/Data", the "Lab" and "Data" folders the call made must be
        // removed too.
        for (const QString& klasor : {tmp.path(), yeni}) {
            // The inner olustur takes both schemas as arguments, so one of them can be swapped for
            // the broken statement.
            EXPECT_THROW(VeritabaniOlusturIc::olustur(klasor, QStringLiteral("masterkey"),
                                                      d.dentalBozuk ? bozuk : VeritabaniSemasi::DentalSemasi(),
                                                      d.dentalBozuk ? VeritabaniSemasi::DosyaSemasi() : bozuk),
                         VeritabaniOlusturHatasi);
        }
        // After both runs only the earlier backup file remains: no database file and no "Lab"
        // folder.
        EXPECT_EQ(icerik(tmp.path()), QStringList{QStringLiteral("Yedek.OVK")});
        EXPECT_EQ(dosyaOku(tmp.filePath(QStringLiteral("Yedek.OVK"))), "eski");
    }
}

TEST(VeritabaniOlustur, RefusesAnEmptyPasswordAndAFileAsFolder)
{
    QTemporaryDir tmp;
    // An empty password is refused before anything is created.
    EXPECT_THROW(VeritabaniOlustur(tmp.path(), QString()), VeritabaniOlusturHatasi);
    const QString dosya = tmp.filePath(QStringLiteral("Data"));
    dosyaYaz(dosya, "bir dosya");
    // A path that names an existing file rather than a folder is refused, and that file keeps its
    // name and content.
    EXPECT_THROW(VeritabaniOlustur(dosya, QStringLiteral("masterkey")), VeritabaniOlusturHatasi);
    EXPECT_EQ(icerik(tmp.path()), QStringList{QStringLiteral("Data")});
    EXPECT_EQ(dosyaOku(dosya), "bir dosya");
}

// Runs the built command-line tool named by KAVELMONT_DB_PROGRAM and returns its exit code and
// captured output.
kvtest::Calisma calistir(const QStringList& argumanlar)
{
    return kvtest::programCalistir(QStringLiteral(KAVELMONT_DB_PROGRAM), argumanlar);
}

TEST(KavelmontDb, CreateSucceedsOnceThenRefuses)
{
    QTemporaryDir tmp;
    const QString klasor = tmp.filePath(QStringLiteral("Data"));
    const kvtest::Calisma ilk = calistir({QStringLiteral("create"), klasor, QStringLiteral("--password"), QStringLiteral("lab123")});
    // The tool's error output is printed if the exit code is not zero.
    EXPECT_EQ(ilk.cikis, 0) << ilk.hata.toStdString();
    EXPECT_EQ(icerik(klasor), (QStringList{Dental, Dosya}));
    {
        fb::Database db;
        db.attach(kvtest::embedded(klasor + QLatin1Char('/') + Dental));
        fb::Transaction tr(db);
        EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("lab123")), YetkiliSifreSonucu::Dogru);
    }
    // The main file's bytes are kept so the refused second run can be shown not to rewrite it.
    const QByteArray once = dosyaOku(klasor + QLatin1Char('/') + Dental);

    // The second run has no password. Existing files must give exit code 1 and the "zaten var"
    // message, which is distinct from the usage-error code 2.
    const kvtest::Calisma ikinci = calistir({QStringLiteral("create"), klasor});
    EXPECT_EQ(ikinci.cikis, 1);
    EXPECT_TRUE(ikinci.hata.contains(QLatin1String("zaten var"))) << ikinci.hata.toStdString();
    EXPECT_EQ(dosyaOku(klasor + QLatin1Char('/') + Dental), once);
}

TEST(KavelmontDb, DefaultPasswordIsMasterkey)
{
    QTemporaryDir tmp;
    // With no password option given, the tool must store masterkey as the administrators'
    // password.
    const kvtest::Calisma c = calistir({QStringLiteral("create"), tmp.path()});
    ASSERT_EQ(c.cikis, 0) << c.hata.toStdString();
    fb::Database db;
    db.attach(kvtest::embedded(tmp.filePath(Dental)));
    fb::Transaction tr(db);
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("masterkey")), YetkiliSifreSonucu::Dogru);
}

// Scripts keep the password out of the process list: standard input or the
// environment; a password on the command line wins over the environment.
TEST(KavelmontDb, PasswordFromStandardInputOrEnvironment)
{
    // Each case gives the extra options, the bytes written to standard input, extra environment
    // entries, and the password expected in the database.
    const struct {
        QStringList secenekler;
        QByteArray girdi;
        QStringList ortam;
        QString sifre;
    } durumlar[] = {
        {{QStringLiteral("--password"), QStringLiteral("-")}, "girdiden_1\n", {}, QStringLiteral("girdiden_1")},
        {{QStringLiteral("--password=-")}, "crlf_ile\r\nikinci satir\n", {}, QStringLiteral("crlf_ile")},
        {{}, {}, {QStringLiteral("KAVELMONT_DB_PASSWORD=ortamdan")}, QStringLiteral("ortamdan")},
        {{QStringLiteral("--password"), QStringLiteral("acik")}, {}, {QStringLiteral("KAVELMONT_DB_PASSWORD=ortamdan")},
         QStringLiteral("acik")},
    };
    // "--password -" takes the first input line. "--password=-" must stop at CR LF, leaving out
    // both the carriage return and the second line. The environment variable is used when no
    // option is given. An explicit password beats the environment.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sifre.toStdString());
        QTemporaryDir tmp;
        const kvtest::Calisma c = kvtest::programCalistir(
            QStringLiteral(KAVELMONT_DB_PROGRAM), QStringList{QStringLiteral("create"), tmp.path()} + d.secenekler,
            d.girdi, d.ortam);
        ASSERT_EQ(c.cikis, 0) << c.hata.toStdString();
        fb::Database db;
        db.attach(kvtest::embedded(tmp.filePath(Dental)));
        fb::Transaction tr(db);
        EXPECT_EQ(YetkiliSifreKontrol(tr, d.sifre), YetkiliSifreSonucu::Dogru);
    }
    // An empty line on standard input is no password.
    QTemporaryDir tmp;
    // A bare newline must be treated as a usage error (code 2) and must leave the folder empty.
    const kvtest::Calisma bos = kvtest::programCalistir(
        QStringLiteral(KAVELMONT_DB_PROGRAM), {QStringLiteral("create"), tmp.path(), QStringLiteral("--password"), QStringLiteral("-")},
        "\n");
    EXPECT_EQ(bos.cikis, 2);
    EXPECT_EQ(icerik(tmp.path()), QStringList());
}

TEST(KavelmontDb, UsageErrorsExitWithTwoAndHelpNamesTheDefaultPassword)
{
    QTemporaryDir tmp;
    const struct {
        QStringList argumanlar;
        int cikis;
    } durumlar[] = {
        {{}, 2},
        {{QStringLiteral("destroy")}, 2},
        {{QStringLiteral("create")}, 2},
        {{QStringLiteral("create"), tmp.path(), QStringLiteral("--password")}, 2},
        {{QStringLiteral("create"), tmp.path(), QStringLiteral("--password=")}, 2},
        {{QStringLiteral("create"), tmp.path(), QStringLiteral("--sifre"), QStringLiteral("x")}, 2},
        {{QStringLiteral("create"), tmp.path(), tmp.path()}, 2},
    };
    // These cases are: no arguments, an unknown command, a missing folder, a --password with no
    // value, an empty "--password=", an unknown option, and two folders. Each must exit with 2 and
    // print an error.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.argumanlar.join(QLatin1Char(' ')).toStdString());
        const kvtest::Calisma c = calistir(d.argumanlar);
        EXPECT_EQ(c.cikis, d.cikis);
        EXPECT_FALSE(c.hata.isEmpty());
    }
    // None of the refused runs may create anything in the folder they name.
    EXPECT_EQ(icerik(tmp.path()), QStringList());

    // Help exits with 0 and must mention the default password, the environment variable, reading
    // from standard input, and the create command.
    const kvtest::Calisma yardim = calistir({QStringLiteral("--help")});
    EXPECT_EQ(yardim.cikis, 0);
    EXPECT_TRUE(yardim.cikti.contains(QLatin1String("masterkey")));
    EXPECT_TRUE(yardim.cikti.contains(QLatin1String("KAVELMONT_DB_PASSWORD")));
    EXPECT_TRUE(yardim.cikti.contains(QLatin1String("--password -")));
    EXPECT_TRUE(yardim.cikti.contains(QLatin1String("create")));
}

}  // namespace

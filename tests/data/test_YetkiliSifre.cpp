// The authorised user's password verifier.

#include "QtYazdir.h"
#include "data/YetkiliSifre.h"
#include "support/LabVeritabani.h"

#include <QPasswordDigestor>

#include <gtest/gtest.h>

namespace {

// Few iterations keep these tests quick; the count stored with the verifier
// is what a check uses.
constexpr int AzTekrar = 1000;

// gtest builds a new fixture for each test, so lab and db are made anew every time; SetUp attaches
// db to the lab's dental database before the test body runs.
class YetkiliSifreTest : public ::testing::Test {
protected:
    kvtest::LabVeritabani lab;
    fb::Database db;
    void SetUp() override { db.attach(lab.dental()); }
};

TEST_F(YetkiliSifreTest, NewDatabaseAcceptsItsPasswordOnly)
{
    fb::Transaction tr(db);
    // A new database's verifier accepts the lab's known password, and any other string comes back
    // as Yanlis rather than as an error.
    EXPECT_EQ(YetkiliSifreKontrol(tr, kvtest::LabVeritabani::yetkiliSifre()), YetkiliSifreSonucu::Dogru);
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("MASTERKEY")), YetkiliSifreSonucu::Yanlis);
    // The row a new database carries uses the program's own count, YetkiliSifreTekrarSayisi, not
    // the small AzTekrar the other tests write with.
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT TEKRAR FROM YETKILI_SIFRE")).toInt(), YetkiliSifreTekrarSayisi);
}

TEST_F(YetkiliSifreTest, ChangedPasswordReplacesTheOldOne)
{
    // The password mixes dotless and dotted i, ç, ğ and ş, so a match depends on the exact
    // non-ASCII text and not on an ASCII-folded form.
    const QString yeni = QStringLiteral("Işık-Çağ 2026 ş");
    {
        fb::Transaction tr(db);
        // Committed and then read in a second transaction, so the checks below see only what was
        // saved.
        YetkiliSifreYaz(tr, yeni, AzTekrar);
        tr.commit();
    }
    fb::Transaction tr(db);
    // Still exactly one row after the write: YetkiliSifreYaz replaces the verifier instead of
    // adding another.
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM YETKILI_SIFRE")).toInt(), 1);
    // Only the new password passes; the old one, its ASCII-folded form, one extra space, one
    // character fewer and a null string must all fail.
    const struct {
        QString sifre;
        YetkiliSifreSonucu sonuc;
    } durumlar[] = {
        {yeni, YetkiliSifreSonucu::Dogru},
        {kvtest::LabVeritabani::yetkiliSifre(), YetkiliSifreSonucu::Yanlis},
        {QStringLiteral("Isik-Cag 2026 s"), YetkiliSifreSonucu::Yanlis},
        {yeni + QLatin1Char(' '), YetkiliSifreSonucu::Yanlis},
        {yeni.left(yeni.size() - 1), YetkiliSifreSonucu::Yanlis},
        {QString(), YetkiliSifreSonucu::Yanlis},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(YetkiliSifreKontrol(tr, d.sifre), d.sonuc) << d.sifre.toStdString();
}

TEST_F(YetkiliSifreTest, SaltIsFreshForEveryVerifier)
{
    fb::Transaction tr(db);
    // The same password is written twice in one transaction; both the salt and the key change, yet
    // the second row still verifies, so each write draws a new salt.
    YetkiliSifreYaz(tr, QStringLiteral("aynı"), AzTekrar);
    const QString tuz1 = fb::scalar(tr, QStringLiteral("SELECT TUZ FROM YETKILI_SIFRE")).toString();
    const QString ozet1 = fb::scalar(tr, QStringLiteral("SELECT OZET FROM YETKILI_SIFRE")).toString();
    YetkiliSifreYaz(tr, QStringLiteral("aynı"), AzTekrar);
    EXPECT_NE(fb::scalar(tr, QStringLiteral("SELECT TUZ FROM YETKILI_SIFRE")).toString(), tuz1);
    EXPECT_NE(fb::scalar(tr, QStringLiteral("SELECT OZET FROM YETKILI_SIFRE")).toString(), ozet1);
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("aynı")), YetkiliSifreSonucu::Dogru);
}

// The stored key is standard PBKDF2-HMAC-SHA256 of the UTF-8 password, so the
// verifier can be checked by any other tool (RFC 7914's test vector, first 32 bytes).
TEST_F(YetkiliSifreTest, VerifierIsStandardPbkdf2)
{
    fb::Transaction tr(db);
    // TUZ and OZET hold base64 text, so the raw salt and key are encoded before the update; TEKRAR
    // = 1 asks for a single iteration.
    fb::execSql(tr, QStringLiteral("UPDATE YETKILI_SIFRE SET TUZ = ?, TEKRAR = 1, OZET = ?"),
                {QString::fromLatin1(QByteArray("salt").toBase64()),
                 QString::fromLatin1(QByteArray::fromHex("55ac046e56e3089fec1691c22544b605"
                                                         "f94185216dde0465e68b9d57c20dacbc")
                                         .toBase64())});
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("passwd")), YetkiliSifreSonucu::Dogru);
    // Only the last letter differs, so the whole key must be compared.
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("passwe")), YetkiliSifreSonucu::Yanlis);
}

// Verifiers written by earlier versions (Qt's PBKDF2) keep matching after the
// switch to OpenSSL: same key for a non-ASCII password, a salt of any bytes and
// an iteration count that is not a round number.
TEST_F(YetkiliSifreTest, VerifierOfTheEarlierDerivationStillMatches)
{
    const QString sifre = QStringLiteral("Şifre-İğüç 9");
    // The salt includes 0x00 and 0xff bytes, which a text-based salt would mangle.
    const QByteArray tuz = QByteArray::fromHex("00ff10e4c7a1b2c3d4e5f60718293a4b");
    const int tekrar = 1777;
    // The reference key comes from Qt's QPasswordDigestor with SHA-256 and 32 bytes.
    const QByteArray eski = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, sifre.toUtf8(), tuz,
                                                               tekrar, 32);
    fb::Transaction tr(db);
    fb::execSql(tr, QStringLiteral("UPDATE YETKILI_SIFRE SET TUZ = ?, TEKRAR = ?, OZET = ?"),
                {QString::fromLatin1(tuz.toBase64()), tekrar, QString::fromLatin1(eski.toBase64())});
    EXPECT_EQ(YetkiliSifreKontrol(tr, sifre), YetkiliSifreSonucu::Dogru);
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("Sifre-Iguc 9")), YetkiliSifreSonucu::Yanlis);
}

TEST_F(YetkiliSifreTest, MissingRowIsNoVerifierYet)
{
    fb::Transaction tr(db);
    // With the row gone the check reports DogrulayiciYok, not Yanlis, so callers can tell no
    // verifier from a wrong password; YetkiliSifreYaz then creates the row from nothing.
    fb::execSql(tr, QStringLiteral("DELETE FROM YETKILI_SIFRE"));
    EXPECT_EQ(YetkiliSifreKontrol(tr, kvtest::LabVeritabani::yetkiliSifre()), YetkiliSifreSonucu::DogrulayiciYok);
    YetkiliSifreYaz(tr, QStringLiteral("yeni"), AzTekrar);
    EXPECT_EQ(YetkiliSifreKontrol(tr, QStringLiteral("yeni")), YetkiliSifreSonucu::Dogru);
}

// A damaged row lets nobody in and says so.
TEST_F(YetkiliSifreTest, DamagedRowIsAnError)
{
    // A null or non-base64 salt, a short key, a null key, a zero or null count and a huge count
    // must each throw YetkiliSifreHatasi instead of returning a result.
    const char* bozulmalar[] = {
        "UPDATE YETKILI_SIFRE SET TUZ = NULL",
        "UPDATE YETKILI_SIFRE SET TUZ = 'not base64!'",
        "UPDATE YETKILI_SIFRE SET OZET = 'AAAA'",
        "UPDATE YETKILI_SIFRE SET OZET = NULL",
        "UPDATE YETKILI_SIFRE SET TEKRAR = 0",
        "UPDATE YETKILI_SIFRE SET TEKRAR = NULL",
        "UPDATE YETKILI_SIFRE SET TEKRAR = 2000000000",
    };
    for (const char* bozulma : bozulmalar) {
        // Labels any failure with the SQL statement that caused it.
        SCOPED_TRACE(bozulma);
        fb::Transaction tr(db);
        fb::execSql(tr, QString::fromLatin1(bozulma));
        EXPECT_THROW(YetkiliSifreKontrol(tr, kvtest::LabVeritabani::yetkiliSifre()), YetkiliSifreHatasi);
        // Rolling back restores the intact row, so each damage is tried alone.
        tr.rollback();
    }
}

TEST_F(YetkiliSifreTest, EmptyPasswordIsNotStored)
{
    fb::Transaction tr(db);
    // The two-argument call uses the default count; the check after it shows that the refused
    // write left the old verifier in place.
    EXPECT_THROW(YetkiliSifreYaz(tr, QString()), YetkiliSifreHatasi);
    EXPECT_EQ(YetkiliSifreKontrol(tr, kvtest::LabVeritabani::yetkiliSifre()), YetkiliSifreSonucu::Dogru);
}

}  // namespace

#include "data/YetkiliSifre.h"

#include "platform/firebird/Firebird.h"

#include <QRandomGenerator>

// The one-shot SHA-256 functions are deprecated in OpenSSL 3 in favour of EVP,
// whose context copies allocate; the hash state copied by value is the point here.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>
#include <cstring>

namespace {

constexpr int TuzUzunlugu = 16;
constexpr int AnahtarUzunlugu = 32;  // one SHA-256 block: PBKDF2 needs no second round
// A damaged row must not make the login compute for minutes.
constexpr int EnFazlaTekrar = 10'000'000;

// PBKDF2-HMAC-SHA256 of the UTF-8 password, one block (the key is 32 bytes).
// The HMAC's inner and outer hash states after the padded password are made
// once and copied for every iteration: OpenSSL's own PBKDF2 duplicates digest
// contexts, with allocations, twice per iteration, which made it most of a
// login's time.
QByteArray anahtarTuret(const QString& sifre, const QByteArray& tuz, int tekrar)
{
    if (tekrar < 1)
        throw YetkiliSifreHatasi(QStringLiteral("Parola anahtarı hesaplanamadı (OpenSSL)."));
    QByteArray parola = sifre.toUtf8();
    std::array<unsigned char, SHA256_CBLOCK> blok{};
    if (parola.size() > qsizetype(blok.size()))
        SHA256(reinterpret_cast<const unsigned char*>(parola.constData()), size_t(parola.size()), blok.data());
    else
        std::memcpy(blok.data(), parola.constData(), size_t(parola.size()));
    OPENSSL_cleanse(parola.data(), size_t(parola.size()));
    std::array<unsigned char, SHA256_CBLOCK> dolgu;
    SHA256_CTX ic, dis, c;
    for (size_t i = 0; i < blok.size(); ++i)
        dolgu[i] = blok[i] ^ 0x36;
    SHA256_Init(&ic);
    SHA256_Update(&ic, dolgu.data(), dolgu.size());
    for (size_t i = 0; i < blok.size(); ++i)
        dolgu[i] = blok[i] ^ 0x5c;
    SHA256_Init(&dis);
    SHA256_Update(&dis, dolgu.data(), dolgu.size());

    std::array<unsigned char, SHA256_DIGEST_LENGTH> u, t;
    static constexpr unsigned char ilkBlok[4] = {0, 0, 0, 1};
    c = ic;
    SHA256_Update(&c, tuz.constData(), size_t(tuz.size()));
    SHA256_Update(&c, ilkBlok, sizeof ilkBlok);
    SHA256_Final(u.data(), &c);
    c = dis;
    SHA256_Update(&c, u.data(), u.size());
    SHA256_Final(u.data(), &c);
    t = u;
    for (int j = 1; j < tekrar; ++j) {
        c = ic;
        SHA256_Update(&c, u.data(), u.size());
        SHA256_Final(u.data(), &c);
        c = dis;
        SHA256_Update(&c, u.data(), u.size());
        SHA256_Final(u.data(), &c);
        for (size_t i = 0; i < t.size(); ++i)
            t[i] ^= u[i];
    }
    const QByteArray anahtar(reinterpret_cast<const char*>(t.data()), AnahtarUzunlugu);
    OPENSSL_cleanse(blok.data(), blok.size());
    OPENSSL_cleanse(dolgu.data(), dolgu.size());
    OPENSSL_cleanse(&ic, sizeof ic);
    OPENSSL_cleanse(&dis, sizeof dis);
    OPENSSL_cleanse(&c, sizeof c);
    OPENSSL_cleanse(u.data(), u.size());
    OPENSSL_cleanse(t.data(), t.size());
    return anahtar;
}

// Takes the same time wherever the first difference lies.
bool sabitSureliEsit(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

QByteArray base64Coz(const QVariant& deger, bool* ok)
{
    const auto sonuc = QByteArray::fromBase64Encoding(deger.toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(sonuc) && !deger.isNull();
    return sonuc.decoded;
}

[[noreturn]] void bozukKayit()
{
    throw YetkiliSifreHatasi(QStringLiteral(
        "Veritabanındaki yetkili parola kaydı (YETKILI_SIFRE) bozuk; parola doğrulanamıyor."));
}

}  // namespace

YetkiliSifreHatasi::YetkiliSifreHatasi(const QString& mesaj)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj)
{
}

void YetkiliSifreYaz(fb::Transaction& tr, const QString& sifre, int tekrar)
{
    if (sifre.isEmpty())
        throw YetkiliSifreHatasi(QStringLiteral("Yetkili parolası boş olamaz."));
    if (tekrar < 1 || tekrar > EnFazlaTekrar)
        throw YetkiliSifreHatasi(QStringLiteral("Parola tekrar sayısı geçersiz: %1").arg(tekrar));

    std::array<quint32, TuzUzunlugu / 4> rastgele;
    QRandomGenerator::system()->fillRange(rastgele.data(), rastgele.size());
    const QByteArray tuz(reinterpret_cast<const char*>(rastgele.data()), TuzUzunlugu);
    const QByteArray ozet = anahtarTuret(sifre, tuz, tekrar);

    fb::execSql(tr,
                QStringLiteral("UPDATE OR INSERT INTO YETKILI_SIFRE (BLKODU, TUZ, TEKRAR, OZET)\n"
                               "VALUES (1, ?, ?, ?)\n"
                               "MATCHING (BLKODU)"),
                {QString::fromLatin1(tuz.toBase64()), tekrar, QString::fromLatin1(ozet.toBase64())});
}

YetkiliSifreSonucu YetkiliSifreKontrol(fb::Transaction& tr, const QString& sifre)
{
    fb::Statement st(tr, QStringLiteral("SELECT TUZ, TEKRAR, OZET FROM YETKILI_SIFRE\n"
                                        "WHERE BLKODU = 1"));
    st.execute();
    if (!st.fetch())
        return YetkiliSifreSonucu::DogrulayiciYok;

    bool tuzOk = false, ozetOk = false, tekrarOk = false;
    const QByteArray tuz = base64Coz(st.value(0), &tuzOk);
    const int tekrar = st.value(1).toInt(&tekrarOk);
    const QByteArray ozet = base64Coz(st.value(2), &ozetOk);
    st.close();
    if (!tuzOk || tuz.isEmpty() || !ozetOk || ozet.size() != AnahtarUzunlugu || !tekrarOk || tekrar < 1
        || tekrar > EnFazlaTekrar)
        bozukKayit();

    return sabitSureliEsit(anahtarTuret(sifre, tuz, tekrar), ozet) ? YetkiliSifreSonucu::Dogru
                                                                    : YetkiliSifreSonucu::Yanlis;
}

#include "data/YetkiliSifre.h"

#include "platform/firebird/Firebird.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

#include <array>

namespace {

constexpr int TuzUzunlugu = 16;
constexpr int AnahtarUzunlugu = 32;  // one SHA-256 block: PBKDF2 needs no second round
// A damaged row must not make the login compute for minutes.
constexpr int EnFazlaTekrar = 10'000'000;

// PBKDF2-HMAC-SHA256 of the UTF-8 password. OpenSSL derives the key several
// times faster than a generic HMAC loop, which is most of a login's time.
QByteArray anahtarTuret(const QString& sifre, const QByteArray& tuz, int tekrar)
{
    const QByteArray parola = sifre.toUtf8();
    QByteArray anahtar(AnahtarUzunlugu, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(parola.constData(), int(parola.size()),
                          reinterpret_cast<const unsigned char*>(tuz.constData()), int(tuz.size()), tekrar,
                          EVP_sha256(), AnahtarUzunlugu, reinterpret_cast<unsigned char*>(anahtar.data()))
        != 1)
        throw YetkiliSifreHatasi(QStringLiteral("Parola anahtarı hesaplanamadı (OpenSSL)."));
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

#pragma once
// The authorised user's password verifier. The embedded engine checks no
// passwords, so the main database keeps a salted PBKDF2-SHA256 key of the
// authorised user's password in its one-row table YETKILI_SIFRE; the login
// compares the typed password with it.

#include <QString>

#include <stdexcept>

namespace fb {
class Transaction;
}

enum class YetkiliSifreSonucu {
    Dogru,            // the password matches the verifier
    Yanlis,           // it does not
    DogrulayiciYok,   // the database holds no verifier yet
};

// Raised for a password that cannot be stored (empty) and for a verifier row
// that is unreadable (damaged by hand): neither may let anyone in.
class YetkiliSifreHatasi : public std::runtime_error {
public:
    explicit YetkiliSifreHatasi(const QString& mesaj);
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// PBKDF2 iterations of new verifiers (about half a second on a current PC).
// Stored with each verifier, so it can be raised later without invalidating
// the existing ones.
constexpr int YetkiliSifreTekrarSayisi = 310000;

// Writes (or replaces) the verifier for the password with a fresh random salt,
// in the caller's transaction; the caller commits. An empty password and an
// iteration count below 1 are refused.
void YetkiliSifreYaz(fb::Transaction& tr, const QString& sifre, int tekrar = YetkiliSifreTekrarSayisi);

// Compares the password with the stored verifier in constant time.
YetkiliSifreSonucu YetkiliSifreKontrol(fb::Transaction& tr, const QString& sifre);

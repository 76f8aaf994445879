#pragma once
// Exceptions of the dataset layer, and the one place where widgets hand their
// errors over (a slot must not let an exception escape into Qt's event loop).

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>

// The silent refusal: a rule that has already told the user why throws it to stop
// a save, delete or close. The operation ends where it was; nobody shows or logs it.
class SessizIptal : public std::exception {
public:
    const char* what() const noexcept override { return "SessizIptal"; }
};

// A refusal of the dataset layer with a Turkish message for the user: a value that
// does not fit its field, an operation the dataset's state does not allow.
class VeriSetiHatasi : public std::runtime_error {
public:
    explicit VeriSetiHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// A required field left empty at save.
class AlanGerekli : public VeriSetiHatasi {
public:
    AlanGerekli(const QString& alanAdi, const QString& etiket)
        : VeriSetiHatasi(QStringLiteral("%1 alanı boş bırakılamaz.").arg(etiket)), alanAdi_(alanAdi)
    {
    }
    const QString& alanAdi() const { return alanAdi_; }

private:
    QString alanAdi_;
};

// A save refused because another user changed the row after it was read. The
// dataset has read the row again and stays in the edit with the user's values;
// saving again writes them over the other user's change.
class KayitDegisti : public VeriSetiHatasi {
public:
    KayitDegisti()
        : VeriSetiHatasi(QStringLiteral(
              "Bu kayıt siz düzenlerken başka bir kullanıcı tarafından değiştirildi; değişiklikleriniz "
              "kaydedilmedi.\r\nKaydın son hali okundu, sizin girdiğiniz bilgiler ekranda duruyor. "
              "Kontrol edip yeniden kaydediniz."))
    {
    }
};

// Binders and the table model catch what an edit throws and pass it here; the
// application's error handler installs itself. SessizIptal never reaches it.
using ArayuzHataIsleyici = std::function<void(std::exception_ptr)>;
void arayuzHataIsleyiciAta(ArayuzHataIsleyici isleyici);
void arayuzHatasiBildir(std::exception_ptr hata);

// Runs a user's action from a slot: a silent refusal ends it quietly, any other
// error goes to arayuzHatasiBildir. True when the action ran to the end.
bool IslemYap(const std::function<void()>& islem);

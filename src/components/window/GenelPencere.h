#pragma once
// Opening windows the way the program does, and moving on to the next field.

#include <QString>
#include <Qt>

#include <memory>
#include <utility>

class QWidget;

// The help file the F1 action and the help menu open, in ProgramDizini.
inline const QString YardimDosyasi = QStringLiteral("yardim.chm");
// Opens ProgramDizini + YardimDosyasi with the desktop's program (DosyaAc).
void YardimAc();

// Shows the window modally and returns when it has been closed. A dialog runs
// its own loop; any other window gets an application-modal loop of its own.
void ModalGoster(QWidget& pencere);
// What ModalAc does to a window before it is shown: no minimise button.
void ModalHazirla(QWidget& pencere);
// What DialogAc does to a window: a fixed dialog frame (title and close
// button only), the caption AnaPencereBasligi() + " - " + the title of its
// "OvFormHeader1" bar when it has one, and, when the window carries actions,
// the help action "Yardim1" (F1, hint "Yardım", no caption) among them.
void DialogHazirla(QWidget& pencere);

namespace genel_detay {
// Clears the caller's reference however the window's life ends.
template <class T>
class ReferansTemizle {
public:
    explicit ReferansTemizle(T*& ref) : ref_(ref) {}
    ~ReferansTemizle() { ref_ = nullptr; }
    ReferansTemizle(const ReferansTemizle&) = delete;
    ReferansTemizle& operator=(const ReferansTemizle&) = delete;

private:
    T*& ref_;
};
}  // namespace genel_detay

// Creates a T from args, lets ref name it while it exists, removes its
// minimise button, shows it modally, then frees it and clears ref.
template <class T, class... A>
void ModalAc(T*& ref, A&&... args)
{
    genel_detay::ReferansTemizle<T> temizle(ref);
    std::unique_ptr<T> pencere = std::make_unique<T>(std::forward<A>(args)...);
    ref = pencere.get();
    ModalHazirla(*pencere);
    ModalGoster(*pencere);
}

// Creates a T from args, maximised, and shows it modally as ModalAc does;
// hazirla(T&) runs on the window just before it shows.
template <class T, class Hazirla, class... A>
void TamEkranModalAc(Hazirla&& hazirla, A&&... args)
{
    T* ref = nullptr;
    genel_detay::ReferansTemizle<T> temizle(ref);
    std::unique_ptr<T> pencere = std::make_unique<T>(std::forward<A>(args)...);
    ref = pencere.get();
    ModalHazirla(*pencere);
    pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized);
    hazirla(*pencere);
    ModalGoster(*pencere);
}

// Creates a T from args as a dialog (DialogHazirla) and lets ref name it.
// With hemenGoster the dialog is shown modally, freed and ref cleared as in
// ModalAc; otherwise the caller owns the dialog through ref and frees it.
template <class T, class... A>
void DialogAc(T*& ref, bool hemenGoster, A&&... args)
{
    std::unique_ptr<T> pencere = std::make_unique<T>(std::forward<A>(args)...);
    DialogHazirla(*pencere);
    if (!hemenGoster) {
        ref = pencere.release();
        return;
    }
    genel_detay::ReferansTemizle<T> temizle(ref);
    ref = pencere.get();
    ModalGoster(*pencere);
}

// Sends the window's focused control a Tab key press, so that Enter typed in
// a field of a card moves on to the next field.
void SonrakiAlan(QWidget& pencere);

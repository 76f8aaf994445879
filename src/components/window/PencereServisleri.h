#pragma once
// What the windows of the program ask of the main window, reached through one
// replaceable service so that the component library knows no main window:
// the window set-up FormAyar (the main window's caption, the header pictures,
// the menu item's icon and caption on the window's title bar), the wait window
// TIslemF while a list runs its query, and the print slots (a named button
// whose reports the report engine offers).
//
// Without a main window (tests, tools) the default set-up still gives every
// window the program's caption, and print buttons stay disabled.

#include <QPointer>
#include <QString>
#include <QWidget>

class PencereServisi {
public:
    virtual ~PencereServisi();

    // The main window's caption for every window, the header pictures and the
    // menu item menuOgesi (its object name) on the window's title bar.
    virtual void FormAyar(QWidget& pencere, const QString& menuOgesi) = 0;
    // Whether a print slot can be served (the report engine is there).
    virtual bool yazdirabilir() const { return false; }
    // The print slot anahtar ("F_CariF_ToolButtonYazdir") of the button dugme
    // was pressed: the engine drops its report menu under the button.
    virtual void yazdir(const QString& anahtar, QWidget& dugme) { (void)anahtar, (void)dugme; }

    // The service in use; nullptr when none is installed.
    static PencereServisi* aktif();
    // Installs a service (not owned) and returns the one that was in use.
    static PencereServisi* degistir(PencereServisi* yeni);
};

// The window set-up every window runs when it is first shown: through the
// service when there is one, else the program's caption (AnaPencereBasligi).
void FormAyar(QWidget& pencere, const QString& menuOgesi);

// The program's wait window "IslemF": a small frameless "Lütfen Bekleyiniz..."
// window over the window in front, created once and kept hidden.
class TIslemF : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Adi = "IslemF";
    // The one wait window of the process (created on first use).
    static TIslemF& pencere();
    // Shows it centred over `uzerinde` (the active window when null) and paints it.
    void goster(QWidget* uzerinde = nullptr);

private:
    TIslemF();
};

// Shows the wait window and the busy cursor for its lifetime; whatever ends
// the run, the wait window goes and the cursor comes back.
class BeklemeGoster {
public:
    explicit BeklemeGoster(QWidget* uzerinde = nullptr);
    ~BeklemeGoster();
    BeklemeGoster(const BeklemeGoster&) = delete;
    BeklemeGoster& operator=(const BeklemeGoster&) = delete;
};

// Every window of the program fits a 1366 x 768 laptop screen less its title
// bar and panel: 1366 x 720.
inline constexpr QSize EnBuyukPencere{1366, 720};
// Whether the window's layout can be laid out within EnBuyukPencere and its
// current size is within it.
bool EkranaSigar(const QWidget& pencere);

#pragma once
// The application's error handler: every error that no window or routine
// caught ends here. It puts the cash-mirror commit flag back on, restores the
// cursor, logs the error to Hata.Ini, hides the wait window, shows the Turkish
// explanation of the first matching rule (HataKurallari.h), takes that rule's
// recovery steps and re-enables the window in front. The silent refusal is
// neither shown nor logged.

#include "components/window/PencereServisleri.h"
#include "shell/HataKurallari.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

// objectName of the program's wait window: the handler hides it and never
// counts it as the window in front.
inline const QString BeklemePenceresiAdi = QLatin1String(TIslemF::Adi);

// What the main window lends the handler for the recovery steps.
class HataPencereleri {
public:
    virtual ~HataPencereleri();
    virtual bool girisPenceresiAcik() const = 0;
    // The network settings window, modally.
    virtual void agAyarlariniAc() = 0;
    // The login window's on-show steps again (it stays open).
    virtual void girisiYenile() = 0;
    // Closes the main window: the program ends.
    virtual void anaPencereyiKapat() = 0;
    // The session broke: closes the windows of `sira` (front first) that
    // belong to the session, without their questions (nothing can be saved
    // any more). The main window stays.
    virtual void oturumPencereleriniKapat(const QList<QWidget*>& sira);
    // Then, once the handler is done: "Oturumu Kapat" (the login again; the
    // program ends when nobody logs in).
    virtual void girisiAc();
};

// The window to enable after an error: the first of `sira` (front to back)
// that is not the wait window; nullptr when there is none.
QWidget* EtkinlestirilecekPencere(const QList<QWidget*>& sira);

// Keeps the program's windows in the order they were last activated, front
// first: Qt gives no z-order of top-level windows, and the window the user
// last brought forward is the one in front.
class PencereSirasi : public QObject {
public:
    explicit PencereSirasi(QObject* parent = nullptr);
    // Visible windows, front first.
    QList<QWidget*> sira() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QList<QPointer<QWidget>> pencereler_;
};

class HataYakalayici {
public:
    HataYakalayici();
    ~HataYakalayici();
    HataYakalayici(const HataYakalayici&) = delete;
    HataYakalayici& operator=(const HataYakalayici&) = delete;

    // The data module (the main database, Mesaj_Q); may be null
    // before it exists.
    void genelAta(TD_Genel* genel) { genel_ = genel; }
    // The main window's recovery steps; without it nothing is reopened, and
    // a step that must end the program quits the application.
    void pencerelerAta(HataPencereleri* pencereler) { pencereler_ = pencereler; }
    // Server name of the last login attempt; Ayar.Ini's ServerAdi by default.
    void serverAdiAta(std::function<QString()> serverAdi) { serverAdi_ = std::move(serverAdi); }
    // The error log; IniDizini() + "Hata.Ini" by default.
    void logDosyasiAta(const QString& yol) { logDosyasi_ = yol; }
    // Windows front to back; the activation order by default.
    void pencereSirasiAta(std::function<QList<QWidget*>()> sira) { sira_ = std::move(sira); }

    // The handler. Runs one error at a time: an error raised while it is at
    // work (by a recovery step, or by an event handled while its message box
    // is open) is logged and shown as it is, without rules or recovery steps.
    void AppEventsException(std::exception_ptr hata);

    // True from a broken session's end until the login is open again: what
    // the closing windows still raise (every statement fails without a
    // connection) is logged, not shown.
    bool oturumKapaniyor() const { return oturumKapaniyor_; }

private:
    void isle(const HataMetni& metin);
    void adimlariUygula(const HataKarari& karar);
    void duzHata(std::exception_ptr hata);
    void beklemePenceresiniGizle();
    void ondekiPencereyiEtkinlestir();
    QString logYolu() const;

    TD_Genel* genel_ = nullptr;
    HataPencereleri* pencereler_ = nullptr;
    std::function<QString()> serverAdi_;
    std::function<QList<QWidget*>()> sira_;
    QString logDosyasi_;
    PencereSirasi* pencereSirasi_ = nullptr;
    bool calisiyor_ = false;
    bool oturumKapaniyor_ = false;
};

#pragma once
// Every question and message of the program goes through one replaceable
// service: the data module and the rules ask through it without knowing about
// windows, the desktop installs its message boxes behind it, tests answer it
// from a script and assert what the user was told, and a program without a
// screen writes the messages to its error output.

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

enum class MesajTuru { Bilgi, Uyari, Hata, Soru };

// The buttons a message offers. The values are the desktop's standard buttons,
// so that the message-box service hands them through unchanged.
enum class Dugme : unsigned {
    Yok = 0,
    Tamam = 0x00000400,
    Evet = 0x00004000,
    Hayir = 0x00010000,
    Iptal = 0x00400000,
};
Q_DECLARE_FLAGS(Dugmeler, Dugme)
Q_DECLARE_OPERATORS_FOR_FLAGS(Dugmeler)

class MesajServisi {
public:
    virtual ~MesajServisi();

    // Shows one message and returns the button the user pressed.
    virtual Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur,
                         Dugmeler dugmeler = Dugme::Tamam, Dugme varsayilan = Dugme::Yok) = 0;

    // The service in use: the installed one, else the default one (the
    // program's message boxes once the desktop has set them, otherwise the
    // error-output service).
    static MesajServisi& aktif();
    // Installs a service (not owned; nullptr = back to the default) and
    // returns the one that was installed.
    static MesajServisi* degistir(MesajServisi* yeni);
    // The default service (not owned; nullptr = the error-output service).
    static void varsayilanAta(MesajServisi* servis);
};

// For programs without a screen: writes each message to the error output and
// answers a question with its preselected button, or with the most cautious
// one it offers ("İptal", then "Hayır").
class KonsolMesajServisi : public MesajServisi {
public:
    Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                 Dugme varsayilan) override;
};

// Installs a service for the lifetime of this object and puts the previous one back.
class GeciciMesajServisi {
public:
    explicit GeciciMesajServisi(MesajServisi& servis) : onceki_(MesajServisi::degistir(&servis)) {}
    ~GeciciMesajServisi() { MesajServisi::degistir(onceki_); }
    GeciciMesajServisi(const GeciciMesajServisi&) = delete;
    GeciciMesajServisi& operator=(const GeciciMesajServisi&) = delete;

private:
    MesajServisi* onceki_;
};

struct KayitliMesaj {
    QString baslik;
    QString metin;
    MesajTuru tur = MesajTuru::Bilgi;
    Dugmeler dugmeler;
    Dugme varsayilan = Dugme::Yok;
};

// Raised by the scripted service when a box asks for a choice that the test
// did not script: a test must never pass by a silently invented answer.
class CevapsizMesaj : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// For tests: records every box and answers the boxes that offer a choice
// (more than one button) from a queue, in order. A box with a single button
// is answered with that button and takes nothing from the queue.
class KayitliMesajServisi : public MesajServisi {
public:
    Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                 Dugme varsayilan) override;

    void cevapEkle(Dugme cevap) { cevaplar_.append(cevap); }
    int kalanCevap() const { return int(cevaplar_.size()); }

    const QList<KayitliMesaj>& mesajlar() const { return mesajlar_; }
    QStringList metinler() const;
    void temizle() { mesajlar_.clear(); cevaplar_.clear(); }

private:
    QList<KayitliMesaj> mesajlar_;
    QList<Dugme> cevaplar_;
};

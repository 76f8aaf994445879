#pragma once
// Every message box of the program goes through one replaceable service, so
// that tests answer the boxes from a script and assert what the user was told.

#include <QList>
#include <QMessageBox>
#include <QString>

#include <stdexcept>

enum class MesajTuru { Bilgi, Uyari, Hata, Soru };

class MesajServisi {
public:
    virtual ~MesajServisi();

    // Shows one box and returns the button the user pressed.
    virtual QMessageBox::StandardButton goster(const QString& baslik, const QString& metin, MesajTuru tur,
                                               QMessageBox::StandardButtons dugmeler = QMessageBox::Ok,
                                               QMessageBox::StandardButton varsayilan = QMessageBox::NoButton) = 0;

    // The service in use: the QMessageBox one unless another was installed.
    static MesajServisi& aktif();
    // Installs a service (not owned; nullptr = back to the QMessageBox one) and
    // returns the one that was in use.
    static MesajServisi* degistir(MesajServisi* yeni);
};

// The desktop's own message box.
class KutuMesajServisi : public MesajServisi {
public:
    QMessageBox::StandardButton goster(const QString& baslik, const QString& metin, MesajTuru tur,
                                       QMessageBox::StandardButtons dugmeler,
                                       QMessageBox::StandardButton varsayilan) override;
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
    QMessageBox::StandardButtons dugmeler;
    QMessageBox::StandardButton varsayilan = QMessageBox::NoButton;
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
    QMessageBox::StandardButton goster(const QString& baslik, const QString& metin, MesajTuru tur,
                                       QMessageBox::StandardButtons dugmeler,
                                       QMessageBox::StandardButton varsayilan) override;

    void cevapEkle(QMessageBox::StandardButton cevap) { cevaplar_.append(cevap); }
    int kalanCevap() const { return int(cevaplar_.size()); }

    const QList<KayitliMesaj>& mesajlar() const { return mesajlar_; }
    QStringList metinler() const;
    void temizle() { mesajlar_.clear(); cevaplar_.clear(); }

private:
    QList<KayitliMesaj> mesajlar_;
    QList<QMessageBox::StandardButton> cevaplar_;
};

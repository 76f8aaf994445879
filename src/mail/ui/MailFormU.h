#pragma once
// The bulk e-mail window "Toplu Mail": the sender settings (remembered per
// workstation), the subject, the body in one of three modes (a rich-text
// editor, its HTML source with highlighting, plain text), the placeholders of
// the recipients' rows, the preview, the attachments and the error list.
// "Gonder" sends on a worker thread with a progress bar; "Iptal" stops after
// the current recipient.

#include "components/window/PencereCercevesi.h"
#include "mail/MailAlicilari.h"
#include "mail/TopluMail.h"

#include <QList>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QTextEdit;

class TMailFormF : public TPencereCercevesi {
    Q_OBJECT
public:
    enum Mod { GrafikHtml, MetinHtml, DuzMetin };

    // alicilar: the recipients in the list's order; alanlar: the placeholders
    // their rows offer; ayarKlasoru: where the sender settings are kept.
    TMailFormF(QList<MailAlicisi> alicilar, QList<MailAlanTanimi> alanlar, const QString& ayarKlasoru,
               QWidget* ebeveyn = nullptr);
    ~TMailFormF() override;

    QLineEdit* EditGONMAIL;
    QLineEdit* EditGonPas;
    QLineEdit* EditHost;
    QLineEdit* EditKulAdi;
    QSpinBox* EditPort;
    QComboBox* Guvenlik;
    QCheckBox* CheckOKUNDU;
    QLineEdit* EditKonu;
    QRadioButton* ModGrafik;
    QRadioButton* ModMetin;
    QRadioButton* ModDuz;
    QTabWidget* Sekmeler;
    QTextEdit* GrafikEditor;
    QPlainTextEdit* KaynakEditor;
    QTableWidget* AlanListesi;
    QTextBrowser* OnIzleme;
    QListWidget* Ekler;
    QListWidget* Hatalar;
    QProgressBar* Ilerleme;
    QPushButton* Gonder;
    QPushButton* Iptal;

    Mod mod() const { return mod_; }
    void modSec(Mod mod);
    // The body as it stands in the visible editor.
    QString govde() const;
    void govdeAta(const QString& metin);
    void ekEkle(const QString& dosya);
    void resimEkle(const QString& dosya);
    // Puts "[alan]" at the editor's caret (a double click on the list does it).
    void alanEkle(const QString& alan);
    void onIzlemeGoster();
    bool gonderiliyor() const { return isci_ != nullptr; }

    void GonderClick();
    void IptalClick();

signals:
    // A run ended (also after a stop by the server or "Iptal").
    void gonderimBitti();

protected:
    void cerceveGosterildi() override;
    void reject() override;

private:
    QWidget* gonderenGrubu();
    QWidget* mesajSekmesi();
    QWidget* eklerSekmesi();
    void ayarlariYukle();
    SmtpAyari ayar() const;
    void bitti(const GonderimSonucu& sonuc);
    void dosyadanYukle();
    void dosyayaKaydet();

    QList<MailAlicisi> alicilar_;
    QList<MailAlanTanimi> alanlar_;
    QString ayarKlasoru_;
    Mod mod_ = GrafikHtml;
    QStackedWidget* editorler_ = nullptr;
    QPointer<QThread> isci_;
    std::shared_ptr<std::atomic_bool> iptal_;
};

// Registers the window "Toplu Mail" (hand-over: "sorgu" the recipients'
// dataset as QObject*, "adresAlani" its address column, E_MAIL by default).
void MailPenceresiniKaydet();

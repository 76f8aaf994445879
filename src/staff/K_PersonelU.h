#pragma once
// "Personel Kayıt": the staff card. Personal data on two tabs, the user's
// three rights over every record on the tab "Yetkilendirme", and the user name
// and a new password in the system box. The staff table's rules
// (PersonelKurallari) do the server's part when the row is saved or deleted.

#include "components/window/KartPenceresi.h"

#include <functional>
#include <memory>

class MemTable;
class PersonelKurallari;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QUrl;
class TD_Genel;
class TKartGezgini;
class TOVFormHeader;
class TOVRXDBGrid;
class TOvBitBtn;
namespace Ui {
class K_PersonelF;
}

namespace fb {
class Database;
}

class TK_PersonelF : public TKartPenceresi {
    Q_OBJECT
public:
    // The staff rules must be installed on genel (PersonelKurallariniEkle).
    explicit TK_PersonelF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_PersonelF() override;

    TOVFormHeader* OvFormHeader1;
    QTabWidget* Sayfalar;
    QWidget* GenelSayfa;     // "Genel Bilgiler"
    QWidget* OzelSayfa;      // "Özel Bilgiler"
    QWidget* YetkiSayfa;     // "Yetkilendirme"
    QLineEdit* KodEdit;      // BLPERKODU, read-only
    QLineEdit* AdEdit;
    QLineEdit* SoyadEdit;
    QLineEdit* BabaAdiEdit;
    QLineEdit* OzelKodEdit;
    QLineEdit* SicilEdit;
    QLineEdit* TelefonEdit;
    QDateEdit* DogumTarihiEdit;
    QLineEdit* DogumYeriEdit;
    QLineEdit* Adres1Edit;
    QLineEdit* Adres2Edit;
    QLineEdit* CepTelEdit;
    QLineEdit* EMailEdit;
    QPushButton* MailYazBtn;
    QLineEdit* BankaAdiEdit;
    QLineEdit* BankaNoEdit;
    QLineEdit* Aciklama1Edit;
    QLineEdit* Aciklama2Edit;
    QLineEdit* Aciklama3Edit;
    TOVRXDBGrid* YetkiGrid;  // "Kullanıcının Tüm Kayıtlar Üzerindeki Yetkisi"
    TOvBitBtn* YetkiDuzenleBtn;
    QGroupBox* SistemKutusu;
    QLineEdit* KullaniciEdit;  // USERNAME: typed only while a new row is added
    QLineEdit* ParolaEdit;     // a new password; empty leaves it unchanged
    QLabel* NotEtiketi;
    // The navigator: movement, new, delete, save and cancel of the staff row.
    TKartGezgini* Gezgin;
    QPushButton* KapatBtn;

    // The rights grid's memory table: one row "Veritabanı" / "TUMU".
    MemTable* MData;

    // Opens the desktop's mail program for an address (replaced in tests).
    std::function<bool(const QUrl&)> mailAc;

    // Steps the buttons run.
    void yetkileriDuzenle();
    void mailYaz();
    // A click on a cell of the rights grid (grid column).
    void yetkiDegistir(int kolon);

private:
    std::unique_ptr<Ui::K_PersonelF> ui_;

    void arayuzuKur();
    void dugmeleriKur();
    void satirGoster();
    void durumGoster();

    TD_Genel& genel_;
    PersonelKurallari& kurallar_;
};

// The main window's "&Personel Kayıt": opens the staff card modally on the
// data module, with the attachments database the rights also cover, and
// frees it when it closes. Without the attachments database a save is
// refused with a message (the rights could not be given on it).
void PersonelKartiAc(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);

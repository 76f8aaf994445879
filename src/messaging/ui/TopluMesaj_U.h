#pragma once
// "Toplu SMS Gönder": doctors picked by the filter panel into a recipient
// list the user may edit by hand, a message with the placeholders "#1" (first
// name) and "#2" (surname) and its sample for the current row; "Gönder"
// writes the hand-off file and starts the SMS gateway with it.

#include "components/window/PencereCercevesi.h"

#include <memory>

class MemTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TD_Genel;
class TOVRXDBGrid;
class TOvBtnEdit;
class TOvDurumCubugu;
class TK_MesajSablonF;

class TTopluMesaj_F : public TPencereCercevesi {
    Q_OBJECT
public:
    explicit TTopluMesaj_F(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TTopluMesaj_F() override;

    MemTable& RxSms_Ds() { return *rxSms_; }

    // Filter panel "Kayıt Aktarımı".
    QLineEdit* BilCrKoduBas;
    QLineEdit* BilCrKoduSon;
    TOvBtnEdit* CariKodu;
    QLineEdit* Adi;
    QLineEdit* Soyadi;
    QLineEdit* Unvani;
    QComboBox* Grubu;
    QLineEdit* OzelKodu1;
    QLineEdit* OzelKodu2;
    QLineEdit* OzelKodu3;
    QLineEdit* Ili;
    QCheckBox* CepTelefonuOlanlar;
    QPushButton* AktarBtn;
    QPushButton* HepsiBtn;
    QPushButton* TemizleBtn;

    TOVRXDBGrid* Grid;
    QLineEdit* ElAdi;
    QLineEdit* ElSoyadi;
    QLineEdit* ElGsm;
    QPushButton* NumaraEkleBtn;
    QPushButton* SilBtn;
    QPushButton* KaydetBtn;
    QPushButton* IptalBtn;

    QPlainTextEdit* MesajMetni;
    QLabel* MesajSayaci;
    QPlainTextEdit* OrnekMesaj;
    QLabel* OrnekSayaci;
    QPushButton* GonderBtn;

    QPushButton* ListeyiKaydetBtn;
    QPushButton* ListeYukleBtn;
    QPushButton* ListeyiTemizleBtn;
    QPushButton* SablonlarBtn;
    QPushButton* KapatBtn;
    TOvDurumCubugu* Durum;

    // The user's actions (buttons and keys call these).
    void Aktar();
    void Hepsi();
    void Temizle();
    void CariKoduBul();
    void NumaraEkle();
    void Sil();
    void Kaydet();
    void Iptal();
    // Double click on a cell of the grid: the "X" column toggles the tick.
    void GonderDegistir(int kolon);
    void ListeyiKaydet(const QString& dosyaAdi = {});
    void ListeYukle(const QString& dosyaAdi = {});
    void ListeyiTemizle();
    void Sablonlar();
    void Gonder();
    // The template window's "Aktar": the template becomes the message.
    void MesajAta(const QString& metin);

protected:
    void cerceveGosterildi() override {}
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void sayaclariGuncelle();
    void satirSayisiGoster();
    void gridKur();

    TD_Genel& genel_;
    std::unique_ptr<MemTable> rxSms_;
    TK_MesajSablonF* sablonF_ = nullptr;
};

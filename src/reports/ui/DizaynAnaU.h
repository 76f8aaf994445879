#pragma once
// The report designer (TDizaynAnaF): band reports, text reports for
// dot-matrix printers, invoice and receipt forms and label sheets, edited on
// a surface of band strips and saved as the .orp file the engines read.
// Every change goes through the design's undo stack; the window holds no
// design state of its own beyond what is shown.

#include "reports/DizaynBelgesi.h"
#include "reports/VeriSozlugu.h"
#include "reports/ui/DizaynOzellikleri.h"
#include "reports/ui/DizaynSahnesi.h"

#include <QDialog>

#include <functional>

class DatasetBase;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QTabBar;
class QToolBar;

class TDizaynAnaF : public QDialog {
    Q_OBJECT
public:
    // Opens `dosya` when it is given and exists, else an empty band report.
    // A file that cannot be read is told (its name + " can not be read") and
    // the window starts empty.
    explicit TDizaynAnaF(const QString& dosya = {}, QWidget* ebeveyn = nullptr);

    DizaynBelgesi& belge() { return belge_; }
    DizaynSahnesi* sahne() const { return sahne_; }
    DizaynGorunumu* gorunum() const { return gorunum_; }
    TDizaynOzellikListesi* ozellikler() const { return ozellikler_; }
    QComboBox* nesneListesi() const { return nesneListesi_; }
    QTabBar* sayfaSekmeleri() const { return sekmeler_; }
    QToolBar* hizaCubugu() const { return hizaCubugu_; }
    QLabel* durum() const { return durum_; }
    // A command by its object name ("YeniRapor", "Kaydet", "Palet_Barkod" ...).
    QAction* eylem(const QString& ad) const;

    // ---- seams (the program's dialogs by default; tests answer them) -----------
    std::function<QString()> acilacakDosya;                   // open dialog; empty = cancel
    std::function<QString(const QString& onceki)> kayitDosyasi;  // save dialog; empty = cancel
    std::function<void(const QString& dosya)> onizle;         // preview through the output engine
    std::function<DatasetBase*(const QString& ad)> veriSetiVer;  // the sample row of the field picker
    QStringList parametreler;                                 // ParametreList
    QList<SozlukAlani> sozluk;                                // the data dictionary

    // ---- commands -------------------------------------------------------------
    bool YeniRapor();
    bool YeniTextRapor();
    bool YeniFaturaFis();
    bool YeniTextFaturaFis();
    bool DosyaAc();
    bool Kaydet();
    bool FarkliKaydet();
    void Onizleme();
    void YeniSayfa();
    void SayfaSil();
    void EtiketAyarla();
    void FaturaAyarla();
    void Kopyala();
    void Kes();
    void Yapistir();
    void Sil();
    void OneGetir();
    void ArkayaGonder();
    void OtomatikKarakterNo();
    void Hizala(HizaKomutu komut);
    // The save prompt: true when the command may go on.
    bool kayitSor();

protected:
    void closeEvent(QCloseEvent* olay) override;
    void reject() override;

private:
    void arayuzKur();
    void paletKur(QToolBar* cubuk);
    void hizaKur();
    void turaGoreGoster();
    void sekmeleriKur();
    void nesneListesiniKur();
    void ozellikleriKur();
    void basligiKur();
    bool dosyayaYaz(const QString& dosya);
    QString kayitYeriSor();
    void sifirla(bool metin);
    QAction* komut(const char* ad, const QString& yazi, const QKeySequence& tus, std::function<void()> is);

    std::vector<DizaynOzelligi> sayfaOzellikleri();
    std::vector<DizaynOzelligi> bantOzellikleri();
    std::vector<DizaynOzelligi> kalemOzellikleri();
    void veriSecici(bool alanKipi);

    DizaynBelgesi belge_;
    DizaynSahnesi* sahne_;
    DizaynGorunumu* gorunum_;
    TDizaynOzellikListesi* ozellikler_;
    QComboBox* nesneListesi_;
    QTabBar* sekmeler_;
    QToolBar* paletCubugu_;
    QToolBar* hizaCubugu_;
    QActionGroup* palet_;
    QLabel* durum_;
    QMenu* acilir_;
    bool ozellikBekliyor_ = false;
};

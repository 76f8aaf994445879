#pragma once
// The version check window ("Program Sürümünü Kontrol Et"): asks the maker's
// version service for the newest version of the program, says whether an
// update is due and offers to open its download or news page. A request that
// fails or gets no answer in time is reported and the window closes; the
// program never waits on it. Closing writes the settings back.

#include "components/window/PencereCercevesi.h"
#include "tools/SurumKontrol.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TSurumKontrolF : public TPencereCercevesi {
    Q_OBJECT
public:
    // ayarDosyasi: the settings file; progSurum: the installed version ("s3.05.04").
    TSurumKontrolF(const QString& ayarDosyasi, const QString& progSurum, QWidget* parent = nullptr);
    ~TSurumKontrolF() override;

    // How long the request may take before it counts as failed.
    int ZamanAsimiMs = 15000;

    QLabel* DurumLabel;        // "Lütfen Bekleyiniz...", then the verdict
    QTabWidget* Sekmeler;
    QLabel* UreticiLabel;
    QLabel* ProgramAdiLabel;
    QLabel* ProgramKoduLabel;
    QLabel* SunucuSurumLabel;  // "Programın Sürümü"
    QLabel* KuruluSurumLabel;  // "Kullanılan Sürüm"
    QLabel* DurumDegerLabel;   // "Durum"
    QCheckBox* OtoKontrolBox;
    QSpinBox* AralikBox;
    QPushButton* GuncelleBtn;
    QPushButton* KapatBtn;
    QPushButton* TamamBtn;

    const SurumCevabi& cevap() const { return cevap_; }
    const SurumAyari& ayar() const { return ayar_; }
    void Guncelle();

signals:
    // The answer was shown (true) or the failure reported (false).
    void kontrolBitti(bool basarili);

protected:
    void cerceveGosterildi() override;
    void done(int sonuc) override;

private:
    void iste();
    void cevapGeldi(QNetworkReply* cevap);

    QString ayarDosyasi_;
    QString progSurum_;
    SurumAyari ayar_;
    SurumCevabi cevap_;
    QNetworkAccessManager* ag_;
    QPointer<QNetworkReply> istek_;
    bool bitti_ = false;
};

// The request failed or timed out.
inline const QString SurumIstegiBasarisiz =
    QStringLiteral("İstek zaman aşımına uğradı.\r\nLütfen internet bağlantınızı kontrol ediniz.");

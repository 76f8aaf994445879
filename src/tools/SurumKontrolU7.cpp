/*
 * Shows the version check dialog. The constructor reads the settings file and builds an info tab,
 * a settings tab and three hidden buttons. cerceveGosterildi() starts the request after a short
 * delay. cevapGeldi() then fills in the result, or reports failure and closes. done() stops a
 * pending request and writes the settings back however the dialog closes. The reply lives in
 * istek_, and bitti_ records that its answer has been handled.
 */
#include "tools/SurumKontrolU7.h"

#include "components/window/OVFormHeader.h"
#include "data/GenelMesaj.h"
#include "data/Sabitler.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TSurumKontrolF::TSurumKontrolF(const QString& ayarDosyasi, const QString& progSurum, QWidget* parent)
    : TPencereCercevesi(QStringLiteral("SurumKontrolF"), QStringLiteral("Sürüm Kontrol"),
                        QStringLiteral("ProgramSurumunuKontrolEt1"), parent),
      ayarDosyasi_(ayarDosyasi), progSurum_(progSurum), ayar_(SurumAyariOku(ayarDosyasi)),
      ag_(new QNetworkAccessManager(this))
{
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(10, 6, 10, 6);
    DurumLabel = new QLabel(QStringLiteral("Lütfen Bekleyiniz..."), this);
    DurumLabel->setObjectName(QStringLiteral("DurumLabel"));
    QFont kalin = DurumLabel->font();
    kalin.setBold(true);
    DurumLabel->setFont(kalin);
    govde->addWidget(DurumLabel);

    Sekmeler = new QTabWidget(this);
    auto* bilgi = new QWidget;
    auto* form = new QFormLayout(bilgi);
    auto satir = [&](const QString& baslik, const QString& deger) {
        auto* l = new QLabel(deger, bilgi);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(baslik, l);
        return l;
    };
    UreticiLabel = satir(QStringLiteral("Üretici Firma "), UreticiFirma);
    ProgramAdiLabel = satir(QStringLiteral("Programın Adı "), ProgramAdi);
    ProgramKoduLabel = satir(QStringLiteral("Programın Kodu "), ProgramKodu);
    // Empty until the service answers.
    SunucuSurumLabel = satir(QStringLiteral("Programın Sürümü "), QString());
    KuruluSurumLabel = satir(QStringLiteral("Kullanılan Sürüm "), KuruluSurum(progSurum));
    DurumDegerLabel = satir(QStringLiteral("Durum "), QString());
    Sekmeler->addTab(bilgi, QStringLiteral("Sürüm Kontrol"));

    auto* ayarlar = new QWidget;
    auto* ayarFormu = new QFormLayout(ayarlar);
    OtoKontrolBox = new QCheckBox(QStringLiteral("Program açılırken sürümü kendiliğinden kontrol et"), ayarlar);
    OtoKontrolBox->setChecked(ayar_.otoKontrol);
    AralikBox = new QSpinBox(ayarlar);
    AralikBox->setRange(0, 365);
    AralikBox->setSuffix(QStringLiteral(" gün"));
    AralikBox->setValue(ayar_.aralik);
    ayarFormu->addRow(OtoKontrolBox);
    ayarFormu->addRow(QStringLiteral("Kontrol aralığı"), AralikBox);
    Sekmeler->addTab(ayarlar, QStringLiteral("Ayarlar"));
    govde->addWidget(Sekmeler, 1);
    kok()->addLayout(govde, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(10, 0, 10, 8);
    dugmeler->addStretch();
    GuncelleBtn = new QPushButton(QStringLiteral("Güncelle"), this);
    GuncelleBtn->setObjectName(QStringLiteral("GuncelleBtn"));
    GuncelleBtn->setToolTip(QStringLiteral("Güncelleme için siteye bağlan"));
    KapatBtn = new QPushButton(QStringLiteral("Kapat"), this);
    KapatBtn->setObjectName(QStringLiteral("KapatBtn"));
    TamamBtn = new QPushButton(QStringLiteral("Tamam"), this);
    TamamBtn->setObjectName(QStringLiteral("TamamBtn"));
    // All three stay hidden until an answer decides which ones to show.
    for (QPushButton* b : {GuncelleBtn, KapatBtn, TamamBtn}) {
        b->hide();
        dugmeler->addWidget(b);
    }
    kok()->addLayout(dugmeler);
    connect(GuncelleBtn, &QPushButton::clicked, this, &TSurumKontrolF::Guncelle);
    connect(KapatBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(TamamBtn, &QPushButton::clicked, this, &QDialog::accept);
    resize(460, 300);
}

TSurumKontrolF::~TSurumKontrolF()
{
    // Disconnecting before abort() keeps the finished signal that abort() emits from reaching
    // cevapGeldi() on a dialog being destroyed.
    if (istek_) {
        istek_->disconnect(this);
        istek_->abort();
    }
}

void TSurumKontrolF::cerceveGosterildi()
{
    // The request starts from the event loop 100 ms after this call, not inside it.
    QTimer::singleShot(100, this, &TSurumKontrolF::iste);
}

void TSurumKontrolF::iste()
{
    QNetworkRequest istek(SurumIstegi(ayar_.adres));
    istek.setTransferTimeout(ZamanAsimiMs);
    // Redirects are followed except from HTTPS to HTTP.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    istek_ = ag_->get(istek);
    // The raw reply is captured, so the handler deals with the reply it was connected for.
    connect(istek_, &QNetworkReply::finished, this, [this, r = istek_.data()] { cevapGeldi(r); });
}

void TSurumKontrolF::cevapGeldi(QNetworkReply* cevap)
{
    // deleteLater() leaves the reply readable for the rest of this handler.
    cevap->deleteLater();
    const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cevap->error() == QNetworkReply::NoError && durum == 200)
        cevap_ = SurumCevabiCoz(QString::fromUtf8(cevap->readAll()));
    // An answer without a version is no answer: it must not read as "up to date".
    if (cevap->error() != QNetworkReply::NoError || durum != 200 || cevap_.surum.isEmpty()) {
        // bitti_ is set before reject(), so done() does not abort a reply that has already
        // finished; reject() still runs done(), so the settings are written on this path too.
        bitti_ = true;
        BilgiMesaji(SurumIstegiBasarisiz);
        emit kontrolBitti(false);
        reject();
        return;
    }
    bitti_ = true;
    SunucuSurumLabel->setText(cevap_.surum);
    const bool guncelle = GuncellemeGerekli(cevap_.surum, progSurum_);
    const QString metin = guncelle ? QStringLiteral("Güncelleme Yapılmalı.")
                                   : QStringLiteral("Şu anda programın son sürümünü kullanmaktasınız.");
    DurumLabel->setText(metin);
    DurumDegerLabel->setText(metin);
    GuncelleBtn->setVisible(guncelle);
    KapatBtn->setVisible(guncelle);
    TamamBtn->setVisible(!guncelle);
    (guncelle ? GuncelleBtn : TamamBtn)->setDefault(true);
    emit kontrolBitti(true);
}

void TSurumKontrolF::Guncelle()
{
    // Opens the answer's download link or, when the answer gave none, the news page beside the
    // service address.
    const QUrl adres = cevap_.indirmeAdresi.isEmpty() ? GuncelHaberAdresi(ayar_.adres, progSurum_)
                                                     : QUrl(cevap_.indirmeAdresi);
    QDesktopServices::openUrl(adres);
}

void TSurumKontrolF::done(int sonuc)
{
    // Closing before the answer stops the request, disconnecting first so cevapGeldi() does not
    // run and close the dialog a second time.
    if (istek_ && !bitti_) {
        istek_->disconnect(this);
        istek_->abort();
    }
    // The settings tab's values are saved whatever closes the dialog: Tamam, Kapat or a failed
    // answer. A write failure is reported but the dialog still closes.
    ayar_.otoKontrol = OtoKontrolBox->isChecked();
    ayar_.aralik = AralikBox->value();
    if (!SurumAyariYaz(ayarDosyasi_, ayar_))
        BilgiMesaji(ayarDosyasi_ + QStringLiteral(" dosyasına yazılamadı."));
    TPencereCercevesi::done(sonuc);
}

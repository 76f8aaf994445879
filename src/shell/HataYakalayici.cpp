#include "HataYakalayici.h"

#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/HataLogu.h"
#include "data/Oturum.h"
#include "data/AyarIni.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

HataPencereleri::~HataPencereleri() = default;

void HataPencereleri::oturumPencereleriniKapat(const QList<QWidget*>&) {}

void HataPencereleri::girisiAc() {}

QWidget* EtkinlestirilecekPencere(const QList<QWidget*>& sira)
{
    for (QWidget* w : sira)
        if (w && w->objectName() != BeklemePenceresiAdi)
            return w;
    return nullptr;
}

// ---- PencereSirasi ----------------------------------------------------------------------

PencereSirasi::PencereSirasi(QObject* parent) : QObject(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

QList<QWidget*> PencereSirasi::sira() const
{
    QList<QWidget*> sonuc;
    for (const QPointer<QWidget>& w : pencereler_)
        if (w && w->isVisible())
            sonuc << w.data();
    // Visible windows never activated (shown without activation) stand behind.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !sonuc.contains(w))
            sonuc << w;
    return sonuc;
}

bool PencereSirasi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::WindowActivate && nesne->isWidgetType()) {
        auto* w = static_cast<QWidget*>(nesne);
        if (w->isWindow()) {
            pencereler_.removeAll(QPointer<QWidget>(w));
            pencereler_.removeAll(QPointer<QWidget>());
            pencereler_.prepend(w);
        }
    }
    return false;
}

// ---- HataYakalayici ---------------------------------------------------------------------

HataYakalayici::HataYakalayici() : pencereSirasi_(new PencereSirasi) {}

HataYakalayici::~HataYakalayici()
{
    // A session close still pending dies with the handler.
    if (oturumKapaniyor_)
        OturumBaglantisiKoptu() = false;
    delete pencereSirasi_;
}

QString HataYakalayici::logYolu() const { return logDosyasi_.isEmpty() ? HataIniYolu() : logDosyasi_; }

void HataYakalayici::AppEventsException(std::exception_ptr hata)
{
    if (!hata)
        return;
    const HataMetni metin = HataMetniAl(hata);
    if (metin.sessiz)
        return;
    if (oturumKapaniyor_) {
        try {
            HataLoguEkle(logYolu(), metin.mesaj);
        } catch (...) {
        }
        return;
    }
    if (calisiyor_) {
        duzHata(hata);
        return;
    }
    calisiyor_ = true;
    try {
        isle(metin);
    } catch (...) {
        // An error of the handler itself: recorded and shown as it is; it
        // never comes back here.
        duzHata(std::current_exception());
    }
    try {
        ondekiPencereyiEtkinlestir();
    } catch (...) {
    }
    calisiyor_ = false;
}

void HataYakalayici::isle(const HataMetni& metin)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // A log that cannot be written has nowhere left to report to.
    HataLoguEkle(logYolu(), metin.mesaj);
    try {
        beklemePenceresiniGizle();
    } catch (...) {
    }

    HataDurumu durum;
    durum.girisPenceresiAcik = pencereler_ && pencereler_->girisPenceresiAcik();
    durum.oturum = AktifOturum();
    durum.serverAdi = serverAdi_ ? serverAdi_() : AyarIni::oku().ServerAdi;
    durum.genel = genel_;
    durum.kaydedilmeyenler = KaydedilmeyenKayitlar(genel_);
    adimlariUygula(HataKarariVer(metin.kuralMetni, durum));
}

void HataYakalayici::adimlariUygula(const HataKarari& karar)
{
    for (HataAdimi adim : karar.adimlar) {
        switch (adim) {
        case HataAdimi::MesajGoster:
            BilgiMesaji(karar.mesaj);
            break;
        case HataAdimi::VeritabaniniKes:
            // A connection the server complains about may not detach cleanly;
            // our side of it is released all the same, and the explanation
            // that follows matters more than the complaint.
            if (genel_) {
                try {
                    genel_->Dental_DBKes();
                } catch (const fb::FbError&) {
                }
            }
            break;
        case HataAdimi::VeritabaniniZorlaKapat:
            // The connection is gone: whatever the client still says about it
            // is of no use any more.
            if (genel_) {
                try {
                    genel_->Dental_DBKes();
                } catch (...) {
                }
            }
            break;
        case HataAdimi::AgAyarlariniAc:
            if (pencereler_)
                pencereler_->agAyarlariniAc();
            break;
        case HataAdimi::GirisiYenile:
            if (pencereler_)
                pencereler_->girisiYenile();
            break;
        case HataAdimi::OturumuKapat:
            oturumKapaniyor_ = true;
            OturumBaglantisiKoptu() = true;
            if (pencereler_)
                pencereler_->oturumPencereleriniKapat(sira_ ? sira_() : pencereSirasi_->sira());
            // The login opens after the handler has returned and the closed
            // windows' own event loops have ended; errors of the unwinding
            // are only logged until then.
            QTimer::singleShot(0, pencereSirasi_, [this] {
                oturumKapaniyor_ = false;
                OturumBaglantisiKoptu() = false;
                if (pencereler_)
                    pencereler_->girisiAc();
                else
                    QCoreApplication::exit(1);
            });
            break;
        case HataAdimi::AnaPencereyiKapat:
            if (pencereler_)
                pencereler_->anaPencereyiKapat();
            else
                QCoreApplication::exit(1);
            break;
        }
    }
}

void HataYakalayici::duzHata(std::exception_ptr hata)
{
    try {
        const HataMetni metin = HataMetniAl(hata);
        if (metin.sessiz)
            return;
        HataLoguEkle(logYolu(), metin.mesaj);
        BilgiMesaji(QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\n") + metin.mesaj);
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

void HataYakalayici::beklemePenceresiniGizle()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == BeklemePenceresiAdi)
            w->hide();
}

void HataYakalayici::ondekiPencereyiEtkinlestir()
{
    // A list window disables itself while it waits for its query; an error
    // must not leave it disabled.
    const QList<QWidget*> sira = sira_ ? sira_() : pencereSirasi_->sira();
    if (QWidget* w = EtkinlestirilecekPencere(sira))
        if (!w->isEnabled())
            w->setEnabled(true);
}

#pragma once
// The window registry. Subsystems open each other's windows by name instead of
// through global variables: each subsystem's window installer registers an
// opener for each window others may open (the shell runs the installers at
// start-up), and a button asks whether its window exists (and stays disabled
// when it does not). Windows that others need to know about register
// themselves while they are open, with the values they answer ("is the job
// card open", "the job card's current doctor"). The report data of the open
// windows is kept here too, for the report engine. It needs no widgets, so
// rules reach it as well as windows.

#include "data/RaporVerileri.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class TD_Genel;

// The names windows are registered under: their class names.
namespace PencereAdi {
// The account card, the account list and the balances list.
inline const QString CariKarti = QStringLiteral("TK_CariF");
inline const QString CariListesi = QStringLiteral("TF_CariF");
inline const QString BakiyeListesi = QStringLiteral("TF_BakiyeF");
// The settings window "Genel Ayarlar" (modal).
inline const QString Ayarlar = QStringLiteral("TK_PrgAyarF");
// The shade and the procedure constants windows (modal).
inline const QString Renk = QStringLiteral("TK_RenkF");
inline const QString IslemSabitleri = QStringLiteral("TK_IslemSabitF");
// The SMS gateway program, started without waiting; hand-over "parametre":
// what it is to do (SmsGecitParametresi, messaging/SmsGecit.h).
inline const QString SmsGecidi = QStringLiteral("smsgecit");
// Hand-over "tablo": "CARIGRUP" or "KASAGRUP"; "yeniGrup": a name to add.
inline const QString Grup = QStringLiteral("TK_GrupF");
inline const QString PersonelKarti = QStringLiteral("TK_PersonelF");
// The carry-over of the account current in Cari_Ds.
inline const QString Devir = QStringLiteral("TK_DevirF");
// The movement card on the movements of the account current in Cari_Ds;
// LocateKey / OpenKey set by the caller choose the movement and its account.
// Hand-over "tahsilat" = true starts a new credit movement (a payment).
inline const QString CariHareket = QStringLiteral("TK_CariHrkF");
// The movement report; hand-over "eski" = true opens the plain list mode.
inline const QString CariHareketRaporu = QStringLiteral("TF_CariHrkF");
// The job card; OpenKey set by the caller chooses the doctor.
inline const QString IslemKarti = QStringLiteral("TK_IslemF");
// The job board "İş Takip Panosu".
inline const QString IsTakipPanosu = QStringLiteral("TF_IsTakipPanosuF");
// The invoice window; while open it answers "ALIS" (true for a purchase invoice).
inline const QString Fatura = QStringLiteral("TK_FaturaF");
// The sales and the purchase invoice lists. The invoice window opened from
// them (hand-over "alis") shows invoices of their kind while they are open.
inline const QString FaturaListesi = QStringLiteral("TF_FaturaF");
inline const QString AlisFaturaListesi = QStringLiteral("TF_AlisFaturasiF");
// The job list; hand-over "tcNo": the patient ID number it filters on;
// "topluFatura": true for the bulk-invoicing mode.
inline const QString IslemListesi = QStringLiteral("TF_IslemF");
// The procedure-line list; hand-over "stok": true for the stock-report mode.
inline const QString AltIslemListesi = QStringLiteral("TF_AltIslemF");
// The stock use of the current job line (IslemDetay_Ds).
inline const QString IslemStok = QStringLiteral("TK_IslemStokF");
// The stock windows. The stock card; LocateKey set by the caller chooses the card.
inline const QString StokKarti = QStringLiteral("TK_StokF");
// The movement card of hand-entered movements; while open its checks apply to
// every movement saved. OpenKey (the stock card) and LocateKey (the movement)
// set by the caller open it on a movement.
inline const QString StokHareketKarti = QStringLiteral("TK_StokHrF");
inline const QString StokHareketListesi = QStringLiteral("TF_StokF");
inline const QString StokGrup = QStringLiteral("TK_StokGrupF");
// The stock search, a chooser: when it answers yes the chosen card is the
// current row of StokArama_Q (StokAramaSorgusu; the caller closes the query).
inline const QString StokArama = QStringLiteral("TA_StokAraF");
// The account search, a chooser: when it answers yes the chosen doctor is the
// current row of CariAra_Q (the caller closes the query).
inline const QString CariArama = QStringLiteral("TA_CariAraF");
// The procedure search, a chooser: when it answers yes the chosen procedure
// is the current row of the module's IslemAra_Q (the caller closes the query).
inline const QString IslemArama = QStringLiteral("TA_IslemAraF");
// The camera window "Fotoğraf Çek", a chooser: it answers yes when the user
// took a picture and pressed "Aktar"; the picture is then the JPEG file
// TempDizini() + FotoCekDosyasi (overwritten by the next one). Hand-over
// "mod": "islem" (a job's picture) or "stok" (a stock card's picture).
inline const QString FotoCek = QStringLiteral("TFotoCekF");
inline const QString FotoCekDosyasi = QStringLiteral("WebCam1.Jpg");
// The try-in report; hand-over "onek": the chart prefix of its kind ("",
// "CEKIM", "ISKELET", "DIS").
inline const QString ProvaRapor = QStringLiteral("TF_ProvaRaporF");
// "Barkodla Aşama": a job's code scanned records its next stage.
inline const QString BarkodlaAsama = QStringLiteral("TBarkodlaAsamaF");
// The desktop tools: the calculator (opened or brought to the front), the
// about window, the version check and the help (hand-over "sayfa": the help
// page's file name, the contents page when none).
// The bulk SMS window "Toplu SMS Gönder" (modal).
inline const QString TopluSms = QStringLiteral("TTopluMesaj_F");
inline const QString HesapMakinesi = QStringLiteral("TOvCalc");
inline const QString Hakkinda = QStringLiteral("TAboutF");
inline const QString SurumKontrol = QStringLiteral("TSurumKontrolF");
inline const QString Yardim = QStringLiteral("TYardimF");
// The cash card "Yeni Kasa Hareketi": while open its checks apply to every
// cash row saved. LocateKey set by the caller opens it on that row (with the
// hand-over "siralama": the list order), otherwise on a new row.
inline const QString KasaHareketKarti = QStringLiteral("TK_KasaHrF");
// The cash report; hand-over "gunluk": true for "Günlük Kasa Raporu".
inline const QString KasaRaporu = QStringLiteral("TF_KasaF");
// The deletion log list.
inline const QString SilmeLogListesi = QStringLiteral("TF_DeleteLogF");
// The chart window "Grafik Gösterim"; hand-over as GrafikDevri
// (components/grafik/GrafikVerisi.h) writes it: the rows, the label column,
// the title and the series.
inline const QString Grafik = QStringLiteral("TF_GrafikF");
// The movement analysis "Cari Hareket Analizi".
inline const QString CariHareketAnalizi = QStringLiteral("TF_CariHrkAnaliziF");
// Turnaround of the jobs finished in a period, per procedure group or doctor.
inline const QString DonusSureleri = QStringLiteral("TF_DonusSureleriF");
// The bulk e-mail "Toplu Mail"; hand-over "sorgu": the recipients' dataset
// (DatasetBase as QObject*, read from its first row), "adresAlani": its
// address column (E_MAIL when not given).
inline const QString TopluMail = QStringLiteral("TMailFormF");
}  // namespace PencereAdi

// Values an open window answers.
namespace PencereDegeri {
inline const QString Hekim = QStringLiteral("BLCRKODU");  // the current doctor (account key)
inline const QString Alis = QStringLiteral("ALIS");
}  // namespace PencereDegeri

class PencereKaydi {
public:
    // devir: the hand-over values (names as the window documents them).
    using Acici = std::function<void(TD_Genel& genel, const QVariantMap& devir)>;
    using DegerSaglayici = std::function<QVariant(const QString& ad)>;
    // A modal chooser: true when the user chose something.
    using Secici = std::function<bool(TD_Genel& genel, const QVariantMap& devir)>;

    // ---- windows that can be opened ---------------------------------------
    // Registers (or replaces) the opener of a window; an empty one removes it.
    // Returns the opener that was registered before.
    Acici kaydet(const QString& ad, Acici acici);
    bool varMi(const QString& ad) const { return acicilar_.contains(ad); }
    // Opens the window; false when no subsystem registered it.
    bool ac(const QString& ad, TD_Genel& genel, const QVariantMap& devir = {}) const;

    // ---- choosers ------------------------------------------------------------
    // A window that lets the user choose a row and reports whether one was
    // chosen (where the choice is, the chooser's name documents). Registers
    // (or replaces, or with an empty one removes); returns the one before.
    Secici seciciKaydet(const QString& ad, Secici secici);
    bool seciciVarMi(const QString& ad) const { return seciciler_.contains(ad); }
    // Runs the chooser; false when nothing was chosen or nobody registered it.
    bool sec(const QString& ad, TD_Genel& genel, const QVariantMap& devir = {}) const;

    // ---- windows that are open ---------------------------------------------
    // Registers an open window until it is destroyed or closes (kapandi);
    // deger answers the values it offers.
    void acildi(const QString& ad, QObject* pencere, DegerSaglayici deger = {});
    void kapandi(QObject* pencere);
    // The open window registered last under the name, nullptr when none is open.
    QObject* acikPencere(const QString& ad) const;
    bool acikMi(const QString& ad) const { return acikPencere(ad) != nullptr; }
    // A value of the open window (invalid when it is not open or does not answer).
    QVariant deger(const QString& ad, const QString& degerAdi) const;

    // ---- report data ---------------------------------------------------------
    TRaporVerileri& raporVerileri() { return raporVerileri_; }
    const TRaporVerileri& raporVerileri() const { return raporVerileri_; }

private:
    struct Acik {
        QString ad;
        QPointer<QObject> pencere;
        DegerSaglayici deger;
    };

    QHash<QString, Acici> acicilar_;
    QHash<QString, Secici> seciciler_;
    QList<Acik> aciklar_;
    TRaporVerileri raporVerileri_;
};

// The program's registry: the shell's start-up fills it through the
// subsystems' window installers; tests register their own openers.
PencereKaydi& Pencereler();

// Registers a chooser for the lifetime of this object and puts the previous one back.
class GeciciSecici {
public:
    GeciciSecici(const QString& ad, PencereKaydi::Secici secici)
        : ad_(ad), onceki_(Pencereler().seciciKaydet(ad, std::move(secici)))
    {
    }
    ~GeciciSecici() { Pencereler().seciciKaydet(ad_, std::move(onceki_)); }
    GeciciSecici(const GeciciSecici&) = delete;
    GeciciSecici& operator=(const GeciciSecici&) = delete;

private:
    QString ad_;
    PencereKaydi::Secici onceki_;
};

// Registers an opener for the lifetime of this object and puts the previous one back.
class GeciciAcici {
public:
    GeciciAcici(const QString& ad, PencereKaydi::Acici acici)
        : ad_(ad), onceki_(Pencereler().kaydet(ad, std::move(acici)))
    {
    }
    ~GeciciAcici() { Pencereler().kaydet(ad_, std::move(onceki_)); }
    GeciciAcici(const GeciciAcici&) = delete;
    GeciciAcici& operator=(const GeciciAcici&) = delete;

private:
    QString ad_;
    PencereKaydi::Acici onceki_;
};

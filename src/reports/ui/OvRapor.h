#pragma once
// The report component of the main window (OvRapor): which report a print
// slot uses, its settings dialog, and the output of a report file as print,
// preview, e-mail or PDF. The main window answers its questions (datasets
// and parameters by name); the print buttons of the windows drop down its
// report menu PopupOzelRapor.

#include "reports/RaporBaglama.h"
#include "reports/RaporSayfalari.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class TDizaynAnaF;
class QMenu;
class QWidget;
struct MetinCiktisi;
struct RaporTanimi;
struct SlotAyarlari;

// The message for "PDF" on a text report: dot-matrix reports are printed, not saved.
inline const QString MetinRaporuPdfMesaji =
    QStringLiteral("Dot Matrix raporlar yazıcıya gönderilir, PDF olarak kaydedilemez.");
inline const QString MetinRaporuEpostaMesaji = QStringLiteral("Dot Matrix raporlar icin email gonderilemez");

class TOvRapor : public QObject {
    Q_OBJECT
public:
    enum class Mod { Print, Preview, EMail, PDF };

    explicit TOvRapor(QWidget* anaPencere);
    ~TOvRapor() override;

    // ---- properties ------------------------------------------------------------------
    QStringList FieldList;       // the data dictionary
    QStringList ParametreList;   // "ILKTARIH|İlk Tarih" ...
    QString Hassasiyet;          // mask of numeric items without one
    QStringList RaporAyarlari;   // slot key=default design

    // ---- events (answered by the main window) -------------------------------------
    std::function<DatasetBase*(const QString& ad)> OnGetDataSet;
    std::function<QString(const QString& ad)> OnGetParam;
    std::function<QString()> OnGetMailAdress;
    std::function<void(const QString& dosya)> OnBeforeReportPrint;
    std::function<void(const KalemTanimi& kalem, QString& metin)> OnLabelPrint;
    // A window prepares its data before a slot prints (the job card refreshes
    // its print query; the invoice card may refuse with a message: false stops).
    std::function<bool(const QString& anahtar)> OnSlotPrint;

    // ---- operations -----------------------------------------------------------------
    void RaporSecimAc(const QString& ayarDosyasi, const QString& varsayilanRapor);
    QString RaporDosyasiBul(const QString& ayarDosyasi, const QString& varsayilanRapor, bool secimYok);
    QString RaporSec(const QString& ayarDosyasi, const QString& varsayilanRapor);
    // Opens the designer on the file (empty: a new report).
    void RaporTasarla(const QString& dosya);
    bool tasarimciVar() const { return bool(tasarimci); }
    // Runs the output; `ayar` (a slot's settings) gives printer and copies.
    void RaporCikti(const QString& dosya, Mod mod, const SlotAyarlari* ayar = nullptr);

    // The report menu of a print button: slot = key of the button.
    QMenu* PopupOzelRapor() const { return menu_; }
    void menuAc(QWidget* dugme, const QString& anahtar);
    // The parent of the output's windows (preview, file and input dialogs):
    // the window whose print button dropped the menu while it is shown, else
    // the active (modal) window, else the main window.
    QWidget* soranPencere() const;
    // What the menu's items do for a slot (also used by tests).
    void slotCikti(const QString& anahtar, Mod mod);
    void slotTasarla(const QString& anahtar);
    void slotAyarlari(const QString& anahtar);
    QString slotVarsayilani(const QString& anahtar) const;

    // ---- seams ------------------------------------------------------------------------
    std::function<void(const QString& dosya)> tasarimci;               // the designer (TDizaynAnaF)
    std::function<void(TDizaynAnaF&)> tasarimciAcildi;                // tests drive the open designer
    std::function<bool(std::vector<CiktiSayfasi>&, std::function<void()> yazdir)> onizleme;  // preview window
    std::function<QString()> pdfDosyasiSor;                           // save dialog; empty = stop
    std::function<QString(const QString& ilk)> epostaAdresiSor;       // input box; empty = stop
    // Hands the mail client the address and the page pictures; false when none answered.
    std::function<bool(const QString& adres, const QStringList& dosyalar)> postaGonder;
    std::function<QString(const QString& ayarDosyasi, const QString& varsayilan)> raporSecici;  // RaporSec's dialog
    // How long a report is laid out before its progress window ("n. sayfa",
    // "Vazgeç", object name "RaporIlerlemeF") appears.
    int IlerlemeGecikmesiMs = 700;

private:
    RaporSorulari sorular() const;
    void mesaj(const QString& metin) const;
    void yaziciSonucu(bool tamam, const QString& hata, const QString& bilgi) const;
    void uyarilariGoster();
    void bantCikti(const RaporTanimi& rapor, const QString& dosya, Mod mod, const SlotAyarlari& ayar);
    void pdfCikti(const RaporTanimi& rapor, const QString& dosya);
    void metinCikti(const RaporTanimi& rapor, const QString& dosya, Mod mod, const SlotAyarlari& ayar);

    QWidget* ana_;
    QPointer<QWidget> soran_;
    QMenu* menu_;
    QString menuAnahtari_;
    QAction* tasarlaEylemi_;
    mutable QStringList uyarilar_;
};

#pragma once
// The rules of the invoice (FATURA on Fatura_Ds) and its lines (FATURAHR on
// FaturaHr_Ds), whichever window, list or program writes them:
// - new invoice: today and now, the settings' rates and VAT mode, the kind
//   (sales / purchase) of the invoice being worked on, OTOFATURA 0;
// - new line: quantity 1, "Adet", the local currency, VAT 18 %, its invoice;
// - every save of a line: TUTARI = MIKTAR × FIYAT and its local amount;
// - saving the invoice: the totals from the lines, "$"/"€" lines need their
//   rate, an empty number is numbered or refused; then, with the invoice's key,
//   a purchase invoice writes one stock row per line (its earlier rows deleted
//   first), every account movement of the invoice is deleted and the one the
//   settings ask for written (purchase: credit when STOKALISFATURASI is "1";
//   sales not made from jobs: debit when SATISEK is "1"), and the jobs an
//   invoice is made from are marked FATURALANDI - all in the save's unit of
//   work, so they are committed together or not at all;
// - deleting the invoice: after its row lock, its lines, movements and stock
//   rows; the deletion log and the deletion follow in the same unit.
//
// FaturaDuzenleme is the editing of one invoice: what a user does in the
// invoice window (or the demo and the benchmark in its place), as one unit
// of work from the first change to the save or the cancel. While it lives it
// counts as the open invoice window (PencereAdi::Fatura, answering
// PencereDegeri::Alis).

#include "invoicing/KdvHesabi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <QObject>

#include <memory>

class TD_Genel;
class TabloVeriSeti;
class IslemKapsami;

// Registers the rules for every data module the process creates (call it
// before the module is created; calling it again does nothing).
void FaturaKurallariniEkle();
void FaturaKurallariKur(TD_Genel& genel);

// A settings column (AYAR) as text.
QString FaturaAyari(TD_Genel& genel, const QString& kolon);
double FaturaAyarSayisi(TD_Genel& genel, const QString& kolon);

// The message that refuses jobs of more than one doctor on one invoice;
// empty when all the jobs belong to one doctor (set into hekim).
QString IsHekimiKontrolu(TD_Genel& genel, const QList<double>& isler, double* hekim);

// One line as the invoice takes it from a procedure, a stock card or a job line.
struct FaturaSatiri {
    QString cinsi;
    double miktar = 1;
    QString birim = QStringLiteral("Adet");
    double fiyat = 0;
    QString paraBirimi;  // empty: the local currency
    double kdvOrani = 18;
    QString aciklama;
    double stokKodu = 0;  // BLSTKODU of a purchase line
};

class FaturaDuzenleme {
public:
    FaturaDuzenleme(TD_Genel& genel, bool alis);
    ~FaturaDuzenleme();
    FaturaDuzenleme(const FaturaDuzenleme&) = delete;
    FaturaDuzenleme& operator=(const FaturaDuzenleme&) = delete;

    // The editing of the invoice on this module, nullptr when none.
    static FaturaDuzenleme* bul(TD_Genel& genel);

    bool alis() const { return alis_; }
    // Jobs mode: the invoice is made from jobs (no account movement; a new
    // one marks its jobs).
    bool islerModu() const { return islerModu_; }
    void setIslerModu(bool on) { islerModu_ = on; }
    const QList<double>& isler() const { return isler_; }

    // Opens the invoice (of this kind) with its lines; false when it is not there.
    bool ac(double blkodu);
    // Opens Fatura_Ds empty (no invoice) when it is closed.
    void bosAc();
    bool faturaVar() const;
    double faturaKodu() const;

    // A new invoice for the account, its details copied onto it.
    void yeni(double cariKodu);
    // Puts the invoice's account to this one (the details copied again).
    void cariDegistir(double cariKodu);
    // A new sales invoice made from the jobs: lines from their procedure
    // lines, ACIKLAMA their job codes. Refuses (UyariDur) jobs of several
    // doctors; an invoice from the job card gets the one job's code.
    void islerdenOlustur(const QList<double>& isler);

    // The invoice goes into edit when it is not (a line cannot be added
    // without an invoice: refused).
    void duzenlemeyeAl();
    void satirEkle(const FaturaSatiri& satir);
    void satirSil();

    // Recomputes lines and totals (writing them only while the invoice is
    // being edited) and gives the VAT table.
    KdvSonucu hesapla();
    // The VAT table of the stored lines, without writing anything.
    KdvSonucu tablo() const { return son_; }
    KdvSonucu tabloyuYenidenKur();

    // Saves the invoice and everything it writes as one unit of work.
    void kaydet();
    // Cancels the edit and everything written since it began.
    void iptal();
    // Deletes the invoice (the delete question first).
    void sil();

    bool duzenlemede() const;

private:
    void oturumAc();
    void satirlariAc();
    void cariBilgileri(double cariKodu);

    TD_Genel& g_;
    bool alis_;
    // Registered as the open invoice (PencereAdi::Fatura) while the editing
    // lives: the stock rules then treat the rows it writes as invoice rows.
    QObject acik_;
    bool islerModu_ = false;
    QList<double> isler_;
    std::unique_ptr<IslemKapsami> oturum_;
    KdvSonucu son_;
};

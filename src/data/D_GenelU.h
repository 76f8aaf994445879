#pragma once
// The shared data module: the main connection Dental_DB, its transactions,
// and one dataset per table the cards edit, so that every window editing a
// table goes through the same dataset and the same rules.
//
// The generic pattern of every table dataset (D_GenelU.cpp):
// - new row: KAYDEDEN = the session user where the table has it, the date of
//   record = today, a new-row key;
// - edit: the row lock in the dataset's lock transaction, then the row is read
//   again (the edit starts from what is saved, not from what this workstation
//   read earlier); DUZENLEYEN / DEGISTIREN = the session user;
// - save: one unit of work (IslemKapsami) on Dental_Tr: the subsystems' checks,
//   document numbers, the key, the rules that need the key, the required
//   fields; the lock is released just before the row is written; the unit
//   commits keeping the transaction's context when it is the outermost one;
// - delete: the delete question, then one unit of work: the row lock, the
//   dependants, the deletion log (committed on its own, first), the deletion;
// - cancel: the lock is released and Dental_Tr rolled back keeping its context;
// - any failure or refusal inside a save or delete takes back what it wrote.
//
// Subsystems add their table rules through TabloVeriSeti::kurallar, from a file
// of their own folder, in an installer registered with kuralEkle.

#include "data/DmGenelU.h"
#include "data/GenelCumle.h"
#include "data/KayitNoktalari.h"
#include "data/SatirKilidi.h"
#include "data/TabloVeriSeti.h"
#include "platform/dataset/Query.h"
#include "platform/firebird/Firebird.h"

#include <QList>
#include <QObject>

#include <functional>

class TD_Genel : public QObject {
    Q_OBJECT
public:
    using Kurulum = std::function<void(TD_Genel&)>;

    // The program's module: stamps and deletion log read the process's session
    // (AktifOturum) at the moment they are written.
    explicit TD_Genel(QObject* parent = nullptr);
    // oturum tells who is logged in at the moment a row is stamped or a
    // deletion logged (the session changes at every login).
    explicit TD_Genel(std::function<OturumKimligi()> oturum, QObject* parent = nullptr);
    ~TD_Genel() override;
    TD_Genel(const TD_Genel&) = delete;
    TD_Genel& operator=(const TD_Genel&) = delete;

    // Rule installers of the subsystems, for the whole process: every TD_Genel
    // created afterwards runs them once, in this order, at the end of its
    // construction (after the module's own rules). The number identifies the
    // installer for kuralKaldir (tests).
    static int kuralEkle(Kurulum kurulum);
    static void kuralKaldir(int numara);

    // ---- connection ----------------------------------------------------------
    fb::Database Dental_DB;
    // Runs right after Dental_DB is attached (the on-disk-structure check of the
    // shell). When it throws, the connection is closed again and the error goes on.
    std::function<void(TD_Genel&)> Dental_DBAfterConnect;
    void Dental_DBBaglan(const fb::ConnectParams& parametreler);
    // Closes every dataset, ends every transaction (rolled back) and detaches.
    void Dental_DBKes();
    // The attachments database "DOSYA.FDB" beside the laboratory, set by
    // whoever owns it (the main window with its attachments module): cards
    // that store files and are opened by name (accounts, staff, stock) reach
    // it through dosyaVeritabani(), nullptr when the program has none.
    std::function<fb::Database*()> DosyaVeritabani;
    fb::Database* dosyaVeritabani() const { return DosyaVeritabani ? DosyaVeritabani() : nullptr; }

    // ---- transactions and statements -----------------------------------------
    fb::Transaction Dental_Tr;    // every dataset, query and statement below unless stated
    fb::Transaction NewKodu_Tr;   // generator reads
    fb::Transaction KK_Tr;        // row locks of accounts, movements, cash and jobs
    fb::Transaction Grup_Tr;      // row locks of account and cash groups
    fb::Transaction Fatura_Tr;    // row lock of invoices
    fb::Transaction StokGrup_Tr;  // row lock of stock groups
    fb::Transaction DelLog_Tr;    // the deletion log's own transaction
    SatirKilidi KK_SQL;
    SatirKilidi Grup_SQL;
    SatirKilidi Fatura_SQL;
    SatirKilidi StokGrup_SQL;
    GenelCumle Genel_Sql;

    // ---- table datasets ---------------------------------------------------------
    TabloVeriSeti Ayar_Ds;
    TabloVeriSeti Personel_Ds;
    TabloVeriSeti Cari_Ds;
    TabloVeriSeti CariGrup_Ds;
    TabloVeriSeti GrupAlt_Ds;
    TabloVeriSeti CariHr_Ds;
    TabloVeriSeti CariHrEnt_Ds;
    TabloVeriSeti KasaHr_Ds;
    TabloVeriSeti KasaGrup_Ds;
    TabloVeriSeti Renk_Ds;
    TabloVeriSeti IslemSabit_Ds;
    TabloVeriSeti Islem_Ds;
    TabloVeriSeti IslemDetay_Ds;
    TabloVeriSeti IslemAciklama_Ds;
    TabloVeriSeti Fatura_Ds;
    TabloVeriSeti FaturaHr_Ds;
    TabloVeriSeti Stok_Ds;
    TabloVeriSeti StokHr_Ds;
    TabloVeriSeti StokGrup_Ds;
    TabloVeriSeti StokAltGrup_Ds;
    // DELETE_LOG in DelLog_Tr: key from DELETE_LOG_GEN, committed on its own.
    Dataset DelLog_Ds;

    // ---- queries ----------------------------------------------------------------------
    Query CariAra_Q;   // account search; calculated ADI_SOYADI = ADI + " " + SOYADI
    Query IslemAra_Q;  // procedure search: the chosen procedure is its current row
    Query Grup_Q;      // GrupVarMi
    Query Personel_Q;  // staff user names
    Query Mesaj_Q;     // the error handler's constraint lookups

    // The computer's name for the deletion log.
    std::function<QString()> makinaAdi;

    // ---- shared routines ------------------------------------------------------------------
    // Reopens the group dataset and gives its GRUP_ADI values in dataset order,
    // after a single " " for a plain combo box (a filter's "any group"); closes
    // the dataset. GrupComboDoldur puts them into a combo box.
    QStringList GrupAdlari(SqlDataset& grup, bool duzCombo = true);
    // Whether the group table holds the name, compared in Turkish upper case.
    bool GrupVarMi(const QString& tablo, const QString& ad);
    // " ", "Yetkili" and every staff user name in order (KullaniciComboDoldur
    // puts them into combo boxes).
    QStringList KullaniciAdlari();
    // The cash mirror of the current account movement (CariHr_Ds): a "Nakit"
    // movement being saved keeps one KASAHR row with its BLCHKODU; any other
    // kind, or a deletion, removes that row without a question.
    void CariHrKasaIslem(bool siliniyor);

    // ---- for the subsystems and tests ------------------------------------------------------
    const QList<TabloVeriSeti*>& tabloVeriSetleri() const { return tablolar_; }
    TabloVeriSeti* tabloVeriSeti(const QString& ad) const;
    // The lock statement of a dataset, nullptr for datasets without a row lock.
    SatirKilidi* satirKilidi(const TabloVeriSeti& ds);
    // Units of work open on Dental_Tr (IslemKapsami): above 0 while a save or
    // delete is in progress.
    int islemDerinligi() const { return noktalar_.derinlik(); }
    // The next value of a generator for a row being saved, -1 when it cannot
    // be read. A generator stands outside transactions: drawn in the save's
    // own transaction the value is as final as in a committed one, without a
    // commit (synchronous disk writes) per key; NewKodu_Tr draws it when no
    // transaction runs.
    qint64 yeniAnahtar(const QString& uretec);
    QString oturumKullanici() const;
    // The context of the query routines (DmGenelU) pointing at this module.
    const DmGenelBaglam& baglam() const { return baglam_; }

private:
    void tabloKur(TabloVeriSeti& ds);
    void silmeLogunuKur();
    void kasaAynasiniKur();
    void sorgulariKur();

    // The generic pattern, one function per event.
    void yeniKayit(TabloVeriSeti& ds);
    void duzenlemeOncesi(TabloVeriSeti& ds);
    void duzenlemeSonrasi(TabloVeriSeti& ds);
    void kayitOncesi(TabloVeriSeti& ds);
    void kayitSonrasi(TabloVeriSeti& ds);
    void silmeOncesi(TabloVeriSeti& ds);
    void silmeSonrasi(TabloVeriSeti& ds);
    void iptalSonrasi(TabloVeriSeti& ds);
    void kaydirmaSonrasi(TabloVeriSeti& ds);
    void yazmaBasarisiz(TabloVeriSeti& ds);

    // Steps of the pattern.
    void anahtarVer(TabloVeriSeti& ds);
    void zorunluAlanlar(TabloVeriSeti& ds);
    void silmeLoguYaz(TabloVeriSeti& ds);
    void islemBaslat(TabloVeriSeti& ds);
    void islemTamamla(TabloVeriSeti& ds);
    void islemGeriAl(TabloVeriSeti& ds);
    void islemHatasi(TabloVeriSeti& ds);
    void kilidiBirak(TabloVeriSeti& ds);

    friend class IslemKapsami;

    std::function<OturumKimligi()> oturum_;
    DmGenelBaglam baglam_;
    KayitNoktalari noktalar_;
    QList<TabloVeriSeti*> tablolar_;
};

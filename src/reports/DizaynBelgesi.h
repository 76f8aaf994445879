#pragma once
// The design being edited in the report designer: the same RaporTanimi the
// engines read, the file it came from, the page shown, the selection in the
// order it was made, and an undo stack through which every change goes. The
// modified mark is the stack's distance from its last saved state, so undoing
// back to what was saved clears it again.
//
// The edits the designer's commands make (new pages, invoice set-up,
// alignment, character numbers) are plain functions on the model below, so
// they are tested without a window.

#include "reports/RaporTanimi.h"

#include <QObject>
#include <QRectF>
#include <QUndoStack>

#include <functional>

// Where an object of a page is: a band (kalem -1) or an item of a band.
struct KalemYeri {
    int bant = -1;
    int kalem = -1;
    bool bantMi() const { return kalem < 0; }
    bool operator==(const KalemYeri&) const = default;
};

class DizaynBelgesi : public QObject {
    Q_OBJECT
public:
    explicit DizaynBelgesi(QObject* ebeveyn = nullptr);

    const RaporTanimi& rapor() const { return rapor_; }
    const RaporSayfasi& sayfa() const { return rapor_.sayfalar.at(sayfaNo_); }
    int sayfaNo() const { return sayfaNo_; }
    void sayfaSec(int no);

    QString dosya() const { return dosya_; }
    bool degisti() const { return !yigin_.isClean(); }
    QUndoStack& yigin() { return yigin_; }

    // A new design or a file opened: no history, nothing modified.
    void yukle(RaporTanimi rapor, const QString& dosya);
    // Writes the design; false when the file could not be written.
    bool kaydet(const QString& dosya);

    // One undoable change named `ad`: `is` edits a copy of the design; when
    // it changed anything, the change is pushed (and applied). Changes with
    // the same `birlesme` id (> 0) in a row merge into one step (keyboard nudges).
    bool degistir(const QString& ad, const std::function<void(RaporTanimi&)>& is, int birlesme = -1);
    // Applies `is` to every selected object of the current page as one change.
    bool secilenleriDegistir(const QString& ad, const std::function<void(KalemTanimi&)>& kalem,
                             const std::function<void(BantTanimi&)>& bant = {}, int birlesme = -1);

    // Selection in selection order (the first is the alignment reference).
    const QList<KalemYeri>& secim() const { return secim_; }
    void secimAyarla(const QList<KalemYeri>& secim);
    const KalemTanimi* kalem(const KalemYeri& y) const;
    const BantTanimi* bant(int no) const;

    // Called by the undo commands.
    void durumaDon(const RaporTanimi& rapor, int sayfaNo, const QList<KalemYeri>& secim);

signals:
    void tasarimDegisti();  // anything of the design (redraw)
    void secimDegisti();
    void sayfaDegisti();
    void dosyaDegisti();

private:
    RaporTanimi rapor_;
    QString dosya_;
    int sayfaNo_ = 0;
    QList<KalemYeri> secim_;
    QUndoStack yigin_;
};

// ---- edits of the model -------------------------------------------------------------

// A new page "Report" + no: band pages get a detail band; text pages a detail
// band on continuous paper.
RaporSayfasi YeniDizaynSayfasi(bool metin, int no);
// A new empty design of one page (the "CheckZReport" mark for text designs).
RaporTanimi YeniDizayn(bool metin);
// The first free band name of the page ("Bant1", "Bant2" ...).
QString YeniBantAdi(const RaporSayfasi& sayfa);
// The page's band of a kind, added in print order when missing.
BantTanimi& BantVarEt(RaporSayfasi& sayfa, BantTuru tur);

// "Fatura - Fis Ayarlari": paper length, where the line area starts, its
// height and the line rows (band pages in mm; text pages in lines).
struct FaturaAyarlari {
    double kagitYuksekligi = 0, baslangic = 0, alanYuksekligi = 0;
    int hareketSayisi = 20;
};
FaturaAyarlari FaturaAyarlariOku(const RaporSayfasi& sayfa);
void FaturaAyarlariYaz(RaporSayfasi& sayfa, const FaturaAyarlari& ayar);
// The defaults of a new invoice form ("Yeni Fatura-Fis", "Yeni Text Fatura-Fis").
void FaturaSayfasiKur(RaporSayfasi& sayfa);

enum class HizaKomutu {
    Sol, YatayMerkez, YatayOrtala, YatayEsitAralik,
    Sag, Ust, Alt, DikeyMerkez, DikeyOrtala, DikeyEsitAralik,
};
// How many selected objects a command needs.
int HizaIcinGereken(HizaKomutu komut);
// Aligns the boxes (the first is the reference) inside a parent of the size
// given; does nothing with fewer boxes than the command needs.
void Hizala(std::vector<QRectF>& kutular, HizaKomutu komut, const QSizeF& ebeveyn);

// "Otomatik Karakter No": tags 1, 2, 3 ... in the order given.
void OtomatikKarakterNo(const std::vector<KalemTanimi*>& kalemler);

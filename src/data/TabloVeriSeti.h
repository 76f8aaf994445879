#pragma once
// A shared table dataset of the data module: an updatable dataset over one
// table, described by a TabloTanimi (key source, generator, row lock, deletion
// log), carrying the rule chains of the subsystems. The data module drives it;
// windows use it like any dataset.

#include "data/VeriSetiKurallari.h"
#include "platform/dataset/Dataset.h"

#include <QString>

#include <memory>

class IslemKapsami;

// Where a new row's key comes from.
enum class AnahtarKaynagi {
    Sabit1,      // the single-row table: 1 when empty
    Kayit,       // drawn from the generator by the save rule when still empty
    UretecBagi,  // the dataset's own generator link fills it on save
    YeniSatir,   // drawn from the generator when the new row is created
};

// The lock transaction (and its lock statement) a dataset's row lock runs in.
enum class KilitIslemi { Yok, KK, Grup, Fatura, StokGrup };

struct TabloTanimi {
    QString ad;           // "CariHr_Ds"
    QString tablo;        // "CARIHR"
    QString anahtar;      // "BLCHKODU"
    AnahtarKaynagi kaynak;
    QString uretec;       // "CARIHR_GEN"; empty for Sabit1
    KilitIslemi kilit;
    QString kilitKolonu;  // column the lock statement writes ("ACIKLAMA")
    QString kayitTarihi;  // date-of-record column set to today on a new row, or empty
    QString evrakKolonu;  // document number for the deletion log; empty = no log
};

class TabloVeriSeti : public Dataset {
    Q_OBJECT
public:
    TabloVeriSeti(const TabloTanimi& tanim, fb::Transaction& tr, QObject* parent = nullptr);
    ~TabloVeriSeti() override;

    const TabloTanimi& tanim() const { return tanim_; }

    // The rules of the subsystems (see VeriSetiKurallari.h). The dataset's own
    // event members belong to the data module: do not assign them.
    VeriSetiKurallari kurallar;

    // Ask before deleting: a switch of the generic pattern that a subsystem may turn off.
    bool silmeSorusu = true;

    // Sets a value whatever the field's read-only flag (stamps, keys).
    void icDegerAta(const QString& alan, const QVariant& deger);

    // Reads the table's columns of the current row again from the database, by
    // its key, into the row buffer (browse state only). False when the row is
    // no longer in the table.
    bool satiriTazele();

    // Reopens and returns to the same key (YenileKonumla); a row being edited
    // is saved first when it was changed, otherwise cancelled.
    void refresh() override;

signals:
    // After every move of the dataset that its after-scroll rules see (not
    // during a silent relocation): windows showing the row's dependants follow.
    void kaydirildi();

public:
    // Set by the data module: told when writing a save or a deletion failed,
    // before the error goes on to the caller.
    std::function<void(TabloVeriSeti&)> yazmaBasarisiz;

    // The unit of work of the save or delete in progress (the data module's):
    // opened before the row's rules run, completed after it is written.
    std::unique_ptr<IslemKapsami> islemKapsami;

protected:
    void postHook() override;
    void writeInsert(int row) override;
    void writeUpdate(const QVariantList& old, int row) override;
    void writeDelete(int row) override;

private:
    template <typename F>
    void yazarken(F&& yaz);

    TabloTanimi tanim_;
};

// Puts text into a field cut to the field's width: copied and composed texts
// must not fail a save because they are longer than the column.
void SigdirarakYaz(Field& alan, const QString& metin);

// The cash mirror: an account movement of kind "Nakit" keeps one cash row
// (KASAHR) linked by BLCHKODU. It runs inside the movement's save or delete,
// so the movement's unit of work (IslemKapsami) commits both rows or neither.
#include "data/D_GenelU.h"

namespace {

QString metin(const DatasetBase& ds, const char* alan) { return ds.field(QLatin1String(alan)).asString(); }

// The mirror borrows the shared cash dataset: afterwards it gets back its
// statement and parameters, and when a window had it open, it is open again
// on the same row.
class KasaOdunc {
public:
    explicit KasaOdunc(TabloVeriSeti& ds) : ds_(ds), sql_(ds.sql()), acikti_(ds.isOpen())
    {
        for (const QString& ad : ds.paramNames())
            parametreler_.append({ad, ds.param(ad)});
        if (acikti_ && !ds.isEmpty())
            anahtar_ = ds.field(ds.tanim().anahtar).value();
    }
    ~KasaOdunc()
    {
        try {
            ds_.close();
            ds_.sql() = sql_;
            ds_.clearParams();
            for (const auto& [ad, deger] : parametreler_)
                ds_.setParam(ad, deger);
            if (acikti_) {
                ds_.open();
                if (anahtar_.isValid())
                    ds_.locate(ds_.tanim().anahtar, anahtar_);
            }
        } catch (...) {
        }
    }
    KasaOdunc(const KasaOdunc&) = delete;
    KasaOdunc& operator=(const KasaOdunc&) = delete;

private:
    TabloVeriSeti& ds_;
    QStringList sql_;
    QList<QPair<QString, QVariant>> parametreler_;
    bool acikti_;
    QVariant anahtar_;
};

}  // namespace

void TD_Genel::kasaAynasiniKur()
{
    // After the key: the cash row carries the movement's BLCHKODU.
    CariHr_Ds.kurallar.anahtarSonrasi.ekle([this](TabloVeriSeti&) { CariHrKasaIslem(false); });
    CariHr_Ds.kurallar.beforeDelete.ekle([this](TabloVeriSeti&) { CariHrKasaIslem(true); });
}

void TD_Genel::CariHrKasaIslem(bool siliniyor)
{
    // The cash row is saved or deleted inside the movement's unit of work:
    // both are committed together, or neither.
    TabloVeriSeti& hareket = CariHr_Ds;
    TabloVeriSeti& kasa = KasaHr_Ds;
    KasaOdunc odunc(kasa);
    try {
        kasa.close();
        kasa.sql() = QStringList{QStringLiteral("SELECT * FROM KASAHR"), QStringLiteral("WHERE BLCHKODU=:BLCHKODU")};
        kasa.setParam(QStringLiteral("BLCHKODU"), hareket.field(QStringLiteral("BLCHKODU")).value());
        kasa.open();
        if (siliniyor || metin(hareket, "ISLEM_TURU") != QLatin1String("Nakit")) {
            if (!kasa.isEmpty()) {
                const bool soru = kasa.silmeSorusu;
                kasa.silmeSorusu = false;
                try {
                    kasa.remove();
                } catch (...) {
                    kasa.silmeSorusu = soru;
                    throw;
                }
                kasa.silmeSorusu = soru;
            }
        } else {
            if (kasa.isEmpty())
                kasa.append();
            else
                kasa.edit();
            // Texts are cut to the cash columns: a long trade name and
            // description must not fail the movement's save.
            for (const char* alan : {"OZEL_KODU", "EVRAK_NO", "PARABIRIMI", "TUTAR_TURU"})
                SigdirarakYaz(kasa.field(QLatin1String(alan)), metin(hareket, alan));
            for (const char* alan : {"TARIHI", "TUTARI", "BLCHKODU"})
                kasa.field(QLatin1String(alan)).setValue(hareket.field(QLatin1String(alan)).value());
            const QString unvan = metin(hareket, "UNVANI");
            const QString kimden = unvan.trimmed().isEmpty()
                                       ? metin(hareket, "ADI_SOYADI")
                                       : unvan + QLatin1Char(' ') + metin(hareket, "ADI_SOYADI");
            SigdirarakYaz(kasa.field(QStringLiteral("ACIKLAMA")),
                          kimden + QStringLiteral(" - ") + metin(hareket, "ACIKLAMA"));
            kasa.post();
        }
        kasa.close();
    } catch (...) {
        // The movement's savepoint takes back what was written; the cash
        // dataset must not stay in the middle of an edit.
        try {
            kasa.close();
        } catch (...) {
        }
        throw;
    }
}

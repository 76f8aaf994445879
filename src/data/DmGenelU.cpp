/*
 * Shared data-module context plus the routines built on it: DmGenelBaglamAta registers
 * transactions, the deletion log dataset and session callbacks, which the other routines then read
 * through baglam(). Counting and generator reads are wrapped by kisaIslemde so they return -1
 * instead of throwing, while key drawing prefers the SIRADAKI_DEGER procedure and falls back to
 * GEN_ID. The reopen-and-relocate helpers pair SessizKaydirma with KaydirmaSessiz, so after-scroll
 * handlers stay silent during the reopen and then run once through bitir. A routine whose
 * registered member is missing either returns -1 or throws VeriSetiHatasi, depending on the
 * routine.
 */
#include "data/DmGenelU.h"

#include "data/BakiyeFarki.h"
#include "data/GenelYuvarla.h"
#include "data/ParaFormati.h"
#include "data/SqlSatirlari.h"
#include "platform/dataset/SqlParams.h"

#include <QDate>
#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

bool KaydirmaSessiz = false;

namespace {

DmGenelBaglam& baglam()
{
    // A function-local static is built on first use, so registering and reading work regardless of
    // the static initialisation order of other files.
    static DmGenelBaglam b;
    return b;
}

// Runs one read in tr, which is started and afterwards committed when it was
// not active; any failure gives -1.
template <typename F>
qint64 kisaIslemde(fb::Transaction& tr, F&& oku)
{
    // Only a transaction this call started is committed or rolled back; one that was already
    // active belongs to the caller and is left untouched, even after an error.
    const bool baslatti = !tr.isActive();
    try {
        if (baslatti)
            tr.start();
        const qint64 sonuc = oku();
        if (baslatti)
            tr.commit();
        return sonuc;
    } catch (...) {
        // After a failure, commit is tried first and rollback only if that commit throws; an error
        // from the rollback is swallowed so that -1 is still returned.
        if (baslatti && tr.isActive()) {
            try {
                tr.commit();
            } catch (...) {
                try {
                    tr.rollback();
                } catch (...) {
                }
            }
        }
        return -1;
    }
}

// Sets KaydirmaSessiz for the lifetime of a relocation unless it was already
// set, and clears it again however the relocation ends.
class SessizKaydirma {
public:
    // koydu_ records whether this instance turned the flag on; a nested instance finds it already
    // true and therefore never clears it.
    SessizKaydirma() : koydu_(!KaydirmaSessiz) { KaydirmaSessiz = true; }
    ~SessizKaydirma()
    {
        // Reached without bitir only on an early exit or exception: the flag is cleared, but
        // after-scroll is not run.
        if (koydu_)
            KaydirmaSessiz = false;
    }
    SessizKaydirma(const SessizKaydirma&) = delete;
    SessizKaydirma& operator=(const SessizKaydirma&) = delete;

    // The relocation is done: the flag goes and the dataset's after-scroll runs
    // once. When an outer routine owns the flag, the after-scroll is its job.
    void bitir(DatasetBase& ds)
    {
        if (!koydu_)
            return;
        KaydirmaSessiz = false;
        // Clearing koydu_ keeps the destructor from touching the flag a second time.
        koydu_ = false;
        if (ds.afterScroll)
            ds.afterScroll(ds);
    }

private:
    bool koydu_;
};

// The busy cursor while a dataset is reopened and searched.
class BeklemeImleci {
public:
    // Only a QGuiApplication has a cursor; under a plain QCoreApplication, or with no application
    // at all, the cursor is left alone.
    BeklemeImleci() : aktif_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (aktif_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BeklemeImleci()
    {
        if (aktif_)
            QGuiApplication::restoreOverrideCursor();
    }
    BeklemeImleci(const BeklemeImleci&) = delete;
    BeklemeImleci& operator=(const BeklemeImleci&) = delete;

private:
    bool aktif_;
};

bool duzTanimlayici(const QString& ad)
{
    // A letter followed by up to 62 letters, digits, "_" or "$", anchored at both ends:
    // "CARI_KODU" passes, while "CARI KODU", "A;B" or a quoted name fails.
    static const QRegularExpression duz(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return duz.match(ad).hasMatch();
}

// The first field of ds once it is reopened on "SELECT * FROM tablo": the
// table's first column. The dataset's own first field is that column when it
// was read from the table before; otherwise the server describes the table.
QString ilkAlanAdi(const SqlDataset& ds, const QString& tablo)
{
    if (ds.fieldCount() > 0) {
        const Field& f = ds.fieldAt(0);
        // Calculated fields and fields from another table, such as a joined column, are not taken
        // as this table's first column.
        if (!f.isCalculated() && f.originTable().compare(tablo.trimmed(), Qt::CaseInsensitive) == 0)
            return f.name();
    }
    if (!ds.transaction())
        return {};
    // The statement is only built and never executed or fetched; its column list is enough to give
    // the first column.
    fb::Statement st(*ds.transaction(), QStringLiteral("SELECT * FROM ") + tablo);
    return st.columnCount() > 0 ? st.column(0).alias : QString();
}

fb::Transaction& kayitliIslem(fb::Transaction* tr, const char* ad)
{
    if (!tr)
        throw VeriSetiHatasi(QStringLiteral("Genel veri modülünün %1 işlemi tanımlanmamış.").arg(QLatin1String(ad)));
    return *tr;
}

}  // namespace

void DmGenelBaglamAta(const DmGenelBaglam& b) { baglam() = b; }

const DmGenelBaglam& DmGenelBaglami() { return baglam(); }

// ---- counting and generators -------------------------------------------------------

qint64 KayitSayisiSorgu(const SqlDataset& ds, fb::Transaction& tr, const QString& tablolar, const QString& anahtar)
{
    return kisaIslemde(tr, [&]() -> qint64 {
        const NamedSql cumle =
            parseNamedParams(SqlSatirlari::SayimCumlesi(ds.sql(), tablolar, anahtar).join(QLatin1Char('\n')));
        fb::Statement st(tr, cumle.sql);
        // Parameters are bound by position to the names parsed from the rewritten text; the loop
        // stops at whichever count is smaller, so extra names or placeholders are skipped.
        for (int i = 0; i < cumle.names.size() && i < st.paramCount(); ++i)
            st.setParam(i, ds.param(cumle.names[i]));
        st.execute();
        // No row, or no column, counts as 0 rows rather than as an error.
        if (!st.fetch() || st.columnCount() == 0)
            return 0;
        return st.value(0).toLongLong();
    });
}

qint64 KayitSayisi(const QString& tablo, const QString& kolon)
{
    fb::Transaction* tr = baglam().yeniKoduTr;
    if (!tr)
        return -1;
    return kisaIslemde(*tr, [&]() -> qint64 {
        // COUNT of a column counts only rows where that column is not NULL, so pass a key column
        // or * to count every row.
        return fb::scalar(*tr, QStringLiteral("SELECT COUNT(%1) FROM %2").arg(kolon, tablo)).toLongLong();
    });
}

qint64 GenDeger(qint64 adim, const QString& uretec)
{
    fb::Transaction* tr = baglam().yeniKoduTr;
    if (!tr)
        return -1;
    return GenDegerDB(*tr, adim, uretec);
}

qint64 GenDegerDB(fb::Transaction& tr, qint64 adim, const QString& uretec)
{
    // Goes through SiradakiDeger, so a step of 1 is served by the procedure whenever the database
    // has it.
    return kisaIslemde(tr, [&]() -> qint64 { return SiradakiDeger(tr, uretec, adim); });
}

// ---- drawing keys ---------------------------------------------------------------

qint64 SiradakiDeger(fb::Transaction& tr, const QString& uretec, qint64 adim)
{
    // isc_dsql_procedure_err: the database has no such procedure yet.
    constexpr std::intptr_t yordamYok = 335544581;
    // The procedure draws one value at a time; a larger step needs the
    // generator right itself, which only the authorised user holds.
    if (adim != 1)
        return fb::generatorValue(tr, uretec, adim);
    QVariant deger;
    try {
        deger = fb::scalarPrepared(tr, QStringLiteral("SELECT DEGER FROM SIRADAKI_DEGER(?, ?)"), {uretec, adim});
    } catch (const fb::FbError& e) {
        // Only the missing-procedure error falls back to GEN_ID; permission and other errors reach
        // the caller.
        if (!e.has(yordamYok))
            throw;
        return fb::generatorValue(tr, uretec, adim);
    }
    // The procedure knows only the program's generators and forward steps.
    if (!deger.isValid() || deger.isNull())
        throw fb::FbError(QStringLiteral("Üreteçten değer alınamadı: %1 (adım %2)").arg(uretec).arg(adim), {});
    return deger.toLongLong();
}

void AnahtarCekiciKur()
{
    // Installed once for all datasets, always with step 1, so dataset keys use the procedure path
    // whenever it exists.
    Dataset::setKeyDrawer([](fb::Transaction& tr, const QString& uretec) { return SiradakiDeger(tr, uretec, 1); });
}

// ---- single values ---------------------------------------------------------------------

QVariant TekDegerSorgu(fb::Transaction& tr, const QString& sql, const QVariant& varsayilan, bool commitEt,
                       const QVariantList& parametreler)
{
    // "-1" survives only when the statement has no result columns, such as an UPDATE without
    // RETURNING.
    QVariant sonuc = QStringLiteral("-1");
    {
        fb::Statement st(tr, sql);
        if (!parametreler.isEmpty())
            st.setParams(parametreler);
        st.execute();
        const bool satirVar = st.fetch();
        if (st.columnCount() > 0)
            sonuc = (!satirVar || st.isNull(0)) ? varsayilan : st.value(0);
        // The statement is closed inside its own scope before commitRetaining, so the commit never
        // runs with its cursor still open.
        st.close();
    }
    // commitRetaining keeps tr active, so datasets opened on it stay open.
    if (commitEt)
        tr.commitRetaining();
    return sonuc;
}

qint64 SqlCalistirInt(const QString& sql, fb::Transaction& tr, bool commitEt, const QVariantList& parametreler)
{
    const QVariant deger = TekDegerSorgu(tr, sql, QVariant(), commitEt, parametreler);
    // varsayilan is a null QVariant here, so both no row and NULL end as 0, while the "-1" text of
    // a column-less statement converts to -1.
    if (deger.isNull())
        return 0;
    bool tamam = false;
    const qint64 sayi = deger.toLongLong(&tamam);
    // A value that does not convert, such as non-numeric text, raises VeriSetiHatasi instead of
    // becoming 0.
    if (!tamam)
        throw VeriSetiHatasi(QStringLiteral("Sorgunun sonucu bir tam sayı değil: %1").arg(deger.toString()));
    return sayi;
}

// ---- reopening and relocating -------------------------------------------------------------

bool TabloAc(SqlDataset& ds, const QString& tablo, const QString& where, const QString& orderBy)
{
    QStringList satirlar{QStringLiteral("SELECT * FROM ") + tablo};
    if (!where.trimmed().isEmpty())
        satirlar << QStringLiteral("WHERE ") + where;
    QString sira = orderBy;
    if (sira.trimmed().isEmpty())
        sira = qobject_cast<Dataset*>(&ds) ? ilkAlanAdi(ds, tablo) : QString();
    if (!sira.trimmed().isEmpty())
        satirlar << QStringLiteral("ORDER BY ") + sira;
    ds.close();
    ds.sql() = satirlar;
    ds.open();
    return !ds.isEmpty();
}

void SecimSatiriDegistir(Query& hedef, const SqlDataset& kaynak, const QString& ilkSatir, const QString& ekSatir)
{
    hedef.close();
    // ToplamCumlesi builds the new lines from the source's statement, with the lines given here as
    // described in the header.
    hedef.sql() = SqlSatirlari::ToplamCumlesi(kaynak.sql(), ilkSatir, ekSatir);
    // Filters may hold typed values as parameters: the totals need the same.
    for (const QString& ad : kaynak.paramNames())
        hedef.setParam(ad, kaynak.param(ad));
    hedef.open();
}

void YenileKonumla(SqlDataset& ds)
{
    SessizKaydirma sessiz;
    // A closed dataset is opened first so that there is a current row to remember, which in that
    // case is the first row.
    if (!ds.isOpen())
        ds.open();
    QString alan;
    QVariant deger;
    // An empty dataset leaves alan empty, so no locate is tried after reopening and the first row
    // stays current.
    if (ds.fieldCount() > 0 && !ds.isEmpty()) {
        alan = ds.fieldAt(0).name();
        deger = ds.fieldAt(0).value();
    }
    ds.close();
    ds.open();
    // A NULL key, or a first field missing from the reopened field list, skips the locate.
    if (!alan.isEmpty() && !deger.isNull() && ds.findField(alan))
        ds.locate(alan, deger);
    // Reached only without an exception; after an exception the destructor clears the flag and
    // after-scroll is skipped.
    sessiz.bitir(ds);
}

bool TabloAcKonumla(SqlDataset& ds, const QString& tablo, const QString& anahtar, const QVariant& deger)
{
    // Declared before the flag guard, so the cursor is restored last, after the flag has been
    // cleared.
    BeklemeImleci imlec;
    SessizKaydirma sessiz;
    QStringList satirlar{QStringLiteral("SELECT * FROM ") + tablo};
    // Asked before close, while ds still holds the fields of its previous statement.
    const QString sira = ilkAlanAdi(ds, tablo);
    if (!sira.isEmpty())
        satirlar << QStringLiteral("ORDER BY ") + sira;
    ds.close();
    ds.sql() = satirlar;
    ds.open();
    const bool bulundu = ds.locate(anahtar, deger);
    sessiz.bitir(ds);
    return bulundu;
}

bool SessizKonumla(DatasetBase& ds, const QString& kolon, const QVariant& deger)
{
    BeklemeImleci imlec;
    SessizKaydirma sessiz;
    const bool bulundu = ds.locate(kolon, deger);
    sessiz.bitir(ds);
    return bulundu;
}

bool DuzenlemedeMi(const DatasetBase& ds) { return ds.isEditing(); }

// ---- grids and combo boxes -----------------------------------------------------------------

int GridKolonBul(const QStringList& kolonAlanAdlari, const QString& kolon) { return int(kolonAlanAdlari.indexOf(kolon)); }

int GridKolonBul(const GridKolonKaynagi& grid, const QString& kolon) { return GridKolonBul(grid.kolonAlanAdlari(), kolon); }

QStringList KolonDegerleri(const QString& tablo, const QString& kolon, const QString& where,
                           const QVariantList& parametreler)
{
    // Throws VeriSetiHatasi when no main transaction is registered, unlike the counting routines,
    // which return -1.
    fb::Transaction& tr = kayitliIslem(baglam().genelTr, "genel");
    QStringList satirlar{QStringLiteral("SELECT %1 FROM %2").arg(kolon, tablo)};
    if (!where.trimmed().isEmpty())
        satirlar << QStringLiteral("WHERE ") + where;
    QStringList ogeler;
    fb::Statement st(tr, satirlar.join(QLatin1Char('\n')));
    if (!parametreler.isEmpty())
        st.setParams(parametreler);
    st.execute();
    while (st.fetch())
        ogeler << st.value(0).toString();
    return ogeler;
}

// ---- writing -------------------------------------------------------------------------------------

void KolonGuncelle(const QString& tablo, const QString& kolon, const QString& anahtarKolon, const DatasetBase& ds,
                   fb::Transaction& tr)
{
    // The names are checked because they go into the statement text; the two values below are
    // bound as parameters instead.
    for (const QString& ad : {tablo, kolon, anahtarKolon})
        if (!duzTanimlayici(ad))
            throw VeriSetiHatasi(QStringLiteral("Kayıt kilidi için geçersiz ad: \"%1\"").arg(ad));
    // The column's own current value is written back, so the row keeps its contents while the
    // UPDATE takes the lock.
    const QVariant deger = ds.field(kolon).value();
    const QVariant anahtar = ds.field(anahtarKolon).value();
    const QStringList satirlar{QStringLiteral("UPDATE ") + tablo, QStringLiteral("SET"), kolon + QStringLiteral("=?"),
                               QStringLiteral("WHERE"), anahtarKolon + QStringLiteral("=?")};
    // Not committed here: the lock lasts until tr ends.
    fb::execPrepared(tr, satirlar.join(QLatin1Char('\n')), {deger, anahtar});
}

void SilmeLoguYaz(const QString& tablo, const QString& islem, const QString& kodu, const QString& aciklama)
{
    const DmGenelBaglam& b = baglam();
    // Both the dataset and its transaction must be registered; otherwise nothing is written and an
    // error is raised.
    if (!b.silmeLogu || !b.silmeLogu->transaction())
        throw VeriSetiHatasi(QStringLiteral("Silme logu veri seti tanımlanmamış."));
    // One plain INSERT in the log's own transaction: staff may add to the log
    // but neither read, change nor empty it, so nothing here reads the table.
    Dataset& ds = *b.silmeLogu;
    if (ds.isOpen())
        ds.close();
    fb::Transaction& tr = *ds.transaction();
    // Without a registered oturum callback, the user and name columns are written empty.
    const OturumKimligi kim = b.oturum ? b.oturum() : OturumKimligi{};
    // The time is rebuilt below from hour, minute and second only, so milliseconds are dropped
    // from SAATI.
    const QTime simdi = QTime::currentTime();
    try {
        tr.start();
        const qint64 anahtar = SiradakiDeger(tr, QStringLiteral("DELETE_LOG_GEN"));
        fb::execSql(tr,
                    QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, ISLEM, USERNAME, ADI, SOYADI, MAKINA_ADI,\n"
                                   "TARIHI, SAATI, KODU, TABLO, ACIKLAMA)\n"
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {double(anahtar), islem, kim.kullanici, kim.adi, kim.soyadi,
                     b.makinaAdi ? b.makinaAdi() : QString(), QDate::currentDate(),
                     QTime(simdi.hour(), simdi.minute(), simdi.second()), kodu, tablo,
                     aciklama.trimmed().left(150)});
        // commitRetaining leaves the log transaction active for the next entry.
        tr.commitRetaining();
    } catch (...) {
        // The row was not written: nothing of it stays pending.
        try {
            // rollbackRetaining discards the pending row but keeps the transaction usable; the
            // original error is then rethrown.
            if (tr.isActive())
                tr.rollbackRetaining();
        } catch (...) {
        }
        throw;
    }
}

// ---- small rules ------------------------------------------------------------------------------------

QString SifirDoldur(const QString& deger, const QString& maske)
{
    // Only the first character matters: "5##" gives width 5, while "A5" or an empty mask leaves
    // the value unchanged.
    if (maske.isEmpty() || maske[0] < QLatin1Char('0') || maske[0] > QLatin1Char('9'))
        return deger;
    const int genislik = maske[0].unicode() - '0';
    // For example, "42" with mask "5" gives "00042", "123456" stays "123456", and a width of 0
    // never pads.
    return deger.size() >= genislik ? deger : deger.rightJustified(genislik, QLatin1Char('0'));
}

// Rounded at ParaHassasiyeti, the same precision BakiyeFarkiSql hands to SQL ROUND, so client and
// server balances agree.
double BakiyeFarki(double borc, double alacak) { return Yuvarla(ParaHassasiyeti, borc - alacak); }

QString BakiyeFarkiSql(const QString& borcIfadesi, const QString& alacakIfadesi)
{
    // For example, ("BORC", "ALACAK") gives "ROUND((BORC) - (ALACAK), p)"; the parentheses keep
    // compound expressions such as "A+B" intact.
    return QStringLiteral("ROUND((%1) - (%2), %3)").arg(borcIfadesi, alacakIfadesi).arg(ParaHassasiyeti);
}

QString BakiyeYonu(const QString& borcKelime, const QString& alacakKelime, double borc, double alacak)
{
    const double fark = BakiyeFarki(borc, alacak);
    // Exact comparison with 0 is reliable here because the difference has already been rounded.
    if (fark == 0)
        return QStringLiteral("Sıfır");
    return fark > 0 ? borcKelime : alacakKelime;
}

double FiyatSec(int seviye, double f1, double f2, double f3, double f4, double f5)
{
    double fiyat = f1;
    switch (seviye) {
    case 2:
        fiyat = f2;
        break;
    case 3:
        fiyat = f3;
        break;
    case 4:
        fiyat = f4;
        break;
    case 5:
        fiyat = f5;
        break;
    default:
        break;
    }
    // For example, level 3 with f3 = 0 falls back to f1, and level 7 keeps f1 through the default
    // case.
    return fiyat == 0 ? f1 : fiyat;
}

/*
 * Fills, saves, restores and applies the five sort fields of a list window. SiraAlanlariDoldur
 * builds the lists' items from the table's indexed columns and the list dataset's fields.
 * SiraAlanlariYukle and SiraAlanlariKaydet move the chosen item data and the descending ticks
 * between the window and its fixed-size record, through SiraAlanlariOku and SiraAlanlariYaz.
 * SiralamaSqlEkle turns the current choice into an ORDER BY line. Item data, not the shown
 * caption, is what is stored and what goes into the statement, so the lists must be filled before
 * a saved choice is loaded.
 */
#include "components/filter/GenelSiraAlanlari.h"

#include "data/Dizinler.h"
#include "components/grid/GenelGrid.h"
#include "data/GenelKayitDosyasi.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Query.h"
#include "platform/text/TurkceMetin.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int KayitBoyu = 556;
constexpr int DegerUzunlugu = 100;
constexpr int IlkAlanKonumu = 31;
constexpr int BayrakKonumu = 536;
const QString Yok = QStringLiteral("Yok");

// Start of sort field i: each field takes a length byte plus DegerUzunlugu characters after the
// name, so field 3 (i = 2) starts at 31 + 2 × 101 = 233.
int alanKonumu(int i) { return IlkAlanKonumu + i * (1 + DegerUzunlugu); }

SabitKayitDosyasi dosya() { return SabitKayitDosyasi(SiraAlanDosyasi(), KayitBoyu); }

struct Oge {
    QString baslik;
    QString deger;
};

// Refills the list without signalling its handlers; adding the first item to the cleared list
// makes it current, so a filled list shows its first item.
void doldur(QComboBox* liste, const QList<Oge>& ogeler)
{
    if (!liste)
        return;
    const QSignalBlocker engel(liste);
    liste->clear();
    for (const Oge& o : ogeler)
        liste->addItem(o.baslik, o.deger);
}

// The chosen item's data: "Yok" for the first item, and an empty text only when the list is
// missing or has no current item.
QString secilenDeger(const QComboBox* liste)
{
    if (!liste || liste->currentIndex() < 0)
        return {};
    return liste->currentData().toString();
}

}  // namespace

SiraAlanlari SiraAlanlariBul(const QWidget& pencere)
{
    SiraAlanlari s;
    for (int i = 0; i < 5; ++i) {
        // Missing widgets stay null, and every function here that uses them checks each one.
        s.alanlar[size_t(i)] = pencere.findChild<QComboBox*>(QStringLiteral("ComboSIRA%1").arg(i + 1));
        s.azalan[size_t(i)] = pencere.findChild<QAbstractButton*>(QStringLiteral("CheckDESC%1").arg(i + 1));
    }
    return s;
}

QString SiraAlanDosyasi() { return HarfDuyarsizYol(IniDizini(), QStringLiteral("Sort.Ini")); }

std::optional<SiraAlanKaydi> SiraAlanlariOku(const QString& pencereAdi)
{
    const std::optional<QByteArray> kayit = dosya().bul(pencereAdi);
    if (!kayit)
        return std::nullopt;
    SiraAlanKaydi s;
    for (int i = 0; i < 5; ++i) {
        s.alanlar[size_t(i)] = KisaMetinOku(*kayit, alanKonumu(i), DegerUzunlugu);
        // The file keeps 0 for a ticked box, so a stored 0 reads back as descending and 1 as
        // ascending.
        s.azalan[size_t(i)] = Int32Oku(*kayit, BayrakKonumu + 4 * i) == 0;
    }
    return s;
}

void SiraAlanlariYaz(const QString& pencereAdi, const SiraAlanKaydi& s)
{
    QByteArray kayit(KayitBoyu, '\0');
    // The record begins with the window name it is looked up by; every byte not written here stays
    // zero from the initialisation.
    kayit.replace(0, 1 + SabitKayitDosyasi::AdUzunlugu, KisaMetin(pencereAdi, SabitKayitDosyasi::AdUzunlugu));
    for (int i = 0; i < 5; ++i) {
        kayit.replace(alanKonumu(i), 1 + DegerUzunlugu, KisaMetin(s.alanlar[size_t(i)], DegerUzunlugu));
        Int32Yaz(kayit, BayrakKonumu + 4 * i, s.azalan[size_t(i)] ? 0 : 1);
    }
    dosya().yaz(pencereAdi, kayit);
}

void SiraAlanlariDoldur(Query& sistemSorgu, const DatasetBase& listeDs, const QString& tablo,
                        const std::array<QComboBox*, 5>& alanlar)
{
    // The grid is searched in the window of the first list that exists; with no list at all there
    // is no grid, and every item shows its "TABLE.COLUMN" value.
    const QWidget* pencere = nullptr;
    for (QComboBox* a : alanlar)
        if (a && !pencere)
            pencere = a->window();
    const std::optional<GridBilgisi> grid = pencere ? GridBul(*pencere, listeDs) : std::nullopt;
    auto basliklar = [&grid](const QString& alanAdi) { return grid ? grid->basliklar(alanAdi) : QStringList(); };

    sistemSorgu.close();
    sistemSorgu.sql() = QStringList{
        QStringLiteral("SELECT I.RDB$FIELD_NAME,R.RDB$RELATION_NAME FROM RDB$INDICES R,RDB$INDEX_SEGMENTS I"),
        QStringLiteral("WHERE R.RDB$INDEX_NAME=I.RDB$INDEX_NAME"),
        QStringLiteral("AND RDB$RELATION_NAME='") + SqlMetni(tablo) + QLatin1Char('\'')};
    sistemSorgu.open();
    QList<Oge> birinci{{Yok, Yok}};
    QSet<QString> indeksli;  // a column in several indices is offered once
    QSet<QString> degerler;  // values of field 1
    // Each index segment row gives one column, and an item's data is "TABLE.COLUMN". With a grid,
    // the column gets one item per caption basliklar returns, all with the same data. A column the
    // grid does not show gets no item in field 1 and stays out of degerler, so it can still come
    // in below among the other columns.
    for (sistemSorgu.first(); !sistemSorgu.eof(); sistemSorgu.next()) {
        const QString kolon = sistemSorgu.fieldAt(0).asString().trimmed();
        const QString v = sistemSorgu.fieldAt(1).asString().trimmed() + QLatin1Char('.') + kolon;
        if (indeksli.contains(v))
            continue;
        indeksli.insert(v);
        if (!grid) {
            birinci.append({v, v});
            degerler.insert(v);
            continue;
        }
        for (const QString& b : basliklar(kolon)) {
            birinci.append({b, v});
            degerler.insert(v);
        }
    }
    sistemSorgu.close();

    // Fields 2 to 5 start from field 1's items and add the dataset's other real columns, skipping
    // any value already offered; the added ones are sorted by their "TABLE.COLUMN" data, not by
    // caption.
    QList<Oge> ikinci = birinci;
    QList<Oge> digerleri;
    for (const QString& alanAdi : listeDs.fieldNames()) {
        const Field& f = listeDs.field(alanAdi);
        if (f.originTable().trimmed().isEmpty() || f.originColumn().trimmed().isEmpty())
            continue;  // an expression has no column to order by
        const QString v = f.originTable().trimmed() + QLatin1Char('.') + f.originColumn().trimmed();
        if (degerler.contains(v))
            continue;
        degerler.insert(v);
        const QStringList b = basliklar(alanAdi);
        // The caption is the grid's first one for the field, else the field's display label.
        digerleri.append({b.isEmpty() ? f.displayLabel() : b.first(), v});
    }
    std::stable_sort(digerleri.begin(), digerleri.end(),
                     [](const Oge& a, const Oge& b) { return a.deger < b.deger; });
    ikinci += digerleri;

    doldur(alanlar[0], birinci);
    for (int i = 1; i < 5; ++i)
        doldur(alanlar[size_t(i)], ikinci);
}

void SiraAlanlariYukle(const QWidget& pencere, const SiraAlanlari& a)
{
    // Without a record every list goes to item 0 ("Yok") and every box is cleared. A stored value
    // that no item carries makes findData give -1, which leaves the list with no current item.
    const std::optional<SiraAlanKaydi> s = SiraAlanlariOku(pencere.objectName());
    for (int i = 0; i < 5; ++i) {
        if (QComboBox* liste = a.alanlar[size_t(i)])
            liste->setCurrentIndex(s ? liste->findData(s->alanlar[size_t(i)]) : 0);
        if (QAbstractButton* kutu = a.azalan[size_t(i)])
            kutu->setChecked(s && s->azalan[size_t(i)]);
    }
}

void SiraAlanlariKaydet(const QWidget& pencere, const SiraAlanlari& a)
{
    SiraAlanKaydi s;
    for (int i = 0; i < 5; ++i) {
        s.alanlar[size_t(i)] = secilenDeger(a.alanlar[size_t(i)]);
        s.azalan[size_t(i)] = a.azalan[size_t(i)] && a.azalan[size_t(i)]->isChecked();
    }
    SiraAlanlariYaz(pencere.objectName(), s);
}

void SiralamaSqlEkle(const QWidget& pencere, SqlDataset& ds)
{
    // A window without ComboSIRA1 gets no ORDER BY, even if it has other sort widgets.
    if (!pencere.findChild<QComboBox*>(QStringLiteral("ComboSIRA1")))
        return;
    const SiraAlanlari a = SiraAlanlariBul(pencere);
    QString parca;
    for (int i = 0; i < 5; ++i) {
        const QComboBox* liste = a.alanlar[size_t(i)];
        const QAbstractButton* kutu = a.azalan[size_t(i)];
        // Index 0 is "Yok" and -1 is no choice; a field whose list or check box is missing is
        // skipped too.
        if (!liste || !kutu || liste->currentIndex() <= 0)
            continue;
        parca += QLatin1Char(' ') + liste->currentData().toString();
        if (kutu->isChecked())
            parca += QStringLiteral(" DESC");
        parca += QLatin1Char(',');
    }
    // Removes the last comma. Example: field 1 "CARI.ADI" ticked and field 3 "CARI.KOD" unticked
    // give " CARI.ADI DESC, CARI.KOD", so the line reads "ORDER BY  CARI.ADI DESC, CARI.KOD". With
    // no choice the text stays empty and nothing is appended.
    parca.chop(1);
    if (!parca.trimmed().isEmpty())
        ds.sql() << QStringLiteral("ORDER BY ") + parca;
}

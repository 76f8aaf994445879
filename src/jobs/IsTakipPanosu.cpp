/*
 * Builds the board's statement from a filter and a day, runs it, and turns each row into a card
 * whose stage, due date and lateness come from the stage rules in IsAsamalari. The cards go into
 * one column per stage, each sorted most urgent first. PanoSutunModeli then shows one column to a
 * list view. The filter choice lists are read through a shared helper that replaces the query's
 * statement. The same bugun must reach both PanoCumlesi and the stage rules, so that the
 * statement's "not delivered" condition and TeslimEdildi agree.
 */
#include "jobs/IsTakipPanosu.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/SqlDataset.h"

#include <algorithm>
#include <functional>

namespace {

const QString TarihDeseni = QStringLiteral("dd.MM.yyyy");

// Gives the twenty try-in columns (four try-ins, five columns each) qualified with ISLEM., so that
// IsDurumuOku finds them by their bare names in the result.
QStringList provaKolonlari()
{
    QStringList k;
    for (int i = 0; i < ProvaSayisi; ++i) {
        const ProvaKolonlari& p = Prova(i);
        for (const char* ad : {p.gidisTarih, p.gidisSaat, p.gitti, p.gelisTarih, p.gelisSaat})
            k << QStringLiteral("ISLEM.") + QLatin1String(ad);
    }
    return k;
}

// Joins the trimmed first name and surname; when both are empty, the title (UNVANI) is used
// instead.
QString hekimAdi(const SqlDataset& q)
{
    const QString ad =
        (q.field(QStringLiteral("HEKIM_ADI")).asString().trimmed() + QLatin1Char(' ') +
         q.field(QStringLiteral("HEKIM_SOYADI")).asString().trimmed())
            .trimmed();
    return ad.isEmpty() ? q.field(QStringLiteral("UNVANI")).asString().trimmed() : ad;
}

// A strict ordering: dated cards before undated ones, earlier dates first (so late cards lead),
// and ties broken by job key so the order is stable from one read to the next.
bool dahaAcil(const PanoKarti& a, const PanoKarti& b)
{
    if (a.teslim.isValid() != b.teslim.isValid())
        return a.teslim.isValid();
    if (a.teslim != b.teslim)
        return a.teslim < b.teslim;
    return a.islem < b.islem;
}

}  // namespace

ListeCumlesi PanoCumlesi(const PanoFiltresi& filtre, const QDate& bugun)
{
    ListeCumlesi c;
    QStringList& s = c.satirlar;
    // Fetches one row past the limit so PanoOku can tell that more jobs exist: with 20000 as the
    // limit, a 20001st row sets sinirda.
    s << QStringLiteral("SELECT FIRST %1 ISLEM.BLKODU, ISLEM.BLCRKODU, ISLEM.ISLEMKODU, ISLEM.HASTAADI, "
                        "ISLEM.HASTASOYADI,")
             .arg(PanoEnFazlaIs + 1)
      << QStringLiteral("  ") + provaKolonlari().join(QStringLiteral(", ")) + QLatin1Char(',')
      << QStringLiteral("  ISLEM.ISLEMBITISTARIHI, ISLEM.FATURALANDI,")
      << QStringLiteral("  CARI.ADI AS HEKIM_ADI, CARI.SOYADI AS HEKIM_SOYADI, CARI.UNVANI,")
      // The lines' names, cut to what a card shows (a text, not a blob to fetch).
      << QStringLiteral("  (SELECT CAST(SUBSTRING(LIST(TRIM(D.ISLEMTANIMI), ', ') FROM 1 FOR 200) AS VARCHAR(200))")
      << QStringLiteral("   FROM ISLEM_DETAY D WHERE D.BLISLEMKODU = ISLEM.BLKODU) AS OZET")
      << QStringLiteral("FROM ISLEM")
      << QStringLiteral("LEFT JOIN CARI ON CARI.BLCRKODU = ISLEM.BLCRKODU")
      // Not delivered: not finished by today, or not invoiced. Written as a
      // disjunction of indexed conditions so each part walks its index.
      << QStringLiteral("WHERE (ISLEM.ISLEMBITISTARIHI IS NULL OR ISLEM.ISLEMBITISTARIHI > :BUGUN")
      << QStringLiteral("  OR ISLEM.FATURALANDI IS NULL OR ISLEM.FATURALANDI < '1' OR ISLEM.FATURALANDI > '1')");
    c.parametreler.append({QStringLiteral("BUGUN"), bugun});
    // Each filter adds its AND clause and bound value only when it is set; the clauses come after
    // the closing parenthesis of the WHERE disjunction, so they narrow every open job.
    if (filtre.hekim != 0) {
        s << QStringLiteral(" AND ISLEM.BLCRKODU = :HEKIM");
        c.parametreler.append({QStringLiteral("HEKIM"), double(filtre.hekim)});
    }
    // The staff member is trimmed both for the test and for the bound value, so a name of only
    // spaces means no filter.
    if (!filtre.personel.trimmed().isEmpty()) {
        s << QStringLiteral(" AND EXISTS(SELECT 1 FROM ISLEM_DETAY P WHERE P.BLISLEMKODU = ISLEM.BLKODU "
                            "AND P.PERSONEL_KODU = :PERSONEL)");
        c.parametreler.append({QStringLiteral("PERSONEL"), filtre.personel.trimmed()});
    }
    if (!filtre.isGrubu.trimmed().isEmpty()) {
        // Links the job's lines to the price list by procedure name; a line whose name is not in
        // ISLEMSABIT never matches a group.
        s << QStringLiteral(" AND EXISTS(SELECT 1 FROM ISLEM_DETAY G JOIN ISLEMSABIT S ON S.ISLEMTANIMI = "
                            "G.ISLEMTANIMI WHERE G.BLISLEMKODU = ISLEM.BLKODU AND S.GRUP = :IS_GRUBU)");
        c.parametreler.append({QStringLiteral("IS_GRUBU"), filtre.isGrubu.trimmed()});
    }
    return c;
}

QString TeslimMetni(const PanoKarti& kart)
{
    if (!kart.teslim.isValid())
        return QStringLiteral("Tarih yok");
    const QString tarih = kart.teslim.toString(TarihDeseni);
    // Yok falls through to the plain "Teslim:" text below.
    switch (kart.gecikme) {
    case Gecikme::Gecikti: return QStringLiteral("Gecikti: ") + tarih;
    case Gecikme::Bugun: return QStringLiteral("Bugün: ") + tarih;
    case Gecikme::Yok: break;
    }
    return QStringLiteral("Teslim: ") + tarih;
}

int PanoVerisi::toplam() const
{
    int n = 0;
    for (const QList<PanoKarti>& s : sutunlar)
        n += int(s.size());
    return n;
}

PanoVerisi PanoOku(SqlDataset& sorgu, const PanoFiltresi& filtre, const QDate& bugun)
{
    PanoCumlesi(filtre, bugun).uygula(sorgu);
    sorgu.open();
    PanoVerisi v;
    int okunan = 0;
    for (sorgu.first(); !sorgu.eof(); sorgu.next()) {
        // The counter is raised before the check, so rows 1 to 20000 become cards and the 20001st
        // only sets sinirda and stops the loop.
        if (++okunan > PanoEnFazlaIs) {
            v.sinirda = true;
            break;
        }
        const IsDurumu durum = IsDurumuOku(sorgu);
        // The statement's day and the stage rules' day are the same, so a
        // delivered job never reaches here; the check keeps the two honest.
        if (TeslimEdildi(durum, bugun))
            continue;
        PanoKarti k;
        k.islem = qint64(sorgu.field(QStringLiteral("BLKODU")).asDouble());
        k.hekim = qint64(sorgu.field(QStringLiteral("BLCRKODU")).asDouble());
        k.islemKodu = sorgu.field(QStringLiteral("ISLEMKODU")).asString().trimmed();
        k.hekimAdi = hekimAdi(sorgu);
        k.hasta = (sorgu.field(QStringLiteral("HASTAADI")).asString().trimmed() + QLatin1Char(' ') +
                   sorgu.field(QStringLiteral("HASTASOYADI")).asString().trimmed())
                      .trimmed();
        k.ozet = sorgu.field(QStringLiteral("OZET")).asString();
        k.asama = Asama(durum, bugun);
        k.teslim = TeslimTarihi(durum, bugun);
        k.gecikme = GecikmeDurumu(durum, bugun);
        // The stage's value indexes the array; AsamaSayisi must equal the number of IsAsamasi
        // values.
        v.sutunlar[size_t(k.asama)].append(std::move(k));
    }
    sorgu.close();
    for (QList<PanoKarti>& s : v.sutunlar)
        std::sort(s.begin(), s.end(), dahaAcil);
    return v;
}

PanoSutunModeli::PanoSutunModeli(IsAsamasi asama, QObject* ebeveyn) : QAbstractListModel(ebeveyn), asama_(asama) {}

void PanoSutunModeli::kartlariAyarla(QList<PanoKarti> kartlar)
{
    beginResetModel();
    kartlar_ = std::move(kartlar);
    endResetModel();
}

int PanoSutunModeli::satir(qint64 islem) const
{
    for (int i = 0; i < kartlar_.size(); ++i)
        if (kartlar_[i].islem == islem)
            return i;
    return -1;
}

QString PanoSutunModeli::baslik() const
{
    // For example "Kayıt (12)": the stage caption and the number of cards.
    return QStringLiteral("%1 (%2)").arg(AsamaBasligi(asama_)).arg(kartlar_.size());
}

int PanoSutunModeli::rowCount(const QModelIndex& ebeveyn) const
{
    return ebeveyn.isValid() ? 0 : int(kartlar_.size());
}

QVariant PanoSutunModeli::data(const QModelIndex& index, int rol) const
{
    // A row past the cards (for example a stale index after a reset) yields an empty value.
    if (!index.isValid() || index.row() >= kartlar_.size())
        return {};
    const PanoKarti& k = kartlar_[index.row()];
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QStringList{k.hekimAdi, k.hasta, k.ozet, TeslimMetni(k)}.join(QLatin1Char('\n'));
    case Qt::ToolTipRole:
        // The tooltip puts the job code above the same text the card displays.
        return QStringLiteral("%1\n%2").arg(k.islemKodu, data(index, Qt::DisplayRole).toString());
    case IslemRolu: return k.islem;
    case GecikmeRolu: return int(k.gecikme);
    // Possible because PanoKarti is declared as a metatype in the header.
    case KartRolu: return QVariant::fromValue(k);
    default: return {};
    }
}

namespace {

QList<PanoSecenegi> secenekler(SqlDataset& sorgu, const QString& hepsi, const QStringList& cumle,
                               const std::function<PanoSecenegi(const SqlDataset&)>& oku)
{
    // The first choice has a null value and the "every ..." text, so choosing it applies no
    // filter.
    QList<PanoSecenegi> s{{QVariant(), hepsi}};
    // Closes the query and clears the previous statement's parameters before its text is replaced.
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = cumle;
    sorgu.open();
    for (sorgu.first(); !sorgu.eof(); sorgu.next())
        s << oku(sorgu);
    sorgu.close();
    return s;
}

QString adSoyad(const SqlDataset& q, const char* ad, const char* soyad)
{
    return (q.field(QLatin1String(ad)).asString().trimmed() + QLatin1Char(' ') +
            q.field(QLatin1String(soyad)).asString().trimmed())
        .trimmed();
}

}  // namespace

QList<PanoSecenegi> PanoHekimSecenekleri(SqlDataset& sorgu)
{
    return secenekler(sorgu, QStringLiteral("(Tüm Hekimler)"),
                      {QStringLiteral("SELECT BLCRKODU, ADI AS HEKIM_ADI, SOYADI AS HEKIM_SOYADI, UNVANI"),
                       QStringLiteral("FROM CARI"), QStringLiteral("ORDER BY ADI, SOYADI, BLCRKODU")},
                      [](const SqlDataset& q) {
                          return PanoSecenegi{qint64(q.field(QStringLiteral("BLCRKODU")).asDouble()), hekimAdi(q)};
                      });
}

QList<PanoSecenegi> PanoPersonelSecenekleri(SqlDataset& sorgu)
{
    return secenekler(sorgu, QStringLiteral("(Tüm Personel)"),
                      {QStringLiteral("SELECT USERNAME, ADI, SOYADI"), QStringLiteral("FROM PERSONEL_ADLARI"),
                       QStringLiteral("ORDER BY ADI, SOYADI, USERNAME")},
                      [](const SqlDataset& q) {
                          const QString kullanici = q.field(QStringLiteral("USERNAME")).asString().trimmed();
                          const QString ad = adSoyad(q, "ADI", "SOYADI");
                          // Falls back to the user name when the staff member has no name.
                          return PanoSecenegi{kullanici, ad.isEmpty() ? kullanici : ad};
                      });
}

QList<PanoSecenegi> PanoIsGrubuSecenekleri(SqlDataset& sorgu)
{
    // The group is trimmed before DISTINCT, so names differing only by spaces give one choice, and
    // blank groups are left out.
    return secenekler(sorgu, QStringLiteral("(Tüm Gruplar)"),
                      {QStringLiteral("SELECT DISTINCT TRIM(GRUP) AS GRUP"), QStringLiteral("FROM ISLEMSABIT"),
                       QStringLiteral("WHERE GRUP IS NOT NULL AND TRIM(GRUP) <> ''"), QStringLiteral("ORDER BY 1")},
                      [](const SqlDataset& q) {
                          const QString g = q.field(QStringLiteral("GRUP")).asString();
                          return PanoSecenegi{g, g};
                      });
}

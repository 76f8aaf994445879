/*
 * Turns the try-in report's filters into SQL and adds the derived text fields its grids show.
 * ProvaIslemSorgusuKur writes the job query with numbered parameters, and ProvaIslemAlanlariKur
 * attaches the job rows' calculated fields once. ProvaNotSorgusuKur and ProvaNotAlanlariKur do the
 * same for one job's notes of one kind. ProvaTurleri is the fixed table of the four kinds, read by
 * ProvaTuruBul and DisAdi to name a tooth column. The statement builders only close the dataset
 * and set its SQL and parameters; opening it is left to the caller.
 */
#include "jobs/ProvaRaporu.h"

#include "data/AramaKalibi.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/text/TurkceMetin.h"

#include <QList>
#include <QPair>
#include <QVariant>

namespace {

const QString Bos = QStringLiteral(" ");

// A filter text counts only when it holds something besides spaces, so the blank " " adds no
// condition.
bool dolu(const QString& metin) { return !metin.trimmed().isEmpty() && metin != Bos; }

// Each part is empty when its value is null. A missing date and time give a single space, and a
// date without a time gives the date followed by a space.
QString tarihMetni(const QVariant& tarih, const QVariant& saat)
{
    const QString t = tarih.isNull() ? QString() : tarih.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString s = saat.isNull() ? QString() : saat.toTime().toString(QStringLiteral("hh:mm"));
    return t + QLatin1Char(' ') + s;
}

// Only the exact text "1" reads as Evet; a missing column, a null or any other value gives Hayır.
QString evetHayir(const DatasetBase& ds, const char* kolon)
{
    const Field* f = ds.findField(QLatin1String(kolon));
    return f && f->asString() == QLatin1String("1") ? QStringLiteral("Evet") : QStringLiteral("Hayır");
}

struct Hesaplanan {
    const char* alan;
    const char* tarih;
    const char* saat;
};
// Each entry pairs a calculated field with the date and time columns it is formatted from.
const Hesaplanan Zamanlar[] = {
    {"DENTINGELISZAMAN", "DENTINGELISTARIH", "DENTINGELISSAAT"},
    {"DENTINGIDISZAMAN", "DENTINGIDISTARIH", "DENTINGIDISSAAT"},
    {"METALGELISZAMAN", "METALGELISTARIH", "METALGELISSAAT"},
    {"METALGIDISZAMAN", "METALGIDISTARIH", "METALGIDISSAAT"},
    {"ISKELETGELISZAMAN", "ISGELETGELISTARIHI", "ISGELETGELISSAATI"},
    {"ISKELETGIDISZAMAN", "ISGELETGIDISTARIHI", "ISGELETGIDISSAATI"},
    {"DISGELISZAMAN", "DISGELISTARIHI", "DISGELISSAATI"},
    {"DISGIDISZAMAN", "DISGIDISTARIHI", "DISGIDISSAATI"},
};
// Each pair is a calculated Evet/Hayır field and the ISLEM flag column it reads.
const QPair<const char*, const char*> Bayraklar[] = {{"METALPROVA", "METALGITTI"},
                                                     {"DENTINPROVA", "DENTINGITTI"},
                                                     {"ISKELETPROVA", "ISGELETGITTI"},
                                                     {"DISPROVA", "DISGITTI"},
                                                     {"FATURADURUMU", "FATURALANDI"}};

// A column the dataset does not have yields a null QVariant, so the calculated fields get empty
// text instead of failing.
QVariant deger(const DatasetBase& ds, const char* kolon)
{
    const Field* f = ds.findField(QLatin1String(kolon));
    return f ? f->value() : QVariant();
}

}  // namespace

const QList<ProvaTuru>& ProvaTurleri()
{
    // The order is the menu order. The first entry (empty prefix, Dentin) is also what
    // ProvaTuruBul returns for an unknown prefix.
    static const QList<ProvaTuru> t{
        {"", "DentinDisAciklamalari1", "Dentin Diş Açıklamaları", "Dentin"},
        {"CEKIM", "MetalDisAciklamalari1", "Metal Diş Açıklamaları", "Metal"},
        {"ISKELET", "IskeletDisAciklamalari1", "İskelet Diş Açıklamaları", "İskelet"},
        {"DIS", "DisDisAciklamalari1", "(Diş) Diş Açıklamaları", "Diş"},
    };
    return t;
}

const ProvaTuru& ProvaTuruBul(const QString& onek)
{
    for (const ProvaTuru& t : ProvaTurleri())
        if (onek == QLatin1String(t.onek))
            return t;
    // An unknown prefix returns the Dentin kind, so callers always receive a kind.
    return ProvaTurleri().first();
}

QString DisAdi(const QString& onek, const QString& kolon)
{
    // The column's own prefix decides the stem; the window's kind gives the word.
    static const QPair<const char*, const char*> kokler[] = {
        {"SOLUST", "Sol Üst"}, {"SOLALT", "Sol Alt"}, {"SAGUST", "Sağ Üst"}, {"SAGALT", "Sağ Alt"}};
    // The tooth number is quarter times ten plus position, with Sol Üst 1, Sağ Üst 2, Sağ Alt 3
    // and Sol Alt 4.
    static const QPair<const char*, int> ceyrekler[] = {{"SOLUST", 1}, {"SAGUST", 2}, {"SAGALT", 3}, {"SOLALT", 4}};
    for (int i = 0; i < 4; ++i) {
        const QString kok = QLatin1String(kokler[i].first);
        // The stem is searched anywhere in the column, so a prefixed name like CEKIMSOLUST1
        // matches as well as SOLUST1.
        const qsizetype yer = kolon.indexOf(kok);
        if (yer < 0)
            continue;
        bool tamam = false;
        // Everything after the stem must be a whole number from 1 to 8. SOLUST1 in the Dentin
        // window gives "Dentin Sol Üst 11", while SOLUST9 or SOLUSTX returns an empty name without
        // trying the other stems.
        const int konum = kolon.mid(yer + kok.size()).toInt(&tamam);
        if (!tamam || konum < 1 || konum > 8)
            return {};
        int ceyrek = 0;
        for (const auto& c : ceyrekler)
            if (kok == QLatin1String(c.first))
                ceyrek = c.second;
        return QString::fromUtf8(ProvaTuruBul(onek).turKelimesi) + QLatin1Char(' ') +
               QString::fromUtf8(kokler[i].second) + QLatin1Char(' ') + QString::number(ceyrek * 10 + konum);
    }
    // A column containing none of the four stems is not a tooth and gets an empty name.
    return {};
}

const QStringList& ProvaSiralamaKolonlari()
{
    static const QStringList k{QStringLiteral("CARI.BLCRKODU"),      QStringLiteral("CARI.ADI"),
                               QStringLiteral("CARI.SOYADI"),        QStringLiteral("ISLEM.HASTAADI"),
                               QStringLiteral("ISLEM.HASTASOYADI"),  QStringLiteral("ISLEM.KAYITTARIHI"),
                               QStringLiteral("ISLEM.ISLEMBITISTARIHI")};
    return k;
}

void ProvaIslemSorgusuKur(SqlDataset& sorgu, const ProvaRaporFiltresi& f, int siralama, bool ters)
{
    // The subquery keeps only jobs with at least one ISLEMDISACIKLAMA row, and BLKODU >-1 leaves
    // out negative keys.
    QStringList satirlar{
        QStringLiteral("SELECT ISLEM.*,CARI.ADI,CARI.SOYADI,CARI.UNVANI,CARI.TEL1,CARI.CEPTEL,CARI.ADRESI FROM ISLEM"),
        QStringLiteral("LEFT JOIN CARI ON (CARI.BLCRKODU = ISLEM.BLCRKODU)"),
        QStringLiteral("WHERE ISLEM.BLKODU = (SELECT BLISKODU FROM ISLEMDISACIKLAMA WHERE ISLEMDISACIKLAMA.BLISKODU = "
                       "ISLEM.BLKODU ROWS 1) AND ISLEM.BLKODU >-1")};
    QList<QPair<QString, QVariant>> parametreler;
    int sayac = 0;
    // Each bound value gets the next name, P1, P2 and so on, which replaces %1 in its condition.
    // Conditions and parameters therefore stay in step, and the order of the calls below sets the
    // numbers.
    auto ekle = [&](const QString& kalip, const QVariant& deger) {
        const QString ad = QStringLiteral("P%1").arg(++sayac);
        satirlar << kalip.arg(ad);
        parametreler.append({ad, deger});
    };
    // A doctor key bound is trimmed and must parse as a 64-bit integer; "12a" throws
    // VeriSetiHatasi with the message shown.
    auto sayi = [](const QString& metin) {
        bool tamam = false;
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("Bil Cr.Kodu alanına yalnızca rakam girebilirsiniz."));
        return n;
    };
    // Compares the Turkish-upper-cased column with LikeKalibi's pattern, where true selects
    // "contains". ESCAPE '\\' lets that pattern escape wildcards; basinda differs only in passing
    // false.
    auto icinde = [&](const QString& kolon, const QString& metin) {
        if (!metin.isEmpty())
            ekle(QStringLiteral(" AND ") + TurkceUpper(kolon) + QStringLiteral(" LIKE :%1 ESCAPE '\\'"),
                 LikeKalibi(metin, true));
    };
    auto basinda = [&](const QString& kolon, const QString& metin) {
        if (!metin.isEmpty())
            ekle(QStringLiteral(" AND ") + TurkceUpper(kolon) + QStringLiteral(" LIKE :%1 ESCAPE '\\'"),
                 LikeKalibi(metin, false));
    };
    // Unlike the other helpers, esit skips texts made only of spaces through dolu. It binds the
    // Turkish upper case of the text against the upper-cased column.
    auto esit = [&](const QString& kolon, const QString& metin) {
        if (dolu(metin))
            ekle(QStringLiteral(" AND ") + TurkceUpper(kolon) + QStringLiteral("=:%1"), TurkceBuyuk(metin));
    };
    // The user's own wildcards count here, as in the job list: no "%" added.
    auto gibi = [&](const QString& kolon, const QString& metin) {
        if (!metin.isEmpty())
            ekle(QStringLiteral(" AND ") + TurkceUpper(kolon) + QStringLiteral(" LIKE :%1"), TurkceBuyuk(metin));
    };

    if (dolu(f.bilKoduIlk))
        ekle(QStringLiteral(" AND CARI.BLCRKODU>=:%1"), sayi(f.bilKoduIlk));
    if (dolu(f.bilKoduSon))
        ekle(QStringLiteral(" AND CARI.BLCRKODU<=:%1"), sayi(f.bilKoduSon));
    // Tested with isEmpty rather than dolu, so only a truly empty code adds nothing.
    if (!f.cariKodu.isEmpty())
        ekle(QStringLiteral(" AND ") + TurkceUpper(QStringLiteral("CARI.CARIKODU")) + QStringLiteral("=:%1"),
             TurkceBuyuk(f.cariKodu));
    icinde(QStringLiteral("CARI.ADI"), f.hekimAdi);
    icinde(QStringLiteral("CARI.SOYADI"), f.hekimSoyadi);
    icinde(QStringLiteral("CARI.UNVANI"), f.ticUnvan);
    esit(QStringLiteral("CARI.GRUBU"), f.grubu);
    esit(QStringLiteral("CARI.ALT_GRUBU"), f.altGrubu);
    basinda(QStringLiteral("CARI.OZEL_KODU1"), f.ozelKodu1);
    basinda(QStringLiteral("CARI.OZEL_KODU2"), f.ozelKodu2);
    basinda(QStringLiteral("CARI.OZEL_KODU3"), f.ozelKodu3);
    icinde(QStringLiteral("ISLEM.HASTAADI"), f.hastaAdi);
    icinde(QStringLiteral("ISLEM.HASTASOYADI"), f.hastaSoyadi);
    gibi(QStringLiteral("ISLEM.ISLEMKODU"), f.islemKodu);
    esit(QStringLiteral("ISLEM.HASTATCNO"), f.hastaTcNo);
    // The line filters use EXISTS, so a job appears once however many of its lines match.
    if (!f.islemOzKodu.isEmpty())
        ekle(QStringLiteral(" AND EXISTS (SELECT 1 FROM ISLEM_DETAY WHERE ISLEM_DETAY.BLISLEMKODU = ISLEM.BLKODU AND ") +
                 TurkceUpper(QStringLiteral("ISLEM_DETAY.OZELKODU")) + QStringLiteral(" LIKE :%1 ESCAPE '\\')"),
             LikeKalibi(f.islemOzKodu, false));
    if (!f.satirIslemKodu.isEmpty())
        ekle(QStringLiteral(" AND EXISTS (SELECT 1 FROM ISLEM_DETAY WHERE ISLEM_DETAY.BLISLEMKODU = ISLEM.BLKODU AND ") +
                 TurkceUpper(QStringLiteral("ISLEM_DETAY.ISLEMKODU")) + QStringLiteral(" LIKE :%1)"),
             TurkceBuyuk(f.satirIslemKodu));
    // Keeps only jobs that have no end date.
    if (f.bitenleriGosterme)
        satirlar << QStringLiteral(" AND ISLEM.ISLEMBITISTARIHI IS NULL");

    // A date-time range: the dates bound the day, a time entered cuts the first
    // and the last day (or every day when its date is empty).
    auto aralik = [&](const QString& d, const QString& t, const QDate& ilk, const QDate& son, const QTime& s,
                      const QTime& e) {
        if (ilk.isValid())
            ekle(QStringLiteral(" AND ") + d + QStringLiteral(" >=:%1"), ilk);
        if (son.isValid())
            ekle(QStringLiteral(" AND ") + d + QStringLiteral(" <=:%1"), son);
        if (s.isValid()) {
            if (ilk.isValid()) {
                // Only on the first day are rows before the start time excluded; later days pass
                // at any time. The time value reuses the condition's number with _S added, for
                // example P7 and P7_S.
                ekle(QStringLiteral(" AND NOT(") + d + QStringLiteral(" =:%1 AND ") + t + QStringLiteral(" < :%1_S)"), ilk);
                parametreler.append({QStringLiteral("P%1_S").arg(sayac), s});
            } else {
                // With no start date, the time bound applies to every day.
                ekle(QStringLiteral(" AND ") + t + QStringLiteral(" >=:%1"), s);
            }
        }
        if (e.isValid()) {
            if (son.isValid()) {
                // This mirrors the first day: rows after the end time on the last day are
                // excluded.
                ekle(QStringLiteral(" AND NOT(") + d + QStringLiteral(" =:%1 AND ") + t + QStringLiteral(" > :%1_S)"), son);
                parametreler.append({QStringLiteral("P%1_S").arg(sayac), e});
            } else {
                ekle(QStringLiteral(" AND ") + t + QStringLiteral(" <=:%1"), e);
            }
        }
    };
    aralik(QStringLiteral("ISLEM.KAYITTARIHI"), QStringLiteral("ISLEM.KAYITSAATI"), f.kayitIlk, f.kayitSon,
           f.kayitSaatIlk, f.kayitSaatSon);
    aralik(QStringLiteral("ISLEM.ISLEMBITISTARIHI"), QStringLiteral("ISLEM.ISLEMBITISSAATI"), f.bitisIlk, f.bitisSon,
           f.bitisSaatIlk, f.bitisSaatSon);

    const QStringList& kolonlar = ProvaSiralamaKolonlari();
    // A siralama outside the list falls back to the first column, CARI.BLCRKODU.
    satirlar << QStringLiteral("ORDER BY ") + kolonlar.value(siralama, kolonlar.first()) +
                    (ters ? QStringLiteral(" DESC") : QString());

    // Closing and clearing the parameters before setting the new SQL leaves no binding from an
    // earlier filter.
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = satirlar;
    for (const auto& [ad, d] : std::as_const(parametreler))
        sorgu.setParam(ad, d);
}

void ProvaIslemAlanlariKur(DatasetBase& sorgu)
{
    sorgu.addCalcField(QStringLiteral("HEKIMADISOYADI"), FieldType::String, 61);
    sorgu.addCalcField(QStringLiteral("HASTAADISOYADI"), FieldType::String, 81);
    for (const Hesaplanan& h : Zamanlar)
        sorgu.addCalcField(QLatin1String(h.alan), FieldType::String, 20);
    for (const auto& b : Bayraklar)
        sorgu.addCalcField(QLatin1String(b.first), FieldType::String, 5);
    // Runs for each row. Every column is read through deger, so a column missing from the query
    // gives empty text rather than an error.
    sorgu.onCalcFields = [](DatasetBase& ds) {
        auto metin = [&ds](const char* k) { return deger(ds, k).toString(); };
        ds.field(QStringLiteral("HEKIMADISOYADI")).setValue(metin("ADI") + QLatin1Char(' ') + metin("SOYADI"));
        ds.field(QStringLiteral("HASTAADISOYADI")).setValue(metin("HASTAADI") + QLatin1Char(' ') + metin("HASTASOYADI"));
        for (const Hesaplanan& h : Zamanlar)
            ds.field(QLatin1String(h.alan)).setValue(tarihMetni(deger(ds, h.tarih), deger(ds, h.saat)));
        for (const auto& b : Bayraklar)
            ds.field(QLatin1String(b.first)).setValue(evetHayir(ds, b.second));
    };
}

void ProvaNotSorgusuKur(SqlDataset& sorgu, double islemKodu, const QString& onek)
{
    QStringList satirlar{
        QStringLiteral("SELECT ISLEMDISACIKLAMA.*,ISLEM.HASTAADI,ISLEM.HASTASOYADI,ISLEM.HASTATCNO FROM ISLEMDISACIKLAMA"),
        QStringLiteral(" LEFT JOIN ISLEM ON (ISLEM.BLKODU = ISLEMDISACIKLAMA.BLISKODU)"),
        QStringLiteral(" WHERE ISLEMDISACIKLAMA.BLISKODU=:BLISKODU")};
    // The Dentin kind has no prefix, so its notes are those whose tooth column starts with none of
    // CEKIM, ISKELET or DIS.
    if (onek.isEmpty())
        satirlar << QStringLiteral(" AND ISLEMDISACIKLAMA.ISLEMDIS NOT LIKE('CEKIM%') AND ISLEMDISACIKLAMA.ISLEMDIS NOT "
                                   "LIKE('ISKELET%') AND ISLEMDISACIKLAMA.ISLEMDIS NOT LIKE('DIS%')");
    else
        satirlar << QStringLiteral(" AND ISLEMDISACIKLAMA.ISLEMDIS LIKE(:ONEK)");
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = satirlar;
    sorgu.setParam(QStringLiteral("BLISKODU"), islemKodu);
    // ONEK is bound only when the statement uses it. The "%" appended makes "CEKIM" match
    // CEKIMSOLUST1.
    if (!onek.isEmpty())
        sorgu.setParam(QStringLiteral("ONEK"), onek + QLatin1Char('%'));
}

void ProvaNotAlanlariKur(DatasetBase& sorgu, const QString& onek)
{
    sorgu.addCalcField(QStringLiteral("ISLEMDIS_STR"), FieldType::String, 40);
    // onek is captured by value, so the callback keeps the kind given here after the caller's
    // string is gone.
    sorgu.onCalcFields = [onek](DatasetBase& ds) {
        ds.field(QStringLiteral("ISLEMDIS_STR")).setValue(DisAdi(onek, deger(ds, "ISLEMDIS").toString()));
    };
}

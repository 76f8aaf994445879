/*
 * Builds the statement text and bound parameters for two queries on CARI: the search window's
 * one-field search and the account list's many-filter listing. Both keep only rows with BLCRKODU
 * above 0. Each builder closes the given SqlDataset, clears its parameters and replaces its
 * statement lines, so the caller only has to open it afterwards. Column names in the statement
 * come only from the fixed lists below, and typed values go in as parameters. The list builder
 * also returns its sort clause so the caller can pass the same order on.
 */
#include "accounts/CariSorgulari.h"

#include "platform/dataset/SqlDataset.h"
#include "platform/text/TurkceMetin.h"

namespace {

const QString Bos = QStringLiteral(" ");

// True when the text has something besides whitespace, so "", " " and "   " all count as empty
// here.
bool dolu(const QString& metin) { return !metin.trimmed().isEmpty(); }

}  // namespace

const QStringList& CariAramaAlanlari()
{
    // Built once on first call and returned by reference, so callers may keep the reference for
    // the program's lifetime.
    static const QStringList a{QStringLiteral("CARIKODU"), QStringLiteral("UNVANI"), QStringLiteral("ADI"),
                               QStringLiteral("SOYADI"),   QStringLiteral("ILI"),    QStringLiteral("GRUBU")};
    return a;
}

void CariAramaSorgusuKur(SqlDataset& sorgu, const QString& alan, const QString& metin)
{
    // A field outside the search list falls back to UNVANI for both the filter and the order. For
    // example, "TEL1" searches and sorts by UNVANI.
    const QString kolon = CariAramaAlanlari().contains(alan) ? alan : QStringLiteral("UNVANI");
    sorgu.close();
    // Parameters are cleared before the new one is set, so none left from an earlier statement
    // stays bound.
    sorgu.clearParams();
    QStringList satirlar{QStringLiteral("SELECT * FROM CARI"), QStringLiteral("WHERE BLCRKODU>0")};
    // Empty text adds no LIKE row and lists every account. This test is isEmpty, not dolu, so a
    // text of only spaces still adds a condition.
    if (!metin.isEmpty()) {
        // ESCAPE '\' lets the pattern made by LikeKalibi mark a typed % or _ as that literal
        // character. The true argument is the form the list builder also uses for ADI, SOYADI and
        // UNVANI.
        satirlar << QStringLiteral(" AND %1 LIKE :ARANAN ESCAPE '\\'").arg(TurkceUpper(kolon));
        sorgu.setParam(QStringLiteral("ARANAN"), LikeKalibi(metin, true));
    }
    // The order uses the plain column, not the TurkceUpper form used in the condition.
    satirlar << QStringLiteral("ORDER BY ") + kolon;
    sorgu.sql() = satirlar;
}

const QStringList& CariSiralamaKolonlari()
{
    static const QStringList k{QStringLiteral("BLCRKODU"),   QStringLiteral("CARIKODU"), QStringLiteral("ADI"),
                               QStringLiteral("SOYADI"),     QStringLiteral("UNVANI"),   QStringLiteral("OZEL_KODU1"),
                               QStringLiteral("GRUBU"),      QStringLiteral("ILI")};
    return k;
}

QString CariListeSorgusuKur(SqlDataset& sorgu, const CariListeFiltresi& f, int siralama, bool ters)
{
    QStringList satirlar{QStringLiteral("SELECT * FROM CARI"), QStringLiteral("WHERE BLCRKODU>0")};
    // Parameters are gathered here and bound only after the whole statement is built. A throw from
    // sayi therefore leaves sorgu with its previous statement and parameters.
    QList<QPair<QString, QVariant>> parametreler;
    auto ekle = [&](const QString& satir, const QString& ad, const QVariant& deger) {
        satirlar << satir;
        parametreler.append({ad, deger});
    };
    // Trims first: " 120 " gives 120, while "12a" or "1.5" throws the message below. It is only
    // called on texts that dolu has already passed.
    auto sayi = [](const QString& metin) {
        bool tamam = false;
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("Bil Cr.Kodu alanına yalnızca rakam girebilirsiniz."));
        return n;
    };
    // Each parameter is named after its column (":ADI" and so on). Every column appears at most
    // once in this function, so the names cannot collide.
    auto icinde = [&](const QString& kolon, const QString& metin) {
        if (!metin.isEmpty())
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), kolon), kolon,
                 LikeKalibi(metin, true));
    };
    auto basinda = [&](const QString& kolon, const QString& metin) {
        if (!metin.isEmpty())
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), kolon), kolon,
                 LikeKalibi(metin, false));
    };
    // Skips whitespace-only text. The value is bound through TurkceBuyuk against the TurkceUpper
    // column, so an exact match ignores case under Turkish rules.
    auto esit = [&](const QString& kolon, const QString& metin) {
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1=:%2").arg(TurkceUpper(kolon), kolon), kolon, TurkceBuyuk(metin));
    };

    if (dolu(f.bilKoduIlk))
        ekle(QStringLiteral(" AND BLCRKODU>=:BLCRKODU_ILK"), QStringLiteral("BLCRKODU_ILK"), sayi(f.bilKoduIlk));
    if (dolu(f.bilKoduSon))
        ekle(QStringLiteral(" AND BLCRKODU<=:BLCRKODU_SON"), QStringLiteral("BLCRKODU_SON"), sayi(f.bilKoduSon));
    // Exact match on the upper-cased code. As in the search builder, any non-empty text counts,
    // even spaces.
    if (!f.cariKodu.isEmpty())
        ekle(QStringLiteral(" AND %1=:CARIKODU").arg(TurkceUpper(QStringLiteral("CARIKODU"))),
             QStringLiteral("CARIKODU"), TurkceBuyuk(f.cariKodu));
    icinde(QStringLiteral("ADI"), f.adi);
    icinde(QStringLiteral("SOYADI"), f.soyadi);
    icinde(QStringLiteral("UNVANI"), f.unvani);
    esit(QStringLiteral("GRUBU"), f.grubu);
    esit(QStringLiteral("ALT_GRUBU"), f.altGrubu);
    basinda(QStringLiteral("OZEL_KODU1"), f.ozelKodu1);
    basinda(QStringLiteral("OZEL_KODU2"), f.ozelKodu2);
    basinda(QStringLiteral("OZEL_KODU3"), f.ozelKodu3);
    basinda(QStringLiteral("ILI"), f.ili);
    basinda(QStringLiteral("ILCESI"), f.ilcesi);
    // A null QDate adds nothing, and both date bounds are inclusive.
    if (f.kayitIlk.isValid())
        ekle(QStringLiteral(" AND KAYIT_TARIHI>=:KAYIT_ILK"), QStringLiteral("KAYIT_ILK"), f.kayitIlk);
    if (f.kayitSon.isValid())
        ekle(QStringLiteral(" AND KAYIT_TARIHI<=:KAYIT_SON"), QStringLiteral("KAYIT_SON"), f.kayitSon);
    if (dolu(f.kaydeden) && f.kaydeden != Bos)
        basinda(QStringLiteral("KAYDEDEN"), f.kaydeden);
    if (dolu(f.duzenleyen) && f.duzenleyen != Bos)
        basinda(QStringLiteral("DUZENLEYEN"), f.duzenleyen);

    const QStringList& kolonlar = CariSiralamaKolonlari();
    // An index outside the list, such as -1 or 8, picks BLCRKODU. Index 4 with ters set gives
    // "UNVANI DESC", which is both the ORDER BY text and the return value.
    const QString sira = kolonlar.value(siralama, kolonlar.first()) + (ters ? QStringLiteral(" DESC") : QString());
    satirlar << QStringLiteral("ORDER BY ") + sira;

    // The dataset is touched only here, after every value has been checked.
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = satirlar;
    for (const auto& [ad, deger] : parametreler)
        sorgu.setParam(ad, deger);
    return sira;
}

const QStringList& CariHareketSirasi()
{
    static const QStringList sira{QStringLiteral("TARIHI"), QStringLiteral("BLCHKODU")};
    return sira;
}

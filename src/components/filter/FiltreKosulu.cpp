/*
 * Builds the SQL condition text of filter inputs from typed values. A table gives each TFilterType
 * its display text, its template for text literals and its format for whole numbers. MetinKosulu
 * splits the typed text into values, checks and cuts each one, fills the table entry through
 * degerKosulu and joins the results. SablonKosulu fills a template taken from the window instead,
 * and the date and time helpers format values for the database.
 */
#include "components/filter/FiltreKosulu.h"

#include "platform/text/TurkceMetin.h"

#include <QDate>
#include <QTime>

namespace {

struct TipTanimi {
    const char* metin;
    const char* sablon;  // v1 column, v2 value, v3 value opener, v4 value closer
    const char* sayiBicimi;
};

// In TFilterType order.
const TipTanimi Tipler[] = {
    {"=", "v1=v3'v2'v4", "%1=%2"},
    {"<", "v1<v3'v2'v4", "%1<%2"},
    {">", "v1>v3'v2'v4", "%1>%2"},
    {"<>", "v1<>v3'v2'v4", "%1<>%2"},
    {"<=", "v1<=v3'v2'v4", "%1<=%2"},
    {">=", "v1>=v3'v2'v4", "%1>=%2"},
    {"LIKE %", "v1 LIKE v3'v2%'v4", "%1 LIKE %2"},
    {"NOT LIKE %", "(v1 NOT LIKE v3'v2%'v4 OR v1 IS NULL)", "%1 NOT LIKE %2"},
    {"LIKE %%", "v1 LIKE v3'%v2%'v4", "%1 LIKE %2"},
    {"NOT LIKE %%", "(v1 NOT LIKE v3'%v2%'v4 OR v1 IS NULL)", "%1 NOT LIKE %2"},
    {"IS NULL", "v1 IS NULL", "%1 IS NULL"},
    {"IS NOT NULL", "v1 IS NOT NULL", "%1 IS NOT NULL"},
};

// The table is indexed by the enumerator's value, so Tipler must hold one row per TFilterType in
// declaration order, and tip must be one of the twelve enumerators.
const TipTanimi& tanim(TFilterType tip) { return Tipler[int(tip)]; }

bool bosMu(TFilterType tip) { return tip == TFilterType::ftIsNull || tip == TFilterType::ftIsNotNull; }

bool olumsuzMu(TFilterType tip)
{
    return tip == TFilterType::ftEsitDegil || tip == TFilterType::ftNotLike1 || tip == TFilterType::ftNotLike2;
}

bool satirSonu(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Fills v1 to v4 in one pass, so that a value holding "v1" or "v4" stays as typed.
QString sablonDoldur(const QString& sablon, const QString v[4])
{
    QString sonuc;
    for (int i = 0; i < sablon.size(); ++i) {
        // A 'v' followed by 1 to 4 is a marker whose digit picks v[0] to v[3]; "v1=v3'v2'v4" with
        // column NAME, value ALI and no UPPER yields NAME='ALI'.
        if (sablon[i] == QLatin1Char('v') && i + 1 < sablon.size() && sablon[i + 1] >= QLatin1Char('1') &&
            sablon[i + 1] <= QLatin1Char('4')) {
            sonuc += v[sablon[i + 1].unicode() - '1'];
            ++i;
        } else {
            sonuc += sablon[i];
        }
    }
    return sonuc;
}

bool rakamlarMi(const QString& metin)
{
    if (metin.isEmpty())
        return false;
    for (QChar c : metin)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString degerKosulu(const MetinKosulAyari& a, const QString& parca)
{
    const TipTanimi& t = tanim(a.filtreTipi);
    if (a.alanTipi == TFieldType::ftInteger) {
        // A number goes into the text without quotes, so it must be nothing but
        // digits: pasted or edited text must not reach the statement as SQL.
        const QString sayi = parca.trimmed();
        if (!rakamlarMi(sayi))
            throw FiltreDegerHatasi(QStringLiteral("\"%1\" bir tam sayı değil.\nBu filtreye yalnızca rakam yazılabilir.")
                                        .arg(sayi));
        QString deger = sayi;
        // LIKE on a number column still needs a quoted pattern: ftLike2 with KOD and 12 gives KOD
        // LIKE '%12%'.
        if (a.filtreTipi == TFilterType::ftLike1 || a.filtreTipi == TFilterType::ftNotLike1)
            deger = QLatin1Char('\'') + sayi + QStringLiteral("%'");
        else if (a.filtreTipi == TFilterType::ftLike2 || a.filtreTipi == TFilterType::ftNotLike2)
            deger = QStringLiteral("'%") + sayi + QStringLiteral("%'");
        return QString::fromLatin1(t.sayiBicimi).arg(a.kolon, deger);
    }
    // Worked case: sutVTSART, column AD, value ali, collation TR and ftLike1 fill the template to
    // UPPER(AD) LIKE UPPER('ali%'  COLLATE TR), with two spaces, because v4 adds one before
    // collate's own.
    const bool kolonBuyuk = a.upperTipi == TOVFSQLUpperType::sutVT || a.upperTipi == TOVFSQLUpperType::sutVTSART;
    const bool degerBuyuk = a.upperTipi == TOVFSQLUpperType::sutSART || a.upperTipi == TOVFSQLUpperType::sutVTSART;
    // A blank collation adds nothing. Otherwise it is used only inside the value's UPPER( ), so it
    // takes effect only when the value side is upper-cased.
    const QString collate =
        a.collate.trimmed().isEmpty() ? QString() : QStringLiteral(" COLLATE ") + a.collate;
    const QString v[4] = {
        kolonBuyuk ? QStringLiteral("UPPER(") + a.kolon + QLatin1Char(')') : a.kolon,
        SqlMetni(parca),
        degerBuyuk ? QStringLiteral("UPPER(") : QString(),
        degerBuyuk ? QLatin1Char(' ') + collate + QLatin1Char(')') : QString(),
    };
    return sablonDoldur(QString::fromLatin1(t.sablon), v);
}

}  // namespace

QString FiltreTipiMetni(TFilterType tip) { return QString::fromLatin1(tanim(tip).metin); }

QList<TFilterType> FiltreTipleri(TFieldType alanTipi)
{
    QList<TFilterType> tipler;
    // Walks every enumerator in order, so the list keeps TFilterType's order; the four LIKE types
    // are dropped unless the field is text.
    for (int i = 0; i <= int(TFilterType::ftIsNotNull); ++i) {
        const auto tip = TFilterType(i);
        const bool benzer = tip >= TFilterType::ftLike1 && tip <= TFilterType::ftNotLike2;
        if (alanTipi == TFieldType::FtString || !benzer)
            tipler << tip;
    }
    return tipler;
}

QString SqlTarihi(const QDate& tarih)
{
    static const char* const Aylar[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1.%2.%3").arg(tarih.day()).arg(QLatin1String(Aylar[tarih.month() - 1])).arg(tarih.year());
}

QString SqlSaati(const QTime& saat)
{
    return QStringLiteral("%1.%2.%3").arg(saat.hour()).arg(saat.minute()).arg(saat.second());
}

void FiltreMetniKontrol(const QString& metin)
{
    if (const QString c = KodSayfasiDisiKarakter(metin); !c.isEmpty())
        throw FiltreDegerHatasi(KodSayfasiDisiMesaji(c));
}

QString MetinKosulu(const MetinKosulAyari& ayar, const QString& metin)
{
    if (ayar.kolon.trimmed().isEmpty())
        return {};
    // A null test needs only the column: v2 to v4 stay empty, and its template has no value
    // markers.
    if (bosMu(ayar.filtreTipi)) {
        const QString v[4] = {ayar.kolon, {}, {}, {}};
        return QStringLiteral(" AND ") + sablonDoldur(QString::fromLatin1(tanim(ayar.filtreTipi).sablon), v);
    }

    // Line breaks (from the editing dialog's memo, or pasted) separate values
    // as the separator does: a literal must not run across lines.
    QStringList parcalar;
    QString parca;
    for (QChar c : metin) {
        // Each separator or line-break character closes a value, so "A,,B" or a CR LF pair
        // produces empty pieces; the blank check below drops them.
        if (c == ayar.ayirac || satirSonu(c)) {
            parcalar << parca;
            parca.clear();
        } else {
            parca += c;
        }
    }
    parcalar << parca;

    if (ayar.alanTipi == TFieldType::FtString)
        FiltreMetniKontrol(metin);  // numbers refuse every non-digit themselves
    // A known column width wins: with width 10, a value of 15 characters is cut to its first 10
    // before it is quoted.
    const int enUzun = ayar.genislik > 0 ? ayar.genislik : FiltreEnUzunDeger;
    QStringList kosullar;
    for (const QString& p : parcalar)
        if (!p.trimmed().isEmpty())
            kosullar << degerKosulu(ayar, p.left(enUzun));
    if (kosullar.isEmpty())
        return {};
    if (kosullar.size() == 1)
        return QStringLiteral(" AND ") + kosullar.front();
    // Negated comparisons join with AND so that every value is excluded; with ftNotLike1 and
    // values A and B the column must begin with neither. The others join with OR, so any one value
    // may match.
    const QString baglac = olumsuzMu(ayar.filtreTipi) ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    return QStringLiteral(" AND (") + kosullar.join(baglac) + QLatin1Char(')');
}

QString SablonKosulu(const QString& sablon, const QString& metin, const QString& collate)
{
    FiltreMetniKontrol(metin);
    // The condition stays on one line.
    QString deger;
    for (QChar c : metin.left(FiltreEnUzunDeger))
        deger += satirSonu(c) ? QLatin1Char(' ') : c;
    deger = SqlMetni(deger);

    QString sonuc = QStringLiteral(" ");
    bool literalde = false;
    for (int i = 0; i < sablon.size(); ++i) {
        const QChar c = sablon[i];
        // Lower-casing the next character makes %V and %C markers too.
        const QChar sonraki = i + 1 < sablon.size() ? sablon[i + 1].toLower() : QChar();
        if (c == QLatin1Char('%') && sonraki == QLatin1Char('v')) {
            // Inside a template literal such as '%v%' the text goes in bare. Outside one it gets
            // its own apostrophes: template NAME = %v with text O'NEIL gives " NAME = 'O''NEIL'".
            sonuc += literalde ? deger : QLatin1Char('\'') + deger + QLatin1Char('\'');
            ++i;
        } else if (c == QLatin1Char('%') && sonraki == QLatin1Char('c')) {
            sonuc += QStringLiteral(" COLLATE ") + collate;
            ++i;
        } else {
            // A doubled apostrophe inside a literal toggles twice: still inside.
            if (c == QLatin1Char('\''))
                literalde = !literalde;
            sonuc += c;
        }
    }
    return sonuc;
}

QString TarihOperatoru(TDateFilterType tip)
{
    static const char* const Operatorler[] = {"=", "<", ">", "<>", "<=", ">="};
    const int i = int(tip);
    // The six comparisons are the first six enumerators, in the same order as this table;
    // dftIsNull and dftIsNotNull give the empty string.
    return i < 6 ? QString::fromLatin1(Operatorler[i]) : QString();
}

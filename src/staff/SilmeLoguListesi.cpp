/*
 * Builds the filter, ordering and purge statements for the deletion log list.
 * SilmeLoguKosullariniYaz turns a SilmeLoguFiltresi into " AND ..." lines with named parameters.
 * SilmeLoguSorgusuKur puts those lines under a fixed SELECT with an ORDER BY taken from
 * SiraKolonlari. ListelenenLoglariSil reuses the same lines in a DELETE capped at the largest
 * listed key. SilmeIslemiSecenekleri and SilmeIslemiKodlari are parallel lists: one index gives a
 * label and its stored code.
 */
#include "staff/SilmeLoguListesi.h"

#include "data/AramaKalibi.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/Query.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/firebird/Firebird.h"
#include "platform/text/TurkceMetin.h"

#include <iterator>

namespace {

// A blank or whitespace-only field counts as not given.
bool dolu(const QString& metin) { return !metin.trimmed().isEmpty(); }

// Appends condition lines and parameters into the caller's SilmeLoguKosullari; a parameter is
// added only when a name is given.
class KosulYazici {
public:
    explicit KosulYazici(SilmeLoguKosullari& k) : k_(k) {}

    void ekle(const QString& satir, const QString& ad = {}, const QVariant& deger = {})
    {
        k_.satirlar << satir;
        if (!ad.isEmpty())
            k_.parametreler.append({ad, deger});
    }

    // "  12 " adds " AND BLKODU>=:BLKODU_ILK" with 12.0 as the value. "12a" or "-3" throws
    // instead.
    void anahtar(const char* op, const QString& metin, const QString& ad)
    {
        if (!dolu(metin))
            return;
        bool tamam = false;
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam || n < 0)
            throw VeriSetiHatasi(QStringLiteral("\"Bilg.Kodu\" alanına yalnızca rakam girebilirsiniz."));
        ekle(QStringLiteral(" AND BLKODU%1:%2").arg(QLatin1String(op), ad), ad, double(n));
    }

    // KODU is text: compared as text, as the column sorts.
    void metin(const QString& kolon, const char* op, const QString& metin, const QString& ad)
    {
        // Column and operator are pasted into the SQL text and only the value goes as a parameter.
        // Every caller below passes fixed literals.
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1%2:%3").arg(TurkceUpper(kolon), QLatin1String(op), ad), ad,
                 TurkceBuyuk(metin.trimmed()));
    }

    void benzer(const QString& kolon, const QString& metin, const QString& ad, bool icinde)
    {
        // The C++ "\\" yields ESCAPE '\' in the SQL. The call below passes icinde as true only for
        // ACIKLAMA.
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), ad), ad,
                 LikeKalibi(metin.trimmed(), icinde));
    }

private:
    SilmeLoguKosullari& k_;
};

}  // namespace

SilmeLoguKosullari SilmeLoguKosullariniYaz(const SilmeLoguFiltresi& f)
{
    SilmeLoguKosullari k;
    KosulYazici y(k);
    // Each selected key gets its own parameter: {5, 9} gives " AND BLKODU IN (:SECILI0,:SECILI1)".
    if (!f.seciliKodlar.isEmpty()) {
        QStringList adlar;
        for (int i = 0; i < f.seciliKodlar.size(); ++i) {
            const QString ad = QStringLiteral("SECILI%1").arg(i);
            adlar << QLatin1Char(':') + ad;
            k.parametreler.append({ad, double(f.seciliKodlar[i])});
        }
        k.satirlar << QStringLiteral(" AND BLKODU IN (") + adlar.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    y.anahtar(">=", f.bilKoduIlk, QStringLiteral("BLKODU_ILK"));
    y.anahtar("<=", f.bilKoduSon, QStringLiteral("BLKODU_SON"));
    y.benzer(QStringLiteral("ADI"), f.adi, QStringLiteral("ADI"), false);
    y.benzer(QStringLiteral("SOYADI"), f.soyadi, QStringLiteral("SOYADI"), false);
    y.metin(QStringLiteral("USERNAME"), "=", f.kullanici, QStringLiteral("USERNAME"));
    y.metin(QStringLiteral("MAKINA_ADI"), "=", f.makina, QStringLiteral("MAKINA_ADI"));
    y.metin(QStringLiteral("KODU"), ">=", f.koduIlk, QStringLiteral("KODU_ILK"));
    y.metin(QStringLiteral("KODU"), "<=", f.koduSon, QStringLiteral("KODU_SON"));
    y.benzer(QStringLiteral("ACIKLAMA"), f.aciklama, QStringLiteral("ACIKLAMA"), true);
    // The code list ends with the empty code for "Hepsi". An empty or unknown islem therefore adds
    // no condition.
    if (SilmeIslemiKodlari().contains(f.islem) && !f.islem.isEmpty())
        y.ekle(QStringLiteral(" AND ISLEM=:ISLEM"), QStringLiteral("ISLEM"), f.islem);
    // The deletion moment from / to: a date alone takes the whole day.
    if (f.tarihIlk.isValid()) {
        // With date D and time T, the condition keeps rows on a later date, or on D at T or later.
        // Without a time it keeps every row from D on.
        if (f.saatIlk.isValid())
            y.ekle(QStringLiteral(" AND (TARIHI>:TARIH_ILK OR (TARIHI=:TARIH_ILK AND SAATI>=:SAAT_ILK))"),
                   QStringLiteral("SAAT_ILK"), f.saatIlk);
        else
            k.satirlar << QStringLiteral(" AND TARIHI>=:TARIH_ILK");
        // Added outside the branch because both forms use TARIH_ILK, the timed one twice under one
        // name.
        k.parametreler.append({QStringLiteral("TARIH_ILK"), f.tarihIlk});
    }
    if (f.tarihSon.isValid()) {
        if (f.saatSon.isValid())
            y.ekle(QStringLiteral(" AND (TARIHI<:TARIH_SON OR (TARIHI=:TARIH_SON AND SAATI<=:SAAT_SON))"),
                   QStringLiteral("SAAT_SON"), f.saatSon);
        else
            k.satirlar << QStringLiteral(" AND TARIHI<=:TARIH_SON");
        k.parametreler.append({QStringLiteral("TARIH_SON"), f.tarihSon});
    }
    return k;
}

QString SilmeIslemiAdi(const QString& islem)
{
    const QStringList& kodlar = SilmeIslemiKodlari();
    const int i = kodlar.indexOf(islem);
    // Index into the parallel label list; the empty code returns empty, not "Hepsi".
    return i >= 0 && !islem.isEmpty() ? SilmeIslemiSecenekleri()[i] : QString();
}

const QStringList& SilmeIslemiSecenekleri()
{
    static const QStringList s{QStringLiteral("Cari Hareket"), QStringLiteral("Kasa Hareket"), QStringLiteral("Fatura"),
                               QStringLiteral("Hepsi")};
    return s;
}

const QStringList& SilmeIslemiKodlari()
{
    static const QStringList s{QStringLiteral("CARIHR"), QStringLiteral("KASAHR"), QStringLiteral("FATURA"), QString()};
    return s;
}

namespace {

struct SiraKolonu {
    const char* baslik;
    const char* kolon;
};

// A sort choice is a position in this table. SilmeLoguSiralamalari lists the headings in the same
// order.
const SiraKolonu SiraKolonlari[] = {
    {"Tarihi", "TARIHI DESC, SAATI DESC"}, {"Personel", "ADI, SOYADI"},         {"Silme İşlemi", "ISLEM"},
    {"Açıklama", "ACIKLAMA"},              {"Bilgisayar Adı", "MAKINA_ADI"},     {"Kullanıcı Adı", "USERNAME"},
    {"Silinen İşlem Kodu", "KODU"},        {"Bil.Kodu", "BLKODU"},
};

// "TARIHI DESC, SAATI DESC" reversed is "TARIHI ASC, SAATI ASC".
QString sira(const SiraKolonu& s, bool ters)
{
    QStringList parcalar;
    // The column text must separate its parts with exactly ", ". Reversing "ADI, SOYADI" gives
    // "ADI DESC, SOYADI DESC".
    for (const QString& p : QString::fromLatin1(s.kolon).split(QStringLiteral(", "))) {
        const bool azalan = p.endsWith(QLatin1String(" DESC"));
        // Five characters strip the " DESC" suffix.
        const QString kolon = azalan ? p.left(p.size() - 5) : p;
        parcalar << kolon + ((azalan != ters) ? QStringLiteral(" DESC") : QString());
    }
    return parcalar.join(QStringLiteral(", "));
}

}  // namespace

const QStringList& SilmeLoguSiralamalari()
{
    // Built once, on first call, from the headings of SiraKolonlari.
    static const QStringList s = [] {
        QStringList l;
        for (const SiraKolonu& k : SiraKolonlari)
            l << QString::fromUtf8(k.baslik);
        return l;
    }();
    return s;
}

void SilmeLoguSorgusuKur(SqlDataset& sorgu, const SilmeLoguFiltresi& f, int siralama, bool ters)
{
    const SilmeLoguKosullari k = SilmeLoguKosullariniYaz(f);
    sorgu.close();
    sorgu.clearParams();
    // "WHERE BLKODU > 0" gives every condition line a base, so each can start with " AND".
    QStringList satirlar{
        QStringLiteral("SELECT DELETE_LOG.*,"),
        QStringLiteral("TRIM(COALESCE(ADI, '') || ' ' || COALESCE(SOYADI, '')) AS ADI_SOYADI_STR,"),
        QStringLiteral("CASE ISLEM WHEN 'CARIHR' THEN 'Cari Hareket' WHEN 'KASAHR' THEN 'Kasa Hareket'"
                       " WHEN 'FATURA' THEN 'Fatura' ELSE ISLEM END AS ISLEM_STR"),
        QStringLiteral("FROM DELETE_LOG"),
        QStringLiteral("WHERE BLKODU > 0")};
    satirlar << k.satirlar;
    // An out-of-range choice falls back to the first entry, the date and time, newest first.
    const int i = siralama >= 0 && siralama < int(std::size(SiraKolonlari)) ? siralama : 0;
    // BLKODU always comes last, so rows equal on the chosen columns still have a fixed order.
    satirlar << QStringLiteral("ORDER BY ") + sira(SiraKolonlari[i], ters) + QStringLiteral(", BLKODU");
    sorgu.sql() = satirlar;
    for (const auto& [ad, deger] : k.parametreler)
        sorgu.setParam(ad, deger);
}

// Returns the message to show; empty means the purge may go ahead.
QString SilmeLoguTemizlemeEngeli(bool filtrelendi, qint64 listelenen)
{
    if (!filtrelendi)
        return QStringLiteral("Silinecek loglar henüz listelenmedi.\r\nÖnce " "\"Filtrele\"" " ile silinecek logları "
                              "listeleyiniz.");
    if (listelenen <= 0)
        return QStringLiteral("Listelenmiş log bulunamadı.");
    return {};
}

int ListelenenLoglariSil(fb::Transaction& tr, const SilmeLoguFiltresi& f, qint64 enBuyukAnahtar)
{
    // No listed key means nothing is deleted and 0 is returned.
    if (enBuyukAnahtar <= 0)
        return 0;
    const SilmeLoguKosullari k = SilmeLoguKosullariniYaz(f);
    // The transaction is started only when it is not already active; committing is left to the
    // caller.
    if (!tr.isActive())
        tr.start();
    Query sil(tr);
    sil.sql() = QStringList{QStringLiteral("DELETE FROM DELETE_LOG"), QStringLiteral("WHERE BLKODU > 0")}
                << k.satirlar << QStringLiteral(" AND BLKODU<=:EN_BUYUK_ANAHTAR");
    for (const auto& [ad, deger] : k.parametreler)
        sil.setParam(ad, deger);
    sil.setParam(QStringLiteral("EN_BUYUK_ANAHTAR"), double(enBuyukAnahtar));
    return sil.execSql();
}

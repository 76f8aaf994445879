/*
 * Compares, for each account and currency, the sums of the CARIHR movements with the sums kept in
 * CARI_BAKIYE, and can rebuild the kept sums from the schema's rebuild commands. The two grouped
 * queries read in one transaction. The Database overloads run them in a Concurrency (snapshot)
 * transaction of their own, so both sides see the same database state. CariBakiyeDenetimi runs the
 * comparison, asks whether to rebuild, rebuilds and then compares again. CariBakiyeTopluYukleme
 * must be called twice around a bulk load: first to switch the trigger off, then to rebuild the
 * balances and switch it back on.
 */
#include "data/CariBakiyeOzeti.h"

#include "data/MesajServisi.h"
#include "data/VeritabaniSemasi.h"
#include "platform/firebird/Firebird.h"

#include <QHash>

#include <cmath>

namespace {

// Sums for one (account, currency) key. The zero defaults stand for a key that one side lacks.
struct Toplam {
    double borc = 0;
    double alacak = 0;
    qint64 adet = 0;
};

using Anahtar = QPair<qint64, QString>;

// Columns 0 to 4 are account, currency, debit, credit and count. The account and the count are
// read as doubles and converted. A group whose count is 0 is dropped, so a CARI_BAKIYE group with
// SUM(ADET) 0 matches a key that has no movements at all.
QHash<Anahtar, Toplam> oku(fb::Transaction& tr, const QString& sql)
{
    QHash<Anahtar, Toplam> t;
    fb::Statement st(tr, sql);
    st.execute();
    while (st.fetch()) {
        const Toplam x{st.value(2).toDouble(), st.value(3).toDouble(), qint64(st.value(4).toDouble())};
        if (x.adet != 0)
            t.insert({qint64(st.value(0).toDouble()), st.value(1).toString()}, x);
    }
    return t;
}

// Tolerance of 0.0001: 10.00005 and 10.0 agree, while 10.0002 and 10.0 differ.
bool ayni(double a, double b) { return std::fabs(a - b) < 0.0001; }

// Concurrency isolation gives a snapshot, so every statement in the transaction reads the same
// committed state.
fb::TransactionParams anlik()
{
    fb::TransactionParams p;
    p.isolation = fb::TransactionParams::Isolation::Concurrency;
    return p;
}

}  // namespace

QStringList CariBakiyeFarklari(fb::Transaction& tr, int sinir)
{
    // A transaction that is not active is started here and left open; the caller ends it.
    if (!tr.isActive())
        tr.start();
    const QHash<Anahtar, Toplam> hareketler = oku(tr, QStringLiteral(
        "SELECT BLCRKODU, PARABIRIMI, SUM(COALESCE(TUTAR_BRC, 0)), SUM(COALESCE(TUTAR_ALC, 0)), COUNT(*)\n"
        "FROM CARIHR\n"
        "WHERE BLCRKODU IS NOT NULL\n"
        "GROUP BY BLCRKODU, PARABIRIMI"));
    const QHash<Anahtar, Toplam> tutulan = oku(tr, QStringLiteral(
        "SELECT BLCRKODU, PARABIRIMI, SUM(TUTAR_BRC), SUM(TUTAR_ALC), SUM(ADET)\n"
        "FROM CARI_BAKIYE\n"
        "GROUP BY BLCRKODU, PARABIRIMI"));
    // Union of both key sets. Keys found only in the kept balances are appended, so a balance with
    // no movements behind it is reported too.
    QList<Anahtar> anahtarlar = hareketler.keys();
    for (auto it = tutulan.cbegin(); it != tutulan.cend(); ++it)
        if (!hareketler.contains(it.key()))
            anahtarlar << it.key();
    // Sorting by account and then by currency (QPair ordering) keeps the output order stable
    // between runs.
    std::sort(anahtarlar.begin(), anahtarlar.end());
    QStringList farklar;
    for (const Anahtar& a : std::as_const(anahtarlar)) {
        // value() returns a zero Toplam for a missing key. A key with movements but no kept row
        // therefore differs at least in its count (1 or more against 0).
        const Toplam h = hareketler.value(a), k = tutulan.value(a);
        if (ayni(h.borc, k.borc) && ayni(h.alacak, k.alacak) && h.adet == k.adet)
            continue;
        // The limit is checked only after equal keys are skipped, so only differing keys count. A
        // sinir of 0 gives an empty list even when differences exist.
        if (farklar.size() >= sinir)
            break;
        farklar << QStringLiteral("Cari %1 (%2): hareketlerde borç %3, alacak %4, %5 hareket; tutulan bakiyede "
                                  "borç %6, alacak %7, %8 hareket")
                       .arg(a.first)
                       .arg(a.second.isEmpty() ? QStringLiteral("para birimi yok") : a.second)
                       .arg(h.borc, 0, 'f', 2)
                       .arg(h.alacak, 0, 'f', 2)
                       .arg(h.adet)
                       .arg(k.borc, 0, 'f', 2)
                       .arg(k.alacak, 0, 'f', 2)
                       .arg(k.adet);
    }
    return farklar;
}

QStringList CariBakiyeFarklari(fb::Database& db, int sinir)
{
    // Commits after reading; nothing is written in this transaction.
    fb::Transaction tr(db, anlik());
    tr.start();
    QStringList farklar = CariBakiyeFarklari(tr, sinir);
    tr.commit();
    return farklar;
}

void CariBakiyeleriYenidenKur(fb::Database& db)
{
    fb::Transaction tr(db, anlik());
    tr.start();
    for (const QString& komut : VeritabaniSemasi::CariBakiyeYenidenKur())
        fb::execSql(tr, komut);
    tr.commit();
}

void CariBakiyeTopluYukleme(fb::Database& db, bool basliyor)
{
    auto tetikleyici = [&](bool etkin) {
        // Default transaction parameters; each switch is committed on its own.
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr, QStringLiteral("ALTER TRIGGER CARIHR_BAKIYE %1")
                            .arg(etkin ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
        tr.commit();
    };
    if (basliyor) {
        tetikleyici(false);
        return;
    }
    // The balances are rebuilt while the trigger is still off, and only then is it switched on.
    CariBakiyeleriYenidenKur(db);
    tetikleyici(true);
}

bool CariBakiyeDenetimi(fb::Database& db)
{
    const QString baslik = QStringLiteral("Cari Bakiye Denetimi");
    constexpr int EnCokSatir = 20;
    // Asks for 21 lines so that more than 20 differences (shown with "...") can be told apart from
    // exactly 20.
    const QStringList farklar = CariBakiyeFarklari(db, EnCokSatir + 1);
    MesajServisi& m = MesajServisi::aktif();
    if (farklar.isEmpty()) {
        m.goster(baslik, QStringLiteral("Cari bakiyeler hareketlerle aynı."), MesajTuru::Bilgi);
        return true;
    }
    const QString liste = QStringList(farklar.mid(0, EnCokSatir)).join(QLatin1Char('\n'))
                          + (farklar.size() > EnCokSatir ? QStringLiteral("\n...") : QString());
    const Dugme cevap = m.goster(baslik,
                                 QStringLiteral("Tutulan cari bakiyelerden bazıları hareketlerle aynı değil:\n%1\n\n"
                                                "Bakiyeler hareketlerden yeniden kurulsun mu?")
                                     .arg(liste),
                                 MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Hayir);
    if (cevap != Dugme::Evet)
        return false;
    CariBakiyeleriYenidenKur(db);
    // A limit of 1 is enough, because only whether any difference remains matters here.
    if (!CariBakiyeFarklari(db, 1).isEmpty()) {
        m.goster(baslik, QStringLiteral("Bakiyeler yeniden kuruldu, ancak denetim yine fark buldu. Başka bir iş "
                                        "istasyonu aynı anda hareket yazıyor olabilir; biraz sonra yeniden deneyin."),
                 MesajTuru::Uyari);
        return false;
    }
    m.goster(baslik, QStringLiteral("Cari bakiyeler hareketlerden yeniden kuruldu; hepsi hareketlerle aynı."),
             MesajTuru::Bilgi);
    return true;
}

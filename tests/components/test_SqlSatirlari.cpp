// Counting and totalling statements made from list statements: only real
// clauses go, filter lines stay whatever letters their values hold.
#include "data/SqlSatirlari.h"

#include <gtest/gtest.h>

namespace {

// Joins the lines with '|' so that each side of an EXPECT_EQ prints as a single string.
QString metin(const QStringList& satirlar) { return satirlar.join(QLatin1Char('|')); }

// One case: a name to stream on failure, the list statement as lines, the FROM text and key column
// passed to SayimCumlesi, and the lines expected back.
struct SayimDurumu {
    const char* ad;
    QStringList liste;
    QString tablolar;
    QString anahtar;
    QStringList beklenen;
};

// SayimCumlesi swaps the select part for COUNT(key) FROM tables. For example, "SELECT * FROM CARI"
// with key BLCRKODU becomes "SELECT COUNT(BLCRKODU) FROM CARI". It keeps the WHERE lines as they
// are.
TEST(SayimCumlesi, SiralamaVeGruplamaGiderFiltrelerKalir)
{
    // ORDER BY and GROUP BY clauses are cut, along with their continuation lines and any HAVING.
    // This holds whether they stand on their own line or trail a WHERE line. The same words inside
    // literals, quoted names, comments or a subquery stay. Even an empty list yields the COUNT
    // line.
    const SayimDurumu durumlar[] = {
        {"tek satır", {"SELECT * FROM DELETE_LOG"}, "DELETE_LOG", "BLKODU", {"SELECT COUNT(BLKODU) FROM DELETE_LOG"}},
        {"boş liste", {}, "DELETE_LOG", "BLKODU", {"SELECT COUNT(BLKODU) FROM DELETE_LOG"}},
        {"DESC geçen filtre değeri",
         {"SELECT * FROM DELETE_LOG", "WHERE BLKODU > 0", " AND UPPER(ACIKLAMA) LIKE UPPER('%DESCO%' )",
          "ORDER BY TARIHI DESC"},
         "DELETE_LOG",
         "BLKODU",
         {"SELECT COUNT(BLKODU) FROM DELETE_LOG", "WHERE BLKODU > 0", " AND UPPER(ACIKLAMA) LIKE UPPER('%DESCO%' )"}},
        {"sıralama birkaç satırda",
         {"SELECT * FROM CARI", "WHERE BLCRKODU>0", "ORDER BY ", " ADI DESC,", " SOYADI"},
         "CARI",
         "BLCRKODU",
         {"SELECT COUNT(BLCRKODU) FROM CARI", "WHERE BLCRKODU>0"}},
        {"WHERE satırının sonundaki sıralama",
         {"SELECT * FROM CARI", "WHERE BLCRKODU>0 ORDER BY ADI DESC"},
         "CARI",
         "BLCRKODU",
         {"SELECT COUNT(BLCRKODU) FROM CARI", "WHERE BLCRKODU>0"}},
        {"tek satırlık cümle koşulunu korur",
         {"SELECT * FROM CARI WHERE ADI='ORDER BY' order by ADI"},
         "CARI",
         "BLCRKODU",
         {"SELECT COUNT(BLCRKODU) FROM CARI WHERE ADI='ORDER BY'"}},
        {"değerde, tırnaklı adda ve yorumda geçen anahtar sözcükler",
         {"SELECT * FROM CARI", "WHERE ACIKLAMA LIKE '%ORDER BY X%'", " AND \"GROUP\" = 'It''s GROUP BY'",
          " AND ORDER_NO > 0 -- ORDER BY ADI"},
         "CARI",
         "BLCRKODU",
         {"SELECT COUNT(BLCRKODU) FROM CARI", "WHERE ACIKLAMA LIKE '%ORDER BY X%'", " AND \"GROUP\" = 'It''s GROUP BY'",
          " AND ORDER_NO > 0 -- ORDER BY ADI"}},
        {"alt sorgunun kendi sıralaması",
         {"SELECT ISLEM.* FROM ISLEM",
          "WHERE ISLEM.BLKODU = (SELECT BLISKODU FROM ISLEMDISACIKLAMA ORDER BY BLKODU ROWS 1)", "ORDER BY ISLEM.BLKODU"},
         "ISLEM",
         "ISLEM.BLKODU",
         {"SELECT COUNT(ISLEM.BLKODU) FROM ISLEM",
          "WHERE ISLEM.BLKODU = (SELECT BLISKODU FROM ISLEMDISACIKLAMA ORDER BY BLKODU ROWS 1)"}},
        {"gruplama devam satırları ve HAVING ile",
         {"SELECT CARI.BLCRKODU, SUM(TUTAR_BRC) FROM CARI,CARIHR", "WHERE CARIHR.BLCRKODU=CARI.BLCRKODU",
          "GROUP BY CARI.BLCRKODU,", " CARI.ADI", "HAVING SUM(TUTAR_BRC) <> 0", "ORDER BY CARI.ADI"},
         "CARI,CARIHR",
         "CARIHR.BLCHKODU",
         {"SELECT COUNT(CARIHR.BLCHKODU) FROM CARI,CARIHR", "WHERE CARIHR.BLCRKODU=CARI.BLCRKODU"}},
        {"satır sonları içeren girdiler",
         {"SELECT * FROM DELETE_LOG\r\nWHERE BLKODU<0\r\nORDER BY BLKODU"},
         "DELETE_LOG",
         "BLKODU",
         {"SELECT COUNT(BLKODU) FROM DELETE_LOG", "WHERE BLKODU<0"}},
    };
    // Streaming d.ad names the failing case, since all cases run inside one test.
    for (const SayimDurumu& d : durumlar)
        EXPECT_EQ(metin(SqlSatirlari::SayimCumlesi(d.liste, d.tablolar, d.anahtar)), metin(d.beklenen)) << d.ad;
}

// ToplamCumlesi puts the given select in place of the first line and drops only ORDER BY. It
// appends the extra line last, so the GROUP BY PARABIRIMI here follows the filter lines.
TEST(ToplamCumlesi, YalnizSiralamaGiderEkSatirSonaEklenir)
{
    const QStringList liste{"SELECT * FROM KASAHR", "WHERE BLKHKODU>0", " AND UPPER(ACIKLAMA) LIKE UPPER('DESC%' )",
                            "ORDER BY TARIHI DESC"};
    EXPECT_EQ(metin(SqlSatirlari::ToplamCumlesi(liste, "SELECT SUM(TUTAR_GELIR), SUM(TUTAR_GIDER), PARABIRIMI FROM KASAHR",
                                                "GROUP BY PARABIRIMI")),
              metin({"SELECT SUM(TUTAR_GELIR), SUM(TUTAR_GIDER), PARABIRIMI FROM KASAHR", "WHERE BLKHKODU>0",
                     " AND UPPER(ACIKLAMA) LIKE UPPER('DESC%' )", "GROUP BY PARABIRIMI"}));

    // A grouping of the list itself belongs to what is totalled: it stays.
    const QStringList gruplu{"SELECT PARABIRIMI, SUM(TUTARI) FROM KASAHR", "GROUP BY PARABIRIMI", "ORDER BY 1"};
    // With an empty extra line nothing is appended, and the list's own GROUP BY survives. It sits
    // right after the new select.
    EXPECT_EQ(metin(SqlSatirlari::ToplamCumlesi(gruplu, "SELECT COUNT(*) FROM KASAHR", "")),
              metin({"SELECT COUNT(*) FROM KASAHR", "GROUP BY PARABIRIMI"}));
}

}  // namespace

// The condition texts of the filter inputs, value by value.
#include "components/filter/FiltreKosulu.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

namespace {

using FT = TFilterType;
using UT = TOVFSQLUpperType;

// Defaults: sutVTSART upper-cases both the column and the value, no collation, and a string field.
// The cases show that sutVT upper-cases only the column, sutSART only the value, and sutYok
// neither.
struct MetinDurumu {
    const char* kolon;
    FT tip;
    const char* metin;
    const char* beklenen;
    UT upper = UT::sutVTSART;
    const char* collate = "";
    TFieldType alan = TFieldType::FtString;
};

TEST(FiltreKosulu, MetinDegerleri)
{
    // Comma or line-break pieces are ORed. NOT LIKE and <> pieces are ANDed instead, and for
    // strings each NOT LIKE gets "OR ... IS NULL". ftLike1 appends %, ftLike2 wraps the value in
    // %...%, and a collation goes inside the value's UPPER. A blank column or blank-only pieces
    // give an empty string.
    const MetinDurumu durumlar[] = {
        {"ADI", FT::ftLike1, "ali", " AND UPPER(ADI) LIKE UPPER('ali%' )"},
        {"ACIKLAMA", FT::ftLike2, "abc,def",
         " AND (UPPER(ACIKLAMA) LIKE UPPER('%abc%' ) OR UPPER(ACIKLAMA) LIKE UPPER('%def%' ))"},
        {"ADI", FT::ftNotLike1, "a,b",
         " AND ((UPPER(ADI) NOT LIKE UPPER('a%' ) OR UPPER(ADI) IS NULL) AND "
         "(UPPER(ADI) NOT LIKE UPPER('b%' ) OR UPPER(ADI) IS NULL))"},
        {"USERNAME", FT::ftEsit, "SYSDBA", " AND UPPER(USERNAME)=UPPER('SYSDBA' )"},
        {"USERNAME", FT::ftEsit, "SYSDBA", " AND UPPER(USERNAME)=UPPER('SYSDBA'  COLLATE PXW_TURK)", UT::sutVTSART,
         "PXW_TURK"},
        {"CARIHR.ISLEM_TURU", FT::ftLike2, "Fatura", " AND CARIHR.ISLEM_TURU LIKE '%Fatura%'", UT::sutYok},
        {"ADI", FT::ftEsit, "ali", " AND UPPER(ADI)='ali'", UT::sutVT},
        {"ADI", FT::ftEsit, "ali", " AND ADI=UPPER('ali' )", UT::sutSART},
        // Pieces keep their blanks; blank pieces are dropped.
        {"ADI", FT::ftEsit, " ali ", " AND UPPER(ADI)=UPPER(' ali ' )"},
        {"ADI", FT::ftEsit, ",, ,", ""},
        {"   ", FT::ftEsit, "ali", ""},
        // Null tests ignore the text and never upper-case.
        {"ACIKLAMA", FT::ftIsNull, "", " AND ACIKLAMA IS NULL"},
        {"ACIKLAMA", FT::ftIsNotNull, "x", " AND ACIKLAMA IS NOT NULL"},
        // Apostrophes are doubled, Turkish letters and markers stay as typed.
        {"SOYADI", FT::ftEsit, "O'Brien", " AND UPPER(SOYADI)=UPPER('O''Brien' )"},
        {"ADI", FT::ftLike1, "Şükrü İğdır", " AND UPPER(ADI) LIKE UPPER('Şükrü İğdır%' )"},
        {"ADI", FT::ftEsit, "v3%cv1", " AND UPPER(ADI)=UPPER('v3%cv1' )"},
        // Line breaks separate values like the separator.
        {"ADI", FT::ftEsit, "ali\r\nveli\n", " AND (UPPER(ADI)=UPPER('ali' ) OR UPPER(ADI)=UPPER('veli' ))"},
        // Whole numbers.
        {"BLKODU", FT::ftBuyukEsit, "10", " AND BLKODU>=10", UT::sutVTSART, "", TFieldType::ftInteger},
        {"BLKODU", FT::ftEsit, "1,5,9", " AND (BLKODU=1 OR BLKODU=5 OR BLKODU=9)", UT::sutVTSART, "",
         TFieldType::ftInteger},
        {"BLKODU", FT::ftEsitDegil, "1,5,9", " AND (BLKODU<>1 AND BLKODU<>5 AND BLKODU<>9)", UT::sutVTSART, "",
         TFieldType::ftInteger},
        {"BLKODU", FT::ftLike1, "12", " AND BLKODU LIKE '12%'", UT::sutVTSART, "", TFieldType::ftInteger},
        {"BLKODU", FT::ftNotLike2, "12", " AND BLKODU NOT LIKE '%12%'", UT::sutVTSART, "", TFieldType::ftInteger},
        {"BLKODU", FT::ftIsNull, "abc", " AND BLKODU IS NULL", UT::sutVTSART, "", TFieldType::ftInteger},
    };
    // Settings are built fresh for each case, and the input text names a failure.
    for (const MetinDurumu& d : durumlar) {
        MetinKosulAyari a;
        a.kolon = QString::fromUtf8(d.kolon);
        a.filtreTipi = d.tip;
        a.upperTipi = d.upper;
        a.collate = QString::fromUtf8(d.collate);
        a.alanTipi = d.alan;
        EXPECT_EQ(MetinKosulu(a, QString::fromUtf8(d.metin)), QString::fromUtf8(d.beklenen)) << d.metin;
    }
}

// For an integer field, any piece that is not plain digits throws FiltreDegerHatasi. This covers
// spaces, letters, a sign, a decimal point and digits of another script. ADD_FAILURE is reached
// only when no throw happens.
TEST(FiltreKosulu, SayiAlaniRakamDisiniReddeder)
{
    MetinKosulAyari a;
    a.kolon = QStringLiteral("BLKODU");
    a.alanTipi = TFieldType::ftInteger;
    for (const char* metin : {"1 OR 1=1", "12a", "5,x", "-3", "1.5", "١٢"}) {
        try {
            MetinKosulu(a, QString::fromUtf8(metin));
            ADD_FAILURE() << metin << " kabul edildi";
        } catch (const FiltreDegerHatasi& h) {
            EXPECT_TRUE(h.mesaj().contains(QStringLiteral("yalnızca rakam"))) << h.mesaj().toStdString();
        }
    }
}

// %v or %V takes the typed text, and %c or %C takes " COLLATE <collation>". Inside a template
// literal, apostrophes are doubled and a typed "%c" stays text. A bare %v gets quotes of its own,
// and CR LF becomes two spaces. In "'%%v%'" only the second % starts the marker, which gives '%a
// b%'.
TEST(FiltreKosulu, Sablonlar)
{
    const struct {
        const char* sablon;
        const char* metin;
        const char* beklenen;
    } durumlar[] = {
        {"ADI LIKE '%v%'", "Ali", " ADI LIKE 'Ali%'"},
        {"UPPER(ADI%c) = UPPER('%V'%C)", "ali", " UPPER(ADI COLLATE PXW_TURK) = UPPER('ali' COLLATE PXW_TURK)"},
        // The typed text cannot leave the literal, nor be read as a marker.
        {"ADI = '%v'", "x' OR 'a'='a", " ADI = 'x'' OR ''a''=''a'"},
        {"ADI = '%v'", "%c%v", " ADI = '%c%v'"},
        // Outside the template's literal the text becomes a literal of its own.
        {"KODU=%v", "1 OR 1=1", " KODU='1 OR 1=1'"},
        {"ACIKLAMA LIKE '%%v%' AND ADI<>'it''s'", "a\r\nb", " ACIKLAMA LIKE '%a  b%' AND ADI<>'it''s'"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SablonKosulu(QString::fromUtf8(d.sablon), QString::fromUtf8(d.metin), QStringLiteral("PXW_TURK")),
                  QString::fromUtf8(d.beklenen))
            << d.sablon;
}

// Dates are day.month-abbreviation.year and times are H.M.S, with no zero padding in either.
TEST(FiltreKosulu, TarihVeSaatYazimi)
{
    EXPECT_EQ(SqlTarihi(QDate(2010, 1, 5)), QStringLiteral("5.Jan.2010"));
    EXPECT_EQ(SqlTarihi(QDate(2024, 12, 31)), QStringLiteral("31.Dec.2024"));
    EXPECT_EQ(SqlSaati(QTime(14, 5)), QStringLiteral("14.5.0"));
    EXPECT_EQ(SqlSaati(QTime(0, 0, 9)), QStringLiteral("0.0.9"));
}

// Strings are offered all twelve filter types. Integers get the eight comparison and null types,
// in the order the number dialog lists them.
TEST(FiltreKosulu, DuzenlemeListeleri)
{
    EXPECT_EQ(FiltreTipleri(TFieldType::FtString).size(), 12);
    QStringList sayiMetinleri;
    for (TFilterType t : FiltreTipleri(TFieldType::ftInteger))
        sayiMetinleri << FiltreTipiMetni(t);
    EXPECT_EQ(sayiMetinleri.join(QLatin1Char('|')), QStringLiteral("=|<|>|<>|<=|>=|IS NULL|IS NOT NULL"));
    EXPECT_EQ(FiltreTipiMetni(TFilterType::ftNotLike2), QStringLiteral("NOT LIKE %%"));
}

}  // namespace

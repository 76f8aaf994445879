#include "data/UpdateKontrol.h"

#include "data/VeritabaniSemasi.h"
#include "platform/firebird/Firebird.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

// How the scripts are run
// -----------------------
// A probe that fails means "this script is missing", but a probe that succeeds
// does not prove that the whole script is there: older program versions kept
// the statements that ran before a failing one, so a database may hold a
// script's probe column without the rest of that script. Such a database would
// never be repaired by probes alone. Every statement that adds or changes an
// object is therefore checked against the system tables on every run, whatever
// the probe said, and run only when its object is missing. The checks read one
// snapshot of the system tables per run, so a complete database costs nothing
// but the probes and a handful of catalogue queries: no statement is executed.
//
// Data statements are the other half. They give the columns a script adds
// their starting values, and must not overwrite what users have entered since
// the column was added, so an UPDATE of a script sets only the columns the
// same run added (and is left out when it added none), and "SET GENERATOR"
// only starts a generator the same run created. Statements the runner cannot
// check run only when the probe failed, as before.
//
// The first failing statement ends its script's schema changes: what ran before
// it is committed, and the starting values of the columns it added are still
// written after the commit point, so the next login only has to add the rest.
// A failing data statement ends the script. Each failure is written to the
// error log. Every script is committed on its own, so a commit that the server
// refuses (a unique key over duplicate values is only checked at commit)
// undoes that one script and nothing else.

namespace {

// ---------------------------------------------------------------- the scripts

QString metin(int genislik) { return QStringLiteral("VARCHAR(%1) CHARACTER SET WIN1254").arg(genislik); }

// The columns the scripts add sort and compare in Turkish dictionary order.
QString metinTr(int genislik) { return metin(genislik) + QStringLiteral(" COLLATE PXW_TURK"); }

const QString Cift = QStringLiteral("DOUBLE PRECISION");
const QString Anahtar = QStringLiteral("DOUBLE PRECISION NOT NULL PRIMARY KEY");
const QString Tarih = QStringLiteral("DATE");
const QString Saat = QStringLiteral("TIME");
const QString Bayrak = metinTr(1);
const QString Metin = metinTr(20);

QString ekle(const QString& tablo, const QString& kolon, const QString& tur)
{
    return QStringLiteral("ALTER TABLE %1 ADD %2 %3;").arg(tablo, kolon, tur);
}

QString tablo(const QString& ad, const QStringList& kolonlar)
{
    return QStringLiteral("CREATE TABLE %1 (%2);").arg(ad, kolonlar.join(QStringLiteral(", ")));
}

QString kolon(const QString& ad, const QString& tur) { return ad + QLatin1Char(' ') + tur; }

QString uretec(const QString& ad) { return QStringLiteral("CREATE GENERATOR %1;").arg(ad); }

// Widening keeps the column's character set and collation.
QString genislet(const QString& tablo, const QString& kolon, int genislik)
{
    return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3;").arg(tablo, kolon, metin(genislik));
}

QString tekil(const QString& tablo, const QString& kolonlar)
{
    return QStringLiteral("ALTER TABLE %1 ADD UNIQUE (%2);").arg(tablo, kolonlar);
}

// One tooth chart: prefix + half-jaw stem + position 1..8.
QStringList disKolonlari(const QString& onEk)
{
    QStringList k;
    for (const char* kok : {"SOLUST", "SOLALT", "SAGUST", "SAGALT"})
        for (int sira = 1; sira <= 8; ++sira)
            k << onEk + QLatin1String(kok) + QString::number(sira);
    return k;
}

// The newer try-in stages: arrival and departure date and time, "went" flag.
QList<QPair<QString, QString>> provaAsamasi(const QString& onEk)
{
    return {{onEk + QStringLiteral("GELISTARIHI"), Tarih},
            {onEk + QStringLiteral("GELISSAATI"), Saat},
            {onEk + QStringLiteral("GIDISTARIHI"), Tarih},
            {onEk + QStringLiteral("GIDISSAATI"), Saat},
            {onEk + QStringLiteral("GITTI"), Bayrak}};
}

QString sifirla(const QString& tablo, const QStringList& kolonlar)
{
    QStringList atamalar;
    for (const QString& k : kolonlar)
        atamalar << k + QStringLiteral(" = '0'");
    return QStringLiteral("UPDATE %1 SET %2;").arg(tablo, atamalar.join(QStringLiteral(", ")));
}

UpdateScript script1()
{
    return {QStringLiteral("MemoUpdate_02_02"),
            {QStringLiteral("SELECT KAYITSAATI FROM ISLEM;"), ekle("ISLEM", "KAYITSAATI", Saat),
             ekle("ISLEM", "ISLEMBITISSAATI", Saat)}};
}

UpdateScript script2()
{
    QStringList s{QStringLiteral("SELECT DOLARKUR FROM AYAR;"),
                  ekle("ISLEMSABIT", "KDVORANI", Cift),
                  ekle("AYAR", "DOLARKUR", Cift),
                  ekle("AYAR", "EUROKUR", Cift),
                  ekle("AYAR", "FTOTONO", Bayrak),
                  ekle("AYAR", "FTNO", Cift),
                  ekle("AYAR", "FTBASSAYI", Metin),
                  ekle("AYAR", "FTBASEK", metinTr(10)),
                  ekle("AYAR", "FTSONEK", metinTr(10)),
                  ekle("ISLEM_DETAY", "KDV", Cift),
                  ekle("ISLEM", "FATURALANDI", Bayrak),
                  tablo("FATURA", {kolon("BLKODU", Anahtar)})};
    const QList<QPair<QString, QString>> fatura{
        {"BLCRKODU", Cift},
        {"CARIKODU", metinTr(30)},
        {"TICARI_UNVANI", metinTr(75)},
        {"ADI_SOYADI", metinTr(40)},
        {"VERGI_NO", Metin},
        {"VERGI_DAIRESI", Metin},
        {"TEL1", Metin},
        {"FAKS", Metin},
        {"ADRESI", metinTr(120)},
        {"ILI", metinTr(25)},
        {"ILCESI", metinTr(25)},
        {"OZEL_KODU", Metin},
        {"FATURA_NO", metin(30) + QStringLiteral(" NOT NULL COLLATE PXW_TURK")},
        {"TARIHI", Tarih + QStringLiteral(" NOT NULL")},
        {"SAATI", Saat},
        {"KDV_ORANI", Cift},
        {"EKBILGI_1", metinTr(50)},
        {"EKBILGI_2", metinTr(50)},
        {"ARATOPLAM", Cift},
        {"TOPLAM_KDV", Cift},
        {"TOPLAM_GENEL", Cift},
        {"KAYDEDEN", Metin},
        {"DEGISTIREN", Metin},
        {"DOLARKUR", Cift},
        {"EUROKUR", Cift},
        {"ACIKLAMA", metinTr(300)}};
    for (const auto& [ad, tur] : fatura)
        s << ekle("FATURA", ad, tur);
    s << tablo("FATURAHR", {kolon("BLKODU", Anahtar)});
    const QList<QPair<QString, QString>> faturaHr{
        {"BLFTKODU", Cift},   {"CINSI", metinTr(100)},      {"MIKTAR", Cift},
        {"BIRIM", metinTr(10)}, {"FIYAT", Cift},            {"PARABIRIMI", metinTr(10)},
        {"TUTARI", Cift},     {"KDVORANI", Cift},           {"KPBKARSILIK", Cift},
        {"ACIKLAMA", metinTr(100)}};
    for (const auto& [ad, tur] : faturaHr)
        s << ekle("FATURAHR", ad, tur);
    s << uretec("FATURA_GEN") << uretec("FATURAHR_GEN") << uretec("FATURAKODU_GEN");
    return {QStringLiteral("Memo30301"), s};
}

UpdateScript script3()
{
    return {QStringLiteral("Memo30303"),
            {QStringLiteral("SELECT KULLANILANFIYAT  FROM CARI;"), ekle("CARI", "KULLANILANFIYAT", "INTEGER"),
             ekle("ISLEMSABIT", "FIYAT_2", Cift), ekle("ISLEMSABIT", "FIYAT_3", Cift),
             ekle("ISLEMSABIT", "FIYAT_4", Cift), ekle("ISLEMSABIT", "FIYAT_5", Cift),
             ekle("ISLEM_DETAY", "PERSONEL_KODU", metinTr(25))}};
}

UpdateScript script4()
{
    return {QStringLiteral("Memo30304"),
            {QStringLiteral("SELECT KDVDURUM FROM FATURA;"), ekle("FATURA", "KDVDURUM", Bayrak),
             ekle("AYAR", "FTKDV", Bayrak), ekle("ISLEM_DETAY", "TARIH", Tarih), QStringLiteral("***"),
             QStringLiteral("UPDATE FATURA SET KDVDURUM=1 WHERE KDVDURUM IS NULL;"),
             QStringLiteral("UPDATE AYAR SET FTKDV=1 WHERE FTKDV IS NULL;")}};
}

UpdateScript script5()
{
    return {QStringLiteral("Memo030306"),
            {QStringLiteral("SELECT ALT_GRUBU FROM CARI;"), ekle("CARI", "ALT_GRUBU", metinTr(25)),
             tablo("CARIGRUP_ALT", {kolon("BLKODU", Cift + QStringLiteral(" NOT NULL")),
                                    kolon("GRUP_ADI", metinTr(25)), kolon("ANAGRUP_ADI", metinTr(25)),
                                    kolon("ACIKLAMA", metinTr(100))}),
             QStringLiteral("ALTER TABLE CARIGRUP_ALT ADD PRIMARY KEY (BLKODU);"),
             genislet("ISLEM", "ACIKLAMA", 250), uretec("CARIGRUP_ALT_GEN")}};
}

UpdateScript script6()
{
    return {QStringLiteral("Memo3030901"),
            {QStringLiteral("SELECT ISLEMKODU FROM ISLEM_DETAY;"), ekle("ISLEM_DETAY", "ISLEMKODU", metinTr(30))}};
}

UpdateScript script7()
{
    QStringList s{QStringLiteral("SELECT GRUP FROM ISLEMSABIT;"), ekle("ISLEMSABIT", "GRUP", Metin)};
    // The period-analysis functions are stored PSQL functions; CREATE OR ALTER
    // also replaces an external-library declaration of the same name that a
    // database of the older program brings along (no such library is loaded).
    static const QString yeni = QStringLiteral("CREATE FUNCTION ");
    for (QString komut : VeritabaniSemasi::AnalizFonksiyonlari()) {
        if (komut.startsWith(yeni))
            komut.replace(0, yeni.size(), QStringLiteral("CREATE OR ALTER FUNCTION "));
        s << komut;
    }
    return {QStringLiteral("Memo1"), s};
}

UpdateScript script8()
{
    QStringList s{QStringLiteral("SELECT BLSKKODU FROM STOK;")};
    s << tablo("STOK", {kolon("BLSKKODU", Anahtar), kolon("STOK_KODU", metinTr(30)),
                        kolon("STOK_ADI", metinTr(120)), kolon("BIRIMI", Metin), kolon("SATIS_FIYATI", Cift),
                        kolon("KDV_ORANI", Cift), kolon("GRUBU", metinTr(50)), kolon("ALT_GRUBU", metinTr(50)),
                        kolon("KALITE", metinTr(30)), kolon("KAYIT_TARIHI", Tarih),
                        kolon("DEGISTIRME_TARIHI", Tarih), kolon("KAYDEDEN", Metin), kolon("DEGISTIREN", Metin),
                        kolon("PARABIRIMI", metinTr(10))});
    s << uretec("STOK_GEN");
    s << tablo("STOK_HR",
               {kolon("BLSHKODU", Anahtar), kolon("BLMASKODU", Cift), kolon("BLCRKODU", Cift),
                kolon("BLSTKODU", Cift), kolon("BLFTKODU", Cift), kolon("STOK_KODU", metinTr(30)),
                kolon("STOK_ADI", metinTr(120)), kolon("GIREN", Cift), kolon("CIKAN", Cift),
                kolon("MIKTAR", QStringLiteral("FLOAT")), kolon("ISLEM_TURU", Bayrak), kolon("FIYAT", Cift),
                kolon("KDV_ORANI", Cift), kolon("ARA_TUTAR", Cift), kolon("TOPLAM_TUTAR", Cift),
                kolon("KURTUTARI", Cift), kolon("PARABIRIMI", metinTr(10)), kolon("BIRIMI", Metin),
                kolon("ACIKLAMA", metinTr(100)), kolon("OZELKODU", metinTr(50)), kolon("EVRAKNO", Metin),
                kolon("EVRAKTURU", metinTr(12)), kolon("KAYIT_TARIHI", Tarih), kolon("KAYDEDEN", Metin),
                kolon("DUZENLEYEN", Metin)});
    s << tablo("STOKGRUP", {kolon("BLSTKODU", Anahtar), kolon("GRUP_ADI", metinTr(25)),
                            kolon("ACIKLAMA", metinTr(100))});
    s << tablo("STOKALTGRUP", {kolon("BLKODU", Anahtar), kolon("GRUP_ADI", metinTr(25)),
                               kolon("ANAGRUP_ADI", metinTr(25)), kolon("ACIKLAMA", metinTr(100))});
    s << ekle("AYAR", "STOKKODU", Cift) << ekle("AYAR", "STOKOTOMATIK", Bayrak)
      << ekle("AYAR", "STOKKODUBASI", metinTr(10)) << ekle("AYAR", "STOKKODUSON", metinTr(10))
      << ekle("AYAR", "STOKBASAMAK", Metin) << ekle("AYAR", "STOKALISFATURASI", Bayrak);
    s << ekle("FATURA", "ALISFATURASI", Bayrak) << ekle("CARIHR", "BLFTKODU", Cift)
      << ekle("FATURAHR", "BLSTKODU", Cift) << ekle("ISLEM", "HASTATCNO", metinTr(11));
    s << genislet("ISLEM", "ACIKLAMA", 400);
    s << tablo("ISLEMDISACIKLAMA", {kolon("BLKODU", Anahtar), kolon("BLISKODU", Cift), kolon("ISLEMDIS", Metin),
                                    kolon("ACIKLAMA", metinTr(300))});
    const QStringList iskelet = disKolonlari(QStringLiteral("ISKELET"));
    const QStringList dis = disKolonlari(QStringLiteral("DIS"));
    for (const QString& k : iskelet + dis)
        s << ekle("ISLEM", k, Bayrak);
    for (const QString& onEk : {QStringLiteral("ISGELET"), QStringLiteral("DIS")})
        for (const auto& [ad, tur] : provaAsamasi(onEk))
            s << ekle("ISLEM", ad, tur);
    s << uretec("STOKKODU_GEN") << uretec("STOKGRUP_GEN") << uretec("STOK_HR_GEN") << uretec("STOKALTGRUP_GEN")
      << uretec("ISLEMDISACIKLAMA_GEN");
    s << QStringLiteral("***");
    s << QStringLiteral("UPDATE FATURA SET ALISFATURASI = 0;")
      << QStringLiteral("UPDATE AYAR SET STOKALISFATURASI = 0;")
      << sifirla("ISLEM", iskelet + QStringList{QStringLiteral("ISGELETGITTI")})
      << sifirla("ISLEM", dis + QStringList{QStringLiteral("DISGITTI")});
    return {QStringLiteral("Memo3031201"), s};
}

UpdateScript script9()
{
    return {QStringLiteral("Memo3031301"),
            {QStringLiteral("SELECT TCKIMLIKKONTROL FROM AYAR;"), ekle("AYAR", "TCKIMLIKKONTROL", Bayrak),
             QStringLiteral("***"), QStringLiteral("UPDATE AYAR SET TCKIMLIKKONTROL='1';")}};
}

UpdateScript script10()
{
    return {QStringLiteral("Update01"),
            {QStringLiteral("SELECT * FROM DELETE_LOG;"),
             tablo("DELETE_LOG",
                   {kolon("BLKODU", Cift + QStringLiteral(" NOT NULL")), kolon("USERNAME", Metin),
                    kolon("ADI", Metin), kolon("SOYADI", Metin), kolon("MAKINA_ADI", Metin), kolon("TARIHI", Tarih),
                    kolon("SAATI", Saat), kolon("KODU", metinTr(30)), kolon("TABLO", metinTr(15)),
                    kolon("ACIKLAMA", metinTr(150)), kolon("ISLEM", metinTr(50))}),
             QStringLiteral("ALTER TABLE DELETE_LOG ADD PRIMARY KEY (BLKODU);"), ekle("AYAR", "SATISEK", Bayrak),
             uretec("DELETE_LOG_GEN"), QStringLiteral("SET GENERATOR DELETE_LOG_GEN TO 1;"),
             QStringLiteral("CREATE INDEX CRHR_ENTEGRASYON ON CARIHR (ENTEGRASYON);"), QStringLiteral("***"),
             QStringLiteral("UPDATE AYAR SET SATISEK='1'")}};
}

UpdateScript script11()
{
    return {QStringLiteral("Update02"),
            {QStringLiteral("SET GENERATOR UPDATEGEN001 TO 1;"), uretec("UPDATEGEN001")}};
}

UpdateScript script12()
{
    return {QStringLiteral("Update03"),
            {QStringLiteral("SELECT OTOFATURA FROM FATURA;"), ekle("FATURA", "OTOFATURA", "SMALLINT")}};
}

// This build's own step: the authorised user's password verifier; the columns
// a new database makes wider than the older program did (they hold copies of
// wider columns, a job key of eight digits no longer overflows the job posting
// link, host names reach 64 characters); the unique names the error handler
// reports by column.
UpdateScript script13()
{
    QStringList s{QStringLiteral("SELECT BLKODU FROM YETKILI_SIFRE;")};
    s << VeritabaniSemasi::YetkiliSifreSemasi();
    s << genislet("CARIHR", "ENTEGRASYON", 20) << genislet("KASAHR", "GRUBU", 25)
      << genislet("KASAHR", "EVRAK_NO", 30) << genislet("STOK_HR", "EVRAKNO", 30)
      << genislet("FATURA", "TICARI_UNVANI", 80) << genislet("FATURA", "ADI_SOYADI", 51)
      << genislet("FATURA", "VERGI_DAIRESI", 30) << genislet("FATURA", "ADRESI", 150)
      << genislet("FATURAHR", "BIRIM", 20) << genislet("DELETE_LOG", "MAKINA_ADI", 64);
    s << tekil("CARI", "CARIKODU") << tekil("CARIGRUP", "GRUP_ADI")
      << tekil("CARIGRUP_ALT", "GRUP_ADI, ANAGRUP_ADI") << tekil("KASAGRUP", "GRUP_ADI")
      << tekil("STOKGRUP", "GRUP_ADI") << tekil("STOKALTGRUP", "GRUP_ADI, ANAGRUP_ADI")
      << tekil("PERSONEL", "USERNAME");
    return {QStringLiteral("Update04"), s};
}

// A plan naming an index fails while the index is missing: the probe of the
// index scripts (the condition on the index's first column).
QString indeksYoklamasi(const QString& indeksKomutu)
{
    static const QRegularExpression re(QStringLiteral(R"(^CREATE INDEX (\w+) ON (\w+) \((\w+)[,)])"));
    const QRegularExpressionMatch m = re.match(indeksKomutu);
    return QStringLiteral("SELECT FIRST 0 1 FROM %1 WHERE %3 = 0 PLAN (%1 INDEX (%2));")
        .arg(m.captured(2), m.captured(1), m.captured(3));
}

UpdateScript indeksScripti(const QString& ad, const QStringList& indeksler)
{
    QStringList s{indeksYoklamasi(indeksler.last())};
    for (const QString& i : indeksler)
        s << i + QLatin1Char(';');
    return {ad, s};
}

// The indexes that keep a laboratory with millions of movements quick.
UpdateScript script14() { return indeksScripti(QStringLiteral("Update05"), VeritabaniSemasi::DentalIndeksleri()); }

// The stock movement list reads one card's movements by their own card key.
UpdateScript scriptUpdate11()
{
    return indeksScripti(QStringLiteral("Update11"), VeritabaniSemasi::StokHareketIndeksleri());
}

// Takes back from every user what staff may no longer hold: any generator
// (keys come through SIRADAKI_DEGER), and on the tables whose staff rights are
// fixed, everything but reading them and adding to the deletion log (reading
// the staff table itself goes with Update07). The next save of a staff card
// writes the same.
QString personelYetkileriniDaralt(bool dental)
{
    QString blok = QStringLiteral(
        "EXECUTE BLOCK AS\n"
        "DECLARE KULLANICI VARCHAR(63);\n"
        "DECLARE NESNE VARCHAR(63);\n"
        "BEGIN\n"
        "  FOR SELECT DISTINCT TRIM(RDB$USER), TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES\n"
        "      WHERE RDB$USER_TYPE = 8 AND RDB$OBJECT_TYPE = 14\n"
        "      AND RDB$USER NOT IN ('SYSDBA', 'PUBLIC') AND RDB$USER <> CURRENT_USER\n"
        "      INTO :KULLANICI, :NESNE DO\n"
        "    EXECUTE STATEMENT 'REVOKE USAGE ON GENERATOR \"' || REPLACE(NESNE, '\"', '\"\"') ||\n"
        "      '\" FROM \"' || REPLACE(KULLANICI, '\"', '\"\"') || '\"';\n");
    if (dental)
        blok += QStringLiteral(
            "  FOR SELECT DISTINCT TRIM(RDB$USER) FROM RDB$USER_PRIVILEGES\n"
            "      WHERE RDB$USER_TYPE = 8 AND RDB$OBJECT_TYPE = 0\n"
            "      AND RDB$RELATION_NAME IN ('PERSONEL', 'DELETE_LOG', 'YETKILI_SIFRE')\n"
            "      AND RDB$USER NOT IN ('SYSDBA', 'PUBLIC') AND RDB$USER <> CURRENT_USER\n"
            "      AND RDB$USER NOT IN (SELECT RDB$OWNER_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PERSONEL')\n"
            "      INTO :KULLANICI DO\n"
            "  BEGIN\n"
            "    KULLANICI = '\"' || REPLACE(KULLANICI, '\"', '\"\"') || '\"';\n"
            "    EXECUTE STATEMENT 'REVOKE INSERT, UPDATE, DELETE ON PERSONEL FROM ' || KULLANICI;\n"
            "    EXECUTE STATEMENT 'REVOKE UPDATE, DELETE ON DELETE_LOG FROM ' || KULLANICI;\n"
            "    EXECUTE STATEMENT 'REVOKE SELECT, INSERT, UPDATE, DELETE ON YETKILI_SIFRE FROM ' || KULLANICI;\n"
            "  END\n");
    return blok + QStringLiteral("END");
}

// Keys and numbers through the forward-only procedure; staff without
// generator rights and without the rights they must never hold.
UpdateScript script15()
{
    QStringList s{QStringLiteral("SELECT DEGER FROM SIRADAKI_DEGER('', 1);")};
    // The procedure names every key generator: one that an earlier script
    // could not make yet is made here (left out where it exists), so that
    // the procedure never waits for another script.
    for (const QString& g : VeritabaniSemasi::DentalAnahtarUretecleri())
        s << uretec(g);
    // The procedure as this step made it (steps up to 1000); Update13 narrows it.
    s << VeritabaniSemasi::AnahtarYordami(VeritabaniSemasi::DentalAnahtarUretecleri(), 1000);
    s << personelYetkileriniDaralt(true);
    return {QStringLiteral("Update06"), s};
}

// Staff read the names of the staff table through a view instead of the
// table, and list and add to the deletion log, nothing more (Update06 of an
// earlier version took listing away). Every staff user is found by the
// rights he holds on either table.
UpdateScript script16()
{
    const QString blok = QStringLiteral(
        "EXECUTE BLOCK AS\n"
        "DECLARE KULLANICI VARCHAR(63);\n"
        "BEGIN\n"
        "  FOR SELECT DISTINCT TRIM(RDB$USER) FROM RDB$USER_PRIVILEGES\n"
        "      WHERE RDB$USER_TYPE = 8 AND RDB$OBJECT_TYPE = 0\n"
        "      AND RDB$RELATION_NAME IN ('PERSONEL', 'DELETE_LOG')\n"
        "      AND RDB$USER NOT IN ('SYSDBA', 'PUBLIC') AND RDB$USER <> CURRENT_USER\n"
        "      AND RDB$USER NOT IN (SELECT RDB$OWNER_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PERSONEL')\n"
        "      INTO :KULLANICI DO\n"
        "  BEGIN\n"
        "    KULLANICI = '\"' || REPLACE(KULLANICI, '\"', '\"\"') || '\"';\n"
        "    EXECUTE STATEMENT 'REVOKE ALL ON PERSONEL FROM ' || KULLANICI;\n"
        "    EXECUTE STATEMENT 'GRANT SELECT ON PERSONEL_ADLARI TO ' || KULLANICI;\n"
        "    EXECUTE STATEMENT 'REVOKE ALL ON DELETE_LOG FROM ' || KULLANICI;\n"
        "    EXECUTE STATEMENT 'GRANT SELECT, INSERT ON DELETE_LOG TO ' || KULLANICI;\n"
        "  END\n"
        "END");
    return {QStringLiteral("Update07"), {QStringLiteral("SELECT USERNAME FROM PERSONEL_ADLARI;"),
                                         VeritabaniSemasi::PersonelAdlariGorunumu(), blok}};
}

// The balances kept per doctor and currency by the database, and the indexes
// that read one doctor's movements and jobs in date order. The balances are
// filled from the movements after the commit point, once the trigger keeps
// them: every statement before it runs again (or is left out) until the
// reading procedure, made last, is there.
UpdateScript script17()
{
    QStringList s{QStringLiteral("SELECT FIRST 0 1 FROM CARI_BAKIYESI(0);")};
    s << VeritabaniSemasi::SiraliIndeksler();
    s << VeritabaniSemasi::CariBakiyeSemasi();
    s << QStringLiteral("***");
    s << VeritabaniSemasi::CariBakiyeYenidenKur();
    return {QStringLiteral("Update08"), s};
}

// ------------------------------------------------------- reading a statement

enum class Tur {
    Kolon,         // ALTER TABLE t ADD c ...
    Genislik,      // ALTER TABLE t ALTER [COLUMN] c TYPE VARCHAR(n) ...
    Anahtar,       // ALTER TABLE t ADD PRIMARY KEY (...)
    Tekil,         // ALTER TABLE t ADD UNIQUE (...)
    Tablo,         // CREATE TABLE t ...
    Uretec,        // CREATE GENERATOR / SEQUENCE g
    UretecDegeri,  // SET GENERATOR g TO n
    Indeks,        // CREATE [UNIQUE] [ASC|DESC] INDEX i ...
    Fonksiyon,     // CREATE [OR ALTER] FUNCTION f / DECLARE EXTERNAL FUNCTION f
    Yetki,         // GRANT EXECUTE ON FUNCTION f TO PUBLIC
    Ilk,           // UPDATE t SET c = v, ... [WHERE ...]: starting values
    Diger,
};

struct Komut {
    Tur tur = Tur::Diger;
    QString sql;  // without the closing ";"
    QString tablo;
    QString ad;   // column, generator, index or function
    QStringList kolonlar;
    int genislik = 0;
    QList<QPair<QString, QString>> atamalar;  // column, "column = value"
    QString kosul;                            // " WHERE ..." of an UPDATE
};

QRegularExpression ifade(const char* desen)
{
    return QRegularExpression(QLatin1String(desen), QRegularExpression::CaseInsensitiveOption
                                                        | QRegularExpression::DotMatchesEverythingOption);
}

QString temiz(const QString& satir)
{
    QString s = satir.trimmed();
    while (s.endsWith(QLatin1Char(';')))
        s = s.chopped(1).trimmed();
    return s;
}

QStringList adListesi(const QString& liste)
{
    QStringList adlar;
    for (const QString& a : liste.split(QLatin1Char(',')))
        adlar << a.trimmed().toUpper();
    return adlar;
}

// Splits "A = '0', B = 1" at the commas outside quoted literals.
QStringList atamalaraBol(const QString& liste)
{
    QStringList parcalar;
    QString parca;
    bool tirnakta = false;
    for (const QChar c : liste) {
        if (c == QLatin1Char('\''))
            tirnakta = !tirnakta;
        if (c == QLatin1Char(',') && !tirnakta) {
            parcalar << parca.trimmed();
            parca.clear();
        } else {
            parca += c;
        }
    }
    parcalar << parca.trimmed();
    return parcalar;
}

Komut coz(const QString& satir)
{
    static const QRegularExpression anahtar = ifade(R"(^ALTER\s+TABLE\s+(\w+)\s+ADD\s+PRIMARY\s+KEY\s*\(([^)]*)\)$)");
    static const QRegularExpression tekil = ifade(R"(^ALTER\s+TABLE\s+(\w+)\s+ADD\s+UNIQUE\s*\(([^)]*)\)$)");
    static const QRegularExpression genislik =
        ifade(R"(^ALTER\s+TABLE\s+(\w+)\s+ALTER\s+(?:COLUMN\s+)?(\w+)\s+TYPE\s+VARCHAR\s*\(\s*(\d+)\s*\))");
    static const QRegularExpression kolon = ifade(R"(^ALTER\s+TABLE\s+(\w+)\s+ADD\s+(\w+)\s+(.*)$)");
    static const QRegularExpression varchar = ifade(R"(^VARCHAR\s*\(\s*(\d+)\s*\))");
    static const QRegularExpression tablo = ifade(R"(^CREATE\s+TABLE\s+(\w+))");
    static const QRegularExpression uretec = ifade(R"(^CREATE\s+(?:GENERATOR|SEQUENCE)\s+(\w+)$)");
    static const QRegularExpression uretecDegeri = ifade(R"(^SET\s+GENERATOR\s+(\w+)\s+TO\s+-?\d+$)");
    static const QRegularExpression indeks =
        ifade(R"(^CREATE\s+(?:UNIQUE\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\s+)?INDEX\s+(\w+)\s+ON\s+(\w+))");
    static const QRegularExpression fonksiyon =
        ifade(R"(^(?:CREATE(?:\s+OR\s+ALTER)?|DECLARE\s+EXTERNAL)\s+FUNCTION\s+(\w+))");
    static const QRegularExpression yetki = ifade(R"(^GRANT\s+EXECUTE\s+ON\s+FUNCTION\s+(\w+)\s+TO\s+PUBLIC$)");
    static const QRegularExpression ilk = ifade(R"(^UPDATE\s+(\w+)\s+SET\s+(.*?)(\s+WHERE\s+.*)?$)");
    static const QStringList kisitSozcukleri{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                             QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                             QStringLiteral("CHECK")};

    Komut k;
    k.sql = temiz(satir);
    QRegularExpressionMatch m;
    auto uyar = [&](const QRegularExpression& re) {
        m = re.match(k.sql);
        return m.hasMatch();
    };
    if (uyar(anahtar)) {
        k.tur = Tur::Anahtar;
        k.tablo = m.captured(1).toUpper();
        k.kolonlar = adListesi(m.captured(2));
    } else if (uyar(tekil)) {
        k.tur = Tur::Tekil;
        k.tablo = m.captured(1).toUpper();
        k.kolonlar = adListesi(m.captured(2));
    } else if (uyar(genislik)) {
        k.tur = Tur::Genislik;
        k.tablo = m.captured(1).toUpper();
        k.ad = m.captured(2).toUpper();
        k.genislik = m.captured(3).toInt();
    } else if (uyar(kolon) && !kisitSozcukleri.contains(m.captured(2).toUpper())) {
        k.tur = Tur::Kolon;
        k.tablo = m.captured(1).toUpper();
        k.ad = m.captured(2).toUpper();
        const QRegularExpressionMatch v = varchar.match(m.captured(3));
        k.genislik = v.hasMatch() ? v.captured(1).toInt() : 0;
    } else if (uyar(tablo)) {
        k.tur = Tur::Tablo;
        k.tablo = m.captured(1).toUpper();
    } else if (uyar(uretec)) {
        k.tur = Tur::Uretec;
        k.ad = m.captured(1).toUpper();
    } else if (uyar(uretecDegeri)) {
        k.tur = Tur::UretecDegeri;
        k.ad = m.captured(1).toUpper();
    } else if (uyar(indeks)) {
        k.tur = Tur::Indeks;
        k.ad = m.captured(1).toUpper();
        k.tablo = m.captured(2).toUpper();
    } else if (uyar(fonksiyon)) {
        k.tur = Tur::Fonksiyon;
        k.ad = m.captured(1).toUpper();
    } else if (uyar(yetki)) {
        k.tur = Tur::Yetki;
        k.ad = m.captured(1).toUpper();
    } else if (uyar(ilk)) {
        k.tur = Tur::Ilk;
        k.tablo = m.captured(1).toUpper();
        k.kosul = m.captured(3);
        for (const QString& atama : atamalaraBol(m.captured(2)))
            k.atamalar << qMakePair(atama.section(QLatin1Char('='), 0, 0).trimmed().toUpper(), atama);
    }
    return k;
}

QString kolonAdi(const QString& tablo, const QString& kolon) { return tablo + QLatin1Char('.') + kolon; }

QString kisitAdi(const QString& tablo, const QStringList& kolonlar)
{
    return tablo + QLatin1Char('(') + kolonlar.join(QLatin1Char(',')) + QLatin1Char(')');
}

// ------------------------------------------------------ the system tables

// What the database holds, read once per run and kept up to date with what
// the run creates.
struct Katalog {
    QHash<QString, int> kolonlar;  // "TABLE.COLUMN" -> characters (0: not text)
    QSet<QString> tablolar;
    QSet<QString> uretecler;
    QSet<QString> indeksler;
    QSet<QString> fonksiyonlar;    // stored PSQL functions only
    QSet<QString> anahtarlilar;    // tables with a primary key
    QSet<QString> tekiller;        // "TABLE(COL1,COL2)"
    QSet<QString> yetkiler;        // functions PUBLIC may execute

    void yukle(fb::Transaction& tr)
    {
        *this = Katalog();
        {
            fb::Statement st(tr, QStringLiteral(
                "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), COALESCE(F.RDB$CHARACTER_LENGTH, 0)\n"
                "FROM RDB$RELATION_FIELDS RF\n"
                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"));
            st.execute();
            while (st.fetch())
                kolonlar.insert(kolonAdi(st.value(0).toString(), st.value(1).toString()), st.value(2).toInt());
        }
        adlariOku(tr, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS"), tablolar);
        adlariOku(tr, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS"), uretecler);
        adlariOku(tr, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES"), indeksler);
        // An external-library declaration does not count: this build has no such
        // library, the stored function has to replace it.
        adlariOku(tr, QStringLiteral("SELECT TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS\n"
                                     "WHERE RDB$PACKAGE_NAME IS NULL AND RDB$MODULE_NAME IS NULL\n"
                                     "AND COALESCE(RDB$LEGACY_FLAG, 0) = 0"),
                  fonksiyonlar);
        adlariOku(tr, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES\n"
                                     "WHERE RDB$USER = 'PUBLIC' AND RDB$PRIVILEGE = 'X' AND RDB$OBJECT_TYPE = 15"),
                  yetkiler);
        fb::Statement st(tr, QStringLiteral(
            "SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(RC.RDB$CONSTRAINT_TYPE), TRIM(RC.RDB$RELATION_NAME),\n"
            "  TRIM(S.RDB$FIELD_NAME)\n"
            "FROM RDB$RELATION_CONSTRAINTS RC\n"
            "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME\n"
            "WHERE RC.RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE')\n"
            "ORDER BY RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION"));
        st.execute();
        QString sonKisit;
        QString sonTablo;
        QStringList sonKolonlar;
        auto bitir = [&] {
            if (!sonKisit.isEmpty())
                tekiller.insert(kisitAdi(sonTablo, sonKolonlar));
        };
        while (st.fetch()) {
            const QString ad = st.value(0).toString();
            const QString tablo = st.value(2).toString();
            if (st.value(1).toString() == QLatin1String("PRIMARY KEY")) {
                anahtarlilar.insert(tablo);
                continue;
            }
            if (ad != sonKisit) {
                bitir();
                sonKisit = ad;
                sonTablo = tablo;
                sonKolonlar.clear();
            }
            sonKolonlar << st.value(3).toString();
        }
        bitir();
    }

private:
    static void adlariOku(fb::Transaction& tr, const QString& sql, QSet<QString>& adlar)
    {
        fb::Statement st(tr, sql);
        st.execute();
        while (st.fetch())
            adlar.insert(st.value(0).toString());
    }
};

// ----------------------------------------------------------------- the run

// Errors after which nothing more can reach the database.
bool baglantiKoptu(const fb::FbError& e)
{
    return e.has(fb::gds::network_error) || e.has(fb::gds::lost_db_connection);
}

// A statement as the log shows it: a stored function's body is left out.
QString kisaKomut(const QString& sql)
{
    const qsizetype satirSonu = sql.indexOf(QLatin1Char('\n'));
    return satirSonu < 0 ? sql : sql.left(satirSonu) + QStringLiteral(" ...");
}

class Guncelleme {
public:
    Guncelleme(fb::Database& db, const UpdateHataYazici& hataYaz, UpdateSonucu& sonuc)
        : yoklamaTr_(db), tr_(db), hataYaz_(hataYaz), sonuc_(sonuc)
    {
    }

    void calistir(const QList<UpdateScript>& scriptler)
    {
        tr_.start();
        katalog_.yukle(tr_);
        for (const UpdateScript& s : scriptler)
            script(s);
        tr_.commit();
        yoklamaTr_.commit();
    }

private:
    // What one script did in this run.
    struct Calisma {
        explicit Calisma(const UpdateScript& s) : script(s) {}
        const UpdateScript& script;
        bool eksik = false;           // its probe failed
        bool durdu = false;           // a statement failed: no further schema changes
        bool kaydedilecek = false;    // something ran since the last commit
        QSet<QString> eklenenKolonlar;
        QSet<QString> olusanUretecler;
    };

    void script(const UpdateScript& s)
    {
        if (s.satirlar.isEmpty())
            return;
        Calisma c(s);
        c.eksik = !yokla(s.satirlar.first());
        if (c.eksik)
            sonuc_.eksikler << s.ad;
        for (qsizetype i = 1; i < s.satirlar.size(); ++i) {
            if (s.satirlar[i].trimmed() == QLatin1String("***")) {
                if (!kaydet(c))
                    return;
                continue;
            }
            const Komut k = coz(s.satirlar[i]);
            const bool veri = k.tur == Tur::Ilk || k.tur == Tur::UretecDegeri;
            if (c.durdu && !veri)
                continue;
            try {
                const QString sql = gereken(k, c);
                if (sql.isEmpty())
                    continue;
                fb::execSql(tr_, sql);
                sonuc_.komutlar << s.ad + QStringLiteral(": ") + sql;
                c.kaydedilecek = true;
                isle(k, c);
            } catch (const fb::FbError& e) {
                if (baglantiKoptu(e))
                    throw;
                hata(QStringLiteral("Veritabanı güncellemesi %1: komut çalıştırılamadı.\nKomut: %2\nHata: %3")
                         .arg(s.ad, kisaKomut(k.sql), e.text()));
                c.durdu = true;
                if (veri)
                    break;
            }
        }
        kaydet(c);
    }

    // Runs the probe on the default transaction; true when it succeeds.
    bool yokla(const QString& satir)
    {
        ++sonuc_.yoklama;
        try {
            fb::Statement st(yoklamaTr_, temiz(satir));
            st.execute();
            return true;
        } catch (const fb::FbError& e) {
            if (baglantiKoptu(e))
                throw;
            return false;
        }
    }

    // The statement to run for k, or nothing when its object is already there.
    QString gereken(const Komut& k, const Calisma& c)
    {
        switch (k.tur) {
        case Tur::Kolon:
            return katalog_.kolonlar.contains(kolonAdi(k.tablo, k.ad)) ? QString() : k.sql;
        case Tur::Genislik: {
            // Only ever wider: a later script may already have widened it further.
            const auto it = katalog_.kolonlar.constFind(kolonAdi(k.tablo, k.ad));
            return it != katalog_.kolonlar.cend() && *it >= k.genislik ? QString() : k.sql;
        }
        case Tur::Anahtar:
            return katalog_.anahtarlilar.contains(k.tablo) ? QString() : k.sql;
        case Tur::Tekil:
            if (katalog_.tekiller.contains(kisitAdi(k.tablo, k.kolonlar)) || tekrarlarVar(k, c))
                return {};
            return k.sql;
        case Tur::Tablo:
            return katalog_.tablolar.contains(k.tablo) ? QString() : k.sql;
        case Tur::Uretec:
            return katalog_.uretecler.contains(k.ad) ? QString() : k.sql;
        case Tur::UretecDegeri:
            // Starting a generator that already hands out keys would repeat them.
            return c.olusanUretecler.contains(k.ad) ? k.sql : QString();
        case Tur::Indeks:
            // A table whose own script failed gets its index with it, at a later run.
            if (!k.tablo.isEmpty() && !katalog_.tablolar.contains(k.tablo))
                return {};
            return katalog_.indeksler.contains(k.ad) ? QString() : k.sql;
        case Tur::Fonksiyon:
            return katalog_.fonksiyonlar.contains(k.ad) ? QString() : k.sql;
        case Tur::Yetki:
            return katalog_.yetkiler.contains(k.ad) ? QString() : k.sql;
        case Tur::Ilk: {
            QStringList atamalar;
            for (const auto& [kolon, atama] : k.atamalar)
                if (c.eklenenKolonlar.contains(kolonAdi(k.tablo, kolon)))
                    atamalar << atama;
            if (atamalar.isEmpty())
                return {};
            if (atamalar.size() == k.atamalar.size())
                return k.sql;
            return QStringLiteral("UPDATE %1 SET %2%3").arg(k.tablo, atamalar.join(QStringLiteral(", ")), k.kosul);
        }
        case Tur::Diger:
            return c.eksik ? k.sql : QString();
        }
        return {};
    }

    // A unique key over values that repeat would make the commit fail; the
    // key is left out and the values are logged, so the laboratory can clear
    // them up. The next login tries again.
    bool tekrarlarVar(const Komut& k, const Calisma& c)
    {
        QStringList dolu;
        for (const QString& kolon : k.kolonlar)
            dolu << kolon + QStringLiteral(" IS NOT NULL");
        const QString kolonlar = k.kolonlar.join(QStringLiteral(", "));
        fb::Statement st(tr_, QStringLiteral("SELECT FIRST 5 %1\nFROM %2\nWHERE %3\nGROUP BY %1\nHAVING COUNT(*) > 1")
                                  .arg(kolonlar, k.tablo, dolu.join(QStringLiteral(" AND "))));
        st.execute();
        QStringList tekrarlar;
        while (st.fetch()) {
            QStringList degerler;
            for (int i = 0; i < st.columnCount(); ++i)
                degerler << st.value(i).toString();
            tekrarlar << QLatin1Char('"') + degerler.join(QStringLiteral(" / ")) + QLatin1Char('"');
        }
        if (tekrarlar.isEmpty())
            return false;
        hata(QStringLiteral("Veritabanı güncellemesi %1: %2 tablosunda %3 tekil yapılamadı; "
                            "aynı değer birden çok kayıtta var: %4")
                 .arg(c.script.ad, k.tablo, kolonlar, tekrarlar.join(QStringLiteral(", "))));
        return true;
    }

    // Keeps the catalogue and the run's own record up to date after k ran.
    void isle(const Komut& k, Calisma& c)
    {
        switch (k.tur) {
        case Tur::Kolon:
            katalog_.kolonlar.insert(kolonAdi(k.tablo, k.ad), k.genislik);
            c.eklenenKolonlar.insert(kolonAdi(k.tablo, k.ad));
            break;
        case Tur::Genislik:
            katalog_.kolonlar.insert(kolonAdi(k.tablo, k.ad), k.genislik);
            break;
        case Tur::Anahtar:
            katalog_.anahtarlilar.insert(k.tablo);
            break;
        case Tur::Tekil:
            katalog_.tekiller.insert(kisitAdi(k.tablo, k.kolonlar));
            break;
        case Tur::Tablo:
            // Its columns and key: read back rather than parsed.
            katalog_.yukle(tr_);
            break;
        case Tur::Uretec:
            katalog_.uretecler.insert(k.ad);
            c.olusanUretecler.insert(k.ad);
            break;
        case Tur::Indeks:
            katalog_.indeksler.insert(k.ad);
            break;
        case Tur::Fonksiyon:
            katalog_.fonksiyonlar.insert(k.ad);
            break;
        case Tur::Yetki:
            katalog_.yetkiler.insert(k.ad);
            break;
        case Tur::UretecDegeri:
        case Tur::Ilk:
        case Tur::Diger:
            break;
        }
    }

    // Commits what the script ran, keeping the transaction open. A commit the
    // server refuses undoes the script's work since its last commit.
    bool kaydet(Calisma& c)
    {
        if (!c.kaydedilecek)
            return true;
        try {
            tr_.commitRetaining();
            c.kaydedilecek = false;
            return true;
        } catch (const fb::FbError& e) {
            if (baglantiKoptu(e))
                throw;
            hata(QStringLiteral("Veritabanı güncellemesi %1: değişiklikler kaydedilemedi ve geri alındı.\nHata: %2")
                     .arg(c.script.ad, e.text()));
        }
        tr_.rollback();
        tr_.start();
        katalog_.yukle(tr_);
        return false;
    }

    void hata(const QString& metin)
    {
        sonuc_.hatalar << metin;
        if (!hataYaz_)
            return;
        try {
            hataYaz_(metin);
        } catch (...) {
            // The log is the last place an error can go.
        }
    }

    fb::Transaction yoklamaTr_;
    fb::Transaction tr_;
    const UpdateHataYazici& hataYaz_;
    UpdateSonucu& sonuc_;
    Katalog katalog_;
};

}  // namespace

// The key procedure draws step 1 only: a staff session could advance any
// series by up to 1000 per call and burn job and invoice numbers. The probe
// fails while the procedure still takes larger steps.
static QString genisAdimYoklamasi()
{
    // A block, not a select: a probe is executed, never fetched.
    return QStringLiteral("EXECUTE BLOCK AS\n"
                          "DECLARE X INTEGER;\n"
                          "BEGIN\n"
                          "  IF (EXISTS(SELECT 1 FROM RDB$PROCEDURES\n"
                          "             WHERE RDB$PROCEDURE_NAME = 'SIRADAKI_DEGER'\n"
                          "             AND RDB$PROCEDURE_SOURCE CONTAINING 'ADIM BETWEEN')) THEN\n"
                          "    X = 1 / 0;\n"
                          "END");
}

static UpdateScript scriptUpdate13()
{
    return {QStringLiteral("Update13"), QStringList{genisAdimYoklamasi()} + VeritabaniSemasi::DentalAnahtarYordami()};
}

// Cash rows mirrored from cash payments by earlier builds carry the amount
// and its side (TUTAR_TURU) but neither TUTAR_GELIR nor TUTAR_GIDER, the two
// columns the cash report adds up, so they were missing from its totals. They
// are filled from the amount as the cash rules fill every row saved now
// (expense "1" to TUTAR_GIDER, anything else to TUTAR_GELIR). Only a row with
// both columns empty is touched, so a filled row and a second run change
// nothing; the probe fails while such a row exists.
static UpdateScript scriptUpdate10()
{
    const QString bos = QStringLiteral("TUTARI IS NOT NULL AND TUTAR_GELIR IS NULL AND TUTAR_GIDER IS NULL");
    return {QStringLiteral("Update10"),
            {QStringLiteral("EXECUTE BLOCK AS\n"
                            "DECLARE X INTEGER;\n"
                            "BEGIN\n"
                            "  IF (EXISTS(SELECT 1 FROM KASAHR WHERE %1)) THEN\n"
                            "    X = 1 / 0;\n"
                            "END")
                 .arg(bos),
             // A block, not a bare UPDATE: the runner reads a bare UPDATE as
             // the starting values of columns the same run added.
             QStringLiteral("EXECUTE BLOCK AS\n"
                            "BEGIN\n"
                            "  UPDATE KASAHR SET TUTAR_GIDER = IIF(TUTAR_TURU = '1', TUTARI, NULL),\n"
                            "    TUTAR_GELIR = IIF(TUTAR_TURU = '1', NULL, TUTARI)\n"
                            "  WHERE %1;\n"
                            "END")
                 .arg(bos)}};
}

// The jobs' stage history and the events that keep the job boards live.
// Staff who work on jobs list and add to the history (it is only added to);
// the probe fails until the last trigger of the step is there.
static UpdateScript scriptUpdate12()
{
    QStringList s{QStringLiteral("EXECUTE BLOCK AS\n"
                                 "DECLARE X INTEGER;\n"
                                 "BEGIN\n"
                                 "  IF (NOT EXISTS(SELECT 1 FROM RDB$TRIGGERS\n"
                                 "                 WHERE RDB$TRIGGER_NAME = 'ISLEM_DEGISTI')) THEN\n"
                                 "    X = 1 / 0;\n"
                                 "END")};
    s << VeritabaniSemasi::IsAsamaSemasi();
    s << QStringLiteral(
        "EXECUTE BLOCK AS\n"
        "DECLARE KULLANICI VARCHAR(63);\n"
        "BEGIN\n"
        "  FOR SELECT DISTINCT TRIM(RDB$USER) FROM RDB$USER_PRIVILEGES\n"
        "      WHERE RDB$USER_TYPE = 8 AND RDB$OBJECT_TYPE = 0 AND RDB$RELATION_NAME = 'ISLEM'\n"
        "      AND RDB$USER NOT IN ('SYSDBA', 'PUBLIC') AND RDB$USER <> CURRENT_USER\n"
        "      AND RDB$USER NOT IN (SELECT RDB$OWNER_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ISLEM')\n"
        "      INTO :KULLANICI DO\n"
        "    EXECUTE STATEMENT 'GRANT SELECT, INSERT ON ISLEM_ASAMA TO \"' || REPLACE(KULLANICI, '\"', '\"\"') || '\"';\n"
        "END");
    return {QStringLiteral("Update12"), s};
}

// The job board's open jobs are found by their finish date and invoiced flag.
// The probe names the last index on a text condition (the flag is a text
// column; a numeric one would keep the index from the plan).
static UpdateScript scriptUpdate14()
{
    QStringList s{QStringLiteral("SELECT FIRST 0 1 FROM ISLEM WHERE FATURALANDI = '1' "
                                 "PLAN (ISLEM INDEX (IX_ISLEM_FATURALANDI));")};
    for (const QString& i : VeritabaniSemasi::PanoIndeksleri())
        s << i + QLatin1Char(';');
    return {QStringLiteral("Update14"), s};
}

const QList<UpdateScript>& UpdateScriptleri()
{
    static const QList<UpdateScript> scriptler{script1(), script2(), script3(),  script4(),  script5(),
                                               script6(), script7(), script8(),  script9(),  script10(),
                                               script11(), script12(), script13(), script14(), script15(),
                                               script16(), script17(), scriptUpdate13(), scriptUpdate11(),
                                               scriptUpdate10(), scriptUpdate12(), scriptUpdate14()};
    return scriptler;
}

const QList<UpdateScript>& DosyaUpdateScriptleri()
{
    static const QList<UpdateScript> scriptler{
        indeksScripti(QStringLiteral("Dosya01"), VeritabaniSemasi::DosyaIndeksleri()),
        {QStringLiteral("Dosya02"),
         QStringList{QStringLiteral("SELECT DEGER FROM SIRADAKI_DEGER('', 1);")}
             + VeritabaniSemasi::AnahtarYordami({QStringLiteral("DOSYA_GEN")}, 1000)
             + QStringList{personelYetkileriniDaralt(false)}},
        {QStringLiteral("Dosya03"), QStringList{genisAdimYoklamasi()} + VeritabaniSemasi::DosyaAnahtarYordami()}};
    return scriptler;
}

UpdateSonucu DosyaUpdateKontrol(fb::Database& db, const UpdateHataYazici& hataYaz)
{
    return UpdateKontrolIc::calistir(db, DosyaUpdateScriptleri(), hataYaz);
}

UpdateSonucu UpdateKontrol(fb::Database& db, const UpdateHataYazici& hataYaz)
{
    return UpdateKontrolIc::calistir(db, UpdateScriptleri(), hataYaz);
}

UpdateSonucu UpdateKontrolIc::calistir(fb::Database& db, const QList<UpdateScript>& scriptler,
                                       const UpdateHataYazici& hataYaz)
{
    UpdateSonucu sonuc;
    // Nothing of the upgrade may stop the login: whatever escapes the run is
    // logged, and the transactions' destructors roll back what was not committed.
    QString hataMetni;
    try {
        Guncelleme(db, hataYaz, sonuc).calistir(scriptler);
        return sonuc;
    } catch (const fb::FbError& e) {
        hataMetni = e.text();
    } catch (const std::exception& e) {
        hataMetni = QString::fromLocal8Bit(e.what());
    } catch (...) {
        hataMetni = QStringLiteral("bilinmeyen hata");
    }
    const QString metin = QStringLiteral("Veritabanı güncellemesi yarıda kaldı.\nHata: %1").arg(hataMetni);
    sonuc.hatalar << metin;
    if (hataYaz) {
        try {
            hataYaz(metin);
        } catch (...) {
        }
    }
    return sonuc;
}

/*
 * Builds the GRANT and REVOKE statements for a staff user and runs them first in the laboratory
 * database, then in the file database. YetkileriYaz and YetkileriKaldir read each database's
 * current object names in a read-only transaction (oku, NesneleriOku) and turn them into statement
 * lists (YetkiCumleleri, YetkiKaldirmaCumleleri). ikiVeritabani runs each list through calistir in
 * a transaction of its own, and reaches the file database only after the laboratory list has
 * committed. Any failure becomes a YetkiYazmaHatasi saying which databases were written.
 * SunucuYetkileri reads the three flags back from the server's grants, using the same table
 * exclusions as the statements.
 */
#include "staff/PersonelYetkileri.h"

#include "platform/firebird/Firebird.h"

#include <QRegularExpression>

namespace {

// Collects the first column of every row, trimmed because system-table names come back padded with
// blanks.
QStringList adlar(fb::Transaction& tr, const QString& sql)
{
    QStringList sonuc;
    fb::Statement st(tr, sql);
    st.execute();
    while (st.fetch())
        sonuc << st.value(0).toString().trimmed();
    return sonuc;
}

// The statements of one database in one transaction, committed at the end.
// False (with the failing statement and the server's words) when any failed;
// the transaction is then rolled back.
bool calistir(fb::Database& db, const QStringList& cumleler, const CumleCalistirici& calistirici, QString& hataliCumle,
              QString& mesaj)
{
    try {
        fb::Transaction tr(db);
        tr.start();
        for (const QString& c : cumleler) {
            // Set before each statement runs, so a throwing statement is still named. It is
            // cleared before the commit, so a failed commit reports no statement.
            hataliCumle = c;
            if (calistirici)
                calistirici(tr, c);
            else
                fb::execSql(tr, c);
        }
        hataliCumle.clear();
        tr.commit();
        return true;
    } catch (const fb::FbError& e) {
        mesaj = e.text();
    } catch (const std::exception& e) {
        mesaj = QString::fromUtf8(e.what());
    }
    return false;
}

// Laboratory first, then file. If the laboratory list fails, both databases are reported
// unwritten. Once the laboratory commit is done, any file failure reports the laboratory as
// written. A failure while building a list (reading objects) is wrapped with an empty statement.
void ikiVeritabani(fb::Database& lab, fb::Database* dosya,
                   const std::function<QStringList(fb::Database&, bool dosyaMi)>& cumleler,
                   const CumleCalistirici& calistirici)
{
    QString cumle, mesaj;
    QStringList labCumleleri;
    try {
        labCumleleri = cumleler(lab, false);
    } catch (const fb::FbError& e) {
        throw YetkiYazmaHatasi({}, {LabVeritabaniAdi, DosyaVeritabaniAdi}, {}, e.text());
    }
    if (!calistir(lab, labCumleleri, calistirici, cumle, mesaj))
        throw YetkiYazmaHatasi({}, {LabVeritabaniAdi, DosyaVeritabaniAdi}, cumle, mesaj);
    // The file connection is checked only after the laboratory commit. A missing or detached file
    // database therefore leaves the laboratory rights already rewritten.
    if (!dosya || !dosya->isAttached())
        throw YetkiYazmaHatasi({LabVeritabaniAdi}, {DosyaVeritabaniAdi}, {},
                               QStringLiteral("Dosya veritabanına bağlantı yok."));
    QStringList dosyaCumleleri;
    try {
        dosyaCumleleri = cumleler(*dosya, true);
    } catch (const fb::FbError& e) {
        throw YetkiYazmaHatasi({LabVeritabaniAdi}, {DosyaVeritabaniAdi}, {}, e.text());
    }
    if (!calistir(*dosya, dosyaCumleleri, calistirici, cumle, mesaj))
        throw YetkiYazmaHatasi({LabVeritabaniAdi}, {DosyaVeritabaniAdi}, cumle, mesaj);
}

// The names are a snapshot taken when the statements are built. Objects created after this read
// get no statement.
VeritabaniNesneleri oku(fb::Database& db)
{
    fb::TransactionParams p;
    p.readOnly = true;
    fb::Transaction tr(db, p);
    tr.start();
    VeritabaniNesneleri n = NesneleriOku(tr);
    tr.commit();
    return n;
}

}  // namespace

// "DOSYA" matches and stays bare. "Dosya" or "A B" fails the pattern and becomes "\"Dosya\"" or
// "\"A B\"".
QString SqlAdi(const QString& ad)
{
    static const QRegularExpression duz(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (duz.match(ad).hasMatch())
        return ad;
    return SqlKullanici(ad);
}

// Always quoted, even for a plain upper-case name: ab"c becomes "ab""c".
QString SqlKullanici(const QString& kullanici)
{
    QString s = kullanici;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString TabloYetkiKaldirCumlesi(const QString& tablo, const QString& kullanici)
{
    return QStringLiteral("REVOKE SELECT,DELETE,INSERT,UPDATE ON ") + SqlAdi(tablo) + QStringLiteral(" FROM ")
        + SqlKullanici(kullanici);
}

QString TabloYetkiVerCumlesi(const QString& tablo, const QString& kullanici, const YetkiBayraklari& b)
{
    QString liste = QStringLiteral("  SELECT,");
    if (b.ekleme)
        liste += QStringLiteral(" INSERT,");
    if (b.silme)
        liste += QStringLiteral(" DELETE,");
    if (b.duzenleme)
        liste += QStringLiteral(" UPDATE,");
    // SELECT is always in the list, so it ends in a comma. With ekleme and silme set, the result
    // is GRANT  SELECT, INSERT, DELETE  ON T TO "U".
    liste[liste.size() - 1] = QLatin1Char(' ');
    return QStringLiteral("GRANT") + liste + QStringLiteral(" ON ") + SqlAdi(tablo) + QStringLiteral(" TO ")
        + SqlKullanici(kullanici);
}

QString NesneYetkiCumlesi(bool ver, NesneTuru tur, const QString& nesne, const QString& kullanici)
{
    // Indexed by int(tur), so the order must match NesneTuru: Yordam, Fonksiyon, Uretec.
    static const char* const nesneler[] = {"EXECUTE ON PROCEDURE ", "EXECUTE ON FUNCTION ", "USAGE ON GENERATOR "};
    return (ver ? QStringLiteral("GRANT ") : QStringLiteral("REVOKE ")) + QLatin1String(nesneler[int(tur)]) +
           SqlAdi(nesne) + (ver ? QStringLiteral(" TO ") : QStringLiteral(" FROM ")) + SqlKullanici(kullanici);
}

const QStringList& PersonelDisiTablolar()
{
    // The verifier would hand out the administrator's password hash; the
    // staff table holds colleagues' telephones, addresses and bank accounts
    // (staff read the names through PERSONEL_ADLARI).
    static const QStringList t{QStringLiteral("YETKILI_SIFRE"), QStringLiteral("PERSONEL")};
    return t;
}

// The comparison is exact and case-sensitive, against the names as the server lists them.
QString OzelTabloYetkisi(const QString& tablo)
{
    // The names every session needs: its own at login, the colleagues' in
    // the "who did it" lists. Only read: a view over one table is updatable.
    if (tablo == QLatin1String("PERSONEL_ADLARI"))
        return QStringLiteral("SELECT");
    // The deletion log is an audit trail: every staff member lists it and
    // adds to it; only the administrator changes or purges it.
    if (tablo == QLatin1String("DELETE_LOG"))
        return QStringLiteral("SELECT, INSERT");
    // The jobs' stage history likewise: a scan adds a row, nobody rewrites one.
    if (tablo == QLatin1String("ISLEM_ASAMA"))
        return QStringLiteral("SELECT, INSERT");
    return {};
}

YetkiBayraklari SunucuYetkileri(fb::Transaction& tr, const QString& kullanici)
{
    YetkiBayraklari b;
    // A blank user name gives all three flags false without querying.
    if (kullanici.trimmed().isEmpty())
        return b;
    // User grants (type 8) on tables (object type 0) only.
    fb::Statement st(tr, QStringLiteral("SELECT DISTINCT TRIM(RDB$PRIVILEGE), TRIM(RDB$RELATION_NAME)\n"
                                        "FROM RDB$USER_PRIVILEGES\n"
                                        "WHERE RDB$USER = ? AND RDB$USER_TYPE = 8 AND RDB$OBJECT_TYPE = 0\n"
                                        "AND RDB$PRIVILEGE IN ('I', 'U', 'D')"));
    st.setParam(0, kullanici);
    st.execute();
    while (st.fetch()) {
        const QString tablo = st.value(1).toString();
        // Tables with fixed rights or none are skipped. An INSERT on DELETE_LOG therefore does not
        // turn on ekleme. Any right on any remaining table sets its flag.
        if (PersonelDisiTablolar().contains(tablo) || !OzelTabloYetkisi(tablo).isEmpty())
            continue;
        const QString hak = st.value(0).toString();
        if (hak == QLatin1String("I"))
            b.ekleme = true;
        else if (hak == QLatin1String("U"))
            b.duzenleme = true;
        else if (hak == QLatin1String("D"))
            b.silme = true;
    }
    return b;
}

VeritabaniNesneleri NesneleriOku(fb::Transaction& tr)
{
    VeritabaniNesneleri n;
    // RDB$RELATIONS lists views too. A NULL system flag counts as a user object.
    n.tablolar = adlar(tr, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS\n"
                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0\n"
                                          "ORDER BY RDB$RELATION_NAME"));
    // Packaged procedures and functions are left out (RDB$PACKAGE_NAME IS NULL).
    n.yordamlar = adlar(tr, QStringLiteral("SELECT RDB$PROCEDURE_NAME AS NAME FROM RDB$PROCEDURES\n"
                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL\n"
                                           "ORDER BY RDB$PROCEDURE_NAME"));
    // External (library) functions have no rights of their own.
    n.fonksiyonlar = adlar(tr, QStringLiteral("SELECT RDB$FUNCTION_NAME FROM RDB$FUNCTIONS\n"
                                              "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL\n"
                                              "AND RDB$MODULE_NAME IS NULL\n"
                                              "ORDER BY RDB$FUNCTION_NAME"));
    n.uretecler = adlar(tr, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS\n"
                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0\n"
                                           "ORDER BY RDB$GENERATOR_NAME"));
    return n;
}

QStringList YetkiCumleleri(const VeritabaniNesneleri& n, const QString& kullanici, const YetkiBayraklari& b,
                           const QStringList& grantTablolari)
{
    QStringList c;
    // Revokes cover every table, the excluded ones included, so rights granted earlier on them are
    // removed.
    for (const QString& t : n.tablolar)
        c << TabloYetkiKaldirCumlesi(t, kullanici);
    for (const QString& t : n.tablolar) {
        // For the file database only DOSYA is granted, while every table there is still revoked
        // first.
        if (!grantTablolari.isEmpty() && !grantTablolari.contains(t))
            continue;
        if (PersonelDisiTablolar().contains(t))
            continue;
        const QString ozel = OzelTabloYetkisi(t);
        // A fixed right list replaces the flags: ISLEM_ASAMA gets GRANT SELECT, INSERT ON
        // ISLEM_ASAMA TO "U" whatever the flags say.
        c << (ozel.isEmpty() ? TabloYetkiVerCumlesi(t, kullanici, b)
                             : QStringLiteral("GRANT ") + ozel + QStringLiteral(" ON ") + SqlAdi(t)
                                   + QStringLiteral(" TO ") + SqlKullanici(kullanici));
    }
    for (const QString& p : n.yordamlar)
        c << NesneYetkiCumlesi(false, NesneTuru::Yordam, p, kullanici);
    for (const QString& p : n.yordamlar)
        c << NesneYetkiCumlesi(true, NesneTuru::Yordam, p, kullanici);
    // Each function's revoke and grant sit next to each other, unlike procedures, whose revokes
    // all come before the grants.
    for (const QString& f : n.fonksiyonlar)
        c << NesneYetkiCumlesi(false, NesneTuru::Fonksiyon, f, kullanici)
          << NesneYetkiCumlesi(true, NesneTuru::Fonksiyon, f, kullanici);
    // No generator is granted: keys are drawn through SIRADAKI_DEGER (a
    // procedure, run like every other). What an older version granted goes.
    for (const QString& g : n.uretecler)
        c << NesneYetkiCumlesi(false, NesneTuru::Uretec, g, kullanici);
    return c;
}

// The same revokes as the first half of YetkiCumleleri, with no grants after them.
QStringList YetkiKaldirmaCumleleri(const VeritabaniNesneleri& n, const QString& kullanici)
{
    QStringList c;
    for (const QString& t : n.tablolar)
        c << TabloYetkiKaldirCumlesi(t, kullanici);
    for (const QString& p : n.yordamlar)
        c << NesneYetkiCumlesi(false, NesneTuru::Yordam, p, kullanici);
    for (const QString& f : n.fonksiyonlar)
        c << NesneYetkiCumlesi(false, NesneTuru::Fonksiyon, f, kullanici);
    for (const QString& g : n.uretecler)
        c << NesneYetkiCumlesi(false, NesneTuru::Uretec, g, kullanici);
    return c;
}

// what() carries the server message. The database lists and the statement are kept for the report.
YetkiYazmaHatasi::YetkiYazmaHatasi(QStringList yazilan, QStringList yazilamayan, QString cumle, QString sunucuMesaji)
    : std::runtime_error(sunucuMesaji.toStdString()),
      yazilan_(std::move(yazilan)),
      yazilamayan_(std::move(yazilamayan)),
      cumle_(std::move(cumle)),
      sunucuMesaji_(std::move(sunucuMesaji))
{
}

// The lambda is called once per database. dosyaMi limits the grants to DOSYA in the file database.
void YetkileriYaz(fb::Database& lab, fb::Database* dosya, const QString& kullanici, const YetkiBayraklari& b,
                  const CumleCalistirici& calistir)
{
    ikiVeritabani(
        lab, dosya,
        [&](fb::Database& db, bool dosyaMi) {
            // The file database holds one table the program writes: DOSYA.
            return YetkiCumleleri(oku(db), kullanici, b, dosyaMi ? QStringList{QStringLiteral("DOSYA")} : QStringList{});
        },
        calistir);
}

// The same revokes go to both databases; the file flag is ignored.
void YetkileriKaldir(fb::Database& lab, fb::Database* dosya, const QString& kullanici, const CumleCalistirici& calistir)
{
    ikiVeritabani(
        lab, dosya, [&](fb::Database& db, bool) { return YetkiKaldirmaCumleleri(oku(db), kullanici); }, calistir);
}

#pragma once
// A staff member's rights as the database server keeps them: which GRANT and
// REVOKE statements the three flags of a staff row make, and writing them into
// the laboratory database and the file database, so that the server itself
// refuses what the flags refuse.
//
// Every user table is read by every staff member; inserting, changing and
// deleting follow the flags, except on the staff table (closed: its rows
// carry the rights the administrator's next save turns into GRANTs and the
// colleagues' personal data; the view PERSONEL_ADLARI gives the user names
// and names, read only) and the deletion log (read and added to: an audit
// trail only the administrator purges). Procedures and stored functions
// may be run by every staff member; no generator is granted (keys and
// document numbers are drawn through the forward-only procedure
// SIRADAKI_DEGER). The authorised password's verifier table is never
// granted: reading it would hand out the administrator's password hash,
// writing it the administrator's login.
//
// Each database's statements run in one transaction of their own, committed
// at the end: a failure leaves that database's rights as they were. The two
// databases are two commits; YetkiYazmaHatasi tells which one got through.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace fb {
class Database;
class Transaction;
}

struct YetkiBayraklari {
    bool ekleme = false;     // G_INSERT
    bool duzenleme = false;  // G_UPDATE
    bool silme = false;      // G_DELETE
};

// An identifier as it stands in a statement: plain upper-case names as they
// are, any other name in double quotes (a quote inside doubled).
QString SqlAdi(const QString& ad);
// A user name in double quotes, as the rights statements name the user.
QString SqlKullanici(const QString& kullanici);

// "REVOKE SELECT,DELETE,INSERT,UPDATE ON T FROM "U""
QString TabloYetkiKaldirCumlesi(const QString& tablo, const QString& kullanici);
// "GRANT" + " " + " SELECT," [" INSERT,"] [" DELETE,"] [" UPDATE,"] with the last
// comma made a blank + " ON T TO "U"".
QString TabloYetkiVerCumlesi(const QString& tablo, const QString& kullanici, const YetkiBayraklari& b);
// The one right a procedure, a stored function or a generator carries:
// "GRANT EXECUTE ON PROCEDURE P TO "U"", "REVOKE USAGE ON GENERATOR G FROM "U""...
enum class NesneTuru { Yordam, Fonksiyon, Uretec };
QString NesneYetkiCumlesi(bool ver, NesneTuru tur, const QString& nesne, const QString& kullanici);

// Tables no staff member is granted anything on (their rights are revoked).
const QStringList& PersonelDisiTablolar();
// The fixed right list of a table whose staff rights do not follow the
// flags ("SELECT" for PERSONEL_ADLARI, "SELECT, INSERT" for DELETE_LOG and
// ISLEM_ASAMA);
// empty for the others.
QString OzelTabloYetkisi(const QString& tablo);

// The three rights of a staff user as the server's grants hold them (not as a
// staff row says): a right counts when the user holds it on any table whose
// rights follow the flags. The staff card shows and saves these, so a row
// changed outside the card cannot turn into GRANTs.
YetkiBayraklari SunucuYetkileri(fb::Transaction& tr, const QString& kullanici);

// What the server lists at this moment (trimmed names, in name order).
struct VeritabaniNesneleri {
    QStringList tablolar;     // user tables and views
    QStringList yordamlar;    // stored procedures
    QStringList fonksiyonlar; // stored (PSQL) functions
    QStringList uretecler;    // user generators
};
VeritabaniNesneleri NesneleriOku(fb::Transaction& tr);

// The statements of one database, in the order they run: every table's
// REVOKE, then the GRANTs (on grantTablolari, or on every table but the
// excluded ones when it is empty), then procedures, functions and generators,
// each REVOKE then GRANT.
QStringList YetkiCumleleri(const VeritabaniNesneleri& n, const QString& kullanici, const YetkiBayraklari& b,
                           const QStringList& grantTablolari = {});
// The REVOKE half only: what deleting a staff member runs.
QStringList YetkiKaldirmaCumleleri(const VeritabaniNesneleri& n, const QString& kullanici);

// Names the databases in what is reported.
inline const QString LabVeritabaniAdi = QStringLiteral("laboratuvar veritabanı (DENTAL)");
inline const QString DosyaVeritabaniAdi = QStringLiteral("dosya veritabanı (DOSYA)");

// Writing the rights stopped part-way.
class YetkiYazmaHatasi : public std::runtime_error {
public:
    YetkiYazmaHatasi(QStringList yazilan, QStringList yazilamayan, QString cumle, QString sunucuMesaji);
    const QStringList& yazilan() const { return yazilan_; }         // databases whose rights now hold
    const QStringList& yazilamayan() const { return yazilamayan_; } // databases left as they were
    const QString& cumle() const { return cumle_; }                 // the statement that failed, if any
    const QString& sunucuMesaji() const { return sunucuMesaji_; }

private:
    QStringList yazilan_, yazilamayan_;
    QString cumle_, sunucuMesaji_;
};

// Runs one statement (the default: in the transaction, as it stands).
using CumleCalistirici = std::function<void(fb::Transaction&, const QString&)>;

// Rewrites the user's rights from scratch in both databases (dosya may be
// null only when the caller has no file database: that is reported as a
// failure of the file database). Throws YetkiYazmaHatasi.
void YetkileriYaz(fb::Database& lab, fb::Database* dosya, const QString& kullanici, const YetkiBayraklari& b,
                  const CumleCalistirici& calistir = {});
// Takes every right of the user away in both databases. Throws YetkiYazmaHatasi.
void YetkileriKaldir(fb::Database& lab, fb::Database* dosya, const QString& kullanici,
                     const CumleCalistirici& calistir = {});

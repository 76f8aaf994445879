/*
 * Creates the two databases in one folder. The inputs are checked first, and the call stops if
 * either file already exists. Missing folders are then made, and each database is built through
 * the embedded engine one statement at a time. The main database also gets the password verifier,
 * written last. Olusanlar records every file and folder made so far, so any exception lets geriAl
 * remove exactly those. Engine and password errors are reworded as VeritabaniOlusturHatasi; other
 * errors go on unchanged.
 */
#include "data/VeritabaniOlustur.h"

#include "data/VeritabaniSemasi.h"
#include "data/YetkiliSifre.h"
#include "platform/firebird/Firebird.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// What one call created, so that a failure removes exactly that.
struct Olusanlar {
    QStringList dosyalar;
    QStringList klasorler;  // deepest first

    // Files go first so that the folders holding them are empty by the time rmdir reaches them.
    void geriAl() const
    {
        for (const QString& d : dosyalar)
            QFile::remove(d);
        for (const QString& k : klasorler)
            QDir().rmdir(k);  // only when empty: never takes anything else with it
    }
};

bool varMi(const QString& yol)
{
    const QFileInfo bilgi(yol);
    return bilgi.exists() || bilgi.isSymLink();  // a dangling link would still be followed
}

void klasorHazirla(const QString& klasor, Olusanlar& olusanlar)
{
    QStringList yeniler;
    // Walks up from the target to the first existing ancestor, collecting the missing levels
    // deepest first. For "/a/b/c" with only "/a" present, yeniler becomes "/a/b/c", "/a/b". At the
    // root absolutePath returns the path itself, which ends the loop.
    for (QString k = klasor; !varMi(k);) {
        yeniler << k;
        const QString ust = QFileInfo(k).absolutePath();
        if (ust == k)
            break;
        k = ust;
    }
    // A path that exists but is not a folder (a file, or a dangling link) is refused before mkpath
    // is asked to make it.
    if (!QFileInfo(klasor).isDir() && varMi(klasor))
        throw VeritabaniOlusturHatasi(
            QStringLiteral("\"%1\" bir klasör değil; veritabanları oraya oluşturulamaz.").arg(klasor));
    if (!QDir().mkpath(klasor))
        throw VeritabaniOlusturHatasi(QStringLiteral("\"%1\" klasörü oluşturulamadı.").arg(klasor));
    // Recorded only once mkpath has succeeded.
    olusanlar.klasorler = yeniler;
}

fb::ConnectParams gomuluBaglanti(const QString& yol, const QString& sifre)
{
    fb::ConnectParams p;
    p.database = yol;
    p.user = QStringLiteral("SYSDBA");
    p.password = sifre;
    p.charset = VeritabaniSemasi::KarakterSeti;
    p.config = QStringLiteral("Providers=Engine12");
    return p;
}

// Creates one database and runs its schema, one committed statement at a time
// (later statements use the objects of earlier ones), then `son` in a last
// transaction.
void veritabaniKur(const QString& yol, const QString& sifre, const QStringList& semasi,
                   const std::function<void(fb::Transaction&)>& son, Olusanlar& olusanlar)
{
    fb::Database db;
    db.create(gomuluBaglanti(yol, sifre));
    // Listed as soon as the file exists, so a failing schema statement below still gets it
    // removed.
    olusanlar.dosyalar << yol;
    for (const QString& komut : semasi) {
        // A fresh transaction per statement: each one is committed before the next runs, so later
        // statements see its objects.
        fb::Transaction tr(db);
        try {
            fb::execSql(tr, komut);
            tr.commit();
        } catch (const fb::FbError& e) {
            // Only the statement's first line goes into the message, which keeps a long procedure
            // body out of it.
            throw VeritabaniOlusturHatasi(QStringLiteral("%1 oluşturulamadı. Şema komutu:\n%2\nHata:\n%3")
                                              .arg(QFileInfo(yol).fileName(), komut.section(QLatin1Char('\n'), 0, 0),
                                                   e.text()));
        }
    }
    if (son) {
        fb::Transaction tr(db);
        son(tr);
        tr.commit();
    }
    db.detach();
}

}  // namespace

VeritabaniOlusturHatasi::VeritabaniOlusturHatasi(const QString& mesaj)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj)
{
}

void VeritabaniOlustur(const QString& klasor, const QString& yetkiliSifre)
{
    VeritabaniOlusturIc::olustur(klasor, yetkiliSifre, VeritabaniSemasi::DentalSemasi(),
                                 VeritabaniSemasi::DosyaSemasi());
}

void VeritabaniOlusturIc::olustur(const QString& klasorAdi, const QString& yetkiliSifre,
                                  const QStringList& dentalSemasi, const QStringList& dosyaSemasi)
{
    // A folder name of only spaces counts as none.
    if (klasorAdi.trimmed().isEmpty())
        throw VeritabaniOlusturHatasi(QStringLiteral("Veritabanı klasörü belirtilmedi."));
    if (yetkiliSifre.isEmpty())
        throw VeritabaniOlusturHatasi(QStringLiteral("Yetkili parolası boş olamaz."));

    // A relative name is resolved against the current directory and normalised, e.g. "x/../db"
    // becomes "<cwd>/db".
    const QString klasor = QDir::cleanPath(QDir(klasorAdi).absolutePath());
    const QString dental = klasor + QLatin1Char('/') + VeritabaniSemasi::DentalDosyaAdi;
    const QString dosya = klasor + QLatin1Char('/') + VeritabaniSemasi::DosyaDosyaAdi;

    // Both checked before anything is created: a half-made pair is worse than none.
    QStringList mevcut;
    for (const QString& yol : {dental, dosya})
        if (varMi(yol))
            mevcut << yol;
    if (!mevcut.isEmpty())
        throw VeritabaniOlusturHatasi(
            QStringLiteral("Veritabanı dosyası zaten var:\n%1\nVar olan bir veritabanının üzerine yazılmaz; "
                           "hiçbir dosya oluşturulmadı.")
                .arg(mevcut.join(QLatin1Char('\n'))));

    Olusanlar olusanlar;
    try {
        klasorHazirla(klasor, olusanlar);
        // The password verifier is written in the last transaction, after the whole schema,
        // including its table, is committed.
        veritabaniKur(dental, yetkiliSifre, dentalSemasi,
                      [&](fb::Transaction& tr) { YetkiliSifreYaz(tr, yetkiliSifre); }, olusanlar);
        veritabaniKur(dosya, yetkiliSifre, dosyaSemasi, {}, olusanlar);
    } catch (const VeritabaniOlusturHatasi&) {
        olusanlar.geriAl();
        throw;
    } catch (const fb::FbError& e) {
        olusanlar.geriAl();
        throw VeritabaniOlusturHatasi(QStringLiteral("Veritabanları oluşturulamadı:\n%1").arg(e.text()));
    } catch (const YetkiliSifreHatasi& e) {
        olusanlar.geriAl();
        throw VeritabaniOlusturHatasi(e.mesaj());
    } catch (...) {
        olusanlar.geriAl();
        throw;
    }
}

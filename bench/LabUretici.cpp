/*
 * Builds a benchmark laboratory database once for each size and reuses it on later runs.
 * BenchLaboratuvari derives a folder from the root folder and the four sizes, and returns it at
 * once when its TAMAM marker file exists. Otherwise it clears the folder, creates the databases
 * with VeritabaniOlustur, attaches to the dental file through gomulu, and fills it with doldur in
 * a single transaction. The marker is written only after doldur returns, so an interrupted run
 * leaves no marker and the next call rebuilds the folder.
 */
#include "LabUretici.h"

#include "data/VeritabaniOlustur.h"
#include "data/VeritabaniSemasi.h"
#include "platform/firebird/Firebird.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Connection settings for opening the dental file directly; the config limits the providers to
// Engine12, the in-process engine, so no separate server has to be running.
fb::ConnectParams gomulu(const QString& dosya)
{
    fb::ConnectParams p;
    p.database = dosya;
    p.user = QStringLiteral("SYSDBA");
    p.password = QStringLiteral("masterkey");
    p.config = QStringLiteral("Providers=Engine12");
    return p;
}

// Rows in blocks of EXECUTE BLOCK loops: the engine inserts without a round
// trip per row.
void doldur(fb::Database& db, const LabBoyutu& b)
{
    fb::Transaction tr(db);
    fb::execSql(tr, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
        "  WHILE (I <= %1) DO BEGIN\n"
        "    INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, ILI, GRUBU, KAYIT_TARIHI)\n"
        "    VALUES (:I, 'HK' || LPAD(:I, 5, '0'), 'Diş Kliniği ' || :I, 'Hekim', 'No ' || :I, 'İSTANBUL', 'HEKİM',\n"
        "            DATEADD(MOD(:I, 1000) DAY TO DATE '2020-01-01'));\n"
        "    I = I + 1;\n"
        "  END\n"
        "END").arg(b.hekim));
    fb::execSql(tr, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; BEGIN\n"
        "  WHILE (I <= %1) DO BEGIN\n"
        "    INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, HASTASOYADI, KAYITTARIHI, ISLEMKODU, RENK, FATURALANDI)\n"
        "    VALUES (:I, MOD(:I, %2) + 1, 'Hasta', 'No ' || :I, DATEADD(MOD(:I, 2000) DAY TO DATE '2019-01-01'),\n"
        "            'IS' || :I, 'A2', '0');\n"
        "    J = 1;\n"
        "    WHILE (J <= %3) DO BEGIN\n"
        "      INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, BIRIMFIYAT, TUTAR, PARABIRIMI, TARIH)\n"
        "      VALUES ((:I - 1) * %3 + :J, :I, 'Metal destekli porselen', 1, 750, 750, 'TL',\n"
        "              DATEADD(MOD(:I, 2000) DAY TO DATE '2019-01-01'));\n"
        "      J = J + 1;\n"
        "    END\n"
        "    I = I + 1;\n"
        "  END\n"
        "END").arg(b.is).arg(b.hekim).arg(b.satirIs));
    // Movements spread evenly over the doctors, debits (job postings) and
    // credits (payments) in turn, in local currency and one in ten in euro.
    fb::execSql(tr, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE T DOUBLE PRECISION; BEGIN\n"
        "  WHILE (I <= %1) DO BEGIN\n"
        "    T = MOD(:I, 977) + 10;\n"
        "    INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, UNVANI, EVRAK_NO, ISLEM_TURU, TARIHI, TUTARI,\n"
        "                        TUTAR_TURU, ACIKLAMA, TUTAR_BRC, TUTAR_ALC, PARABIRIMI, ENTEGRASYON)\n"
        "    VALUES (:I, MOD(:I, %2) + 1, 'HK' || LPAD(MOD(:I, %2) + 1, 5, '0'), 'Diş Kliniği', 'EV' || :I,\n"
        "            IIF(MOD(:I, 2) = 0, 'Borç', 'Nakit'), DATEADD(MOD(:I, 2500) DAY TO DATE '2018-01-01'), :T,\n"
        "            IIF(MOD(:I, 2) = 0, '1', '2'), 'Hareket ' || :I, IIF(MOD(:I, 2) = 0, :T, 0),\n"
        "            IIF(MOD(:I, 2) = 0, 0, :T), IIF(MOD(:I, 10) = 0, '€', 'TL'),\n"
        "            IIF(MOD(:I, 2) = 0, 'IS_' || (MOD(:I, %3) + 1), NULL));\n"
        "    I = I + 1;\n"
        "  END\n"
        "END").arg(b.hareket).arg(b.hekim).arg(b.is));
    fb::execSql(tr, QStringLiteral("INSERT INTO AYAR (BLAYARKODU, PARASIMGE, PARABIRIMI, PARA_HAS, TICARIUNVAN)\n"
                                   "VALUES (1, 'TL', 'Türk Lirası', 2, 'Gülüş Diş Laboratuvarı')"));
    // Each generator is set to the highest key just inserted, so later inserts that take keys from
    // these generators do not collide with the generated rows.
    for (const auto& [uretec, deger] : {std::pair{"CARI_GEN", b.hekim}, std::pair{"ISLEM_GEN", b.is},
                                        std::pair{"ISLEM_DETAY_GEN", b.is * b.satirIs},
                                        std::pair{"CARIHR_GEN", b.hareket}})
        fb::execSql(tr, QStringLiteral("SET GENERATOR %1 TO %2").arg(QLatin1String(uretec)).arg(deger));
    // A single commit covers every insert and generator change, so the fill either lands whole or
    // not at all.
    tr.commit();
}

}  // namespace

QString BenchLaboratuvari(const LabBoyutu& b)
{
    QString kok = qEnvironmentVariable("KAVELMONT_BENCH_DIR");
    if (kok.isEmpty())
        kok = QDir::tempPath() + QStringLiteral("/kavelmont-bench");
    // The folder name encodes every size, so each size gets its own folder; the defaults give
    // "lab-2000-100000x5-1500000/". The trailing slash lets file names be appended directly.
    const QString klasor =
        QStringLiteral("%1/lab-%2-%3x%4-%5/").arg(kok).arg(b.hekim).arg(b.is).arg(b.satirIs).arg(b.hareket);
    const QString dental = klasor + VeritabaniSemasi::DentalDosyaAdi;
    if (QFile::exists(klasor + QStringLiteral("TAMAM")))
        return klasor;
    // Removes anything left by an earlier run that stopped before the marker was written.
    QDir(klasor).removeRecursively();
    QElapsedTimer sure;
    sure.start();
    std::fprintf(stderr, "Laboratuvar hazırlanıyor: %s\n", qPrintable(klasor));
    VeritabaniOlustur(klasor, QStringLiteral("masterkey"));
    {
        // The block ends db's lifetime before the marker is written.
        fb::Database db;
        db.attach(gomulu(dental));
        doldur(db, b);
    }
    // The marker file stays empty; only its existence is checked.
    QFile tamam(klasor + QStringLiteral("TAMAM"));
    tamam.open(QIODevice::WriteOnly);
    std::fprintf(stderr, "Laboratuvar hazır: %.1f s\n", double(sure.elapsed()) / 1000.0);
    return klasor;
}

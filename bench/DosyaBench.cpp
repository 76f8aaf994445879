// A 50 MB scan stored into the attachments database through the stored-files
// module (one zlib stream at the fastest level, its 1 MB pieces deflated side
// by side by workers while the stream goes into the blob, a new DOSYA row of
// the job) and read back into the temporary
// folder as "Dosyayi Ac" does (the blob read piece by piece while a worker
// inflates into the file), against the same
// file's bytes written as a blob through the bare Firebird wrapper and read
// back into a file. Prints both times, their ratio and the memory each side
// held above what the process held before it (peak resident set), against
// the file's size.
//
//   build-rel/bench/bench_dosya [--mb=50]

#include "data/Dizinler.h"
#include "data/DosyaDeposu.h"
#include "data/VeritabaniOlustur.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/D_ResimU.h"
#include "jobs/IslemDosyalari.h"
#include "platform/firebird/Firebird.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <sys/resource.h>

namespace {

qint64 durumDegeri(const char* ad)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith(ad))
            return satir.mid(qstrlen(ad)).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// Resets the peak so that the next side's own peak is measured.
void tepeSifirla()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A grey scan of a printed page: white paper, lines of dark marks, noise.
void taramaYaz(const QString& yol, qint64 boyut)
{
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    QRandomGenerator r(42);
    QByteArray satir(4096, '\0');
    for (qint64 yazilan = 0, no = 0; yazilan < boyut; yazilan += satir.size(), ++no) {
        const bool yaziSatiri = (no / 24) % 3 == 1;
        for (int i = 0; i < satir.size(); ++i) {
            int deger = 245 + int(r.bounded(10));
            if (yaziSatiri && r.bounded(4) == 0)
                deger = 20 + int(r.bounded(60));
            satir[i] = char(deger);
        }
        f.write(satir.constData(), qMin<qint64>(satir.size(), boyut - yazilan));
    }
}

struct Olcum {
    double saniye = 0;
    double cpu = 0;      // seconds of CPU of the whole process (workers and the embedded engine included)
    qint64 tutulan = 0;  // bytes above the resident set before
};

double islemciSaniye()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

Olcum olc(const std::function<void()>& is)
{
    tepeSifirla();
    const qint64 once = durumDegeri("VmRSS:");
    QElapsedTimer t;
    const double cpu = islemciSaniye();
    t.start();
    is();
    Olcum o;
    o.saniye = t.nsecsElapsed() / 1e9;
    o.cpu = islemciSaniye() - cpu;
    o.tutulan = durumDegeri("VmHWM:") - once;
    return o;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qint64 mb = 50;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--mb="))
            mb = QByteArray(argv[i] + 5).toLongLong();
    const qint64 boyut = mb * 1024 * 1024;
    QTemporaryDir klasor;
    ProgramDiziniAyarla(klasor.path());
    VeritabaniOlustur(klasor.path(), QStringLiteral("masterkey"));
    fb::ConnectParams baglanti;
    baglanti.database = QDir(klasor.path()).filePath(VeritabaniSemasi::DosyaDosyaAdi);
    baglanti.user = QStringLiteral("SYSDBA");
    baglanti.password = QStringLiteral("masterkey");
    baglanti.charset = VeritabaniSemasi::KarakterSeti;
    baglanti.config = QStringLiteral("Providers=Engine12");
    const QString tarama = QDir(klasor.path()).filePath(QStringLiteral("tarama.bmp.raw"));
    taramaYaz(tarama, boyut);

    TD_Resim resim;
    resim.Dosya_DBBaglan(baglanti);
    fb::Database db;
    db.attach(baglanti);

    const int tekrar = 3;
    Olcum modul, sarmalayici;
    for (int i = 0; i < tekrar; ++i) {
        const Olcum m = olc([&] {
            const double kod = DosyaEkle(resim, tarama, QStringLiteral("ISLEM_1"));
            QString ad;
            QFile::remove(DosyaGeciciYaz(resim, kod, ad));
        });
        const Olcum s = olc([&] {
            fb::Transaction tr(db);
            tr.start();
            QFile f(tarama);
            f.open(QIODevice::ReadOnly);
            const QByteArray baytlar = f.readAll();
            fb::execSql(tr,
                        QStringLiteral("INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, FILEDATA)\n"
                                       "VALUES (GEN_ID(DOSYA_GEN, 1), 'ISLEM_2', 'tarama.raw', ?)"),
                        {baytlar});
            tr.commitRetaining();
            fb::Statement st(tr, QStringLiteral("SELECT FIRST 1 FILEDATA FROM DOSYA WHERE BAGKODU='ISLEM_2'"
                                                " ORDER BY BLKODU DESC"));
            st.execute();
            st.fetch();
            const QByteArray geri = st.value(0).toByteArray();
            st.close();
            QFile cikti(QDir(TempDizini()).filePath(QStringLiteral("tarama.raw")));
            cikti.open(QIODevice::WriteOnly);
            cikti.write(geri);
            cikti.close();
            cikti.remove();
            tr.commit();
        });
        modul.saniye += m.saniye / tekrar;
        sarmalayici.saniye += s.saniye / tekrar;
        modul.cpu += m.cpu / tekrar;
        sarmalayici.cpu += s.cpu / tekrar;
        modul.tutulan = qMax(modul.tutulan, m.tutulan);
        sarmalayici.tutulan = qMax(sarmalayici.tutulan, s.tutulan);
    }
    // Where the time goes: each step of the module's way alone, on the same
    // file, done one after the other (the deflate as the module makes the
    // stream: pieces side by side, each with the strategy its sample chose).
    struct Adim {
        const char* ad;
        double saniye = 0;
    };
    Adim okuma{"dosya okuma"}, sikistirma{"deflate"}, blobYazma{"blob yazma (sıkıştırılmış)"},
        blobOkuma{"blob okuma (sıkıştırılmış)"}, acma{"inflate"}, dosyaYazma{"dosya yazma"};
    qint64 akisBoyutu = 0;
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        QByteArray baytlar;
        {
            QFile f(tarama);
            f.open(QIODevice::ReadOnly);
            baytlar = f.readAll();
        }
        okuma.saniye += t.nsecsElapsed() / 1e9 / tekrar;
        t.restart();
        QByteArray akis;
        {
            QBuffer kaynak(&baytlar);
            kaynak.open(QIODevice::ReadOnly);
            DosyaSikistirarakYaz(kaynak, baytlar.size(), [&](const QByteArray& parca) { akis += parca; });
        }
        sikistirma.saniye += t.nsecsElapsed() / 1e9 / tekrar;
        akisBoyutu = akis.size();
        baytlar.clear();
        t.restart();
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr,
                    QStringLiteral("INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, FILEDATA)\n"
                                   "VALUES (GEN_ID(DOSYA_GEN, 1), 'ISLEM_3', 'tarama.raw', ?)"),
                    {akis});
        tr.commitRetaining();
        blobYazma.saniye += t.nsecsElapsed() / 1e9 / tekrar;
        akis.clear();
        t.restart();
        {
            fb::Statement st(tr, QStringLiteral("SELECT FIRST 1 FILEDATA FROM DOSYA WHERE BAGKODU='ISLEM_3'"
                                                " ORDER BY BLKODU DESC"));
            st.execute();
            st.fetch();
            akis = st.value(0).toByteArray();
        }
        tr.commit();
        blobOkuma.saniye += t.nsecsElapsed() / 1e9 / tekrar;
        t.restart();
        baytlar = DosyaCoz(akis);
        acma.saniye += t.nsecsElapsed() / 1e9 / tekrar;
        akis.clear();
        t.restart();
        {
            QFile cikti(QDir(TempDizini()).filePath(QStringLiteral("tarama.raw")));
            cikti.open(QIODevice::WriteOnly);
            cikti.write(baytlar);
            cikti.close();
            cikti.remove();
        }
        dosyaYazma.saniye += t.nsecsElapsed() / 1e9 / tekrar;
    }

    const double dosyaMb = double(boyut) / (1024 * 1024);
    std::printf("%.0f MB dosya, %d tekrar\n", dosyaMb, tekrar);
    std::printf("saklanan dosyalar (zlib, satır, geri okuma): %.2f sn, bellek +%.1f MB (%.2f x dosya)\n", modul.saniye,
                modul.tutulan / 1048576.0, double(modul.tutulan) / double(boyut));
    std::printf("sarmalayıcı ile blob: %.2f sn, bellek +%.1f MB (%.2f x dosya)\n", sarmalayici.saniye,
                sarmalayici.tutulan / 1048576.0, double(sarmalayici.tutulan) / double(boyut));
    std::printf("oran (modül / blob): %.2f\n", modul.saniye / sarmalayici.saniye);
    std::printf("işlemci zamanı: modül %.2f sn, blob %.2f sn, oran %.2f\n", modul.cpu, sarmalayici.cpu,
                modul.cpu / sarmalayici.cpu);
    std::printf("adımlar tek tek (akış %.1f MB, dosyanın %.0f%%):\n", akisBoyutu / 1048576.0,
                100.0 * double(akisBoyutu) / double(boyut));
    for (const Adim& a : {okuma, sikistirma, blobYazma, blobOkuma, acma, dosyaYazma})
        std::printf("  %s %.2f sn\n", QString::fromUtf8(a.ad).leftJustified(28).toUtf8().constData(), a.saniye);
    std::printf("  %s %.2f sn\n", QString(QStringLiteral("toplam")).leftJustified(28).toUtf8().constData(),
                okuma.saniye + sikistirma.saniye + blobYazma.saniye + blobOkuma.saniye + acma.saniye +
                    dosyaYazma.saniye);
    resim.Dosya_DBKes();
    db.detach();
    fb::exitProcess(0);
}

#include "data/DosyaDeposu.h"

#include "data/Dizinler.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/firebird/Firebird.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <mutex>
#include <vector>

#include <zlib.h>

namespace {

constexpr int Blok = 1024;
// Large files are read and written in blocks of this size, each followed by
// the progress report.
constexpr qint64 BuyukBlok = 256 * 1024;

struct DeflateSonu {
    void operator()(z_stream* z) const
    {
        deflateEnd(z);
        delete z;
    }
};
struct InflateSonu {
    void operator()(z_stream* z) const
    {
        inflateEnd(z);
        delete z;
    }
};

// How often the thread that owns the attachment tells the progress while it
// waits for the worker, so that a window keeps drawn.
constexpr std::chrono::milliseconds IlerlemeAraligi(50);
// Blocks in flight between the two threads: what is held beside the file.
constexpr size_t KuyrukBoyu = 8;

// A piece of the zlib stream and how far through the file it reaches.
struct AkisParcasi {
    QByteArray veri;
    qint64 ilerleme = 0;
};

// A bounded queue of stream pieces between the thread that owns the
// attachment and the worker that compresses or decompresses. Either side
// closes it: the giver when it has given everything (the taker still takes
// what is left), the taker when it stops early (the giver gives no more).
class ParcaKuyrugu {
public:
    enum class Durum { Tamam, Zaman, Kapali };

    // Waits at most `sure` for room (for ever without a time).
    Durum koy(AkisParcasi& p, std::optional<std::chrono::milliseconds> sure = {})
    {
        std::unique_lock kilit(m_);
        const auto yerVar = [this] { return kapali_ || q_.size() < KuyrukBoyu; };
        if (sure) {
            if (!cv_.wait_for(kilit, *sure, yerVar))
                return Durum::Zaman;
        } else {
            cv_.wait(kilit, yerVar);
        }
        if (kapali_)
            return Durum::Kapali;
        q_.push_back(std::move(p));
        cv_.notify_all();
        return Durum::Tamam;
    }

    Durum al(AkisParcasi& p, std::optional<std::chrono::milliseconds> sure = {})
    {
        std::unique_lock kilit(m_);
        const auto varMi = [this] { return kapali_ || !q_.empty(); };
        if (sure) {
            if (!cv_.wait_for(kilit, *sure, varMi))
                return Durum::Zaman;
        } else {
            cv_.wait(kilit, varMi);
        }
        if (q_.empty())
            return Durum::Kapali;
        p = std::move(q_.front());
        q_.pop_front();
        cv_.notify_all();
        return Durum::Tamam;
    }

    void kapat()
    {
        std::lock_guard kilit(m_);
        kapali_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<AkisParcasi> q_;
    bool kapali_ = false;
};

// Stored streams are made at zlib's fastest level: on a large scan the
// default level costs several times the database write for a few per cent of
// size. The level is only a hint in the stream's header; every inflate reads
// every level, so files stored at the default level by earlier builds and
// files stored now read alike everywhere.
constexpr int SikistirmaDuzeyi = Z_BEST_SPEED;
// A large file is deflated in pieces of this size side by side, each piece
// primed with the last 32 KB of the one before it (what a single deflate
// would have seen) and ended on a byte boundary by a sync flush, so the
// pieces joined are one deflate stream.
constexpr qint64 SikistirmaParcasi = 1024 * 1024;
constexpr qsizetype SozlukBoyu = 32 * 1024;

// How large a sample of each piece decides its strategy.
constexpr qsizetype StratejiOrnegi = 32 * 1024;

// The bytes of a sample deflated alone with a strategy (0 when zlib fails).
uLong ornekBoyu(const char* veri, qsizetype boyut, int strateji)
{
    z_stream z{};
    if (deflateInit2(&z, SikistirmaDuzeyi, Z_DEFLATED, -MAX_WBITS, 8, strateji) != Z_OK)
        return 0;
    std::vector<Bytef> cikti(deflateBound(&z, uLong(boyut)) + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri));
    z.avail_in = uInt(boyut);
    z.next_out = cikti.data();
    z.avail_out = uInt(cikti.size());
    const int durum = deflate(&z, Z_FINISH);
    const uLong boy = durum == Z_STREAM_END ? z.total_out : 0;
    deflateEnd(&z);
    return boy;
}

// The strategy a piece is deflated with. Scans and photographs are mostly
// noise around a few grey levels: string matching finds only chance short
// matches there, which cost time and even make the stream larger, while
// run-length matching with Huffman codes packs such data tighter at several
// times the speed (and inflates faster). A sample of the piece decides;
// text and other data with repeated strings keep full matching. The stream
// stays one ordinary deflate stream whichever each piece uses.
int parcaStratejisi(const QByteArray& girdi)
{
    const qsizetype n = qMin(girdi.size(), StratejiOrnegi);
    if (n < 1024)
        return Z_DEFAULT_STRATEGY;
    const uLong tam = ornekBoyu(girdi.constData(), n, Z_DEFAULT_STRATEGY);
    const uLong rle = ornekBoyu(girdi.constData(), n, Z_RLE);
    // Run-length pieces are made and read faster: they are taken also when
    // they come out a little larger.
    return rle > 0 && (tam == 0 || rle <= tam + tam / 50) ? Z_RLE : Z_DEFAULT_STRATEGY;
}

// One piece of the file as raw deflate data (no header, no check value); the
// last piece ends the deflate stream, the others end with a sync flush.
QByteArray hamSikistir(const QByteArray& girdi, const QByteArray& sozluk, bool son)
{
    std::unique_ptr<z_stream, DeflateSonu> z(new z_stream{});
    if (deflateInit2(z.get(), SikistirmaDuzeyi, Z_DEFLATED, -MAX_WBITS, 8, parcaStratejisi(girdi)) != Z_OK) {
        delete z.release();
        throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı: zlib başlatılamadı."));
    }
    if (!sozluk.isEmpty() && deflateSetDictionary(z.get(), reinterpret_cast<const Bytef*>(sozluk.constData()),
                                                  uInt(sozluk.size())) != Z_OK)
        throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı: zlib başlatılamadı."));
    QByteArray cikti(qsizetype(deflateBound(z.get(), uLong(girdi.size())) + 16), Qt::Uninitialized);
    z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(girdi.constData()));
    z->avail_in = uInt(girdi.size());
    const int kip = son ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
        z->next_out = reinterpret_cast<Bytef*>(cikti.data()) + z->total_out;
        z->avail_out = uInt(cikti.size() - qsizetype(z->total_out));
        const int durum = deflate(z.get(), kip);
        if (durum == Z_STREAM_ERROR)
            throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı (zlib %1).").arg(durum));
        // Done when the stream ended, or the flush left room in the output;
        // otherwise only a full output may hold it back.
        if (son ? durum == Z_STREAM_END : z->avail_out != 0)
            break;
        if (z->avail_out != 0)
            throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı (zlib %1).").arg(durum));
        cikti.resize(cikti.size() * 2);
    }
    cikti.truncate(qsizetype(z->total_out));
    return cikti;
}

// The device's bytes deflated into one zlib stream (RFC 1950): the header,
// the pieces deflated side by side on up to as many threads as the machine
// has cores, the Adler-32 of the file. The stream goes into the queue in
// order in pieces of at most BuyukBlok, each with the bytes of the file it
// reaches (the file's size only with the last one). Runs in the worker; the
// source is used by no other thread meanwhile.
void sikistirVeKoy(QIODevice& kaynak, qint64 boyut, ParcaKuyrugu& kuyruk)
{
    const size_t esZamanli = size_t(qBound(1, QThread::idealThreadCount(), 4));
    struct Bekleyen {
        std::future<QByteArray> akis;
        qint64 okunan;
    };
    std::deque<Bekleyen> bekleyenler;
    // Hands the stream's bytes over; false when the taker stopped.
    const auto koy = [&](const QByteArray& akis, qint64 ilerleme) {
        for (qsizetype i = 0; i < akis.size(); i += BuyukBlok) {
            AkisParcasi p{akis.mid(i, BuyukBlok), ilerleme};
            if (kuyruk.koy(p) == ParcaKuyrugu::Durum::Kapali)
                return false;
        }
        return true;
    };
    const auto ilkiniKoy = [&] {
        Bekleyen b = std::move(bekleyenler.front());
        bekleyenler.pop_front();
        return koy(b.akis.get(), qMax<qint64>(0, qMin(b.okunan, boyut - 1)));
    };
    // CMF 0x78: deflate with a 32 KB window; FLG: fastest level, FCHECK.
    if (!koy(QByteArray("\x78\x01", 2), 0))
        return;
    uLong adler = adler32(0, nullptr, 0);
    qint64 okunan = 0;
    QByteArray onceki;
    for (bool son = false; !son;) {
        QByteArray girdi(qsizetype(SikistirmaParcasi), Qt::Uninitialized);
        const qint64 n = kaynak.read(girdi.data(), SikistirmaParcasi);
        if (n < 0)
            throw VeriSetiHatasi(QStringLiteral("Dosya okunamadı: %1").arg(kaynak.errorString()));
        girdi.truncate(qsizetype(n));
        son = n == 0 || kaynak.atEnd();
        okunan += n;
        adler = adler32(adler, reinterpret_cast<const Bytef*>(girdi.constData()), uInt(n));
        const QByteArray sozluk = onceki.right(SozlukBoyu);
        bekleyenler.push_back({std::async(std::launch::async, [girdi, sozluk, son] { return hamSikistir(girdi, sozluk, son); }),
                               okunan});
        onceki = girdi;
        if (bekleyenler.size() >= esZamanli && !ilkiniKoy())
            return;  // the taker stopped
    }
    while (!bekleyenler.empty())
        if (!ilkiniKoy())
            return;
    const char sonEk[4] = {char(adler >> 24), char(adler >> 16), char(adler >> 8), char(adler)};
    koy(QByteArray(sonEk, 4), okunan);
}

// The pieces of a zlib stream taken from the queue and inflated into the
// device as they come; cozulen tells how many bytes of the stream are done.
// Runs in the worker; the target is used by no other thread meanwhile.
void alVeCoz(ParcaKuyrugu& kuyruk, QIODevice& hedef, std::atomic<qint64>& cozulen)
{
    std::unique_ptr<z_stream, InflateSonu> z(new z_stream{});
    if (inflateInit(z.get()) != Z_OK) {
        delete z.release();
        throw VeriSetiHatasi(QStringLiteral("Dosya açılamadı: zlib başlatılamadı."));
    }
    QByteArray cikti(qsizetype(BuyukBlok), Qt::Uninitialized);
    int durum = Z_OK;
    AkisParcasi p;
    while (durum != Z_STREAM_END && kuyruk.al(p) == ParcaKuyrugu::Durum::Tamam) {
        z->next_in = reinterpret_cast<Bytef*>(p.veri.data());
        z->avail_in = uInt(p.veri.size());
        do {
            z->next_out = reinterpret_cast<Bytef*>(cikti.data());
            z->avail_out = uInt(BuyukBlok);
            durum = inflate(z.get(), Z_NO_FLUSH);
            if (durum != Z_OK && durum != Z_STREAM_END && durum != Z_BUF_ERROR)
                throw VeriSetiHatasi(QStringLiteral("Kayıtlı dosya bozuk ya da sıkıştırılmış bir dosya değil."));
            const qint64 n = BuyukBlok - z->avail_out;
            if (hedef.write(cikti.constData(), n) != n)
                throw VeriSetiHatasi(QStringLiteral("Dosya yazılamadı: %1").arg(hedef.errorString()));
        } while (durum == Z_OK && z->avail_out == 0);
        cozulen.store(p.ilerleme, std::memory_order_relaxed);
    }
    // Bytes after the stream's end, or a stream cut short, are no stored file.
    if (durum != Z_STREAM_END || z->avail_in != 0 || kuyruk.al(p) == ParcaKuyrugu::Durum::Tamam)
        throw VeriSetiHatasi(QStringLiteral("Kayıtlı dosya bozuk ya da sıkıştırılmış bir dosya değil."));
}

// Runs is in a worker thread; the queue is closed when it ends however it
// ends, so the other side never waits for it in vain.
std::future<void> isciBaslat(ParcaKuyrugu& kuyruk, std::function<void()> is)
{
    return std::async(std::launch::async, [&kuyruk, is = std::move(is)] {
        const auto kapat = qScopeGuard([&kuyruk] { kuyruk.kapat(); });
        is();
    });
}

// Waits for the worker to end, telling the progress meanwhile; its error is
// thrown here.
void isciBekle(std::future<void>& isci, const std::function<void()>& ilerlet)
{
    while (isci.wait_for(IlerlemeAraligi) != std::future_status::ready)
        if (ilerlet)
            ilerlet();
    isci.get();
}

bool uzantiBmp(const QString& yol) { return QFileInfo(yol).suffix().toLower() == QLatin1String("bmp"); }

// The JPEG bytes of a bitmap file, converted in memory: nothing is written
// beside the user's file (the folder may be read-only).
QByteArray bmpJpegBaytlari(const QString& yol)
{
    QImage resim;
    if (!resim.load(yol, "BMP"))
        throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası okunamadı.").arg(QFileInfo(yol).fileName()));
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    if (!resim.save(&tampon, "JPG"))
        throw VeriSetiHatasi(QStringLiteral("\"%1\" resmi JPEG biçimine çevrilemedi.").arg(QFileInfo(yol).fileName()));
    return jpeg;
}

}  // namespace

QByteArray DosyaSikistir(const QByteArray& veri)
{
    uLongf boyut = compressBound(uLong(veri.size()));
    QByteArray akis(qsizetype(boyut), Qt::Uninitialized);
    const int sonuc = compress2(reinterpret_cast<Bytef*>(akis.data()), &boyut,
                                reinterpret_cast<const Bytef*>(veri.constData()), uLong(veri.size()),
                                SikistirmaDuzeyi);
    if (sonuc != Z_OK)
        throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı (zlib %1).").arg(sonuc));
    akis.resize(qsizetype(boyut));
    return akis;
}

void DosyaCozYaz(const QByteArray& akis, QIODevice& hedef, const DosyaIlerlemesi& ilerleme)
{
    std::unique_ptr<z_stream, InflateSonu> z(new z_stream{});
    if (inflateInit(z.get()) != Z_OK) {
        delete z.release();
        throw VeriSetiHatasi(QStringLiteral("Dosya açılamadı: zlib başlatılamadı."));
    }
    z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(akis.constData()));
    z->avail_in = uInt(akis.size());
    QByteArray cikti(qsizetype(BuyukBlok), Qt::Uninitialized);
    int durum = Z_OK;
    while (durum == Z_OK) {
        z->next_out = reinterpret_cast<Bytef*>(cikti.data());
        z->avail_out = uInt(BuyukBlok);
        durum = inflate(z.get(), Z_NO_FLUSH);
        if (durum != Z_OK && durum != Z_STREAM_END)
            break;
        const qint64 n = BuyukBlok - z->avail_out;
        if (hedef.write(cikti.constData(), n) != n)
            throw VeriSetiHatasi(QStringLiteral("Dosya yazılamadı: %1").arg(hedef.errorString()));
        if (ilerleme)
            ilerleme(qint64(akis.size()) - z->avail_in, akis.size());
    }
    if (durum != Z_STREAM_END)
        throw VeriSetiHatasi(QStringLiteral("Kayıtlı dosya bozuk ya da sıkıştırılmış bir dosya değil."));
}

void DosyaSikistirarakYaz(QIODevice& kaynak, qint64 boyut, const std::function<void(const QByteArray&)>& yaz,
                          const DosyaIlerlemesi& ilerleme)
{
    ParcaKuyrugu kuyruk;
    std::future<void> isci = isciBaslat(kuyruk, [&] { sikistirVeKoy(kaynak, boyut, kuyruk); });
    // On the way out (an error of yaz included) the worker is stopped and
    // waited for before the queue and the source go away.
    const auto durdur = qScopeGuard([&] {
        kuyruk.kapat();
        if (isci.valid())
            isci.wait();
    });
    qint64 yapilan = 0;
    const auto ilerlet = [&] {
        if (ilerleme)
            ilerleme(yapilan, qMax(boyut, yapilan));
    };
    for (;;) {
        AkisParcasi p;
        const ParcaKuyrugu::Durum d = kuyruk.al(p, IlerlemeAraligi);
        if (d == ParcaKuyrugu::Durum::Kapali)
            break;
        if (d == ParcaKuyrugu::Durum::Tamam) {
            yaz(p.veri);
            yapilan = p.ilerleme;
        }
        ilerlet();
    }
    isciBekle(isci, ilerlet);
}

void KayitliAkisiYaz(fb::Transaction& tr, fb::BlobId akis, QIODevice& hedef, const DosyaIlerlemesi& ilerleme)
{
    fb::BlobReader okuyucu(tr, akis);
    const qint64 toplam = okuyucu.length();
    ParcaKuyrugu kuyruk;
    std::atomic<qint64> cozulen{0};
    std::future<void> isci = isciBaslat(kuyruk, [&] { alVeCoz(kuyruk, hedef, cozulen); });
    const auto durdur = qScopeGuard([&] {
        kuyruk.kapat();
        if (isci.valid())
            isci.wait();
    });
    const auto ilerlet = [&] {
        if (ilerleme)
            ilerleme(cozulen.load(std::memory_order_relaxed), qMax<qint64>(toplam, 1));
    };
    qint64 okunan = 0;
    for (;;) {
        AkisParcasi p{QByteArray(qsizetype(BuyukBlok), Qt::Uninitialized), 0};
        const qint64 n = okuyucu.read(p.veri.data(), BuyukBlok);
        if (n == 0)
            break;
        okunan += n;
        p.veri.truncate(qsizetype(n));
        p.ilerleme = okunan;
        ParcaKuyrugu::Durum d;
        while ((d = kuyruk.koy(p, IlerlemeAraligi)) == ParcaKuyrugu::Durum::Zaman)
            ilerlet();
        if (d == ParcaKuyrugu::Durum::Kapali)
            break;  // the worker failed: its error follows
        ilerlet();
    }
    kuyruk.kapat();
    isciBekle(isci, ilerlet);
    if (ilerleme)
        ilerleme(qMax<qint64>(toplam, 1), qMax<qint64>(toplam, 1));
}

QString DosyaAdiKisalt(const QString& ad, int azami)
{
    if (ad.size() <= azami)
        return ad;
    const QString uzanti = QFileInfo(ad).suffix();
    if (uzanti.isEmpty() || uzanti.size() + 2 > azami)
        return ad.left(azami);
    const QString govde = ad.left(ad.size() - uzanti.size() - 1);
    return govde.left(azami - uzanti.size() - 1) + QLatin1Char('.') + uzanti;
}

QByteArray DosyaCoz(const QByteArray& akis)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw VeriSetiHatasi(QStringLiteral("Dosya açılamadı: zlib başlatılamadı."));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(akis.constData()));
    z.avail_in = uInt(akis.size());
    QByteArray sonuc;
    char blok[Blok];
    int durum = Z_OK;
    while (durum == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(blok);
        z.avail_out = Blok;
        durum = inflate(&z, Z_NO_FLUSH);
        if (durum == Z_OK || durum == Z_STREAM_END)
            sonuc.append(blok, Blok - int(z.avail_out));
        // No progress with input left means the stream was cut short.
        if (durum == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    inflateEnd(&z);
    if (durum != Z_STREAM_END)
        throw VeriSetiHatasi(QStringLiteral("Kayıtlı dosya bozuk ya da sıkıştırılmış bir dosya değil."));
    return sonuc;
}

bool ResimMi(const QString& dosyaAdi)
{
    const QString uzanti = QFileInfo(dosyaAdi).suffix().toLower();
    return uzanti == QLatin1String("jpg") || uzanti == QLatin1String("bmp") || uzanti == QLatin1String("gif");
}

bool BmpJpegCevir(const QString& kaynak, const QString& hedef)
{
    if (!QFileInfo::exists(kaynak) || !uzantiBmp(kaynak))
        return false;
    QImage resim;
    if (!resim.load(kaynak, "BMP"))
        return false;
    return resim.save(hedef, "JPG");
}

QImage AkistanResim(const QByteArray& veri)
{
    for (const char* tur : {"JPG", "ICO", "GIF", "BMP"}) {
        QImage resim;
        if (resim.loadFromData(veri, tur))
            return resim;
    }
    return {};
}

void DosyaKaydet(const QString& yol, const QString& bagKodu, Field& fileData, bool yeniSatir,
                 const DosyaIlerlemesi& ilerleme)
{
    const QFileInfo bilgi(yol);
    QString ad = bilgi.fileName();
    QByteArray jpeg;
    QBuffer jpegKaynagi(&jpeg);
    QFile dosya(yol);
    QIODevice* kaynak = &dosya;
    if (uzantiBmp(yol)) {
        jpeg = bmpJpegBaytlari(yol);
        jpegKaynagi.open(QIODevice::ReadOnly);
        kaynak = &jpegKaynagi;
        ad = bilgi.completeBaseName() + QStringLiteral(".jpg");
    } else if (!dosya.open(QIODevice::ReadOnly)) {
        throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası okunamadı.").arg(bilgi.fileName()));
    }
    ad = DosyaAdiKisalt(ad);

    DatasetBase& ds = fileData.dataset();
    auto* sql = qobject_cast<SqlDataset*>(&ds);
    if (!sql || !sql->transaction())
        throw VeriSetiHatasi(QStringLiteral("Dosyanın yazılacağı veri setinin veritabanı bağlantısı yok."));
    if (!ds.isOpen())
        ds.open();
    // The stream goes into a new blob of the dataset's transaction piece by
    // piece while the worker compresses the next piece; the row is touched
    // only when the whole stream is in. A file that cannot be read leaves an
    // unused blob that the transaction's end drops.
    fb::BlobId akis;
    {
        fb::BlobWriter blob(*sql->transaction());
        DosyaSikistirarakYaz(*kaynak, kaynak->size(), [&](const QByteArray& p) { blob.write(p.constData(), p.size()); },
                             ilerleme);
        akis = blob.close();
    }
    if (yeniSatir)
        ds.append();
    else
        ds.edit();
    try {
        fileData.setValue(QVariant::fromValue(akis));
        ds.field(QStringLiteral("DOSYAADI")).setValue(ad);
        if (!bagKodu.isEmpty())
            ds.field(QStringLiteral("BAGKODU")).setValue(bagKodu);
        ds.post();
    } catch (...) {
        if (ds.isEditing())
            ds.cancel();
        throw;
    }
}

QImage KayitliResim(const QString& dosyaAdi, const QByteArray& fileData)
{
    if (!ResimMi(dosyaAdi))
        return {};
    return AkistanResim(DosyaCoz(fileData));
}

namespace {

QString geciciDosyaYaz(const QString& dosyaAdi, const std::function<void(QIODevice&)>& yaz)
{
    // Only the name: a stored name never chooses another folder.
    const QString ad = QFileInfo(dosyaAdi).fileName();
    if (ad.isEmpty() || ad == QLatin1String(".") || ad == QLatin1String(".."))
        throw VeriSetiHatasi(QStringLiteral("Kayıtlı dosyanın adı yok."));
    const QString yol = QDir(TempDizini()).filePath(ad);
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(yol, dosya.errorString()));
    try {
        yaz(dosya);
    } catch (...) {
        dosya.cancelWriting();
        throw;
    }
    if (!dosya.commit())
        throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(yol, dosya.errorString()));
    return yol;
}

}  // namespace

QString KayitliDosyaYaz(const QString& dosyaAdi, const QByteArray& fileData, const DosyaIlerlemesi& ilerleme)
{
    return geciciDosyaYaz(dosyaAdi, [&](QIODevice& hedef) { DosyaCozYaz(fileData, hedef, ilerleme); });
}

QString KayitliDosyaYaz(const QString& dosyaAdi, fb::Transaction& tr, fb::BlobId fileData,
                        const DosyaIlerlemesi& ilerleme)
{
    return geciciDosyaYaz(dosyaAdi, [&](QIODevice& hedef) { KayitliAkisiYaz(tr, fileData, hedef, ilerleme); });
}

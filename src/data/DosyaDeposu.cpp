#include "data/DosyaDeposu.h"

#include "data/Dizinler.h"
#include "platform/dataset/Dataset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <memory>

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
                                Z_DEFAULT_COMPRESSION);
    if (sonuc != Z_OK)
        throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı (zlib %1).").arg(sonuc));
    akis.resize(qsizetype(boyut));
    return akis;
}

QByteArray DosyaSikistir(QIODevice& kaynak, qint64 boyut, const DosyaIlerlemesi& ilerleme)
{
    std::unique_ptr<z_stream, DeflateSonu> z(new z_stream{});
    if (deflateInit(z.get(), Z_DEFAULT_COMPRESSION) != Z_OK) {
        delete z.release();
        throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı: zlib başlatılamadı."));
    }
    QByteArray akis;
    // The stream of a scan or picture is about the size of the file: reserved
    // once, it is not copied while it grows.
    akis.reserve(qsizetype(qMin<qint64>(compressBound(uLong(qMax<qint64>(boyut, 0))), qint64(1) << 31)));
    QByteArray girdi(qsizetype(BuyukBlok), Qt::Uninitialized);
    QByteArray cikti(qsizetype(BuyukBlok), Qt::Uninitialized);
    qint64 okunan = 0;
    int durum = Z_OK;
    bool son = false;
    while (!son) {
        const qint64 n = kaynak.read(girdi.data(), BuyukBlok);
        if (n < 0)
            throw VeriSetiHatasi(QStringLiteral("Dosya okunamadı: %1").arg(kaynak.errorString()));
        son = n == 0 || kaynak.atEnd();
        okunan += n;
        z->next_in = reinterpret_cast<Bytef*>(girdi.data());
        z->avail_in = uInt(n);
        do {
            z->next_out = reinterpret_cast<Bytef*>(cikti.data());
            z->avail_out = uInt(BuyukBlok);
            durum = deflate(z.get(), son ? Z_FINISH : Z_NO_FLUSH);
            if (durum == Z_STREAM_ERROR)
                throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı (zlib %1).").arg(durum));
            akis.append(cikti.constData(), qsizetype(BuyukBlok - z->avail_out));
        } while (z->avail_out == 0);
        if (ilerleme)
            ilerleme(okunan, qMax(boyut, okunan));
    }
    if (durum != Z_STREAM_END)
        throw VeriSetiHatasi(QStringLiteral("Dosya sıkıştırılamadı (zlib %1).").arg(durum));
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
    QByteArray akis;
    if (uzantiBmp(yol)) {
        akis = DosyaSikistir(bmpJpegBaytlari(yol));
        ad = bilgi.completeBaseName() + QStringLiteral(".jpg");
    } else {
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly))
            throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası okunamadı.").arg(bilgi.fileName()));
        try {
            akis = DosyaSikistir(dosya, dosya.size(), ilerleme);
        } catch (const VeriSetiHatasi&) {
            throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası okunamadı.").arg(bilgi.fileName()));
        }
    }
    ad = DosyaAdiKisalt(ad);

    DatasetBase& ds = fileData.dataset();
    if (!ds.isOpen())
        ds.open();
    if (yeniSatir)
        ds.append();
    else
        ds.edit();
    try {
        fileData.setValue(akis);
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

QString KayitliDosyaYaz(const QString& dosyaAdi, const QByteArray& fileData, const DosyaIlerlemesi& ilerleme)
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
        DosyaCozYaz(fileData, dosya, ilerleme);
    } catch (...) {
        dosya.cancelWriting();
        throw;
    }
    if (!dosya.commit())
        throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(yol, dosya.errorString()));
    return yol;
}

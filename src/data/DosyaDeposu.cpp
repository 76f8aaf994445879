#include "data/DosyaDeposu.h"

#include "platform/dataset/Dataset.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <zlib.h>

namespace {

constexpr int Blok = 1024;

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

void DosyaKaydet(const QString& yol, const QString& bagKodu, Field& fileData, bool yeniSatir)
{
    const QFileInfo bilgi(yol);
    QString ad = bilgi.fileName();
    QByteArray veri;
    if (uzantiBmp(yol)) {
        veri = bmpJpegBaytlari(yol);
        ad = bilgi.completeBaseName() + QStringLiteral(".jpg");
    } else {
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly))
            throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası okunamadı.").arg(bilgi.fileName()));
        veri = dosya.readAll();
        if (dosya.error() != QFileDevice::NoError)
            throw VeriSetiHatasi(QStringLiteral("\"%1\" dosyası okunamadı.").arg(bilgi.fileName()));
    }
    const QByteArray akis = DosyaSikistir(veri);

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

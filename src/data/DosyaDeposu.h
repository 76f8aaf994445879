#pragma once
// Files kept inside the attachments database (DOSYA.FILEDATA): each file's
// bytes as one bare zlib stream (RFC 1950: header, deflate data, Adler-32),
// nothing before or after it, so any standard zlib reads them back. Files are
// stored at the fastest level; those stored at the default level by earlier
// builds read the same way. A bitmap is stored as a JPEG picture under the same
// base name with ".jpg".

#include <QByteArray>
#include <QString>

#include <functional>

class Field;
namespace fb {
struct BlobId;
class Transaction;
}
class QIODevice;
class QImage;

// DOSYA.DOSYAADI holds at most this many characters.
constexpr int DosyaAdiUzunlugu = 75;

// How far a long storing or reading has got (bytes done, bytes in all); the
// window shows it and keeps its screen drawn in between.
using DosyaIlerlemesi = std::function<void(qint64 yapilan, qint64 toplam)>;

// The name cut to `azami` characters keeping its extension, so a long name
// still opens with the program of its kind ("çok-uzun-ad….pdf").
QString DosyaAdiKisalt(const QString& ad, int azami = DosyaAdiUzunlugu);

// The bytes as one zlib stream at the fastest compression level.
QByteArray DosyaSikistir(const QByteArray& veri);
// The bytes of a zlib stream; throws VeriSetiHatasi when the bytes are not
// one (a stock picture's plain bitmap, a damaged row).
QByteArray DosyaCoz(const QByteArray& akis);

// The zlib stream decompressed in blocks straight into a device (a file of the
// temporary folder): the whole file is never held twice. Throws like DosyaCoz.
void DosyaCozYaz(const QByteArray& akis, QIODevice& hedef, const DosyaIlerlemesi& ilerleme = {});

// The device's bytes deflated into one zlib stream (1 MB pieces deflated side
// by side by worker threads, joined by sync flushes, so the bytes differ from
// DosyaSikistir's but inflate to the same file), while the calling thread hands the
// stream's pieces (each at most 256 KB, in order) to yaz as they come; a few
// pieces are held between the two, never the whole stream. ilerleme is told
// the bytes of the file whose stream yaz has taken, after every piece and, at
// least every 50 ms, while waiting for the next one, so a window can keep
// drawn. yaz runs in the calling thread (the one owning the attachment); the
// device is read only by the worker until this returns. A read error throws
// VeriSetiHatasi; an error of yaz stops the worker and is thrown on.
void DosyaSikistirarakYaz(QIODevice& kaynak, qint64 boyut, const std::function<void(const QByteArray&)>& yaz,
                          const DosyaIlerlemesi& ilerleme = {});

// A stored zlib stream (the blob akis of the transaction tr) read from the
// database piece by piece by the calling thread while a worker decompresses
// the pieces into the device; ilerleme is told the stream's bytes done (also
// while waiting). Throws like DosyaCoz; the device is written only by the
// worker until this returns.
void KayitliAkisiYaz(fb::Transaction& tr, fb::BlobId akis, QIODevice& hedef, const DosyaIlerlemesi& ilerleme = {});

// True for ".jpg", ".bmp" and ".gif" (extension in lower case): the stored
// files shown in a picture holder. A ".jpeg" file is opened, never shown.
bool ResimMi(const QString& dosyaAdi);

// Only when the source exists and is a ".bmp" file: saves it as a JPEG file
// at the encoder's default quality. True when the target was written.
bool BmpJpegCevir(const QString& kaynak, const QString& hedef);

// The picture in the bytes, trying JPEG, icon, GIF and bitmap in that order;
// a null image when none reads them.
QImage AkistanResim(const QByteArray& veri);

// Stores the file into the FILEDATA field of an attachments dataset: a new row
// (yeniSatir) or the current row in edit, its contents compressed and written
// into a blob of the dataset's transaction piece by piece
// (DosyaSikistirarakYaz, ilerleme as there); DOSYAADI = the file's name (cut to
// DosyaAdiUzunlugu keeping its extension), BAGKODU = bagKodu when not empty;
// then the row is saved. A ".bmp" file is stored as its JPEG conversion under
// the name with ".jpg"; the conversion is made in memory, so nothing is written
// beside the user's file nor left anywhere. A file that cannot be read throws
// VeriSetiHatasi before the row is touched.
void DosyaKaydet(const QString& yol, const QString& bagKodu, Field& fileData, bool yeniSatir,
                 const DosyaIlerlemesi& ilerleme = {});

// A stored file written into the temporary folder (TempDizini + its name) to be
// opened with its program; returns the path. The folder is made when missing;
// a file of that name there is replaced. Throws VeriSetiHatasi when the bytes
// are not a zlib stream (nothing is written then) or the file cannot be written.
QString KayitliDosyaYaz(const QString& dosyaAdi, const QByteArray& fileData, const DosyaIlerlemesi& ilerleme = {});
// The same from the stored blob, read and decompressed meanwhile
// (KayitliAkisiYaz): neither the stream nor the file is held in memory.
QString KayitliDosyaYaz(const QString& dosyaAdi, fb::Transaction& tr, fb::BlobId fileData,
                        const DosyaIlerlemesi& ilerleme = {});

// The picture a stored row holds, when its name is one ResimMi shows; a null
// image otherwise. Bytes that are not a zlib stream throw (DosyaCoz).
QImage KayitliResim(const QString& dosyaAdi, const QByteArray& fileData);

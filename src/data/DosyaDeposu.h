#pragma once
// Files kept inside the attachments database (DOSYA.FILEDATA): each file's
// bytes as one bare zlib stream (RFC 1950: header, deflate data, Adler-32) at
// the library's default level, nothing before or after it, so any standard
// zlib reads them back. A bitmap is stored as a JPEG picture under the same
// base name with ".jpg".

#include <QByteArray>
#include <QString>

class Field;
class QImage;

// The bytes as one zlib stream at the default compression level.
QByteArray DosyaSikistir(const QByteArray& veri);
// The bytes of a zlib stream; throws VeriSetiHatasi when the bytes are not
// one (a stock picture's plain bitmap, a damaged row).
QByteArray DosyaCoz(const QByteArray& akis);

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
// (yeniSatir) or the current row in edit; DOSYAADI = the file's name, BAGKODU
// = bagKodu when not empty; then the row is saved. A ".bmp" file is converted
// to a temporary JPEG beside it first (removed afterwards, whatever happens).
// A file that cannot be read throws VeriSetiHatasi before the row is touched.
void DosyaKaydet(const QString& yol, const QString& bagKodu, Field& fileData, bool yeniSatir);

// The picture a stored row holds, when its name is one ResimMi shows; a null
// image otherwise. Bytes that are not a zlib stream throw (DosyaCoz).
QImage KayitliResim(const QString& dosyaAdi, const QByteArray& fileData);

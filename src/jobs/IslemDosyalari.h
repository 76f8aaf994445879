#pragma once
// The files of a job in the attachments database, without widgets: the job's
// list, storing a file under the job, the picture of the current file and the
// contents of a row written out to be opened (and stored again when the
// program that opened it changed it).

#include "data/DosyaDeposu.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class TD_Resim;

// "ISLEM_" + the job's key: the owner code of its files.
QString IslemBagKodu(double islemKodu);

// Reopens the job's file list (Dosya_Ds), on the row that was current.
void IslemDosyalariniAc(TD_Resim& resim, double islemKodu);

// Stores the file as a new row of the owner (contents compressed, a bitmap as
// JPEG, the name cut to 75 characters keeping its extension) and commits.
// Returns the new row's key.
double DosyaEkle(TD_Resim& resim, const QString& yol, const QString& bagKodu, const DosyaIlerlemesi& ilerleme = {});

// The stored name and contents (the zlib stream) of one row.
struct KayitliDosya {
    double blkodu = -1;
    QString dosyaAdi;
    QByteArray akis;
};
KayitliDosya DosyaOku(TD_Resim& resim, double blkodu);

// The row's file written into the temporary folder to be opened, its stream
// read from the database and decompressed at the same time (KayitliDosyaYaz):
// the file is never held in memory. Returns the path; dosyaAdi gets the
// stored name. A row gone meanwhile or without contents throws VeriSetiHatasi.
QString DosyaGeciciYaz(TD_Resim& resim, double blkodu, QString& dosyaAdi, const DosyaIlerlemesi& ilerleme = {});

// The picture of the list's current file: a null image without a row, for a
// file that is not a picture (ResimMi) and for contents that show nothing.
QImage GecerliDosyaResmi(TD_Resim& resim);

// The row's contents replaced by the file (a file changed by the program it
// was opened with); its name, owner, description and code stay. Commits.
void DosyaIceriginiYenile(TD_Resim& resim, double blkodu, const QString& yol,
                          const DosyaIlerlemesi& ilerleme = {});

// What a file written out to be opened looked like, to see afterwards whether
// the program that opened it changed it.
struct DosyaIzi {
    qint64 boyut = -1;
    QByteArray ozet;  // SHA-1 of the contents
    static DosyaIzi al(const QString& yol);
    bool operator==(const DosyaIzi& o) const { return boyut == o.boyut && ozet == o.ozet; }
};

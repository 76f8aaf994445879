#pragma once
// The record files of the messaging windows (the template store SmsSablon.ini
// and the saved recipient lists "*.sms"): the rows of a memory table, one
// fixed-size record after the other, no header, no count, no separator. Each
// field is a presence byte (1: a value, 0: null) and its value: a text field of
// size n takes n + 1 bytes of code page 1254 ended by a zero byte (the rest
// zeros), a Boolean field two bytes, a little-endian 16-bit 1 or 0. Files
// other installations wrote are read as they are, so the layout never changes.

#include <QString>

#include <stdexcept>

class DatasetBase;
class MemTable;

// A file that cannot be written, or read as records of the table.
class KayitDosyasiHatasi : public std::runtime_error {
public:
    explicit KayitDosyasiHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// Bytes of one record of the table (text and Boolean fields only).
int KayitBoyu(const DatasetBase& tablo);

// Posts a pending edit, then writes every row from the first to the last.
// The file is replaced only once it is whole (a temporary file renamed), so
// an interrupted write leaves the old file.
void KayitlariDosyayaYaz(MemTable& tablo, const QString& dosyaAdi);

// Empties the table and appends and posts one row per record, so the table's
// before-post and after-post rules run for each. The whole file is checked
// first: a file whose length is not a whole number of records or whose bytes
// are not such records (a presence byte other than 0 or 1, a Boolean other
// than 0 or 1, a text without its ending zero) is refused with the reason and
// the table is left as it was.
void KayitlariDosyadanOku(MemTable& tablo, const QString& dosyaAdi);

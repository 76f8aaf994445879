#pragma once
// The per-window binary settings files (Siralama.Ini, Sort.Ini): fixed-size
// records without a header, each beginning with the window's name as a length
// byte and up to 30 characters of code page 1254. A window's record is found
// by reading from the start; a window without one gets a record appended.

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

// A settings file that cannot be created, read or written.
class AyarDosyasiHatasi : public std::runtime_error {
public:
    explicit AyarDosyasiHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// Length byte and up to `enCok` characters (cp1254; a longer text is cut),
// unused bytes zero: 1 + enCok bytes.
QByteArray KisaMetin(const QString& metin, int enCok);
// The text of such a field at `konum` of a record; a length byte above enCok
// is read as enCok.
QString KisaMetinOku(const QByteArray& kayit, int konum, int enCok);
void Int32Yaz(QByteArray& kayit, int konum, qint32 deger);  // little-endian
qint32 Int32Oku(const QByteArray& kayit, int konum);

class SabitKayitDosyasi {
public:
    static constexpr int AdUzunlugu = 30;

    SabitKayitDosyasi(QString yol, int kayitBoyu) : yol_(std::move(yol)), boy_(kayitBoyu) {}

    // Creates an empty file (and its folder) when there is none.
    void olustur() const;
    // The window's record; none when the file has no record of that name.
    // Creates the file when missing. A trailing piece shorter than a record
    // (an interrupted write) is not a record.
    std::optional<QByteArray> bul(const QString& pencereAdi) const;
    // Writes the record (whose first 31 bytes hold the name) over the
    // window's record, or after the last whole record when it has none.
    void yaz(const QString& pencereAdi, const QByteArray& kayit) const;

    const QString& yol() const { return yol_; }

private:
    // Byte position of the window's record, or -(position after the last
    // whole record) - 1 when there is none.
    qint64 konumBul(const QString& pencereAdi, QByteArray* kayit) const;

    QString yol_;
    int boy_;
};

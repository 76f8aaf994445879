#pragma once
// The picture of a stock card: at most one row of the attachments table DOSYA
// with BAGKODU "STOK_" + the card's key, DOSYAADI the key, OZELKODU "STOK" and
// FILEDATA the bytes of a BMP file (stock pictures are stored as plain
// bitmaps, not in the compressed form of the other attachments).

#include <QImage>
#include <QString>

#include <memory>

namespace fb {
class Database;
class Transaction;
}

class StokResmi {
public:
    explicit StokResmi(fb::Database& dosyaDb);
    ~StokResmi();

    static QString bagKodu(qint64 stokKodu) { return QStringLiteral("STOK_") + QString::number(stokKodu); }

    // The card's picture; null when it has none or its bytes are no picture.
    QImage yukle(qint64 stokKodu);
    // Stores the picture as the card's (its row changed, or a new one added)
    // and commits. A null picture changes nothing and returns false.
    bool kaydet(qint64 stokKodu, const QImage& resim);
    // Removes the card's picture and commits.
    void kaldir(qint64 stokKodu);

private:
    fb::Transaction& tr();

    fb::Database& db_;
    std::unique_ptr<fb::Transaction> tr_;
};

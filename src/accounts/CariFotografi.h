#pragma once
// The photo or logo of an account: the one DOSYA row of the attachments
// database whose BAGKODU is "CARI_" + the account's key.

#include <QImage>
#include <QString>

#include <memory>

namespace fb {
class Database;
class Transaction;
}
class Dataset;

class CariFotografi {
public:
    explicit CariFotografi(fb::Database& dosyaDb);
    ~CariFotografi();

    static QString bagKodu(qint64 cariKodu) { return QStringLiteral("CARI_") + QString::number(cariKodu); }

    // The picture when exactly one row belongs to the account; null otherwise
    // (none, several, or bytes that are not a picture).
    QImage yukle(qint64 cariKodu);
    // Stores the file as the account's photo and only then removes the photo
    // it had, in one commit: a file that cannot be read leaves the old photo.
    void ekle(qint64 cariKodu, const QString& yol);
    // Removes the account's photo and commits.
    void kaldir(qint64 cariKodu);

private:
    fb::Database& db_;
    std::unique_ptr<fb::Transaction> tr_;
    std::unique_ptr<Dataset> dosya_;
};

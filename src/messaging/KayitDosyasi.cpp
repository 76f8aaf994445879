/*
 * Converts between a memory table's rows and a flat file of fixed-size records. degerBoyu gives
 * each field's value width, and KayitBoyu adds one presence byte per field. kayitYap encodes one
 * row, and kayitCoz decodes and checks one record. Writing encodes every row and saves the file
 * through QSaveFile. Reading checks the whole file first, then rebuilds the table row by row with
 * controls disabled.
 */
#include "messaging/KayitDosyasi.h"

#include "platform/dataset/MemTable.h"
#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

namespace {

// Bytes of a field's value after its presence byte.
int degerBoyu(const Field& alan)
{
    // Only String and Boolean fields can be stored; any other type throws, so sizing, writing and
    // reading all fail for such a table.
    switch (alan.type()) {
    case FieldType::String:
        // Example: a String field of size 20 takes 21 bytes, or 22 with its presence byte.
        return alan.size() + 1;
    case FieldType::Boolean:
        return 2;
    default:
        throw KayitDosyasiHatasi(QStringLiteral("%1 alanı kayıt dosyasına yazılamaz.").arg(alan.name()));
    }
}

QByteArray kayitYap(const DatasetBase& tablo, int satir)
{
    QByteArray kayit;
    for (int i = 0; i < tablo.fieldCount(); ++i) {
        const Field& alan = tablo.fieldAt(i);
        const QVariant deger = tablo.rowValue(satir, i);
        const int boy = degerBoyu(alan);
        QByteArray bolum(boy, '\0');
        bool var = !deger.isNull();
        // A null Boolean still writes 0 into its value bytes, with presence byte 0; true gives the
        // bytes 01 00.
        if (alan.type() == FieldType::Boolean) {
            bolum[0] = deger.toBool() ? 1 : 0;
        } else if (var) {
            // The text is cut to the field so its ending zero always fits.
            const QByteArray metin = Cp1254::fromUnicode(deger.toString()).left(alan.size());
            std::copy(metin.begin(), metin.end(), bolum.begin());
        }
        kayit.append(char(var ? 1 : 0));
        kayit.append(bolum);
    }
    return kayit;
}

// The values of one record, or a reason why the bytes are not one.
bool kayitCoz(const DatasetBase& tablo, const char* veri, QVariantList& degerler)
{
    int konum = 0;
    degerler.clear();
    for (int i = 0; i < tablo.fieldCount(); ++i) {
        const Field& alan = tablo.fieldAt(i);
        const unsigned char var = static_cast<unsigned char>(veri[konum]);
        if (var > 1)
            return false;
        const char* deger = veri + konum + 1;
        if (alan.type() == FieldType::Boolean) {
            // The value is read little-endian: bytes 01 00 give 1, while 00 01 give 256, which is
            // refused.
            const int b = static_cast<unsigned char>(deger[0]) | (static_cast<unsigned char>(deger[1]) << 8);
            if (b > 1)
                return false;
            degerler << (var ? QVariant(b == 1) : QVariant());
        } else {
            const int enCok = alan.size() + 1;
            const int uzunluk = int(qstrnlen(deger, size_t(enCok)));
            // Finding no zero within size + 1 bytes means the terminator is missing, for example
            // 21 non-zero bytes in a field of size 20.
            if (uzunluk == enCok)
                return false;
            const QString metin = Cp1254::toUnicode(deger, uzunluk);
            // An empty text is read back as null, even when its presence byte is 1.
            degerler << (var && !metin.isEmpty() ? QVariant(metin) : QVariant());
        }
        konum += 1 + degerBoyu(alan);
    }
    return true;
}

}  // namespace

int KayitBoyu(const DatasetBase& tablo)
{
    int boy = 0;
    for (int i = 0; i < tablo.fieldCount(); ++i)
        boy += 1 + degerBoyu(tablo.fieldAt(i));
    return boy;
}

void KayitlariDosyayaYaz(MemTable& tablo, const QString& dosyaAdi)
{
    if (tablo.isEditing())
        tablo.post();
    QByteArray veri;
    for (int satir = 0; satir < tablo.recordCount(); ++satir)
        veri.append(kayitYap(tablo, satir));
    // Creates the parent folder first, so a path inside a missing folder can still be written.
    QDir().mkpath(QFileInfo(dosyaAdi).absolutePath());
    QSaveFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(veri) != veri.size() || !dosya.commit())
        throw KayitDosyasiHatasi(
            QStringLiteral("%1 dosyası yazılamadı:\r\n%2").arg(QFileInfo(dosyaAdi).fileName(), dosya.errorString()));
}

void KayitlariDosyadanOku(MemTable& tablo, const QString& dosyaAdi)
{
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        throw KayitDosyasiHatasi(
            QStringLiteral("%1 dosyası okunamadı:\r\n%2").arg(QFileInfo(dosyaAdi).fileName(), dosya.errorString()));
    const QByteArray veri = dosya.readAll();
    const int boy = KayitBoyu(tablo);
    const QString bozuk = QStringLiteral("%1 bu listenin dosyası değil ya da bozuk; yüklenmedi.")
                              .arg(QFileInfo(dosyaAdi).fileName());
    // Example: 44-byte records in a 100-byte file are refused. An empty file gives zero records
    // and leaves an empty table.
    if (veri.size() % boy != 0)
        throw KayitDosyasiHatasi(bozuk);
    std::vector<QVariantList> kayitlar(size_t(veri.size() / boy));
    for (size_t i = 0; i < kayitlar.size(); ++i)
        if (!kayitCoz(tablo, veri.constData() + i * size_t(boy), kayitlar[i]))
            throw KayitDosyasiHatasi(bozuk);

    // Closing and reopening the table empties it; this point is reached only after every record
    // has decoded.
    tablo.close();
    tablo.open();
    tablo.disableControls();
    try {
        for (const QVariantList& degerler : kayitlar) {
            tablo.append();
            for (int i = 0; i < tablo.fieldCount(); ++i)
                tablo.fieldAt(i).setValue(degerler.at(i));
            tablo.post();
        }
    } catch (...) {
        tablo.enableControls();
        throw;
    }
    tablo.enableControls();
    tablo.first();
}

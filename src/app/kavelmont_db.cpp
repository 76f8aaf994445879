// kavelmont-db: the administrators' database tool.
//   kavelmont-db create FOLDER [--password P]
// Exit status 0 on success, 1 when the operation failed, 2 for a usage error.

#include "data/VeritabaniOlustur.h"
#include "data/VeritabaniSemasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

constexpr int Basarili = 0;
constexpr int Basarisiz = 1;
constexpr int KullanimHatasi = 2;

const QString VarsayilanSifre = QStringLiteral("masterkey");

void yaz(std::FILE* akis, const QString& metin)
{
    std::fputs(metin.toUtf8().constData(), akis);
    std::fputc('\n', akis);
}

struct Komut {
    const char* ad;
    const char* kullanim;
    const char* aciklama;
    int (*calistir)(const QStringList& argumanlar);
};

int olustur(const QStringList& argumanlar);

// Subcommands; backup and restore join here.
const Komut Komutlar[] = {
    {"create", "create KLASÖR [--password PAROLA]",
     "KLASÖR içinde boş DENTAL.FDB ve DOSYA.FDB veritabanlarını oluşturur (klasör yoksa açılır).\n"
     "    --password PAROLA  Yetkili kullanıcının parolası; verilmezse \"masterkey\".\n"
     "                       İlk girişten sonra program içinden değiştirin.\n"
     "    Dosyalardan biri bile varsa hiçbir şey oluşturulmaz.",
     olustur},
};

QString yardim()
{
    QString m = QStringLiteral("Kullanım: kavelmont-db KOMUT [SEÇENEKLER]\n\nKomutlar:\n");
    for (const Komut& k : Komutlar)
        m += QStringLiteral("  kavelmont-db %1\n    %2\n")
                 .arg(QString::fromUtf8(k.kullanim), QString::fromUtf8(k.aciklama));
    m += QStringLiteral("\n  kavelmont-db --help    bu yardımı gösterir");
    return m;
}

int kullanimHatasi(const QString& mesaj)
{
    yaz(stderr, mesaj);
    yaz(stderr, QStringLiteral("Yardım için: kavelmont-db --help"));
    return KullanimHatasi;
}

bool yardimIstendi(const QStringList& argumanlar)
{
    return argumanlar.contains(QStringLiteral("--help")) || argumanlar.contains(QStringLiteral("-h"));
}

int olustur(const QStringList& argumanlar)
{
    if (yardimIstendi(argumanlar)) {
        yaz(stdout, yardim());
        return Basarili;
    }
    std::optional<QString> klasor;
    QString sifre = VarsayilanSifre;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        if (a == QLatin1String("--password")) {
            if (i + 1 >= argumanlar.size())
                return kullanimHatasi(QStringLiteral("--password bir parola bekliyor."));
            sifre = argumanlar[++i];
        } else if (a.startsWith(QLatin1String("--password="))) {
            sifre = a.mid(11);
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            return kullanimHatasi(QStringLiteral("Bilinmeyen seçenek: %1").arg(a));
        } else if (klasor) {
            return kullanimHatasi(QStringLiteral("Tek bir klasör verilmeli; fazladan: %1").arg(a));
        } else {
            klasor = a;
        }
    }
    if (!klasor)
        return kullanimHatasi(QStringLiteral("Veritabanlarının oluşturulacağı klasörü verin."));
    if (sifre.isEmpty())
        return kullanimHatasi(QStringLiteral("Yetkili parolası boş olamaz."));

    try {
        VeritabaniOlustur(*klasor, sifre);
    } catch (const VeritabaniOlusturHatasi& e) {
        yaz(stderr, e.mesaj());
        return Basarisiz;
    } catch (const std::exception& e) {
        yaz(stderr, QString::fromUtf8(e.what()));
        return Basarisiz;
    }
    const QDir d(*klasor);
    yaz(stdout, QStringLiteral("Oluşturuldu: %1, %2")
                    .arg(QDir::toNativeSeparators(d.absoluteFilePath(VeritabaniSemasi::DentalDosyaAdi)),
                         QDir::toNativeSeparators(d.absoluteFilePath(VeritabaniSemasi::DosyaDosyaAdi))));
    return Basarili;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList argumanlar = QCoreApplication::arguments();
    argumanlar.removeFirst();

    if (argumanlar.isEmpty())
        return kullanimHatasi(QStringLiteral("Bir komut verin."));
    const QString komut = argumanlar.takeFirst();
    if (komut == QLatin1String("--help") || komut == QLatin1String("-h") || komut == QLatin1String("help")) {
        yaz(stdout, yardim());
        return Basarili;
    }
    for (const Komut& k : Komutlar)
        if (komut == QLatin1String(k.ad))
            return k.calistir(argumanlar);
    return kullanimHatasi(QStringLiteral("Bilinmeyen komut: %1").arg(komut));
}

// Legacy database files: "*.GDB" of the data folder become "*.FDB".
#include "Baglanti.h"

#include "data/Dizinler.h"
#include "data/Sabitler.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"
#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString Bilgi = QStringLiteral("Bilgi");

QString fdbAdi(const QString& gdbYolu)
{
    const QFileInfo fi(gdbYolu);
    return fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".FDB");
}

// A free name beside `yol` for keeping a current file: "DENTAL_ESKI_20261212_1530.FDB",
// then "..._1530_2.FDB" and so on if a file of that minute is already kept.
QString saklamaAdi(const QString& yol, const QDateTime& simdi)
{
    const QFileInfo fi(yol);
    const QString bas = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("_ESKI_") +
                        simdi.toString(QStringLiteral("yyyyMMdd_HHmm"));
    const QString uzanti = QLatin1Char('.') + fi.suffix();
    QString aday = bas + uzanti;
    for (int n = 2; QFileInfo::exists(aday); ++n)
        aday = bas + QLatin1Char('_') + QString::number(n) + uzanti;
    return aday;
}

bool listeyiYaz(const QString& yol, const QStringList& satirlar)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray veri;
    for (const QString& s : satirlar)
        veri += Cp1254::fromUnicode(s) + "\r\n";
    f.write(veri);
    return f.commit();
}

}  // namespace

EskiVeritabaniSonucu EskiVeritabaniTasi(const QDateTime& simdi)
{
    const QString data = DataDizini();
    QDir klasor(data);
    // QDir's name filters ignore case unless asked otherwise: "dental.gdb" is listed too.
    QStringList kalanlar;
    for (const QString& ad : klasor.entryList({QStringLiteral("*.GDB")}, QDir::Files, QDir::Name))
        kalanlar.append(data + ad);
    if (kalanlar.isEmpty())
        return EskiVeritabaniSonucu::Devam;

    // Current and legacy main database side by side: the legacy files take
    // the place of the current ones, which are kept under a dated name.
    QStringList saklananlar;
    const QString dentalFdb = HarfDuyarsizYol(data, DBAdi);
    const QString dentalGdb = HarfDuyarsizYol(data, QStringLiteral("DENTAL.GDB"));
    if (QFileInfo::exists(dentalFdb) && QFileInfo::exists(dentalGdb)) {
        for (const QString& gdb : kalanlar) {
            const QString hedef = HarfDuyarsizYol(data, QFileInfo(fdbAdi(gdb)).fileName());
            if (!QFileInfo::exists(hedef))
                continue;
            const QString yeniAd = saklamaAdi(hedef, simdi);
            if (QFile::rename(hedef, yeniAd))
                saklananlar.append(yeniAd);
        }
    }

    MesajServisi::aktif().goster(
        Bilgi,
        QStringLiteral("Veri Tabanı Dosyalarınızın uzantıları \".FDB\" olarak Değiştirilecektir !\r\n"
                       "Yedekleme Servisi v.b. programlar kullanıyorsanız dosya yollarını kontrol ediniz.."),
        MesajTuru::Bilgi, Dugme::Tamam);

    for (int i = int(kalanlar.size()) - 1; i >= 0; --i) {
        const QString hedef = fdbAdi(kalanlar[i]);
        // The target of another case ("dental.fdb" for "DENTAL.GDB") counts as taken.
        if (QFileInfo::exists(HarfDuyarsizYol(data, QFileInfo(hedef).fileName())))
            continue;
        if (QFile::rename(kalanlar[i], hedef))
            kalanlar.removeAt(i);
    }

    if (!saklananlar.isEmpty())
        MesajServisi::aktif().goster(
            Bilgi,
            QStringLiteral("Eski uzantılı (.GDB) veritabanı dosyalarınız kullanılmaya başlandı.\r\n"
                           "Şimdiye kadar kullanılan veritabanı dosyalarınız silinmedi, şu adlarla saklandı :\r\n") +
                saklananlar.join(QStringLiteral("\r\n")),
            MesajTuru::Bilgi, Dugme::Tamam);

    if (kalanlar.isEmpty())
        return EskiVeritabaniSonucu::Devam;

    const QString liste = IniDizini() + QStringLiteral("FDBMessage.Ini");
    listeyiYaz(liste, kalanlar);
    MesajServisi::aktif().goster(
        Bilgi,
        QStringLiteral("Dikkat : Bazı database dosyalarının uzantıları değiştirilemedi. Lütfen kontrol ediniz."),
        MesajTuru::Bilgi, Dugme::Tamam);
    DosyaAcici::aktif().ac(liste);
    return EskiVeritabaniSonucu::ProgramKapanmali;
}

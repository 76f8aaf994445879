#include "maintenance/YedekIslemleri.h"

#include "data/Dizinler.h"
#include "maintenance/YedekDosyalari.h"
#include "platform/firebird/Firebird.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// An error of the engine's own file work, with the text the user sees.
class IslemHatasi : public std::runtime_error {
public:
    explicit IslemHatasi(const QString& metin) : std::runtime_error(metin.toStdString()), metin_(metin) {}
    const QString& metin() const { return metin_; }

private:
    QString metin_;
};

QString hataMetni(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const fb::FbError*>(&e))
        return f->text();
    if (const auto* i = dynamic_cast<const IslemHatasi*>(&e))
        return i->metin();
    return QString::fromUtf8(e.what());
}

void bilgiYaz(const QString& dosya, const YedekBilgisi& bilgi)
{
    if (!YedekBilgisiYaz(dosya, bilgi))
        throw IslemHatasi(QStringLiteral("Yedekleme bilgi dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(dosya)));
}

}  // namespace

YedeklemeSonucu Yedekle(const YedekAyarlari& ayar, YedekTuru tur, const YedeklemeGeriBildirimi& gb,
                        const QDateTime& zaman)
{
    YedeklemeSonucu s;
    // The information file records the time it is written: the start of the
    // backup plus the time the backup took.
    QElapsedTimer sure;
    sure.start();
    auto durum = [&](const QString& metin) {
        s.mesaj = metin;
        if (gb.durum)
            gb.durum(metin);
    };
    const QString hedefHatasi = HedefDizinHatasi(ayar.HedefDizin);
    if (!hedefHatasi.isEmpty()) {
        s.durum = YedeklemeSonucu::Durum::GecersizHedef;
        durum(hedefHatasi);
        return s;
    }

    try {
        QStringList dosyalar;
        const QFileInfo kaynak(ayar.KaynakDizin);
        const bool tekDosya = tur == YedekTuru::Otomatik && !kaynak.isDir() && kaynak.isFile();
        if (tekDosya) {
            s.klasor = QDir::cleanPath(QDir(ayar.HedefDizin).absolutePath());
            dosyalar << kaynak.absoluteFilePath();
        } else {
            const TarihliKlasor k = TarihliYedekKlasoru(ayar.HedefDizin, zaman);
            s.klasor = k.yol;
            if (k.mevcut && tur == YedekTuru::Manuel && !ayar.UzerineYaz) {
                s.durum = YedeklemeSonucu::Durum::HedefMevcut;
                durum(YedekMetni::HedefMevcut);
                return s;
            }
        }
        if (!QDir().mkpath(s.klasor))
            throw IslemHatasi(QStringLiteral("Hedef dizin oluşturulamadı: %1").arg(QDir::toNativeSeparators(s.klasor)));
        if (!tekDosya)
            dosyalar = DosyaListesi(ayar.KaynakDizin, QStringLiteral("*.") + ayar.DBUzanti);
        if (dosyalar.isEmpty()) {
            s.durum = YedeklemeSonucu::Durum::DosyaYok;
            durum(YedekMetni::DosyaYok);
            return s;
        }

        YedekServisi servis(ayar.servisAyari());
        for (const QString& dosya : dosyalar) {
            const QString ibk = s.klasor + QLatin1Char('/') + YedekDosyaAdi(dosya);
            try {
                servis.yedekle(dosya, ibk, durum);
                s.yedekler << ibk;
            } catch (const fb::FbError& e) {
                // A half-written backup must not pass for a good one.
                QFile::remove(ibk);
                ++s.hataliDosya;
                if (tur == YedekTuru::Manuel && gb.devamEdilsinMi && gb.devamEdilsinMi(e.text()))
                    continue;
                s.durum = YedeklemeSonucu::Durum::Durduruldu;
                durum(tur == YedekTuru::Manuel ? YedekMetni::Durduruldu : e.text());
                return s;
            }
        }

        if (!s.yedekler.isEmpty()) {
            const YedekBilgisi bilgi{tur == YedekTuru::Manuel ? ManuelYedekleme : OtomatikYedekleme,
                                     YedekTarihMetni(zaman.date()), YedekSaatMetni(zaman.addMSecs(sure.elapsed()).time()),
                                     ayar.KaynakDizin, s.klasor, QString()};
            const QString ad = tekDosya ? QStringLiteral("BACKUP_") + YedekZamanDamgasi(zaman) + QStringLiteral(".IBD")
                                        : YedekBilgiDosyaAdi(s.klasor);
            if (!tekDosya)
                bilgiYaz(s.klasor + QLatin1Char('/') + ad, bilgi);
            if (!ayar.YedekBilgiDizini.trimmed().isEmpty())
                bilgiYaz(QDir(ayar.YedekBilgiDizini).filePath(ad), bilgi);
        }
        if (s.hataliDosya > 0) {
            s.durum = YedeklemeSonucu::Durum::EksikKaldi;
            durum(QStringLiteral("Yedekleme işlemi tamamlanamadı: %1 dosya yedeklenemedi...").arg(s.hataliDosya));
        } else {
            s.durum = YedeklemeSonucu::Durum::Tamamlandi;
            durum(YedekMetni::Tamamlandi);
        }
    } catch (const std::exception& e) {
        s.durum = YedeklemeSonucu::Durum::Hata;
        durum(hataMetni(e));
    }
    return s;
}

// ---- Restore ----------------------------------------------------------------

namespace {

struct Degisim {
    QString hedef;    // the database in place
    QString yeni;     // the restored file waiting to take its place
    QString emniyet;  // where the database in place went; empty when there was none
    bool yerinde = false;
};

// The database in place keeps its name, the time and ".ESKI" behind it, so
// that no later backup or maintenance takes it for a database of the folder.
QString emniyetAdi(const QString& hedef, const QDateTime& zaman)
{
    const QFileInfo f(hedef);
    const QString ad = f.fileName();
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    const QString govde = nokta > 0 ? ad.left(nokta) : ad;
    const QString uzanti = nokta > 0 ? ad.mid(nokta) : QString();
    return BosDosyaAdi(f.path() + QLatin1Char('/') + govde + QStringLiteral("_GERIYUKLEME_ONCESI_")
                       + zaman.toString(QStringLiteral("yyyyMMdd_HHmm")) + uzanti + QStringLiteral(".ESKI"));
}

void yeniDosyalariSil(const QList<Degisim>& degisimler)
{
    for (const Degisim& d : degisimler)
        if (!d.yerinde)
            QFile::remove(d.yeni);
}

// Moves every database in place aside and puts its restored file there. On a
// failure everything done is undone: the databases in place go back.
void yerlestir(QList<Degisim>& degisimler, const QDateTime& zaman)
{
    for (Degisim& d : degisimler) {
        QString hata;
        if (QFileInfo::exists(d.hedef)) {
            d.emniyet = emniyetAdi(d.hedef, zaman);
            QFile eski(d.hedef);
            if (!eski.rename(d.emniyet)) {
                hata = eski.errorString();
                d.emniyet.clear();
            }
        }
        if (hata.isEmpty()) {
            QFile yeni(d.yeni);
            if (yeni.rename(d.hedef))
                d.yerinde = true;
            else
                hata = yeni.errorString();
        }
        if (!hata.isEmpty()) {
            for (Degisim& g : degisimler) {
                if (g.yerinde) {
                    QFile::remove(g.hedef);
                    g.yerinde = false;
                }
                if (!g.emniyet.isEmpty() && QFile::rename(g.emniyet, g.hedef))
                    g.emniyet.clear();
            }
            yeniDosyalariSil(degisimler);
            throw IslemHatasi(QStringLiteral("%1 yerine konamadı: %2").arg(QDir::toNativeSeparators(d.hedef), hata));
        }
    }
}

}  // namespace

GeriYuklemeSonucu GeriYukle(const YedekAyarlari& ayar, const QString& yedekKlasoru, const QString& kaynakDizin,
                            const std::function<void(const QString&)>& durum, const QDateTime& zaman)
{
    GeriYuklemeSonucu s;
    auto goster = [&](const QString& metin) {
        if (durum)
            durum(metin);
    };
    const QStringList yedekler = DosyaListesi(yedekKlasoru, QStringLiteral("*.IBK"));
    if (yedekler.isEmpty()) {
        s.dosyaYok = true;
        return s;
    }

    QList<Degisim> degisimler;
    try {
        YedekServisi servis(ayar.servisAyari());
        auto satir = [&](const QString& metin) {
            goster(metin.contains(QLatin1String("going home")) ? YedekMetni::YedekKapatiliyor : metin);
        };
        for (const QString& yedek : yedekler) {
            const QString ad = QFileInfo(yedek).fileName();
            const QString veritabaniAdi = ad.left(ad.size() - 4) + QLatin1Char('.') + ayar.DBUzanti;
            Degisim d;
            d.hedef = QFileInfo(HarfDuyarsizYol(QDir(kaynakDizin).absolutePath(), veritabaniAdi)).absoluteFilePath();
            d.yeni = BosDosyaAdi(d.hedef + QStringLiteral(".YENI"));
            degisimler << d;
            servis.geriYukle(yedek, d.yeni, satir);
        }
        for (const Degisim& d : degisimler)
            if (QFileInfo::exists(d.hedef) && servis.digerBaglantiSayisi(d.hedef) > 0)
                throw IslemHatasi(QStringLiteral("%1 veritabanını başka kullanıcılar kullanıyor. Geri yüklemeden önce "
                                                 "tüm kullanıcıların programdan çıkmasını sağlayın.")
                                      .arg(QDir::toNativeSeparators(d.hedef)));
        yerlestir(degisimler, zaman);
    } catch (const std::exception& e) {
        yeniDosyalariSil(degisimler);
        s.hata = hataMetni(e);
        return s;
    }
    for (const Degisim& d : degisimler) {
        s.veritabanlari << d.hedef;
        if (!d.emniyet.isEmpty())
            s.emniyetKopyalari << d.emniyet;
    }
    s.basarili = true;
    goster(YedekMetni::GeriTamamlandi);
    return s;
}

QString EmniyetKopyalariMesaji(const QStringList& emniyetKopyalari)
{
    if (emniyetKopyalari.isEmpty())
        return {};
    QStringList yollar;
    for (const QString& y : emniyetKopyalari)
        yollar << QDir::toNativeSeparators(y);
    return QStringLiteral("Geri yüklemeden önceki veritabanlarınız silinmedi, şu adlarla saklandı:\r\n")
        + yollar.join(QStringLiteral("\r\n"));
}

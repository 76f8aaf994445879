#include "maintenance/YedekIslemleri.h"

#include "data/Dizinler.h"
#include "data/HataLogu.h"
#include "data/VeritabaniSemasi.h"
#include "maintenance/GeriYuklemeGunlugu.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekMotoru.h"
#include "maintenance/YedekOzeti.h"
#include "platform/firebird/Firebird.h"
#include "platform/text/TurkceMetin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
        return MotorHatasiMetni(*f);
    if (const auto* i = dynamic_cast<const IslemHatasi*>(&e))
        return i->metin();
    return QString::fromUtf8(e.what());
}

// The engine's own words, for the error log.
QString motorMetni(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const fb::FbError*>(&e))
        return f->text();
    return hataMetni(e);
}

// The checksum of a backup file, taken off the calling thread so that a
// window driving the operation keeps repainting and shows how far it got.
QString ozetAl(const QString& dosya, const std::function<void(int)>& ilerleme)
{
    return Sha256OzetiArkaPlanda(dosya, [&](qint64 okunan, qint64 toplam) {
        if (ilerleme)
            ilerleme(toplam > 0 ? int(okunan * 100 / toplam) : 100);
    });
}

void bilgiYaz(const QString& dosya, const YedekBilgisi& bilgi)
{
    if (!YedekBilgisiYaz(dosya, bilgi))
        throw IslemHatasi(QStringLiteral("Yedekleme bilgi dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(dosya)));
}

}  // namespace

namespace {

YedeklemeSonucu yedekle(const YedekAyarlari& ayar, YedekTuru tur, const YedeklemeGeriBildirimi& gb,
                        const QDateTime& zaman, bool& klasorYeni)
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
        klasorYeni = !tekDosya && !QFileInfo::exists(s.klasor);
        if (!KorumaliKlasorYap(s.klasor))
            throw IslemHatasi(QStringLiteral("Hedef dizin oluşturulamadı: %1").arg(QDir::toNativeSeparators(s.klasor)));
        if (!tekDosya)
            dosyalar = DosyaListesi(ayar.KaynakDizin, QStringLiteral("*.") + ayar.DBUzanti);
        if (dosyalar.isEmpty()) {
            s.durum = YedeklemeSonucu::Durum::DosyaYok;
            durum(YedekMetni::DosyaYok);
            return s;
        }

        YedekServisi servis(ayar.servisAyari());
        QMap<QString, QString> ozetler;
        for (const QString& dosya : dosyalar) {
            const QString ibk = s.klasor + QLatin1Char('/') + YedekDosyaAdi(dosya);
            try {
                servis.yedekle(dosya, ibk, durum);
                KorumaliDosyaYap(ibk);
                durum(YedekMetni::OzetAliniyor.arg(QFileInfo(ibk).fileName()));
                const QString ozet = ozetAl(ibk, gb.ilerleme);
                if (ozet.isEmpty())
                    throw fb::FbError(QStringLiteral("Yedek dosyası okunamadı: %1").arg(QDir::toNativeSeparators(ibk)), {});
                ozetler.insert(QFileInfo(ibk).fileName().toUpper(), ozet);
                s.yedekler << ibk;
            } catch (const fb::FbError& e) {
                // A half-written backup must not pass for a good one.
                QFile::remove(ibk);
                ++s.hataliDosya;
                HataIniYaz(QStringLiteral("Yedekleme: %1 yedeklenemedi (%2): %3")
                               .arg(QDir::toNativeSeparators(dosya), QDir::toNativeSeparators(ibk), e.text()));
                if (tur == YedekTuru::Manuel && gb.devamEdilsinMi && gb.devamEdilsinMi(MotorHatasiMetni(e)))
                    continue;
                s.durum = YedeklemeSonucu::Durum::Durduruldu;
                durum(tur == YedekTuru::Manuel ? YedekMetni::Durduruldu : MotorHatasiMetni(e));
                return s;
            }
        }

        // Only a backup of every database is recorded: one without DOSYA
        // would restore a new DENTAL beside an old DOSYA.
        if (s.hataliDosya == 0) {
            const YedekBilgisi bilgi{tur == YedekTuru::Manuel ? ManuelYedekleme : OtomatikYedekleme,
                                     YedekTarihMetni(zaman.date()), YedekSaatMetni(zaman.addMSecs(sure.elapsed()).time()),
                                     ayar.KaynakDizin, s.klasor, QString(), ozetler};
            const QString ad = tekDosya ? QStringLiteral("BACKUP_") + YedekZamanDamgasi(zaman) + QStringLiteral(".IBD")
                                        : YedekBilgiDosyaAdi(s.klasor);
            if (!tekDosya)
                bilgiYaz(s.klasor + QLatin1Char('/') + ad, bilgi);
            if (!ayar.YedekBilgiDizini.trimmed().isEmpty()) {
                if (!KorumaliKlasorYap(ayar.YedekBilgiDizini))
                    throw IslemHatasi(QStringLiteral("Yedekleme bilgi dizini oluşturulamadı: %1")
                                          .arg(QDir::toNativeSeparators(ayar.YedekBilgiDizini)));
                bilgiYaz(QDir(ayar.YedekBilgiDizini).filePath(ad), bilgi);
            }
        }
        if (s.hataliDosya > 0) {
            s.durum = YedeklemeSonucu::Durum::EksikKaldi;
            durum(QStringLiteral("Yedekleme işlemi tamamlanamadı: %1 dosya yedeklenemedi. Bu yedek kaydedilmedi, "
                                 "geri yüklenemez...")
                      .arg(s.hataliDosya));
        } else {
            s.durum = YedeklemeSonucu::Durum::Tamamlandi;
            durum(YedekMetni::Tamamlandi);
        }
    } catch (const std::exception& e) {
        s.durum = YedeklemeSonucu::Durum::Hata;
        durum(hataMetni(e));
        HataIniYaz(QStringLiteral("Yedekleme başarısız: ") + motorMetni(e));
    }
    return s;
}

}  // namespace

YedeklemeSonucu Yedekle(const YedekAyarlari& ayar, YedekTuru tur, const YedeklemeGeriBildirimi& gb,
                        const QDateTime& zaman)
{
    // A dated folder this backup made goes again when the backup fails: it
    // holds nothing that can be restored, and a retry in the same minute must
    // find its name free. A backup the user let go on past a failed file
    // keeps the files that were backed up.
    bool klasorYeni = false;
    YedeklemeSonucu s = yedekle(ayar, tur, gb, zaman, klasorYeni);
    const bool basarisiz = !s.basarili() && s.durum != YedeklemeSonucu::Durum::EksikKaldi;
    if (basarisiz && klasorYeni && !s.klasor.isEmpty() && QFileInfo(s.klasor).isDir())
        QDir(s.klasor).removeRecursively();
    return s;
}

// ---- Restore ----------------------------------------------------------------

namespace {

// The databases of a backup of this program and the tables that tell each
// of them apart: a backup of another program's database, or of the other one
// of the two, never replaces a database.
struct BilinenVeritabani {
    QString ad;
    QStringList tablolar;
};

const QList<BilinenVeritabani>& bilinenVeritabanlari()
{
    static const QList<BilinenVeritabani> l{
        {VeritabaniSemasi::DentalDosyaAdi,
         {QStringLiteral("AYAR"), QStringLiteral("CARI"), QStringLiteral("CARIHR"), QStringLiteral("ISLEM"),
          QStringLiteral("ISLEM_DETAY"), QStringLiteral("PERSONEL")}},
        {VeritabaniSemasi::DosyaDosyaAdi, {QStringLiteral("DOSYA")}},
    };
    return l;
}

struct GeriYuklenecek {
    QString yedek;  // the ".IBK"
    const BilinenVeritabani* veritabani = nullptr;
    Degisim degisim;
};

// A refusal: the restore stops before the databases in place are touched.
class Ret : public IslemHatasi {
public:
    using IslemHatasi::IslemHatasi;
};

QString yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

// The two backup files of the folder. Anything else that answers to
// "*.IBK" stops the restore, unless the backup's information file records it
// (a database the laboratory kept beside its own, backed up with them).
QList<GeriYuklenecek> yedekleriSec(const QString& yedekKlasoru, const std::optional<YedekBilgisi>& bilgi,
                                   const std::function<void(const QString&)>& goster, bool& hicYok)
{
    QList<GeriYuklenecek> secilen;
    const QDir k(yedekKlasoru);
    const QFileInfoList girdiler =
        k.entryInfoList({QStringLiteral("*.IBK")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDir::Name);
    hicYok = girdiler.isEmpty();
    if (hicYok)
        return secilen;
    for (const QFileInfo& g : girdiler) {
        const QString ad = g.fileName().toUpper();
        const BilinenVeritabani* bilinen = nullptr;
        for (const BilinenVeritabani& b : bilinenVeritabanlari())
            if (YedekDosyaAdi(b.ad).toUpper() == ad)
                bilinen = &b;
        if (!bilinen) {
            if (bilgi && bilgi->ozetler.contains(ad)) {
                goster(QStringLiteral("%1 bu programın veritabanlarından birine ait değil, atlandı...").arg(g.fileName()));
                continue;
            }
            throw Ret(QStringLiteral("Yedek klasöründe bu programa ait olmayan bir yedek dosyası var: %1\r\n"
                                     "Bu programın yedeği yalnızca %2 ve %3 dosyalarından oluşur. Yabancı dosyayı "
                                     "klasörden çıkarıp yeniden deneyiniz.")
                          .arg(yerel(g.absoluteFilePath()), YedekDosyaAdi(VeritabaniSemasi::DentalDosyaAdi),
                               YedekDosyaAdi(VeritabaniSemasi::DosyaDosyaAdi)));
        }
        if (!g.isFile())
            throw Ret(QStringLiteral("%1 bir yedek dosyası değil (bir klasör ya da özel bir dosya).")
                          .arg(yerel(g.absoluteFilePath())));
        for (const GeriYuklenecek& s : secilen)
            if (s.veritabani == bilinen)
                throw Ret(QStringLiteral("Yedek klasöründe %1 iki kez var (%2, %3).")
                              .arg(YedekDosyaAdi(bilinen->ad), yerel(s.yedek), yerel(g.absoluteFilePath())));
        secilen << GeriYuklenecek{g.absoluteFilePath(), bilinen, {}};
    }
    for (const BilinenVeritabani& b : bilinenVeritabanlari()) {
        bool bulundu = false;
        for (const GeriYuklenecek& s : secilen)
            bulundu = bulundu || s.veritabani == &b;
        if (!bulundu)
            throw Ret(QStringLiteral("Yedek eksik: %1 yedek klasöründe bulunamadı.\r\n%2")
                          .arg(YedekDosyaAdi(b.ad), yerel(yedekKlasoru)));
    }
    return secilen;
}

const QString EskiYedekSorusu = QStringLiteral(
    "Bu yedek, yedek dosyalarının özetini kaydetmeyen eski bir sürümle alınmış; dosyaların bozulmadığı ya da "
    "değiştirilmediği doğrulanamıyor.\r\nYine de geri yüklemek istiyor musunuz?");

// The checksum the information file recorded for every backup file, in the
// order of yedekler; empty when the backup records none and the user agreed
// to restore it unchecked.
QStringList kayitliOzetler(const QList<GeriYuklenecek>& yedekler, const std::optional<YedekBilgisi>& bilgi,
                           const GeriYuklemeGeriBildirimi& gb)
{
    if (!bilgi || bilgi->ozetler.isEmpty()) {
        if (!gb.onay || !gb.onay(GeriYuklemeSorusu::DogrulanamayanYedek, EskiYedekSorusu))
            throw Ret(QStringLiteral("Doğrulanamayan yedek geri yüklenmedi."));
        return {};
    }
    QStringList ozetler;
    for (const GeriYuklenecek& y : yedekler) {
        const QString kayitli = bilgi->ozetler.value(QFileInfo(y.yedek).fileName().toUpper());
        if (kayitli.isEmpty())
            throw Ret(QStringLiteral("%1 bu yedeğin bilgi dosyasında kayıtlı değil; yedek klasörüne sonradan "
                                     "konmuş olabilir.")
                          .arg(yerel(y.yedek)));
        ozetler << kayitli;
    }
    return ozetler;
}

[[noreturn]] void ozetUyusmuyor(const GeriYuklenecek& y)
{
    throw Ret(QStringLiteral("%1 yedek dosyası bozulmuş ya da değiştirilmiş: içeriği yedekleme sırasında "
                             "kaydedilen özetle uyuşmuyor.")
                  .arg(yerel(y.yedek)));
}

// The restores of all backup files and the checks of their checksums, all at
// once on threads of their own: each restore is one engine thread and the
// checksums another, so on a machine of several cores the whole takes about
// as long as the largest restore, where one after the other it took the sum.
// Every restore goes into its new file (degisim.yeni), never over a database
// in place, so a backup found damaged afterwards has touched nothing: its
// checksum is still checked before anything is put in place, and a mismatch
// outranks a restore error (a damaged file explains it). The service's lines
// and the checksums' progress are handed to the callbacks on the calling
// thread (a window's), which keeps processing them until all are done.
class EsZamanliGeriYukleme {
public:
    EsZamanliGeriYukleme(ServisAyari servis, QList<GeriYuklenecek>& yedekler, const QStringList& ozetler)
        : servis_(std::move(servis)), yedekler_(yedekler), ozetler_(ozetler)
    {
    }

    void calistir(const std::function<void(const QString&)>& satir, const std::function<void(int)>& ilerleme)
    {
        std::vector<std::future<void>> geriYuklemeler;
        for (GeriYuklenecek& y : yedekler_)
            geriYuklemeler.push_back(std::async(std::launch::async, [this, &y] {
                YedekServisi servis(servis_);
                servis.geriYukle(y.yedek, y.degisim.yeni, [this](const QString& s) { satirKoy(s); });
            }));
        std::future<int> ozet;
        if (!ozetler_.isEmpty())
            ozet = std::async(std::launch::async, [this] { return ozetleriDenetle(); });

        for (;;) {
            QStringList gelen;
            {
                std::unique_lock kilit(m_);
                cv_.wait_for(kilit, std::chrono::milliseconds(50), [this] { return !satirlar_.isEmpty(); });
                gelen.swap(satirlar_);
            }
            for (const QString& s : std::as_const(gelen))
                satir(s);
            ilerlemeBildir(ilerleme);
            bool bitti = !ozet.valid() || ozet.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            for (const std::future<void>& g : geriYuklemeler)
                bitti = bitti && g.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (bitti) {
                std::lock_guard kilit(m_);
                if (satirlar_.isEmpty())
                    break;
            }
        }
        if (ozet.valid()) {
            const int bozuk = ozet.get();
            ilerlemeBildir(ilerleme);
            if (bozuk >= 0) {
                for (std::future<void>& g : geriYuklemeler)
                    try {
                        g.get();
                    } catch (...) {
                        // The damaged file is the reason given.
                    }
                ozetUyusmuyor(yedekler_[bozuk]);
            }
        }
        for (std::future<void>& g : geriYuklemeler)
            g.get();
    }

private:
    void satirKoy(const QString& s)
    {
        std::lock_guard kilit(m_);
        satirlar_ << s;
        cv_.notify_one();
    }

    // How far the check of the current file has got, each file from 0 to
    // 100; told only when it moved.
    void ilerlemeBildir(const std::function<void(int)>& ilerleme)
    {
        if (!ilerleme)
            return;
        const int durum = ozetDurumu_.load();
        if (durum == bildirilen_)
            return;
        // Every file's end is told, also when the next one (or several: a
        // small file is checked between two looks) has already begun.
        const int ilkDosya = bildirilen_ < 0 ? 0 : bildirilen_ / 1000;
        const bool ilkiSoylendi = bildirilen_ >= 0 && bildirilen_ % 1000 == 100;
        for (int dosya = ilkDosya; dosya < durum / 1000; ++dosya)
            if (dosya != ilkDosya || !ilkiSoylendi)
                ilerleme(100);
        bildirilen_ = durum;
        ilerleme(durum % 1000);
    }

    // The index of the first backup file whose checksum differs from the
    // recorded one, -1 when all match.
    int ozetleriDenetle()
    {
        int bozuk = -1;
        for (int i = 0; i < yedekler_.size(); ++i) {
            const QString ozet = Sha256Ozeti(yedekler_[i].yedek, [&](qint64 o, qint64 t) {
                ozetDurumu_ = i * 1000 + (t > 0 ? int(o * 100 / t) : 100);
            });
            ozetDurumu_ = i * 1000 + 100;
            if (ozet != ozetler_[i] && bozuk < 0)
                bozuk = i;
        }
        return bozuk;
    }

    const ServisAyari servis_;
    QList<GeriYuklenecek>& yedekler_;
    const QStringList& ozetler_;
    std::mutex m_;
    std::condition_variable cv_;
    QStringList satirlar_;
    // The file being checked * 1000 + its percentage.
    std::atomic<int> ozetDurumu_{0};
    int bildirilen_ = -1;
};

// Holds the engine's own lock on the databases in place while the files are
// checked and swapped. Every Firebird engine on this machine (the server, an
// embedded engine in another program) takes an exclusive flock on a database
// file it has open; taking it here proves that nobody has the file open,
// without attaching (an attach rewrites the file's header), and keeps every
// engine out until the new file has taken the name.
class VeritabaniKilitleri {
public:
    VeritabaniKilitleri() = default;
    VeritabaniKilitleri(const VeritabaniKilitleri&) = delete;
    VeritabaniKilitleri& operator=(const VeritabaniKilitleri&) = delete;
    ~VeritabaniKilitleri() { birak(); }

    // Locks the file; refuses when it is in use. A file this user may not
    // open is asked about through the engine that serves it.
    void al(YedekServisi& servis, const QString& veritabani)
    {
        if (!QFileInfo::exists(veritabani))
            return;
        const int fd = ::open(QFile::encodeName(veritabani).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            const YedekServisi::KullanimDurumu d = servis.kullanimDurumu(veritabani);
            if (d.kullanimda)
                reddet(veritabani, d.neden);
            return;
        }
        // An engine that has just been let go of the file (the session closed
        // it a moment ago) may take a little while to close it.
        int deneme = 0;
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (++deneme >= 30) {
                ::close(fd);
                reddet(veritabani, {});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        tutulan_ << fd;
    }

    void birak()
    {
        for (const int fd : std::as_const(tutulan_))
            ::close(fd);
        tutulan_.clear();
    }

private:
    [[noreturn]] static void reddet(const QString& veritabani, const QString& neden)
    {
        QString m = QStringLiteral("%1 veritabanı şu anda kullanımda: başka kullanıcılar (başka bir iş istasyonu ya da "
                                   "bu bilgisayarda açık başka bir program) bağlı. Geri yüklemeden önce tüm "
                                   "kullanıcıların programdan çıkmasını sağlayın.")
                        .arg(yerel(veritabani));
        if (!neden.isEmpty())
            m += QStringLiteral("\r\nVeritabanı sunucusunun yanıtı: ") + neden;
        throw Ret(m);
    }

    QList<int> tutulan_;
};

struct Icerik {
    QStringList tablolar;
    QString unvan;  // the laboratory's trade name in its settings row
};

Icerik icerikOku(const fb::ConnectParams& p)
{
    Icerik c;
    fb::Database db;
    db.attach(p);
    {
        fb::TransactionParams tp;
        tp.readOnly = true;
        fb::Transaction tr(db, tp);
        tr.start();
        {
            fb::Statement st(tr, QStringLiteral("select trim(rdb$relation_name) from rdb$relations\n"
                                                "where coalesce(rdb$system_flag, 0) = 0"));
            st.execute();
            while (st.fetch())
                c.tablolar << st.value(0).toString();
        }
        if (c.tablolar.contains(QStringLiteral("AYAR")))
            c.unvan = fb::scalar(tr, QStringLiteral("select first 1 TICARIUNVAN from AYAR\n"
                                                    "order by BLAYARKODU"))
                          .toString()
                          .trimmed();
        tr.commit();
    }
    db.detach();
    return c;
}

// The restored file is a database of the kind its name promises.
Icerik turunuDogrula(YedekServisi& servis, const GeriYuklenecek& y)
{
    Icerik c;
    try {
        c = icerikOku(servis.veritabaniParametreleri(y.degisim.yeni));
    } catch (const fb::FbError& e) {
        HataIniYaz(QStringLiteral("Geri yükleme: %1 açılamadı: %2").arg(yerel(y.degisim.yeni), e.text()));
        throw Ret(QStringLiteral("%1 yedeğinden geri yüklenen veritabanı açılamadı: %2")
                      .arg(yerel(y.yedek), MotorHatasiMetni(e)));
    }
    QStringList eksik;
    for (const QString& t : y.veritabani->tablolar)
        if (!c.tablolar.contains(t))
            eksik << t;
    if (!eksik.isEmpty())
        throw Ret(QStringLiteral("%1 bu programın %2 veritabanının yedeği değil (%3 tablosu yok). Yanlış ya da başka "
                                 "bir programa ait bir yedek seçilmiş olabilir.")
                      .arg(yerel(y.yedek), QFileInfo(y.veritabani->ad).completeBaseName(),
                           eksik.join(QStringLiteral(", "))));
    return c;
}

// The trade name in the settings row of the database in place, read from a
// copy: an attach rewrites a database's header, and a refused restore must
// leave the file as it was. Empty when it cannot be read (a damaged or
// outdated file, which is what a restore is for).
QString canliUnvan(YedekServisi& servis, const QString& canli)
{
    const QString kopya = BosDosyaAdi(canli + QStringLiteral(".KONTROL.YENI"));
    QString unvan;
    try {
        if (QFile::copy(canli, kopya)) {
            QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner);
            // The copy is this user's own file: the embedded engine opens it.
            fb::ConnectParams p;
            p.database = kopya;
            p.user = QStringLiteral("SYSDBA");
            p.config = QStringLiteral("Providers=Engine12");
            unvan = icerikOku(p).unvan;
        } else {
            // Not readable by this user: only the server may open it.
            unvan = icerikOku(servis.veritabaniParametreleri(canli)).unvan;
        }
    } catch (const fb::FbError&) {
        unvan.clear();
    }
    QFile::remove(kopya);
    return unvan;
}

// Another laboratory's backup: the trade names of the settings rows differ.
// A database in place that cannot be read, or either name still empty (a new
// installation), says nothing.
void laboratuvariDogrula(YedekServisi& servis, const QString& canli, const QString& yedektekiUnvan,
                         const GeriYuklemeGeriBildirimi& gb)
{
    if (yedektekiUnvan.isEmpty() || !QFileInfo::exists(canli))
        return;
    const QString simdiki = canliUnvan(servis, canli);
    if (simdiki.isEmpty() || TurkceBuyuk(simdiki) == TurkceBuyuk(yedektekiUnvan))
        return;
    const QString soru =
        QStringLiteral("Seçilen yedek başka bir laboratuvara ait görünüyor.\r\nYedekteki laboratuvar: \"%1\"\r\n"
                       "Şu anki veritabanındaki laboratuvar: \"%2\"\r\nGeri yüklerseniz şu anki verilerin yerine bu "
                       "yedekteki veriler gelir. Devam etmek istiyor musunuz?")
            .arg(yedektekiUnvan, simdiki);
    if (!gb.onay || !gb.onay(GeriYuklemeSorusu::BaskaLaboratuvar, soru))
        throw Ret(QStringLiteral("Başka bir laboratuvarın yedeği geri yüklenmedi."));
}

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

}  // namespace

GeriYuklemeSonucu GeriYukle(const YedekAyarlari& ayar, const QString& yedekKlasoru, const QString& kaynakDizin,
                            const GeriYuklemeGeriBildirimi& gb, const QDateTime& zaman)
{
    GeriYuklemeSonucu s;
    auto goster = [&](const QString& metin) {
        if (gb.durum)
            gb.durum(metin);
    };
    const QString bilgiDosyasi = gb.bilgiDosyasi.isEmpty()
                                     ? QDir(yedekKlasoru).filePath(YedekBilgiDosyaAdi(yedekKlasoru))
                                     : gb.bilgiDosyasi;
    const std::optional<YedekBilgisi> bilgi = YedekBilgisiOku(bilgiDosyasi);

    QList<GeriYuklenecek> yedekler;
    VeritabaniKilitleri kilitler;
    try {
        yedekler = yedekleriSec(yedekKlasoru, bilgi, goster, s.dosyaYok);
        if (s.dosyaYok)
            return s;
        const QStringList ozetler = kayitliOzetler(yedekler, bilgi, gb);

        YedekServisi servis(ayar.servisAyari());
        const QString klasor = QDir(kaynakDizin).absolutePath();
        for (GeriYuklenecek& y : yedekler) {
            const QString veritabaniAdi = QFileInfo(y.veritabani->ad).completeBaseName() + QLatin1Char('.') + ayar.DBUzanti;
            y.degisim.hedef = QFileInfo(HarfDuyarsizYol(klasor, veritabaniAdi)).absoluteFilePath();
            // Before the long restore: refused at once when in use.
            VeritabaniKilitleri deneme;
            deneme.al(servis, y.degisim.hedef);
        }
        auto satir = [&](const QString& metin) {
            goster(metin.contains(QLatin1String("going home")) ? YedekMetni::YedekKapatiliyor : metin);
        };
        for (GeriYuklenecek& y : yedekler) {
            y.degisim.yeni = BosDosyaAdi(y.degisim.hedef + QStringLiteral(".YENI"));
            if (!ozetler.isEmpty())
                goster(YedekMetni::OzetDogrulaniyor.arg(QFileInfo(y.yedek).fileName()));
        }
        EsZamanliGeriYukleme(ayar.servisAyari(), yedekler, ozetler).calistir(satir, gb.ilerleme);
        QString unvan;
        for (const GeriYuklenecek& y : yedekler) {
            const Icerik c = turunuDogrula(servis, y);
            if (y.veritabani->ad == VeritabaniSemasi::DentalDosyaAdi) {
                unvan = c.unvan;
                laboratuvariDogrula(servis, y.degisim.hedef, unvan, gb);
            }
        }
        // Held through the swap: nobody opens the old files meanwhile.
        for (const GeriYuklenecek& y : yedekler)
            kilitler.al(servis, y.degisim.hedef);
    } catch (const std::exception& e) {
        QList<Degisim> yeniler;
        for (const GeriYuklenecek& y : yedekler)
            if (!y.degisim.yeni.isEmpty())
                yeniler << y.degisim;
        YeniDosyalariSil(yeniler);
        s.iptal = dynamic_cast<const Ret*>(&e) != nullptr;
        s.hata = hataMetni(e);
        if (dynamic_cast<const fb::FbError*>(&e))
            HataIniYaz(QStringLiteral("Geri yükleme başarısız: ") + motorMetni(e));
        goster(s.hata);
        return s;
    }

    QList<Degisim> degisimler;
    for (GeriYuklenecek& y : yedekler) {
        if (QFileInfo::exists(y.degisim.hedef))
            y.degisim.emniyet = emniyetAdi(y.degisim.hedef, zaman);
        degisimler << y.degisim;
    }
    const QString hata = DegisimleriUygula(degisimler);
    kilitler.birak();
    if (!hata.isEmpty()) {
        s.hata = hata;
        goster(hata);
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

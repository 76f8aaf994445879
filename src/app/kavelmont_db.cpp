// kavelmont-db: the administrators' database tool.
//   kavelmont-db create FOLDER [--password P]
//   kavelmont-db backup DATAFOLDER TARGETFOLDER [--password P] [--server ADDRESS | --embedded] [--overwrite]
//   kavelmont-db restore INFOFILE [--password P] [--server ADDRESS | --embedded] [--unverified] [--other-lab]
//   kavelmont-db demo FOLDER [--doctors N] [--jobs N] [--lines-per-job N] [--seed S] [--password P]
//   kavelmont-db bakiye-denetle DATAFOLDER [--password P] [--server ADDRESS | --embedded]
//   kavelmont-db bakiye-derle DATAFOLDER [--password P] [--server ADDRESS | --embedded]
//   kavelmont-db rapor DATAFOLDER DESIGN.orp --pdf OUTPUT.pdf [--kayit KEY] [--overwrite] [--password P]
//   kavelmont-db --version
// Exit status 0 on success, 1 when the operation failed (or the balances
// checked differ from the movements), 2 for a usage error.
// Scripts pass the password as "--password -" (one line of standard input) or
// in KAVELMONT_DB_PASSWORD: a password on the command line is visible to every
// user of the machine in the process list.

#include "app/ProgramBilgisi.h"
#include "data/Sabitler.h"
#include "data/CariBakiyeOzeti.h"
#include "data/VeritabaniOlustur.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/DemoLaboratuvari.h"
#include "maintenance/GeriYuklemeGunlugu.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekIslemleri.h"
#include "maintenance/YedekMotoru.h"
#include "maintenance/YedekServisi.h"
#include "platform/firebird/Firebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

constexpr int Basarili = 0;
constexpr int Basarisiz = 1;
constexpr int KullanimHatasi = 2;

// Read for the default password, and set for the kavelmont-rapor child, which reads the same
// variable.
const char* const SifreDegiskeni = "KAVELMONT_DB_PASSWORD";

// The password when no --password is given: the environment's, else the
// default of a new installation.
QString varsayilanSifre()
{
    const QString ortam = qEnvironmentVariable(SifreDegiskeni);
    // An empty variable counts as unset, so KAVELMONT_DB_PASSWORD set with no value still gives
    // VarsayilanYetkiliSifresi.
    return ortam.isEmpty() ? VarsayilanYetkiliSifresi : ortam;
}

// The value of --password: "-" reads one line of standard input (its line
// end dropped), anything else is the password itself.
QString sifreDegeri(const QString& deger)
{
    if (deger != QLatin1String("-"))
        return deger;
    QByteArray satir;
    // Reads byte by byte up to the first newline or end of input; empty input gives an empty
    // password, which create and demo refuse later.
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin))
        satir.append(char(c));
    // Drops a carriage return, so a line ending in "\r\n" gives the same password as one ending in
    // "\n".
    if (satir.endsWith('\r'))
        satir.chop(1);
    // The bytes read are taken as UTF-8.
    return QString::fromUtf8(satir);
}

const char* const SifreAciklamasi =
    "    Parola, betiklerde komut satırında görünmesin diye \"--password -\" ile standart girdiden\n"
    "    (tek satır) ya da KAVELMONT_DB_PASSWORD ortam değişkeniyle verilir; komut satırındaki\n"
    "    parolayı bilgisayarın bütün kullanıcıları süreç listesinde görür.\n";

void yaz(std::FILE* akis, const QString& metin)
{
    std::fputs(metin.toUtf8().constData(), akis);
    // No flush here; demo flushes stdout itself where progress must show at once.
    std::fputc('\n', akis);
}

// One row of the command table: the word matched on the command line, the help lines, and the
// handler that gets the arguments after that word.
struct Komut {
    const char* ad;
    const char* kullanim;
    const char* aciklama;
    int (*calistir)(const QStringList& argumanlar);
};

// Declared ahead because the table below refers to them before their definitions.
int olustur(const QStringList& argumanlar);
int yedekle(const QStringList& argumanlar);
int geriYukle(const QStringList& argumanlar);
int demo(const QStringList& argumanlar);
int bakiyeDenetle(const QStringList& argumanlar);
int bakiyeDerle(const QStringList& argumanlar);
int rapor(const QStringList& argumanlar);

// Subcommands.
const Komut Komutlar[] = {
    {"create", "create KLASÖR [--password PAROLA]",
     "KLASÖR içinde boş DENTAL.FDB ve DOSYA.FDB veritabanlarını oluşturur (klasör yoksa açılır).\n"
     "    --password PAROLA  Yetkili kullanıcının parolası (\"-\": standart girdiden); verilmezse\n"
     "                       KAVELMONT_DB_PASSWORD, o da yoksa \"%VARSAYILAN%\".\n"
     "                       İlk girişten sonra program içinden değiştirin.\n"
     "    Dosyalardan biri bile varsa hiçbir şey oluşturulmaz.",
     olustur},
    {"backup", "backup VERİ_KLASÖRÜ HEDEF_KLASÖR [--password PAROLA] [--server ADRES | --embedded] [--overwrite]",
     "VERİ_KLASÖRÜ içindeki *.FDB veritabanlarını HEDEF_KLASÖR içinde tarihli bir klasöre yedekler\n"
     "    (DENTAL.FDB -> DENTAL.IBK) ve yedeği VERİ_KLASÖRÜ/BACKUPINF içine kaydeder.\n"
     "    --password PAROLA  SYSDBA parolası (\"-\": standart girdiden); verilmezse\n"
     "                       KAVELMONT_DB_PASSWORD, o da yoksa \"%VARSAYILAN%\".\n"
     "    --server ADRES     Veritabanlarına yerel sunucu üzerinden ulaşır (\"localhost\" ya da\n"
     "                       \"localhost/PORT\"). Verilmezse programın girişteki seçimi geçerlidir:\n"
     "                       yalnızca laboratuvarın sunucu iş istasyonu (VERİ_KLASÖRÜ/Ini/Ayar.Ini içinde\n"
     "                       SunucuIstasyonu=True) sunucuyu kullanır, diğerleri gömülü motoru. Sunucu yanıt\n"
     "                       vermezse ya da parolayı kabul etmezse gömülü motor denenir.\n"
     "    --embedded         Sunucuyu denemeden gömülü motoru kullanır.\n"
     "    --overwrite        Aynı dakikanın yedek klasörü varsa üzerine yazar.",
     yedekle},
    {"restore", "restore BİLGİ_DOSYASI [--password PAROLA] [--server ADRES | --embedded] [--unverified] [--other-lab]",
     "BİLGİ_DOSYASI (.IBD) ile aynı klasördeki (orada yoksa dosyanın 5. satırındaki klasördeki)\n"
     "    DENTAL.IBK ve DOSYA.IBK yedeklerini, dosyanın 4. satırındaki\n"
     "    klasöre geri yükler. Yerindeki veritabanları silinmez, tarihli adlarla kenara alınır.\n"
     "    Yedek dosyaları bilgi dosyasındaki SHA-256 özetleriyle doğrulanır; veritabanları\n"
     "    kullanımdaysa geri yükleme yapılmaz. Program açıkken kullanmayın.\n"
     "    --password, --server, --embedded: backup'taki gibi (veri klasörü dosyanın 4. satırındaki).\n"
     "    --unverified       Özet kaydı olmayan (eski sürümle alınmış) bir yedeği de geri yükler.\n"
     "    --other-lab        Başka bir laboratuvara ait görünen bir yedeği de geri yükler.",
     geriYukle},
    {"demo", "demo KLASÖR [--doctors N] [--jobs N] [--lines-per-job N] [--seed S] [--password PAROLA]",
     "KLASÖR içinde yeni DENTAL.FDB ve DOSYA.FDB oluşturur ve iki yıllık örnek bir laboratuvarla doldurur:\n"
     "    hekimler ve klinikler, fiyat listesi, renkler, personel, işler, işlem satırları ve cari\n"
     "    hareketleri, ödemeler ve devirler. Dosyalardan biri bile varsa hiçbir şey yapılmaz.\n"
     "    --doctors N        Hekim sayısı (varsayılan 60).\n"
     "    --jobs N           İş sayısı (varsayılan 3000).\n"
     "    --lines-per-job N  İş başına ortalama işlem satırı (varsayılan 3).\n"
     "    --seed S           Aynı sayı aynı laboratuvarı üretir (varsayılan 1).\n"
     "    --password PAROLA  Yetkili kullanıcının parolası; verilmezse \"%VARSAYILAN%\".",
     demo},
    {"bakiye-denetle", "bakiye-denetle VERİ_KLASÖRÜ [--password PAROLA] [--server ADRES | --embedded]",
     "VERİ_KLASÖRÜ/DENTAL.FDB içinde hekimlerin para birimi başına tutulan cari bakiyelerini\n"
     "    (borç, alacak, hareket sayısı) hareketlerin toplamlarıyla karşılaştırır. Farklı olan her\n"
     "    bakiyeyi yazar ve 1 ile çıkar; hepsi aynıysa 0 ile çıkar. Hiçbir şeyi değiştirmez.\n"
     "    --password, --server, --embedded: backup'taki gibi.",
     bakiyeDenetle},
    {"bakiye-derle", "bakiye-derle VERİ_KLASÖRÜ [--password PAROLA] [--server ADRES | --embedded]",
     "VERİ_KLASÖRÜ/DENTAL.FDB içinde tutulan cari bakiyeleri hareketlerden yeniden kurar ve\n"
     "    bakiye-denetle gibi denetler. Program açıkken de çalışır; aynı anda bakiye yazan bir\n"
     "    iş istasyonu olursa hiçbir şey değiştirmeden 1 ile çıkar (yeniden deneyin).\n"
     "    --password, --server, --embedded: backup'taki gibi.",
     bakiyeDerle},
    {"rapor", "rapor VERİ_KLASÖRÜ TASARIM.orp --pdf ÇIKTI.pdf [--kayit ANAHTAR] [--overwrite] [--password PAROLA] [--server ADRES | --embedded]",
     "TASARIM.orp raporunu VERİ_KLASÖRÜ'ndeki laboratuvarın verisiyle ÇIKTI.pdf dosyasına yazar; veriyi,\n"
     "    tasarımın ait olduğu pencere okur (ekranda bir şey gösterilmez): liste tasarımları listenin bütün\n"
     "    satırlarıyla (\"Hepsi\"), kart tasarımları --kayit ile verilen kayıtla yazılır. Toplu çıktı ve\n"
     "    tasarımların denenmesi içindir. Bozuk bir tasarım ya da programın vermediği bir veri seti\n"
     "    hatayla biter ve dosya yazılmaz.\n"
     "    --kayit ANAHTAR    Kart tasarımlarında kaydın anahtarı (iş kartında işin BLKODU'su).\n"
     "    --overwrite        ÇIKTI.pdf varsa üzerine yazar; verilmezse var olan dosyaya dokunulmaz.\n"
     "    --password PAROLA  Yetkili kullanıcının parolası (\"-\": standart girdiden); verilmezse\n"
     "                       KAVELMONT_DB_PASSWORD, o da yoksa \"%VARSAYILAN%\".\n"
     "    --server, --embedded: backup'taki gibi.",
     rapor},
};

// Built from Komutlar, so a command added to the table appears in the help with no other change.
QString yardim()
{
    QString m = QStringLiteral("Kullanım: kavelmont-db KOMUT [SEÇENEKLER]\n\nKomutlar:\n");
    for (const Komut& k : Komutlar)
        m += QStringLiteral("  kavelmont-db %1\n    %2\n")
                 .arg(QString::fromUtf8(k.kullanim), QString::fromUtf8(k.aciklama));
    m += QStringLiteral("\nParola:\n") + QString::fromUtf8(SifreAciklamasi);
    m += QStringLiteral("\n  kavelmont-db --help       bu yardımı gösterir");
    m += QStringLiteral("\n  kavelmont-db --version    sürümü gösterir");
    // The texts name the default password where it applies.
    return m.replace(QStringLiteral("%VARSAYILAN%"), VarsayilanYetkiliSifresi);
}

// Prints the message and the help hint on the error output and returns 2, so a caller can return
// the result directly.
int kullanimHatasi(const QString& mesaj)
{
    yaz(stderr, mesaj);
    yaz(stderr, QStringLiteral("Yardım için: kavelmont-db --help"));
    return KullanimHatasi;
}

// Checked at any position, so "backup X --help" prints the full help and runs nothing.
bool yardimIstendi(const QStringList& argumanlar)
{
    return argumanlar.contains(QStringLiteral("--help")) || argumanlar.contains(QStringLiteral("-h"));
}

// The options `create` and `demo` share: --password (see sifreDegeri) and the
// one folder. Takes argumanlar[i] (and the value after it); returns the usage
// error, empty when it was taken.
QString klasorVeSifreSecenegi(const QStringList& argumanlar, qsizetype& i, std::optional<QString>& klasor,
                              QString& sifre)
{
    const QString& a = argumanlar[i];
    // Takes at most one argument and its value; for a separate value i is moved past it, so the
    // caller's loop skips that value.
    if (a == QLatin1String("--password")) {
        if (i + 1 >= argumanlar.size())
            return QStringLiteral("--password bir parola bekliyor.");
        sifre = sifreDegeri(argumanlar[++i]);
    } else if (a.startsWith(QLatin1String("--password="))) {
        // mid(11) skips the 11 characters of "--password=", so "--password=-" still reads standard
        // input.
        sifre = sifreDegeri(a.mid(11));
    } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
        return QStringLiteral("Bilinmeyen seçenek: %1").arg(a);
    } else if (klasor) {
        return QStringLiteral("Tek bir klasör verilmeli; fazladan: %1").arg(a);
    } else {
        klasor = a;
    }
    return {};
}

int olustur(const QStringList& argumanlar)
{
    if (yardimIstendi(argumanlar)) {
        yaz(stdout, yardim());
        return Basarili;
    }
    std::optional<QString> klasor;
    // Starts from the environment or the default, and a --password given on the line overrides it.
    QString sifre = varsayilanSifre();
    for (qsizetype i = 0; i < argumanlar.size(); ++i)
        if (const QString hata = klasorVeSifreSecenegi(argumanlar, i, klasor, sifre); !hata.isEmpty())
            return kullanimHatasi(hata);
    if (!klasor)
        return kullanimHatasi(QStringLiteral("Veritabanlarının oluşturulacağı klasörü verin."));
    // Checked after parsing, so an empty line read through "--password -" is refused here before
    // anything is created.
    if (sifre.isEmpty())
        return kullanimHatasi(QStringLiteral("Yetkili parolası boş olamaz."));

    try {
        // VeritabaniOlusturHatasi carries its own message; any other standard exception falls back
        // to what().
        VeritabaniOlustur(*klasor, sifre);
    } catch (const VeritabaniOlusturHatasi& e) {
        yaz(stderr, e.mesaj());
        return Basarisiz;
    } catch (const std::exception& e) {
        yaz(stderr, QString::fromUtf8(e.what()));
        return Basarisiz;
    }
    // Printed as absolute paths with native separators, even when a relative folder was given.
    const QDir d(*klasor);
    yaz(stdout, QStringLiteral("Oluşturuldu: %1, %2")
                    .arg(QDir::toNativeSeparators(d.absoluteFilePath(VeritabaniSemasi::DentalDosyaAdi)),
                         QDir::toNativeSeparators(d.absoluteFilePath(VeritabaniSemasi::DosyaDosyaAdi))));
    return Basarili;
}

// Options shared by backup and restore; the rest are the positional arguments.
struct ServisSecenekleri {
    // This initialiser runs each time a ServisSecenekleri is made, so the environment is read
    // before the options are parsed.
    QString sifre = varsayilanSifre();
    // --server / --embedded; unset: the installation's own choice (its login's).
    std::optional<QString> sunucu;
    bool uzerineYaz = false;
    bool dogrulanmamis = false;  // --unverified
    bool baskaLab = false;       // --other-lab
    QStringList konumlar;
};

// Reads the options; an error text when they are not usable.
QString secenekleriOku(const QStringList& argumanlar, bool uzerineYazOlabilir, ServisSecenekleri& s)
{
    // uzerineYazOlabilir true is the backup mode, which accepts --overwrite; false is the restore
    // mode, which accepts --unverified and --other-lab. Each flag is recognised only in its own
    // mode, and in the other mode it ends as an unknown option.
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        // Both "--x value" and "--x=value" are accepted; a separate value is taken even when it
        // starts with a dash.
        if (a == QLatin1String("--password") || a == QLatin1String("--server")) {
            if (i + 1 >= argumanlar.size())
                return QStringLiteral("%1 bir değer bekliyor.").arg(a);
            if (a == QLatin1String("--password"))
                s.sifre = sifreDegeri(argumanlar[++i]);
            else
                s.sunucu = argumanlar[++i];
        } else if (a.startsWith(QLatin1String("--password="))) {
            s.sifre = sifreDegeri(a.mid(11));
        } else if (a.startsWith(QLatin1String("--server="))) {
            // mid(9) drops "--server=", so "--server=" with nothing after it sets an empty
            // address, the same as --embedded.
            s.sunucu = a.mid(9);
        } else if (a == QLatin1String("--embedded")) {
            s.sunucu = QString();
        } else if (uzerineYazOlabilir && a == QLatin1String("--overwrite")) {
            s.uzerineYaz = true;
        } else if (!uzerineYazOlabilir && a == QLatin1String("--unverified")) {
            s.dogrulanmamis = true;
        } else if (!uzerineYazOlabilir && a == QLatin1String("--other-lab")) {
            s.baskaLab = true;
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            return QStringLiteral("Bilinmeyen seçenek: %1").arg(a);
        } else {
            s.konumlar << a;
        }
    }
    return {};
}

// A restore of this folder cut short by a kill is finished or undone first.
void yarimKalaniOnar(const QString& klasor)
{
    // Runs before a backup or restore touches the folder. It prints only when there was something
    // to report, and turns "\r\n" line ends into "\n".
    const QString m = YarimKalanGeriYuklemeyiOnar(klasor);
    if (!m.isEmpty())
        yaz(stdout, QString(m).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// veriKlasoru: the data folder the operation works on; its Ini/Ayar.Ini says
// whether this is the laboratory's server workstation.
YedekAyarlari motorAyarlari(const ServisSecenekleri& s, const QString& veriKlasoru)
{
    YedekAyarlari a;
    // Engine parameters as name=value strings, with the user fixed and the password taken from the
    // options.
    a.Params = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + s.sifre};
    a.DBUzanti = QStringLiteral("FDB");
    // An explicit --server or --embedded wins; otherwise the folder's Ini setting decides, with
    // localhost as the server name.
    a.SunucuAdresi = s.sunucu ? *s.sunucu : VeriKlasoruSunucuAdresi(veriKlasoru, QStringLiteral("localhost"));
    return a;
}

int yedekle(const QStringList& argumanlar)
{
    if (yardimIstendi(argumanlar)) {
        yaz(stdout, yardim());
        return Basarili;
    }
    ServisSecenekleri s;
    const QString hata = secenekleriOku(argumanlar, true, s);
    if (!hata.isEmpty())
        return kullanimHatasi(hata);
    if (s.konumlar.size() != 2)
        return kullanimHatasi(QStringLiteral("Veri klasörünü ve hedef klasörü verin."));
    YedekAyarlari a = motorAyarlari(s, QDir(s.konumlar[0]).absolutePath());
    a.KaynakDizin = QDir(s.konumlar[0]).absolutePath();
    // A blank target stays an empty path instead of becoming the current directory, which QDir on
    // an empty string would give.
    a.HedefDizin = s.konumlar[1].trimmed().isEmpty() ? QString() : QDir(s.konumlar[1]).absolutePath();
    // The record of the backup is kept in BACKUPINF inside the data folder.
    a.YedekBilgiDizini = QDir(a.KaynakDizin).filePath(QStringLiteral("BACKUPINF"));
    a.UzerineYaz = s.uzerineYaz;
    if (!QFileInfo(a.KaynakDizin).isDir()) {
        yaz(stderr, QStringLiteral("Veri klasörü bulunamadı: %1").arg(QDir::toNativeSeparators(a.KaynakDizin)));
        return Basarisiz;
    }
    // An interrupted restore is repaired only once the data folder is known to exist.
    yarimKalaniOnar(a.KaynakDizin);

    YedeklemeGeriBildirimi gb;
    gb.durum = [](const QString& m) { yaz(stdout, m); };
    // No one to ask: a file that fails stops the backup, with the server's words.
    gb.devamEdilsinMi = [](const QString& hata) {
        yaz(stderr, hata);
        return false;
    };
    const YedeklemeSonucu r = Yedekle(a, YedekTuru::Manuel, gb);
    // Only two failure kinds get a line of their own; every failure ends with the general message
    // and status 1.
    if (!r.basarili()) {
        if (r.durum == YedeklemeSonucu::Durum::GecersizHedef)
            yaz(stderr, r.mesaj);
        else if (r.durum == YedeklemeSonucu::Durum::HedefMevcut)
            yaz(stderr, QStringLiteral("Bu dakikanın yedek klasörü zaten var; üzerine yazmak için --overwrite verin."));
        yaz(stderr, QStringLiteral("Yedekleme başarısız oldu."));
        return Basarisiz;
    }
    yaz(stdout, QStringLiteral("Yedek klasörü: %1").arg(QDir::toNativeSeparators(r.klasor)));
    return Basarili;
}

int geriYukle(const QStringList& argumanlar)
{
    if (yardimIstendi(argumanlar)) {
        yaz(stdout, yardim());
        return Basarili;
    }
    ServisSecenekleri s;
    const QString hata = secenekleriOku(argumanlar, false, s);
    if (!hata.isEmpty())
        return kullanimHatasi(hata);
    // Exactly one positional argument is allowed: the .IBD information file.
    if (s.konumlar.size() != 1)
        return kullanimHatasi(QStringLiteral("Geri yüklenecek yedeğin bilgi dosyasını (.IBD) verin."));
    const QString dosya = QFileInfo(s.konumlar[0]).absoluteFilePath();
    if (!QFileInfo(dosya).isFile()) {
        yaz(stderr, QStringLiteral("Geri Yükleme için Hedef bilgi dosyası bulunamadı..."));
        return Basarisiz;
    }
    const std::optional<YedekBilgisi> b = YedekBilgisiOku(dosya);
    // The file must name an absolute data folder in kaynakDizin; a blank or relative one is
    // refused, since the restore would write into it.
    if (!b || b->kaynakDizin.trimmed().isEmpty() || QDir::isRelativePath(b->kaynakDizin.trimmed())) {
        yaz(stderr, QStringLiteral("%1 geçerli bir yedekleme bilgi dosyası değil.").arg(QDir::toNativeSeparators(dosya)));
        return Basarisiz;
    }
    yaz(stdout, YedekMetni::GeriBasliyor);
    // The copy next to the backup files, or the one of the information folder
    // (BACKUPINF), which names the backup folder in its fifth line.
    QString yedekKlasoru = QFileInfo(dosya).absolutePath();
    // When the folder of the .IBD holds no .IBK file, the file is taken to be the BACKUPINF copy,
    // and the backup folder comes from its hedefDizin.
    if (DosyaListesi(yedekKlasoru, QStringLiteral("*.IBK")).isEmpty())
        yedekKlasoru = b->hedefDizin.trimmed();
    // Repairs the folder that will be restored into, not the backup folder.
    yarimKalaniOnar(b->kaynakDizin.trimmed());
    GeriYuklemeGeriBildirimi gb;
    gb.durum = [](const QString& m) { yaz(stdout, QString(m).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); };
    // No one to ask: the options answer the questions.
    gb.onay = [&s](GeriYuklemeSorusu tur, const QString& soru) {
        // Each question maps to one flag: an unverifiable backup to --unverified, and any other
        // question to --other-lab. Both the question and the answer given are echoed to the error
        // output.
        const bool eskiYedek = tur == GeriYuklemeSorusu::DogrulanamayanYedek;
        const bool evet = eskiYedek ? s.dogrulanmamis : s.baskaLab;
        const QString secenek = eskiYedek ? QStringLiteral("--unverified") : QStringLiteral("--other-lab");
        yaz(stderr, QString(soru).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        yaz(stderr, evet ? QStringLiteral("Evet (%1).").arg(secenek)
                         : QStringLiteral("Hayır: onaylamak için %1 verin.").arg(secenek));
        return evet;
    };
    gb.bilgiDosyasi = dosya;
    // The engine settings use the restored folder's Ini, so the choice of server or embedded
    // follows that installation.
    const GeriYuklemeSonucu r = GeriYukle(motorAyarlari(s, b->kaynakDizin.trimmed()), yedekKlasoru, b->kaynakDizin.trimmed(), gb);
    // dosyaYok is checked before basarili, so a missing backup file gets its own message.
    if (r.dosyaYok) {
        yaz(stderr, YedekMetni::GeriDosyaYok);
        return Basarisiz;
    }
    if (!r.basarili) {
        // The engine's error text has its line ends converted, like the progress messages.
        yaz(stderr, QStringLiteral("Geri Yüklemede bir sorun ile karşılaşıldı...\n") + QString(r.hata).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        yaz(stderr, QStringLiteral("Yerindeki veritabanlarına dokunulmadı."));
        return Basarisiz;
    }
    // The set-aside copies of the replaced databases are listed only when there were any.
    if (!r.emniyetKopyalari.isEmpty())
        yaz(stdout, EmniyetKopyalariMesaji(r.emniyetKopyalari).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return Basarili;
}

}  // namespace

namespace {

int demo(const QStringList& argumanlar)
{
    if (yardimIstendi(argumanlar)) {
        yaz(stdout, yardim());
        return Basarili;
    }
    DemoSecenekleri secenekler;
    std::optional<QString> klasor;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        // Reads the next argument as an integer between enAz and 100000000 and stores it in hedef.
        // For example, "--jobs -1" fails, and "--doctors 0" fails because enAz is 1 there.
        auto sayi = [&](int enAz, auto& hedef) -> bool {
            if (i + 1 >= argumanlar.size())
                return false;
            bool tamam = false;
            const qint64 n = argumanlar[++i].toLongLong(&tamam);
            if (!tamam || n < enAz || n > 100000000)
                return false;
            // remove_reference_t gives the type of hedef's field, so one lambda serves fields of
            // different types.
            hedef = std::remove_reference_t<decltype(hedef)>(n);
            return true;
        };
        if (a == QLatin1String("--doctors")) {
            if (!sayi(1, secenekler.hekimSayisi))
                return kullanimHatasi(QStringLiteral("--doctors 1 ya da daha büyük bir sayı bekliyor."));
        } else if (a == QLatin1String("--jobs")) {
            if (!sayi(0, secenekler.isSayisi))
                return kullanimHatasi(QStringLiteral("--jobs 0 ya da daha büyük bir sayı bekliyor."));
        } else if (a == QLatin1String("--lines-per-job")) {
            // An extra upper bound: "--lines-per-job 60" passes sayi but is refused here.
            if (!sayi(1, secenekler.satirOrtalamasi) || secenekler.satirOrtalamasi > 50)
                return kullanimHatasi(QStringLiteral("--lines-per-job 1 ile 50 arasında bir sayı bekliyor."));
        } else if (a == QLatin1String("--seed")) {
            if (!sayi(0, secenekler.tohum))
                return kullanimHatasi(QStringLiteral("--seed 0 ya da daha büyük bir sayı bekliyor."));
        } else if (const QString hata = klasorVeSifreSecenegi(argumanlar, i, klasor, secenekler.sifre);
                   !hata.isEmpty()) {
            return kullanimHatasi(hata);
        }
    }
    if (!klasor)
        return kullanimHatasi(QStringLiteral("Örnek laboratuvarın oluşturulacağı klasörü verin."));
    // An empty password, as from an empty line with "--password -", is refused before anything is
    // created.
    if (secenekler.sifre.isEmpty())
        return kullanimHatasi(QStringLiteral("Yetkili parolası boş olamaz."));

    QElapsedTimer sure;
    sure.start();
    DemoSonucu sonuc;
    try {
        // Each progress line is flushed at once, so it shows while the long build runs.
        sonuc = DemoLaboratuvarOlustur(*klasor, secenekler, [](const QString& m) {
            yaz(stdout, m);
            std::fflush(stdout);
        });
    } catch (const VeritabaniOlusturHatasi& e) {
        yaz(stderr, e.mesaj());
        return Basarisiz;
    } catch (const fb::FbError& e) {
        yaz(stderr, e.text());
        return Basarisiz;
    } catch (const std::exception& e) {
        yaz(stderr, QString::fromUtf8(e.what()));
        return Basarisiz;
    }
    const QDir d(*klasor);
    const QString dental = d.absoluteFilePath(VeritabaniSemasi::DentalDosyaAdi);
    // The size of the DentalDosyaAdi file in MB with one decimal (5242880 bytes prints 5.0), and
    // the elapsed time in seconds (12345 ms prints 12.3).
    yaz(stdout, QStringLiteral("Örnek laboratuvar hazır: %1 (%2 MB, %3 sn)")
                    .arg(QDir::toNativeSeparators(dental))
                    .arg(QFileInfo(dental).size() / (1024.0 * 1024.0), 0, 'f', 1)
                    .arg(sure.elapsed() / 1000.0, 0, 'f', 1));
    yaz(stdout, QStringLiteral("%1 hekim, %2 iş, %3 işlem satırı, %4 iş hareketi, %5 ödeme, %6 devir.")
                    .arg(sonuc.hekim)
                    .arg(sonuc.islem)
                    .arg(sonuc.satir)
                    .arg(sonuc.hareket)
                    .arg(sonuc.odeme)
                    .arg(sonuc.devir));
    yaz(stdout, QStringLiteral("%1 kasa grubu, %2 kasa hareketi, %3 nakit ödemenin kasa satırı.")
                    .arg(sonuc.kasaGrubu)
                    .arg(sonuc.kasaHareketi)
                    .arg(sonuc.kasa));
    return Basarili;
}


// bakiye-denetle and bakiye-derle: the kept balances of the data folder's
// DENTAL.FDB compared with the movements, rebuilt first when derle.
int bakiyeKomutu(const QStringList& argumanlar, bool derle)
{
    if (yardimIstendi(argumanlar)) {
        yaz(stdout, yardim());
        return Basarili;
    }
    ServisSecenekleri s;
    const QString hata = secenekleriOku(argumanlar, true, s);
    if (!hata.isEmpty())
        return kullanimHatasi(hata);
    // The bakiye commands share the backup parser, so --overwrite gets through it and is refused
    // here by hand; --unverified and --other-lab are already unknown in that mode.
    if (s.uzerineYaz)
        return kullanimHatasi(QStringLiteral("Bilinmeyen seçenek: --overwrite"));
    if (s.konumlar.size() != 1)
        return kullanimHatasi(QStringLiteral("Veri klasörünü verin."));
    const QString klasor = QDir(s.konumlar[0]).absolutePath();
    const QString dental = QDir(klasor).filePath(VeritabaniSemasi::DentalDosyaAdi);
    if (!QFileInfo(dental).isFile()) {
        yaz(stderr, QStringLiteral("Veritabanı bulunamadı: %1").arg(QDir::toNativeSeparators(dental)));
        return Basarisiz;
    }
    // Caps the number of differences listed; a list that reaches the cap makes the summary begin
    // with "En az".
    constexpr int EnCokSatir = 1000;
    QStringList farklar;
    try {
        // The connection parameters come from the backup service, so the choice of server or
        // embedded is made as it is for backup and restore.
        fb::ConnectParams p = YedekServisi(motorAyarlari(s, klasor).servisAyari()).veritabaniParametreleri(dental);
        // The schema's character set is set on top of those parameters.
        p.charset = VeritabaniSemasi::KarakterSeti;
        fb::Database db;
        db.attach(p);
        // With derle the rebuild runs first, and then the same comparison as bakiye-denetle checks
        // the result.
        if (derle) {
            CariBakiyeleriYenidenKur(db);
            yaz(stdout, QStringLiteral("Cari bakiyeler hareketlerden yeniden kuruldu."));
        }
        farklar = CariBakiyeFarklari(db, EnCokSatir);
    } catch (const fb::FbError& e) {
        yaz(stderr, e.text());
        yaz(stderr, derle ? QStringLiteral("Cari bakiyeler yeniden kurulamadı.")
                          : QStringLiteral("Cari bakiyeler denetlenemedi."));
        return Basarisiz;
    } catch (const std::exception& e) {
        yaz(stderr, QString::fromUtf8(e.what()));
        return Basarisiz;
    }
    if (farklar.isEmpty()) {
        yaz(stdout, QStringLiteral("Cari bakiyeler hareketlerle aynı."));
        return Basarili;
    }
    // Each difference goes to stdout and the count to stderr, so a script can collect the list
    // apart from the summary.
    for (const QString& f : std::as_const(farklar))
        yaz(stdout, f);
    // With 1000 differences the cap was reached, so the count is prefixed with "En az".
    // bakiye-denetle also suggests the bakiye-derle command for this folder.
    yaz(stderr, QStringLiteral("%1%2 cari bakiye hareketlerle aynı değil.%3")
                    .arg(farklar.size() >= EnCokSatir ? QStringLiteral("En az ") : QString())
                    .arg(farklar.size())
                    .arg(derle ? QString()
                               : QStringLiteral(" Düzeltmek için: kavelmont-db bakiye-derle %1")
                                     .arg(QDir::toNativeSeparators(klasor))));
    // Any difference exits with 1, even after a rebuild.
    return Basarisiz;
}

int bakiyeDenetle(const QStringList& argumanlar) { return bakiyeKomutu(argumanlar, false); }
int bakiyeDerle(const QStringList& argumanlar) { return bakiyeKomutu(argumanlar, true); }

// The report is laid out by the windows that own it, so it runs in the
// program next to this one that links them; the password goes to it in the
// environment, out of the process list.
int rapor(const QStringList& argumanlar)
{
    if (yardimIstendi(argumanlar)) {
        yaz(stdout, yardim());
        return Basarili;
    }
    // Only the password options are taken out here; every other argument goes to the report
    // program unchanged, and that program checks them itself.
    QString sifre = varsayilanSifre();
    QStringList aktarilan;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        if (a == QLatin1String("--password")) {
            if (i + 1 >= argumanlar.size())
                return kullanimHatasi(QStringLiteral("--password bir parola bekliyor."));
            sifre = sifreDegeri(argumanlar[++i]);
        } else if (a.startsWith(QLatin1String("--password="))) {
            sifre = sifreDegeri(a.mid(11));
        } else {
            aktarilan << a;
        }
    }
    // The report program must be in the same folder as this executable.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kavelmont-rapor"));
    if (!QFileInfo(program).isExecutable()) {
        yaz(stderr, QStringLiteral("Rapor programı bulunamadı: %1").arg(QDir::toNativeSeparators(program)));
        return Basarisiz;
    }
    QProcess p;
    // The child uses this process's output, error and input channels, so its messages and any
    // "--password -" input pass straight through.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // Replaces any inherited KAVELMONT_DB_PASSWORD with the password worked out above.
    ortam.insert(QString::fromLatin1(SifreDegiskeni), sifre);
    p.setProcessEnvironment(ortam);
    p.start(program, aktarilan);
    // waitForFinished(-1) waits with no time limit. A failed start or a crash gives status 1;
    // otherwise the child's own code, 0, 1 or 2, is returned as it is.
    if (!p.waitForStarted() || !p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        yaz(stderr, QStringLiteral("Rapor programı çalışmadı ya da yarıda kaldı."));
        return Basarisiz;
    }
    return p.exitCode();
}

int calistir(int argc, char** argv)
{
    // Needed for arguments() and applicationDirPath(); it lives for the whole command, since every
    // handler runs inside this call.
    QCoreApplication app(argc, argv);
    QStringList argumanlar = QCoreApplication::arguments();
    // Drops the program name.
    argumanlar.removeFirst();

    if (argumanlar.isEmpty())
        return kullanimHatasi(QStringLiteral("Bir komut verin."));
    // The command word is removed, so each handler sees only its own arguments.
    const QString komut = argumanlar.takeFirst();
    // These words are taken as help only in the first position; after a command word, each command
    // handles --help itself.
    if (komut == QLatin1String("--help") || komut == QLatin1String("-h") || komut == QLatin1String("help")) {
        yaz(stdout, yardim());
        return Basarili;
    }
    if (komut == QLatin1String("--version")) {
        yaz(stdout, SurumMetni("kavelmont-db"));
        return Basarili;
    }
    // Command words are matched exactly and case-sensitively against the table's first column.
    for (const Komut& k : Komutlar)
        if (komut == QLatin1String(k.ad)) {
            return k.calistir(argumanlar);
        }
    return kullanimHatasi(QStringLiteral("Bilinmeyen komut: %1").arg(komut));
}

}  // namespace

int main(int argc, char** argv)
{
    // The exit status goes through fb::exitProcess instead of a return from main.
    fb::exitProcess(calistir(argc, argv));
}

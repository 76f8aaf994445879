#include "maintenance/YedekMotoru.h"

#include "data/AyarIni.h"
#include "platform/firebird/Firebird.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// gdscodes of the engine's refusals a backup, a restore or a lock check meets.
constexpr std::intptr_t GecersizVeritabani = 335544323;  // not a valid database
constexpr std::intptr_t BaskaMotordaAcik = 335545107;    // already opened with an incompatible engine instance
constexpr std::intptr_t VeritabaniKapali = 335544528;    // database shutdown
constexpr std::intptr_t DosyaAcilamadi = 335544734;      // I/O error while opening a file
constexpr std::intptr_t YedekAcilamadi = 336330817;      // gbak: cannot open the backup file
constexpr std::intptr_t YedekHedefiAcilamadi = 336330818;  // gbak: cannot open a file
constexpr std::intptr_t YedekYazilamadi = 336330973;     // gbak: write error
constexpr std::intptr_t HedefVar = 336330766;            // gbak: the database exists already
// gbak: the backup is not one, or is damaged (wrong version, unreadable, bad data).
constexpr std::intptr_t BozukYedek[] = {336330796, 336330972, 336331094, 336331096};

// The file names in the engine's text, for a message that says which file.
QString dosyaAdi(const QString& metin)
{
    // The engine quotes operations too ("lock", "open"): only a path counts.
    static const QRegularExpression tirnakli(QStringLiteral("\"([^\"]*[/\\\\][^\"]*)\""));
    const QRegularExpressionMatch m = tirnakli.match(metin);
    return m.hasMatch() ? QDir::toNativeSeparators(m.captured(1)) : QString();
}

QString dosyaIle(const QString& metin, const QString& hata)
{
    const QString ad = dosyaAdi(hata);
    return ad.isEmpty() ? metin : metin + QStringLiteral(": ") + ad;
}

}  // namespace

QString YedekSunucuAdresi(const AyarIni& ayar, const QString& yerelSunucu)
{
    return ayar.ServerClient && ayar.SunucuIstasyonu ? yerelSunucu : QString();
}

QString VeriKlasoruSunucuAdresi(const QString& veriKlasoru, const QString& yerelSunucu)
{
    const QString ini = QDir(veriKlasoru).filePath(QStringLiteral("Ini/Ayar.Ini"));
    if (!QFileInfo::exists(ini))
        return {};
    return YedekSunucuAdresi(AyarIni::oku(ini), yerelSunucu);
}

QString MotorHatasiMetni(const fb::FbError& e)
{
    if (e.gdscodes().empty())
        return e.text();
    if (e.has(fb::gds::login))
        return QStringLiteral("Veritabanı sunucusu kullanıcı adını ya da parolayı kabul etmedi. Laboratuvarın "
                              "sunucusu üzerinden yedekleme ve geri yükleme, Yetkili parolası sunucunun SYSDBA "
                              "parolasıyla aynı olduğunda yapılabilir.");
    if (e.has(BaskaMotordaAcik))
        return dosyaIle(QStringLiteral("Veritabanı, bu bilgisayarda çalışan veritabanı sunucusu ya da başka bir "
                                       "program tarafından açık tutuluyor; bu program onu açamadı. Veritabanını kullanan "
                                       "programı kapatın ya da işlemi laboratuvarın sunucusu üzerinden yapın"),
                        e.text());
    if (e.has(fb::gds::network_error))
        return QStringLiteral("Veritabanı sunucusuna bağlanılamadı: sunucu çalışmıyor ya da ağ bağlantısı yok.");
    if (e.has(fb::gds::lock_conflict) || e.has(fb::gds::deadlock) || e.has(fb::gds::update_conflict))
        return QStringLiteral("Veritabanı şu anda başka bir kullanıcı ya da program tarafından kullanılıyor.");
    if (e.has(fb::gds::no_priv))
        return QStringLiteral("Bu işlem için veritabanında yetkiniz yok.");
    if (e.has(fb::gds::wrong_ods))
        return dosyaIle(QStringLiteral("Veritabanı, veritabanı sunucusunun bu sürümünün açamadığı eski bir yapıda"),
                        e.text());
    if (e.has(GecersizVeritabani))
        return dosyaIle(QStringLiteral("Dosya geçerli bir veritabanı değil ya da bozuk"), e.text());
    if (e.has(VeritabaniKapali))
        return QStringLiteral("Veritabanı kapatılmış (bakım için kullanıma kapalı).");
    for (const std::intptr_t k : BozukYedek)
        if (e.has(k))
            return QStringLiteral("Yedek dosyası bu programın okuyabileceği bir veritabanı yedeği değil ya da bozuk.");
    if (e.has(YedekAcilamadi) || e.has(YedekHedefiAcilamadi) || e.has(YedekYazilamadi))
        return dosyaIle(QStringLiteral("Yedek dosyası açılamadı ya da yazılamadı (klasörün izinlerini ve boş "
                                       "alanı kontrol edin)"),
                        e.text());
    if (e.has(HedefVar))
        return dosyaIle(QStringLiteral("Geri yüklenecek veritabanı dosyası zaten var"), e.text());
    if (e.has(fb::gds::io_error) || e.has(DosyaAcilamadi))
        return dosyaIle(QStringLiteral("Veritabanı dosyası açılamadı ya da yazılamadı (dosya yok, ya da bu "
                                       "kullanıcının ya da veritabanı sunucusunun dosyaya erişim izni yok)"),
                        e.text());
    return QStringLiteral("Veritabanı motoru işlemi tamamlayamadı (hata kodu %1). Ayrıntılar Hata.Ini dosyasına "
                          "yazıldı.")
        .arg(e.gdscode());
}

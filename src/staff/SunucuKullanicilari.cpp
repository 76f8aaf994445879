/*
 * Manages the database server's users through its services manager. Each public action opens its
 * own fb::Service attachment through servisle, with the address ServisAdresiBul derives from the
 * connection and that connection's user name and password, runs one call, then detaches. The
 * constructor refuses an embedded connection, so every later call has a server to reach. bul goes
 * through listele, so each lookup fetches the whole user list.
 */
#include "staff/SunucuKullanicilari.h"

#include "platform/firebird/Firebird.h"

#include <type_traits>

namespace {

// Each action on an attachment of its own: an attachment whose action has
// just failed may still count as busy.
template <class F>
auto servisle(const ServisAdresi& a, const QString& kullanici, const QString& sifre, F&& islem)
{
    // If islem throws, the explicit detach below is skipped.
    fb::Service s;
    s.attach(a.sunucu, kullanici, sifre, a.ayar);
    // Chosen at compile time: ekle, sifreDegistir and sil return nothing, while listele returns
    // the names it collected.
    if constexpr (std::is_void_v<decltype(islem(s))>) {
        islem(s);
        s.detach();
    } else {
        auto sonuc = islem(s);
        s.detach();
        return sonuc;
    }
}

}  // namespace

ServisAdresi ServisAdresiBul(const fb::ConnectParams& baglanti)
{
    ServisAdresi a;
    a.ayar = baglanti.config;
    // The connection counts as embedded only when its configuration names Engine12 and neither
    // Remote nor Loopback. A server named in the database path clears the flag again.
    a.gomulu = baglanti.config.contains(QLatin1String("Engine12")) && !baglanti.config.contains(QLatin1String("Remote"))
        && !baglanti.config.contains(QLatin1String("Loopback"));
    const QString& ad = baglanti.database;
    // UNC form: for "\\host\share\lab.fdb" the server is "host", the text after the two
    // backslashes up to the next one.
    if (ad.startsWith(QLatin1String("\\\\"))) {
        a.sunucu = ad.mid(2).section(QLatin1Char('\\'), 0, 0);
        a.gomulu = false;
        return a;
    }
    const qsizetype ikiNokta = ad.indexOf(QLatin1Char(':'));
    // "C:\..." is a drive, "/x:y" a path: neither names a server.
    if (ikiNokta > 1) {
        const QString on = ad.left(ikiNokta);
        if (!on.startsWith(QLatin1Char('/')) && !on.contains(QLatin1Char('\\'))) {
            a.sunucu = on;
            a.gomulu = false;
        }
    }
    return a;
}

SunucuKullaniciHatasi::SunucuKullaniciHatasi(const QString& mesaj)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj)
{
}

SunucuKullanicilari::SunucuKullanicilari(const fb::ConnectParams& baglanti)
    : adres_(ServisAdresiBul(baglanti)), kullanici_(baglanti.user), sifre_(baglanti.password)
{
    if (adres_.gomulu)
        throw SunucuKullaniciHatasi(
            QStringLiteral("Veritabanı sunucusu çalışmadığı için personel kullanıcısı yönetilemez.\r\n"
                           "Personel kullanıcıları veritabanı sunucusunda tutulur; sunucuyu çalıştırıp yeniden "
                           "deneyiniz."));
}

QStringList SunucuKullanicilari::listele()
{
    return servisle(adres_, kullanici_, sifre_, [](fb::Service& s) {
        QStringList adlar;
        for (const fb::UserInfo& u : s.listUsers())
            adlar << u.userName;
        return adlar;
    });
}

QString SunucuKullanicilari::bul(const QString& kullanici)
{
    // Asking for "ali" when the server lists "ALI" returns "ALI", the server's own spelling.
    for (const QString& ad : listele())
        if (ad.compare(kullanici, Qt::CaseInsensitive) == 0)
            return ad;
    return {};
}

void SunucuKullanicilari::ekle(const QString& kullanici, const QString& sifre)
{
    servisle(adres_, kullanici_, sifre_, [&](fb::Service& s) {
        fb::UserInfo u;
        u.userName = kullanici;
        u.password = sifre;
        s.addUser(u);
    });
}

void SunucuKullanicilari::sifreDegistir(const QString& kullanici, const QString& sifre)
{
    servisle(adres_, kullanici_, sifre_, [&](fb::Service& s) { s.changePassword(kullanici, sifre); });
}

void SunucuKullanicilari::sil(const QString& kullanici)
{
    servisle(adres_, kullanici_, sifre_, [&](fb::Service& s) { s.deleteUser(kullanici); });
}

/*
 * Prepares the two Firebird connections, to the main database and to the file database, together
 * with the session that goes with them. A client-server installation connects as SYSDBA to files
 * in the data directory, either through a local loopback server (only on the server workstation,
 * and only when UdfKur finds one listening) or through the embedded engine. A client workstation
 * builds remote names from the network settings' protocol, server and path. The port stored by
 * YerelSunucuPortuAyarla is shared state read by the service address and the local configuration,
 * so it must be set before UdfKur or BaglantiHazirla runs. The file also checks the client library
 * version and the database's on-disk structure.
 */
#include "Baglanti.h"

#include "data/Dizinler.h"
#include "data/Sabitler.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"

#include <QChar>
#include <QRegularExpression>

namespace {

const QChar CiftTirnak(u'"');
const QString Yetkili = QStringLiteral("Yetkili");
const QString SistemYoneticisi = QStringLiteral("SYSDBA");

int yerelSunucuPortu = 0;

// section(…, 1) takes the text after the first "=".
QString karakterSeti()
{
    // "lc_ctype=WIN1254" -> "WIN1254"
    return DBKarakterSeti.section(QLatin1Char('='), 1);
}

fb::ConnectParams baglanti(const QString& ad, const QString& kullanici, const QString& sifre, const QString& ayar)
{
    fb::ConnectParams p;
    p.database = ad;
    p.user = kullanici;
    p.password = sifre;
    p.charset = karakterSeti();
    p.config = ayar;
    p.dialect = 3;
    return p;
}

}  // namespace

// ---- Database client -------------------------------------------------------

bool IstemciSurumuUygun(const QString& surum)
{
    // Matches "3.0" not preceded by a digit or a dot and not followed by a digit: "WI-V3.0.10"
    // passes, while "13.0", "3.01" and "4.3.0" do not.
    static const QRegularExpression rx(QStringLiteral("(?<![0-9.])3\\.0(?![0-9])"));
    return rx.match(surum).hasMatch();
}

QString IstemciUyumsuzMesaji(const QString& surum)
{
    return QStringLiteral("Uyumsuz firebird sürümü : \r\nKullanılan Sürüm : ") + surum + QStringLiteral("\r\n") +
           QStringLiteral("Gerekli Sürüm : ") + GerekliIstemciSurumu + QStringLiteral(".xxxx");
}

bool IstemciKontrol()
{
    return IstemciKontrol(fb::clientVersion());
}

bool IstemciKontrol(const QString& surum)
{
    if (IstemciSurumuUygun(surum))
        return true;
    // A wrong version shows the message, opens the client install help from the program directory
    // and returns false.
    MesajServisi::aktif().goster(QStringLiteral("Bilgi"), IstemciUyumsuzMesaji(surum), MesajTuru::Bilgi,
                                 Dugme::Tamam);
    DosyaAcici::aktif().ac(ProgramDizini() + IstemciKurulumYardimi);
    return false;
}

// ---- Connection names ------------------------------------------------------

BaglantiAyarHatasi::BaglantiAyarHatasi(const QString& mesaj)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj)
{
}

VeritabaniAdlari IstemciVeritabaniAdlari(const AyarIni& ayar)
{
    const QString& s = ayar.ServerAdi;
    const QString& f = ayar.DBYolu;
    const QString& prt = ayar.IletisimPrt;

    // The protocol is checked first, so an unknown protocol is reported even when the server name
    // and path are empty as well.
    enum { TcpIp, NetBeui, Spx } tur;
    if (prt.compare(QLatin1String("TCP/IP"), Qt::CaseInsensitive) == 0)
        tur = TcpIp;
    else if (prt.compare(QLatin1String("NetBEUI"), Qt::CaseInsensitive) == 0)
        tur = NetBeui;
    else if (prt.compare(QLatin1String("SPX"), Qt::CaseInsensitive) == 0)
        tur = Spx;
    else
        throw BaglantiAyarHatasi(QStringLiteral("Network ayarlarındaki iletişim protokolü tanınmıyor : ") +
                                 CiftTirnak + prt + CiftTirnak +
                                 QStringLiteral("\r\nKullanılabilecek protokoller : "
                                                "\"TCP/IP\", \"NetBEUI\", \"SPX\"\r\n"
                                                "Lütfen Network Ayarları'ndan iletişim protokolünü seçiniz."));
    if (s.isEmpty())
        throw BaglantiAyarHatasi(QStringLiteral("Network ayarlarında server adı boş.\r\n"
                                                "Lütfen Network Ayarları'ndan server adını giriniz."));
    if (f.isEmpty())
        throw BaglantiAyarHatasi(QStringLiteral("Network ayarlarında veritabanı yolu boş.\r\n"
                                                "Lütfen Network Ayarları'ndan veritabanı yolunu giriniz."));

    // The separator follows the path's form: "/data/lab" gets "/", and "C:\Lab" gets "\", so
    // TCP/IP with server "srv" gives the prefix "srv:C:\Lab\".
    const QString ayrac = f.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral("\\");
    QString bas;
    switch (tur) {
    case TcpIp:
        bas = s + QLatin1Char(':') + f + ayrac;
        break;
    case NetBeui:
        bas = QStringLiteral("\\\\") + s + QLatin1Char('\\') + f + ayrac;
        break;
    case Spx:
        bas = s + QLatin1Char('@') + f + ayrac;
        break;
    }
    return {bas + DBAdi, bas + DosyaDBBaglantiAdi};
}

// ---- Local server ----------------------------------------------------------

void YerelSunucuPortuAyarla(int port)
{
    yerelSunucuPortu = port;
}

QString YerelSunucuServisAdresi()
{
    // A port of 0 or less means none was set, and the default service address is used.
    if (yerelSunucuPortu > 0)
        return QStringLiteral("localhost/%1").arg(yerelSunucuPortu);
    return QStringLiteral("localhost");
}

QString YerelBaglantiAyari(YerelSunucu sunucu)
{
    // Without a listening server the embedded engine provider is used; otherwise the connection
    // goes through the loopback provider, with the port added when one is set.
    if (sunucu == YerelSunucu::Yok)
        return QStringLiteral("Providers=Engine12");
    QString ayar = QStringLiteral("Providers=Loopback");
    if (yerelSunucuPortu > 0)
        ayar += QStringLiteral("\nRemoteServicePort=%1").arg(yerelSunucuPortu);
    return ayar;
}

YerelSunucu UdfKur(const QString& sifre)
{
    fb::Service servis;
    try {
        // A network error means nothing is listening; any other error, such as a refused password,
        // goes on to the caller.
        servis.attach(YerelSunucuServisAdresi(), SistemYoneticisi, sifre);
    } catch (const fb::FbError& e) {
        // Nothing listens: the embedded engine serves this installation.
        if (e.has(fb::gds::network_error))
            return YerelSunucu::Yok;
        throw;
    }
    servis.detach();
    return YerelSunucu::Var;
}

// ---- Connection configuration ---------------------------------------------

BaglantiAyari BaglantiHazirla(const QString& kullanici, const QString& sifre, const AyarIni& ayar)
{
    BaglantiAyari b;
    if (ayar.ServerClient) {
        // When the old database has to be moved and the program must close, only that flag is
        // returned and no connection is filled in.
        if (EskiVeritabaniTasi() == EskiVeritabaniSonucu::ProgramKapanmali) {
            b.programKapanmali = true;
            return b;
        }
        // In this mode the session is always "Yetkili" whatever kullanici holds; the password is
        // both the session's and SYSDBA's.
        b.oturum.OturumKullanici = Yetkili;
        b.oturum.OturumSifre = sifre;
        b.oturum.OturumYetkili = true;
        b.oturum.OturumAdi = Yetkili;
        AktifOturum().OturumKullanici = b.oturum.OturumKullanici;
        AktifOturum().OturumSifre = b.oturum.OturumSifre;
        AktifOturum().OturumYetkili = true;

        // Only the laboratory's server workstation goes through the local
        // server. Any other installation opens its files with the embedded
        // engine even when a server listens: a desktop's own Firebird server
        // has a SYSDBA password of its own and cannot read the user's home.
        const YerelSunucu sunucu = ayar.SunucuIstasyonu ? UdfKur(sifre) : YerelSunucu::Yok;
        const QString ayarMetni = YerelBaglantiAyari(sunucu);
        const QString data = DataDizini();
        b.dental = baglanti(HarfDuyarsizYol(data, DBAdi), SistemYoneticisi, sifre, ayarMetni);
        b.dosya = baglanti(HarfDuyarsizYol(data, DosyaDBBaglantiAdi), SistemYoneticisi, sifre, ayarMetni);
        return b;
    }

    // A bad network setting throws here, before the active session is touched.
    const VeritabaniAdlari adlar = IstemciVeritabaniAdlari(ayar);
    // The client's own provider list. On this platform only "TCP/IP" reaches
    // a server; the other two forms end in a file error at connect, which the
    // error handler answers with the network settings window.
    const QString ayarMetni;
    b.dental = baglanti(adlar.dental, kullanici, sifre, ayarMetni);
    b.dosya = baglanti(adlar.dosya, kullanici, sifre, ayarMetni);
    b.oturum.OturumKullanici = kullanici;
    b.oturum.OturumSifre = sifre;
    b.oturum.OturumYetkili = false;
    AktifOturum().OturumKullanici = kullanici;
    AktifOturum().OturumSifre = sifre;
    AktifOturum().OturumYetkili = false;
    return b;
}

BaglantiAyari BaglantiHazirla(const QString& kullanici, const QString& sifre)
{
    return BaglantiHazirla(kullanici, sifre, AyarIni::oku());
}

// ---- On-disk structure -----------------------------------------------------

OdsDurumu OdsKontrol(int odsMajor, int odsMinor)
{
    // Only major structure version 12 opens; any other major version, whatever the minor one,
    // needs a restore from backup.
    Q_UNUSED(odsMinor);
    return odsMajor == 12 ? OdsDurumu::Uygun : OdsDurumu::YedektenGeriYuklenmeli;
}

OdsDurumu OdsKontrol(const fb::FbError& hata)
{
    // Only the wrong-structure error means a restore is needed; every other failure is reported as
    // a different error.
    return hata.has(fb::gds::wrong_ods) ? OdsDurumu::YedektenGeriYuklenmeli : OdsDurumu::BaskaHata;
}

QString OdsMesaji(bool yetkili)
{
    const QString ortak =
        QStringLiteral("Dikkat : Kullanmakta olduğunuz veritabanı, veritabanı sunucusunun bu sürümünün açamadığı "
                       "eski bir yapıda.\r\nVeritabanının bir yedekten geri yüklenmesi gerekiyor.\r\n");
    // The authorised user is told how to restore (start with "-g"); any other user is told to
    // notify the authorised user, who must log in as "Yetkili" to restore.
    if (yetkili)
        return ortak + QStringLiteral("Lütfen diğer kullanıcıların bağlı olmadıklarından emin olun, programı "
                                      "geri yükleme durumunda (") +
               CiftTirnak + QStringLiteral("-g") + CiftTirnak +
               QStringLiteral(" parametresiyle) başlatın ve veritabanınızı son yedeğinden geri yükleyin.");
    return ortak + QStringLiteral("Lütfen laboratuvarın yetkilisine haber veriniz; geri yükleme, programa ") +
           CiftTirnak + Yetkili + CiftTirnak + QStringLiteral(" olarak oturum açılarak yapılır.");
}

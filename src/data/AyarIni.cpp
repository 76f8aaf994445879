#include "AyarIni.h"

#include "data/Dizinler.h"
#include "SifreKaristir.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

const QString AyarIni::Bolum = QStringLiteral("TAnaF");

QString AyarIni::varsayilanYedekDizini()
{
    return QDir::homePath() + QStringLiteral("/OV_YEDEK/KAVELMONT3");
}

QString AyarIni::dosyaYolu()
{
    return IniDizini() + QStringLiteral("Ayar.Ini");
}

QString AyarIni::saglamKopyaYolu(const QString& yol) { return yol + QStringLiteral(".SAGLAM"); }

namespace {

constexpr QFileDevice::Permissions SahipOkurYazar = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file that exists and reads as an INI file.
bool saglam(IniFile& ini) { return ini.load() && !ini.damaged(); }

QByteArray baytlar(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sound file's bytes become the last good copy (only when they changed).
void saglamKopyala(const QString& yol)
{
    const QByteArray icerik = baytlar(yol);
    const QString kopya = AyarIni::saglamKopyaYolu(yol);
    if (icerik.isEmpty() || baytlar(kopya) == icerik)
        return;
    QSaveFile f(kopya);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(icerik);
    if (f.commit())
        QFile::setPermissions(kopya, SahipOkurYazar);
}

}  // namespace

QString AyarIni::onar(const QString& yol)
{
    IniFile ini(yol);
    if (!QFile::exists(yol) || saglam(ini))
        return {};
    const QString bozuk = yol + QStringLiteral(".BOZUK");
    QFile::remove(bozuk);
    QFile::rename(yol, bozuk);
    const QString kopya = saglamKopyaYolu(yol);
    IniFile kopyaIni(kopya);
    if (QFile::exists(kopya) && saglam(kopyaIni) && QFile::copy(kopya, yol)) {
        QFile::setPermissions(yol, SahipOkurYazar);
        return QStringLiteral("Ayar dosyası (%1) bozuk olduğu için okunamadı; son sağlam kopyasından geri yüklendi.\r\n"
                              "Bozuk dosya %2 adıyla saklandı.")
            .arg(QDir::toNativeSeparators(yol), QDir::toNativeSeparators(bozuk));
    }
    return QStringLiteral("Ayar dosyası (%1) bozuk olduğu için okunamadı ve sağlam bir kopyası yok; bağlantı, "
                          "giriş ve yedekleme ayarları varsayılan değerlerine döndü. Lütfen \"Network Ayarları\" ve "
                          "\"Genel Ayarlar\" bölümlerini kontrol ediniz.\r\nBozuk dosya %2 adıyla saklandı.")
        .arg(QDir::toNativeSeparators(yol), QDir::toNativeSeparators(bozuk));
}

AyarIni AyarIni::oku(const QString& yol)
{
    IniFile ini(yol);
    if (saglam(ini)) {
        saglamKopyala(yol);
    } else if (QFile::exists(yol)) {
        // Damaged while the program runs: the last good copy stands in
        // until the next start repairs the file.
        IniFile kopya(saglamKopyaYolu(yol));
        if (saglam(kopya))
            ini = kopya;
        else
            ini = IniFile(yol);
    }
    AyarIni a;
    const QString& b = Bolum;
    a.ServerClient = ini.boolValue(b, QStringLiteral("ServerClient"), a.ServerClient);
    a.ServerAdi = ini.value(b, QStringLiteral("ServerAdi"), a.ServerAdi);
    a.DBYolu = ini.value(b, QStringLiteral("DBYolu"), a.DBYolu);
    a.IletisimPrt = ini.value(b, QStringLiteral("IletisimPrt"), a.IletisimPrt);
    a.SunucuIstasyonu = ini.boolValue(b, QStringLiteral("SunucuIstasyonu"), a.SunucuIstasyonu);
    a.USERNAME = ini.value(b, QStringLiteral("USERNAME"), a.USERNAME);
    a.PWDHAT = ini.boolValue(b, QStringLiteral("PWDHAT"), a.PWDHAT);
    a.USERPWD = SifreCoz(ini.value(b, QStringLiteral("USERPWD")));
    a.OTOYEDEK = ini.boolValue(b, QStringLiteral("OTOYEDEK"), a.OTOYEDEK);
    a.YEDEKDIZIN = ini.value(b, QStringLiteral("YEDEKDIZIN"), a.YEDEKDIZIN);
    a.YEDEKTURU = ini.intValue(b, QStringLiteral("YEDEKTURU"), a.YEDEKTURU);
    a.RENKLER = ini.boolValue(b, QStringLiteral("RENKLER"), a.RENKLER);
    a.RaporlarDuzenle = ini.boolValue(b, QStringLiteral("RaporlarDuzenle"), a.RaporlarDuzenle);
    a.USTBOSLUK = ini.intValue(b, QStringLiteral("USTBOSLUK"), a.USTBOSLUK);
    a.SOLBOSLUK = ini.intValue(b, QStringLiteral("SOLBOSLUK"), a.SOLBOSLUK);
    return a;
}

bool AyarIni::yaz(const QString& yol) const
{
    // Keys of other sections come from the file, or from its good copy when it is damaged.
    IniFile ini(yol);
    if (!saglam(ini)) {
        ini = IniFile(yol);
        IniFile kopya(saglamKopyaYolu(yol));
        if (saglam(kopya))
            for (const QString& bolum : kopya.sections())
                for (const QString& anahtar : kopya.keys(bolum))
                    ini.setValue(bolum, anahtar, kopya.value(bolum, anahtar));
    }
    const QString& b = Bolum;
    ini.setBool(b, QStringLiteral("ServerClient"), ServerClient);
    ini.setValue(b, QStringLiteral("ServerAdi"), ServerAdi);
    ini.setValue(b, QStringLiteral("DBYolu"), DBYolu);
    ini.setValue(b, QStringLiteral("IletisimPrt"), IletisimPrt);
    ini.setBool(b, QStringLiteral("SunucuIstasyonu"), SunucuIstasyonu);
    ini.setValue(b, QStringLiteral("USERNAME"), USERNAME);
    ini.setBool(b, QStringLiteral("PWDHAT"), PWDHAT);
    ini.setValue(b, QStringLiteral("USERPWD"), SifreKaristir(USERPWD));
    // The administrator's password is never kept on the disk: the backup at
    // login uses the session's password. Whatever an older version left
    // under this key is wiped.
    ini.setValue(b, QStringLiteral("APWD"), QString());
    ini.setBool(b, QStringLiteral("OTOYEDEK"), OTOYEDEK);
    ini.setValue(b, QStringLiteral("YEDEKDIZIN"), YEDEKDIZIN);
    ini.setInt(b, QStringLiteral("YEDEKTURU"), YEDEKTURU);
    ini.setBool(b, QStringLiteral("RENKLER"), RENKLER);
    ini.setBool(b, QStringLiteral("RaporlarDuzenle"), RaporlarDuzenle);
    ini.setInt(b, QStringLiteral("USTBOSLUK"), USTBOSLUK);
    ini.setInt(b, QStringLiteral("SOLBOSLUK"), SOLBOSLUK);
    if (!ini.save())
        return false;
    // The file may keep a remembered password (scrambled only): nobody but
    // its owner reads it. The good copy follows, so that no password the
    // file no longer holds lingers there.
    if (!QFile::setPermissions(yol, SahipOkurYazar))
        return false;
    saglamKopyala(yol);
    return true;
}

#include "AyarIni.h"

#include "data/Dizinler.h"
#include "SifreKaristir.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>

const QString AyarIni::Bolum = QStringLiteral("TAnaF");

QString AyarIni::varsayilanYedekDizini()
{
    return QDir::homePath() + QStringLiteral("/OV_YEDEK/KAVELMONT3");
}

QString AyarIni::dosyaYolu()
{
    return IniDizini() + QStringLiteral("Ayar.Ini");
}

AyarIni AyarIni::oku(const QString& yol)
{
    IniFile ini(yol);
    ini.load();
    AyarIni a;
    const QString& b = Bolum;
    a.ServerClient = ini.boolValue(b, QStringLiteral("ServerClient"), a.ServerClient);
    a.ServerAdi = ini.value(b, QStringLiteral("ServerAdi"), a.ServerAdi);
    a.DBYolu = ini.value(b, QStringLiteral("DBYolu"), a.DBYolu);
    a.IletisimPrt = ini.value(b, QStringLiteral("IletisimPrt"), a.IletisimPrt);
    a.USERNAME = ini.value(b, QStringLiteral("USERNAME"), a.USERNAME);
    a.PWDHAT = ini.boolValue(b, QStringLiteral("PWDHAT"), a.PWDHAT);
    a.USERPWD = SifreCoz(ini.value(b, QStringLiteral("USERPWD")));
    a.APWD = SifreCoz(ini.value(b, QStringLiteral("APWD")));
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
    IniFile ini(yol);
    ini.load();
    const QString& b = Bolum;
    ini.setBool(b, QStringLiteral("ServerClient"), ServerClient);
    ini.setValue(b, QStringLiteral("ServerAdi"), ServerAdi);
    ini.setValue(b, QStringLiteral("DBYolu"), DBYolu);
    ini.setValue(b, QStringLiteral("IletisimPrt"), IletisimPrt);
    ini.setValue(b, QStringLiteral("USERNAME"), USERNAME);
    ini.setBool(b, QStringLiteral("PWDHAT"), PWDHAT);
    ini.setValue(b, QStringLiteral("USERPWD"), SifreKaristir(USERPWD));
    ini.setValue(b, QStringLiteral("APWD"), SifreKaristir(APWD));
    ini.setBool(b, QStringLiteral("OTOYEDEK"), OTOYEDEK);
    ini.setValue(b, QStringLiteral("YEDEKDIZIN"), YEDEKDIZIN);
    ini.setInt(b, QStringLiteral("YEDEKTURU"), YEDEKTURU);
    ini.setBool(b, QStringLiteral("RENKLER"), RENKLER);
    ini.setBool(b, QStringLiteral("RaporlarDuzenle"), RaporlarDuzenle);
    ini.setInt(b, QStringLiteral("USTBOSLUK"), USTBOSLUK);
    ini.setInt(b, QStringLiteral("SOLBOSLUK"), SOLBOSLUK);
    if (!ini.save())
        return false;
    // The file keeps passwords (scrambled only): nobody but its owner reads it.
    return QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

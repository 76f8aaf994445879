/*
 * Loads and saves the SMS provider settings. Request definitions, limits and account fields live
 * in an INI file, and the password lives in a separate file written with owner-only rights.
 * SmsAyarOku writes the defaults when the INI file is absent, reads the file back, and clamps the
 * numeric limits. YerTutuculariDoldur fills a request's address or body template with the number,
 * the text, the account values and a message id, encoding each value for its target.
 */
#include "messaging/gecit/SmsSaglayici.h"

#include "data/Dizinler.h"
#include "platform/text/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

// These are the INI section names: provider requests and limits under one, account fields under
// the other.
const QString Saglayici = QStringLiteral("Saglayici");
const QString Hesap = QStringLiteral("Hesap");

// Each request is stored under a key prefix; for example, "Kontor" gives "KontorAdresi",
// "KontorYontemi" and so on. A missing method reads as POST and a missing content type as form
// encoding. The method is upper-cased to match the "GET" test.
void istekOku(const IniFile& ini, const QString& onek, SmsIstekTanimi& t)
{
    t.adres = ini.value(Saglayici, onek + QStringLiteral("Adresi")).trimmed();
    t.yontem = ini.value(Saglayici, onek + QStringLiteral("Yontemi"), QStringLiteral("POST")).trimmed().toUpper();
    t.govde = ini.value(Saglayici, onek + QStringLiteral("Govdesi"));
    t.icerikTipi = ini.value(Saglayici, onek + QStringLiteral("IcerikTipi"),
                             QStringLiteral("application/x-www-form-urlencoded"));
    t.basariIfadesi = ini.value(Saglayici, onek + QStringLiteral("BasariIfadesi"));
}

void istekYaz(IniFile& ini, const QString& onek, const SmsIstekTanimi& t)
{
    ini.setValue(Saglayici, onek + QStringLiteral("Adresi"), t.adres);
    ini.setValue(Saglayici, onek + QStringLiteral("Yontemi"), t.yontem);
    ini.setValue(Saglayici, onek + QStringLiteral("Govdesi"), t.govde);
    ini.setValue(Saglayici, onek + QStringLiteral("IcerikTipi"), t.icerikTipi);
    ini.setValue(Saglayici, onek + QStringLiteral("BasariIfadesi"), t.basariIfadesi);
}

QString jsonKacir(const QString& s)
{
    QString r;
    for (const QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20)
            r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            r += c;
    }
    return r;
}

}  // namespace

QString SmsAyarDosyasi() { return IniDizini() + QStringLiteral("SmsSaglayici.ini"); }
QString SmsSifreDosyasi() { return IniDizini() + QStringLiteral("SmsHesap.sifre"); }

SmsSaglayiciAyari SmsAyarOku()
{
    SmsSaglayiciAyari ayar;
    IniFile ini(SmsAyarDosyasi());
    // With no file, the defaults are written and the call repeats. After a successful write the
    // file exists, so the second call reads it; a failed write throws instead of looping.
    if (!QFileInfo::exists(ini.path())) {
        SmsAyarYaz(ayar);
        return SmsAyarOku();
    }
    if (!ini.load())
        throw SmsAyarHatasi(QStringLiteral("%1 okunamadı.").arg(ini.path()));
    ayar.ad = ini.value(Saglayici, QStringLiteral("Adi"));
    // The encoding name is trimmed and lower-cased. A name YerTutuculariDoldur does not know
    // inserts values unencoded.
    ayar.kodlama = ini.value(Saglayici, QStringLiteral("Kodlama"), QStringLiteral("url")).trimmed().toLower();
    istekOku(ini, QStringLiteral("Gonderim"), ayar.gonder);
    istekOku(ini, QStringLiteral("Kontor"), ayar.kontor);
    istekOku(ini, QStringLiteral("Rapor"), ayar.rapor);
    ayar.mesajNoIfadesi = ini.value(Saglayici, QStringLiteral("MesajNoIfadesi"));
    // The limits are clamped: at least 100 ms for the timeout, 1 to 10 tries, and a 0 to 60000 ms
    // gap. For example, DenemeSayisi=0 reads as 1.
    ayar.zamanAsimiMs = qMax(100, ini.intValue(Saglayici, QStringLiteral("ZamanAsimiMs"), ayar.zamanAsimiMs));
    ayar.denemeSayisi = qBound(1, ini.intValue(Saglayici, QStringLiteral("DenemeSayisi"), ayar.denemeSayisi), 10);
    ayar.denemeAraligiMs = qBound(0, ini.intValue(Saglayici, QStringLiteral("DenemeAraligiMs"), ayar.denemeAraligiMs), 60000);
    ayar.kullanici = ini.value(Hesap, QStringLiteral("Kullanici"));
    ayar.baslik = ini.value(Hesap, QStringLiteral("Baslik"));
    // A missing or unreadable password file leaves the password empty rather than failing.
    QFile sifre(SmsSifreDosyasi());
    if (sifre.open(QIODevice::ReadOnly))
        ayar.sifre = QString::fromUtf8(sifre.readAll()).trimmed();
    return ayar;
}

void SmsAyarYaz(const SmsSaglayiciAyari& ayar)
{
    IniFile ini(SmsAyarDosyasi());
    ini.load();
    ini.setValue(Saglayici, QStringLiteral("Adi"), ayar.ad);
    ini.setValue(Saglayici, QStringLiteral("Kodlama"), ayar.kodlama);
    istekYaz(ini, QStringLiteral("Gonderim"), ayar.gonder);
    ini.setValue(Saglayici, QStringLiteral("MesajNoIfadesi"), ayar.mesajNoIfadesi);
    istekYaz(ini, QStringLiteral("Kontor"), ayar.kontor);
    istekYaz(ini, QStringLiteral("Rapor"), ayar.rapor);
    ini.setInt(Saglayici, QStringLiteral("ZamanAsimiMs"), ayar.zamanAsimiMs);
    ini.setInt(Saglayici, QStringLiteral("DenemeSayisi"), ayar.denemeSayisi);
    ini.setInt(Saglayici, QStringLiteral("DenemeAraligiMs"), ayar.denemeAraligiMs);
    ini.setValue(Hesap, QStringLiteral("Kullanici"), ayar.kullanici);
    ini.setValue(Hesap, QStringLiteral("Baslik"), ayar.baslik);
    if (!ini.save())
        throw SmsAyarHatasi(QStringLiteral("%1 yazılamadı.").arg(ini.path()));

    // The password file is written as a temporary file and renamed into place, so a failed write
    // leaves the old file.
    QSaveFile sifre(SmsSifreDosyasi());
    const QByteArray veri = ayar.sifre.toUtf8();
    // The temporary file gets the owner-only rights before the secret is in
    // it; the rename keeps them.
    if (!sifre.open(QIODevice::WriteOnly)
        || !sifre.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || sifre.write(veri) != veri.size() || !sifre.commit())
        throw SmsAyarHatasi(QStringLiteral("%1 yazılamadı.").arg(SmsSifreDosyasi()));
}

QString YerTutuculariDoldur(const QString& kalip, const QString& kodlama, const SmsSaglayiciAyari& ayar,
                            const QString& numara, const QString& metin, const QString& mesajNo)
{
    // "adres" and "url" both percent-encode, "json" escapes for a JSON string, and any other name
    // inserts values as they are.
    const auto kodla = [&](const QString& v) -> QString {
        if (kodlama == QLatin1String("adres") || kodlama == QLatin1String("url"))
            return QString::fromLatin1(QUrl::toPercentEncoding(v));
        if (kodlama == QLatin1String("json"))
            return jsonKacir(v);
        return v;
    };
    QString s = kalip;
    const std::pair<const char*, QString> degerler[] = {{"{numara}", numara},       {"{metin}", metin},
                                                        {"{baslik}", ayar.baslik}, {"{kullanici}", ayar.kullanici},
                                                        {"{sifre}", ayar.sifre},   {"{mesajno}", mesajNo}};
    // One pass, so a value that itself holds "{...}" is never filled again.
    QString sonuc;
    // The template is scanned left to right. At each position the first matching placeholder is
    // replaced and the scan continues after it. For example, with a {metin} value of "{sifre}" the
    // value goes in encoded and is not filled again.
    for (int i = 0; i < s.size();) {
        bool bulundu = false;
        for (const auto& [ad, deger] : degerler) {
            const QLatin1String a(ad);
            if (QStringView(s).mid(i).startsWith(a)) {
                sonuc += kodla(deger);
                i += int(a.size());
                bulundu = true;
                break;
            }
        }
        // Text that is no placeholder, such as "{other}", is copied one character at a time.
        if (!bulundu)
            sonuc += s.at(i++);
    }
    return sonuc;
}

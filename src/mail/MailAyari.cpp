/*
 * Loads and stores the sender's SMTP settings in a folder: the plain values go through one section
 * of an Ini file, and the password goes as raw UTF-8 into a second file. Security is stored as
 * text, written by guvenlikMetni and read back by guvenlik, so the two must keep the same
 * spellings.
 */
#include "mail/MailAyari.h"

#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
const QString Bolum = QStringLiteral("Gonderenin");

QString guvenlikMetni(SmtpGuvenlik g)
{
    switch (g) {
    case SmtpGuvenlik::StartTls: return QStringLiteral("STARTTLS");
    case SmtpGuvenlik::Ssl: return QStringLiteral("SSL");
    case SmtpGuvenlik::Yok: break;
    }
    return QStringLiteral("YOK");
}

// The match is trimmed and ignores case, so " ssl" reads as Ssl; empty or unknown text falls to
// Yok, the same as a missing key.
SmtpGuvenlik guvenlik(const QString& metin)
{
    const QString m = metin.trimmed().toUpper();
    if (m == QLatin1String("STARTTLS"))
        return SmtpGuvenlik::StartTls;
    if (m == QLatin1String("SSL"))
        return SmtpGuvenlik::Ssl;
    return SmtpGuvenlik::Yok;
}
}  // namespace

SmtpAyari MailAyariOku(const QString& klasor)
{
    SmtpAyari a;
    IniFile ini(QDir(klasor).filePath(MailAyarDosyaAdi));
    if (ini.load()) {
        a.gonderen = ini.value(Bolum, QStringLiteral("MAILADRESI"));
        a.sunucu = ini.value(Bolum, QStringLiteral("SUNUCU"));
        a.kullanici = ini.value(Bolum, QStringLiteral("KULLANICI"));
        a.port = ini.intValue(Bolum, QStringLiteral("PORT"), 25);
        // A stored port of 0, a negative one or one above 65535 is replaced by the default 25
        // rather than rejected.
        if (a.port <= 0 || a.port > 65535)
            a.port = 25;
        a.okunduOnayi = ini.boolValue(Bolum, QStringLiteral("OKUNDU"), false);
        a.guvenlik = guvenlik(ini.value(Bolum, QStringLiteral("GUVENLIK")));
    }
    // The password is read even when the Ini file could not be loaded. It is taken as it is,
    // without trimming, so a trailing line break in the file becomes part of the password.
    QFile parola(QDir(klasor).filePath(MailParolaDosyaAdi));
    if (parola.open(QIODevice::ReadOnly))
        a.parola = QString::fromUtf8(parola.readAll());
    return a;
}

bool MailAyariYaz(const QString& klasor, const SmtpAyari& a)
{
    if (!QDir().mkpath(klasor))
        return false;
    IniFile ini(QDir(klasor).filePath(MailAyarDosyaAdi));
    ini.load();
    ini.setValue(Bolum, QStringLiteral("MAILADRESI"), a.gonderen);
    ini.setValue(Bolum, QStringLiteral("SUNUCU"), a.sunucu);
    ini.setValue(Bolum, QStringLiteral("KULLANICI"), a.kullanici);
    ini.setValue(Bolum, QStringLiteral("PORT"), QString::number(a.port));
    ini.setBool(Bolum, QStringLiteral("OKUNDU"), a.okunduOnayi);
    ini.setValue(Bolum, QStringLiteral("GUVENLIK"), guvenlikMetni(a.guvenlik));
    // The settings file is saved before the password. If the password then cannot be written, the
    // new settings stay on disk and false is still returned.
    if (!ini.save())
        return false;

    // The rights are narrowed on the temporary file before the secret is
    // written, so the password is never readable by others, not even briefly.
    QSaveFile parola(QDir(klasor).filePath(MailParolaDosyaAdi));
    if (!parola.open(QIODevice::WriteOnly))
        return false;
    if (!parola.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        parola.cancelWriting();
        return false;
    }
    if (parola.write(a.parola.toUtf8()) < 0) {
        parola.cancelWriting();
        return false;
    }
    return parola.commit();
}

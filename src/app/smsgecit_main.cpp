// smsgecit: the SMS gateway the laboratory program starts for every SMS
// operation. Installed beside the program; it sends through the HTTP(S)
// provider described in Data/Ini/SmsSaglayici.ini.
//   smsgecit TOPLUSMS FILE   bulk send of a hand-off file of the SMS folder
//   smsgecit TEKSMS          one SMS (window)
//   smsgecit RAPOR           the send logs and their delivery states
//   smsgecit KONTOR          the remaining credit
//   smsgecit AYAR            the account settings
// "--konsol" runs TOPLUSMS, TEKSMS NUMBER TEXT, RAPOR [FILE] and KONTOR
// without windows and answers on standard output (scripts, tests);
// "--dizin FOLDER" uses another program folder. Exit status 0 when the
// operation succeeded, 1 when it failed, 2 for a usage error.

#include "app/ProgramBilgisi.h"
#include "messaging/gecit/ui/SmsGecitPencereleri.h"
#include "data/Dizinler.h"
#include "messaging/SmsGecit.h"
#include "messaging/TopluSms.h"
#include "messaging/gecit/SmsGonderici.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

QString teslimYolu(const QString& ad)
{
    return QFileInfo(ad).isAbsolute() ? ad : SmsDizini() + ad;
}

int konsol(const QStringList& a)
{
    const QString islem = a.value(0).toUpper();
    try {
        if (islem == SmsGecitParametresi::TopluSms && a.size() == 2) {
            const TopluSonuc s = TopluSmsGonder(SmsAyarOku(), teslimYolu(a[1]));
            SatirYaz(stdout, QStringLiteral("gonderilen=%1 oncedengonderilmis=%2 gecersiz=%3 hatali=%4")
                                 .arg(s.gonderilen)
                                 .arg(s.oncedenGonderilmis)
                                 .arg(s.gecersiz)
                                 .arg(s.hatali));
            for (const QString& h : s.hatalar)
                SatirYaz(stdout, h);
            return s.hatalar.isEmpty() ? 0 : 1;
        }
        if (islem == SmsGecitParametresi::TekSms && a.size() == 3) {
            const QString metin = SmsMetniTemizle(a[2]).left(SmsUzunlugu);
            const SmsSonucu s = SmsGonder(SmsAyarOku(), a[1], metin);
            if (s.durum != SmsDurumu::Gecersiz) {
                QDir().mkpath(SmsDizini());
                GunlugeEkle(GunlukDosyasi(SmsDizini() + QStringLiteral("TEKSMS")),
                            {QDateTime::currentDateTime(), *SmsNumarasi(a[1]), s.durum, metin, s.cevap, s.mesajNo});
            }
            SatirYaz(stdout, SmsDurumuMetni(s.durum) + QStringLiteral(": ") + s.cevap);
            return s.durum == SmsDurumu::Gonderildi ? 0 : 1;
        }
        if (islem == SmsGecitParametresi::Rapor && a.size() <= 2) {
            QStringList dosyalar;
            if (a.size() == 2)
                dosyalar << GunlukDosyasi(teslimYolu(a[1]));
            else
                for (const QFileInfo& f : QDir(SmsDizini()).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Name))
                    dosyalar << f.absoluteFilePath();
            for (const QString& d : dosyalar)
                for (const GunlukSatiri& s : GunlukOku(d))
                    SatirYaz(stdout, QStringList{QFileInfo(d).fileName(), s.zaman.toString(Qt::ISODate), s.numara,
                                                 SmsDurumuMetni(s.durum), s.metin, s.cevap}
                                         .join(QLatin1Char('\t')));
            return 0;
        }
        if (islem == SmsGecitParametresi::Kontor && a.size() == 1) {
            SatirYaz(stdout, KontorSorgula(SmsAyarOku()));
            return 0;
        }
    } catch (const SmsAyarHatasi& e) {
        SatirYaz(stderr, e.mesaj());
        return 1;
    }
    SatirYaz(stderr, QStringLiteral("Kullanım: smsgecit --konsol TOPLUSMS DOSYA | TEKSMS NUMARA METİN | RAPOR [DOSYA] | KONTOR"));
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList a;
    for (int i = 1; i < argc; ++i)
        a << QString::fromLocal8Bit(argv[i]);
    if (a.contains(QStringLiteral("--version"))) {
        SatirYaz(stdout, SurumMetni("smsgecit"));
        return 0;
    }
    const bool konsolda = a.removeAll(QStringLiteral("--konsol")) > 0;
    const int dizin = a.indexOf(QStringLiteral("--dizin"));
    QString programDizini;
    if (dizin >= 0) {
        programDizini = a.value(dizin + 1);
        a.remove(dizin, qMin(2, int(a.size()) - dizin));
    }
    // The gateway may be started with the whole operation as one text.
    if (a.size() == 1 && a[0].contains(QLatin1Char(' ')))
        a = a[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);

    std::unique_ptr<QCoreApplication> uyg;
    if (konsolda)
        uyg = std::make_unique<QCoreApplication>(argc, argv);
    else
        uyg = std::make_unique<QApplication>(argc, argv);
    if (!programDizini.isEmpty())
        ProgramDiziniAyarla(programDizini);
    if (konsolda)
        return konsol(a);

    const QString islem = a.value(0).toUpper();
    if (islem == SmsGecitParametresi::TopluSms && a.size() == 2)
        return TopluSmsPenceresi(teslimYolu(a[1]));
    if (islem == SmsGecitParametresi::TekSms)
        return TekSmsPenceresi();
    if (islem == SmsGecitParametresi::Rapor)
        return RaporPenceresi();
    if (islem == SmsGecitParametresi::Kontor)
        return KontorPenceresi();
    if (islem == SmsGecitParametresi::Ayar)
        return AyarPenceresi();
    SatirYaz(stderr, QStringLiteral("Kullanım: smsgecit TOPLUSMS DOSYA | TEKSMS | RAPOR | KONTOR | AYAR"));
    return 2;
}

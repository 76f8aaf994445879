/*
 * Finds and runs the program the desktop associates with a file, following the XDG base-directory,
 * mimeapps.list and desktop-entry layouts, and holds the process-wide replaceable opener.
 * MasaustuProgrami takes the file's mime type with its aliases and ancestors, asks
 * varsayilanUygulamalar for desktop-entry names, locates each with masaustuDosyasi, reads its Exec
 * line with grupOku and builds the argument list with komutSatiri; the first command whose program
 * is found is returned. acVeBekle runs that command and waits in a local event loop, ac hands the
 * file to QDesktopServices, and tabloIleAc tries known spreadsheet programs first. aktif and
 * degistir share the file-static pointer kurulu.
 */
#include "DosyaAcici.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {
// The installed opener, not owned; while it is null, aktif returns its own static
// MasaustuDosyaAcici.
DosyaAcici* kurulu = nullptr;

// An unset or empty variable falls back to the default; empty items are dropped, so "a::b" gives
// a, b.
QStringList ortamYollari(const char* ad, const QString& varsayilan)
{
    const QString deger = qEnvironmentVariable(ad);
    return (deger.isEmpty() ? varsayilan : deger).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// Example: XDG_DATA_HOME unset and home "/home/u" gives "/home/u/.local/share".
QString evAlti(const char* ad, const char* varsayilan)
{
    const QString deger = qEnvironmentVariable(ad);
    return deger.isEmpty() ? QDir::homePath() + QLatin1String(varsayilan) : deger;
}

// The folders holding "applications/", user's first.
QStringList veriKlasorleri()
{
    return QStringList{evAlti("XDG_DATA_HOME", "/.local/share")} +
           ortamYollari("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

// The "key=value" lines of one group of a desktop-style file.
QMultiHash<QString, QString> grupOku(const QString& dosya, const QString& grup)
{
    QMultiHash<QString, QString> degerler;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return degerler;
    QTextStream akis(&f);
    bool icinde = false;
    while (!akis.atEnd()) {
        const QString satir = akis.readLine().trimmed();
        if (satir.startsWith(QLatin1Char('['))) {
            // Only an exact "[grup]" header switches reading on, and every other header switches
            // it off, so keys of later groups are never mixed in.
            icinde = satir == QLatin1Char('[') + grup + QLatin1Char(']');
            continue;
        }
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        // esit > 0 skips lines without '=' and lines with an empty key; a key that repeats keeps
        // all of its values in the multi-hash.
        if (icinde && esit > 0 && !satir.startsWith(QLatin1Char('#')))
            degerler.insert(satir.left(esit).trimmed(), satir.mid(esit + 1).trimmed());
    }
    return degerler;
}

QString masaustuDosyasi(const QString& ad)
{
    // The user's folder comes first, so a user's entry of the same name shadows a system one.
    for (const QString& k : veriKlasorleri()) {
        const QString yol = k + QStringLiteral("/applications/") + ad;
        if (QFileInfo::exists(yol))
            return yol;
    }
    return {};
}

// The desktop entries the mimeapps.list files name for a type, in order.
QStringList varsayilanUygulamalar(const QString& tur)
{
    // The order of the files sets the priority: the user's config file, the config folders, then
    // each data folder's mimeapps.list and defaults.list; within a file, "Default Applications"
    // comes before "Added Associations".
    QStringList listeler;
    const QString kullanici = evAlti("XDG_CONFIG_HOME", "/.config");
    listeler << kullanici + QStringLiteral("/mimeapps.list");
    for (const QString& k : ortamYollari("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        listeler << k + QStringLiteral("/mimeapps.list");
    for (const QString& k : veriKlasorleri())
        listeler << k + QStringLiteral("/applications/mimeapps.list")
                 << k + QStringLiteral("/applications/defaults.list");
    QStringList adlar;
    for (const QString& liste : std::as_const(listeler))
        for (const QString& grup : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")})
            for (const QString& deger : grupOku(liste, grup).values(tur))
                adlar << deger.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // mimeinfo.cache is read last, so its entries only follow those from the lists; a name can
    // appear more than once and the caller tries them in order.
    for (const QString& k : veriKlasorleri())
        for (const QString& deger :
             grupOku(k + QStringLiteral("/applications/mimeinfo.cache"), QStringLiteral("MIME Cache")).values(tur))
            adlar << deger.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return adlar;
}

// The Exec line with the file in place of %f %F %u %U; other codes dropped.
QStringList komutSatiri(const QString& exec, const QString& yol)
{
    // splitCommand handles the quoting of the Exec line, so a quoted path with spaces stays one
    // argument.
    QStringList parcalar = QProcess::splitCommand(exec);
    QStringList sonuc;
    bool dosyaKondu = false;
    for (QString p : parcalar) {
        if (p == QLatin1String("%f") || p == QLatin1String("%F") || p == QLatin1String("%u") ||
            p == QLatin1String("%U")) {
            sonuc << yol;
            dosyaKondu = true;
            continue;
        }
        // Any other two-character token that starts with '%' is dropped whole; inside longer
        // arguments "%%" becomes "%".
        if (p.size() == 2 && p.startsWith(QLatin1Char('%')))
            continue;
        p.replace(QLatin1String("%%"), QLatin1String("%"));
        sonuc << p;
    }
    // An Exec line without a file code gets the file appended, e.g. "viewer --full" gives viewer,
    // --full, path; an empty command stays empty.
    if (!dosyaKondu && !sonuc.isEmpty())
        sonuc << yol;
    return sonuc;
}
}  // namespace

QStringList MasaustuProgrami(const QString& yol)
{
    const QMimeType tur = QMimeDatabase().mimeTypeForFile(yol);
    // Types are tried as the file's own type, then its aliases, then all its ancestors, so a
    // derived type's own programs win over those of the types it derives from.
    QStringList turler{tur.name()};
    turler << tur.aliases() << tur.allAncestors();
    for (const QString& t : std::as_const(turler))
        for (const QString& uygulama : varsayilanUygulamalar(t)) {
            const QString dosya = masaustuDosyasi(uygulama);
            if (dosya.isEmpty())
                continue;
            const QMultiHash<QString, QString> giris = grupOku(dosya, QStringLiteral("Desktop Entry"));
            const QString exec = giris.value(QStringLiteral("Exec"));
            // An entry with Hidden=true is treated as absent.
            if (exec.isEmpty() || giris.value(QStringLiteral("Hidden")) == QLatin1String("true"))
                continue;
            const QStringList komut = komutSatiri(exec, yol);
            // The first command whose program findExecutable can locate is returned; the rest are
            // not looked at.
            if (!komut.isEmpty() && !QStandardPaths::findExecutable(komut.first()).isEmpty())
                return komut;
        }
    return {};
}

// Without an override, "waiting" is just opening: ac's result comes back at once.
bool DosyaAcici::acVeBekle(const QString& yol) { return ac(yol); }

bool MasaustuDosyaAcici::acVeBekle(const QString& yol)
{
    if (!QFileInfo::exists(yol))
        return false;
    const QStringList komut = MasaustuProgrami(yol);
    if (komut.isEmpty())
        return false;
    QProcess program;
    program.setProgram(komut.first());
    program.setArguments(komut.mid(1));
    // The program's output goes straight to this process's stdout and stderr instead of being
    // buffered in the QProcess.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop dongu;
    QObject::connect(&program, &QProcess::finished, &dongu, &QEventLoop::quit);
    // Only FailedToStart ends the wait here; a program that runs ends it through finished.
    QObject::connect(&program, &QProcess::errorOccurred, &dongu, [&dongu](QProcess::ProcessError hata) {
        if (hata == QProcess::FailedToStart)
            dongu.quit();
    });
    program.start();
    // Waits at most 10 seconds for the start; on failure a warning is logged and false is
    // returned.
    if (!program.waitForStarted(10000)) {
        qWarning("acVeBekle: %s", qPrintable(program.errorString()));
        return false;
    }
    // The loop is entered only while the program still runs, so one that already handed the file
    // on and ended cannot leave exec waiting for a finished that has already gone by.
    if (program.state() != QProcess::NotRunning)
        dongu.exec();
    return true;
}

DosyaAcici::~DosyaAcici() = default;

DosyaAcici& DosyaAcici::aktif()
{
    // Created on the first call and kept for the rest of the process.
    static MasaustuDosyaAcici varsayilan;
    return kurulu ? *kurulu : varsayilan;
}

DosyaAcici* DosyaAcici::degistir(DosyaAcici* yeni)
{
    // The previous opener is returned so GeciciDosyaAcici can put it back when it is destroyed.
    DosyaAcici* onceki = kurulu;
    kurulu = yeni;
    return onceki;
}

bool MasaustuDosyaAcici::ac(const QString& yol)
{
    // A missing file gives false without asking the desktop; otherwise the result is whatever
    // openUrl reports.
    if (!QFileInfo::exists(yol))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

bool MasaustuDosyaAcici::tabloIleAc(const QString& yol)
{
    if (!QFileInfo::exists(yol))
        return false;
    struct Program {
        const char* ad;
        const char* secenek;
    };
    // Tried in this order; secenek, when set, goes before the path, e.g. libreoffice --calc path.
    static const Program tablolar[] = {{"localc", nullptr}, {"libreoffice", "--calc"}, {"soffice", "--calc"},
                                       {"gnumeric", nullptr}};
    for (const Program& p : tablolar) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(p.ad));
        if (program.isEmpty())
            continue;
        QStringList argumanlar;
        if (p.secenek)
            argumanlar << QLatin1String(p.secenek);
        argumanlar << yol;
        // Started detached, without waiting; if the start fails the next program is tried, and
        // after the last one the file goes to ac.
        if (QProcess::startDetached(program, argumanlar))
            return true;
    }
    return ac(yol);
}

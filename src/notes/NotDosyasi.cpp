/*
 * Reads and writes desktop note files as lines of key=value text in code page 1254. satirlar
 * decodes and splits the bytes and rejects text that is not key=value lines, yazi joins pairs back
 * with CRLF endings, and atomikYaz puts the bytes on disk through QSaveFile. NotOku maps the eight
 * known keys onto a NotKaydi, NotYaz writes a whole note, and NotDegerleriYaz rewrites chosen keys
 * of an existing file while keeping its other lines. NotKaydi's date and time helpers turn the
 * stored text into values that NotCalmali compares with the clock.
 */
#include "notes/NotDosyasi.h"

#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cmath>

namespace {

// Day zero of D_TARIH: "2.5" is two days after it, and "-0.5" floors to the day before it.
const QDate SifirGunu(1899, 12, 30);

// Pads to two digits: 7 gives "07" and 12 stays "12"; values of 100 or more keep all their digits.
QString ikiHane(int n) { return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n); }

// Accepts True or False in any case, or an integer where any non-zero value is true, so the "-1"
// that NotYaz writes reads back as true; anything else, such as "yes", gives nullopt and the
// caller picks the default.
std::optional<bool> mantiksal(const QString& metin)
{
    const QString m = metin.trimmed();
    if (m.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (m.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool sayi = false;
    const long long n = m.toLongLong(&sayi);
    if (sayi)
        return n != 0;
    return std::nullopt;
}

std::optional<int> tamSayi(const QString& metin)
{
    bool tamam = false;
    const int n = metin.trimmed().toInt(&tamam);
    return tamam ? std::optional<int>(n) : std::nullopt;
}

// The lines of a note file; nullopt when the bytes are not a note file's.
std::optional<QList<QPair<QString, QString>>> satirlar(const QByteArray& veri)
{
    QList<QPair<QString, QString>> sonuc;
    const QString metin = Cp1254::toUnicode(veri);
    // Each non-blank line must be key=value with a non-empty key: a line with no '=' or one
    // starting with '=' fails the whole file, and so do control characters other than tab, as in
    // binary data. Keys are trimmed; values are kept as they are.
    for (QString satir : metin.split(QLatin1Char('\n'))) {
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        if (satir.trimmed().isEmpty())
            continue;
        for (QChar c : satir)
            if (c.unicode() < 32 && c != QLatin1Char('\t'))
                return std::nullopt;
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        if (esit <= 0)
            return std::nullopt;
        sonuc.append({satir.left(esit).trimmed(), satir.mid(esit + 1)});
    }
    return sonuc;
}

QByteArray yazi(const QList<QPair<QString, QString>>& degerler)
{
    QString metin;
    for (const auto& [anahtar, deger] : degerler)
        metin += anahtar + QLatin1Char('=') + deger + QStringLiteral("\r\n");
    return Cp1254::fromUnicode(metin);
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a short write is
// cancelled and the old file stays as it was; the folder is created first.
bool atomikYaz(const QString& dosya, const QByteArray& veri)
{
    if (!QDir().mkpath(QFileInfo(dosya).absolutePath()))
        return false;
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(veri) != veri.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// Flattens every line break to "^M" so the text fits on one line. CRLF is replaced first so it
// becomes one marker, not two: "a\r\nb\nc" gives "a^Mb^Mc". NotOku turns each marker back into
// CRLF.
QString notMetniYaz(QString m)
{
    m.replace(QLatin1String("\r\n"), QLatin1String("^M"));
    m.replace(QLatin1Char('\r'), QLatin1String("^M"));
    m.replace(QLatin1Char('\n'), QLatin1String("^M"));
    return m;
}

}  // namespace

QDate NotKaydi::tarihDegeri() const
{
    QString t = tarih.trimmed();
    // Accepts a comma as the decimal separator. The fraction is floored away, and values beyond
    // three million days are refused so addDays stays in range.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    const double gun = t.toDouble(&tamam);
    if (!tamam || !std::isfinite(gun) || std::abs(gun) > 3e6)
        return {};
    return SifirGunu.addDays(qint64(std::floor(gun)));
}

// Stores whole days only, so any time of day in the date is dropped.
void NotKaydi::tarihAta(const QDate& t) { tarih = QString::number(SifirGunu.daysTo(t)); }

QTime NotKaydi::saatDegeri() const
{
    const auto s = tamSayi(saat1);
    const auto d = tamSayi(saat2);
    // Hour 0–23 and minute 0–59; "24" or "x" gives an invalid time.
    if (!s || !d || *s < 0 || *s > 23 || *d < 0 || *d > 59)
        return {};
    return QTime(*s, *d, 0);
}

QString YeniNotDosyaAdi(const QDateTime& an, int rastgele)
{
    const QDate g = an.date();
    const QTime s = an.time();
    // With a month of 3 and 7 milliseconds the parts are "03" and "07". Milliseconds of 100 or
    // more take three digits, so names can differ in length.
    return QString::number(g.year()).rightJustified(4, QLatin1Char('0')) + ikiHane(g.month()) + ikiHane(g.day())
           + QLatin1Char('_') + ikiHane(s.hour()) + ikiHane(s.minute()) + ikiHane(s.second()) + ikiHane(s.msec())
           + QLatin1Char('_') + QString::number(rastgele) + NotDosyaUzantisi;
}

QStringList NotDosyalari(const QString& klasor)
{
    // The notes share the data folder with the bulk SMS templates, a file of
    // the program with the same extension: not a note (and not a damaged one).
    static const QString smsSablonlari = QStringLiteral("SmsSablon.ini");
    QStringList dosyalar;
    const QDir d(klasor);
    // Keeps files whose suffix is INI in any case, except the template file; the final sort is by
    // full path.
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Name))
        if (f.suffix().compare(QLatin1String("INI"), Qt::CaseInsensitive) == 0 &&
            f.fileName().compare(smsSablonlari, Qt::CaseInsensitive) != 0)
            dosyalar << f.absoluteFilePath();
    dosyalar.sort();
    return dosyalar;
}

NotOkuma NotOku(const QString& dosya)
{
    NotOkuma sonuc;
    QFile f(dosya);
    // A missing file leaves durum at Yok. A file that cannot be opened is Okunamadi, and bytes
    // that satirlar rejects are Bozuk.
    if (!f.exists())
        return sonuc;
    if (!f.open(QIODevice::ReadOnly)) {
        sonuc.durum = NotOkumaDurumu::Okunamadi;
        return sonuc;
    }
    const auto degerler = satirlar(f.readAll());
    if (!degerler) {
        sonuc.durum = NotOkumaDurumu::Bozuk;
        return sonuc;
    }
    NotKaydi& n = sonuc.not_;
    bool bilinen = false;
    // The first value of a key counts, as with the profile routines.
    QSet<QString> gorulen;
    for (const auto& [anahtar, deger] : *degerler) {
        // Keys compare without case, so "d_not" and "D_NOT" are the same key and only the first
        // one is used. Unknown keys are skipped and do not make the file count as a note.
        const QString a = anahtar.toUpper();
        if (gorulen.contains(a))
            continue;
        gorulen.insert(a);
        if (a == QLatin1String("D_UST")) {
            // Unreadable numbers fall back to 0, and unreadable booleans fall back to true.
            n.ust = tamSayi(deger).value_or(0);
        } else if (a == QLatin1String("D_SOL")) {
            n.sol = tamSayi(deger).value_or(0);
        } else if (a == QLatin1String("D_TARIH")) {
            n.tarih = deger.trimmed();
        } else if (a == QLatin1String("D_SAAT1")) {
            n.saat1 = deger.trimmed();
        } else if (a == QLatin1String("D_SAAT2")) {
            n.saat2 = deger.trimmed();
        } else if (a == QLatin1String("D_ALARM")) {
            n.alarm = mantiksal(deger).value_or(true);
        } else if (a == QLatin1String("D_NOT")) {
            n.metin = QString(deger).replace(QLatin1String("^M"), QLatin1String("\r\n"));
        } else if (a == QLatin1String("D_GOSTER")) {
            n.goster = mantiksal(deger).value_or(true);
        } else {
            continue;
        }
        bilinen = true;
    }
    // Text that holds none of a note's keys is some other file.
    sonuc.durum = bilinen ? NotOkumaDurumu::Tamam : NotOkumaDurumu::Bozuk;
    return sonuc;
}

bool NotYaz(const QString& dosya, const NotKaydi& n)
{
    // Always the same eight lines in this order, replacing any other lines the file had; booleans
    // go out as "-1" or "0".
    return atomikYaz(dosya, yazi({{QStringLiteral("D_UST"), QString::number(n.ust)},
                                  {QStringLiteral("D_SOL"), QString::number(n.sol)},
                                  {QStringLiteral("D_TARIH"), n.tarih},
                                  {QStringLiteral("D_SAAT1"), n.saat1},
                                  {QStringLiteral("D_SAAT2"), n.saat2},
                                  {QStringLiteral("D_ALARM"), n.alarm ? QStringLiteral("-1") : QStringLiteral("0")},
                                  {QStringLiteral("D_NOT"), notMetniYaz(n.metin)},
                                  {QStringLiteral("D_GOSTER"), n.goster ? QStringLiteral("-1") : QStringLiteral("0")}}));
}

bool NotDegerleriYaz(const QString& dosya, const QList<QPair<QString, QString>>& degerler)
{
    // A missing file, or one that satirlar rejects, returns false without touching the disk.
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    auto mevcut = satirlar(f.readAll());
    f.close();
    if (!mevcut)
        return false;
    for (const auto& [anahtar, deger] : degerler) {
        bool bulundu = false;
        // The first line whose key matches without case gets the new value and keeps its own
        // spelling of the key. A key that is not present is appended at the end. Values are
        // written exactly as given.
        for (auto& satir : *mevcut)
            if (satir.first.compare(anahtar, Qt::CaseInsensitive) == 0) {
                satir.second = deger;
                bulundu = true;
                break;
            }
        if (!bulundu)
            mevcut->append({anahtar, deger});
    }
    return atomikYaz(dosya, yazi(*mevcut));
}

bool NotCalmali(const NotKaydi& n, const QDateTime& simdi)
{
    if (!n.alarm)
        return false;
    const QTime saat = n.saatDegeri();
    if (!saat.isValid())
        return false;
    // Example: an 08:00 note with no readable date rings from 08:00:00 on the day simdi falls on;
    // at 07:59 it does not.
    QDate tarih = n.tarihDegeri();
    if (!tarih.isValid())
        tarih = simdi.date();
    return simdi >= QDateTime(tarih, saat);
}

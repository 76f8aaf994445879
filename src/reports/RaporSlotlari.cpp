/*
 * Maps each print button key to its default design file, and reads and writes each button's
 * settings file in code page 1254. SlotAyarlariOku and SlotAyarlariYaz load and save the whole
 * settings structure. RaporDosyasiBul scans the same file directly at print time to choose the
 * design to load. All three use the marker strings defined below and the satirlar helper, which
 * decodes the file and splits it on line feeds.
 */
#include "reports/RaporSlotlari.h"

#include "data/Dizinler.h"
#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

const QList<std::pair<QString, QString>>& raporTablosu()
{
    // Built on first use. Each entry pairs a button key with its default design file name. Lookups
    // compare keys exactly and case-sensitively, and the first matching entry wins.
    static const QList<std::pair<QString, QString>> tablo{
        {QStringLiteral("F_CariF_ToolButtonYazdir"), QStringLiteral("cariliste.orp")},
        {QStringLiteral("F_IslemF_ToolButtonYazdir"), QStringLiteral("islemliste.orp")},
        {QStringLiteral("F_CariHrkF_ToolButtonYazdir"), QStringLiteral("carihr.orp")},
        {QStringLiteral("F_BakiyeF_ToolButtonYazdir"), QStringLiteral("bakiye.orp")},
        {QStringLiteral("F_KasaF_ToolButtonYazdir"), QStringLiteral("kasaraporu.orp")},
        {QStringLiteral("F_AltIslemF_ToolButtonYazdir"), QStringLiteral("altislem.orp")},
        {QStringLiteral("K_IslemF_ToolButtonYazdir"), QStringLiteral("islemkarti.orp")},
        {QStringLiteral("K_FaturaF_ToolButtonYazdir"), QStringLiteral("fatura.orp")},
        {QStringLiteral("F_FaturaF_ToolButtonYazdir"), QStringLiteral("FaturaList.orp")},
        {QStringLiteral("F_CariHrkAnaliziF_ToolButtonYazdir"), QStringLiteral("carihareketanaliz.orp")},
        {QStringLiteral("F_AltIslemF_ToolButtonYazdirStok"), QStringLiteral("IslemStok.orp")},
        {QStringLiteral("F_StokF_ToolButtonYazdir"), QStringLiteral("StokHareket.orp")},
        {QStringLiteral("F_AlisFaturasiF_ToolButtonYazdir"), QStringLiteral("StokAlisFaturaListesi.orp")},
        {QStringLiteral("K_FaturaF_ToolButtonYazdirStok"), QStringLiteral("StokAlisFaturasi.orp")},
        {QStringLiteral("F_ProvaRaporF_ToolButtonYazdir"), QStringLiteral("DisAciklama.orp")},
        {QStringLiteral("F_DeleteLogF_ToolButtonYazdir"), QStringLiteral("SilinenKayitLog.Orp")},
        {QStringLiteral("F_DonusSureleriF_ToolButtonYazdir"), QStringLiteral("donussureleri.orp")},
    };
    return tablo;
}

const QString Def = QStringLiteral("[def]");
const QString Secenekler = QStringLiteral("[*]RAPORSECENEKLERINIGOSTER");
const QString Yazici = QStringLiteral("[*]PRINTER=");
const QString Kopya = QStringLiteral("[*]COPY=");

// Sets *var to whether the file could be opened. Lines are split on '\n' only, so a CRLF file
// leaves a trailing '\r' on each line, and callers must strip or trim it.
QStringList satirlar(const QString& dosya, bool* var)
{
    QFile f(dosya);
    *var = f.open(QIODevice::ReadOnly);
    if (!*var)
        return {};
    return Cp1254::toUnicode(f.readAll()).split(QLatin1Char('\n'));
}

}  // namespace

// The file name is joined to DizaynDizini through HarfDuyarsizYol. A key not in the table gives an
// empty string.
QString VarsayilanRaporDosyasi(const QString& anahtar)
{
    for (const auto& [k, dosya] : raporTablosu())
        if (k == anahtar)
            return HarfDuyarsizYol(DizaynDizini(), dosya);
    return {};
}

// Plain concatenation with no separator added: key "K_FaturaF_ToolButtonYazdir" gives IniDizini()
// + "K_FaturaF_ToolButtonYazdir.ini".
QString RaporAyarDosyasi(const QString& anahtar) { return IniDizini() + anahtar + QStringLiteral(".ini"); }

QStringList RaporAnahtarlari()
{
    QStringList s;
    for (const auto& satir : raporTablosu())
        s << satir.first;
    return s;
}

QStringList RaporAyarlari()
{
    QStringList s;
    for (const auto& [k, dosya] : raporTablosu())
        s << k + QLatin1Char('=') + dosya;
    return s;
}

SlotAyarlari SlotAyarlariOku(const QString& dosya)
{
    SlotAyarlari a;
    bool var = false;
    // A missing file gives an empty list, so the defaults of SlotAyarlari come back unchanged.
    for (QString satir : satirlar(dosya, &var)) {
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        if (satir.trimmed().isEmpty())
            continue;
        // Option lines never become reports. Unknown "[*]" lines are dropped.
        if (satir.startsWith(QLatin1String("[*]"))) {
            if (satir.startsWith(Secenekler))
                a.secenekleriGoster = true;
            else if (satir.startsWith(Yazici))
                a.yazici = satir.mid(Yazici.size());
            else if (satir.startsWith(Kopya)) {
                bool ok = false;
                const int n = satir.mid(Kopya.size()).trimmed().toInt(&ok);
                // Unparsable or non-positive counts fall back to 1: "[*]COPY=0" and "[*]COPY=x"
                // both give 1.
                a.kopya = ok && n > 0 ? n : 1;
            }
            continue;
        }
        const bool def = satir.startsWith(Def);
        if (def)
            satir = satir.mid(Def.size());
        // The split is at the first '|'. A line without one is all file name with an empty
        // description.
        const qsizetype cizgi = satir.indexOf(QLatin1Char('|'));
        EklenmisRapor r{cizgi < 0 ? satir : satir.left(cizgi), cizgi < 0 ? QString() : satir.mid(cizgi + 1)};
        // Only the first "[def]" line becomes the default. For "a.orp|A", "[def]b.orp|B",
        // "[def]c.orp|C", varsayilan is 1, and c.orp is still added as an ordinary report.
        if (def && a.varsayilan < 0)
            a.varsayilan = int(a.raporlar.size());
        a.raporlar << r;
    }
    return a;
}

bool SlotAyarlariYaz(const QString& dosya, const SlotAyarlari& a)
{
    QStringList s;
    for (int i = 0; i < a.raporlar.size(); ++i)
        s << (i == a.varsayilan ? Def : QString()) + a.raporlar[i].dosya + QLatin1Char('|') + a.raporlar[i].aciklama;
    if (a.secenekleriGoster)
        s << Secenekler;
    // The PRINTER and COPY lines are always written, even with an empty printer name.
    s << Yazici + a.yazici << Kopya + QString::number(a.kopya);
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old settings in place.
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(Cp1254::fromUnicode(s.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return f.commit();
}

QString RaporDosyasiBul(const QString& ayarDosyasi, const QString& varsayilan, bool secimYok,
                        const std::function<QString()>& sec)
{
    bool var = false;
    const QStringList s = satirlar(ayarDosyasi, &var);
    if (!var)
        return varsayilan;
    // Any line containing the options marker hands the choice to `sec` when choice is allowed. Its
    // result is returned as is, even when empty.
    if (!secimYok && sec)
        for (const auto& satir : s)
            if (satir.contains(Secenekler))
                return sec();
    for (const auto& satir : s)
        if (satir.startsWith(Def)) {
            const QString geri = satir.mid(Def.size());
            // When the line has no '|', indexOf gives -1 and left(-1) keeps the whole rest.
            // trimmed() also removes the '\r' that satirlar leaves on CRLF lines.
            return geri.left(geri.indexOf(QLatin1Char('|'))).trimmed();
        }
    return varsayilan;
}

#include "maintenance/GeriYuklemeGunlugu.h"

#include "maintenance/YedekDosyalari.h"
#include "platform/text/Cp1254.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace {

// The journal's first line names the kind of swap it guards.
QString baslik(DegisimTuru tur)
{
    return tur == DegisimTuru::Bakim ? QStringLiteral("BAKIM") : QStringLiteral("GERIYUKLEME");
}

// What the next start tells the user, per kind of swap.
struct OnarimMetinleri {
    QString tamamlandi;  // %1: the databases now in place
    QString emniyet;     // followed by the aside copies kept; empty: they are removed
    QString geriAlindi;  // %1: the databases put back
    QString onarilamadi; // %1: the databases, %2: the journal
};

const OnarimMetinleri& metinler(DegisimTuru tur)
{
    static const OnarimMetinleri geriYukleme{
        QStringLiteral("Önceki çalışmada yarım kalan geri yükleme tamamlandı; şu veritabanları yedekten geri "
                       "yüklenmiş durumda:\r\n%1"),
        QStringLiteral("Geri yüklemeden önceki veritabanlarınız şu adlarla saklandı:\r\n"),
        QStringLiteral("Önceki çalışmada yarım kalan geri yükleme tamamlanamadığı için geri alındı; veritabanları "
                       "geri yüklemeden önceki hâlinde:\r\n%1"),
        QStringLiteral("Önceki çalışmada yarım kalan geri yükleme onarılamadı. Dosyalar: %1\r\n"
                       "Günlük dosyası yerinde bırakıldı: %2")};
    // A rebuilt database holds the same data as the one it replaced: once it
    // stands in place, the copy moved aside goes, as after an uninterrupted
    // maintenance.
    static const OnarimMetinleri bakim{
        QStringLiteral("Önceki çalışmada yarım kalan veritabanı bakımı tamamlandı; şu veritabanları yeniden "
                       "oluşturulmuş durumda:\r\n%1"),
        QString(),
        QStringLiteral("Önceki çalışmada yarım kalan veritabanı bakımı tamamlanamadığı için geri alındı; "
                       "veritabanları bakımdan önceki hâlinde:\r\n%1"),
        QStringLiteral("Önceki çalışmada yarım kalan veritabanı bakımı onarılamadı. Dosyalar: %1\r\n"
                       "Günlük dosyası yerinde bırakıldı: %2")};
    return tur == DegisimTuru::Bakim ? bakim : geriYukleme;
}

// A test sets KAVELMONT_GERIYUKLEME_KES=N to have the process killed right
// after step N of the swap (0: the journal written; then one step per rename),
// as a power cut would, to prove that the next start repairs the folder.
void kesmeNoktasi(int adim)
{
    bool tamam = false;
    const int kes = qEnvironmentVariableIntValue("KAVELMONT_GERIYUKLEME_KES", &tamam);
    if (tamam && kes == adim)
        std::raise(SIGKILL);
}

QString ad(const QString& yol) { return yol.isEmpty() ? QString() : QFileInfo(yol).fileName(); }

bool var(const QString& yol) { return !yol.isEmpty() && QFileInfo::exists(yol); }

// One line per database: the three names, tab separated, all in the journal's folder.
bool gunlukYaz(const QString& klasor, const QList<Degisim>& degisimler, DegisimTuru tur)
{
    QStringList satirlar{baslik(tur)};
    for (const Degisim& d : degisimler)
        satirlar << ad(d.hedef) + QLatin1Char('\t') + ad(d.yeni) + QLatin1Char('\t') + ad(d.emniyet);
    if (!Cp1254SatirlariYaz(GeriYuklemeGunlugu(klasor), satirlar))
        return false;
    KorumaliDosyaYap(GeriYuklemeGunlugu(klasor));
    return true;
}

// The journal's entries; false when it is not one.
bool gunlukOku(const QString& klasor, QList<Degisim>& degisimler, DegisimTuru& tur)
{
    QFile f(GeriYuklemeGunlugu(klasor));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList satirlar = Cp1254::toUnicode(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (satirlar.size() < 2)
        return false;
    if (satirlar[0] == baslik(DegisimTuru::GeriYukleme))
        tur = DegisimTuru::GeriYukleme;
    else if (satirlar[0] == baslik(DegisimTuru::Bakim))
        tur = DegisimTuru::Bakim;
    else
        return false;
    const QDir k(klasor);
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QStringList p = satirlar[i].split(QLatin1Char('\t'));
        // Names only: a journal never sends a rename outside its folder.
        if (p.size() != 3 || p[0].isEmpty() || p[1].isEmpty() || p[0].contains(QLatin1Char('/'))
            || p[1].contains(QLatin1Char('/')) || p[2].contains(QLatin1Char('/')))
            return false;
        degisimler << Degisim{k.filePath(p[0]), k.filePath(p[1]), p[2].isEmpty() ? QString() : k.filePath(p[2]), false};
    }
    return true;
}

QString adListesi(const QList<Degisim>& degisimler, QString Degisim::*alan)
{
    QStringList l;
    for (const Degisim& d : degisimler)
        if (!(d.*alan).isEmpty())
            l << QDir::toNativeSeparators(d.*alan);
    return l.join(QStringLiteral("\r\n"));
}

// Every database back in its place, each restored file under its waiting name.
bool geriAl(QList<Degisim>& degisimler)
{
    bool tamam = true;
    for (Degisim& d : degisimler) {
        if (!d.emniyet.isEmpty() && !var(d.emniyet))
            continue;  // the database in place never moved
        // Its waiting name is free: the restored file took the database's place.
        if (!var(d.yeni) && var(d.hedef) && !QFile::rename(d.hedef, d.yeni))
            tamam = false;
        if (!d.emniyet.isEmpty() && !QFile::rename(d.emniyet, d.hedef))
            tamam = false;
        d.yerinde = false;
    }
    return tamam;
}

}  // namespace

QString GeriYuklemeGunlugu(const QString& klasor) { return QDir(klasor).filePath(QStringLiteral("GERIYUKLEME.GNL")); }

void YeniDosyalariSil(const QList<Degisim>& degisimler)
{
    for (const Degisim& d : degisimler)
        if (!d.yerinde)
            QFile::remove(d.yeni);
}

QString DegisimleriUygula(QList<Degisim>& degisimler, DegisimTuru tur)
{
    if (degisimler.isEmpty())
        return {};
    const QString klasor = QFileInfo(degisimler.first().hedef).path();
    if (!gunlukYaz(klasor, degisimler, tur))
        return QStringLiteral("Dosya değişim günlüğü yazılamadı: %1")
            .arg(QDir::toNativeSeparators(GeriYuklemeGunlugu(klasor)));
    kesmeNoktasi(0);
    int adim = 0;
    for (Degisim& d : degisimler) {
        QString hata;
        if (!d.emniyet.isEmpty()) {
            QFile eski(d.hedef);
            if (!eski.rename(d.emniyet))
                hata = eski.errorString();
            kesmeNoktasi(++adim);
        }
        if (hata.isEmpty()) {
            QFile yeni(d.yeni);
            if (yeni.rename(d.hedef))
                d.yerinde = true;
            else
                hata = yeni.errorString();
            kesmeNoktasi(++adim);
        }
        if (!hata.isEmpty()) {
            // A rename refused here leaves no file lost: undo, and keep the
            // journal only when even that failed, for the next start.
            if (geriAl(degisimler))
                QFile::remove(GeriYuklemeGunlugu(klasor));
            YeniDosyalariSil(degisimler);
            return QStringLiteral("%1 yerine konamadı: %2").arg(QDir::toNativeSeparators(d.hedef), hata);
        }
    }
    QFile::remove(GeriYuklemeGunlugu(klasor));
    return {};
}

namespace {

// Finishes or undoes the swap the journal of one folder shows cut short.
// Returns what was done; onarildi is false when the journal had to stay.
QStringList gunluguOnar(const QString& klasor, bool& onarildi)
{
    QStringList mesaj;
    onarildi = true;
    const QString gunluk = GeriYuklemeGunlugu(klasor);
    if (!QFileInfo::exists(gunluk))
        return mesaj;
    QList<Degisim> degisimler;
    DegisimTuru tur = DegisimTuru::GeriYukleme;
    if (!gunlukOku(klasor, degisimler, tur)) {
        onarildi = false;
        mesaj << QStringLiteral("Yarım kalmış bir dosya değişiminin günlüğü okunamadı: %1\r\n"
                                "Veritabanı dosyalarına dokunulmadı; lütfen klasörü kontrol ediniz.")
                     .arg(QDir::toNativeSeparators(gunluk));
        return mesaj;
    }
    const OnarimMetinleri& m = metinler(tur);
    // The new files were complete and checked before the journal was
    // written: when each is still there (or already in place) the swap is
    // finished, as the user asked for it.
    bool bitirilebilir = true;
    for (const Degisim& d : degisimler)
        if (!var(d.yeni) && !(var(d.hedef) && (d.emniyet.isEmpty() || var(d.emniyet))))
            bitirilebilir = false;
    bool tamam = true;
    if (bitirilebilir) {
        for (const Degisim& d : degisimler) {
            if (!var(d.yeni))
                continue;  // already in place
            if (!d.emniyet.isEmpty() && !var(d.emniyet) && var(d.hedef) && !QFile::rename(d.hedef, d.emniyet))
                tamam = false;
            if (tamam && !QFile::rename(d.yeni, d.hedef))
                tamam = false;
        }
        if (tamam) {
            mesaj << m.tamamlandi.arg(adListesi(degisimler, &Degisim::hedef));
            const QString emniyet = adListesi(degisimler, &Degisim::emniyet);
            if (m.emniyet.isEmpty()) {
                for (const Degisim& d : degisimler)
                    if (!d.emniyet.isEmpty())
                        QFile::remove(d.emniyet);
            } else if (!emniyet.isEmpty()) {
                mesaj << m.emniyet + emniyet;
            }
        }
    } else {
        tamam = geriAl(degisimler);
        if (tamam)
            mesaj << m.geriAlindi.arg(adListesi(degisimler, &Degisim::hedef));
    }
    if (tamam) {
        QFile::remove(gunluk);
    } else {
        onarildi = false;
        mesaj << m.onarilamadi.arg(adListesi(degisimler, &Degisim::hedef), QDir::toNativeSeparators(gunluk));
    }
    return mesaj;
}

}  // namespace

QString YarimKalanGeriYuklemeyiOnar(const QString& klasor)
{
    bool onarildi = true;
    QStringList mesaj = gunluguOnar(klasor, onarildi);
    if (!onarildi)
        return mesaj.join(QStringLiteral("\r\n"));
    // The maintenance rebuilds databases in subfolders too, each swap
    // journalled in its own folder.
    QDirIterator alt(klasor, {QFileInfo(GeriYuklemeGunlugu(klasor)).fileName()}, QDir::Files | QDir::Hidden,
                     QDirIterator::Subdirectories);
    while (alt.hasNext()) {
        const QString altKlasor = QFileInfo(alt.next()).path();
        if (QDir(altKlasor) != QDir(klasor))
            mesaj << gunluguOnar(altKlasor, onarildi);
    }
    // Restored files of a restore that never reached its swap.
    QStringList silinen;
    for (const QString& yetim : DosyaListesi(klasor, QStringLiteral("*.YENI")))
        if (QFile::remove(yetim))
            silinen << QDir::toNativeSeparators(yetim);
    if (!silinen.isEmpty())
        mesaj << QStringLiteral("Yarım kalmış bir geri yüklemeden kalan dosyalar silindi:\r\n")
                     + silinen.join(QStringLiteral("\r\n"));
    return mesaj.join(QStringLiteral("\r\n"));
}

/*
 * Derives the tool bar's sections from the menu tree and keeps the per-user arrangement of shown
 * buttons. A button's name is its menu item's name plus "_SP", which is how arrangement entries,
 * the default layout and the buttons built by AracCubuguBolumleri find one another. oku and yaz
 * move an arrangement to and from an ini file: a bar section holding the side and width, and a
 * "Dugmeler" section with one "name=left,top" line per shown button. goster, gizle and tasi edit
 * the list of shown buttons in place.
 */
#include "shell/AracCubuguKurallari.h"

#include "components/menu/MenuEtiketi.h"
#include "platform/text/IniFile.h"
#include "shell/AnaMenu.h"

#include <QFile>

#include <algorithm>

namespace {

const QString BarBolumu = QStringLiteral("AracCubugu");
const QString DugmeBolumu = QStringLiteral("Dugmeler");
const QString SpSonEki = QStringLiteral("_SP");

bool dugmeOlabilir(const MenuDugumu& m)
{
    return m.gorunur && !m.ayrac() && m.etiket != MenuEtiketiGizli;
}

AracDugmesi dugme(const MenuDugumu& m, int etiket)
{
    const QString baslik = KisayolsuzMetin(m.baslik);
    // The cleaned caption fills both baslik and ipucu, while the menu item's hint goes into
    // kisaBaslik.
    return AracDugmesi{m.ad + SpSonEki, m.ad, baslik, m.ipucu, baslik, m.resim, etiket};
}

}  // namespace

QList<AracBolumu> AracCubuguBolumleri(const QList<MenuDugumu>& ustMenuler)
{
    QList<AracBolumu> bolumler;
    for (const MenuDugumu& ust : ustMenuler) {
        // Any top-level menu that passes this test becomes a section, even one that yields no
        // button.
        if (!ust.gorunur || ust.etiket == MenuEtiketiGizli || ust.baslik.contains(QLatin1String("Raporlar")))
            continue;
        AracBolumu bolum{KisayolsuzMetin(ust.baslik), {}};
        for (const MenuDugumu& oge : ust.alt) {
            if (!dugmeOlabilir(oge))
                continue;
            if (oge.alt.isEmpty()) {
                bolum.dugmeler << dugme(oge, oge.etiket);
                continue;
            }
            // Only one level of sub-items is used: a sub-item that has children of its own gives
            // no button, and each sub-item's button takes its parent item's mark.
            for (const MenuDugumu& alt : oge.alt)
                if (dugmeOlabilir(alt) && alt.alt.isEmpty())
                    bolum.dugmeler << dugme(alt, oge.etiket);
        }
        bolumler << bolum;
    }
    return bolumler;
}

AracDuzeni AracDuzeni::varsayilan()
{
    AracDuzeni d;
    int ust = 4;
    for (const QString& menu : {AnaMenuAdi::Yardim, AnaMenuAdi::Hakkinda, AnaMenuAdi::WebSitesi, AnaMenuAdi::Kapat}) {
        d.gorunenler << DugmeYeri{menu + SpSonEki, 2, ust};
        // The 65-pixel step is the 61-pixel button height plus a 4-pixel gap, the same spacing
        // that goster uses.
        ust += 65;
    }
    return d;
}

std::optional<AracDuzeni> AracDuzeni::oku(const QString& yol)
{
    IniFile ini(yol);
    // A damaged file (or one without the bar's own section, which every
    // saved arrangement has) would give a bar without any button, even
    // without "Kapat": the caller falls back to the default arrangement.
    if (!QFile::exists(yol) || !ini.load() || ini.damaged() || !ini.hasKey(BarBolumu, QStringLiteral("Kenar")))
        return std::nullopt;
    AracDuzeni d;
    // Any value other than "Sol", in any letter case, means the right side.
    d.kenar = ini.value(BarBolumu, QStringLiteral("Kenar")).compare(QLatin1String("Sol"), Qt::CaseInsensitive) == 0
                  ? AracKenari::Sol
                  : AracKenari::Sag;
    // A missing width keeps the default 98; a stored value is held between 20 and 1000.
    d.genislik = std::clamp(ini.intValue(BarBolumu, QStringLiteral("Genislik"), d.genislik), 20, 1000);
    // One line per shown button: name=left,top.
    for (const QString& ad : ini.keys(DugmeBolumu)) {
        const QStringList xy = ini.value(DugmeBolumu, ad).split(QLatin1Char(','));
        bool solTamam = false;
        bool ustTamam = false;
        const int sol = xy.value(0).trimmed().toInt(&solTamam);
        const int ust = xy.value(1).trimmed().toInt(&ustTamam);
        // A line must hold exactly two whole numbers, so "5,10,3" is skipped; when a name repeats,
        // only its first line is kept, and negative coordinates are raised to 0.
        if (xy.size() != 2 || !solTamam || !ustTamam || d.gorunur(ad))
            continue;
        d.gorunenler << DugmeYeri{ad, std::max(0, sol), std::max(0, ust)};
    }
    return d;
}

bool AracDuzeni::yaz(const QString& yol) const
{
    IniFile ini(yol);
    ini.setValue(BarBolumu, QStringLiteral("Kenar"),
                 kenar == AracKenari::Sol ? QStringLiteral("Sol") : QStringLiteral("Sag"));
    ini.setInt(BarBolumu, QStringLiteral("Genislik"), genislik);
    for (const DugmeYeri& y : gorunenler)
        ini.setValue(DugmeBolumu, y.ad, QString::number(y.sol) + QLatin1Char(',') + QString::number(y.ust));
    return ini.save();
}

bool AracDuzeni::gorunur(const QString& ad) const
{
    return std::any_of(gorunenler.begin(), gorunenler.end(), [&](const DugmeYeri& y) { return y.ad == ad; });
}

void AracDuzeni::goster(const QString& ad, int dugmeYuksekligi)
{
    if (gorunur(ad))
        return;
    int ust = 4;
    for (const DugmeYeri& y : gorunenler)
        ust = std::max(ust, y.ust + dugmeYuksekligi + 4);
    gorunenler << DugmeYeri{ad, 2, ust};
}

void AracDuzeni::gizle(const QString& ad)
{
    gorunenler.removeIf([&](const DugmeYeri& y) { return y.ad == ad; });
}

void AracDuzeni::tasi(const QString& ad, int sol, int ust)
{
    // A name that is not shown is ignored; negative coordinates are stored as 0.
    for (DugmeYeri& y : gorunenler)
        if (y.ad == ad) {
            y.sol = std::max(0, sol);
            y.ust = std::max(0, ust);
        }
}

/*
 * Loads the report data dictionary from the program's Qt resource and turns its pipe-separated
 * lines into one field entry per dataset. VeriSozluguSatirlari supplies the raw lines to
 * VeriSozluguCoz. SozlukVeriSetleri reduces the parsed entries to distinct dataset names, and
 * ParametreListesi returns a fixed parameter list.
 */
#include "reports/VeriSozlugu.h"

#include <QFile>

QStringList VeriSozluguSatirlari()
{
    QFile f(QStringLiteral(":/reports/VeriSozlugu.txt"));
    // If the resource can't be opened, the result is an empty list, so the parsed dictionary is
    // also empty rather than an error.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The text is split on '\n' only; a trailing '\r' from CRLF lines is removed later by
    // trimmed() in VeriSozluguCoz.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

QList<SozlukAlani> VeriSozluguCoz(const QStringList& satirlar)
{
    QList<SozlukAlani> alanlar;
    for (QString satir : satirlar) {
        satir = satir.trimmed();
        if (satir.isEmpty() || satir.startsWith(QLatin1String("//")))
            continue;
        const QStringList p = satir.split(QLatin1Char('|'));
        // Lines with fewer than six parts are dropped without notice; parts after the sixth are
        // ignored.
        if (p.size() < 6)
            continue;
        const QStringList gruplar = p[0].split(QLatin1Char(',')), grupBasliklari = p[1].split(QLatin1Char(',')),
                          veriSetleri = p[2].split(QLatin1Char(',')), basliklar = p[3].split(QLatin1Char(','));
        // Each dataset gets its own entry. When another list is shorter, value(i, last()) reuses
        // its last element. For example, datasets "X,Y,Z" with groups "A,B" give Z the group B.
        for (qsizetype i = 0; i < veriSetleri.size(); ++i)
            alanlar << SozlukAlani{gruplar.value(i, gruplar.last()).trimmed(), grupBasliklari.value(i, grupBasliklari.last()).trimmed(),
                                   veriSetleri[i].trimmed(), basliklar.value(i, basliklar.last()).trimmed(), p[4].trimmed(),
                                   p[5].trimmed()};
    }
    return alanlar;
}

QStringList SozlukVeriSetleri(const QList<SozlukAlani>& alanlar)
{
    QStringList s;
    // The linear contains keeps first-appearance order; names that differ only in case count as
    // different.
    for (const auto& a : alanlar)
        if (!s.contains(a.veriSeti))
            s << a.veriSeti;
    return s;
}

QStringList ParametreListesi()
{
    return {QStringLiteral("ILKTARIH|İlk Tarih"), QStringLiteral("SONTARIH|Son Tarih"),
            QStringLiteral("DISACIKLAMA|Diş Aciklama Başlık")};
}

#include "platform/text/Hizlandirici.h"

#include <QSet>

namespace {

// Position of the letter after the caption's mark, -1 when none.
qsizetype isaretYeri(const QString& s)
{
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (s.at(i) != u'&')
            continue;
        if (s.at(i + 1) == u'&') {
            ++i;  // "&&" is an ampersand
            continue;
        }
        return i + 1;
    }
    return -1;
}

// The key a letter is reached by. The menus compare the typed letter in upper
// case without the Turkish rules: "i" and "ı" give "I", so "İ" (which stays
// "İ") would never match a key; it counts as "I".
QChar tus(QChar c) { return c == QChar(0x130) ? QChar(u'I') : c.toUpper(); }

}  // namespace

QChar HizlandiriciHarfi(const QString& baslik)
{
    const qsizetype i = isaretYeri(baslik);
    return i < 0 ? QChar() : tus(baslik.at(i));
}

QStringList HizlandiriciAta(const QStringList& basliklar)
{
    QStringList sonuc = basliklar;
    QSet<QChar> kullanilan;
    for (const QString& b : basliklar)
        if (const QChar h = HizlandiriciHarfi(b); !h.isNull())
            kullanilan.insert(h);
    for (QString& b : sonuc) {
        if (b == QLatin1String("-") || isaretYeri(b) >= 0)
            continue;
        qsizetype secilen = -1;
        // Word starts first, then any letter or digit.
        for (int tur = 0; tur < 2 && secilen < 0; ++tur)
            for (qsizetype i = 0; i < b.size(); ++i) {
                const QChar c = b.at(i);
                // "İ" cannot be typed as a menu key (see tus)
                if (!c.isLetterOrNumber() || c == QChar(0x130) || kullanilan.contains(tus(c)))
                    continue;
                const bool kelimeBasi = i == 0 || !b.at(i - 1).isLetterOrNumber();
                if (tur == 0 && !kelimeBasi)
                    continue;
                secilen = i;
                break;
            }
        if (secilen < 0)
            continue;
        kullanilan.insert(tus(b.at(secilen)));
        b.insert(secilen, u'&');
    }
    return sonuc;
}

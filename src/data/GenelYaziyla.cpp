/*
 * Spells numbers in Turkish words, three digits at a time. SayiYaziyla right-aligns a digit text
 * into six groups of three and spells each group with UcHaneYaziyla. It adds each group's scale
 * word, skips groups that say nothing, then upper-cases the first letter. TutarYaziyla takes the
 * whole part and the minor digits from the decimal text OndalikYaz gives and spells each through
 * SayiYaziyla. A blank place says nothing.
 */
#include "data/GenelYaziyla.h"

#include "data/GenelOndalik.h"

#include <array>
#include <cmath>

namespace {

// Index 0 is empty, so a zero digit adds no word.
const std::array<QString, 10> Birler = {
    QString(),          QStringLiteral("bir"),   QStringLiteral("iki"),  QStringLiteral("üç"),
    QStringLiteral("dört"), QStringLiteral("beş"), QStringLiteral("altı"), QStringLiteral("yedi"),
    QStringLiteral("sekiz"), QStringLiteral("dokuz")};
const std::array<QString, 10> Onlar = {
    QString(),           QStringLiteral("on"),     QStringLiteral("yirmi"),  QStringLiteral("otuz"),
    QStringLiteral("kırk"), QStringLiteral("elli"), QStringLiteral("altmış"), QStringLiteral("yetmiş"),
    QStringLiteral("seksen"), QStringLiteral("doksan")};
// Scale words of the six groups of three digits, from the left.
const std::array<QString, 6> Olcekler = {QStringLiteral("katrilyon"), QStringLiteral("trilyon"),
                                         QStringLiteral("milyar"),    QStringLiteral("milyon"),
                                         QStringLiteral("bin"),       QString()};

// -1 for a blank (or anything that is not a digit): that place says nothing.
int rakam(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1; }

}  // namespace

QString UcHaneYaziyla(const QString& grup)
{
    // A shorter group is padded on the left, so "7" becomes "  7". A longer one keeps its last
    // three characters.
    const QString g = grup.right(3).rightJustified(3, QLatin1Char(' '));
    const int y = rakam(g.at(0)), o = rakam(g.at(1)), b = rakam(g.at(2));
    QString w;
    // A hundreds digit of 1 reads "yüz", not "biryüz".
    if (y > 0)
        w += (y == 1 ? QString() : Birler[size_t(y)]) + QStringLiteral("yüz");
    if (o >= 0)
        w += Onlar[size_t(o)];
    if (b >= 0)
        w += Birler[size_t(b)];
    return w;
}

QString SayiYaziyla(const QString& rakamlar)
{
    if (rakamlar.isEmpty())
        return {};
    // "1000" becomes 14 blanks followed by "1000". The thousands group is then "  1" and the last
    // group "000".
    const QString metin = rakamlar.right(18).rightJustified(18, QLatin1Char(' '));
    QString sonuc;
    for (int i = 0; i < 6; ++i) {
        QString w = UcHaneYaziyla(metin.mid(i * 3, 3));
        if (w.isEmpty())
            continue;
        // 1000 reads "bin", not "birbin".
        if (i == 4 && w == QStringLiteral("bir"))
            w.clear();
        // Every group ends with a blank. The last group has no scale word, so "beş " plus the
        // final "." reads "beş .".
        sonuc += w + Olcekler[size_t(i)] + QLatin1Char(' ');
    }
    if (sonuc.isEmpty())
        return {};
    // Plain upper case of a to z only: "ikibin" -> "Ikibin", "üç" stays.
    const QChar ilk = sonuc.at(0);
    // Only the letters a to z are raised.
    if (ilk >= QLatin1Char('a') && ilk <= QLatin1Char('z'))
        sonuc[0] = QChar(ilk.unicode() - 'a' + 'A');
    return sonuc + QLatin1Char('.');
}

QString TutarYaziyla(const QString& paraBirimi, const QString& kucukBirim, int basamak, double tutar)
{
    if (!std::isfinite(tutar))
        return {};
    const OndalikSayi s = OndalikYaz(tutar);
    // The minor digits are the first `basamak` decimals of the decimal text
    // itself (12.29 -> "29", 12.056 -> "05"), never a binary product.
    QString kucukRakamlar;
    // The fraction is cut or padded to basamak digits. With basamak 2, 12.056 gives "05", spelled
    // "Beş .", and 125.5 gives "50", spelled "Elli .".
    if (basamak > 0 && !s.kesirKisim().isEmpty())
        kucukRakamlar = s.kesirKisim().leftJustified(basamak, QLatin1Char('0'), true);
    const QString wi = SayiYaziyla(s.tamKisim());
    const QString wf = SayiYaziyla(kucukRakamlar);
    QString sonuc;
    // A whole part of "0" spells nothing, so 0.5 gives only "Elli . Kr" with no currency word.
    if (!wi.isEmpty() && wi != QStringLiteral("."))
        sonuc = wi + QLatin1Char(' ') + paraBirimi + QLatin1Char(' ');
    if (!wf.isEmpty() && wf != QStringLiteral("."))
        sonuc += wf + QLatin1Char(' ') + kucukBirim;
    // "Eksi " is added only when there are words, so a negative amount that spells nothing gives
    // "".
    if (s.negatif && !sonuc.isEmpty())
        sonuc.prepend(QStringLiteral("Eksi "));
    return sonuc;
}

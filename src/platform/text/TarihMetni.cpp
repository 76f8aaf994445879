/*
 * Reads dates and times as a user types them into a TarihOkumasi whose state is Bos, Gecerli or
 * Gecersiz, and builds the Turkish messages for text that cannot be read. Each public reader trims
 * the text and returns Bos for blanks before parsing. tarihOku does the date part for
 * TarihMetniOku and TarihSaatMetniOku. TarihSaatMetniOku splits the text at its first blank, reads
 * the date, then hands the rest to SaatMetniOku and copies only its time.
 */
#include "platform/text/TarihMetni.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The result for unreadable text; only its state tells it apart from a Bos result, since the date
// and time are both left empty.
TarihOkumasi gecersiz() { return {TarihOkumasi::Gecersiz, {}, {}}; }

// True only for a non-empty run of ASCII digits, so an empty piece, such as the one "13..2026"
// splits into, fails.
bool rakamlar(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The year a typed year stands for; 0 when it cannot be one.
int yil(const QString& s, const QDate& bugun)
{
    // Four digits are taken as written; "0000" gives 0, which the caller's y <= 0 check refuses.
    // Lengths other than 2 and 4 give 0 and are refused the same way.
    if (s.size() == 4)
        return s.toInt();
    if (s.size() != 2)
        return 0;
    const int simdi = bugun.year();
    // Worked: in 2026, "85" first becomes 2085, which is past 2075, so it gives 1985; "26" stays
    // 2026; "76" gives 2076 and falls back to 1976.
    int y = simdi / 100 * 100 + s.toInt();
    if (y > simdi + 49)
        y -= 100;
    else if (y < simdi - 50)
        y += 100;
    return y;
}

TarihOkumasi tarihOku(const QString& metin, const QDate& bugun)
{
    QString gun, ay, yilMetni;
    static const QRegularExpression ayirac(QStringLiteral("[./-]"));
    if (metin.contains(ayirac)) {
        QStringList p = metin.split(ayirac);
        // "13.12.2026." as some people end a date
        if (p.size() == 4 && p.last().isEmpty())
            p.removeLast();
        if (p.size() < 2 || p.size() > 3)
            return gecersiz();
        for (const QString& s : p)
            if (!rakamlar(s))
                return gecersiz();
        gun = p.at(0);
        ay = p.at(1);
        yilMetni = p.size() == 3 ? p.at(2) : QString();
        // Day and month take one or two digits, so "1.3.26" passes but "013.12.2026" does not.
        if (gun.size() > 2 || ay.size() > 2)
            return gecersiz();
    } else {
        // Without separators, "131226" is read as day 13, month 12, year 26; lengths other than 4,
        // 6 and 8 are refused rather than guessed.
        if (!rakamlar(metin) || (metin.size() != 4 && metin.size() != 6 && metin.size() != 8))
            return gecersiz();
        gun = metin.left(2);
        ay = metin.mid(2, 2);
        yilMetni = metin.mid(4);
    }
    const int y = yilMetni.isEmpty() ? bugun.year() : yil(yilMetni, bugun);
    const QDate t(y, ay.toInt(), gun.toInt());
    // QDate refuses impossible days, so "31.02.2026" is Gecersiz.
    if (y <= 0 || !t.isValid())
        return gecersiz();
    return {TarihOkumasi::Gecerli, t, {}};
}

}  // namespace

TarihOkumasi SaatMetniOku(const QString& metin)
{
    const QString m = metin.trimmed();
    if (m.isEmpty())
        return {};
    QStringList p;
    if (rakamlar(m)) {
        if (m.size() > 6)
            return gecersiz();
        // "9", "14": hours; "930", "1430": hours and minutes; "143005": with seconds
        if (m.size() <= 2)
            p = {m};
        else if (m.size() <= 4)
            p = {m.left(m.size() - 2), m.right(2)};
        else
            p = {m.left(m.size() - 4), m.mid(m.size() - 4, 2), m.right(2)};
    } else {
        // Each of up to three parts must have one or two digits; "14:" leaves an empty part and is
        // refused.
        static const QRegularExpression ayirac(QStringLiteral("[:.]"));
        p = m.split(ayirac);
        if (p.size() > 3)
            return gecersiz();
        for (const QString& s : p)
            if (!rakamlar(s) || s.size() > 2)
                return gecersiz();
    }
    // Missing minutes and seconds default to 0; QTime refuses values such as 24:00 or 14:60.
    const QTime s(p.at(0).toInt(), p.size() > 1 ? p.at(1).toInt() : 0, p.size() > 2 ? p.at(2).toInt() : 0);
    if (!s.isValid())
        return gecersiz();
    return {TarihOkumasi::Gecerli, {}, s};
}

TarihOkumasi TarihMetniOku(const QString& metin, const QDate& bugun)
{
    const QString m = metin.trimmed();
    if (m.isEmpty())
        return {};
    // A time after the date leaves a blank inside the last part, which fails the digit check, so
    // the whole text is Gecersiz.
    return tarihOku(m, bugun);
}

TarihOkumasi TarihSaatMetniOku(const QString& metin, const QDate& bugun)
{
    // simplified() collapses runs of blanks into one, so a single space separates the date from
    // the time.
    const QString m = metin.simplified();
    if (m.isEmpty())
        return {};
    const qsizetype bosluk = m.indexOf(u' ');
    TarihOkumasi t = tarihOku(bosluk < 0 ? m : m.left(bosluk), bugun);
    // A bad date, or a date with no time, is returned as read, with an invalid saat.
    if (!t.gecerli() || bosluk < 0)
        return t;
    const TarihOkumasi s = SaatMetniOku(m.mid(bosluk + 1));
    // A readable date with an unreadable time makes the whole text Gecersiz rather than silently
    // dropping the time.
    if (!s.gecerli())
        return gecersiz();
    t.saat = s.saat;
    return t;
}

QString GecersizTarihMesaji(const QString& metin, bool saatli)
{
    const QString ornek = saatli ? QStringLiteral("Tarihi gün.ay.yıl, ardından bir boşluk ve saati saat:dakika "
                                                  "olarak yazınız: 13.12.2026 14:30")
                                 : QStringLiteral("Tarihi gün.ay.yıl olarak yazınız: 13.12.2026, 13122026 "
                                                  "veya 1.3.26");
    return QStringLiteral("\"%1\" geçerli bir tarih değil.\r\n").arg(metin.trimmed()) + ornek;
}

QString GecersizSaatMesaji(const QString& metin)
{
    return QStringLiteral("\"%1\" geçerli bir saat değil.\r\nSaati saat:dakika olarak yazınız: 14:30, 14.30 "
                          "veya 1430").arg(metin.trimmed());
}

/*
 * Formats doubles through a pattern language and parses such numbers back, in the Turkish style: a
 * ',' in a pattern asks for grouping and prints '.', while a '.' marks the decimal point and
 * prints ','. SayiBicimle picks one of up to three ';'-separated sections (positive, negative,
 * zero), incele measures its placeholders, yuvarla rounds the value as decimal text to that
 * section's places, and bicimle walks the section again to place digits and literal text. SayiCoz
 * reads the same separators in the other direction and rejects anything else.
 */
#include "SayiDesen.h"

#include <QStringList>
#include <charconv>
#include <cmath>

namespace {

// |value| as decimal digits: integer part without leading zeros ("" for
// zero) and fraction digits.
struct OndalikMetin
{
    QString tam;
    QString kesir;
    // True when every digit is '0', for example tam "" and kesir "00" after 0.001 is rounded to
    // two places.
    bool sifir() const
    {
        for (const QChar c : tam + kesir)
            if (c != u'0')
                return false;
        return true;
    }
};

// The shortest decimal text that reads back as |deger|, rounded half away
// from zero to `basamak` decimals. Working on the text (not on the binary
// value) is what makes 2.675 round up like the user expects.
OndalikMetin yuvarla(double deger, int basamak)
{
    OndalikMetin o;
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, as
    // one digit, an optional fraction and an exponent, for example 2.675 as "2.675e+00".
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(deger), std::chars_format::scientific);
    const QString bilimsel = QString::fromLatin1(buf, int(r.ptr - buf));  // "d.ddde+XX"
    const qsizetype e = bilimsel.indexOf(u'e');
    QString rakam = bilimsel.left(e);
    rakam.remove(u'.');
    const int us = bilimsel.mid(e + 1).toInt();
    // Examples: 0.00123 is "1.23e-03", digits "123", us -3, nokta -2, so the fraction gets two
    // leading zeros, "00123". 1200 is "1.2e+03", nokta 4, so tam is "1200".
    const int nokta = us + 1;  // digits before the decimal point
    if (nokta <= 0) {
        o.kesir = QString(-nokta, u'0') + rakam;
    } else if (nokta >= rakam.size()) {
        o.tam = rakam + QString(nokta - rakam.size(), u'0');
    } else {
        o.tam = rakam.left(nokta);
        o.kesir = rakam.mid(nokta);
    }

    // Worked example: 2.675 at two decimals has kesir "675"; the third digit '5' rounds up, "267"
    // becomes "268", which is split back into "2" and "68".
    if (o.kesir.size() > basamak) {
        const bool yukari = o.kesir.at(basamak) >= u'5';
        o.kesir.truncate(basamak);
        if (yukari) {
            QString s = o.tam + o.kesir;
            qsizetype i = s.size() - 1;
            // The carry runs leftwards through tam as well: for 9.996 the digits "999" all become
            // zeros and a '1' is prepended, giving tam "10" and kesir "00". With zero decimals and
            // an empty tam, 0.5 yields "1".
            for (; i >= 0; --i) {
                if (s[i] == u'9') {
                    s[i] = u'0';
                } else {
                    s[i] = QChar(char16_t(s[i].unicode() + 1));
                    break;
                }
            }
            if (i < 0)
                s.prepend(u'1');
            o.tam = s.left(s.size() - basamak);
            o.kesir = s.right(basamak);
        }
    }
    // Only zero ("0e+00") leaves a leading '0' in tam; removing it makes tam empty, as the struct
    // describes.
    qsizetype bas = 0;
    while (bas < o.tam.size() && o.tam.at(bas) == u'0')
        ++bas;
    o.tam.remove(0, bas);
    return o;
}

// Splits at ';' outside quoted text.
QStringList bolumler(const QString& desen)
{
    // The quote characters stay in each part so later passes still recognise quoted text. There is
    // always at least one part, and an empty section stays an empty string.
    QStringList out;
    QString cur;
    QChar tirnak;
    for (const QChar c : desen) {
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (c == u'"' || c == u'\'') {
            tirnak = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

struct BolumBilgisi
{
    int tamYer = 0;       // digit placeholders before the decimal point
    int enAzTam = 0;      // integer digits always shown
    int enCokKesir = 0;   // digit placeholders after the decimal point
    int enAzKesir = 0;    // decimals always shown
    bool gruplu = false;  // ',' before the decimal point
    bool noktaVar = false;
};

BolumBilgisi incele(const QString& bolum)
{
    BolumBilgisi b;
    QChar tirnak;
    // In "#,##0.00", tamYer is 4 and the first '0' is the fourth placeholder, so enAzTam is 1.
    // enAzKesir marks the last decimal '0', so "0.0#" shows at least one decimal and at most two.
    int ilkSifir = -1;
    for (const QChar c : bolum) {
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            tirnak = c;
        } else if (c == u'.') {
            b.noktaVar = true;
        } else if (c == u'0' || c == u'#') {
            if (!b.noktaVar) {
                if (c == u'0' && ilkSifir < 0)
                    ilkSifir = b.tamYer;
                ++b.tamYer;
            } else {
                ++b.enCokKesir;
                if (c == u'0')
                    b.enAzKesir = b.enCokKesir;
            }
        } else if (c == u',' && !b.noktaVar) {
            // A ',' after the decimal point neither groups nor prints.
            b.gruplu = true;
        }
    }
    b.enAzTam = ilkSifir < 0 ? 0 : b.tamYer - ilkSifir;
    return b;
}

QString bicimle(const QString& bolum, const BolumBilgisi& b, const OndalikMetin& o, bool eksi)
{
    const QString& tam = o.tam;
    const int L = int(tam.size());
    // N can exceed the placeholders. The extra digits are printed before the first placeholder,
    // and enAzTam pads with leading zeros.
    const int N = std::max(L, b.enAzTam);  // integer positions to show
    auto tamRakam = [&](int konum, QString& out) {
        // konum counts from the ones digit. A '.' follows each digit whose position is a multiple
        // of three, so 1234567 prints "1.234.567".
        out += konum < L ? tam.at(L - 1 - konum) : QChar(u'0');
        if (b.gruplu && konum > 0 && konum % 3 == 0)
            out += u'.';
    };

    // The fraction is padded to the maximum, then trailing zeros are dropped down to the minimum:
    // with "0.0#", 2.5 shows "2,5" and 2 shows "2,0".
    QString kesir = o.kesir.leftJustified(b.enCokKesir, u'0');
    while (kesir.size() > b.enAzKesir && kesir.endsWith(u'0'))
        kesir.chop(1);

    QString out;
    // The sign goes before everything, literal text included.
    if (eksi)
        out += u'-';
    QChar tirnak;
    bool noktayaGelindi = false;
    int tamSira = 0;    // integer placeholders seen
    int kesirSira = 0;  // decimal placeholders seen
    for (const QChar c : bolum) {
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            tirnak = c;
        } else if (c == u'0' || c == u'#') {
            if (!noktayaGelindi) {
                // Trace of "#,##0.00" with 1234567.891: the first placeholder has konum 3, so
                // digits 6 to 4 print as "1.23", then "4." and "567"; the fraction adds ",89".
                const int konum = b.tamYer - 1 - tamSira;
                if (tamSira == 0)  // digits beyond the placeholders go in front
                    for (int k = N - 1; k > konum; --k)
                        tamRakam(k, out);
                if (konum < N)
                    tamRakam(konum, out);
                ++tamSira;
            } else {
                if (kesirSira < kesir.size()) {
                    // With "0.##", a whole number prints no comma at all, because its fraction was
                    // chopped to empty.
                    if (kesirSira == 0)
                        out += u',';  // only when a decimal follows
                    out += kesir.at(kesirSira);
                }
                ++kesirSira;
            }
        } else if (c == u'.') {
            // A pattern with no integer placeholders, such as ".00", prints the integer digits at
            // the point: 12.5 gives "12,50", and 0.5 gives ",50".
            if (!noktayaGelindi && b.tamYer == 0)  // ".00": the integer digits still show
                for (int k = N - 1; k >= 0; --k)
                    tamRakam(k, out);
            noktayaGelindi = true;
        } else if (c == u',') {
            // grouping flag, not printed
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString SayiBicimle(const QString& desen, double deger)
{
    if (std::isnan(deger))
        return QStringLiteral("NAN");
    if (std::isinf(deger))
        return deger < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // An empty pattern gives up to 15 significant digits, with only the decimal point changed to a
    // comma and no grouping.
    if (desen.isEmpty()) {
        QString s = QString::number(deger, 'g', 15);
        s.replace(u'.', u',');
        return s;
    }

    const QStringList b = bolumler(desen);
    const bool eksi = deger < 0;
    // A negative value takes the second section only when it is present and not empty. That
    // section supplies its own sign text, so no '-' is added; a negative value formatted by the
    // first section gets a '-'.
    const bool eksiBolumu = eksi && b.size() > 1 && !b.at(1).isEmpty();
    QString bolum = eksiBolumu ? b.at(1) : b.at(0);
    BolumBilgisi bilgi = incele(bolum);
    // Rounding uses the chosen section's decimal places, so sections with different placeholders
    // round differently.
    OndalikMetin o = yuvarla(deger, bilgi.enCokKesir);
    if (!o.sifir())
        return bicimle(bolum, bilgi, o, eksi && !eksiBolumu);

    // Zero after rounding: never "-0,00".
    bolum = (b.size() > 2 && !b.at(2).isEmpty()) ? b.at(2) : b.at(0);
    bilgi = incele(bolum);
    return bicimle(bolum, bilgi, OndalikMetin{}, false);
}

double SayiCoz(const QString& metin, bool* ok)
{
    // ok is optional; every early return leaves it false and returns 0.
    if (ok)
        *ok = false;
    const QString s = metin.trimmed();
    qsizetype i = 0;
    QByteArray sayi;
    // A '+' is read but not copied, because from_chars accepts no leading '+'.
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
        if (s.at(i) == u'-')
            sayi += '-';
        ++i;
    }

    // Integer part with optional thousands dots.
    int rakamSayisi = 0;
    int grup = 0;        // digits in the current group
    bool noktali = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c >= u'0' && c <= u'9') {
            sayi += char(c.unicode());
            ++rakamSayisi;
            ++grup;
            if (noktali && grup > 3)
                return 0;
        } else if (c == u'.') {
            // The first group may have one to three digits, and each group after a dot exactly
            // three: "1.234.567" passes, while "12.34", "1234.567" and "1..2" give 0.
            if (grup == 0 || (noktali ? grup != 3 : grup > 3))
                return 0;
            noktali = true;
            grup = 0;
        } else {
            break;
        }
    }
    if (noktali && grup != 3)
        return 0;

    // The decimal comma becomes '.' for from_chars; only digits may follow it.
    if (i < s.size() && s.at(i) == u',') {
        sayi += '.';
        for (++i; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c < u'0' || c > u'9')
                return 0;
            sayi += char(c.unicode());
            ++rakamSayisi;
        }
    }
    // Catches any other trailing character, as in "12a", and a sign with no digits.
    if (i != s.size() || rakamSayisi == 0)
        return 0;

    double d = 0;
    const auto r = std::from_chars(sayi.constData(), sayi.constData() + sayi.size(), d);
    // A digit string too large for a double fails here rather than becoming infinity.
    if (r.ec != std::errc() || !std::isfinite(d))
        return 0;
    if (ok)
        *ok = true;
    return d;
}

/*
 * Text helpers that do not depend on the machine's locale. They upper-case Turkish letters and
 * filter the keys typed into a user name. They write doubles and strings as SQL literal text,
 * using firebirdDuzYazabilir to choose between plain and exponent form. They also find the first
 * character that code page 1254 cannot hold and build a message that names it with its U+ code.
 */
#include "TurkceMetin.h"

#include "Cp1254.h"

#include <QLocale>
#include <cmath>

QChar TurkceBuyukHarf(QChar harf)
{
    const char16_t c = harf.unicode();
    // ASCII letters shift by the fixed distance between the cases, except i, which becomes dotted
    // İ rather than I.
    if (c >= u'a' && c <= u'z')
        return c == u'i' ? QChar(u'İ') : QChar(char16_t(c - u'a' + u'A'));
    switch (c) {
    case u'ı': return QChar(u'I');
    case u'ç': return QChar(u'Ç');
    case u'ğ': return QChar(u'Ğ');
    case u'ö': return QChar(u'Ö');
    case u'ş': return QChar(u'Ş');
    case u'ü': return QChar(u'Ü');
    default: return harf;
    }
}

QString TurkceBuyuk(const QString& metin)
{
    QString s = metin;
    for (QChar& c : s)
        c = TurkceBuyukHarf(c);
    return s;
}

QChar KullaniciAdiHarfi(QChar harf)
{
    const char16_t c = harf.unicode();
    // 0x08 is Backspace; it and the characters already allowed come back unchanged.
    if (c == 0x08 || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
        return harf;
    if (c >= u'a' && c <= u'z')
        return QChar(char16_t(c - u'a' + u'A'));
    switch (c) {
    case u'Ç': case u'ç': return QChar(u'C');
    case u'Ğ': case u'ğ': return QChar(u'G');
    case u'Ö': case u'ö': return QChar(u'O');
    case u'Ü': case u'ü': return QChar(u'U');
    case u'İ': case u'ı': return QChar(u'I');
    case u'Ş': case u'ş': return QChar(u'S');
    default: return QChar(0);
    }
}

namespace {

// Firebird reads a plain literal as an exact number (a 64-bit integer with a
// scale of at most 18); with more digits it misreads or rejects it.
bool firebirdDuzYazabilir(const QString& duz)
{
    int basamak = 0;
    int ondalik = 0;
    bool noktadanSonra = false;
    bool anlamli = false;
    // Leading zeros before the point are not counted, but every digit after it is: "0.001" gives 3
    // digits and 3 decimals, "120.5" gives 4 and 1.
    for (const QChar c : duz) {
        if (c == u'.') {
            noktadanSonra = true;
        } else if (c.isDigit()) {
            if (noktadanSonra)
                ++ondalik;
            if (c != u'0' || anlamli || noktadanSonra) {
                anlamli = true;
                ++basamak;
            }
        }
    }
    return basamak <= 18 && ondalik <= 18;
}

}  // namespace

QString SqlSayi(double sayi)
{
    // A number that is not finite has no SQL literal; NULL keeps the statement
    // valid without inventing an amount.
    if (!std::isfinite(sayi))
        return QStringLiteral("NULL");
    if (sayi == 0)
        return QStringLiteral("0");  // also for -0
    // QString::number is locale independent: '.' and no grouping, always.
    const QString duz = QString::number(sayi, 'f', QLocale::FloatingPointShortest);
    // Example: 1e20 has 21 digits in plain form and so takes exponent form, and 1e-20 has 20
    // decimals and does too; 1234.5 stays plain.
    if (firebirdDuzYazabilir(duz))
        return duz;
    return QString::number(sayi, 'e', QLocale::FloatingPointShortest);
}

QString SqlMetni(const QString& metin)
{
    QString sonuc = metin;
    // O'Brien becomes O''Brien; the surrounding quotes are left to the caller.
    return sonuc.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString KodSayfasiDisiKarakter(const QString& metin)
{
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        // A well-formed surrogate pair is one character and is returned whole; an unpaired
        // surrogate is returned alone as not storable.
        if (c.isHighSurrogate() && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate())
            return metin.mid(i, 2);
        if (c.isSurrogate() || !Cp1254::canEncode(c))
            return QString(c);
    }
    return {};
}

QString KodSayfasiDisiMesaji(const QString& karakter, const QString& alan)
{
    // The code point: a pair combines into one value above the basic plane, a single unit gives
    // its own code, and empty text gives 0.
    const uint kod = karakter.size() == 2 ? QChar::surrogateToUcs4(karakter.at(0), karakter.at(1))
                                          : (karakter.isEmpty() ? 0u : karakter.at(0).unicode());
    const QString ad =
        QStringLiteral("\"%1\" (U+%2)").arg(karakter, QString::number(kod, 16).toUpper().rightJustified(4, u'0'));
    // When a field name is given, the message names the field as well as the character.
    return alan.isEmpty()
               ? QStringLiteral("%1 karakteri kullanılamaz: program yalnızca Türkçe (1254) karakter kümesindeki "
                                "karakterleri saklayabilir.").arg(ad)
               : QStringLiteral("%1 alanındaki %2 karakteri kullanılamaz: program yalnızca Türkçe (1254) karakter "
                                "kümesindeki karakterleri saklayabilir.").arg(alan, ad);
}

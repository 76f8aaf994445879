/*
 * Implements the calculator as a small state machine over text. sayi_ holds the number being
 * typed, with a comma as decimal mark; onceki_ holds the left operand and islem_ the pending
 * operation. An operation key moves durum_ to IslemBasildi, so the next edit key starts a fresh
 * number. A division by zero, a negative root or an overflowing result moves it to Hata, which
 * only esc or sifirla leave. Arithmetic is done on doubles through deger and metin, and each
 * finished operation adds a line to serit_.
 */
#include "tools/HesapMakinesi.h"

#include <QLocale>

#include <cmath>

QString HesapGosterimi(const QString& sayi)
{
    const qsizetype virgulYeri = sayi.indexOf(QLatin1Char(','));
    QString tam = virgulYeri < 0 ? sayi : sayi.left(virgulYeri);
    const QString kesir = virgulYeri < 0 ? QString() : sayi.mid(virgulYeri);
    QString isaret;
    if (tam.startsWith(QLatin1Char('-'))) {
        isaret = QStringLiteral("-");
        tam.remove(0, 1);
    }
    // An exponent number ("1,2E+20") is shown as it is.
    if (sayi.contains(QLatin1Char('E')))
        return sayi;
    // Inserting from the right keeps the earlier positions valid, and i > 0 prevents a leading
    // dot: "-1234567,89" becomes "-1.234.567,89".
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
        tam.insert(i, QLatin1Char('.'));
    return isaret + tam + kesir;
}

QString THesapMakinesi::gosterim() const
{
    return durum_ == Hata ? QStringLiteral("Hata") : HesapGosterimi(sayi_);
}

double THesapMakinesi::deger(const QString& sayi)
{
    QString s = sayi;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    // A number typed up to its comma, such as "12,", reads as 12.
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s.toDouble();
}

QString THesapMakinesi::metin(double deger)
{
    // This empty text is the overflow signal that islem turns into the error state.
    if (!std::isfinite(deger))
        return {};
    if (deger == 0)
        return QStringLiteral("0");
    const QLocale c = QLocale::c();
    // As many decimals as fit in the display, trailing zeros dropped.
    QString tam = c.toString(std::trunc(std::fabs(deger)), 'f', 0);
    const int isaret = deger < 0 ? 1 : 0;
    QString s;
    // Example: pi has the integer part "3", so 13 decimals fit: "3,1415926535898".
    if (tam.size() + isaret <= EnUzunSayi) {
        const int ondalik = std::max(0, EnUzunSayi - isaret - int(tam.size()) - 1);
        s = c.toString(deger, 'f', ondalik);
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
        // Rounding may have carried into one more integer digit.
        if (s.size() > EnUzunSayi)
            s = c.toString(deger, 'f', 0);
        // A value too small for the decimals is written with an exponent.
        if (s == QLatin1String("0") || s == QLatin1String("-0"))
            s.clear();
    }
    if (s.isEmpty() || s.size() > EnUzunSayi) {
        // Exponent form: mantissa digits as many as fit beside "E+nn".
        for (int hane = EnUzunSayi - 6 - isaret; hane > 0; --hane) {
            s = c.toString(deger, 'E', hane);
            // "1.2300000E+20" -> "1.23E+20"
            const qsizetype e = s.indexOf(QLatin1Char('E'));
            QString m = s.left(e);
            QString us = s.mid(e);
            if (m.contains(QLatin1Char('.'))) {
                while (m.endsWith(QLatin1Char('0')))
                    m.chop(1);
                if (m.endsWith(QLatin1Char('.')))
                    m.chop(1);
            }
            s = m + us;
            if (s.size() <= EnUzunSayi)
                break;
        }
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

void THesapMakinesi::yeniSayiyaBasla()
{
    // Only the first edit after an operation key replaces the shown result with "0"; later keys
    // extend the new number.
    if (durum_ == IslemBasildi) {
        durum_ = Yaziliyor;
        sayi_ = QStringLiteral("0");
    }
}

void THesapMakinesi::hataVer()
{
    durum_ = Hata;
    sayi_ = QStringLiteral("0");
}

void THesapMakinesi::rakam(int r)
{
    if (durum_ == Hata || r < 0 || r > 9)
        return;
    yeniSayiyaBasla();
    // A number shown in exponent form takes no more digits.
    if (sayi_.contains(QLatin1Char('E')))
        return;
    if (sayi_ == QLatin1String("0"))
        sayi_ = QString::number(r);
    else if (sayi_.size() < EnUzunSayi)
        sayi_ += QString::number(r);
}

void THesapMakinesi::virgul()
{
    if (durum_ == Hata)
        return;
    yeniSayiyaBasla();
    if (!sayi_.contains(QLatin1Char(',')) && !sayi_.contains(QLatin1Char('E')) && sayi_.size() < EnUzunSayi)
        sayi_ += QLatin1Char(',');
}

void THesapMakinesi::geriSil()
{
    if (durum_ == Hata)
        return;
    yeniSayiyaBasla();
    // "-5" goes straight to "0" instead of leaving a lone minus sign.
    if (sayi_.size() <= 1 || (sayi_.size() == 2 && sayi_.startsWith(QLatin1Char('-'))))
        sayi_ = QStringLiteral("0");
    else
        sayi_.chop(1);
}

void THesapMakinesi::karekok()
{
    if (durum_ == Hata)
        return;
    const double d = deger(sayi_);
    // The root of a negative number has no value here: the same error as a division by zero.
    if (d < 0) {
        hataVer();
        return;
    }
    sayi_ = metin(std::sqrt(d));
}

bool THesapMakinesi::islem(QChar tus)
{
    static const QString islemler = QStringLiteral("=+-*/%");
    if (durum_ == Hata || !islemler.contains(tus))
        return false;
    // Pressing another operation key right after one only replaces the pending operation; nothing
    // is computed.
    if (durum_ == IslemBasildi) {
        islem_ = tus;
        return false;
    }
    durum_ = IslemBasildi;
    // Percent rescales the current number against the pending operation before it is applied. With
    // 200 + 10 %, 10*200/100 gives 20 and the sum is 220. With 200 * 10 %, the 10 becomes 0,1 and
    // the product is 20.
    if (tus == QLatin1Char('%')) {
        if (islem_ == QLatin1Char('*') || islem_ == QLatin1Char('/'))
            sayi_ = metin(deger(sayi_) / 100);
        else if (islem_ == QLatin1Char('+') || islem_ == QLatin1Char('-'))
            sayi_ = metin(deger(sayi_) * deger(onceki_) / 100);
    }
    // With '=' or '%' pending, nothing is computed and the current number simply becomes onceki_:
    // after "5 =", typing "7 +" starts over with 7 as the left operand.
    if (islem_ == QLatin1Char('+') || islem_ == QLatin1Char('-') || islem_ == QLatin1Char('*')
        || islem_ == QLatin1Char('/')) {
        const double a = deger(onceki_);
        const double b = deger(sayi_);
        if (islem_ == QLatin1Char('/') && b == 0) {
            hataVer();
            islem_ = QChar();
            return false;
        }
        double sonuc = 0;
        switch (islem_.unicode()) {
        case '+': sonuc = a + b; break;
        case '-': sonuc = a - b; break;
        case '*': sonuc = a * b; break;
        default: sonuc = a / b; break;
        }
        const QString sonucMetni = metin(sonuc);
        if (sonucMetni.isEmpty()) {  // beyond what a double holds
            hataVer();
            islem_ = QChar();
            return false;
        }
        // Example of a tape line: "1.000 + 2 = 1.002".
        serit_ << HesapGosterimi(onceki_) + QLatin1Char(' ') + islem_ + QLatin1Char(' ') + HesapGosterimi(sayi_)
                      + QStringLiteral(" = ") + HesapGosterimi(sonucMetni);
        sayi_ = sonucMetni;
    }
    onceki_ = sayi_;
    islem_ = tus;
    return true;
}

void THesapMakinesi::sil()
{
    if (durum_ == Hata)
        return;
    // The pending operation and onceki_ are kept, so only the right operand has to be retyped.
    sayi_ = QStringLiteral("0");
}

void THesapMakinesi::sifirla()
{
    durum_ = Yaziliyor;
    islem_ = QChar();
    sayi_ = QStringLiteral("0");
    onceki_ = QStringLiteral("0");
    serit_.clear();
}

bool THesapMakinesi::esc()
{
    if (durum_ != Hata && sayi_ == QLatin1String("0"))
        return true;
    sifirla();
    return false;
}

void THesapMakinesi::hafizayaEkle()
{
    if (durum_ == Hata)
        return;
    // hafizaVar_ stays true even when the memory adds back up to 0; only hafizayiSil turns the
    // indicator off.
    hafiza_ += deger(sayi_);
    hafizaVar_ = true;
}

void THesapMakinesi::hafizadanCikar()
{
    if (durum_ == Hata)
        return;
    hafiza_ -= deger(sayi_);
    hafizaVar_ = true;
}

void THesapMakinesi::hafizayiGetir()
{
    if (durum_ == Hata)
        return;
    sayi_ = metin(hafiza_);
    // Leaving IslemBasildi keeps the recalled value from being replaced by "0" on the next key.
    if (durum_ == IslemBasildi)
        durum_ = Yaziliyor;
}

void THesapMakinesi::hafizayiSil()
{
    hafiza_ = 0;
    hafizaVar_ = false;
}

#pragma once
// The pocket calculator's arithmetic, without a window: the number being
// typed, the pending operation, the memory and the tape of finished
// operations. The window (TOvCalcMainF) turns keys and buttons into these calls.

#include <QString>
#include <QStringList>

// "1234567" -> "1.234.567": dots between groups of three digits of the part
// before the comma (the sign is not a digit); the part after it is kept.
QString HesapGosterimi(const QString& sayi);

class THesapMakinesi {
public:
    enum Durum { Yaziliyor = 0, IslemBasildi = 1, Hata = 2 };
    // The longest number the display keeps.
    static constexpr int EnUzunSayi = 15;

    const QString& sayi() const { return sayi_; }        // current number, "," as decimal mark
    QString gosterim() const;                              // the display: the number in display form, or "Hata"
    const QString& onceki() const { return onceki_; }
    QChar bekleyenIslem() const { return islem_; }         // 0, '+', '-', '*', '/', '%' or '=' (Enter)
    Durum durum() const { return durum_; }
    double hafiza() const { return hafiza_; }
    bool hafizaGosteriliyor() const { return hafizaVar_; } // "Memory" shown
    const QStringList& serit() const { return serit_; }

    // Keys. Every call is ignored in the error state except esc().
    void rakam(int r);
    void virgul();
    void geriSil();
    void karekok();
    // Enter ('='), '+', '-', '*', '/', '%'. True when the operation finished
    // (the current number is the one to copy to the clipboard).
    bool islem(QChar tus);
    void sil();        // Delete: the current number becomes "0"
    void sifirla();    // Shift+Delete: everything back to the start, the tape emptied
    // Esc: resets when the display is not "0"; true when it was "0" (close the window).
    bool esc();
    void hafizayaEkle();     // Ctrl + keypad "+"
    void hafizadanCikar();   // Ctrl + keypad "-"
    void hafizayiGetir();    // Ctrl+G
    void hafizayiSil();      // Ctrl+D

    // The number's value ("1,5" -> 1.5) and the number text of a value, at
    // most EnUzunSayi characters (long fractions are rounded to fit, values
    // too large for that are written with an exponent, "1,2345678901E+20").
    static double deger(const QString& sayi);
    static QString metin(double deger);

private:
    void yeniSayiyaBasla();
    void hataVer();

    QString sayi_ = QStringLiteral("0");
    QString onceki_ = QStringLiteral("0");
    QChar islem_;
    Durum durum_ = Yaziliyor;
    double hafiza_ = 0;
    bool hafizaVar_ = false;
    QStringList serit_;
};

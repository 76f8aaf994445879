#pragma once
// Expressions of report items, evaluated by Qt's JavaScript engine: the
// fields of the row being printed are variables ("TUTAR * 2", "ADI + ' ' +
// SOYADI"), every dataset of the report is an object ("FATURA.TOPLAM"), and
// SUM, COUNT, AVG, MIN and MAX total their argument over the rows printed
// since the item was last reset.

#include <QJSEngine>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class DatasetBase;

class RaporIfadesi {
public:
    enum class Toplama { Sum, Count, Avg, Min, Max };
    struct Toplam {
        Toplama tur = Toplama::Sum;
        QString ic;  // the argument, itself an expression
        double toplam = 0, enAz = 0, enCok = 0;
        int adet = 0;
        double deger() const;
    };

    explicit RaporIfadesi(const QString& metin);
    const QString& govde() const { return govde_; }  // with the totals replaced by __t[i]
    bool toplamVar() const { return !toplamlar_.empty(); }
    std::vector<Toplam>& toplamlar() { return toplamlar_; }
    const std::vector<Toplam>& toplamlar() const { return toplamlar_; }
    void sifirla();

private:
    QString govde_;
    std::vector<Toplam> toplamlar_;
};

class IfadeMotoru {
public:
    IfadeMotoru();
    ~IfadeMotoru();

    // The row of `ds` becomes the bare variables (the band's dataset);
    // nullptr leaves them as they are.
    void satirAyarla(const DatasetBase* ds);
    // The dataset is reachable as an object of its name.
    void veriSetiAyarla(const QString& ad, const DatasetBase* ds);

    // Adds the current row to every total of the expression.
    void biriktir(RaporIfadesi& ifade);
    // The value of the expression, or an invalid QVariant with `hata` set.
    QVariant hesapla(const RaporIfadesi& ifade, QString* hata = nullptr);
    // The value as printed: numbers through the mask (the engine's default
    // mask when the item has none), dates as dd.MM.yyyy.
    static QString metin(const QVariant& v, const QString& maske);

private:
    QJSValue degerYap(const QVariant& v, bool sayisal);
    QJSValue satirNesnesi(const DatasetBase* ds);
    QJSValue calistir(const QString& kod, QString* hata);

    QJSEngine motor_;
    QStringList bagliAdlar_;  // the bare variables set from the last row
};

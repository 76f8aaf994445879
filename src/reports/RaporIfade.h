#pragma once
// Expressions of report items, evaluated by Qt's JavaScript engine: the
// fields of the row being printed are variables ("TUTAR * 2", "ADI + ' ' +
// SOYADI"), every dataset of the report is an object ("FATURA.TOPLAM"), and
// SUM, COUNT, AVG, MIN and MAX total their argument over the rows printed
// since the item was last reset; TOPLAMLAR(amount, key) totals the amount per
// key (per currency) and prints one line per key. BICIM(number, mask) and
// PARA(number[, currency]) format numbers as the program shows them.
//
// An expression runs under a watchdog: one that runs longer than the time
// limit is interrupted, prints "ERROR" from then on, and is reported once.

#include <QJSEngine>
#include <QString>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

class DatasetBase;

class RaporIfadesi {
public:
    enum class Toplama { Sum, Count, Avg, Min, Max, Gruplu };
    struct Toplam {
        Toplama tur = Toplama::Sum;
        QString ic;  // the argument, itself an expression
        QString anahtar;  // TOPLAMLAR: the expression whose value groups the amounts
        std::vector<std::pair<QString, double>> gruplar;  // in the order the keys came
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

// How long one evaluation may run before the watchdog interrupts it.
inline constexpr int IfadeSureSiniriMs = 2000;

class IfadeMotoru {
public:
    explicit IfadeMotoru(int sureSiniriMs = IfadeSureSiniriMs);
    ~IfadeMotoru();
    IfadeMotoru(const IfadeMotoru&) = delete;
    IfadeMotoru& operator=(const IfadeMotoru&) = delete;

    // The currency PARA() writes when it is given none.
    void paraBirimiAyarla(const QString& birim) { paraBirimi_ = birim; }
    // The expressions the watchdog interrupted (each once), in order.
    const QStringList& kesilenler() const { return kesilenler_; }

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

    void bekle();  // the watchdog thread

    QJSEngine motor_;
    QStringList bagliAdlar_;  // the bare variables set from the last row
    QString paraBirimi_ = QStringLiteral("TL");
    QStringList kesilenler_;

    // Watchdog: while `calisiyor_`, an evaluation that passes `son_` is interrupted.
    const std::chrono::milliseconds sure_;
    std::mutex kilit_;
    std::condition_variable uyandir_;
    std::thread bekci_;
    bool calisiyor_ = false, bitti_ = false, kesildi_ = false;
    quint64 nesil_ = 0;
    std::chrono::steady_clock::time_point son_;
};

// A number through a mask (",0.00"), for items and for BICIM() in expressions.
QString IfadeSayiBicimi(double deger, const QString& maske);

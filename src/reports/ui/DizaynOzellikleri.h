#pragma once
// The designer's property list: two columns, caption and value, one row per
// property every selected object has. It only shows rows and hands typed or
// chosen values to the row's own apply function; the rows themselves (what
// they read from and write into the design) are made by the designer window.

#include <QTableWidget>

#include <functional>
#include <vector>

struct DizaynOzelligi {
    enum class Tur { Metin, Sayi, Tamsayi, Secim, Dugme };
    QString baslik;
    Tur tur = Tur::Metin;
    QString deger;
    QStringList secenekler;                        // Secim
    std::function<void(const QString&)> uygula = {};    // Metin, Sayi, Tamsayi, Secim
    std::function<void()> ac = {};                    // Dugme ("...")
};

class TDizaynOzellikListesi : public QTableWidget {
    Q_OBJECT
public:
    explicit TDizaynOzellikListesi(QWidget* ebeveyn = nullptr);

    void goster(std::vector<DizaynOzelligi> satirlar);
    QStringList basliklar() const;
    int satir(const QString& baslik) const;
    QString deger(const QString& baslik) const;
    QWidget* duzenleyici(const QString& baslik) const;
    // What typing a value and Enter (or choosing it from the list) does.
    bool ayarla(const QString& baslik, const QString& deger);
    // What the row's "..." button does.
    bool ac(const QString& baslik);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    std::vector<DizaynOzelligi> satirlar_;
};

// Lengths as the list shows them: four decimals with thousands (",0.0000"),
// whole numbers on text pages; and the typed text read back (either decimal mark).
QString OzellikSayisi(double v, bool tamsayi);
bool OzellikSayisiOku(const QString& metin, double& v);

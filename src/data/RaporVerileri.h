#pragma once
// What the report engine asks the main window: datasets by data name and
// parameters by name, answered by the windows that are open (each registers
// its datasets while it exists).

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DatasetBase;

// The tooth-chart prefix of the tooth-note list ("" Dentin, "CEKIM" Metal,
// "ISKELET" İskelet, "DIS" Diş), set by the menu before the list opens.
QString& DisAciklamaOnEki();
// The list title for a prefix ("Dentin Diş Açıklama Listesi" ...).
QString DisAciklamaBasligi(const QString& onEk);

class TRaporVerileri {
public:
    using VeriSaglayici = std::function<DatasetBase*()>;
    using MetinSaglayici = std::function<QString()>;

    // A window registers a data name while it is open; the registration goes
    // with `sahip`. The last registration of a name wins (the window opened
    // last is the one in front).
    void veriKaydet(const QString& ad, QObject* sahip, VeriSaglayici saglayici);
    // The open list window's date-range filter as shown ("ILKTARIH", "SONTARIH").
    void parametreKaydet(const QString& ad, QObject* sahip, MetinSaglayici saglayici);
    // The settings row ("AYAR"), there for the whole run.
    void ayarKaydet(DatasetBase* ayar) { ayar_ = ayar; }

    // nullptr when no open window has the name.
    DatasetBase* OvRaporGetDataSet(const QString& ad) const;
    // ". ." for a date that no open window gives; the tooth-note title for
    // "DISACIKLAMA"; empty for an unknown name.
    QString OvRaporGetParam(const QString& ad) const;

private:
    template <class T>
    struct Kayit {
        QString ad;
        QPointer<QObject> sahip;
        T saglayici;
    };
    QList<Kayit<VeriSaglayici>> veriler_;
    QList<Kayit<MetinSaglayici>> parametreler_;
    DatasetBase* ayar_ = nullptr;
};

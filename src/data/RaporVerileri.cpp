/*
 * Answers the report engine's requests for datasets and parameters from registrations that open
 * windows make, keyed by upper-cased name. Registering drops entries whose owner object has been
 * destroyed (the QPointer turns null). Lookups walk each list from the end, so the latest live
 * registration of a name wins. "AYAR" and "DISACIKLAMA" are answered before any list is consulted.
 */
#include "data/RaporVerileri.h"

#include <utility>

QString& DisAciklamaOnEki()
{
    // A function-local static shared by every caller: it is written through the returned reference
    // and read by OvRaporGetParam.
    static QString onEk;
    return onEk;
}

QString DisAciklamaBasligi(const QString& onEk)
{
    if (onEk == QLatin1String("CEKIM"))
        return QStringLiteral("Metal Diş Açıklama Listesi");
    if (onEk == QLatin1String("ISKELET"))
        return QStringLiteral("İskelet Diş Açıklama Listesi");
    if (onEk == QLatin1String("DIS"))
        return QStringLiteral("Diş Diş Açıklama Listesi");
    // Any prefix not matched above gets the Dentin title.
    return QStringLiteral("Dentin Diş Açıklama Listesi");
}

void TRaporVerileri::veriKaydet(const QString& ad, QObject* sahip, VeriSaglayici saglayici)
{
    // Dead entries are purged only on registration, so they may linger until the next call; that
    // is why the lookups also check sahip.
    veriler_.removeIf([](const auto& k) { return !k.sahip; });
    veriler_ << Kayit<VeriSaglayici>{ad.toUpper(), sahip, std::move(saglayici)};
}

void TRaporVerileri::parametreKaydet(const QString& ad, QObject* sahip, MetinSaglayici saglayici)
{
    parametreler_.removeIf([](const auto& k) { return !k.sahip; });
    parametreler_ << Kayit<MetinSaglayici>{ad.toUpper(), sahip, std::move(saglayici)};
}

DatasetBase* TRaporVerileri::OvRaporGetDataSet(const QString& ad) const
{
    const QString buyuk = ad.toUpper();
    if (buyuk == QLatin1String("AYAR"))
        return ayar_;
    // A registration whose window has gone answers nothing.
    for (auto it = veriler_.crbegin(); it != veriler_.crend(); ++it)
        if (it->ad == buyuk && it->sahip)
            return it->saglayici();
    return nullptr;
}

QString TRaporVerileri::OvRaporGetParam(const QString& ad) const
{
    const QString buyuk = ad.toUpper();
    if (buyuk == QLatin1String("DISACIKLAMA"))
        return DisAciklamaBasligi(DisAciklamaOnEki());
    for (auto it = parametreler_.crbegin(); it != parametreler_.crend(); ++it)
        if (it->ad == buyuk && it->sahip) {
            const QString deger = it->saglayici();
            // A blank or whitespace-only value is reported as ". ." like a date that is not given.
            return deger.trimmed().isEmpty() ? QStringLiteral(". .") : deger;
        }
    // Reached only when no live registration supplies the name.
    if (buyuk == QLatin1String("ILKTARIH") || buyuk == QLatin1String("SONTARIH"))
        return QStringLiteral(". .");
    return {};
}

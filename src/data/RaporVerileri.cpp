#include "data/RaporVerileri.h"

#include "data/Dizinler.h"

#include <QStringList>

#include <utility>

namespace {

const QList<std::pair<QString, QString>>& raporAyarlari()
{
    static const QList<std::pair<QString, QString>> tablo{
        {QStringLiteral("F_CariF_ToolButtonYazdir"), QStringLiteral("cariliste.orp")},
        {QStringLiteral("F_IslemF_ToolButtonYazdir"), QStringLiteral("islemliste.orp")},
        {QStringLiteral("F_CariHrkF_ToolButtonYazdir"), QStringLiteral("carihr.orp")},
        {QStringLiteral("F_BakiyeF_ToolButtonYazdir"), QStringLiteral("bakiye.orp")},
        {QStringLiteral("F_KasaF_ToolButtonYazdir"), QStringLiteral("kasaraporu.orp")},
        {QStringLiteral("F_AltIslemF_ToolButtonYazdir"), QStringLiteral("altislem.orp")},
        {QStringLiteral("K_IslemF_ToolButtonYazdir"), QStringLiteral("islemkarti.orp")},
        {QStringLiteral("K_FaturaF_ToolButtonYazdir"), QStringLiteral("fatura.orp")},
        {QStringLiteral("F_FaturaF_ToolButtonYazdir"), QStringLiteral("FaturaList.orp")},
        {QStringLiteral("F_CariHrkAnaliziF_ToolButtonYazdir"), QStringLiteral("carihareketanaliz.orp")},
        {QStringLiteral("F_AltIslemF_ToolButtonYazdirStok"), QStringLiteral("IslemStok.orp")},
        {QStringLiteral("F_StokF_ToolButtonYazdir"), QStringLiteral("StokHareket.orp")},
        {QStringLiteral("F_AlisFaturasiF_ToolButtonYazdir"), QStringLiteral("StokAlisFaturaListesi.orp")},
        {QStringLiteral("K_FaturaF_ToolButtonYazdirStok"), QStringLiteral("StokAlisFaturasi.orp")},
        {QStringLiteral("F_ProvaRaporF_ToolButtonYazdir"), QStringLiteral("DisAciklama.orp")},
        {QStringLiteral("F_DeleteLogF_ToolButtonYazdir"), QStringLiteral("SilinenKayitLog.Orp")},
    };
    return tablo;
}

}  // namespace

QString VarsayilanRaporDosyasi(const QString& anahtar)
{
    for (const auto& [k, dosya] : raporAyarlari())
        if (k == anahtar)
            return DizaynDizini() + dosya;
    return {};
}

QString RaporAyarDosyasi(const QString& anahtar) { return IniDizini() + anahtar + QStringLiteral(".ini"); }

QStringList RaporAnahtarlari()
{
    QStringList s;
    for (const auto& satir : raporAyarlari())
        s << satir.first;
    return s;
}

QString& DisAciklamaOnEki()
{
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
    return QStringLiteral("Dentin Diş Açıklama Listesi");
}

void TRaporVerileri::veriKaydet(const QString& ad, QObject* sahip, VeriSaglayici saglayici)
{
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
            return deger.trimmed().isEmpty() ? QStringLiteral(". .") : deger;
        }
    if (buyuk == QLatin1String("ILKTARIH") || buyuk == QLatin1String("SONTARIH"))
        return QStringLiteral(". .");
    return {};
}

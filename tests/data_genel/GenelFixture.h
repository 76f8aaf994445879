#pragma once
// A fresh laboratory database per test, the shared data module on it, the
// scripted message service, and an observer: a second attachment that sees
// only what the module has committed (what another workstation would see).

#include "data/D_GenelU.h"
#include "data/MesajServisi.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include <QDate>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QVariant& v, std::ostream* os) { *os << v.toString().toStdString(); }
QT_END_NAMESPACE

class GenelTest : public ::testing::Test {
protected:
    GenelTest()
    {
        gozcuDb.attach(lab.dental());
        genel = yeniGenel();
    }

    std::unique_ptr<TD_Genel> yeniGenel()
    {
        auto g = std::make_unique<TD_Genel>([this] { return kim; });
        g->makinaAdi = [] { return QStringLiteral("LAB-PC1"); };
        g->Dental_DBBaglan(lab.dental());
        return g;
    }

    // First column of the first row, as another attachment sees it now.
    QVariant gozcu(const QString& sql, const QVariantList& parametreler = {})
    {
        fb::Transaction tr(gozcuDb);
        const QVariant v = fb::scalar(tr, sql, parametreler);
        tr.commit();
        return v;
    }
    qint64 sayi(const QString& tablo, const QString& kosul = QStringLiteral("1=1"))
    {
        return gozcu(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul)).toLongLong();
    }
    // Rows written and committed by "another program".
    void yaz(const QString& sql, const QVariantList& parametreler = {})
    {
        fb::Transaction tr(gozcuDb);
        fb::execSql(tr, sql, parametreler);
        tr.commit();
    }

    // An unrelated save that commits Dental_Tr: whatever was left pending
    // would become permanent here.
    void ilgisizKayit(TD_Genel& g)
    {
        g.Renk_Ds.open();
        g.Renk_Ds.append();
        g.Renk_Ds.field(QStringLiteral("RENK")).setValue(QStringLiteral("A%1").arg(++renkSayaci));
        g.Renk_Ds.post();
    }

    // A new account movement in the module's movement dataset, not yet saved.
    void yeniHareket(TD_Genel& g, const QString& tur, double tutar)
    {
        g.CariHr_Ds.open();
        g.CariHr_Ds.append();
        auto alan = [&](const char* ad) -> Field& { return g.CariHr_Ds.field(QLatin1String(ad)); };
        alan("BLCRKODU").setValue(7);
        alan("UNVANI").setValue(QStringLiteral("Gülüş Diş Kliniği"));
        alan("ADI_SOYADI").setValue(QStringLiteral("Ayşe Kaya"));
        alan("ISLEM_TURU").setValue(tur);
        alan("TUTAR_TURU").setValue(QStringLiteral("2"));
        alan("TUTARI").setValue(tutar);
        alan("PARABIRIMI").setValue(QStringLiteral("TL"));
        alan("TARIHI").setValue(QDate(2024, 3, 1));
        alan("EVRAK_NO").setValue(QStringLiteral("CH0001"));
        alan("OZEL_KODU").setValue(QStringLiteral("OK1"));
        alan("ACIKLAMA").setValue(QStringLiteral("Ahmet'ten tahsilat"));
    }

    kvtest::LabVeritabani lab;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi mesajKurulu{mesajlar};
    OturumKimligi kim{QStringLiteral("AHMET"), QStringLiteral("Ahmet"), QStringLiteral("Yılmaz")};
    fb::Database gozcuDb;
    std::unique_ptr<TD_Genel> genel;
    int renkSayaci = 0;
};

// Registers a rule installer for the lifetime of a test.
class GeciciKurulum {
public:
    explicit GeciciKurulum(TD_Genel::Kurulum k) : numara_(TD_Genel::kuralEkle(std::move(k))) {}
    ~GeciciKurulum() { TD_Genel::kuralKaldir(numara_); }

private:
    int numara_;
};

#pragma once
// A fresh laboratory with the settings, job, stock, account-movement and
// invoice rules on the shared data module, two doctors (one of them also a
// supplier) and two stock cards, with helpers that build invoices as the
// invoice window does.

#include "accounts/CariHrKurallari.h"
#include "invoicing/FaturaKurallari.h"
#include "stock/StokFixture.h"

inline const bool FaturaKurallariKayitli = (CariHrKurallariniEkle(), FaturaKurallariniEkle(), true);

class FaturaTest : public StokTest {
protected:
    FaturaTest()
    {
        uretec(QStringLiteral("FATURA_GEN"), 0);
        uretec(QStringLiteral("FATURAHR_GEN"), 0);
    }

    FaturaSatiri satir(const QString& cinsi, double miktar, double fiyat, const QString& para = {},
                       double kdv = 18, double stok = 0)
    {
        FaturaSatiri s;
        s.cinsi = cinsi;
        s.miktar = miktar;
        s.fiyat = fiyat;
        s.paraBirimi = para;
        s.kdvOrani = kdv;
        s.stokKodu = stok;
        return s;
    }

    Field& fatura(const char* ad) { return genel->Fatura_Ds.field(QLatin1String(ad)); }

    // What another workstation sees of an invoice's dependants.
    qint64 hareketSayisi(double f) { return sayi(QStringLiteral("CARIHR"), QStringLiteral("BLFTKODU=%1").arg(f)); }
    qint64 stokSatiri(double f) { return sayi(QStringLiteral("STOK_HR"), QStringLiteral("BLFTKODU=%1").arg(f)); }
    qint64 faturaSatiri(double f) { return sayi(QStringLiteral("FATURAHR"), QStringLiteral("BLFTKODU=%1").arg(f)); }
    qint64 faturaSayisi() { return sayi(QStringLiteral("FATURA")); }

    // A saved job of doctor `hekim` with one line per (name, count, price).
    double isYaz(double hekim, const QString& kod, const QList<std::tuple<QString, int, double>>& satirlar)
    {
        kartAc(*genel, kart, hekim);
        const double anahtar = yeniIs(QStringLiteral("Hasta"), kod);
        for (const auto& [ad, adet, fiyat] : satirlar) {
            satirGir(ad, adet, fiyat, yerelPara(), QDate(2024, 3, 1));
            genel->IslemDetay_Ds.post();
        }
        is("ISLEMKODU").setValue(kod);
        genel->Islem_Ds.post();
        return anahtar;
    }
    // The rows of a statement as another workstation sees them: values joined
    // by "/", rows by " " (numbers as the program writes them: 447.4, 2).
    QString satirlar(const QString& sql, const QVariantList& parametreler = {})
    {
        fb::Transaction tr(gozcuDb);
        fb::Statement s(tr, sql);
        s.setParams(parametreler);
        s.execute();
        QStringList satirlar;
        while (s.fetch()) {
            QStringList degerler;
            for (int i = 0; i < s.columnCount(); ++i)
                degerler << s.value(i).toString();
            satirlar << degerler.join(QLatin1Char('/'));
        }
        s.close();
        tr.commit();
        return satirlar.join(QLatin1Char(' '));
    }
    QString faturalandi(double is)
    {
        return gozcu(QStringLiteral("SELECT FATURALANDI FROM ISLEM WHERE BLKODU=?"), {is}).toString();
    }
};

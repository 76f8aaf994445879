#pragma once
// A fresh laboratory with the settings, job and stock rules on the shared
// data module, two doctors and a few stock cards, with helpers that write
// movements as the movement card, a purchase invoice and a job line leave
// them.

#include "data/AktarimAnahtarlari.h"
#include "jobs/IslemFixture.h"
#include "stock/StokKurallari.h"

inline const bool StokKurallariKayitli = (StokKurallariniEkle(), true);

class StokTest : public IslemTest {
protected:
    StokTest()
    {
        stokYaz(1, QStringLiteral("ZR-01"), QStringLiteral("Zirkonyum Blok"), QStringLiteral("Adet"), 20, 18,
                QStringLiteral("Seramik"));
        stokYaz(2, QStringLiteral("IM-01"), QStringLiteral("İmplant Dayanağı"), QStringLiteral("Adet"), 35, 8,
                QStringLiteral("İmplant"));
        uretec(QStringLiteral("STOK_GEN"), 10);
        uretec(QStringLiteral("STOK_HR_GEN"), 100);
    }
    ~StokTest() override
    {
        OpenKey = LocateKey = -1;
    }

    void stokYaz(int anahtar, const QString& kod, const QString& ad, const QString& birim, double fiyat, double kdv,
                 const QString& grup)
    {
        yaz(QStringLiteral("INSERT INTO STOK (BLSKKODU, STOK_KODU, STOK_ADI, BIRIMI, SATIS_FIYATI, KDV_ORANI, "
                           "PARABIRIMI, GRUBU) VALUES (?, ?, ?, ?, ?, ?, 'TL', ?)"),
            {anahtar, kod, ad, birim, fiyat, kdv, grup});
    }
    QString yerelPara() { return ayar(QStringLiteral("PARASIMGE")).toString(); }

    // A movement row as its writer leaves it: fatura > 0 for a purchase
    // invoice's row, satir > 0 for a job line's.
    void hareketYaz(int anahtar, int stok, const QString& tur, double miktar, double fiyat, double kdv,
                    const QDate& tarih, int fatura = 0, int satir = 0, int cari = 0, const QString& evrak = {})
    {
        yaz(QStringLiteral("INSERT INTO STOK_HR (BLSHKODU, BLSTKODU, ISLEM_TURU, MIKTAR, GIREN, CIKAN, FIYAT, "
                           "KDV_ORANI, KAYIT_TARIHI, BLFTKODU, BLMASKODU, BLCRKODU, EVRAKNO, KURTUTARI, PARABIRIMI) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 'TL')"),
            {anahtar, stok, tur, miktar, tur == StokGiren ? miktar : 0.0, tur == StokGiren ? 0.0 : miktar, fiyat,
             kdv, tarih, fatura, satir, cari, evrak.isEmpty() ? QVariant() : evrak});
    }
    // A purchase invoice row of the invoice table: kdvDurum "1" prices
    // include the VAT ("Dahil"), "2" they exclude it ("Hariç").
    void faturaYaz(int anahtar, int cari, const QString& no, const QString& kdvDurum)
    {
        yaz(QStringLiteral("INSERT INTO FATURA (BLKODU, BLCRKODU, FATURA_NO, TARIHI, KDVDURUM, ALISFATURASI) "
                           "VALUES (?, ?, ?, ?, ?, '1')"),
            {anahtar, cari, no, QDate(2024, 4, 1), kdvDurum});
    }
};

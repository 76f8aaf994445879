#pragma once
// A fresh laboratory (two doctors, stock cards) with helpers that write
// invoices and their stock rows as the invoice window leaves them.

#include "stock/StokFixture.h"

#include "invoicing/FaturaListeSorgulari.h"
#include "platform/dataset/Query.h"

// One invoice row; the texts that matter to a case, the rest defaults.
struct OrnekFatura {
    int anahtar = 0;
    QVariant cari = 1;  // BLCRKODU; null or 0: a half-made invoice
    bool alis = false;
    QDate tarih = QDate(2025, 5, 10);
    double kdv = 18, genel = 118;
    QString kdvDurum = QStringLiteral("2");
    QString cariKodu = QStringLiteral("CR00001");
    QString adiSoyadi = QStringLiteral("Ayşe Kaya");
    QString unvan = QStringLiteral("Gülüş Diş Kliniği");
    QString ozelKodu, aciklama, kaydeden = QStringLiteral("Yetkili"), degistiren;
    int otoFatura = 0;
};

class FaturaListeTest : public StokTest {
protected:
    void faturaYaz(const OrnekFatura& f)
    {
        auto bos = [](const QString& m) { return m.isEmpty() ? QVariant() : QVariant(m); };
        yaz(QStringLiteral("INSERT INTO FATURA (BLKODU, BLCRKODU, CARIKODU, ADI_SOYADI, TICARI_UNVANI, FATURA_NO, "
                           "TARIHI, KDVDURUM, ALISFATURASI, ARATOPLAM, TOPLAM_KDV, TOPLAM_GENEL, OZEL_KODU, "
                           "ACIKLAMA, KAYDEDEN, DEGISTIREN, OTOFATURA, DOLARKUR, EUROKUR) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 30.5, 33.25)"),
            {f.anahtar, f.cari, f.cariKodu, f.adiSoyadi, f.unvan, QStringLiteral("F%1").arg(f.anahtar, 5, 10, QLatin1Char('0')),
             f.tarih, f.kdvDurum, f.alis ? QStringLiteral("1") : QStringLiteral("0"), f.genel - f.kdv, f.kdv, f.genel,
             bos(f.ozelKodu), bos(f.aciklama), bos(f.kaydeden), bos(f.degistiren), f.otoFatura});
    }
    // A stock row the purchase invoice wrote.
    void faturaStokuYaz(int anahtar, int fatura, double miktar, double fiyat, double kdv, double kur = 1,
                        const QString& para = QStringLiteral("TL"))
    {
        yaz(QStringLiteral("INSERT INTO STOK_HR (BLSHKODU, BLSTKODU, ISLEM_TURU, MIKTAR, GIREN, CIKAN, FIYAT, "
                           "KDV_ORANI, KAYIT_TARIHI, BLFTKODU, BLCRKODU, EVRAKNO, KURTUTARI, PARABIRIMI, STOK_KODU, "
                           "STOK_ADI, OZELKODU) VALUES (?, 1, '1', ?, ?, 0, ?, ?, ?, ?, 1, ?, ?, ?, 'ZR-01', "
                           "'Zirkonyum Blok', '<Fatura>')"),
            {anahtar, miktar, miktar, fiyat, kdv, QDate(2025, 5, 10), fatura, QStringLiteral("F%1").arg(fatura), kur,
             para});
    }

    // The keys the statement lists, in its order.
    QList<int> anahtarlar(const FaturaCumlesi& c)
    {
        Query q(genel->Dental_Tr);
        c.uygula(q);
        q.open();
        QList<int> k;
        for (q.first(); !q.eof(); q.next())
            k << q.field(QStringLiteral("BLKODU")).asInt();
        q.close();
        return k;
    }
    QList<int> liste(FaturaTuru tur, const FaturaListeFiltresi& f = {}, int sira = 0, bool ters = false)
    {
        return anahtarlar(FaturaListeCumlesi(tur, f, sira, ters));
    }
};

#pragma once
// A fresh laboratory with the settings, account, account-movement and cash
// rules on the shared data module, one doctor, and a helper that writes
// cash rows as the cash rules leave them.

#include "accounts/CariFixture.h"
#include "accounts/CariHrKurallari.h"
#include "cash/KasaKurallari.h"

inline const bool KasaKurallariKayitli = (CariHrKurallariniEkle(), KasaKurallariniEkle(), true);

class KasaTest : public CariTest {
protected:
    KasaTest()
    {
        cariYaz(1, QStringLiteral("CR1"), QStringLiteral("Gülşen Diş Kliniği"), QStringLiteral("Gülşen"));
        uretec(QStringLiteral("KASAHR_GEN"), 100);
    }

    // A cash row written by "another program": gider = true for an expense.
    void kasaYaz(int anahtar, const QDate& tarih, bool gider, double tutar, const QString& para,
                 const QString& grubu = {}, const QString& ozelKodu = {}, const QString& evrakNo = {},
                 const QString& kaydeden = {}, const QString& duzenleyen = {})
    {
        auto bosIse = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        yaz(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, TUTAR_TURU, TUTARI, TUTAR_GELIR, TUTAR_GIDER, "
                           "PARABIRIMI, GRUBU, OZEL_KODU, EVRAK_NO, KAYDEDEN, DUZENLEYEN) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {anahtar, tarih, gider ? QStringLiteral("1") : QStringLiteral("2"), tutar,
             gider ? QVariant() : QVariant(tutar), gider ? QVariant(tutar) : QVariant(), para, bosIse(grubu),
             bosIse(ozelKodu), bosIse(evrakNo), bosIse(kaydeden), bosIse(duzenleyen)});
    }
};

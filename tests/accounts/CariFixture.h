/*
 * CariTest extends the settings fixture with helpers for raw rows. Its constructor creates the
 * data module and stores the settings. cariYaz and hareketYaz write CARI and CARIHR rows straight
 * through SQL, so the dataset rules under test never see them. yerelPara reads the local currency
 * symbol that the settings hold.
 */
#pragma once
// A fresh laboratory database with the settings, numbering and account rules
// on the shared data module, and a few accounts written by "another program".

#include "accounts/CariKurallari.h"
#include "data_ayar/AyarFixture.h"

// Evaluated at static initialisation, so the account rules are registered once per test binary
// before any test builds its data module.
inline const bool CariKurallariKayitli = (CariKurallariniEkle(), true);

class CariTest : public AyarTest {
protected:
    CariTest()
    {
        genel = yeniGenel();
        ayarKaydet();
    }

    void cariYaz(int anahtar, const QString& kod, const QString& unvan, const QString& adi = {},
                 const QString& grubu = {}, const QString& ili = {})
    {
        // An empty text is stored as NULL. The record day is key % 28 + 1, which keeps it within
        // 1..28: for example, key 30 gives 3 January.
        yaz(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, GRUBU, ILI, KAYIT_TARIHI) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {anahtar, kod, unvan, adi.isEmpty() ? QVariant() : adi, grubu.isEmpty() ? QVariant() : grubu,
             ili.isEmpty() ? QVariant() : ili, QDate(2024, 1, anahtar % 28 + 1)});
    }
    void hareketYaz(int anahtar, int cari, const QString& para, double borc, double alacak)
    {
        yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {anahtar, cari, para, borc, alacak});
    }
    QString yerelPara() { return ayar(QStringLiteral("PARASIMGE")).toString(); }
};

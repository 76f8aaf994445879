/*
 * The IslemTest fixture builds on AyarTest: the constructor sets a Turkish default locale, saves
 * the settings, turns the ID number check off, writes two doctors to CARI and opens doctor 1 on
 * the kart member. The data module's job rules hold kart's address, and the destructor clears it
 * so the rules never keep a card that is gone. The helpers edit Islem_Ds and IslemDetay_Ds through
 * the shared module. hareketler and butunluk read through gozcuDb in their own transactions, so
 * they see only what has been committed.
 */
#pragma once
// A fresh laboratory with the settings, numbering and job rules on the shared
// data module, two doctors, and a job card stand-in that shows doctor 1.

#include "data_ayar/AyarFixture.h"
#include "data/DmGenelU.h"
#include "jobs/IslemButunlugu.h"
#include "jobs/IslemKurallari.h"

#include <QLocale>

// The inline variable's initializer registers the job rules once per program, during static
// initialisation, before any test runs.
inline const bool IslemKurallariKayitli = (IslemKurallariniEkle(), true);

// What the rules see of an open job card.
class DenemeKarti : public IslemKartiArayuzu {
public:
    // Returned by kartHekimi; empty means the card shows no doctor.
    std::optional<IslemHekimi> hekim;
    // Counts islemGosterildi calls, while islemVar and notlar keep the latest call's arguments.
    int gosterim = 0;
    bool islemVar = false;
    QMap<QString, QString> notlar;

    std::optional<IslemHekimi> kartHekimi() const override { return hekim; }
    void islemGosterildi(bool var, const QMap<QString, QString>& n) override
    {
        ++gosterim;
        islemVar = var;
        notlar = n;
    }
};

class IslemTest : public AyarTest {
protected:
    IslemTest()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        ayarKaydet();
        ayarDegistir(*genel, QStringLiteral("TCKIMLIKKONTROL"), QStringLiteral("0"));
        hekimYaz(1, QStringLiteral("CR00001"), QStringLiteral("Gülüş Diş Kliniği"), QStringLiteral("Ayşe"),
                 QStringLiteral("Kaya"), QStringLiteral("İSTANBUL"));
        hekimYaz(2, QStringLiteral("CR00002"), QStringLiteral("Işık Ağız Diş"), QStringLiteral("Ömer"),
                 QStringLiteral("Çelik"), QStringLiteral("İZMİR"));
        // Comes after hekimYaz, because kartAc reads doctor 1 from the database.
        kartAc(*genel, kart, 1);
    }
    ~IslemTest() override
    {
        // genel may already be null here; otherwise the rules would still point at kart, a member
        // destroyed with the fixture.
        if (genel)
            IslemKurallari::bul(*genel).kart = nullptr;
    }

    void ayarDegistir(TD_Genel& g, const QString& kolon, const QVariant& deger)
    {
        if (!g.Ayar_Ds.isOpen())
            g.Ayar_Ds.open();
        g.Ayar_Ds.edit();
        g.Ayar_Ds.field(kolon).setValue(deger);
        g.Ayar_Ds.post();
    }

    void hekimYaz(int anahtar, const QString& kod, const QString& unvan, const QString& adi, const QString& soyadi,
                  const QString& grubu, int fiyatSeviyesi = 1)
    {
        // OZEL_KODU1 comes from the key, so key 2 gives "OK2".
        yaz(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, OZEL_KODU1, "
                           "KULLANILANFIYAT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {anahtar, kod, unvan, adi, soyadi, grubu, QStringLiteral("OK%1").arg(anahtar), fiyatSeviyesi});
    }

    // The card shows the doctor's jobs, newest first.
    void kartAc(TD_Genel& g, DenemeKarti& k, double hekim)
    {
        // The rules get the card before the doctor's jobs open, so they can report to it as the
        // jobs are shown.
        k.hekim = IslemHekimiOku(g.Dental_Tr, hekim);
        IslemKurallari::bul(g).kart = &k;
        HekiminIsleriniAc(g, qint64(hekim));
    }

    Field& is(const char* ad) { return genel->Islem_Ds.field(QLatin1String(ad)); }
    Field& satir(const char* ad) { return genel->IslemDetay_Ds.field(QLatin1String(ad)); }

    // A new saved job of the card's doctor.
    double yeniIs(const QString& adi, const QString& soyadi, const QDate& kayit = QDate(2024, 2, 28))
    {
        genel->Islem_Ds.append();
        is("HASTAADI").setValue(adi);
        is("HASTASOYADI").setValue(soyadi);
        is("KAYITTARIHI").setValue(kayit);
        genel->Islem_Ds.post();
        // Read after post, once the save has given the job its key.
        return is("BLKODU").asDouble();
    }
    // A new line of the current job, not yet saved.
    void satirGir(const QString& tanim, int adet, double fiyat, const QString& para, const QDate& tarih)
    {
        genel->IslemDetay_Ds.append();
        satir("ISLEMTANIMI").setValue(tanim);
        satir("ADET").setValue(adet);
        satir("BIRIMFIYAT").setValue(fiyat);
        // The amount is computed here and not by the rules, so 2 lines at 100 give 200.
        satir("TUTAR").setValue(adet * fiyat);
        satir("PARABIRIMI").setValue(para);
        // An invalid date clears TARIH instead of storing it.
        if (tarih.isValid())
            satir("TARIH").setValue(tarih);
        else
            satir("TARIH").clear();
    }

    // The job's entries as another workstation sees them: "amount currency date" each.
    QStringList hareketler(double isKodu, double* hekim = nullptr)
    {
        fb::Transaction tr(gozcuDb);
        fb::Statement s(tr, QStringLiteral("SELECT TUTAR_BRC, PARABIRIMI, TARIHI, BLCRKODU, TUTAR_ALC, TUTAR_TURU, "
                                           "EVRAK_NO FROM CARIHR WHERE ENTEGRASYON = ? ORDER BY TARIHI, PARABIRIMI"));
        s.setParam(0, IslemEntegrasyonu(isKodu));
        s.execute();
        QStringList h;
        while (s.fetch()) {
            // A debit of 200 $ on the first of March 2024 reads "200 $ 2024-03-01".
            h << QStringLiteral("%1 %2 %3").arg(s.value(0).toDouble()).arg(s.value(1).toString(),
                                                                      s.value(2).toDate().toString(Qt::ISODate));
            // With several rows, the doctor key from the last one wins.
            if (hekim)
                *hekim = s.value(3).toDouble();
            // Every job entry must be a debit only, with no credit amount and a TUTAR_TURU of "1".
            EXPECT_EQ(s.value(4).toDouble(), 0.0);
            EXPECT_EQ(s.value(5).toString(), QStringLiteral("1"));
        }
        tr.commit();
        return h;
    }

    IslemButunlukSonucu butunluk()
    {
        fb::Transaction tr(gozcuDb);
        IslemButunlukSonucu s = IslemButunlukKontrolu(tr);
        tr.commit();
        return s;
    }

    DenemeKarti kart;
};

/*
 * Fills DELETE_LOG for the 121 days up to bugun from a generator seeded by tohum, so the same seed
 * and day give the same rows. Each deletion draws an entry kind, a person (the built-in "Yetkili"
 * entry or one of PERSONEL), an operation date up to 19 days earlier and a clock time from 08 to
 * 17 o'clock. Keys are counted here from 2 upward, and the generator is set to the last one
 * afterwards.
 */
#include "jobs/DemoSilmeLoglari.h"

#include "platform/firebird/Firebird.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTime>

#include <iterator>
#include <random>

namespace {

struct Kisi {
    QString kullanici, adi, soyadi;
};

struct Silinen {
    const char* islem;
    const char* onek;
    const char* aciklama;
};

const Silinen Silinenler[] = {
    {"CARIHR", "CH", "Yanlış hekime işlenen tahsilat"},
    {"CARIHR", "CH", "Mükerrer girilen havale"},
    {"CARIHR", "CH", "Tutarı hatalı yazılan nakit ödeme"},
    {"CARIHR", "CH", "Hekimin iade ettiği çek kaydı"},
    {"KASAHR", "KS", "Kargo ücreti iki kez yazılmış"},
    {"KASAHR", "KS", "Alçı ve mum alımı (faturası ayrıca girildi)"},
    {"KASAHR", "KS", "Gün sonu sayımında düzeltilen kayıt"},
    {"FATURA", "FT", "İptal edilen satış faturası"},
    {"FATURA", "FT", "Zirkonyum alış faturası yanlış tedarikçiye girilmiş"},
};

const char* const Makinalar[] = {"LAB-SUNUCU", "RESEPSIYON-PC", "MUHASEBE-PC"};

}  // namespace

int DemoSilmeLoglariYaz(fb::Transaction& tr, quint32 tohum, const QDate& bugun)
{
    std::mt19937 r(tohum + 8020);
    // Index 0 is the authorised user with no surname, so even an empty PERSONEL leaves one person
    // to pick.
    QList<Kisi> kisiler{{QStringLiteral("Yetkili"), QStringLiteral("Yetkili"), QString()}};
    {
        fb::Statement st(tr, QStringLiteral("SELECT USERNAME, ADI, SOYADI FROM PERSONEL ORDER BY BLPERKODU"));
        st.execute();
        while (st.fetch())
            kisiler << Kisi{st.value(0).toString(), st.value(1).toString(), st.value(2).toString()};
    }
    fb::Statement ekle(tr, QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, USERNAME, ADI, SOYADI, MAKINA_ADI, "
                                          "TARIHI, SAATI, KODU, TABLO, ACIKLAMA, ISLEM)\n"
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QLocale tr_TR(QLocale::Turkish, QLocale::Turkey);
    const int gunSayisi = 120;
    int anahtar = 1;  // the generator starts at 1; the first key is 2
    // Oldest day first, so keys rise with the date.
    for (int gun = gunSayisi; gun >= 0; --gun) {
        // A deletion every few days, busier at the month's end.
        const QDate tarih = bugun.addDays(-gun);
        // From the 26th on, a day gets 0–2 deletions; on earlier days, one day in four gets a
        // single deletion.
        const int kac = tarih.day() >= 26 ? int(r() % 3) : int(r() % 4 == 0);
        for (int i = 0; i < kac; ++i) {
            const Silinen& s = Silinenler[r() % std::size(Silinenler)];
            // The authorised user deletes most; staff delete their own mistakes.
            const Kisi& k = r() % 3 == 0 ? kisiler[0] : kisiler[int(r() % kisiler.size())];
            const QDate islemTarihi = tarih.addDays(-int(r() % 20));
            const QString aciklama = (QStringLiteral("Islem Tarihi : ") + tr_TR.toString(islemTarihi, QLocale::ShortFormat) +
                                      QLatin1Char(' ') + QString::fromUtf8(s.aciklama))
                                         .left(150);
            // The authorised user logs from the first machine and anyone else from one of the
            // other two. KODU is the kind's prefix plus a number from 100 to 999 padded to six
            // digits, e.g. "CH000537".
            ekle.setParams({double(++anahtar), k.kullanici, k.adi, k.soyadi,
                            QString::fromLatin1(Makinalar[k.kullanici == QLatin1String("Yetkili") ? 0 : 1 + r() % 2]),
                            tarih, QTime(8 + int(r() % 10), int(r() % 60), int(r() % 60)),
                            QStringLiteral("%1%2").arg(QLatin1String(s.onek)).arg(100 + r() % 900, 6, 10, QLatin1Char('0')),
                            QString::fromLatin1(s.islem), aciklama, QString::fromLatin1(s.islem)});
            ekle.execute();
        }
    }
    fb::execSql(tr, QStringLiteral("SET GENERATOR DELETE_LOG_GEN TO %1").arg(anahtar));
    // Keys ran from 2 to anahtar, so this is the row count, and 0 when nothing was written.
    return anahtar - 1;
}

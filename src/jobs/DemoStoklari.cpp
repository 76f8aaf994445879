/*
 * Writes the demonstration stock into the laboratory's load transaction and a few card pictures
 * into the attachments database. Each table's keys are reserved in one block from its generator
 * with ayir and then handed out in order, so a table's rows take consecutive keys. Stock movements
 * are first gathered through the hareket lambda without a key, then numbered in one reservation
 * and inserted. The material rows read ISLEM_DETAY, so the jobs must already be in tr; the
 * pictures use their own transaction, committed here apart from tr.
 */
#include "jobs/DemoStoklari.h"

#include "jobs/IslemStokKurallari.h"
#include "platform/firebird/Firebird.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <random>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct Kart {
    const char* ad;
    const char* grup;
    const char* altGrup;
    const char* birim;
    double fiyat;
    const char* para;
    const char* kalite;
};

// Materials of a dental laboratory, by group.
const Kart Kartlar[] = {
    {"Zirkonyum Blok 98x14 mm", "Seramik", "Zirkonyum", "Adet", 85, "€", "1. Kalite"},
    {"Zirkonyum Blok 98x18 mm", "Seramik", "Zirkonyum", "Adet", 105, "€", "1. Kalite"},
    {"E-max Press Ingot HT A2", "Seramik", "Lityum Disilikat", "Adet", 32, "$", "1. Kalite"},
    {"Feldspatik Porselen Tozu A3", "Seramik", "Porselen", "G  (Gram)", 4.5, "TL", "2. Kalite"},
    {"Krom-Kobalt Döküm Metali", "Metal", "Krom-Kobalt", "Kg (Kilo)", 2400, "TL", "1. Kalite"},
    {"Titanyum Disk Grade 5", "Metal", "Titanyum", "Adet", 140, "€", "1. Kalite"},
    {"İskelet Döküm Mumu", "Metal", "Mum", "G  (Gram)", 1.2, "TL", "3. Kalite"},
    {"Sert Alçı Tip IV", "Alçı ve Model", "Alçı", "Kg (Kilo)", 95, "TL", "2. Kalite"},
    {"Revetman Tozu", "Alçı ve Model", "Revetman", "Kg (Kilo)", 180, "TL", "2. Kalite"},
    {"Silikon Ölçü Maddesi", "Ölçü Malzemeleri", "Silikon", "mlt (Mili Litre)", 0.9, "TL", "1. Kalite"},
    {"Isıyla Polimerize Akrilik", "Akrilik", "Protez Akriliği", "G  (Gram)", 0.6, "TL", "2. Kalite"},
    {"Akrilik Diş Takımı A2", "Akrilik", "Hazır Diş", "Adet", 210, "TL", "1. Kalite"},
    {"İmplant Dayanağı (Abutment)", "İmplant Parçaları", "Dayanak", "Adet", 45, "$", "1. Kalite"},
    {"İmplant Analoğu", "İmplant Parçaları", "Analog", "Adet", 12, "$", "1. Kalite"},
    {"Ortodonti Teli 0.7 mm", "Metal", "Tel", "M (Metre)", 18, "TL", "3. Kalite"},
    {"Gece Plağı Folyosu 2 mm", "Akrilik", "Folyo", "Adet", 38, "TL", "2. Kalite"},
};

// A picture for a card: a tile in the card's colour with a block drawn on
// it (no text: the admin tool runs without a font database).
QByteArray resimBmp(const QColor& renk)
{
    // A 240×180 tile; the rounded block spans 50–190 by 40–140, so its centre (120, 90) is where
    // the circle is drawn.
    QImage resim(240, 180, QImage::Format_RGB32);
    resim.fill(renk.lighter(160));
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    boya.setPen(QPen(renk.darker(150), 3));
    boya.setBrush(renk);
    boya.drawRoundedRect(QRectF(50, 40, 140, 100), 18, 18);
    boya.setBrush(renk.lighter(130));
    boya.drawEllipse(QPointF(120, 90), 28, 28);
    boya.end();
    QByteArray bmp;
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "BMP");
    return bmp;
}

// Reserves adet consecutive keys in one call and returns the value just before them, so the
// caller's keys are result+1 to result+adet. With the generator at 10 and adet 4, GEN_ID returns
// 14, this returns 10 and the keys are 11–14.
qint64 ayir(fb::Transaction& tr, const char* uretec, int adet)
{
    return fb::scalar(tr, QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(QLatin1String(uretec)).arg(adet))
               .toLongLong() -
           adet;
}

}  // namespace

DemoStokSonucu DemoStoklariYaz(fb::Transaction& tr, fb::Database& dosya, quint32 tohum, const QDate& bugun)
{
    DemoStokSonucu sonuc;
    std::mt19937 r(tohum + 6062);
    auto aralik = [&r](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
    // The laboratory's own currency symbol, used in place of the cards' "TL"; other currencies are
    // written as they stand.
    const QString yerel = fb::scalar(tr, QStringLiteral("SELECT PARASIMGE FROM AYAR")).toString();
    auto para = [&yerel](const char* p) { return qstrcmp(p, "TL") == 0 ? yerel : u(p); };

    // Groups and sub-groups.
    QStringList gruplar;
    QList<QPair<QString, QString>> altGruplar;
    // Groups and sub-groups are kept in first-seen order without duplicates; a sub-group counts
    // together with its parent, so one sub-group name under two groups would make two rows.
    for (const Kart& k : Kartlar) {
        if (!gruplar.contains(u(k.grup)))
            gruplar << u(k.grup);
        if (!altGruplar.contains({u(k.altGrup), u(k.grup)}))
            altGruplar.append({u(k.altGrup), u(k.grup)});
    }
    qint64 anahtar = ayir(tr, "STOKGRUP_GEN", int(gruplar.size()));
    for (const QString& g : gruplar)
        fb::execSql(tr, QStringLiteral("INSERT INTO STOKGRUP (BLSTKODU, GRUP_ADI, ACIKLAMA) VALUES (?, ?, ?)"),
                    {double(++anahtar), g, g + QStringLiteral(" malzemeleri")});
    anahtar = ayir(tr, "STOKALTGRUP_GEN", int(altGruplar.size()));
    for (const auto& [alt, ana] : altGruplar)
        fb::execSql(tr, QStringLiteral("INSERT INTO STOKALTGRUP (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (?, ?, ?)"),
                    {double(++anahtar), alt, ana});

    // Cards, coded as the automatic numbering codes them.
    const int kartSayisi = int(std::size(Kartlar));
    // Card keys and card codes come from two separate generators; card i gets key ilkKart+i and
    // code number ilkKod+i, e.g. code number 7 is "ST00007".
    const qint64 ilkKart = ayir(tr, "STOK_GEN", kartSayisi) + 1;
    const qint64 ilkKod = ayir(tr, "STOKKODU_GEN", kartSayisi) + 1;
    QList<QStringList> kartBilgisi;  // code, name, unit, currency
    for (int i = 0; i < kartSayisi; ++i) {
        const Kart& k = Kartlar[i];
        const QString kod = QStringLiteral("ST%1").arg(ilkKod + i, 5, 10, QLatin1Char('0'));
        fb::execSql(tr,
                    QStringLiteral("INSERT INTO STOK (BLSKKODU, STOK_KODU, STOK_ADI, BIRIMI, SATIS_FIYATI, PARABIRIMI, "
                                   "KDV_ORANI, GRUBU, ALT_GRUBU, KALITE, KAYIT_TARIHI, KAYDEDEN) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Yetkili')"),
                    {double(ilkKart + i), kod, u(k.ad), u(k.birim), k.fiyat, para(k.para), 20.0, u(k.grup),
                     u(k.altGrup), u(k.kalite), bugun.addYears(-2).addDays(i)});
        // Row i belongs to Kartlar[i]; hareket reads the code at [0], the name at [1], the unit at
        // [2] and the currency at [3].
        kartBilgisi << QStringList{kod, u(k.ad), u(k.birim), para(k.para)};
    }
    // Moves the next automatic card code past the ones used here; with ilkKod 1 and 16 cards it
    // becomes 17.
    fb::execSql(tr, QStringLiteral("UPDATE AYAR SET STOKKODU = ?"), {double(ilkKod + kartSayisi)});
    sonuc.kart = kartSayisi;

    fb::Statement hr(tr, QStringLiteral("INSERT INTO STOK_HR (BLSHKODU, BLSTKODU, STOK_KODU, STOK_ADI, BLCRKODU, "
                                        "BLFTKODU, BLMASKODU, ISLEM_TURU, MIKTAR, GIREN, CIKAN, FIYAT, KDV_ORANI, "
                                        "KURTUTARI, PARABIRIMI, BIRIMI, ACIKLAMA, OZELKODU, EVRAKNO, EVRAKTURU, "
                                        "KAYIT_TARIHI, KAYDEDEN) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Rows wait here without their first column, the STOK_HR key, which is prepended only when
    // they are inserted.
    QList<QVariantList> satirlar;
    // kart indexes Kartlar and kartBilgisi; cari, fatura and satir are the supplier or doctor,
    // invoice and procedure-line keys, 0 when absent. The direction sets ISLEM_TURU "1" (in) or
    // "2" (out) and puts the quantity in GIREN or CIKAN. The description is cut to 100 characters
    // and the document number to 30, and an empty type is stored as NULL.
    auto hareket = [&](int kart, double cari, double fatura, double satir, bool giren, double miktar, double fiyat,
                       const QString& aciklama, const QString& ozel, const QString& evrak, const QString& tur,
                       const QDate& tarih) {
        const QStringList& b = kartBilgisi[kart];
        satirlar.append({double(ilkKart + kart), b[0], b[1], cari, fatura, satir,
                         giren ? QStringLiteral("1") : QStringLiteral("2"), miktar, giren ? miktar : 0.0,
                         giren ? 0.0 : miktar, fiyat, 20.0, 1.0, b[3], b[2], aciklama.left(100), ozel, evrak.left(30),
                         tur.isEmpty() ? QVariant() : QVariant(tur), tarih, QStringLiteral("Yetkili")});
    };

    // Hand-entered: the opening stock of every card, and some wastage.
    for (int i = 0; i < kartSayisi; ++i) {
        // Opening stock of 20–60 units, dated on the card's own record date.
        hareket(i, 0, 0, 0, true, aralik(20, 60), Kartlar[i].fiyat, u("Devir stoku"), u("DEVİR"), {}, {},
                bugun.addYears(-2).addDays(i));
        // Cards 0, 3, 6, 9, 12 and 15 also lose 1–4 units to wastage some 10–300 days ago.
        if (i % 3 == 0)
            hareket(i, 0, 0, 0, false, aralik(1, 4), Kartlar[i].fiyat, u("Fire / kırılma"), u("FİRE"), {}, {},
                    bugun.addDays(-aralik(10, 300)));
    }

    // Two suppliers and their purchase invoices.
    const qint64 ilkCari = ayir(tr, "CARI_GEN", 2) + 1;
    const char* tedarikciler[] = {"Anadolu Dental Depo Ltd. Şti.", "Ege Diş Malzemeleri A.Ş."};
    for (int i = 0; i < 2; ++i)
        fb::execSql(tr,
                    QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, GRUBU, KULLANILANFIYAT, KAYIT_TARIHI, "
                                   "KAYDEDEN) VALUES (?, ?, ?, ?, 1, ?, 'Yetkili')"),
                    {double(ilkCari + i), QStringLiteral("TD%1").arg(i + 1, 5, 10, QLatin1Char('0')), u(tedarikciler[i]),
                     u("TEDARİKÇİ"), bugun.addYears(-2)});
    const int faturaSayisi = 12;
    const qint64 ilkFatura = ayir(tr, "FATURA_GEN", faturaSayisi) + 1;
    for (int f = 0; f < faturaSayisi; ++f) {
        const double fatura = double(ilkFatura + f);
        const double cari = double(ilkCari + f % 2);
        // Invoices are 58 days apart, from 700 days ago (f = 0) to 62 days ago (f = 11), and
        // alternate between the two suppliers.
        const QDate tarih = bugun.addDays(-700 + f * 58);
        // The number holds the invoice's year and its 1-based position, e.g. "ALS-<year>-0003" for
        // f = 2.
        const QString no = QStringLiteral("ALS-%1-%2").arg(tarih.year()).arg(f + 1, 4, 10, QLatin1Char('0'));
        const QString kdvDurumu = f % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2");  // "Dahil" / "Hariç"
        double toplam = 0;
        // One to three lines, each a random card at 5–30 units and the card's list price; toplam
        // sums quantity × price.
        for (int s = 0, n = aralik(1, 3); s < n; ++s) {
            const int kart = aralik(0, kartSayisi - 1);
            const double miktar = aralik(5, 30);
            const double fiyat = Kartlar[kart].fiyat;
            toplam += miktar * fiyat;
            hareket(kart, cari, fatura, 0, true, miktar, fiyat, u("<Fatura> Satın alma"), u("<Fatura>"), no,
                    u("Alış Fatura"), tarih);
        }
        // With VAT included the total is the line sum; with VAT excluded it is the line sum × 1.2
        // (the 20% rate). Ten units at 85 thus give 850 or 1020.
        fb::execSql(tr,
                    QStringLiteral("INSERT INTO FATURA (BLKODU, BLCRKODU, CARIKODU, TICARI_UNVANI, FATURA_NO, TARIHI, "
                                   "KDVDURUM, ALISFATURASI, KDV_ORANI, TOPLAM_GENEL, KAYDEDEN, OTOFATURA) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, '1', 20, ?, 'Yetkili', '0')"),
                    {fatura, cari, QStringLiteral("TD%1").arg(f % 2 + 1, 5, 10, QLatin1Char('0')),
                     u(tedarikciler[f % 2]), no, tarih, kdvDurumu, kdvDurumu == QLatin1String("1") ? toplam : toplam * 1.2});
        ++sonuc.fatura;
    }

    // Materials used by procedure lines: every 9th line of the recent jobs.
    fb::Statement satir(tr, QStringLiteral(
                                "SELECT FIRST 400 D.BLKODU, D.TARIH, D.ISLEMTANIMI, I.HASTAADI, I.HASTASOYADI, "
                                "C.BLCRKODU, C.ADI, C.SOYADI FROM ISLEM_DETAY D "
                                "JOIN ISLEM I ON I.BLKODU = D.BLISLEMKODU JOIN CARI C ON C.BLCRKODU = I.BLCRKODU "
                                "WHERE MOD(D.BLKODU, 9) = 0 ORDER BY D.BLKODU DESC"));
    // At most the 400 newest qualifying lines by key; with no jobs in tr, no material rows are
    // added.
    satir.execute();
    while (satir.fetch()) {
        const QString tanim = satir.value(2).toString();
        const QString kucuk = tanim.toLower();
        // The first keyword found in the lower-cased description wins: "zirkon" gives one of the
        // zirconia blocks (0–1), then e-max 2, metal 4, implant 12, protez 10, plak 15, and
        // anything else one of cards 3–9. These are positions in Kartlar, so reordering that array
        // changes the material picked.
        const int kart = kucuk.contains(u("zirkon"))   ? aralik(0, 1)
                         : kucuk.contains(u("e-max")) ? 2
                         : kucuk.contains(u("metal")) ? 4
                         : kucuk.contains(u("implant")) ? 12
                         : kucuk.contains(u("protez")) ? 10
                         : kucuk.contains(u("plak"))   ? 15
                                                       : aralik(3, 9);
        const QString cumle = IslemStokCumlesi(satir.value(6).toString(), satir.value(7).toString(),
                                               satir.value(3).toString(), satir.value(4).toString(), tanim);
        // An outgoing row tied to the job's doctor and the procedure line: 1–3 units at list
        // price, dated on the line's date.
        hareket(kart, satir.value(5).toDouble(), 0, satir.value(0).toDouble(), false, aralik(1, 3),
                Kartlar[kart].fiyat, cumle, {}, {}, {}, satir.value(1).toDate());
    }
    satir.close();

    // One reservation covers all gathered rows, keyed in gathering order: opening stock and
    // wastage first, then invoice lines, then procedure-line materials.
    qint64 hrAnahtar = ayir(tr, "STOK_HR_GEN", int(satirlar.size()));
    for (QVariantList& degerler : satirlar) {
        // The key goes first because the INSERT lists BLSHKODU before the columns hareket fills.
        degerler.prepend(double(++hrAnahtar));
        hr.setParams(degerler);
        hr.execute();
    }
    sonuc.hareket = int(satirlar.size());

    // Pictures of a few cards, as the stock card stores them.
    fb::Transaction dt(dosya);
    // A separate transaction on dosya; its commit below does not depend on tr.
    dt.start();
    // Positions in Kartlar, paired by index with renkler: the 98x14 zirconia block, the E-max
    // ingot, the titanium disk and the abutment.
    const int resimler[] = {0, 2, 5, 12};
    const QColor renkler[] = {QColor(0x2e, 0x6d, 0xa4), QColor(0xb0, 0x5a, 0x2c), QColor(0x55, 0x6b, 0x2f),
                              QColor(0x6a, 0x3d, 0x9a)};
    const qint64 ilkDosya = ayir(dt, "DOSYA_GEN", int(std::size(resimler)));
    for (size_t i = 0; i < std::size(resimler); ++i) {
        const qint64 kart = ilkKart + resimler[i];
        // BAGKODU "STOK_<card key>" and a file name equal to the card key tie each picture to its
        // card; the keys run from ilkDosya+1.
        fb::execSql(dt,
                    QStringLiteral("INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, OZELKODU, FILEDATA) "
                                   "VALUES (?, ?, ?, 'STOK', ?)"),
                    {double(ilkDosya + qint64(i) + 1), QStringLiteral("STOK_%1").arg(kart), QString::number(kart),
                     resimBmp(renkler[i])});
        ++sonuc.resim;
    }
    dt.commit();
    return sonuc;
}

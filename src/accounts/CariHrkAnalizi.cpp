#include "accounts/CariHrkAnalizi.h"

#include "accounts/CariHrRaporu.h"
#include "data/GenelYuvarla.h"
#include "data/ParaFormati.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/SqlDataset.h"

const QStringList& AnalizTipleri()
{
    static const QStringList t{QStringLiteral("Günlük"), QStringLiteral("Haftalık (İSO 8601 Standardı)"),
                               QStringLiteral("Aylık"),  QStringLiteral("3 Aylık"),
                               QStringLiteral("6 Aylık"), QStringLiteral("Yıllık")};
    return t;
}

QString AnalizEngeli(const QString& paraBirimi)
{
    return paraBirimi.trimmed().isEmpty() ? QStringLiteral("Analiz icin doviz birimini seciniz.") : QString();
}

void AnalizSorgusuKur(SqlDataset& sorgu, int tur, const QStringList& kosullar)
{
    const int t = tur >= 0 && tur < AnalizTipleri().size() ? tur : VarsayilanAnalizTipi;
    sorgu.close();
    sorgu.clearParams();
    QStringList satirlar{
        QStringLiteral("SELECT ANALIZGUNBUL(%1,CARIHR.TARIHI) AS ANALIZ,ANALIZGUNBULSIRA(%1,CARIHR.TARIHI) AS SIRA,"
                       "COALESCE(SUM(CARIHR.TUTAR_BRC),0) AS BORC, COALESCE(SUM(CARIHR.TUTAR_ALC),0) AS ALACAK"
                       "  FROM CARIHR,CARI")
            .arg(t),
        QStringLiteral("WHERE CARIHR.BLCRKODU=CARI.BLCRKODU ")};
    for (const QString& k : kosullar)
        if (!k.trimmed().isEmpty())
            satirlar << k;
    satirlar << QStringLiteral("GROUP BY 1,2 ORDER BY 2");
    sorgu.sql() = satirlar;
}

void AnalizTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("ANALIZ"), FieldType::String, 25).setDisplayLabel(QStringLiteral("Hareket Zamanı"));
    tablo.addField(QStringLiteral("SIRA"), FieldType::Integer);
    for (const auto& [ad, etiket] : {std::pair{"BORC", "Toplam Borç"}, std::pair{"ALACAK", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Bakiye"}, std::pair{"BAKIYE_2", "Bakiye"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
    tablo.addField(QStringLiteral("PARABIRIMI"), FieldType::String, 5).setDisplayLabel(QStringLiteral("Para Birimi"));
}

void AnalizToplamTablosuKur(MemTable& tablo)
{
    for (const auto& [ad, etiket] : {std::pair{"BORC_TOPLAMI", "Toplam Borç"},
                                     std::pair{"ALACAK_TOPLAMI", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Toplam Bakiye"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
}

void AnalizTablolariniDoldur(DatasetBase& sorgu, const QString& paraBirimi, MemTable& donemler, MemTable& toplam)
{
    for (MemTable* t : {&donemler, &toplam}) {
        if (!t->isOpen())
            t->open();
        t->emptyTable();
    }
    double borcToplami = 0, alacakToplami = 0;
    if (sorgu.isOpen()) {
        sorgu.fetchAll();
        const int analiz = sorgu.field(QStringLiteral("ANALIZ")).index();
        const int sira = sorgu.field(QStringLiteral("SIRA")).index();
        const int borcAlani = sorgu.field(QStringLiteral("BORC")).index();
        const int alacakAlani = sorgu.field(QStringLiteral("ALACAK")).index();
        for (int i = 0; i < sorgu.fetchedCount(); ++i) {
            const double borc = sorgu.rowValue(i, borcAlani).toDouble();
            const double alacak = sorgu.rowValue(i, alacakAlani).toDouble();
            const ParaBakiyesi b = BakiyeHesapla(borc, alacak);
            donemler.append();
            donemler.field(QStringLiteral("ANALIZ")).setValue(sorgu.rowValue(i, analiz).toString());
            donemler.field(QStringLiteral("SIRA")).setValue(sorgu.rowValue(i, sira));
            donemler.field(QStringLiteral("BORC")).setValue(borc);
            donemler.field(QStringLiteral("ALACAK")).setValue(alacak);
            donemler.field(QStringLiteral("BAKIYE")).setValue(b.tutar);
            donemler.field(QStringLiteral("BTR")).setValue(b.tur);
            // Signed, with the same rounding: a balanced period is exactly 0 on the chart.
            donemler.field(QStringLiteral("BAKIYE_2")).setValue(Yuvarla(ParaHassasiyeti, borc - alacak));
            donemler.field(QStringLiteral("PARABIRIMI")).setValue(paraBirimi.trimmed());
            donemler.post();
            borcToplami += borc;
            alacakToplami += alacak;
        }
    }
    const ParaBakiyesi b = BakiyeHesapla(borcToplami, alacakToplami);
    toplam.append();
    toplam.field(QStringLiteral("BORC_TOPLAMI")).setValue(borcToplami);
    toplam.field(QStringLiteral("ALACAK_TOPLAMI")).setValue(alacakToplami);
    toplam.field(QStringLiteral("BAKIYE")).setValue(b.tutar);
    toplam.field(QStringLiteral("BTR")).setValue(b.tur);
    toplam.post();
    donemler.first();
    toplam.first();
}

QString AnalizRengi(const QString& btr)
{
    if (btr == QStringLiteral("Sıfır"))
        return QStringLiteral("#FFF3CE");
    if (btr == QLatin1String("Alacak"))
        return QStringLiteral("#CEFFE8");
    if (btr == QStringLiteral("Borç"))
        return QStringLiteral("#DADEFE");
    return {};
}

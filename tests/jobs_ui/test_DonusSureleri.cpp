// The turnaround window on a small laboratory whose figures are worked out by
// hand: jobs finished in the period only (a promised finish, an open job and
// one finished before the period stay out), a job with lines of two groups
// in both groups and once in the total, try-ins not back or typed backwards
// left out rather than counted as 0, doctors in the Turkish order, and a
// wrong period refused with the result kept.
#include "jobs/IslemFixture.h"

#include "components/grid/OVRXDBGrid.h"
#include "components/filter/OvFiltreEdit.h"
#include "data/Dizinler.h"
#include "jobs/ui/F_DonusSureleriU.h"
#include "platform/dataset/MemTable.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QTemporaryDir>

namespace {

const QDate Bugun(2026, 3, 31);

QDate g(int ay, int gun, int yil = 2026) { return QDate(yil, ay, gun); }

class DonusSureleriTest : public IslemTest {
protected:
    DonusSureleriTest()
    {
        ProgramDiziniAyarla(program.path());
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        // Binary order would put "Zeynep" before "Ömer".
        hekimYaz(3, QStringLiteral("CR00003"), QStringLiteral("Zeynep Diş"), QStringLiteral("Zeynep"),
                 QStringLiteral("Arslan"), QStringLiteral("ANKARA"));
        int anahtar = 0;
        for (const auto& [tanim, grup] : {std::pair{"Zirkonyum Kron", "Sabit"}, std::pair{"Metal Destekli Köprü", "Sabit"},
                                          std::pair{"Total Protez", "Hareketli"}, std::pair{"Tamir", ""}})
            yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP, FIYAT, PARABIRIMI) "
                               "VALUES (?, ?, ?, 100, 'TL')"),
                {++anahtar, QString::fromUtf8(tanim), *grup ? QVariant(QString::fromUtf8(grup)) : QVariant()});

        // job, doctor, record, finish, lines
        is(1, 1, g(1, 5), g(1, 10), {"Zirkonyum Kron"});                       // 5
        prova(1, "METAL", g(1, 6), g(1, 8));                                  // 2
        is(2, 1, g(1, 10), g(1, 20), {"Metal Destekli Köprü", "Total Protez"});  // 10, both groups
        prova(2, "METAL", g(1, 12), g(1, 15));                                // 3
        prova(2, "DENTIN", g(1, 16), g(1, 18));                               // 2
        is(3, 2, g(2, 1), g(2, 8), {"Total Protez"});                         // 7
        prova(3, "DIS", g(2, 3), g(4, 5));                                    // back after today: left out
        is(4, 2, g(2, 10), g(3, 2), {"Tamir"});                               // 20, no group
        prova(4, "METAL", g(2, 11), g(2, 14));                                // 3
        prova(4, "ISGELET", g(2, 15), QDate());                               // not back: left out
        is(5, 1, g(2, 20), g(3, 1), {"Zirkonyum Kron", "Zirkonyum Kron"});    // 9, one group once
        prova(5, "METAL", g(2, 22), g(2, 21));                                // typed backwards: left out
        is(6, 2, g(12, 1, 2025), g(12, 20, 2025), {"Total Protez"});           // before the period
        is(7, 1, g(3, 20), g(4, 10), {"Zirkonyum Kron"});                     // finish promised, not come
        is(8, 1, g(3, 1), QDate(), {"Zirkonyum Kron"});                       // open
        is(9, 2, g(1, 2), g(3, 31), {"Metal Destekli Köprü"});                // 88, the period's last day
        is(10, 2, g(1, 1), g(1, 1), {"Zirkonyum Kron"});                      // 0, the period's first day
        is(11, 3, g(3, 10), g(3, 13), {"Total Protez"});                      // 3
    }
    ~DonusSureleriTest() override
    {
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }

    void is(int anahtar, int hekim, const QDate& kayit, const QDate& bitis, std::initializer_list<const char*> satirlar)
    {
        yaz(QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, ISLEMKODU, KAYITTARIHI, ISLEMBITISTARIHI) "
                           "VALUES (?, ?, 'Hasta', ?, ?, ?)"),
            {anahtar, hekim, QStringLiteral("IS%1").arg(anahtar), kayit, bitis.isValid() ? QVariant(bitis) : QVariant()});
        for (const char* t : satirlar)
            yaz(QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, PARABIRIMI, TARIH) "
                               "VALUES (?, ?, ?, 1, 'TL', ?)"),
                {++satirAnahtari, anahtar, QString::fromUtf8(t), kayit});
    }
    void prova(int anahtar, const char* onek, const QDate& gidis, const QDate& gelis)
    {
        // Metal and Dentin columns end in TARIH, the later two in TARIHI.
        const QString o = QLatin1String(onek);
        const QString ek = (o == QLatin1String("METAL") || o == QLatin1String("DENTIN")) ? QString() : QStringLiteral("I");
        yaz(QStringLiteral("UPDATE ISLEM SET %1GIDISTARIH%2=?, %1GELISTARIH%2=?, %1GITTI='1' WHERE BLKODU=?").arg(o, ek),
            {gidis, gelis.isValid() ? QVariant(gelis) : QVariant(), anahtar});
    }

    // Each row of the result as "name | IS_ADET IS_ORT IS_P90 | METAL ... | ...", "-" for absent.
    static QStringList ozetle(MemTable& t)
    {
        QStringList s;
        for (t.first(); !t.eof(); t.next()) {
            QString r = t.field(QStringLiteral("GRUPADI")).asString();
            for (const QString& o : DonusOlcuOnekleri()) {
                r += QStringLiteral(" | ") + t.field(o + QStringLiteral("_ADET")).asString();
                for (const char* ek : {"_ORT", "_P90"}) {
                    const Field& f = t.field(o + QLatin1String(ek));
                    r += QLatin1Char(' ') +
                         (f.isNull() ? QStringLiteral("-") : QString::number(f.asDouble(), 'f', ek[1] == 'O' ? 2 : 0));
                }
            }
            s << r;
        }
        return s;
    }

    std::unique_ptr<TF_DonusSureleriF> pencere(DonusGruplamasi gr)
    {
        auto w = std::make_unique<TF_DonusSureleriF>(*genel);
        w->bugun = Bugun;
        w->show();
        QApplication::processEvents();
        w->donemIlk()->setTarih(g(1, 1));
        w->donemSon()->setTarih(g(6, 30));  // past today: cut at today
        w->setGruplama(gr);
        w->Filtrele();
        QApplication::processEvents();
        return w;
    }

    QTemporaryDir program;
    QStringList hatalar;
    int satirAnahtari = 0;
};

TEST_F(DonusSureleriTest, IslemGrubunaGore)
{
    auto w = pencere(DonusGruplamasi::IslemGrubu);
    EXPECT_EQ(ozetle(w->satirlar()),
              (QStringList{
                  QStringLiteral("(Grubu Yok) | 1 20.00 20 | 1 3.00 3 | 0 - - | 0 - - | 0 - -"),
                  QStringLiteral("Hareketli | 3 6.67 10 | 1 3.00 3 | 1 2.00 2 | 0 - - | 0 - -"),
                  QStringLiteral("Sabit | 5 22.40 88 | 2 2.50 3 | 1 2.00 2 | 0 - - | 0 - -"),
              }));
    // Every job once: 0 3 5 7 9 10 20 88.
    EXPECT_EQ(ozetle(w->ozet()),
              QStringList{QStringLiteral("Toplam (her iş bir kez) | 8 17.75 88 | 3 2.67 3 | 1 2.00 2 | 0 - - | 0 - -")});
    EXPECT_EQ(w->ozet().field(QStringLiteral("DONEM")).asString(),
              QStringLiteral("Bitişi 01.01.2026 – 31.03.2026 arasında olan işler"));

    // On screen: one decimal with the Turkish comma, an absent measure empty.
    const QAbstractItemModel* m = w->grid()->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("İşlem Grubu"));
    EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("6,7"));
    EXPECT_EQ(m->index(0, 11).data().toString(), QString());

    // The chart: one category per group, the job's average bars first.
    auto* bar = qobject_cast<QBarSeries*>(w->grafikGorunumu()->chart()->series().value(0));
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->barSets().size(), 6);
    EXPECT_EQ(bar->barSets()[0]->count(), 3);
    EXPECT_DOUBLE_EQ(bar->barSets()[0]->at(2), 22.4);
    EXPECT_DOUBLE_EQ(bar->barSets()[1]->at(2), 88);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

TEST_F(DonusSureleriTest, HekimeGoreTurkceSirada)
{
    auto w = pencere(DonusGruplamasi::Hekim);
    EXPECT_EQ(ozetle(w->satirlar()),
              (QStringList{
                  QStringLiteral("Ayşe Kaya | 3 8.00 10 | 2 2.50 3 | 1 2.00 2 | 0 - - | 0 - -"),
                  QStringLiteral("Ömer Çelik | 4 28.75 88 | 1 3.00 3 | 0 - - | 0 - - | 0 - -"),
                  QStringLiteral("Zeynep Arslan | 1 3.00 3 | 0 - - | 0 - - | 0 - - | 0 - -"),
              }));
    EXPECT_EQ(ozetle(w->ozet()),
              QStringList{QStringLiteral("Toplam (her iş bir kez) | 8 17.75 88 | 3 2.67 3 | 1 2.00 2 | 0 - - | 0 - -")});
    EXPECT_EQ(w->grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Hekim"));
}

TEST_F(DonusSureleriTest, YanlisDonemReddedilirSonucKalir)
{
    auto w = pencere(DonusGruplamasi::Hekim);
    ASSERT_EQ(w->satirlar().recordCount(), 3);
    w->donemIlk()->setTarih(g(4, 1));
    w->donemSon()->setTarih(g(3, 1));
    w->Filtrele();
    EXPECT_EQ(mesajlar.metinler().join('\n'), QStringLiteral("Dönemin başlangıç tarihi bitiş tarihinden sonra olamaz."));
    EXPECT_EQ(w->satirlar().recordCount(), 3);

    // A period wholly after today finishes nothing yet: an empty table, no error.
    w->donemIlk()->setTarih(g(4, 1));
    w->donemSon()->setTarih(g(5, 1));
    w->Filtrele();
    EXPECT_EQ(w->satirlar().recordCount(), 0);
    EXPECT_EQ(w->ozet().field(QStringLiteral("IS_ADET")).asInt(), 0);
    EXPECT_TRUE(w->ozet().field(QStringLiteral("IS_ORT")).isNull());
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

}  // namespace

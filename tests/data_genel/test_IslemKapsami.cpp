// One unit of work on the data module: scopes nest, only the outermost one
// commits, and an exception or a refusal takes back exactly what its scope wrote.
#include "GenelFixture.h"

#include "data/IslemKapsami.h"
#include "platform/dataset/Exceptions.h"

#include <stdexcept>

namespace {

void renkYaz(TD_Genel& g, int kod)
{
    fb::execSql(g.Dental_Tr, QStringLiteral("INSERT INTO RENK (BLKODU, RENK) VALUES (?, ?)"),
                {kod, QStringLiteral("R%1").arg(kod)});
}

const QString Yazilanlar = QStringLiteral("BLKODU BETWEEN 900 AND 999");

}  // namespace

TEST_F(GenelTest, IcIceKapsamlardaYalnizEnDistakiCommitEder)
{
    {
        IslemKapsami dis(*genel);
        renkYaz(*genel, 901);
        {
            IslemKapsami ic(*genel);
            renkYaz(*genel, 902);
            EXPECT_EQ(genel->islemDerinligi(), 2);
        }
        // The inner end committed nothing: another workstation sees nothing yet.
        EXPECT_EQ(genel->islemDerinligi(), 1);
        EXPECT_EQ(sayi(QStringLiteral("RENK"), Yazilanlar), 0);
        // A shared dataset's save inside the unit is one more nested scope.
        genel->Renk_Ds.open();
        genel->Renk_Ds.append();
        genel->Renk_Ds.field(QStringLiteral("RENK")).setValue(QStringLiteral("A1"));
        genel->Renk_Ds.post();
        EXPECT_EQ(sayi(QStringLiteral("RENK")), 0);
    }
    EXPECT_EQ(genel->islemDerinligi(), 0);
    EXPECT_EQ(sayi(QStringLiteral("RENK"), Yazilanlar), 2);
    EXPECT_EQ(sayi(QStringLiteral("RENK")), 3);
}

TEST_F(GenelTest, IcKapsamdakiHataVeRetYalnizKendiYazdiginiGeriAlir)
{
    const std::function<void()> hatalar[] = {
        [] { throw std::runtime_error("kural hatası"); },
        [] { throw SessizIptal(); },
        [this] { renkYaz(*genel, 901); },  // the server refuses a duplicate key
    };
    {
        IslemKapsami once(*genel);
        renkYaz(*genel, 901);
    }
    int taban = 910;
    for (const auto& hata : hatalar) {
        {
            IslemKapsami dis(*genel);
            renkYaz(*genel, taban + 1);
            try {
                IslemKapsami ic(*genel);
                renkYaz(*genel, taban + 2);
                hata();
                ADD_FAILURE() << "no error";
            } catch (...) {
            }
            EXPECT_EQ(genel->islemDerinligi(), 1);
            renkYaz(*genel, taban + 3);
        }
        EXPECT_EQ(sayi(QStringLiteral("RENK"), QStringLiteral("BLKODU=%1").arg(taban + 1)), 1) << taban;
        EXPECT_EQ(sayi(QStringLiteral("RENK"), QStringLiteral("BLKODU=%1").arg(taban + 2)), 0) << taban;
        EXPECT_EQ(sayi(QStringLiteral("RENK"), QStringLiteral("BLKODU=%1").arg(taban + 3)), 1) << taban;
        taban += 10;
    }
    EXPECT_EQ(genel->islemDerinligi(), 0);
}

TEST_F(GenelTest, EnDistakiKapsamdanCikanRetHepsiniGeriAlir)
{
    EXPECT_THROW(
        {
            IslemKapsami dis(*genel);
            renkYaz(*genel, 901);
            {
                IslemKapsami ic(*genel);
                renkYaz(*genel, 902);
            }
            throw SessizIptal();
        },
        SessizIptal);
    EXPECT_EQ(genel->islemDerinligi(), 0);
    // Nothing stayed pending for the next unrelated commit.
    ilgisizKayit(*genel);
    EXPECT_EQ(sayi(QStringLiteral("RENK"), Yazilanlar), 0);
    EXPECT_EQ(sayi(QStringLiteral("RENK")), 1);

    // Ended explicitly: a rolled-back scope leaves nothing, a completed one commits.
    IslemKapsami geri(*genel);
    renkYaz(*genel, 903);
    geri.geriAl();
    IslemKapsami tamam(*genel);
    renkYaz(*genel, 904);
    tamam.tamamla();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT LIST(CAST(BLKODU AS INTEGER)) FROM RENK WHERE %1").arg(Yazilanlar)).toString(),
              QStringLiteral("904"));
}

// The deletion log's purge on the server: a staff member, even one with every
// right of the staff card, is refused by the server itself; the authorised
// session purges.

#include "PersonelFixture.h"

#include "data/IslemKapsami.h"
#include "staff/SilmeLoguListesi.h"

TEST_F(PersonelTest, SilmeLoguTemizligiPersoneleSunucudaKapali)
{
    PERSONEL_SUNUCUSU();
    const QString u = ad(QStringLiteral("TAM"));
    // A new staff member is posted through the staff dataset; the post must raise no messages.
    yeniPersonel(u, QStringLiteral("tam1"), true, true, true);
    genel->Personel_Ds.post();
    ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QStringLiteral("|")).toStdString();
    {
        // The rows are written over an administrator connection and committed, so the staff
        // connection sees them.
        fb::Database db;
        db.attach(yonetici());
        fb::Transaction tr(db);
        for (int k : {2, 3})
            fb::execSql(tr, QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, USERNAME, ISLEM, KODU) "
                                           "VALUES (?, 'Yetkili', 'CARIHR', 'CH1')"),
                        {k});
        tr.commit();
    }
    SilmeLoguFiltresi f;
    f.islem = QStringLiteral("CARIHR");

    // A separate data module connected as the new staff member with that member's password.
    auto personel = yeniGenel(kullaniciIle(u, QStringLiteral("tam1")));
    try {
        IslemKapsami is(*personel);
        // The server must refuse the purge with a no_priv error; if the call returns, the test
        // records a failure.
        ListelenenLoglariSil(personel->Dental_Tr, f, 3);
        ADD_FAILURE() << "the server let a staff member purge the deletion log";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::no_priv)) << e.text().toStdString();
    }
    // The staff module is released before the rows are counted, and both rows must still be there.
    personel.reset();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG")).toInt(), 2);

    {
        IslemKapsami is(*genel);
        // The authorised data module deletes both listed rows, keys 2 and 3.
        EXPECT_EQ(ListelenenLoglariSil(genel->Dental_Tr, f, 3), 2);
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG")).toInt(), 0);
}

// No lost update on any table dataset of the data module: two workstations
// (two modules on two attachments) change the same row; the second save after
// the first one's commit is refused with the record-changed message, keeps
// the second user's typing, and saving again keeps both changes.
#include "GenelFixture.h"
#include "data/IslemKapsami.h"
#include "platform/dataset/Exceptions.h"

namespace {

bool damga(const QString& ad)
{
    return ad == QLatin1String("KAYDEDEN") || ad == QLatin1String("DUZENLEYEN") || ad == QLatin1String("DEGISTIREN");
}

// A row with a value in every column, through plain SQL ("another program").
QVariant satirEkle(fb::Database& db, const TabloTanimi& t)
{
    fb::Transaction tr(db);
    fb::Statement yapi(tr, QStringLiteral("SELECT * FROM %1").arg(t.tablo));
    QStringList kolonlar, isaretler;
    QVariantList degerler;
    const QVariant anahtar = t.kaynak == AnahtarKaynagi::Sabit1 ? 1 : 900001;
    for (int i = 0; i < yapi.columnCount(); ++i) {
        const fb::ColumnInfo& c = yapi.column(i);
        QVariant v;
        switch (c.type) {
        case fb::ColumnType::Text:
        case fb::ColumnType::Blob:
            v = QStringLiteral("1");
            break;
        case fb::ColumnType::Date:
            v = QDate(2024, 1, 2);
            break;
        case fb::ColumnType::Time:
            v = QTime(10, 0);
            break;
        case fb::ColumnType::Timestamp:
            v = QDateTime(QDate(2024, 1, 2), QTime(10, 0));
            break;
        default:
            v = c.name == t.anahtar ? anahtar : QVariant(1);
        }
        kolonlar << c.name;
        isaretler << QStringLiteral("?");
        degerler << v;
    }
    fb::Statement st(tr, QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
                             .arg(t.tablo, kolonlar.join(QLatin1Char(',')), isaretler.join(QLatin1Char(',')), t.anahtar));
    st.setParams(degerler);
    st.execute();
    tr.commit();
    return anahtar;
}

TabloVeriSeti& bul(TD_Genel& g, const QString& ad)
{
    for (TabloVeriSeti* ds : g.tabloVeriSetleri())
        if (ds->objectName() == ad)
            return *ds;
    throw std::runtime_error(ad.toStdString());
}

void ac(TabloVeriSeti& ds, const QVariant& anahtar)
{
    ds.open();
    ASSERT_TRUE(ds.locate(ds.tanim().anahtar, anahtar));
}

}  // namespace

TEST_F(GenelTest, IkinciKayitBaskasininDegisikliginiEzmez)
{
    auto ikinci = yeniGenel();
    for (TabloVeriSeti* a : genel->tabloVeriSetleri()) {
        const TabloTanimi& t = a->tanim();
        SCOPED_TRACE(t.ad.toStdString());
        TabloVeriSeti& b = bul(*ikinci, t.ad);
        const QVariant anahtar = satirEkle(gozcuDb, t);
        ac(b, anahtar);
        ac(*a, anahtar);

        // Two text columns that only the users write.
        QStringList kolonlar;
        for (int i = 0; i < a->fieldCount() && kolonlar.size() < 2; ++i) {
            const Field& f = a->fieldAt(i);
            if (f.type() == FieldType::String && f.size() >= 7 && f.name() != t.anahtar && !damga(f.name()) &&
                !f.readOnly())
                kolonlar << f.name();
        }
        ASSERT_EQ(kolonlar.size(), 2);
        const QString x = kolonlar[0], y = kolonlar[1];

        const bool kilitli = t.kilit != KilitIslemi::Yok;
        if (!kilitli) {
            // Both read the row; the second starts typing first, the first saves.
            b.edit();
            b.field(x).setValue(QStringLiteral("İkinci"));
        }
        a->edit();
        a->field(y).setValue(QStringLiteral("Birinci"));
        a->post();
        EXPECT_EQ(gozcu(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(y, t.tablo, t.anahtar), {anahtar}).toString(),
                  QStringLiteral("Birinci"));

        if (kilitli) {
            // The row lock keeps the second from typing while the first edits;
            // the edit it starts afterwards reads the saved row.
            b.edit();
            EXPECT_EQ(b.field(y).asString(), QStringLiteral("Birinci"));
            b.field(x).setValue(QStringLiteral("İkinci"));
        } else {
            try {
                b.post();
                ADD_FAILURE() << "the second save overwrote the first";
            } catch (const KayitDegisti& h) {
                EXPECT_TRUE(h.mesaj().contains(QStringLiteral("başka bir kullanıcı tarafından değiştirildi")));
            }
            EXPECT_EQ(b.state(), DatasetBase::State::Edit);
            EXPECT_EQ(b.field(x).asString(), QStringLiteral("İkinci"));
            EXPECT_EQ(b.field(y).asString(), QStringLiteral("Birinci"));
        }
        b.post();
        const QString sorgu = QStringLiteral("SELECT %1 || '|' || %2 FROM %3 WHERE %4 = ?").arg(x, y, t.tablo, t.anahtar);
        EXPECT_EQ(gozcu(sorgu, {anahtar}).toString(), QStringLiteral("İkinci|Birinci"));
        a->close();
        b.close();
    }
}

// One workstation, two datasets holding the same row (a list and a card) on
// the module's one transaction: the card's save inside a unit of work that is
// not committed yet is a change like any other, and the list's save of the
// row as it was read is refused instead of silently overwriting it.
TEST_F(GenelTest, AyniIslemdekiIkinciVeriSetiEzmez)
{
    TabloVeriSeti& kart = genel->Renk_Ds;
    const QVariant anahtar = satirEkle(gozcuDb, kart.tanim());
    ac(kart, anahtar);
    Dataset liste(genel->Dental_Tr);
    liste.sql() = {QStringLiteral("SELECT * FROM RENK"), QStringLiteral("WHERE BLKODU = :K")};
    liste.setParam(QStringLiteral("K"), anahtar);
    liste.setUpdateTable(QStringLiteral("RENK"), {QStringLiteral("BLKODU")});
    liste.open();

    IslemKapsami kapsam(*genel);
    liste.edit();
    liste.field(QStringLiteral("RENK")).setValue(QStringLiteral("Liste"));
    kart.edit();
    kart.field(QStringLiteral("RENK")).setValue(QStringLiteral("Kart"));
    kart.post();
    EXPECT_THROW(liste.post(), KayitDegisti);
    // The list keeps its typing and learns the card's save.
    EXPECT_EQ(liste.state(), DatasetBase::State::Edit);
    EXPECT_EQ(liste.field(QStringLiteral("RENK")).asString(), QStringLiteral("Liste"));
    // Saving again, told, writes what the list's user typed.
    liste.field(QStringLiteral("ACIKLAMA")).setValue(QStringLiteral("liste notu"));
    liste.post();
    kapsam.tamamla();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT RENK || '|' || ACIKLAMA FROM RENK WHERE BLKODU = ?"), {anahtar}).toString(),
              QStringLiteral("Liste|liste notu"));
}

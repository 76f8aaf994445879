// The account rules on the shared data module and the statements of the
// search and the list, on a real database.
#include "CariFixture.h"
#include "data/PencereKaydi.h"

#include "data/CariBakiye.h"
#include "accounts/CariSorgulari.h"
#include "data/DmGenelU.h"
#include "platform/dataset/MemTable.h"
#include "platform/text/TurkceMetin.h"
#include "shell/HataKurallari.h"

namespace {

// Each call opens the query, reads CARIKODU of every row in order, and closes it again, so every
// call re-runs the current statement.
QStringList kodlar(Query& q)
{
    q.open();
    QStringList k;
    for (int r = 0; r < q.recordCount(); ++r)
        k << q.rowValue(r, q.field(QStringLiteral("CARIKODU")).index()).toString();
    q.close();
    return k;
}

}  // namespace

class CariSorguTest : public CariTest {
protected:
    CariSorguTest()
    {
        // The arguments are key, code, title, name, group and city. The names mix Turkish dotted
        // and dotless I, an apostrophe, a percent sign and an underscore.
        cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ali Veli Diş"), QStringLiteral("Ali"),
                QStringLiteral("İSTANBUL"), QStringLiteral("İstanbul"));
        cariYaz(2, QStringLiteral("C2"), QStringLiteral("O'Brien Klinik"), QStringLiteral("Işık"),
                QStringLiteral("ILIK"), QStringLiteral("Iğdır"));
        cariYaz(3, QStringLiteral("C3"), QStringLiteral("%100 Gülüş"), QStringLiteral("Çiğdem"),
                QStringLiteral("İLİK"), QStringLiteral("İzmir"));
        cariYaz(4, QStringLiteral("C4"), QStringLiteral("Şahin_Diş"), QStringLiteral("ŞÜKRÜ"));
        cariYaz(5, QStringLiteral("c5x"), QStringLiteral("ŞahinXDiş"), QStringLiteral("Ömer"));
        // Key 0 is never listed.
        cariYaz(0, QStringLiteral("C0"), QStringLiteral("Sistem"));
    }
    // One query on Dental_Tr is rebuilt by each statement builder in turn.
    Query q{genel->Dental_Tr};
};

// The search window: contains, Turkish case rules, typed wildcards and
// apostrophes taken literally.
TEST_F(CariSorguTest, AramaTurkceVeOzelKarakterler)
{
    struct Durum {
        const char* alan;
        const char* metin;
        QStringList beklenen;
    };
    // "%" matching only C3 shows that the percent sign is literal. "n_d" missing c5x ("nXD") shows
    // that the underscore is literal. "isik" finding nothing shows that ı and i do not fold
    // together.
    const Durum durumlar[] = {
        {"UNVANI", "", {"C3", "C1", "C2", "c5x", "C4"}},  // all above key 0, ordered by the field
        {"UNVANI", "ali", {"C1"}},
        {"UNVANI", "o'brien", {"C2"}},
        {"UNVANI", "%100", {"C3"}},
        {"UNVANI", "%", {"C3"}},
        {"UNVANI", "n_d", {"C4"}},
        {"UNVANI", "gülüş", {"C3"}},
        {"ADI", "ışık", {"C2"}},
        {"ADI", "isik", {}},
        {"ADI", "şükrü", {"C4"}},
        {"ILI", "istanbul", {"C1"}},
        {"ILI", "ığdır", {"C2"}},
        {"GRUBU", "ılık", {"C2"}},
        {"GRUBU", "ilik", {"C3"}},
        {"CARIKODU", "c5", {"c5x"}},
        {"UNVANI", "'; DROP TABLE CARI; --", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.alan) + " " + d.metin);
        CariAramaSorgusuKur(q, QLatin1String(d.alan), QString::fromUtf8(d.metin));
        EXPECT_EQ(kodlar(q), d.beklenen);
    }
    // The count the status bar shows reads the same statement.
    CariAramaSorgusuKur(q, QStringLiteral("UNVANI"), QStringLiteral("i"));
    // Under Turkish case rules, "i" appears in C1, C2, C4 and c5x but not in "%100 Gülüş", giving
    // 4.
    EXPECT_EQ(KayitSayisiSorgu(q, genel->NewKodu_Tr, QStringLiteral("CARI"), QStringLiteral("BLCRKODU")), 4);
}

TEST_F(CariSorguTest, ListeFiltreleriVeSiralama)
{
    struct Durum {
        const char* ad;
        std::function<void(CariListeFiltresi&)> doldur;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {"hepsi", [](CariListeFiltresi&) {}, {"C1", "C2", "C3", "C4", "c5x"}},
        {"grup istanbul", [](CariListeFiltresi& f) { f.grubu = QStringLiteral("istanbul"); }, {"C1"}},
        {"grup ılık", [](CariListeFiltresi& f) { f.grubu = QStringLiteral("ılık"); }, {"C2"}},
        {"grup boş seçim", [](CariListeFiltresi& f) { f.grubu = QStringLiteral(" "); }, {"C1", "C2", "C3", "C4", "c5x"}},
        {"ünvan kesme", [](CariListeFiltresi& f) { f.unvani = QStringLiteral("'brien"); }, {"C2"}},
        {"ünvan yüzde", [](CariListeFiltresi& f) { f.unvani = QStringLiteral("0%"); }, {}},
        {"il başında", [](CariListeFiltresi& f) { f.ili = QStringLiteral("i"); }, {"C1", "C3"}},
        {"il ortada değil", [](CariListeFiltresi& f) { f.ili = QStringLiteral("zmir"); }, {}},
        {"cari kodu küçük harf", [](CariListeFiltresi& f) { f.cariKodu = QStringLiteral("c5x"); }, {"c5x"}},
        {"bil kodu aralığı",
         [](CariListeFiltresi& f) {
             f.bilKoduIlk = QStringLiteral("2");
             f.bilKoduSon = QStringLiteral("3");
         },
         {"C2", "C3"}},
        {"kayıt tarihi", [](CariListeFiltresi& f) { f.kayitIlk = f.kayitSon = QDate(2024, 1, 4); }, {"C3"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        CariListeFiltresi f;
        d.doldur(f);
        // With column 0 unreversed, the builder returns the key as the ordering, which is why the
        // first case lists C1 to c5x.
        EXPECT_EQ(CariListeSorgusuKur(q, f, 0, false), QStringLiteral("BLCRKODU"));
        EXPECT_EQ(kodlar(q), d.beklenen);
    }
    // "Tic. Ünvanı" reversed: the order handed to the card.
    EXPECT_EQ(CariListeSorgusuKur(q, {}, 4, true), QStringLiteral("UNVANI DESC"));
    // This is the exact reverse of the ascending title order C3, C1, C2, c5x, C4 seen in the
    // search.
    EXPECT_EQ(kodlar(q), (QStringList{"C4", "c5x", "C2", "C1", "C3"}));
    CariListeFiltresi harfli;
    harfli.bilKoduIlk = QStringLiteral("1 OR 1=1");
    // A key bound containing letters makes the builder throw instead of producing a statement.
    EXPECT_THROW(CariListeSorgusuKur(q, harfli, 0, false), VeriSetiHatasi);
}

// Two currencies, the local one first whatever their order; equal sides read "Sıfır".
TEST_F(CariTest, BakiyeTablosu)
{
    cariYaz(7, QStringLiteral("C7"), QStringLiteral("Gülüş"));
    const QString yerel = yerelPara();
    // The arguments are movement key, account, currency, debit and credit. The dollar sums are 110
    // debit and 60 credit.
    hareketYaz(1, 7, QStringLiteral("$"), 100, 40);
    hareketYaz(2, 7, yerel, 250.5, 0);
    hareketYaz(3, 7, yerel, 0, 300.5);
    hareketYaz(4, 7, QStringLiteral("$"), 10, 20);
    hareketYaz(5, 7, QStringLiteral("€"), 20, 20);
    // Movement 6 belongs to account 8. If it were counted, the local debit would become 1249.5 and
    // the balance would change sides.
    hareketYaz(6, 8, yerel, 999, 0);  // another account

    MemTable t;
    BakiyeTablosuKur(t);
    BakiyeTablosuDoldur(t, genel->Dental_Tr, 7, yerel);
    ASSERT_EQ(t.recordCount(), 3);
    auto deger = [&](int satir, const char* alan) { return t.rowValue(satir, t.field(QLatin1String(alan)).index()); };
    EXPECT_EQ(deger(0, "HESAP").toString(), yerel);
    EXPECT_TRUE(deger(0, "KPB").toBool());
    // Local debit 250.5 against credit 300.5 leaves 50 on the credit side, hence "Alacak".
    EXPECT_DOUBLE_EQ(deger(0, "BAKIYE").toDouble(), 50);
    EXPECT_EQ(deger(0, "BTR").toString(), QStringLiteral("Alacak"));
    QStringList digerleri{deger(1, "HESAP").toString(), deger(2, "HESAP").toString()};
    digerleri.sort();
    EXPECT_EQ(digerleri, (QStringList{QStringLiteral("$"), QStringLiteral("€")}));
    for (int r : {1, 2}) {
        EXPECT_FALSE(deger(r, "KPB").toBool());
        if (deger(r, "HESAP").toString() == QStringLiteral("€")) {
            EXPECT_DOUBLE_EQ(deger(r, "BAKIYE").toDouble(), 0);
            EXPECT_EQ(deger(r, "BTR").toString(), QStringLiteral("Sıfır"));
        } else {
            EXPECT_DOUBLE_EQ(deger(r, "TUTAR_BORC").toDouble(), 110);
            EXPECT_EQ(deger(r, "BTR").toString(), QStringLiteral("Borç"));
        }
    }
}

// A delete is refused while anything of the account is left in other tables,
// naming what exists; otherwise it asks and deletes.
TEST_F(CariTest, SilmeEngelleri)
{
    cariYaz(7, QStringLiteral("C7"), QStringLiteral("Gülüş"));
    genel->Cari_Ds.open();
    ASSERT_TRUE(genel->Cari_Ds.locate(QStringLiteral("BLCRKODU"), 7));

    hareketYaz(1, 7, QStringLiteral("TL"), 1, 0);
    // The delete is cancelled silently after the message, and the record stays where it is.
    EXPECT_THROW(genel->Cari_Ds.remove(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(),
              QStringLiteral("Bu cari kartına ait hareketler var.\r\nÖncelikle hareketleri siliniz..."));

    yaz(QStringLiteral("DELETE FROM CARIHR"));
    yaz(QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU) VALUES (1, 7)"));
    yaz(QStringLiteral("INSERT INTO FATURA (BLKODU, BLCRKODU, FATURA_NO, TARIHI) VALUES (1, 7, 'F1', '2024-03-01')"));
    EXPECT_THROW(genel->Cari_Ds.remove(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(),
              QStringLiteral("Bu cari kartına ait işlem kayıtları ve faturalar var.\r\nÖncelikle bu kayıtları siliniz..."));
    // Both refusals left the account in place.
    EXPECT_EQ(sayi(QStringLiteral("CARI")), 1);

    yaz(QStringLiteral("DELETE FROM ISLEM"));
    yaz(QStringLiteral("DELETE FROM FATURA"));
    // Each queued answer is used by the next question. No cancels the delete here, and the Yes
    // queued after it lets the next delete go through.
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_THROW(genel->Cari_Ds.remove(), SessizIptal);
    mesajlar.cevapEkle(Dugme::Evet);
    genel->Cari_Ds.remove();
    EXPECT_EQ(sayi(QStringLiteral("CARI")), 0);
}

// A new account gets price level 1 and its code from the numbering when it is
// switched on; with numbering off an empty code is refused.
TEST_F(CariTest, KodZorunluVeNumaralama)
{
    TabloVeriSeti& c = genel->Cari_Ds;
    c.open();
    c.append();
    EXPECT_EQ(c.field(QStringLiteral("KULLANILANFIYAT")).asInt(), 1);
    c.field(QStringLiteral("UNVANI")).setValue(QStringLiteral("Yeni"));
    // Only when numbering is switched on does the post fill the code; a second new record is then
    // opened for the numbering-off case below.
    if (ayar(QStringLiteral("CROTONO")).toString() == QLatin1String("1")) {
        c.post();
        EXPECT_FALSE(c.field(QStringLiteral("CARIKODU")).asString().isEmpty());
        c.append();
        c.field(QStringLiteral("UNVANI")).setValue(QStringLiteral("İkinci"));
    }
    genel->Ayar_Ds.edit();
    genel->Ayar_Ds.field(QStringLiteral("CROTONO")).setValue(QStringLiteral("0"));
    genel->Ayar_Ds.post();
    EXPECT_THROW(c.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Cari Kodunu giriniz"));
    // After the refusal the record is still being inserted, so the code can be filled and posted
    // again.
    EXPECT_EQ(c.state(), DatasetBase::State::Insert);
    c.field(QStringLiteral("CARIKODU")).setValue(QStringLiteral("EL-1"));
    c.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT UNVANI FROM CARI WHERE CARIKODU='EL-1'")).toString(),
              c.field(QStringLiteral("UNVANI")).asString());
}

// The group check: a lower-case name finds its group; No empties the group
// of an account being edited only; Yes hands the name to the group window.
TEST_F(CariTest, GrupKontrolu)
{
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (100, 'İSTANBUL')"));
    cariYaz(7, QStringLiteral("C7"), QStringLiteral("Gülüş"), {}, QStringLiteral("Yok Grup"));
    TabloVeriSeti& c = genel->Cari_Ds;
    c.open();

    mesajlar.cevapEkle(Dugme::Hayir);
    // The account is only being browsed, so No leaves the unknown group as it was.
    EXPECT_FALSE(CariGrupKontrol(*genel, c));
    EXPECT_EQ(c.field(QStringLiteral("GRUBU")).asString(), QStringLiteral("Yok Grup"));

    c.edit();
    c.field(QStringLiteral("GRUBU")).setValue(QStringLiteral("istanbul"));
    EXPECT_TRUE(CariGrupKontrol(*genel, c));
    // A match on the group name needs no question, so the queue is empty; the Hayir queued at 402
    // was used at 403.
    EXPECT_EQ(mesajlar.kalanCevap(), 0);

    c.field(QStringLiteral("GRUBU")).setValue(QStringLiteral("ankara"));
    QStringList istenen;
    {
        // The stub stands in for the group window, taking the table name and the new group and
        // inserting that group in upper case. That is why the check returns true afterwards. The
        // registration ends with this block.
        GeciciAcici grupPenceresi(PencereAdi::Grup, [&](TD_Genel& g, const QVariantMap& devir) {
            EXPECT_EQ(devir.value(QStringLiteral("tablo")).toString(), QStringLiteral("CARIGRUP"));
            const QString ad = devir.value(QStringLiteral("yeniGrup")).toString();
            istenen << ad;
            g.CariGrup_Ds.open();
            g.CariGrup_Ds.append();
            g.CariGrup_Ds.field(QStringLiteral("GRUP_ADI")).setValue(TurkceBuyuk(ad));
            g.CariGrup_Ds.post();
        });
        mesajlar.cevapEkle(Dugme::Evet);
        EXPECT_TRUE(CariGrupKontrol(*genel, c));
    }
    EXPECT_EQ(istenen, QStringList{QStringLiteral("ankara")});

    // Just before the save: No empties the unknown group and the save goes on.
    c.field(QStringLiteral("GRUBU")).setValue(QStringLiteral("izmir"));
    mesajlar.cevapEkle(Dugme::Hayir);
    // The post runs the group check; No empties GRUBU and the save still completes, so the stored
    // value is NULL.
    c.post();
    EXPECT_TRUE(gozcu(QStringLiteral("SELECT GRUBU FROM CARI WHERE BLCRKODU=7")).isNull());
    EXPECT_EQ(mesajlar.metinler().last(),
              QStringLiteral("Böyle bir grup kaydı bulunamadı... Şimdi eklemek ister misiniz?"));
}

TEST_F(CariTest, GrupAdiKurallari)
{
    for (TabloVeriSeti* g : {&genel->CariGrup_Ds, &genel->KasaGrup_Ds}) {
        g->open();
        g->append();
        EXPECT_THROW(g->post(), SessizIptal);
        EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Grup Adını Boş Geçemezsiniz !"));
        g->field(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("ÇORUM"));
        g->post();
    }
    genel->CariGrup_Ds.open();
    genel->GrupAlt_Ds.open();
    // The sub-group is opened while the main group's only row is ÇORUM, and a name made of blanks
    // counts as empty.
    genel->GrupAlt_Ds.append();
    genel->GrupAlt_Ds.field(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("   "));
    EXPECT_THROW(genel->GrupAlt_Ds.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Grup Adını giriniz."));
    genel->GrupAlt_Ds.field(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("Merkez"));
    genel->GrupAlt_Ds.post();
    // The saved sub-group carries the main group's name from the current CariGrup row.
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ANAGRUP_ADI FROM CARIGRUP_ALT")).toString(), QStringLiteral("ÇORUM"));
}

// A second workstation's edit of an account being edited fails at once, and
// the application's handler reads it as the record-in-use case.
TEST_F(CariTest, IkinciIstasyonDuzenleyemez)
{
    cariYaz(7, QStringLiteral("C7"), QStringLiteral("Gülüş"), QStringLiteral("Ayşe"));
    // The second data module works like another workstation, with its own connection and datasets.
    auto ikinci = yeniGenel();
    genel->Cari_Ds.open();
    ikinci->Cari_Ds.open();
    genel->Cari_Ds.edit();
    try {
        ikinci->Cari_Ds.edit();
        FAIL() << "the second edit started";
    } catch (const fb::FbError& e) {
        // The database error is turned into rule 3, the record-in-use case, whose text mentions
        // another user.
        const HataKarari karar = HataKarariVer(KuralMetni(e), HataDurumu{});
        EXPECT_EQ(karar.kural, 3);
        EXPECT_TRUE(karar.mesaj.contains(QStringLiteral("başka bir\r\n   kullanıcı")));
    }
    // The failed edit leaves the second dataset browsing. Once the first one cancels, the second
    // can edit.
    EXPECT_EQ(ikinci->Cari_Ds.state(), DatasetBase::State::Browse);
    genel->Cari_Ds.cancel();
    ikinci->Cari_Ds.edit();
    ikinci->Cari_Ds.cancel();
}

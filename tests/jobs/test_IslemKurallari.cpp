// The job save rules on real databases: the "IS_" entries follow the lines
// after every save, inside one unit of work with the job.
#include "IslemFixture.h"

#include "platform/dataset/Exceptions.h"


namespace {

const QString TL = QStringLiteral("TL");

bool kilitCakismasi(const std::function<void()>& f)
{
    try {
        f();
    } catch (const fb::FbError& e) {
        return e.has(fb::gds::deadlock) || e.has(fb::gds::lock_conflict);
    }
    return false;
}

}  // namespace

// A new job: every flag "0", the job number from the series; a job without
// lines has no entries. A typed job code is kept and the series stays.
TEST_F(IslemTest, YeniIsVeNumarasi)
{
    genel->Islem_Ds.append();
    for (const char* alan : {"SOLUST1", "CEKIMSAGALT8", "ISKELETSOLALT4", "DISSAGUST2", "METALGITTI", "DENTINGITTI",
                             "ISGELETGITTI", "DISGITTI", "FATURALANDI"})
        EXPECT_EQ(is(alan).asString(), QStringLiteral("0")) << alan;
    EXPECT_TRUE(is("BLCRKODU").isNull());
    EXPECT_TRUE(is("KAYITTARIHI").isNull());
    is("HASTAADI").setValue(QStringLiteral("Ayşe"));
    genel->Islem_Ds.post();
    const double ilk = is("BLKODU").asDouble();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ISLEMKODU FROM ISLEM WHERE BLKODU=?"), {ilk}).toString(),
              QStringLiteral("IS00001"));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT BLCRKODU FROM ISLEM WHERE BLKODU=?"), {ilk}).toDouble(), 1.0);
    EXPECT_TRUE(hareketler(ilk).isEmpty());

    genel->Islem_Ds.append();
    is("ISLEMKODU").setValue(QStringLiteral("ÖZEL-7"));
    genel->Islem_Ds.post();
    EXPECT_EQ(is("ISLEMKODU").asString(), QStringLiteral("ÖZEL-7"));
    EXPECT_EQ(uretecDegeri(QStringLiteral("ISLEMNO_GEN")), 1);
    EXPECT_EQ(ayar(QStringLiteral("ISLEMNO")).toInt(), 2);
}

// Two lines (2 x 100 TL dated 1 March, 1 x 20 $ without a date) on a job of
// 28 February: 200 TL on 1 March and 20 $ on 28 February, debits of the
// card's doctor, the job's number as document number. Changing the lines and
// saving again rebuilds them.
TEST_F(IslemTest, SatirlarCariyeIslenir)
{
    const double isKodu = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    satirGir(QStringLiteral("Zirkon Kron"), 2, 100, TL, QDate(2024, 3, 1));
    genel->IslemDetay_Ds.post();
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Edit);
    // A line written without a date by another program.
    yaz(QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, BIRIMFIYAT, TUTAR, "
                       "PARABIRIMI) VALUES (900, ?, 'Gece Plağı', 1, 20, 20, '$')"),
        {isKodu});
    EXPECT_TRUE(hareketler(isKodu).isEmpty()) << "nothing is committed before the job's save";
    genel->Islem_Ds.post();

    double hekim = 0;
    EXPECT_EQ(hareketler(isKodu, &hekim), (QStringList{"20 $ 2024-02-28", "200 TL 2024-03-01"}));
    EXPECT_EQ(hekim, 1.0);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ACIKLAMA FROM CARIHR WHERE ENTEGRASYON=? AND PARABIRIMI='TL'"),
                    {IslemEntegrasyonu(isKodu)})
                  .toString(),
              QStringLiteral("Ayşe Kaya - Zirkon Kron ( 2 Adet X 100 TL )"));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE ENTEGRASYON=? AND EVRAK_NO=? AND "
                                   "ISLEM_TURU='Evrak' AND DEVIR='0' AND UNVANI=? AND ADI_SOYADI='Ayşe Kaya' AND "
                                   "CR_GRUBU='İSTANBUL' AND KAYDEDEN='AHMET'"),
                    {IslemEntegrasyonu(isKodu), is("ISLEMKODU").asString(), QStringLiteral("Gülüş Diş Kliniği")})
                  .toInt(),
              2);

    // Price and patient change: the entries follow.
    genel->IslemDetay_Ds.locate(QStringLiteral("ISLEMTANIMI"), QStringLiteral("Zirkon Kron"));
    genel->IslemDetay_Ds.edit();
    satir("BIRIMFIYAT").setValue(12.5);
    satir("TUTAR").setValue(25.0);
    is("HASTAADI").setValue(QStringLiteral("Fatma"));
    genel->Islem_Ds.post();
    EXPECT_EQ(hareketler(isKodu), (QStringList{"20 $ 2024-02-28", "25 TL 2024-03-01"}));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ACIKLAMA FROM CARIHR WHERE ENTEGRASYON=? AND PARABIRIMI='TL'"),
                    {IslemEntegrasyonu(isKodu)})
                  .toString(),
              QStringLiteral("Fatma Kaya - Zirkon Kron ( 2 Adet X 12,5 TL )"));
    EXPECT_TRUE(butunluk().tamam());
}

// Deleting a line and cancelling brings the line and its stock rows back;
// deleting it and saving removes its entry and its stock rows.
TEST_F(IslemTest, SatirSilmeIptalVeKayit)
{
    const double isKodu = yeniIs(QStringLiteral("Ali"), QStringLiteral("Veli"));
    satirGir(QStringLiteral("Metal Destekli Porselen"), 1, 80, TL, QDate(2024, 3, 2));
    satirGir(QStringLiteral("Zirkon Kron"), 1, 150, TL, QDate(2024, 3, 1));
    genel->Islem_Ds.post();
    genel->IslemDetay_Ds.locate(QStringLiteral("ISLEMTANIMI"), QStringLiteral("Zirkon Kron"));
    const double satirKodu = satir("BLKODU").asDouble();
    yaz(QStringLiteral("INSERT INTO STOK_HR (BLSHKODU, BLMASKODU) VALUES (1, ?)"), {satirKodu});

    mesajlar.cevapEkle(Dugme::Evet);
    genel->IslemDetay_Ds.remove();
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Edit);
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR")), 1) << "nothing committed by the line";
    genel->Islem_Ds.cancel();
    EXPECT_EQ(genel->IslemDetay_Ds.recordCount(), 2);
    EXPECT_EQ(fb::scalar(genel->Dental_Tr, QStringLiteral("SELECT COUNT(*) FROM STOK_HR")).toInt(), 1);
    EXPECT_EQ(hareketler(isKodu).size(), 2);

    genel->IslemDetay_Ds.locate(QStringLiteral("ISLEMTANIMI"), QStringLiteral("Zirkon Kron"));
    mesajlar.cevapEkle(Dugme::Evet);
    genel->IslemDetay_Ds.remove();
    genel->Islem_Ds.post();
    EXPECT_EQ(hareketler(isKodu), QStringList{"80 TL 2024-03-02"});
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR")), 0);
    EXPECT_EQ(genel->IslemDetay_Ds.recordCount(), 1);
}

// "Hekim Değiştir": the job and all its entries move to the new doctor in one
// save; the old doctor's balance loses them at once.
TEST_F(IslemTest, HekimDegistirHareketleriTasir)
{
    const double isKodu = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    satirGir(QStringLiteral("Zirkon Kron"), 3, 150, TL, QDate(2024, 3, 1));
    satirGir(QStringLiteral("İmplant Üstü Kron"), 1, 90, QStringLiteral("€"), QDate(2024, 3, 4));
    genel->Islem_Ds.post();
    auto bakiye = [&](int hekim) {
        return gozcu(QStringLiteral("SELECT COALESCE(SUM(TUTAR_BRC - TUTAR_ALC), 0) FROM CARIHR WHERE BLCRKODU=?"),
                     {hekim})
            .toDouble();
    };
    EXPECT_EQ(bakiye(1), 540.0);

    kart.hekim = IslemHekimiOku(genel->Dental_Tr, 2);
    IslemHekiminiDegistir(*genel);
    EXPECT_EQ(bakiye(1), 0.0);
    EXPECT_EQ(bakiye(2), 540.0);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT BLCRKODU FROM ISLEM WHERE BLKODU=?"), {isKodu}).toDouble(), 2.0);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE ENTEGRASYON=? AND UNVANI=?"),
                    {IslemEntegrasyonu(isKodu), QStringLiteral("Işık Ağız Diş")})
                  .toInt(),
              2);
    EXPECT_FALSE(IslemKurallari::bul(*genel).hekimDegisiyor);
    EXPECT_TRUE(butunluk().tamam());
}

// The patient ID number is required when the settings ask for it, unless the
// sales invoice window is open; blanks are no number.
TEST_F(IslemTest, TcKimlikKurali)
{
    struct Durum {
        const char* ayar;
        const char* tc;
        bool faturaAcik;
        bool kaydedilir;
    };
    const Durum durumlar[] = {
        {"1", "   ", false, false}, {"1", "", false, false},        {"1", "12345678901", false, true},
        {"1", "   ", true, true},   {"0", "", false, true},
    };
    IslemKurallari& k = IslemKurallari::bul(*genel);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.ayar) + " '" + d.tc + "'");
        ayarDegistir(*genel, QStringLiteral("TCKIMLIKKONTROL"), QLatin1String(d.ayar));
        k.faturaAcik = [&] { return d.faturaAcik; };
        mesajlar.temizle();
        genel->Islem_Ds.append();
        is("HASTATCNO").setValue(QLatin1String(d.tc));
        const qint64 once = sayi(QStringLiteral("ISLEM"));
        if (d.kaydedilir) {
            genel->Islem_Ds.post();
            EXPECT_EQ(sayi(QStringLiteral("ISLEM")), once + 1);
        } else {
            EXPECT_THROW(genel->Islem_Ds.post(), SessizIptal);
            EXPECT_EQ(mesajlar.metinler(), QStringList{"Tc Numarasını belirtmelisiniz..."});
            EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Insert);
            genel->Islem_Ds.cancel();
            EXPECT_EQ(sayi(QStringLiteral("ISLEM")), once);
        }
    }
    k.faturaAcik = nullptr;
}

// Line checks in order, and the line code "AISL" + zeros + key.
TEST_F(IslemTest, SatirKontrolleriVeKodu)
{
    for (const auto& [anahtar, kod] : std::initializer_list<std::pair<double, const char*>>{
             {57, "AISL000057"}, {1, "AISL000001"}, {123456, "AISL123456"}, {1234567, "AISL1234567"}})
        EXPECT_EQ(IslemSatirKodu(anahtar), QLatin1String(kod));

    yeniIs(QStringLiteral("Ali"), QStringLiteral("Veli"));
    struct Durum {
        int adet;
        const char* para;
        bool tarih;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {0, "TL", true, "İşlemin adedini giriniz."},
        {0, "", false, "İşlemin adedini giriniz."},
        {1, "", true, "İşlemin para birimini giriniz."},
        {1, "TL", false, "İşlem tarihini giriniz"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        mesajlar.temizle();
        satirGir(QStringLiteral("Kron"), d.adet, 10, QLatin1String(d.para), d.tarih ? QDate(2024, 3, 1) : QDate());
        EXPECT_THROW(genel->IslemDetay_Ds.post(), SessizIptal);
        EXPECT_EQ(mesajlar.metinler(), QStringList{QString::fromUtf8(d.mesaj)});
        genel->IslemDetay_Ds.cancel();
    }
    // A refused pending line refuses the job's save.
    satirGir(QStringLiteral("Kron"), 0, 10, TL, QDate(2024, 3, 1));
    EXPECT_THROW(genel->Islem_Ds.post(), SessizIptal);
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Edit);
    genel->Islem_Ds.cancel();

    satirGir(QStringLiteral("Kron"), 1, 10, TL, QDate(2024, 3, 1));
    genel->IslemDetay_Ds.post();
    EXPECT_EQ(satir("ISLEMKODU").asString(), IslemSatirKodu(satir("BLKODU").asDouble()));
    EXPECT_EQ(satir("BLISLEMKODU").asDouble(), is("BLKODU").asDouble());
    EXPECT_EQ(satir("KDV").asDouble(), 8.0);
    // A typed code is kept.
    satirGir(QStringLiteral("Kron"), 1, 10, TL, QDate(2024, 3, 1));
    satir("ISLEMKODU").setValue(QStringLiteral("K-1"));
    genel->IslemDetay_Ds.post();
    EXPECT_EQ(satir("ISLEMKODU").asString(), QStringLiteral("K-1"));
    genel->Islem_Ds.post();
}

// Patient and procedure names of full width: the entry's description keeps
// the amount and shortens the names to the column's 100 characters.
TEST_F(IslemTest, UzunAciklama)
{
    const QString ad = QStringLiteral("Ğ").repeated(30), soyad = QStringLiteral("Ş").repeated(30);
    const QString islem = QStringLiteral("Ç").repeated(50);
    const double isKodu = yeniIs(ad, soyad);
    satirGir(islem, 12, 1234.56, QStringLiteral("€"), QDate(2024, 3, 1));
    genel->Islem_Ds.post();
    const QString aciklama =
        gozcu(QStringLiteral("SELECT ACIKLAMA FROM CARIHR WHERE ENTEGRASYON=?"), {IslemEntegrasyonu(isKodu)}).toString();
    EXPECT_EQ(aciklama.size(), 100);
    EXPECT_TRUE(aciklama.endsWith(QStringLiteral(" ( 12 Adet X 1234,56 € )"))) << aciklama.toStdString();
    EXPECT_TRUE(aciklama.startsWith(QStringLiteral("ĞĞĞ"))) << aciklama.toStdString();
    EXPECT_TRUE(aciklama.contains(QStringLiteral(" - ÇÇÇ"))) << aciklama.toStdString();

    // Short names stay whole.
    EXPECT_EQ(IslemHareketAciklamasi(QStringLiteral("Ali"), QStringLiteral("Can"), QStringLiteral("Kron"), 1, 0.5,
                                     TL),
              QStringLiteral("Ali Can - Kron ( 1 Adet X 0,5 TL )"));
}

// A failure in the middle of the posting: the save is refused with the error,
// and the job, its lines and its entries are as they were before the save, for
// this workstation and for others.
TEST_F(IslemTest, YarimKalanKayitGeriAlinir)
{
    const double isKodu = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    satirGir(QStringLiteral("Zirkon Kron"), 1, 150, TL, QDate(2024, 3, 1));
    satirGir(QStringLiteral("Gece Plağı"), 1, 40, TL, QDate(2024, 3, 2));
    genel->Islem_Ds.post();
    yaz(QStringLiteral("CREATE EXCEPTION BOZUK 'bozuk kayıt'"));
    yaz(QStringLiteral("CREATE TRIGGER CARIHR_BOZUK FOR CARIHR BEFORE INSERT AS BEGIN "
                       "IF (NEW.ACIKLAMA CONTAINING 'BOZUK') THEN EXCEPTION BOZUK; END"));

    auto durum = [&](fb::Transaction& tr) {
        QStringList d;
        fb::Statement s(tr, QStringLiteral("SELECT 'H', TUTAR_BRC, ACIKLAMA FROM CARIHR WHERE ENTEGRASYON=? "
                                           "UNION ALL SELECT 'S', TUTAR, ISLEMTANIMI FROM ISLEM_DETAY WHERE BLISLEMKODU=? "
                                           "UNION ALL SELECT 'I', 0, HASTAADI FROM ISLEM WHERE BLKODU=? ORDER BY 1, 3"));
        s.setParams({IslemEntegrasyonu(isKodu), isKodu, isKodu});
        s.execute();
        while (s.fetch())
            d << s.value(0).toString() + QLatin1Char(' ') + s.value(1).toString() + QLatin1Char(' ') + s.value(2).toString();
        return d;
    };
    const QStringList once = durum(genel->Dental_Tr);
    ASSERT_EQ(once.size(), 5);

    // The entry of the second (new) line fails after the first was written.
    genel->Islem_Ds.edit();
    is("HASTAADI").setValue(QStringLiteral("Fatma"));
    satirGir(QStringLiteral("BOZUK"), 1, 10, TL, QDate(2024, 3, 3));
    mesajlar.temizle();
    EXPECT_THROW(genel->Islem_Ds.post(), SessizIptal);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler().first().startsWith(QStringLiteral("Hata ile karşılaşıldı\r\n\r\n")));
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("bozuk kayıt")));
    EXPECT_EQ(durum(genel->Dental_Tr), once);
    EXPECT_EQ(genel->IslemDetay_Ds.recordCount(), 2) << "the card shows the stored lines";
    fb::Transaction tr(gozcuDb);
    EXPECT_EQ(durum(tr), once);
    tr.commit();
    // An unrelated commit later makes nothing of the failed save permanent.
    ilgisizKayit(*genel);
    fb::Transaction tr2(gozcuDb);
    EXPECT_EQ(durum(tr2), once);
    tr2.commit();
    EXPECT_TRUE(butunluk().tamam());
}

// Deleting a job: refused while it has lines; once its lines are deleted (not
// yet saved), the job goes with its entries and tooth notes, in one commit.
TEST_F(IslemTest, IsSilme)
{
    const double isKodu = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    satirGir(QStringLiteral("Zirkon Kron"), 1, 150, TL, QDate(2024, 3, 1));
    genel->Islem_Ds.post();
    yaz(QStringLiteral("INSERT INTO ISLEMDISACIKLAMA (BLKODU, BLISKODU, ISLEMDIS, ACIKLAMA) VALUES (1, ?, 'SOLUST1', 'Kırık')"),
        {isKodu});

    mesajlar.temizle();
    EXPECT_THROW(genel->Islem_Ds.remove(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler(), QStringList{"Bu işlem kaydına ait hareketler var."});

    mesajlar.cevapEkle(Dugme::Evet);
    genel->IslemDetay_Ds.remove();
    genel->Islem_Ds.cancel();  // the delete of the line is undone with the job's cancel
    EXPECT_EQ(genel->IslemDetay_Ds.recordCount(), 1);
    mesajlar.cevapEkle(Dugme::Evet);
    genel->IslemDetay_Ds.remove();
    mesajlar.cevapEkle(Dugme::Evet);
    genel->Islem_Ds.remove();
    EXPECT_EQ(sayi(QStringLiteral("ISLEM")), 0);
    EXPECT_EQ(sayi(QStringLiteral("ISLEM_DETAY")), 0);
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
    EXPECT_EQ(sayi(QStringLiteral("ISLEMDISACIKLAMA")), 0);
    EXPECT_TRUE(butunluk().tamam());
}

// The card reads only its first jobs at open; moving on, searching and
// counting still reach every job of the doctor, newest first, and the other
// windows sharing the jobs dataset open it as before.
TEST_F(IslemTest, KartIsleriEnYenidenHepsiOkunur)
{
    QList<double> yenidenEskiye;
    for (int i = 0; i < 40; ++i)
        yenidenEskiye.prepend(yeniIs(QStringLiteral("Hasta%1").arg(i), QStringLiteral("Kaya"),
                                     QDate(2024, 1, 1).addDays(i)));
    const int batch = genel->Islem_Ds.firstBatch();

    kartAc(*genel, kart, 1);
    EXPECT_EQ(genel->Islem_Ds.firstBatch(), batch);
    QList<double> gezilen;
    for (genel->Islem_Ds.first(); !genel->Islem_Ds.eof(); genel->Islem_Ds.next())
        gezilen << is("BLKODU").asDouble();
    EXPECT_EQ(gezilen, yenidenEskiye);

    kartAc(*genel, kart, 1);
    ASSERT_TRUE(genel->Islem_Ds.locate(QStringLiteral("BLKODU"), yenidenEskiye.last()));
    EXPECT_EQ(is("HASTAADI").asString(), QStringLiteral("Hasta0"));
    kartAc(*genel, kart, 1);
    EXPECT_EQ(genel->Islem_Ds.recordCount(), yenidenEskiye.size());
    genel->Islem_Ds.last();
    EXPECT_EQ(is("BLKODU").asDouble(), yenidenEskiye.last());
}

// After a move the card gets the job's tooth notes; a new job shows none and
// closes the lines.
TEST_F(IslemTest, KaydirmaSonrasiKartaBildirilir)
{
    const double ilk = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QDate(2024, 1, 1));
    yeniIs(QStringLiteral("Ali"), QStringLiteral("Veli"), QDate(2024, 1, 2));
    yaz(QStringLiteral("INSERT INTO ISLEMDISACIKLAMA (BLKODU, BLISKODU, ISLEMDIS, ACIKLAMA) VALUES (1, ?, "
                       "'CEKIMSAGALT4', 'Kök kanal tedavili')"),
        {ilk});
    TabloAc(genel->Islem_Ds, QStringLiteral("ISLEM"), QStringLiteral("BLCRKODU=1"), QStringLiteral("KAYITTARIHI DESC"));
    genel->Islem_Ds.last();
    EXPECT_EQ(is("BLKODU").asDouble(), ilk);
    EXPECT_TRUE(kart.islemVar);
    EXPECT_EQ(kart.notlar, (QMap<QString, QString>{{"CEKIMSAGALT4", "Kök kanal tedavili"}}));
    EXPECT_TRUE(genel->IslemDetay_Ds.isOpen());
    genel->Islem_Ds.append();
    EXPECT_FALSE(kart.islemVar);
    EXPECT_FALSE(genel->IslemDetay_Ds.isOpen());
    genel->Islem_Ds.cancel();
    EXPECT_TRUE(kart.islemVar);
}

// Two workstations: while one edits a job (a line change puts it into edit),
// the other cannot edit it or add a line to it; the other, still showing the
// job and its line as it read them, then edits and saves: what the first
// saved (the patient's name, the line's price) stays.
TEST_F(IslemTest, IkinciIstasyonReddedilir)
{
    const double isKodu = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    satirGir(QStringLiteral("Zirkon Kron"), 1, 150, TL, QDate(2024, 3, 1));

    auto ikinci = yeniGenel();
    DenemeKarti ikinciKart;
    kartAc(*ikinci, ikinciKart, 1);
    ASSERT_TRUE(ikinci->Islem_Ds.locate(QStringLiteral("BLKODU"), isKodu));
    EXPECT_TRUE(kilitCakismasi([&] { ikinci->Islem_Ds.edit(); }));
    EXPECT_TRUE(kilitCakismasi([&] { ikinci->IslemDetay_Ds.append(); }));
    EXPECT_FALSE(ikinci->Islem_Ds.isEditing());
    if (ikinci->IslemDetay_Ds.isEditing())
        ikinci->IslemDetay_Ds.cancel();

    genel->Islem_Ds.post();
    EXPECT_EQ(hareketler(isKodu), QStringList{"150 TL 2024-03-01"});

    // The second shows the saved job with its line; the first saves again,
    // the patient's name and the line's price.
    IslemKaydirmaSonrasi(*ikinci);
    ASSERT_EQ(ikinci->IslemDetay_Ds.recordCount(), 1);
    EXPECT_EQ(ikinci->IslemDetay_Ds.field(QStringLiteral("BIRIMFIYAT")).asDouble(), 150);
    genel->Islem_Ds.edit();
    is("HASTAADI").setValue(QStringLiteral("Fatma"));
    genel->IslemDetay_Ds.edit();
    satir("BIRIMFIYAT").setValue(200);
    satir("TUTAR").setValue(200);
    genel->Islem_Ds.post();
    ASSERT_EQ(gozcu(QStringLiteral("SELECT BIRIMFIYAT FROM ISLEM_DETAY WHERE BLISLEMKODU=?"), {isKodu}).toDouble(), 200);

    // The second, stale, edits its own columns: it works on the saved job,
    // and what the first saved stays.
    ikinci->Islem_Ds.edit();
    EXPECT_EQ(ikinci->Islem_Ds.field(QStringLiteral("HASTAADI")).asString(), QStringLiteral("Fatma"));
    ikinci->Islem_Ds.field(QStringLiteral("HASTASOYADI")).setValue(QStringLiteral("Yılmaz"));
    EXPECT_EQ(ikinci->IslemDetay_Ds.field(QStringLiteral("BIRIMFIYAT")).asDouble(), 150);  // as it read it
    ikinci->IslemDetay_Ds.edit();
    EXPECT_EQ(ikinci->IslemDetay_Ds.field(QStringLiteral("BIRIMFIYAT")).asDouble(), 200);
    ikinci->IslemDetay_Ds.field(QStringLiteral("ADET")).setValue(2);
    ikinci->IslemDetay_Ds.field(QStringLiteral("TUTAR")).setValue(400);
    ikinci->Islem_Ds.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT HASTAADI || ' ' || HASTASOYADI FROM ISLEM WHERE BLKODU=?"), {isKodu}).toString(),
              QStringLiteral("Fatma Yılmaz"));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CAST(BIRIMFIYAT AS INTEGER) || ' x ' || ADET FROM ISLEM_DETAY "
                                   "WHERE BLISLEMKODU=?"),
                    {isKodu})
                  .toString(),
              QStringLiteral("200 x 2"));
    EXPECT_EQ(hareketler(isKodu), QStringList{"400 TL 2024-03-01"});
    IslemKurallari::bul(*ikinci).kart = nullptr;
}

// The check finds entries that no longer follow their lines.
TEST_F(IslemTest, ButunlukKontroluBozuklukBulur)
{
    const double isKodu = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    satirGir(QStringLiteral("Zirkon Kron"), 1, 150, TL, QDate(2024, 3, 1));
    satirGir(QStringLiteral("Gece Plağı"), 2, 40, QStringLiteral("$"), QDate(2024, 3, 2));
    genel->Islem_Ds.post();
    IslemButunlukSonucu s = butunluk();
    EXPECT_TRUE(s.tamam()) << s.hatalar.join('\n').toStdString();
    EXPECT_EQ(s.islemSayisi, 1);
    EXPECT_EQ(s.satirSayisi, 2);
    EXPECT_EQ(s.hareketSayisi, 2);

    const QString isaret = IslemEntegrasyonu(isKodu);
    const char* const bozmalar[] = {
        "UPDATE CARIHR SET TUTAR_BRC = 151, TUTARI = 151 WHERE PARABIRIMI = 'TL'",
        "UPDATE CARIHR SET PARABIRIMI = '€' WHERE PARABIRIMI = '$'",
        "UPDATE CARIHR SET TARIHI = '2024-03-05' WHERE PARABIRIMI = 'TL'",
        "UPDATE CARIHR SET BLCRKODU = 2 WHERE PARABIRIMI = 'TL'",
        "DELETE FROM CARIHR WHERE PARABIRIMI = 'TL'",
        "UPDATE CARIHR SET ENTEGRASYON = 'IS_999' WHERE PARABIRIMI = 'TL'",
    };
    for (const char* bozma : bozmalar) {
        SCOPED_TRACE(bozma);
        fb::Transaction tr(gozcuDb);
        fb::execSql(tr, QLatin1String(bozma));
        EXPECT_FALSE(IslemButunlukKontrolu(tr).tamam());
        tr.rollback();
    }
}

#include "data/VeritabaniSemasi.h"

namespace VeritabaniSemasi {

namespace {

// Every table's surrogate key: whole numbers from a generator in a double column.
const QString Anahtar = QStringLiteral("DOUBLE PRECISION NOT NULL PRIMARY KEY");
const QString Cift = QStringLiteral("DOUBLE PRECISION");
const QString Tarih = QStringLiteral("DATE");
const QString Saat = QStringLiteral("TIME");
const QString Tamsayi = QStringLiteral("INTEGER");

// Text columns of the first databases use the character set's own binary order.
QString metin(int genislik)
{
    return QStringLiteral("VARCHAR(%1) CHARACTER SET WIN1254").arg(genislik);
}

// Text columns that later program versions added are collated in Turkish
// dictionary order. Older databases got them that way from the upgrade, and a
// new database must sort and compare exactly like an upgraded one.
// (NOT NULL has to stand before COLLATE.)
QString metinTr(int genislik, bool zorunlu = false)
{
    return metin(genislik) + (zorunlu ? QStringLiteral(" NOT NULL") : QString())
        + QStringLiteral(" COLLATE PXW_TURK");
}

// A text column described without a width holds 20 characters.
const QString Metin = metin(20);
const QString MetinTr = metinTr(20);
const QString Bayrak = metin(1);
const QString BayrakTr = metinTr(1);

QString kolon(const QString& ad, const QString& tur)
{
    return ad + QLatin1Char(' ') + tur;
}

QString tablo(const QString& ad, const QStringList& kolonlar)
{
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(ad, kolonlar.join(QStringLiteral(",\n  ")));
}

// One tooth chart: prefix + half-jaw stem + position 1..8, a one-character flag each.
QStringList disSemasi(const QString& onEk, const QString& tur)
{
    QStringList kolonlar;
    for (const char* kok : {"SOLUST", "SOLALT", "SAGUST", "SAGALT"})
        for (int sira = 1; sira <= 8; ++sira)
            kolonlar << kolon(onEk + QLatin1String(kok) + QString::number(sira), tur);
    return kolonlar;
}

// One try-in stage: arrival date and time, departure date and time, "went" flag.
// The older stages name their columns ...TARIH/...SAAT, the newer ...TARIHI/...SAATI.
QStringList provaAsamasi(const QString& onEk, const QString& tarihEki, const QString& saatEki,
                         const QString& bayrak)
{
    return {kolon(onEk + QStringLiteral("GELIS") + tarihEki, Tarih),
            kolon(onEk + QStringLiteral("GELIS") + saatEki, Saat),
            kolon(onEk + QStringLiteral("GIDIS") + tarihEki, Tarih),
            kolon(onEk + QStringLiteral("GIDIS") + saatEki, Saat),
            kolon(onEk + QStringLiteral("GITTI"), bayrak)};
}

// One numbering series of the settings row: automatic flag, next number, digit
// rule, prefix, suffix.
QStringList numaraSerisi(const QString& otomatik, const QString& no, const QString& basamak,
                         const QString& basEk, const QString& sonEk, bool tr)
{
    return {kolon(otomatik, tr ? BayrakTr : Bayrak), kolon(no, Cift),
            kolon(basamak, tr ? MetinTr : Metin), kolon(basEk, tr ? metinTr(10) : metin(10)),
            kolon(sonEk, tr ? metinTr(10) : metin(10))};
}

QStringList ayar()
{
    QStringList k{kolon("BLAYARKODU", Anahtar),
                  kolon("PARABIRIMI", metin(15)),
                  kolon("PARASIMGE", metin(5)),
                  kolon("PARAKUCUKBIRIM", metin(15)),
                  kolon("PARAKUCUKSIMGE", metin(5)),
                  kolon("PARAORAN", Tamsayi),
                  kolon("PARA_HAS", Tamsayi)};
    k << numaraSerisi("CROTONO", "CRNO", "CRBASSAYI", "CRBASEK", "CRSONEK", false);
    k << numaraSerisi("CHOTONO", "CHNO", "CHBASSAYI", "CHBASEK", "CHSONEK", false);
    k << kolon("CH_ISLEM_TURU", metin(12)) << kolon("CH_TUTAR_TURU", Bayrak);
    k << numaraSerisi("KHOTONO", "KHNO", "KHBASSAYI", "KHBASEK", "KHSONEK", false);
    k << kolon("KASA_ENT_MUD", Bayrak) << kolon("TICARIUNVAN", metin(50))
      << kolon("YETKILISI", metin(50)) << kolon("TELEFON", Metin) << kolon("FAX", Metin)
      << kolon("ADRESI", metin(150));
    k << numaraSerisi("ISLEMOTONO", "ISLEMNO", "ISLEMBASSAYI", "ISLEMBASEK", "ISLEMSONEK", false);
    k << kolon("ISLEN_ENT_MDH", Bayrak) << kolon("PROG_SURUM", metin(15));
    // Added by later versions.
    k << kolon("DOLARKUR", Cift) << kolon("EUROKUR", Cift);
    k << numaraSerisi("FTOTONO", "FTNO", "FTBASSAYI", "FTBASEK", "FTSONEK", true);
    k << kolon("FTKDV", BayrakTr);
    k << kolon("STOKKODU", Cift) << kolon("STOKOTOMATIK", BayrakTr)
      << kolon("STOKKODUBASI", metinTr(10)) << kolon("STOKKODUSON", metinTr(10))
      << kolon("STOKBASAMAK", MetinTr) << kolon("STOKALISFATURASI", BayrakTr)
      << kolon("TCKIMLIKKONTROL", BayrakTr) << kolon("SATISEK", BayrakTr);
    return k;
}

QStringList personel()
{
    return {kolon("BLPERKODU", Anahtar),
            kolon("OZELKODU", Metin),
            kolon("ADI", Metin),
            kolon("SOYADI", Metin),
            kolon("BABA_ADI", Metin),
            kolon("DOG_YERI", Metin),
            kolon("DOG_TARIHI", Tarih),
            kolon("SICIL_NO", Metin),
            kolon("TELEFONU", Metin),
            kolon("CEP_TEL", Metin),
            kolon("E_MAIL", metin(50)),
            kolon("USERNAME", Metin),
            kolon("USERPWD", Metin),
            kolon("BANKA_ADI", metin(40)),
            kolon("BANKA_NO", Metin),
            kolon("ADRES1", metin(50)),
            kolon("ADRES2", metin(50)),
            kolon("ACIKLAMA1", metin(40)),
            kolon("ACIKLAMA2", metin(40)),
            kolon("ACIKLAMA3", metin(40)),
            kolon("G_INSERT", Bayrak),
            kolon("G_DELETE", Bayrak),
            kolon("G_UPDATE", Bayrak),
            // A staff member's user name is also the server's user name: one person each.
            QStringLiteral("UNIQUE (USERNAME)")};
}

// The account columns stand in the order the printed job data and the balance
// list take them from "SELECT *".
QStringList cari()
{
    return {kolon("BLCRKODU", Anahtar),
            kolon("ADI", metin(25)),
            kolon("SOYADI", metin(25)),
            kolon("ADRESI", metin(150)),
            kolon("ILI", Metin),
            kolon("ILCESI", Metin),
            kolon("TEL1", metin(15)),
            kolon("TEL2", metin(15)),
            kolon("GRUBU", metin(25)),
            kolon("OZEL_KODU1", metin(15)),
            kolon("OZEL_KODU2", metin(15)),
            kolon("OZEL_KODU3", metin(15)),
            kolon("KAYIT_TARIHI", Tarih),
            kolon("VERGI_DAIRESI", metin(30)),
            kolon("VERGI_NO", Metin),
            kolon("EV_TEL", metin(15)),
            kolon("FAX", metin(15)),
            kolon("CEPTEL", metin(15)),
            kolon("NOT1", metin(120)),
            kolon("NOT2", metin(120)),
            kolon("E_MAIL", metin(100)),
            kolon("WEB", metin(100)),
            kolon("KAYDEDEN", Metin),
            kolon("UNVANI", metin(80)),
            kolon("CARIKODU", metin(30)),
            kolon("DUZENLEYEN", Metin),
            kolon("KULLANILANFIYAT", Tamsayi),
            kolon("ALT_GRUBU", metinTr(25)),
            // The account code is how people and printed documents name an account.
            QStringLiteral("UNIQUE (CARIKODU)")};
}

QStringList cariHareket()
{
    return {kolon("BLCHKODU", Anahtar),
            kolon("BLCRKODU", Cift),
            kolon("CR_GRUBU", metin(25)),
            kolon("CR_OZELKODU", metin(15)),
            kolon("CARIKODU", metin(30)),
            kolon("UNVANI", metin(80)),
            kolon("ADI_SOYADI", metin(51)),
            kolon("OZEL_KODU", metin(15)),
            kolon("EVRAK_NO", metin(30)),
            kolon("ISLEM_TURU", metin(12)),
            kolon("VADESI", Tarih),
            kolon("TARIHI", Tarih),
            kolon("TUTARI", Cift),
            kolon("TUTAR_TURU", Bayrak),
            kolon("ACIKLAMA", metin(100)),
            kolon("TUTAR_BRC", Cift),
            kolon("TUTAR_ALC", Cift),
            kolon("KAYDEDEN", Metin),
            kolon("DUZENLEYEN", Metin),
            kolon("DEVIR", Bayrak),
            kolon("PARABIRIMI", metin(10)),
            // "IS_" + the job key: room for keys of eight digits and more.
            kolon("ENTEGRASYON", metin(20)),
            kolon("BLFTKODU", Cift)};
}

QStringList kasaHareket()
{
    return {kolon("BLKHKODU", Anahtar),
            kolon("OZEL_KODU", Metin),
            // As wide as the account movement's document number, which a cash
            // account movement copies into its cash mirror.
            kolon("EVRAK_NO", metin(30)),
            kolon("TARIHI", Tarih),
            // As wide as the cash group name it holds.
            kolon("GRUBU", metin(25)),
            kolon("TUTARI", Cift),
            kolon("TUTAR_TURU", Bayrak),
            kolon("ACIKLAMA", metin(100)),
            kolon("TUTAR_GIDER", Cift),
            kolon("TUTAR_GELIR", Cift),
            kolon("BLCHKODU", Cift),
            kolon("KAYDEDEN", Metin),
            kolon("DUZENLEYEN", Metin),
            kolon("PARABIRIMI", metin(10))};
}

QStringList islemSabit()
{
    return {kolon("BLKODU", Anahtar),
            kolon("ISLEMTANIMI", metin(50)),
            kolon("ACIKLAMA", metin(100)),
            kolon("FIYAT", Cift),
            kolon("PARABIRIMI", metin(10)),
            kolon("KDVORANI", Cift),
            kolon("FIYAT_2", Cift),
            kolon("FIYAT_3", Cift),
            kolon("FIYAT_4", Cift),
            kolon("FIYAT_5", Cift),
            kolon("GRUP", MetinTr)};
}

// The job: the columns of the first version in the order the printed job data
// takes them, then what later versions added.
QStringList islem()
{
    QStringList k{kolon("BLKODU", Anahtar),
                  kolon("BLCRKODU", Cift),
                  kolon("HASTAADI", metin(30)),
                  kolon("HASTASOYADI", metin(30))};
    k << provaAsamasi("METAL", "TARIH", "SAAT", Bayrak);
    k << provaAsamasi("DENTIN", "TARIH", "SAAT", Bayrak);
    k << kolon("ISLEMBITISTARIHI", Tarih);
    k << disSemasi(QString(), Bayrak);
    k << disSemasi(QStringLiteral("CEKIM"), Bayrak);
    k << kolon("RENK", metin(30)) << kolon("KAYITTARIHI", Tarih) << kolon("ACIKLAMA", metin(400))
      << kolon("ISLEMKODU", metin(30));
    k << kolon("KAYITSAATI", Saat) << kolon("ISLEMBITISSAATI", Saat) << kolon("FATURALANDI", BayrakTr)
      << kolon("HASTATCNO", metinTr(11));
    k << disSemasi(QStringLiteral("ISKELET"), BayrakTr);
    k << disSemasi(QStringLiteral("DIS"), BayrakTr);
    k << provaAsamasi("ISGELET", "TARIHI", "SAATI", BayrakTr);
    k << provaAsamasi("DIS", "TARIHI", "SAATI", BayrakTr);
    return k;
}

QStringList islemDetay()
{
    return {kolon("BLKODU", Anahtar),
            kolon("BLISLEMKODU", Cift),
            kolon("ISLEMTANIMI", metin(50)),
            kolon("ADET", Tamsayi),
            kolon("BIRIMFIYAT", Cift),
            kolon("TUTAR", Cift),
            kolon("PARABIRIMI", metin(10)),
            kolon("ACIKLAMA", metin(50)),
            kolon("OZELKODU", Metin),
            kolon("KDV", Cift),
            kolon("PERSONEL_KODU", metinTr(25)),
            kolon("TARIH", Tarih),
            kolon("ISLEMKODU", metinTr(30))};
}

QStringList fatura()
{
    return {kolon("BLKODU", Anahtar),
            kolon("BLCRKODU", Cift),
            kolon("CARIKODU", metinTr(30)),
            // The name, address and tax office columns are as wide as the account
            // columns a new invoice copies them from.
            kolon("TICARI_UNVANI", metinTr(80)),
            kolon("ADI_SOYADI", metinTr(51)),
            kolon("VERGI_NO", MetinTr),
            kolon("VERGI_DAIRESI", metinTr(30)),
            kolon("TEL1", MetinTr),
            kolon("FAKS", MetinTr),
            kolon("ADRESI", metinTr(150)),
            kolon("ILI", metinTr(25)),
            kolon("ILCESI", metinTr(25)),
            kolon("OZEL_KODU", MetinTr),
            kolon("FATURA_NO", metinTr(30, true)),
            kolon("TARIHI", Tarih + QStringLiteral(" NOT NULL")),
            kolon("SAATI", Saat),
            kolon("KDV_ORANI", Cift),
            kolon("EKBILGI_1", metinTr(50)),
            kolon("EKBILGI_2", metinTr(50)),
            kolon("ARATOPLAM", Cift),
            kolon("TOPLAM_KDV", Cift),
            kolon("TOPLAM_GENEL", Cift),
            kolon("KAYDEDEN", MetinTr),
            kolon("DEGISTIREN", MetinTr),
            kolon("DOLARKUR", Cift),
            kolon("EUROKUR", Cift),
            kolon("ACIKLAMA", metinTr(300)),
            kolon("KDVDURUM", BayrakTr),
            kolon("ALISFATURASI", BayrakTr),
            kolon("OTOFATURA", QStringLiteral("SMALLINT"))};
}

QStringList faturaHareket()
{
    return {kolon("BLKODU", Anahtar),
            kolon("BLFTKODU", Cift),
            kolon("CINSI", metinTr(100)),
            kolon("MIKTAR", Cift),
            // As wide as the stock card's unit that a purchase line copies.
            kolon("BIRIM", MetinTr),
            kolon("FIYAT", Cift),
            kolon("PARABIRIMI", metinTr(10)),
            kolon("TUTARI", Cift),
            kolon("KDVORANI", Cift),
            kolon("KPBKARSILIK", Cift),
            kolon("ACIKLAMA", metinTr(100)),
            kolon("BLSTKODU", Cift)};
}

QStringList stok()
{
    return {kolon("BLSKKODU", Anahtar),
            kolon("STOK_KODU", metinTr(30)),
            kolon("STOK_ADI", metinTr(120)),
            kolon("BIRIMI", MetinTr),
            kolon("SATIS_FIYATI", Cift),
            kolon("KDV_ORANI", Cift),
            kolon("GRUBU", metinTr(50)),
            kolon("ALT_GRUBU", metinTr(50)),
            kolon("KALITE", metinTr(30)),
            kolon("KAYIT_TARIHI", Tarih),
            kolon("DEGISTIRME_TARIHI", Tarih),
            kolon("KAYDEDEN", MetinTr),
            kolon("DEGISTIREN", MetinTr),
            kolon("PARABIRIMI", metinTr(10))};
}

QStringList stokHareket()
{
    return {kolon("BLSHKODU", Anahtar),
            kolon("BLMASKODU", Cift),
            kolon("BLCRKODU", Cift),
            kolon("BLSTKODU", Cift),
            kolon("BLFTKODU", Cift),
            kolon("STOK_KODU", metinTr(30)),
            kolon("STOK_ADI", metinTr(120)),
            kolon("GIREN", Cift),
            kolon("CIKAN", Cift),
            kolon("MIKTAR", QStringLiteral("FLOAT")),
            kolon("ISLEM_TURU", BayrakTr),
            kolon("FIYAT", Cift),
            kolon("KDV_ORANI", Cift),
            kolon("ARA_TUTAR", Cift),
            kolon("TOPLAM_TUTAR", Cift),
            kolon("KURTUTARI", Cift),
            kolon("PARABIRIMI", metinTr(10)),
            kolon("BIRIMI", MetinTr),
            kolon("ACIKLAMA", metinTr(100)),
            kolon("OZELKODU", metinTr(50)),
            // As wide as the invoice number a purchase invoice writes here.
            kolon("EVRAKNO", metinTr(30)),
            kolon("EVRAKTURU", metinTr(12)),
            kolon("KAYIT_TARIHI", Tarih),
            kolon("KAYDEDEN", MetinTr),
            kolon("DUZENLEYEN", MetinTr)};
}

QStringList silmeLogu()
{
    return {kolon("BLKODU", Anahtar),
            kolon("USERNAME", MetinTr),
            kolon("ADI", MetinTr),
            kolon("SOYADI", MetinTr),
            // Host names reach 64 characters on this platform.
            kolon("MAKINA_ADI", metinTr(64)),
            kolon("TARIHI", Tarih),
            kolon("SAATI", Saat),
            kolon("KODU", metinTr(30)),
            kolon("TABLO", metinTr(15)),
            kolon("ACIKLAMA", metinTr(150)),
            kolon("ISLEM", metinTr(50))};
}

// Group tables. A group name is unique. A sub-group name is unique under its
// parent only: accounts and stock cards keep the group and the sub-group name
// side by side, and the sub-group lists are always filtered by the parent, so
// "Ankara" may stand under two groups. GRUP_ADI leads the constraint so that a
// violation names that column.
QStringList grup(const QString& anahtar, bool tr)
{
    return {kolon(anahtar, Anahtar), kolon("GRUP_ADI", tr ? metinTr(25) : metin(25)),
            kolon("ACIKLAMA", tr ? metinTr(100) : metin(100)), QStringLiteral("UNIQUE (GRUP_ADI)")};
}

QStringList altGrup()
{
    return {kolon("BLKODU", Anahtar), kolon("GRUP_ADI", metinTr(25)), kolon("ANAGRUP_ADI", metinTr(25)),
            kolon("ACIKLAMA", metinTr(100)), QStringLiteral("UNIQUE (GRUP_ADI, ANAGRUP_ADI)")};
}

const char* const Uretecler[] = {
    "CARI_GEN",         "CARIKODU_GEN",       "CARIGRUP_GEN",  "CARIGRUP_ALT_GEN",
    "CARIHR_GEN",       "CARIHR_EVRAKNO_GEN", "KASAHR_GEN",    "KASA_EVRAKNO_GEN",
    "KASAGRUP_GEN",     "RENK_GEN",           "ISLEMSABIT_GEN", "ISLEM_GEN",
    "ISLEMNO_GEN",      "ISLEM_DETAY_GEN",    "ISLEMDISACIKLAMA_GEN", "FATURA_GEN",
    "FATURAHR_GEN",     "FATURAKODU_GEN",     "STOK_GEN",      "STOKKODU_GEN",
    "STOK_HR_GEN",      "STOKGRUP_GEN",       "STOKALTGRUP_GEN", "PERSONEL_GEN",
    "DELETE_LOG_GEN",   "UPDATEGEN001",
};

// The upgrade's own counter is no key: nobody draws from it.
bool anahtarUreteci(const char* ad) { return qstrcmp(ad, "UPDATEGEN001") != 0; }

}  // namespace

QStringList DentalSemasi()
{
    QStringList s;
    s << tablo("AYAR", ayar());
    s << tablo("PERSONEL", personel());
    s << tablo("CARI", cari());
    s << tablo("CARIGRUP", grup(QStringLiteral("BLCGKODU"), false));
    s << tablo("CARIGRUP_ALT", altGrup());
    s << tablo("CARIHR", cariHareket());
    s << tablo("KASAHR", kasaHareket());
    s << tablo("KASAGRUP", grup(QStringLiteral("BLKGKODU"), false));
    s << tablo("RENK", {kolon("BLKODU", Anahtar), kolon("RENK", metin(30)), kolon("ACIKLAMA", metin(100))});
    s << tablo("ISLEMSABIT", islemSabit());
    s << tablo("ISLEM", islem());
    s << tablo("ISLEM_DETAY", islemDetay());
    s << tablo("ISLEMDISACIKLAMA", {kolon("BLKODU", Anahtar), kolon("BLISKODU", Cift),
                                    kolon("ISLEMDIS", MetinTr), kolon("ACIKLAMA", metinTr(300))});
    s << tablo("FATURA", fatura());
    s << tablo("FATURAHR", faturaHareket());
    s << tablo("STOK", stok());
    s << tablo("STOK_HR", stokHareket());
    s << tablo("STOKGRUP", grup(QStringLiteral("BLSTKODU"), true));
    s << tablo("STOKALTGRUP", altGrup());
    s << tablo("DELETE_LOG", silmeLogu());
    s << PersonelAdlariGorunumu();
    s << QStringLiteral("CREATE INDEX CRHR_ENTEGRASYON ON CARIHR (ENTEGRASYON)");
    s << DentalIndeksleri();
    s << SiraliIndeksler();
    s << StokHareketIndeksleri();
    s << PanoIndeksleri();
    for (const char* ad : Uretecler)
        s << QStringLiteral("CREATE GENERATOR %1").arg(QLatin1String(ad));
    // The deletion log's keys start above 1.
    s << QStringLiteral("SET GENERATOR DELETE_LOG_GEN TO 1");
    s << DentalAnahtarYordami();
    s << AnalizFonksiyonlari();
    s << YetkiliSifreSemasi();
    s << CariBakiyeSemasi();
    s << IsAsamaSemasi();
    return s;
}

QStringList DosyaSemasi()
{
    return QStringList{tablo("DOSYA", {kolon("BLKODU", Anahtar), kolon("BAGKODU", metin(30)),
                            kolon("DOSYAADI", metin(75)), kolon("ACIKLAMA", metin(100)),
                            kolon("OZELKODU", metin(30)), kolon("FILEDATA", QStringLiteral("BLOB SUB_TYPE 0"))}),
            QStringLiteral("CREATE GENERATOR DOSYA_GEN")}
           + DosyaIndeksleri() + DosyaAnahtarYordami();
}

QStringList AnahtarYordami(const QStringList& uretecler, int enBuyukAdim)
{
    // A generator name is compared, never pasted into a statement: the
    // procedure reaches only the generators listed here, and only forward.
    const QString adim = enBuyukAdim <= 1 ? QStringLiteral("ADIM = 1")
                                          : QStringLiteral("ADIM BETWEEN 1 AND %1").arg(enBuyukAdim);
    QString govde = QStringLiteral(
        "CREATE OR ALTER PROCEDURE SIRADAKI_DEGER (URETEC VARCHAR(63), ADIM INTEGER)\n"
        "RETURNS (DEGER BIGINT)\n"
        "AS\n"
        "BEGIN\n"
        "  DEGER = NULL;\n"
        "  IF (%1) THEN\n"
        "  BEGIN\n").arg(adim);
    for (qsizetype i = 0; i < uretecler.size(); ++i)
        govde += QStringLiteral("    %1IF (URETEC = '%2') THEN DEGER = GEN_ID(%2, ADIM);\n")
                     .arg(i == 0 ? QString() : QStringLiteral("ELSE "), uretecler[i]);
    govde += QStringLiteral("  END\n"
                            "  SUSPEND;\n"
                            "END");
    QStringList s{govde};
    for (const QString& u : uretecler)
        s << QStringLiteral("GRANT USAGE ON GENERATOR %1 TO PROCEDURE SIRADAKI_DEGER").arg(u);
    return s;
}

QStringList DentalAnahtarUretecleri()
{
    QStringList adlar;
    for (const char* ad : Uretecler)
        if (anahtarUreteci(ad))
            adlar << QLatin1String(ad);
    return adlar;
}

QStringList DentalAnahtarYordami()
{
    return AnahtarYordami(DentalAnahtarUretecleri());
}

QStringList DosyaAnahtarYordami()
{
    return AnahtarYordami({QStringLiteral("DOSYA_GEN")});
}

namespace {

// "IX_" + table + "_" + column: one name per indexed column, so the upgrade
// finds each one in the system tables.
QStringList indeksler(const QList<QPair<const char*, const char*>>& kolonlar)
{
    QStringList s;
    for (const auto& [tablo, kolon] : kolonlar)
        s << QStringLiteral("CREATE INDEX IX_%1_%2 ON %1 (%2)").arg(QLatin1String(tablo), QLatin1String(kolon));
    return s;
}

}  // namespace

QStringList DentalIndeksleri()
{
    // Chosen from the statements the program runs: every card re-reads its
    // movements by the account, job or invoice key, the balances group them by
    // the account, the lists filter by date.
    return indeksler({{"CARIHR", "BLCRKODU"},
                      {"CARIHR", "BLFTKODU"},
                      {"CARIHR", "TARIHI"},
                      {"ISLEM", "BLCRKODU"},
                      {"ISLEM", "KAYITTARIHI"},
                      {"ISLEM_DETAY", "BLISLEMKODU"},
                      {"ISLEMDISACIKLAMA", "BLISKODU"},
                      {"STOK_HR", "BLSTKODU"},
                      {"STOK_HR", "BLMASKODU"},
                      {"STOK_HR", "BLFTKODU"},
                      {"STOK_HR", "KAYIT_TARIHI"},
                      {"FATURA", "BLCRKODU"},
                      {"FATURA", "TARIHI"},
                      {"FATURAHR", "BLFTKODU"},
                      {"KASAHR", "TARIHI"},
                      {"KASAHR", "BLCHKODU"}});
}

QStringList DosyaIndeksleri() { return indeksler({{"DOSYA", "BAGKODU"}}); }

QStringList SiraliIndeksler()
{
    // The account card's movement grid reads a doctor's movements by date
    // (the key breaking ties) from either end; the job card lists a doctor's
    // jobs newest first. Firebird walks an index in one direction only.
    return {QStringLiteral("CREATE INDEX IX_CARIHR_HEKIM_TARIH ON CARIHR (BLCRKODU, TARIHI, BLCHKODU)"),
            QStringLiteral("CREATE DESCENDING INDEX IX_CARIHR_HEKIM_TARIH_D ON CARIHR (BLCRKODU, TARIHI, BLCHKODU)"),
            QStringLiteral("CREATE DESCENDING INDEX IX_ISLEM_HEKIM_TARIH_D ON ISLEM (BLCRKODU, KAYITTARIHI)")};
}

QStringList CariBakiyeSemasi()
{
    // CARI_BAKIYE holds, per doctor and currency, pieces whose sums are the
    // doctor's debit and credit totals and movement count. Every write of
    // CARIHR adds pieces (the old row taken away, the new one added) and never
    // changes a piece in place, so two workstations writing one doctor's
    // movements never wait for or refuse each other. CARI_BAKIYE_DERLE folds a
    // doctor's pieces into one per currency in a transaction of its own that
    // commits at once and gives up quietly when another fold holds a piece;
    // it runs every 64th piece (for the doctors of the latest 256 pieces, so a
    // piece committed a little later is still caught) and when a reading finds
    // more than 64 pieces. A reading therefore sums a handful of rows however
    // long the doctor's history is.
    const QString Para = metin(10);
    QStringList s;
    s << tablo("CARI_BAKIYE", {kolon("BLKODU", Anahtar), kolon("BLCRKODU", Cift + QStringLiteral(" NOT NULL")),
                               kolon("PARABIRIMI", Para), kolon("TUTAR_BRC", Cift), kolon("TUTAR_ALC", Cift),
                               kolon("ADET", Tamsayi + QStringLiteral(" NOT NULL"))});
    s << QStringLiteral("CREATE INDEX IX_CARI_BAKIYE_BLCRKODU ON CARI_BAKIYE (BLCRKODU)");
    s << QStringLiteral("CREATE GENERATOR CARI_BAKIYE_GEN");
    s << QStringLiteral(
             "CREATE OR ALTER PROCEDURE CARI_BAKIYE_DERLE (HEKIM DOUBLE PRECISION)\n"
             "AS\n"
             "DECLARE PARA %1;\n"
             "DECLARE BRC DOUBLE PRECISION;\n"
             "DECLARE ALC DOUBLE PRECISION;\n"
             "DECLARE ADT INTEGER;\n"
             "DECLARE B DOUBLE PRECISION;\n"
             "DECLARE A DOUBLE PRECISION;\n"
             "DECLARE N INTEGER;\n"
             "DECLARE PARCA DOUBLE PRECISION;\n"
             "BEGIN\n"
             "  IN AUTONOMOUS TRANSACTION DO\n"
             "  BEGIN\n"
             "    FOR SELECT PARABIRIMI FROM CARI_BAKIYE WHERE BLCRKODU = :HEKIM\n"
             "        GROUP BY PARABIRIMI HAVING COUNT(*) > 1 OR SUM(ADET) = 0\n"
             "        INTO :PARA DO\n"
             "    BEGIN\n"
             "      BRC = 0;\n"
             "      ALC = 0;\n"
             "      ADT = 0;\n"
             "      -- Each piece is summed as its deletion returns it: a piece another\n"
             "      -- fold took meanwhile is neither deleted nor summed here.\n"
             "      FOR SELECT BLKODU FROM CARI_BAKIYE\n"
             "          WHERE BLCRKODU = :HEKIM AND PARABIRIMI IS NOT DISTINCT FROM :PARA\n"
             "          INTO :PARCA DO\n"
             "      BEGIN\n"
             "        B = NULL;\n"
             "        A = NULL;\n"
             "        N = NULL;\n"
             "        DELETE FROM CARI_BAKIYE WHERE BLKODU = :PARCA\n"
             "          RETURNING TUTAR_BRC, TUTAR_ALC, ADET INTO :B, :A, :N;\n"
             "        IF (N IS NOT NULL) THEN\n"
             "        BEGIN\n"
             "          BRC = BRC + COALESCE(B, 0);\n"
             "          ALC = ALC + COALESCE(A, 0);\n"
             "          ADT = ADT + N;\n"
             "        END\n"
             "      END\n"
             "      IF (ADT <> 0) THEN\n"
             "        INSERT INTO CARI_BAKIYE (BLKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC, ADET)\n"
             "        VALUES (GEN_ID(CARI_BAKIYE_GEN, 1), :HEKIM, :PARA, :BRC, :ALC, :ADT);\n"
             "    END\n"
             "    WHEN ANY DO\n"
             "    BEGIN\n"
             "      -- another workstation is folding the same pieces: it will do\n"
             "    END\n"
             "  END\n"
             "END")
             .arg(Para);
    s << QStringLiteral(
        "CREATE OR ALTER TRIGGER CARIHR_BAKIYE FOR CARIHR\n"
        "ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0\n"
        "AS\n"
        "DECLARE PARCA BIGINT;\n"
        "DECLARE HEKIM DOUBLE PRECISION;\n"
        "BEGIN\n"
        "  IF (UPDATING) THEN\n"
        "    IF (NEW.BLCRKODU IS NOT DISTINCT FROM OLD.BLCRKODU\n"
        "        AND NEW.PARABIRIMI IS NOT DISTINCT FROM OLD.PARABIRIMI\n"
        "        AND NEW.TUTAR_BRC IS NOT DISTINCT FROM OLD.TUTAR_BRC\n"
        "        AND NEW.TUTAR_ALC IS NOT DISTINCT FROM OLD.TUTAR_ALC) THEN\n"
        "      EXIT;\n"
        "  PARCA = 0;\n"
        "  IF (NOT INSERTING AND OLD.BLCRKODU IS NOT NULL) THEN\n"
        "  BEGIN\n"
        "    PARCA = GEN_ID(CARI_BAKIYE_GEN, 1);\n"
        "    INSERT INTO CARI_BAKIYE (BLKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC, ADET)\n"
        "    VALUES (:PARCA, OLD.BLCRKODU, OLD.PARABIRIMI, -COALESCE(OLD.TUTAR_BRC, 0), -COALESCE(OLD.TUTAR_ALC, 0), -1);\n"
        "  END\n"
        "  IF (NOT DELETING AND NEW.BLCRKODU IS NOT NULL) THEN\n"
        "  BEGIN\n"
        "    PARCA = GEN_ID(CARI_BAKIYE_GEN, 1);\n"
        "    INSERT INTO CARI_BAKIYE (BLKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC, ADET)\n"
        "    VALUES (:PARCA, NEW.BLCRKODU, NEW.PARABIRIMI, COALESCE(NEW.TUTAR_BRC, 0), COALESCE(NEW.TUTAR_ALC, 0), 1);\n"
        "  END\n"
        "  IF (PARCA > 0 AND MOD(PARCA, 64) < (CASE WHEN UPDATING THEN 2 ELSE 1 END)) THEN\n"
        "    FOR SELECT DISTINCT BLCRKODU FROM CARI_BAKIYE WHERE BLKODU > :PARCA - 256 INTO :HEKIM DO\n"
        "      EXECUTE PROCEDURE CARI_BAKIYE_DERLE(:HEKIM);\n"
        "END");
    for (const char* nesne : {"PROCEDURE CARI_BAKIYE_DERLE", "TRIGGER CARIHR_BAKIYE"}) {
        s << QStringLiteral("GRANT SELECT, INSERT, DELETE ON CARI_BAKIYE TO %1").arg(QLatin1String(nesne));
        s << QStringLiteral("GRANT USAGE ON GENERATOR CARI_BAKIYE_GEN TO %1").arg(QLatin1String(nesne));
    }
    s << QStringLiteral("GRANT EXECUTE ON PROCEDURE CARI_BAKIYE_DERLE TO TRIGGER CARIHR_BAKIYE");
    // The reading procedure comes last: the upgrade probes for it.
    s << QStringLiteral(
             "CREATE OR ALTER PROCEDURE CARI_BAKIYESI (HEKIM DOUBLE PRECISION)\n"
             "RETURNS (TUTAR_BRC DOUBLE PRECISION, TUTAR_ALC DOUBLE PRECISION, PARABIRIMI %1)\n"
             "AS\n"
             "DECLARE ADT INTEGER;\n"
             "DECLARE N INTEGER;\n"
             "DECLARE PARCALAR INTEGER;\n"
             "BEGIN\n"
             "  PARCALAR = 0;\n"
             "  FOR SELECT SUM(TUTAR_BRC), SUM(TUTAR_ALC), SUM(ADET), COUNT(*), PARABIRIMI FROM CARI_BAKIYE\n"
             "      WHERE BLCRKODU = :HEKIM\n"
             "      GROUP BY PARABIRIMI\n"
             "      INTO :TUTAR_BRC, :TUTAR_ALC, :ADT, :N, :PARABIRIMI DO\n"
             "  BEGIN\n"
             "    PARCALAR = PARCALAR + N;\n"
             "    IF (ADT <> 0) THEN\n"
             "      SUSPEND;\n"
             "  END\n"
             "  IF (PARCALAR > 64) THEN\n"
             "    EXECUTE PROCEDURE CARI_BAKIYE_DERLE(:HEKIM);\n"
             "END")
             .arg(Para);
    s << QStringLiteral("GRANT SELECT ON CARI_BAKIYE TO PROCEDURE CARI_BAKIYESI");
    s << QStringLiteral("GRANT EXECUTE ON PROCEDURE CARI_BAKIYE_DERLE TO PROCEDURE CARI_BAKIYESI");
    // Staff saved before the procedure existed read balances through it too.
    s << QStringLiteral("GRANT EXECUTE ON PROCEDURE CARI_BAKIYESI TO PUBLIC");
    return s;
}

QStringList CariBakiyeYenidenKur()
{
    return {QStringLiteral("DELETE FROM CARI_BAKIYE"),
            QStringLiteral("INSERT INTO CARI_BAKIYE (BLKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC, ADET)\n"
                           "SELECT GEN_ID(CARI_BAKIYE_GEN, 1), T.BLCRKODU, T.PARABIRIMI, T.BRC, T.ALC, T.ADT\n"
                           "FROM (SELECT BLCRKODU, PARABIRIMI, SUM(COALESCE(TUTAR_BRC, 0)) BRC,\n"
                           "        SUM(COALESCE(TUTAR_ALC, 0)) ALC, COUNT(*) ADT\n"
                           "      FROM CARIHR\n"
                           "      WHERE BLCRKODU IS NOT NULL\n"
                           "      GROUP BY BLCRKODU, PARABIRIMI) T")};
}

QStringList IsAsamaSemasi()
{
    // One row per recorded stage: what (ASAMA, e.g. METAL_GITTI), when, who
    // and at which workstation. Rows are only added: it is the job's history.
    QStringList s;
    s << tablo("ISLEM_ASAMA", {kolon("BLKODU", Anahtar), kolon("BLISLEMKODU", Cift + QStringLiteral(" NOT NULL")),
                               kolon("ASAMA", metinTr(20)), kolon("TARIHI", Tarih), kolon("SAATI", Saat),
                               kolon("PERSONEL_KODU", metinTr(25)), kolon("MAKINA_ADI", metinTr(64))});
    s << QStringLiteral("CREATE INDEX IX_ISLEM_ASAMA_IS_TARIH ON ISLEM_ASAMA (BLISLEMKODU, TARIHI)");
    s << QStringLiteral("CREATE GENERATOR ISLEM_ASAMA_GEN");
    s << QStringLiteral("CREATE OR ALTER TRIGGER ISLEM_ASAMA_ANAHTAR FOR ISLEM_ASAMA\n"
                        "ACTIVE BEFORE INSERT POSITION 0\n"
                        "AS\n"
                        "BEGIN\n"
                        "  IF (NEW.BLKODU IS NULL) THEN\n"
                        "    NEW.BLKODU = GEN_ID(ISLEM_ASAMA_GEN, 1);\n"
                        "END");
    s << QStringLiteral("GRANT USAGE ON GENERATOR ISLEM_ASAMA_GEN TO TRIGGER ISLEM_ASAMA_ANAHTAR");
    // The event reaches the listeners when the posting transaction commits,
    // once per commit however many rows changed.
    const QString olay = QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR %2\n"
                                        "ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10\n"
                                        "AS\n"
                                        "BEGIN\n"
                                        "  POST_EVENT '%3';\n"
                                        "END");
    s << olay.arg(QStringLiteral("ISLEM_ASAMA_DEGISTI"), QStringLiteral("ISLEM_ASAMA"), QLatin1String(IslemDegistiOlayi));
    s << olay.arg(QStringLiteral("ISLEM_DEGISTI"), QStringLiteral("ISLEM"), QLatin1String(IslemDegistiOlayi));
    return s;
}

QStringList StokHareketIndeksleri()
{
    return {QStringLiteral("CREATE INDEX IX_STOK_HR_KART_TARIH ON STOK_HR (BLSTKODU, KAYIT_TARIHI)")};
}

QStringList PanoIndeksleri()
{
    // The job board reads only the jobs not yet delivered: the unfinished
    // ones (no finish date or one still to come) and the uninvoiced ones.
    // Each half of that condition walks one of these, so a laboratory of
    // years of delivered jobs reads only the few open ones.
    return {QStringLiteral("CREATE INDEX IX_ISLEM_ISLEMBITISTARIHI ON ISLEM (ISLEMBITISTARIHI)"),
            QStringLiteral("CREATE INDEX IX_ISLEM_FATURALANDI ON ISLEM (FATURALANDI)")};
}

QString PersonelAdlariGorunumu()
{
    return QStringLiteral("CREATE VIEW PERSONEL_ADLARI (USERNAME, ADI, SOYADI) AS\n"
                          "SELECT USERNAME, ADI, SOYADI FROM PERSONEL");
}

QStringList YetkiliSifreSemasi()
{
    // One row (key 1): the salt and the PBKDF2-SHA256 key of the password, both
    // Base64, and the iteration count they were made with.
    return {tablo("YETKILI_SIFRE", {kolon("BLKODU", Anahtar), kolon("TUZ", metin(64)), kolon("TEKRAR", Tamsayi),
                                    kolon("OZET", metin(64)), QStringLiteral("CHECK (BLKODU = 1)")})};
}

QStringList AnalizFonksiyonlari()
{
    // Periods of a day: 0 the day, 1 its ISO 8601 week, 2 its month, 3 its
    // quarter, 4 its half-year, 5 its year. Any other kind, a null one included,
    // is taken as the day: the analysis then still shows one group per day
    // instead of lumping every movement into one nameless group. A null day
    // gives null.
    //
    // Labels start with the (week-)year and carry zero-padded numbers, so that
    // they also sort chronologically as plain text. Order values are the same
    // numbers packed into one integer (year*10000+month*100+day, year*100+week,
    // ...). Around New Year an ISO week belongs to the year of its Thursday:
    // week 1 may begin in December, weeks 52/53 may end in January.
    const QString etiket = QStringLiteral(
        "CREATE FUNCTION ANALIZGUNBUL (TUR INTEGER, GUN DATE)\n"
        "RETURNS VARCHAR(25) CHARACTER SET WIN1254\n"
        "DETERMINISTIC\n"
        "AS\n"
        "DECLARE YIL INTEGER;\n"
        "DECLARE AY INTEGER;\n"
        "DECLARE HAFTA INTEGER;\n"
        "BEGIN\n"
        "  IF (GUN IS NULL) THEN RETURN NULL;\n"
        "  YIL = EXTRACT(YEAR FROM GUN);\n"
        "  AY = EXTRACT(MONTH FROM GUN);\n"
        "  IF (TUR = 1) THEN\n"
        "  BEGIN\n"
        "    HAFTA = EXTRACT(WEEK FROM GUN);\n"
        "    IF (HAFTA >= 52 AND AY = 1) THEN YIL = YIL - 1;\n"
        "    IF (HAFTA = 1 AND AY = 12) THEN YIL = YIL + 1;\n"
        "    RETURN LPAD(YIL, 4, '0') || ' / ' || LPAD(HAFTA, 2, '0') || '. Hafta';\n"
        "  END\n"
        "  IF (TUR = 2) THEN\n"
        "    RETURN LPAD(YIL, 4, '0') || ' / ' || LPAD(AY, 2, '0') || ' ' ||\n"
        "      DECODE(AY, 1, 'Ocak', 2, 'Şubat', 3, 'Mart', 4, 'Nisan', 5, 'Mayıs', 6, 'Haziran',\n"
        "                 7, 'Temmuz', 8, 'Ağustos', 9, 'Eylül', 10, 'Ekim', 11, 'Kasım', 'Aralık');\n"
        "  IF (TUR = 3) THEN RETURN LPAD(YIL, 4, '0') || ' / ' || ((AY + 2) / 3) || '. Çeyrek';\n"
        "  IF (TUR = 4) THEN RETURN LPAD(YIL, 4, '0') || ' / ' || ((AY + 5) / 6) || '. Yarıyıl';\n"
        "  IF (TUR = 5) THEN RETURN LPAD(YIL, 4, '0');\n"
        "  RETURN LPAD(YIL, 4, '0') || ' / ' || LPAD(AY, 2, '0') || ' / ' || LPAD(EXTRACT(DAY FROM GUN), 2, '0');\n"
        "END");
    const QString sira = QStringLiteral(
        "CREATE FUNCTION ANALIZGUNBULSIRA (TUR INTEGER, GUN DATE)\n"
        "RETURNS INTEGER\n"
        "DETERMINISTIC\n"
        "AS\n"
        "DECLARE YIL INTEGER;\n"
        "DECLARE AY INTEGER;\n"
        "DECLARE HAFTA INTEGER;\n"
        "BEGIN\n"
        "  IF (GUN IS NULL) THEN RETURN NULL;\n"
        "  YIL = EXTRACT(YEAR FROM GUN);\n"
        "  AY = EXTRACT(MONTH FROM GUN);\n"
        "  IF (TUR = 1) THEN\n"
        "  BEGIN\n"
        "    HAFTA = EXTRACT(WEEK FROM GUN);\n"
        "    IF (HAFTA >= 52 AND AY = 1) THEN YIL = YIL - 1;\n"
        "    IF (HAFTA = 1 AND AY = 12) THEN YIL = YIL + 1;\n"
        "    RETURN YIL * 100 + HAFTA;\n"
        "  END\n"
        "  IF (TUR = 2) THEN RETURN YIL * 100 + AY;\n"
        "  IF (TUR = 3) THEN RETURN YIL * 10 + (AY + 2) / 3;\n"
        "  IF (TUR = 4) THEN RETURN YIL * 10 + (AY + 5) / 6;\n"
        "  IF (TUR = 5) THEN RETURN YIL;\n"
        "  RETURN YIL * 10000 + AY * 100 + EXTRACT(DAY FROM GUN);\n"
        "END");
    return {etiket, sira, QStringLiteral("GRANT EXECUTE ON FUNCTION ANALIZGUNBUL TO PUBLIC"),
            QStringLiteral("GRANT EXECUTE ON FUNCTION ANALIZGUNBULSIRA TO PUBLIC")};
}

}  // namespace VeritabaniSemasi

/*
 * Hangs the settings row's rules on Ayar_Ds and keeps the money patterns on the shared datasets'
 * amount and rate fields. AyarKurallariKur registers three rules on Ayar_Ds: defaults for a new
 * record, a refresh before each edit, and the save rule kayitKurali. The save rule checks the
 * laboratory fields while a settings window is open and, when the currency symbol changes, renames
 * it across the amount tables in the row's own transaction. AyarVarsayilan runs at login: it
 * appends a row with defaults when there is none, sets the precision through HassasiyetAyarla and
 * can open the settings window. The Desenler table drives both desenleriUygula and
 * desenliVeriSetleri, so one entry there covers a new field everywhere.
 */
#include "data/AyarKurallari.h"

#include "data/D_GenelU.h"
#include "data/Numaralama.h"
#include "data/ParaFormati.h"
#include "data/GenelMesaj.h"

// Read by reddet and kayitKurali. While it is null the laboratory fields are not required, and a
// refusal moves the focus to no field.
AyarPenceresiArayuzu* AcikAyarPenceresi = nullptr;

namespace {

// A refusal of the save rule: the message, the field shown when the settings
// window is open, and the silent refusal.
[[noreturn]] void reddet(const QString& mesaj, const QString& kolon)
{
    BilgiMesaji(mesaj);
    if (AcikAyarPenceresi)
        AcikAyarPenceresi->alanGoster(kolon);
    // The throw leaves the save rule, so nothing after a refusal in kayitKurali runs, and this
    // function never returns.
    throw SessizIptal();
}

// The patterns the shared datasets' amount and rate fields carry.
enum class DesenTuru {
    Para,          // money display and edit pattern
    ParaGosterim,  // money display pattern, edit pattern left alone
    Kdv,           // ",0.00"
    Kur,           // ",0.0000"
};

struct AlanDeseni {
    const char* veriSeti;
    const char* alan;
    DesenTuru tur;
};

// A dataset is named once per field. desenliVeriSetleri collapses these repeats, and a field
// missing from the dataset is skipped.
const AlanDeseni Desenler[] = {
    {"CariHr_Ds", "TUTARI", DesenTuru::Para},
    {"CariHr_Ds", "TUTAR_BRC", DesenTuru::Para},
    {"CariHr_Ds", "TUTAR_ALC", DesenTuru::Para},
    {"IslemSabit_Ds", "FIYAT", DesenTuru::ParaGosterim},
    {"IslemSabit_Ds", "FIYAT_2", DesenTuru::ParaGosterim},
    {"IslemSabit_Ds", "FIYAT_3", DesenTuru::ParaGosterim},
    {"IslemSabit_Ds", "FIYAT_4", DesenTuru::ParaGosterim},
    {"IslemSabit_Ds", "FIYAT_5", DesenTuru::ParaGosterim},
    {"IslemSabit_Ds", "KDVORANI", DesenTuru::Kdv},
    {"IslemDetay_Ds", "BIRIMFIYAT", DesenTuru::ParaGosterim},
    {"IslemDetay_Ds", "TUTAR", DesenTuru::ParaGosterim},
    {"IslemDetay_Ds", "KDV", DesenTuru::Kdv},
    {"Fatura_Ds", "ARATOPLAM", DesenTuru::ParaGosterim},
    {"Fatura_Ds", "TOPLAM_KDV", DesenTuru::ParaGosterim},
    {"Fatura_Ds", "TOPLAM_GENEL", DesenTuru::ParaGosterim},
    {"Fatura_Ds", "DOLARKUR", DesenTuru::Kur},
    {"Fatura_Ds", "EUROKUR", DesenTuru::Kur},
    {"FaturaHr_Ds", "FIYAT", DesenTuru::ParaGosterim},
    {"FaturaHr_Ds", "KPBKARSILIK", DesenTuru::ParaGosterim},
    {"FaturaHr_Ds", "TUTARI", DesenTuru::ParaGosterim},
    {"Ayar_Ds", "DOLARKUR", DesenTuru::Kur},
    {"Ayar_Ds", "EUROKUR", DesenTuru::Kur},
};

void desenleriUygula(TabloVeriSeti& ds)
{
    for (const AlanDeseni& d : Desenler) {
        // The whole table is scanned on each call, and only entries naming this dataset's
        // definition apply.
        if (ds.tanim().ad != QLatin1String(d.veriSeti))
            continue;
        // A field the dataset lacks gives null here, so the table may name fields that a given
        // dataset does not carry.
        Field* f = ds.findField(QLatin1String(d.alan));
        if (!f)
            continue;
        switch (d.tur) {
        case DesenTuru::Para:
            f->setDisplayFormat(ParaGosterimFormati);
            f->setEditFormat(ParaDuzenlemeFormati);
            break;
        // Only the display pattern is set; the field's edit pattern stays as it was.
        case DesenTuru::ParaGosterim:
            f->setDisplayFormat(ParaGosterimFormati);
            break;
        // Rates keep fixed decimals, 2 for VAT and 4 for exchange rates, whatever PARA_HAS is.
        // Only the money cases follow ParaFormatiHazirla.
        case DesenTuru::Kdv:
            f->setDisplayFormat(QStringLiteral(",0.00"));
            break;
        case DesenTuru::Kur:
            f->setDisplayFormat(QStringLiteral(",0.0000"));
            break;
        }
    }
}

QList<TabloVeriSeti*> desenliVeriSetleri(TD_Genel& g)
{
    // Each dataset appears once, in the order of its first entry: CariHr_Ds, IslemSabit_Ds,
    // IslemDetay_Ds, Fatura_Ds, FaturaHr_Ds, Ayar_Ds. A name that tabloVeriSeti returns null for
    // is left out.
    QList<TabloVeriSeti*> liste;
    for (const AlanDeseni& d : Desenler) {
        TabloVeriSeti* ds = g.tabloVeriSeti(QLatin1String(d.veriSeti));
        if (ds && !liste.contains(ds))
            liste << ds;
    }
    return liste;
}

QString metin(const TabloVeriSeti& ds, const char* alan) { return ds.field(QLatin1String(alan)).asString(); }

// The symbol the saved row holds now: another workstation may have changed it
// since this one read the row.
QString kayitliSimge(TabloVeriSeti& ds)
{
    // Only an edit has an earlier symbol. An insert returns empty, which kayitKurali reads as
    // nothing to rename.
    if (ds.state() != DatasetBase::State::Edit)
        return {};
    // oldValue gives the key as it was read, so a key changed in this edit still finds the saved
    // row.
    const QVariant anahtar = ds.field(QStringLiteral("BLAYARKODU")).oldValue();
    const QVariant v = fb::scalar(*ds.transaction(), QStringLiteral("SELECT PARASIMGE\nFROM AYAR\nWHERE BLAYARKODU = ?"),
                                  {anahtar});
    // When the query yields no valid value, the symbol that was read with the row stands in.
    return v.isValid() ? v.toString() : ds.field(QStringLiteral("PARASIMGE")).oldValue().toString();
}

void kayitKurali(TabloVeriSeti& ds)
{
    // These fields are checked only from the settings window. Text made only of spaces counts as
    // empty.
    if (AcikAyarPenceresi) {
        const std::pair<const char*, const char*> zorunlu[] = {
            {"TICARIUNVAN", "Lab.Adı"}, {"TELEFON", "Telefon"}, {"ADRESI", "Adresi"}};
        for (const auto& [kolon, ad] : zorunlu)
            if (metin(ds, kolon).trimmed().isEmpty())
                reddet(QStringLiteral("Eksik bilgi girişi : ") + QString::fromUtf8(ad), QLatin1String(kolon));
    }
    // A null key becomes 1, the same key the defaults give a new row.
    if (ds.field(QStringLiteral("BLAYARKODU")).isNull())
        ds.icDegerAta(QStringLiteral("BLAYARKODU"), 1);

    const QString yeni = metin(ds, "PARASIMGE");
    const QString eski = kayitliSimge(ds);
    // E.g. "TL" read and "TL" posted ends the rule here. On an insert eski is empty, so a new
    // symbol still goes through the checks below but renames nothing.
    if (yeni == eski)
        return;
    // Every local amount takes the new symbol: an empty one would leave them
    // without a currency, and "$" or "€" would merge them for good with the
    // dollar or euro amounts.
    if (yeni.trimmed().isEmpty())
        reddet(QStringLiteral("Eksik bilgi girişi : Para Birimi Simgesi"), QStringLiteral("PARASIMGE"));
    if (yeni == QLatin1String("$") || yeni == QStringLiteral("€"))
        reddet(QStringLiteral("Kendi para biriminizin simgesi \"$\" ya da \"€\" olamaz:\r\n"
                              "bu simgeler dolar ve euro tutarlarını gösterir."),
               QStringLiteral("PARASIMGE"));
    // Inside the save's savepoint: a failing statement takes back the ones
    // before it, and the commit after the save makes all of them permanent
    // together with the row.
    if (!eski.isEmpty())
        ParaSimgesiDegistir(*ds.transaction(), eski, yeni);
}

void yeniKayitKurali(TabloVeriSeti& ds)
{
    // The flags are stored as the text "1", as in yeniAyarVarsayilanlari.
    ds.field(QStringLiteral("SATISEK")).setValue(QStringLiteral("1"));
    ds.field(QStringLiteral("STOKALISFATURASI")).setValue(QStringLiteral("1"));
    ds.field(QStringLiteral("STOKOTOMATIK")).setValue(QStringLiteral("1"));
    ds.field(QStringLiteral("STOKBASAMAK")).setValue(QStringLiteral("5 Basamağa tamamla"));
    ds.field(QStringLiteral("STOKKODUBASI")).setValue(QStringLiteral("ST"));
}

// Sets the fields in list order. The dataset must already be in insert or edit state, which both
// callers in AyarVarsayilan arrange first.
void degerler(TabloVeriSeti& ds, const std::initializer_list<std::pair<const char*, QVariant>>& liste)
{
    for (const auto& [alan, deger] : liste)
        ds.field(QLatin1String(alan)).setValue(deger);
}

void faturaVarsayilanlari(TabloVeriSeti& ds)
{
    // Only the invoice series is set, so an older row can gain it without its other fields being
    // reset.
    degerler(ds, {{"FTOTONO", QStringLiteral("1")},
                  {"FTNO", 1},
                  {"FTBASSAYI", QStringLiteral("5 Basamağa Tamamla")},
                  {"FTBASEK", QStringLiteral("FT")}});
}

void yeniAyarVarsayilanlari(TabloVeriSeti& ds)
{
    const QString bes = QStringLiteral("5 Basamağa Tamamla");
    const QString bir = QStringLiteral("1");
    // A new database starts with the Turkish lira ("TL") at ratio 1 and PARA_HAS 2, and with each
    // document series (CR, CH, KH, IS) at number 1.
    degerler(ds, {{"BLAYARKODU", 1},
                  {"PARABIRIMI", QStringLiteral("Türk Lirası")},
                  {"PARASIMGE", QStringLiteral("TL")},
                  {"PARAKUCUKBIRIM", QStringLiteral("Kuruş")},
                  {"PARAKUCUKSIMGE", QStringLiteral("Kr")},
                  {"PARAORAN", 1},
                  {"PARA_HAS", 2},
                  {"CROTONO", bir}, {"CRNO", 1}, {"CRBASSAYI", bes}, {"CRBASEK", QStringLiteral("CR")},
                  {"CHOTONO", bir}, {"CHNO", 1}, {"CHBASSAYI", bes}, {"CHBASEK", QStringLiteral("CH")},
                  {"CH_ISLEM_TURU", QStringLiteral("Nakit")},
                  {"CH_TUTAR_TURU", QStringLiteral("2")},
                  {"KHOTONO", bir}, {"KHNO", 1}, {"KHBASSAYI", bes}, {"KHBASEK", QStringLiteral("KH")},
                  {"KASA_ENT_MUD", QStringLiteral("0")},
                  {"ISLEMOTONO", bir}, {"ISLEMNO", 1}, {"ISLEMBASSAYI", bes}, {"ISLEMBASEK", QStringLiteral("IS")},
                  {"ISLEN_ENT_MDH", QStringLiteral("0")}});
    // Shares the invoice defaults with the upgrade path in AyarVarsayilan, and then adds FTKDV and
    // TCKIMLIKKONTROL.
    faturaVarsayilanlari(ds);
    degerler(ds, {{"FTKDV", bir}, {"TCKIMLIKKONTROL", bir}});
}

}  // namespace

void ParaSimgesiDegistir(fb::Transaction& tr, const QString& eski, const QString& yeni)
{
    // Each UPDATE matches the old symbol exactly, so amounts in any other currency stay as they
    // are. Nothing is committed here.
    static const char* const tablolar[] = {"CARIHR", "FATURAHR", "ISLEMSABIT", "ISLEM_DETAY",
                                           "KASAHR", "STOK_HR",  "STOK"};
    for (const char* tablo : tablolar)
        fb::execSql(tr, QStringLiteral("UPDATE %1 SET PARABIRIMI=?\nWHERE PARABIRIMI=?").arg(QLatin1String(tablo)),
                    {yeni, eski});
}

void AyarKurallariKur(TD_Genel& g)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    ayar.kurallar.onNewRecord.ekle(yeniKayitKurali);
    // An edit starts from the row as it is saved now, not from the copy read
    // at login: the save writes only what was changed here, over what the
    // other workstations saved meanwhile.
    ayar.kurallar.beforeEdit.ekle([](TabloVeriSeti& ds) { ds.satiriTazele(); });
    // Runs before every post of the row, whichever window saves it, so a refusal stops that save.
    ayar.kurallar.beforePost.ekle(kayitKurali);
    // Each reset of an open dataset reapplies the patterns, so they survive a reopen. g serves as
    // the connection's context object.
    for (TabloVeriSeti* ds : desenliVeriSetleri(g))
        QObject::connect(ds, &DatasetBase::reset, &g, [ds] {
            if (ds->isOpen())
                desenleriUygula(*ds);
        });
}

void AyarVeNumaralamaKurallariniEkle()
{
    // The static is initialised only once per process, which is why a second call registers
    // nothing.
    static const int numara = TD_Genel::kuralEkle([](TD_Genel& g) {
        AyarKurallariKur(g);
        NumaralamaKur(g);
    });
    (void)numara;
}

bool AyarKaydiVar(TD_Genel& g)
{
    // Starts Dental_Tr when it is idle. A row that was appended but never posted is not counted.
    fb::Transaction& tr = g.Dental_Tr;
    if (!tr.isActive())
        tr.start();
    return fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM AYAR")).toLongLong() > 0;
}

bool AyarVarsayilan(TD_Genel& g, const std::function<void(TD_Genel&)>& pencereAc)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    if (!ayar.isOpen())
        ayar.open();
    // This flag decides both whether the defaults are filled in and whether the window opens.
    const bool satirYoktu = ayar.isEmpty();
    if (satirYoktu) {
        ayar.append();
        yeniAyarVarsayilanlari(ayar);
    } else if (metin(ayar, "FTBASSAYI").isEmpty()) {
        // A row from before invoices: the invoice series goes with the next save.
        ayar.edit();
        faturaVarsayilanlari(ayar);
    }
    // Runs in both cases, so the patterns match the row's PARA_HAS, including the 2 of a fresh
    // row.
    HassasiyetAyarla(g);
    // Without pencereAc a new row stays appended and unsaved, so the count below finds 0 and the
    // result is false.
    if (satirYoktu && pencereAc)
        pencereAc(g);
    // Only saved rows count, so a settings window closed without saving gives false.
    return AyarKaydiVar(g);
}

void HassasiyetAyarla(TD_Genel& g)
{
    const TabloVeriSeti& ayar = g.Ayar_Ds;
    // An open row's PARA_HAS sets the precision. Otherwise the current ParaHassasiyeti is used
    // again.
    if (ayar.isOpen() && !ayar.isEmpty())
        ParaFormatiHazirla(ayar.field(QStringLiteral("PARA_HAS")).asInt());
    else
        ParaFormatiHazirla(ParaHassasiyeti);
    // Every open patterned dataset takes the new patterns now, not only at its next reset.
    for (TabloVeriSeti* ds : desenliVeriSetleri(g))
        if (ds->isOpen())
            desenleriUygula(*ds);
}

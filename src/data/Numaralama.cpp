#include "data/Numaralama.h"

#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/IslemKapsami.h"

#include <stdexcept>

namespace {

bool kilitCakismasi(const fb::FbError& e)
{
    return e.has(fb::gds::deadlock) || e.has(fb::gds::lock_conflict) || e.has(fb::gds::update_conflict);
}

// The settings row as the database holds it now, unless this workstation is
// editing it (then its own values count).
TabloVeriSeti& guncelAyar(TD_Genel& g)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    if (!ayar.isOpen())
        ayar.open();
    else if (ayar.state() == DatasetBase::State::Browse)
        ayar.satiriTazele();
    return ayar;
}

// The mirror of the generator in the settings row. Only this column is
// written, in the numbering transaction, and only forward: a workstation that
// drew an earlier number and writes after a later one must not move it back.
// Another workstation holding the row (saving its settings) is no reason to
// refuse a document: the generator has already decided, and the mirror is
// brought up to date by the next number drawn.
void sonrakiNumarayiYaz(TD_Genel& g, const NumaraSerisi& s, qint64 sonraki)
{
    fb::Transaction& tr = g.NewKodu_Tr;
    const bool baslatti = !tr.isActive();
    try {
        if (baslatti)
            tr.start();
        fb::execSql(tr, QStringLiteral("UPDATE AYAR\nSET %1 = ?\nWHERE %1 IS NULL OR %1 < ?").arg(s.sonraki),
                    {double(sonraki), double(sonraki)});
        if (baslatti)
            tr.commit();
        else
            tr.commitRetaining();
    } catch (const fb::FbError& e) {
        try {
            if (baslatti)
                tr.rollback();
            else
                tr.rollbackRetaining();
        } catch (const fb::FbError&) {
        }
        if (!kilitCakismasi(e))
            throw;
    }
    // The open settings row shows the new value without going into edit.
    if (g.Ayar_Ds.isOpen() && g.Ayar_Ds.state() == DatasetBase::State::Browse)
        g.Ayar_Ds.satiriTazele();
}

}  // namespace

const std::vector<NumaraSerisi>& NumaraSerileri()
{
    static const std::vector<NumaraSerisi> s{
        {"Cari_Ds", "CARIKODU", "CROTONO", "CRNO", "CRBASSAYI", "CRBASEK", "CRSONEK", "CARIKODU_GEN", "cari kodu"},
        {"CariHr_Ds", "EVRAK_NO", "CHOTONO", "CHNO", "CHBASSAYI", "CHBASEK", "CHSONEK", "CARIHR_EVRAKNO_GEN",
         "cari hareket evrak numarası"},
        {"KasaHr_Ds", "EVRAK_NO", "KHOTONO", "KHNO", "KHBASSAYI", "KHBASEK", "KHSONEK", "KASA_EVRAKNO_GEN",
         "kasa hareket evrak numarası"},
        {"Islem_Ds", "ISLEMKODU", "ISLEMOTONO", "ISLEMNO", "ISLEMBASSAYI", "ISLEMBASEK", "ISLEMSONEK", "ISLEMNO_GEN",
         "işlem numarası"},
        {"Fatura_Ds", "FATURA_NO", "FTOTONO", "FTNO", "FTBASSAYI", "FTBASEK", "FTSONEK", "FATURAKODU_GEN",
         "fatura numarası"},
        {"Stok_Ds", "STOK_KODU", "STOKOTOMATIK", "STOKKODU", "STOKBASAMAK", "STOKKODUBASI", "STOKKODUSON",
         "STOKKODU_GEN", "stok kodu"},
    };
    return s;
}

const NumaraSerisi& NumaraSerisiBul(const QString& sonrakiKolon)
{
    for (const NumaraSerisi& s : NumaraSerileri())
        if (s.sonraki.compare(sonrakiKolon, Qt::CaseInsensitive) == 0)
            return s;
    throw std::out_of_range("no numbering series with next-number column " + sonrakiKolon.toStdString());
}

bool OtomatikNumaraVer(TD_Genel& g, const NumaraSerisi& s)
{
    TabloVeriSeti* ds = g.tabloVeriSeti(s.veriSeti);
    if (!ds)
        throw std::logic_error("no dataset " + s.veriSeti.toStdString());
    Field& alan = ds->field(s.alan);
    if (!alan.asString().isEmpty())
        return false;  // typed by the user (blanks too): kept, no number drawn
    TabloVeriSeti& ayar = guncelAyar(g);
    if (ayar.isEmpty() || ayar.field(s.otomatik).asString() != QLatin1String("1"))
        return false;
    const qint64 deger = g.yeniAnahtar(s.uretec);
    if (deger < 0) {
        BilgiMesaji(QStringLiteral("Yeni %1 verilemedi: numara üreteci (%2) okunamadı.\r\n"
                             "Kayıt yapılmadı. Veritabanı bağlantısını kontrol edip yeniden deneyiniz.")
                  .arg(s.ad, s.uretec));
        throw SessizIptal();
    }
    const QString sayi = SifirDoldur(QString::number(deger), ayar.field(s.basamak).asString());
    SigdirarakYaz(alan, ayar.field(s.basEk).asString() + sayi + ayar.field(s.sonEk).asString());
    sonrakiNumarayiYaz(g, s, deger + 1);
    return true;
}

void NumaralamaKur(TD_Genel& g)
{
    for (const NumaraSerisi& s : NumaraSerileri()) {
        TabloVeriSeti* ds = g.tabloVeriSeti(s.veriSeti);
        if (!ds)
            throw std::logic_error("no dataset " + s.veriSeti.toStdString());
        ds->kurallar.numaralama.ekle([&g, &s](TabloVeriSeti&) { OtomatikNumaraVer(g, s); });
    }
}

bool SonrakiNumaraUygula(TD_Genel& g, const NumaraSerisi& s, const QString& metin)
{
    bool sayiMi = false;
    const qint64 sayi = metin.trimmed().toLongLong(&sayiMi);
    if (!sayiMi || sayi < 1) {
        BilgiMesaji(QStringLiteral("Minimum sayı olarak 1 değerini girebilirsiniz..."));
        return false;
    }
    TabloVeriSeti& ayar = g.Ayar_Ds;
    if (!ayar.isOpen())
        ayar.open();
    if (!ayar.isEditing())
        ayar.edit();
    ayar.field(s.sonraki).setValue(double(sayi));
    ayar.post();
    IslemKapsami kapsam(g);
    fb::execSql(g.Dental_Tr, QStringLiteral("SET GENERATOR %1 TO %2").arg(s.uretec).arg(sayi - 1));
    kapsam.tamamla();
    return true;
}

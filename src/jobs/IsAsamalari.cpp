/*
 * Reads a job's try-in and finish fields from the current ISLEM row into an IsDurumu, and from
 * that state and a given day derives the board stage, the due date, the lateness and the next scan
 * event, which SiradakiAsamayiYaz writes back into the row. These rules share one idea of "the
 * last started try-in", found by scanning the four try-ins from the end, so a try-in passed over
 * by a later one is never reopened. The table provalar, indexed 0 to 3 in the card's order, links
 * each try-in to its columns for both reading and writing.
 */
#include "jobs/IsAsamalari.h"

#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Field.h"

namespace {

// The skeleton try-in's columns begin with ISGELET and end in TARIHI/SAATI,
// as the first version of the table named them.
const ProvaKolonlari provalar[ProvaSayisi] = {
    {"Metal", "METALGIDISTARIH", "METALGIDISSAAT", "METALGITTI", "METALGELISTARIH", "METALGELISSAAT"},
    {"Dentin", "DENTINGIDISTARIH", "DENTINGIDISSAAT", "DENTINGITTI", "DENTINGELISTARIH", "DENTINGELISSAAT"},
    {"İskelet", "ISGELETGIDISTARIHI", "ISGELETGIDISSAATI", "ISGELETGITTI", "ISGELETGELISTARIHI",
     "ISGELETGELISSAATI"},
    {"Diş", "DISGIDISTARIHI", "DISGIDISSAATI", "DISGITTI", "DISGELISTARIHI", "DISGELISSAATI"},
};

// Indexed like provalar, so a try-in's position gives its event code, to which asamaKodu adds
// "_GITTI" or "_GELDI".
const char* const asamaKodlari[ProvaSayisi] = {"METAL", "DENTIN", "ISKELET", "DIS"};

bool geldi(const ProvaDurumu& p, const QDate& bugun)
{
    return p.gelisTarih.isValid() && p.gelisTarih <= bugun;
}

// A try-in counts as started when it is flagged gone or is already back, so an arrival typed
// without the departure flag still counts.
bool basladi(const ProvaDurumu& p, const QDate& bugun)
{
    return p.gitti || geldi(p, bugun);
}

// The last try-in that has an event recorded, or -1.
int sonBaslayanProva(const IsDurumu& is, const QDate& bugun)
{
    // Scanning from the end: if Metal and Diş have started but Dentin and İskelet have not, the
    // result is 3 and the two middle try-ins are passed over.
    for (int i = ProvaSayisi - 1; i >= 0; --i)
        if (basladi(is.provalar[i], bugun))
            return i;
    return -1;
}

QString kolon(const char* ad)
{
    return QString::fromLatin1(ad);
}

}  // namespace

const ProvaKolonlari& Prova(int sira)
{
    return provalar[sira];
}

QString AsamaBasligi(IsAsamasi asama)
{
    switch (asama) {
    case IsAsamasi::Kayit: return QStringLiteral("Kayıt");
    case IsAsamasi::MetalProvasinda: return QStringLiteral("Metal Provası Gitti");
    case IsAsamasi::DentinProvasinda: return QStringLiteral("Dentin Provası Gitti");
    case IsAsamasi::IskeletProvasinda: return QStringLiteral("İskelet Provası Gitti");
    case IsAsamasi::DisProvasinda: return QStringLiteral("Diş Provası Gitti");
    case IsAsamasi::ProvaGeldi: return QStringLiteral("Prova Geldi");
    case IsAsamasi::BittiTeslimBekliyor: return QStringLiteral("Bitti – Teslim Bekliyor");
    }
    return {};
}

IsDurumu IsDurumuOku(const DatasetBase& islem)
{
    IsDurumu is;
    for (int i = 0; i < ProvaSayisi; ++i) {
        const ProvaKolonlari& k = provalar[i];
        ProvaDurumu& p = is.provalar[i];
        p.gidisTarih = islem.field(kolon(k.gidisTarih)).asDate();
        p.gidisSaat = islem.field(kolon(k.gidisSaat)).asTime();
        p.gitti = islem.field(kolon(k.gitti)).asString() == QLatin1String("1");
        p.gelisTarih = islem.field(kolon(k.gelisTarih)).asDate();
        p.gelisSaat = islem.field(kolon(k.gelisSaat)).asTime();
    }
    is.bitisTarihi = islem.field(QStringLiteral("ISLEMBITISTARIHI")).asDate();
    is.faturalandi = islem.field(QStringLiteral("FATURALANDI")).asString() == QLatin1String("1");
    return is;
}

bool Bitti(const IsDurumu& is, const QDate& bugun)
{
    return is.bitisTarihi.isValid() && is.bitisTarihi <= bugun;
}

bool TeslimEdildi(const IsDurumu& is, const QDate& bugun)
{
    return Bitti(is, bugun) && is.faturalandi;
}

IsAsamasi Asama(const IsDurumu& is, const QDate& bugun)
{
    if (Bitti(is, bugun))
        return IsAsamasi::BittiTeslimBekliyor;
    const int son = sonBaslayanProva(is, bugun);
    if (son < 0)
        return IsAsamasi::Kayit;
    if (geldi(is.provalar[son], bugun))
        return IsAsamasi::ProvaGeldi;
    // Relies on the four try-in stages following MetalProvasinda in the enum in the card's order:
    // son 2 gives IskeletProvasinda.
    return static_cast<IsAsamasi>(static_cast<int>(IsAsamasi::MetalProvasinda) + son);
}

QDate TeslimTarihi(const IsDurumu& is, const QDate& bugun)
{
    if (!Bitti(is, bugun)) {
        const int son = sonBaslayanProva(is, bugun);
        // A try-in that is out with an expected arrival date makes that date the due date;
        // otherwise the first later try-in with a departure date is used (with son -1 the search
        // starts at Metal).
        if (son >= 0 && !geldi(is.provalar[son], bugun) && is.provalar[son].gelisTarih.isValid())
            return is.provalar[son].gelisTarih;
        for (int i = son + 1; i < ProvaSayisi; ++i)
            if (is.provalar[i].gidisTarih.isValid())
                return is.provalar[i].gidisTarih;
    }
    // Reached by finished jobs and by open jobs with nothing planned; the finish date may itself
    // be invalid.
    return is.bitisTarihi;
}

Gecikme GecikmeDurumu(const IsDurumu& is, const QDate& bugun)
{
    const QDate tarih = TeslimTarihi(is, bugun);
    // An invalid or future date is never late; a due date of 10.12 seen on 13.12 gives Gecikti,
    // and one of 13.12 gives Bugun.
    if (!tarih.isValid() || tarih > bugun)
        return Gecikme::Yok;
    return tarih == bugun ? Gecikme::Bugun : Gecikme::Gecikti;
}

SiradakiKayit SiradakiAsama(const IsDurumu& is, const QDate& bugun)
{
    SiradakiKayit k;
    if (Bitti(is, bugun)) {
        k.sonuc = SiradakiKayit::IsBitmis;
        return k;
    }
    const int son = sonBaslayanProva(is, bugun);
    // An unreturned last try-in gets its arrival next; otherwise the following try-in's departure.
    // After Diş is back, son + 1 is 4, so sonuc stays KayitKalmadi.
    if (son >= 0 && !geldi(is.provalar[son], bugun)) {
        k.sonuc = SiradakiKayit::Kaydedilir;
        k.prova = son;
        k.gidis = false;
    } else if (son + 1 < ProvaSayisi) {
        k.sonuc = SiradakiKayit::Kaydedilir;
        k.prova = son + 1;
        k.gidis = true;
    }
    return k;
}

QString SiradakiKayit::asamaKodu() const
{
    if (sonuc != Kaydedilir)
        return {};
    // prova is read only when sonuc is Kaydedilir, which SiradakiAsama sets only together with a
    // prova from 0 to 3.
    return QString::fromLatin1(asamaKodlari[prova]) + (gidis ? QStringLiteral("_GITTI") : QStringLiteral("_GELDI"));
}

QString SiradakiKayit::aciklama() const
{
    if (sonuc != Kaydedilir)
        return {};
    return QString::fromUtf8(provalar[prova].ad) + (gidis ? QStringLiteral(" provası gitti") : QStringLiteral(" provası geldi"));
}

void SiradakiAsamayiYaz(DatasetBase& islem, const SiradakiKayit& kayit, const QDateTime& an)
{
    if (kayit.sonuc != SiradakiKayit::Kaydedilir)
        return;
    const ProvaKolonlari& k = provalar[kayit.prova];
    // The card keeps hours and minutes only.
    const QTime saat(an.time().hour(), an.time().minute());
    if (kayit.gidis) {
        islem.field(kolon(k.gidisTarih)).setValue(an.date());
        islem.field(kolon(k.gidisSaat)).setValue(saat);
        islem.field(kolon(k.gitti)).setValue(QStringLiteral("1"));
    } else {
        islem.field(kolon(k.gelisTarih)).setValue(an.date());
        islem.field(kolon(k.gelisSaat)).setValue(saat);
    }
}

/*
 * Records a job's next stage from a scanned job code. tara finds the job by ISLEMKODU, loads its
 * row into the shared Islem_Ds, decides through karar what the scan records, and asks before a
 * repeat within a minute. Under the row lock it decides again, then writes the job row and inserts
 * an ISLEM_ASAMA history row inside one IslemKapsami. Each outcome returns as a TaramaSonucu with
 * a message from durumMesaji, and each return or rethrow after the row is loaded closes the job
 * datasets. AsamaGecmisiKur and AsamaGecmisiAc set up and open the history query, whose time and
 * stage text are calculated fields.
 */
#include "jobs/AsamaTarama.h"

#include "jobs/IsAsamalari.h"

#include "data/DmGenelU.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/IslemKapsami.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/Query.h"

namespace {

// ISLEMKODU is 30 characters wide: a longer code is no job's, and the server
// would refuse it as a parameter.
constexpr int IslemKoduGenisligi = 30;
// The history's column widths.
constexpr int PersonelGenisligi = 25;
constexpr int MakinaGenisligi = 64;
// A second event within this many seconds of the last one is asked for.
constexpr qint64 TekrarSuresi = 60;

// Starts the transaction only when it isn't active, so the scan joins one already running.
fb::Transaction& basla(fb::Transaction& tr)
{
    if (!tr.isActive())
        tr.start();
    return tr;
}

// Trims both parts and the joined result, so a missing part leaves no stray space: " Ali" and ""
// give "Ali".
QString adSoyad(const QString& adi, const QString& soyadi)
{
    return (adi.trimmed() + QLatin1Char(' ') + soyadi.trimmed()).trimmed();
}

// These codes mean another user holds the job row; tara reports them as IsKilitli instead of
// throwing.
bool kilitCatismasi(const fb::FbError& e)
{
    return e.has(fb::gds::deadlock) || e.has(fb::gds::lock_conflict) || e.has(fb::gds::update_conflict);
}

// The job found by its code: none, one, or more than one (anahtar then 0).
struct BulunanIs {
    // Counts matches up to 2 only, enough to tell one from many.
    int sayi = 0;
    double anahtar = 0;
    QString hekim;
    QString hasta;
};

// FIRST 2 tells one match from several; with two, the loop stops counting at the second row and
// keeps the first row's values, which tara ignores.
BulunanIs isBul(fb::Transaction& tr, const QString& kod)
{
    BulunanIs b;
    // A code too long for the column returns sayi 0, reported as not found.
    if (kod.size() > IslemKoduGenisligi)
        return b;
    fb::Statement s(tr, QStringLiteral("SELECT FIRST 2 I.BLKODU, I.HASTAADI, I.HASTASOYADI, C.ADI, C.SOYADI, C.UNVANI\n"
                                       "FROM ISLEM I\n"
                                       "LEFT JOIN CARI C ON C.BLCRKODU = I.BLCRKODU\n"
                                       "WHERE I.ISLEMKODU = ?"));
    s.setParam(0, kod);
    s.execute();
    while (s.fetch()) {
        if (++b.sayi > 1)
            break;
        b.anahtar = s.value(0).toDouble();
        b.hasta = adSoyad(s.value(1).toString(), s.value(2).toString());
        const QString hekim = adSoyad(s.value(3).toString(), s.value(4).toString());
        const QString unvan = s.value(5).toString().trimmed();
        // Doctor label: the name alone, the title alone when the name is empty, or "name – title"
        // when both exist and differ. Example: name "A B" with title "T" gives "A B – T".
        b.hekim = hekim.isEmpty() ? unvan : (unvan.isEmpty() || unvan == hekim ? hekim : hekim + QStringLiteral(" – ") + unvan);
    }
    s.close();
    return b;
}

// The job's last history row, invalid when it has none.
QDateTime sonKayit(fb::Transaction& tr, double anahtar)
{
    // Newest first; rows with the same date and time are ordered by the highest BLKODU.
    fb::Statement s(tr, QStringLiteral("SELECT FIRST 1 TARIHI, SAATI\n"
                                       "FROM ISLEM_ASAMA\n"
                                       "WHERE BLISLEMKODU = ?\n"
                                       "ORDER BY TARIHI DESC, SAATI DESC, BLKODU DESC"));
    s.setParam(0, anahtar);
    s.execute();
    QDateTime an;
    // A null date leaves the result invalid, meaning no usable last record; a null time counts as
    // midnight.
    if (s.fetch() && !s.value(0).isNull())
        an = QDateTime(s.value(0).toDate(), s.value(1).isNull() ? QTime(0, 0) : s.value(1).toTime());
    s.close();
    return an;
}

// What a scan of the job as it stands records, or why it records nothing.
struct Karar {
    TaramaSonucu::Durum durum = TaramaSonucu::Kaydedildi;
    SiradakiKayit prova;  // ordinary mode
    QString asamaKodu;
    QString kayit;
};

// In IsiBitir mode the stage is the finish code and the only refusal is an already finished job;
// otherwise SiradakiAsama decides between recording the next stage, a finished job, and no stages
// left.
Karar karar(const IsDurumu& is, TaramaKipi kip, const QDate& bugun)
{
    Karar k;
    if (kip == TaramaKipi::IsiBitir) {
        if (Bitti(is, bugun))
            k.durum = TaramaSonucu::IsBitmis;
        k.asamaKodu = BittiKodu;
        k.kayit = AsamaKoduMetni(BittiKodu);
        return k;
    }
    k.prova = SiradakiAsama(is, bugun);
    switch (k.prova.sonuc) {
    case SiradakiKayit::IsBitmis:
        k.durum = TaramaSonucu::IsBitmis;
        break;
    case SiradakiKayit::KayitKalmadi:
        k.durum = TaramaSonucu::KayitKalmadi;
        break;
    case SiradakiKayit::Kaydedilir:
        k.asamaKodu = k.prova.asamaKodu();
        k.kayit = k.prova.aciklama();
        break;
    }
    return k;
}

// The card keeps hours and minutes only.
QTime kartSaati(const QTime& t) { return QTime(t.hour(), t.minute()); }

// The finish code writes the end date and an hours-and-minutes end time; any other stage is
// written by SiradakiAsamayiYaz from the trial karar chose.
void yaz(DatasetBase& islem, const Karar& k, const QDateTime& an)
{
    if (k.asamaKodu == BittiKodu) {
        islem.field(QStringLiteral("ISLEMBITISTARIHI")).setValue(an.date());
        islem.field(QStringLiteral("ISLEMBITISSAATI")).setValue(kartSaati(an.time()));
    } else {
        SiradakiAsamayiYaz(islem, k.prova, an);
    }
}

// The finished-job message names the end date only when bitis is valid; callers that don't know it
// pass an invalid date. An empty code gives no message.
QString durumMesaji(const TaramaSonucu& s, const QDate& bitis)
{
    switch (s.durum) {
    case TaramaSonucu::KodBos:
        return {};
    case TaramaSonucu::Kaydedildi:
        return s.kayit;
    case TaramaSonucu::IsBulunamadi:
        return QStringLiteral("\"%1\" kodlu iş bulunamadı.").arg(s.kod);
    case TaramaSonucu::KodBirdenFazla:
        return QStringLiteral("\"%1\" kodu birden fazla işte kayıtlı; aşamayı iş kartından giriniz.").arg(s.kod);
    case TaramaSonucu::IsBitmis:
        if (!bitis.isValid())
            return QStringLiteral("Bu iş bitmiş; kaydedilmedi.");
        return QStringLiteral("Bu iş %1 tarihinde bitmiş; kaydedilmedi.").arg(bitis.toString(QStringLiteral("dd.MM.yyyy")));
    case TaramaSonucu::KayitKalmadi:
        return QStringLiteral("Bu işin kaydedilecek provası kalmadı. İşi bitirmek için \"İşi Bitir\" ile okutunuz.");
    case TaramaSonucu::IsKilitli:
        return QStringLiteral("Bu iş başka bir kullanıcı tarafından düzenleniyor; kaydedilmedi. "
                              "Düzenleme bitince yeniden okutunuz.");
    case TaramaSonucu::Vazgecildi:
        return QStringLiteral("Tekrar okutulan iş kaydedilmedi.");
    case TaramaSonucu::KayitHatasi:
        return QStringLiteral("\"%1\" kaydedilemedi.").arg(s.kod);
    }
    return {};
}

}  // namespace

QString TaramaMesaji(const TaramaSonucu& s) { return durumMesaji(s, {}); }

// Turns a code back into text by trying each trial number below ProvaSayisi in both directions
// until a SiradakiKayit produces the same code; an unknown code comes back as it is.
QString AsamaKoduMetni(const QString& asamaKodu)
{
    if (asamaKodu == BittiKodu)
        return QStringLiteral("İş bitti");
    SiradakiKayit k;
    k.sonuc = SiradakiKayit::Kaydedilir;
    for (k.prova = 0; k.prova < ProvaSayisi; ++k.prova)
        for (const bool gidis : {true, false}) {
            k.gidis = gidis;
            if (k.asamaKodu() == asamaKodu)
                return k.aciklama();
        }
    return asamaKodu;
}

// Oldest first; ZAMAN shows the date as dd.MM.yyyy plus HH:mm when the time is valid, and
// ASAMA_METNI the stage's text.
void AsamaGecmisiKur(Query& q)
{
    q.close();
    q.sql() = {QStringLiteral("SELECT BLKODU, TARIHI, SAATI, ASAMA, PERSONEL_KODU, MAKINA_ADI"),
               QStringLiteral("FROM ISLEM_ASAMA"), QStringLiteral("WHERE BLISLEMKODU = :ISKODU"),
               QStringLiteral("ORDER BY TARIHI, SAATI, BLKODU")};
    q.addCalcField(QStringLiteral("ZAMAN"), FieldType::String, 16);
    q.addCalcField(QStringLiteral("ASAMA_METNI"), FieldType::String, 40);
    q.onCalcFields = [](DatasetBase& d) {
        const QDate tarih = d.field(QStringLiteral("TARIHI")).asDate();
        const QTime saat = d.field(QStringLiteral("SAATI")).asTime();
        d.field(QStringLiteral("ZAMAN"))
            .setValue(tarih.toString(QStringLiteral("dd.MM.yyyy")) +
                      (saat.isValid() ? saat.toString(QStringLiteral(" HH:mm")) : QString()));
        d.field(QStringLiteral("ASAMA_METNI")).setValue(AsamaKoduMetni(d.field(QStringLiteral("ASAMA")).asString()));
    };
}

// Reopens with the given job key, so one query can move between jobs.
void AsamaGecmisiAc(Query& q, double isAnahtari)
{
    q.close();
    q.setParam(QStringLiteral("ISKODU"), isAnahtari);
    q.open();
}

AsamaTarayici::AsamaTarayici(TD_Genel& genel) : genel_(genel)
{
    // The clock defaults to the current local time; tara reads it through saat.
    saat = [] { return QDateTime::currentDateTime(); };
}

TaramaSonucu AsamaTarayici::tara(const QString& okunan, TaramaKipi kip)
{
    TaramaSonucu s;
    s.kod = okunan.trimmed();
    // A blank code returns before any database work.
    if (s.kod.isEmpty())
        return s;
    fb::Transaction& tr = basla(genel_.Dental_Tr);
    const BulunanIs bulunan = isBul(tr, s.kod);
    // No match gives IsBulunamadi and two give KodBirdenFazla; neither loads the job row.
    if (bulunan.sayi != 1) {
        s.durum = bulunan.sayi == 0 ? TaramaSonucu::IsBulunamadi : TaramaSonucu::KodBirdenFazla;
        s.mesaj = durumMesaji(s, {});
        return s;
    }
    s.isAnahtari = bulunan.anahtar;
    s.hekim = bulunan.hekim;
    s.hasta = bulunan.hasta;

    // The shared job dataset on this one job: its row lock and save rules.
    TabloVeriSeti& is = genel_.Islem_Ds;
    auto kapat = [this] {
        genel_.IslemDetay_Ds.close();
        genel_.StokHr_Ds.close();
        genel_.Islem_Ds.close();
    };
    // Loads only this job's row; from here each return goes through bitti or the catch handlers,
    // which close it with its detail datasets.
    TabloAc(is, QStringLiteral("ISLEM"), QStringLiteral("BLKODU=%1").arg(qint64(s.isAnahtari)));
    QDateTime an = saat();
    // A first decision on the unlocked row, redone after the lock below.
    Karar k = karar(IsDurumuOku(is), kip, an.date());
    auto bitti = [&](TaramaSonucu::Durum durum) {
        s.durum = durum;
        // The end date comes from the row while it is still open, before kapat closes it.
        s.mesaj = durumMesaji(s, is.isOpen() && !is.isEmpty() ? IsDurumuOku(is).bitisTarihi : QDate());
        kapat();
        return s;
    };
    if (k.durum != TaramaSonucu::Kaydedildi)
        return bitti(k.durum);

    const QDateTime son = sonKayit(tr, s.isAnahtari);
    // Example: last record at 10:00:00 and a scan at 10:00:45 give 45 seconds, under 60, so the
    // user is asked with the second button preselected; any answer but Evet gives Vazgecildi. qAbs
    // also catches a last record stamped later than now.
    if (son.isValid() && qAbs(son.secsTo(an)) < TekrarSuresi &&
        SoruMesaji(QStringLiteral("\"%1\" kodlu iş bir dakika içinde tekrar okutuldu. Yine de kaydedilsin mi?").arg(s.kod),
                   SeciliDugme::Ikinci) != Dugme::Evet)
        return bitti(TaramaSonucu::Vazgecildi);

    try {
        IslemKapsami kapsam(genel_);
        try {
            // The lock, then the row as it is stored now: another workstation
            // may have recorded something since it was read above.
            is.edit();
            // The time is read again after the lock so the stamp matches the moment of recording.
            an = saat();
            k = karar(IsDurumuOku(is), kip, an.date());
            if (k.durum != TaramaSonucu::Kaydedildi) {
                // The edit is cancelled and the unit rolled back before bitti reports why nothing
                // was recorded.
                is.cancel();
                kapsam.geriAl();
                return bitti(k.durum);
            }
            yaz(is, k, an);
            // The job row is posted before the history insert, both within kapsam.
            is.post();
            // Staff and machine names are cut to the history's column widths; an unset makinaAdi
            // writes an empty name.
            fb::execSql(tr,
                        QStringLiteral("INSERT INTO ISLEM_ASAMA (BLISLEMKODU, ASAMA, TARIHI, SAATI, PERSONEL_KODU, MAKINA_ADI)\n"
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        {s.isAnahtari, k.asamaKodu, an.date(), an.time(),
                         genel_.oturumKullanici().left(PersonelGenisligi),
                         (genel_.makinaAdi ? genel_.makinaAdi() : QString()).left(MakinaGenisligi)});
        } catch (...) {
            // Takes the dataset out of edit before the error goes on to the outer handlers.
            if (is.isEditing())
                is.cancel();
            throw;
        }
    } catch (const fb::FbError& e) {
        kapat();
        // Lock conflicts become an IsKilitli result; any other database error is rethrown after
        // closing.
        if (kilitCatismasi(e)) {
            s.durum = TaramaSonucu::IsKilitli;
            s.mesaj = durumMesaji(s, {});
            return s;
        }
        throw;
    } catch (...) {
        // What the dataset showed was taken back with the unit.
        kapat();
        throw;
    }
    // bitti then gives Kaydedildi, whose message is s.kayit.
    s.asamaKodu = k.asamaKodu;
    s.kayit = k.kayit;
    s.an = an;
    return bitti(TaramaSonucu::Kaydedildi);
}

/*
 * Handles the server side of staff rows. Hooks on Personel_Ds check a row before it is posted,
 * then create the server user or set its password, and write its rights to Dental_DB and the
 * attachments database. Before a row is deleted, the hooks revoke those rights and remove the
 * server user. A refusal shows a message and throws SessizIptal, which stops the post or delete.
 * Each data module has one rules object as a child, found by its object name; the card supplies
 * the typed password in yeniParola and the attachments database in dosyaDb.
 */
#include "staff/PersonelKurallari.h"

#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "staff/SunucuKullanicilari.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// Line break used in the messages that are shown.
const QString crlf = QStringLiteral("\r\n");

QString metin(TabloVeriSeti& ds, const char* alan)
{
    // Leading and trailing spaces do not count, so a value made only of spaces reads as empty.
    return ds.field(QLatin1String(alan)).asString().trimmed();
}

// Shows the text and refuses the operation.
[[noreturn]] void reddet(const QString& mesaj)
{
    BilgiMesaji(mesaj);
    // The exception carries no text because the message has already been shown; YetkileriDuzenle
    // catches it to return false.
    throw SessizIptal();
}

void bayrakYaz(TabloVeriSeti& ds, const char* alan, bool acik)
{
    // Writes "1" or "0", the same form that bayraklar and the card compare against.
    ds.icDegerAta(QLatin1String(alan), acik ? QStringLiteral("1") : QStringLiteral("0"));
}

// An empty list reads "hiçbiri", so a line is never left blank.
QString liste(const QStringList& l) { return l.isEmpty() ? QStringLiteral("hiçbiri") : l.join(QStringLiteral(", ")); }

}  // namespace

QString KullaniciAdiHatasi(const QString& ad, int enFazla)
{
    // The administrator's name is refused in any letter case, before the pattern check, which it
    // would otherwise pass.
    if (ad.compare(YoneticiKullanici, Qt::CaseInsensitive) == 0)
        return QStringLiteral("SYSDBA veritabanı yöneticisinin kullanıcı adıdır; personel kullanıcı adı olarak "
                              "kullanılamaz.");
    // Requires at least one character, all capitals, digits or underscore: "ALI_2" passes and
    // "ali" fails. An empty result means the name is valid.
    static const QRegularExpression gecerli(QStringLiteral("^[A-Z0-9_]+$"));
    if (!gecerli.match(ad).hasMatch() || ad.size() > enFazla)
        return QStringLiteral("Kullanıcı adı yalnızca A-Z harfleri, rakamlar ve alt çizgi (_) içerebilir ve en fazla "
                              "%1 karakter olabilir.")
            .arg(enFazla);
    return {};
}

QString ParolaHatasi(const QString& parola)
{
    static const QRegularExpression gecerli(QStringLiteral("^[a-z0-9_]+$"));
    // An empty password fails the pattern too, so callers check only a password that was typed.
    if (!gecerli.match(parola).hasMatch() || parola.size() > ParolaEnFazla)
        return QStringLiteral("Parola yalnızca a-z harfleri, rakamlar ve alt çizgi (_) içerebilir ve en fazla %1 "
                              "karakter olabilir.")
            .arg(ParolaEnFazla);
    return {};
}

QString YetkiHatasiMesaji(const QString& personel, const QString& kullanici, const YetkiYazmaHatasi& hata,
                          SunucuKullaniciDurumu durum, bool kayitSirasinda)
{
    QString m = QStringLiteral("Personel     : ") + personel + QStringLiteral(" (") + kullanici + QStringLiteral(")")
        + crlf
        + (kayitSirasinda ? QStringLiteral("Yetkiler yazılırken hata oluştu; personel kaydı yapılmadı.")
                          : QStringLiteral("Yetkiler yazılırken hata oluştu."))
        + crlf + crlf;
    // A user this save created has already been removed along with its grants. Nothing took
    // effect, so every right, written or not, is listed as not applied.
    if (durum == SunucuKullaniciDurumu::OlusturulupSilindi) {
        m += QStringLiteral("Uygulanan    : hiçbiri (yeni sunucu kullanıcısı ve verilen yetkiler geri alındı)") + crlf;
        m += QStringLiteral("Uygulanmayan : ") + liste(hata.yazilan() + hata.yazilamayan()) + crlf;
    } else {
        // Otherwise the written rights stay in force, and the unwritten ones keep their earlier
        // state.
        m += QStringLiteral("Uygulanan    : ") + liste(hata.yazilan()) + crlf;
        m += QStringLiteral("Uygulanmayan : ") + liste(hata.yazilamayan()) + QStringLiteral(" (önceki yetkiler geçerli)")
            + crlf;
        if (durum == SunucuKullaniciDurumu::ParolasiDegisti)
            m += QStringLiteral("Sunucu kullanıcısının parolası yeni parolayla değiştirildi.") + crlf;
    }
    // The failed statement is listed only when one was recorded.
    if (!hata.cumle().isEmpty())
        m += QStringLiteral("Komut        : ") + hata.cumle() + crlf;
    m += QStringLiteral("Hata         : ") + hata.sunucuMesaji();
    return m;
}

QString YetkiKaldirmaHatasiMesaji(const QString& personel, const QString& kullanici, const YetkiYazmaHatasi& hata)
{
    // Used when revoking fails before a delete; the delete is refused, so the row and the server
    // user stay.
    QString m = QStringLiteral("Personel     : ") + personel + QStringLiteral(" (") + kullanici + QStringLiteral(")")
        + crlf + QStringLiteral("Yetkileri kaldırılırken hata oluştu; personel kaydı ve sunucu kullanıcısı silinmedi.")
        + crlf + crlf;
    m += QStringLiteral("Kaldırılan    : ") + liste(hata.yazilan()) + crlf;
    m += QStringLiteral("Kaldırılamayan: ") + liste(hata.yazilamayan()) + crlf;
    if (!hata.cumle().isEmpty())
        m += QStringLiteral("Komut         : ") + hata.cumle() + crlf;
    m += QStringLiteral("Hata          : ") + hata.sunucuMesaji();
    return m;
}

// ---- the rules -------------------------------------------------------------------------------

PersonelKurallari::PersonelKurallari(TD_Genel& genel) : QObject(&genel), genel_(genel)
{
    // PersonelKurallariAl finds this object by this name among genel's direct children; genel, as
    // parent, owns it.
    setObjectName(QStringLiteral("PersonelKurallari"));
    VeriSetiKurallari& k = genel.Personel_Ds.kurallar;
    // After an edit starts, the flags are reloaded from the server. Before a post or a delete, the
    // server work runs and can refuse the step.
    k.afterEdit.ekle([this](TabloVeriSeti& ds) { duzenlemeBasinda(ds); });
    k.beforePost.ekle([this](TabloVeriSeti& ds) { kayitOncesi(ds); });
    k.beforeDelete.ekle([this](TabloVeriSeti& ds) { silmeOncesi(ds); });
    // The typed password is dropped after a post, a cancel or a move to another row, so it never
    // reaches another row or a later save.
    auto temizle = [this](TabloVeriSeti&) { yeniParola.clear(); };
    k.afterPost.ekle(temizle);
    k.afterCancel.ekle(temizle);
    k.afterScroll.ekle(temizle);
}

YetkiBayraklari PersonelKurallari::sunucuYetkileri()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    // A closed or empty dataset has no row, and a row being inserted has nothing stored on the
    // server yet; in these cases a default YetkiBayraklari is returned.
    if (!ds.isOpen() || ds.state() == DatasetBase::State::Insert || (ds.isEmpty() && !ds.isEditing()))
        return {};
    fb::Transaction& tr = *ds.transaction();
    // SunucuYetkileri queries in the dataset's transaction, which is started here if it is not
    // active.
    if (!tr.isActive())
        tr.start();
    // The user name as it is stored, not as an edit may have typed it.
    const Field& alan = ds.field(QStringLiteral("USERNAME"));
    const QString kullanici = ds.isEditing() ? alan.oldValue().toString() : alan.asString();
    return SunucuYetkileri(tr, kullanici);
}

void PersonelKurallari::duzenlemeBasinda(TabloVeriSeti& ds)
{
    // Flags changed outside the card (or by an older version) must not reach
    // the server through the administrator's next save: the edit starts from
    // the rights the server grants now.
    const YetkiBayraklari b = sunucuYetkileri();
    // A flag is set only when it differs, so an unchanged flag is not set again.
    auto yaz = [&ds](const char* alan, bool hak) {
        const QString deger = hak ? QStringLiteral("1") : QStringLiteral("0");
        if (ds.field(QLatin1String(alan)).asString() != deger)
            ds.field(QLatin1String(alan)).setValue(deger);
    };
    yaz("G_INSERT", b.ekleme);
    yaz("G_UPDATE", b.duzenleme);
    yaz("G_DELETE", b.silme);
}

QString PersonelKurallari::personelAdi(TabloVeriSeti& ds) const
{
    return (metin(ds, "ADI") + QLatin1Char(' ') + metin(ds, "SOYADI")).trimmed();
}

YetkiBayraklari PersonelKurallari::bayraklar(TabloVeriSeti& ds) const
{
    YetkiBayraklari b;
    b.ekleme = metin(ds, "G_INSERT") == QLatin1String("1");
    b.duzenleme = metin(ds, "G_UPDATE") == QLatin1String("1");
    b.silme = metin(ds, "G_DELETE") == QLatin1String("1");
    return b;
}

// The user name goes into GRANT and REVOKE and names a server user whose
// password the save sets: it must be a usable name that no other staff row,
// and not the administrator, owns.
void PersonelKurallari::kullaniciAdiKontrol(TabloVeriSeti& ds)
{
    const Field& alan = ds.field(QStringLiteral("USERNAME"));
    const QString ad = alan.asString();
    UyariDur(ad.trimmed().isEmpty(), QStringLiteral("Personel kullanıcı adını girmelisiniz."));
    // The width is the field size capped at 31, or 31 when the field reports no size; the card
    // caps its edit box the same way.
    const int genislik = alan.size() > 0 ? std::min(alan.size(), 31) : 31;
    const QString hata = KullaniciAdiHatasi(ad, genislik);
    if (!hata.isEmpty())
        reddet(hata);
    // The server user and its grants go by the stored name, so an edit may not change it.
    if (ds.state() == DatasetBase::State::Edit && alan.oldValue().toString() != ad)
        reddet(QStringLiteral("Kayıtlı bir personelin kullanıcı adı değiştirilemez."));

    fb::Transaction& tr = *ds.transaction();
    if (!tr.isActive())
        tr.start();
    // On insert the key is NULL, and NULL IS DISTINCT FROM every non-null key, so all rows are
    // counted; on edit the row itself is left out. UPPER on the stored names makes the match
    // case-insensitive.
    const QVariant anahtar = ds.state() == DatasetBase::State::Insert ? QVariant() : ds.field(QStringLiteral("BLPERKODU")).value();
    const qint64 baska = fb::scalar(tr,
                                    QStringLiteral("SELECT COUNT(*) FROM PERSONEL\n"
                                                   "WHERE UPPER(USERNAME) = ?\n"
                                                   "AND BLPERKODU IS DISTINCT FROM ?"),
                                    {ad.toUpper(), anahtar})
                             .toLongLong();
    if (baska > 0)
        reddet(QStringLiteral("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."));
}

void PersonelKurallari::kayitOncesi(TabloVeriSeti& ds)
{
    // Checks run in this order: required fields, a password for a new row, the name rules with
    // their query, the password format, and the attachments database. All of them run before
    // anything changes on the server.
    UyariDur(metin(ds, "ADI").isEmpty(), QStringLiteral("Personel adını girmelisiniz."));
    UyariDur(metin(ds, "SOYADI").isEmpty(), QStringLiteral("Personel soyadını girmelisiniz."));
    UyariDur(ds.field(QStringLiteral("USERNAME")).asString().trimmed().isEmpty(),
             QStringLiteral("Personel kullanıcı adını girmelisiniz."));
    const bool yeni = ds.state() == DatasetBase::State::Insert;
    UyariDur(yeni && yeniParola.isEmpty(), QStringLiteral("Personel kullanıcı şifresini girmelisiniz."));
    kullaniciAdiKontrol(ds);
    if (!yeniParola.isEmpty()) {
        const QString hata = ParolaHatasi(yeniParola);
        if (!hata.isEmpty())
            reddet(hata);
    }
    const QString kullanici = ds.field(QStringLiteral("USERNAME")).asString();
    // Without the attached attachments database, no server change is made at all.
    UyariDur(!dosyaDb || !dosyaDb->isAttached(),
             QStringLiteral("Dosya veritabanına bağlantı olmadığı için personelin yetkileri yazılamaz."));

    // The server user: created, or its password set when one was typed.
    std::unique_ptr<SunucuKullanicilari> sunucu;
    try {
        // If the user service cannot be reached, the save is refused before any server change;
        // reddet does not return, so sunucu is set from here on.
        sunucu = std::make_unique<SunucuKullanicilari>(genel_.Dental_DB.params());
    } catch (const SunucuKullaniciHatasi& e) {
        reddet(e.mesaj());
    }
    // The result is used as the user's name on the server; an empty result is treated as no such
    // user.
    const QString mevcut = sunucu->bul(kullanici);
    SunucuKullaniciDurumu durum = SunucuKullaniciDurumu::Degismedi;
    if (mevcut.isEmpty()) {
        // A missing server user can only be created again with a password, and this applies to a
        // stored row as well.
        if (yeniParola.isEmpty())
            reddet(QStringLiteral("Sunucuda %1 kullanıcısı bulunamadı.\r\nKullanıcıyı yeniden oluşturmak için "
                                  "personelin parolasını giriniz.")
                       .arg(kullanici));
        sunucu->ekle(kullanici, yeniParola);
        // The state is named for what a later failure does to this new user.
        durum = SunucuKullaniciDurumu::OlusturulupSilindi;
    } else if (!yeniParola.isEmpty()) {
        sunucu->sifreDegistir(mevcut, yeniParola);
        durum = SunucuKullaniciDurumu::ParolasiDegisti;
    }

    try {
        // The flags written are the row's current ones: the server's rights as duzenlemeBasinda
        // loaded them, plus the user's clicks.
        YetkileriYaz(genel_.Dental_DB, dosyaDb, kullanici, bayraklar(ds), cumleCalistirici);
    } catch (const YetkiYazmaHatasi& e) {
        if (durum == SunucuKullaniciDurumu::OlusturulupSilindi) {
            // The user this save made goes again, with whatever it was granted.
            try {
                // Revoking runs only if something was granted, and only on Dental_DB.
                if (!e.yazilan().isEmpty())
                    YetkileriKaldir(genel_.Dental_DB, nullptr, kullanici);
            } catch (const YetkiYazmaHatasi&) {
                // Only the file database is missing here: the laboratory's are gone.
            }
            try {
                // Errors while removing the user are ignored; the refusal below still reports the
                // grant failure.
                sunucu->sil(kullanici);
            } catch (const fb::FbError&) {
            }
        }
        reddet(YetkiHatasiMesaji(personelAdi(ds), kullanici, e, durum));
    }

    // Once the grants succeed, the three flags are rewritten as "1" or "0" and USERPWD is set to
    // ParolaIsareti. The typed password itself goes only to the server user.
    const YetkiBayraklari b = bayraklar(ds);
    bayrakYaz(ds, "G_INSERT", b.ekleme);
    bayrakYaz(ds, "G_UPDATE", b.duzenleme);
    bayrakYaz(ds, "G_DELETE", b.silme);
    ds.icDegerAta(QStringLiteral("USERPWD"), ParolaIsareti);
}

void PersonelKurallari::silmeOncesi(TabloVeriSeti& ds)
{
    const QString kullanici = ds.field(QStringLiteral("USERNAME")).asString();
    // A row without a usable name has no server user of its own to remove
    // (never the administrator).
    if (kullanici.trimmed().isEmpty() || !KullaniciAdiHatasi(kullanici, 31).isEmpty())
        return;
    std::unique_ptr<SunucuKullanicilari> sunucu;
    try {
        // The user service is reached first, so a connection failure refuses the delete before any
        // right is revoked.
        sunucu = std::make_unique<SunucuKullanicilari>(genel_.Dental_DB.params());
    } catch (const SunucuKullaniciHatasi& e) {
        reddet(e.mesaj());
    }
    try {
        // A failed revoke refuses the delete, so the row and the server user stay; the message
        // lists what was revoked.
        YetkileriKaldir(genel_.Dental_DB, dosyaDb, kullanici, cumleCalistirici);
    } catch (const YetkiYazmaHatasi& e) {
        reddet(YetkiKaldirmaHatasiMesaji(personelAdi(ds), kullanici, e));
    }
    // The user is removed after its rights, and only if the server has one by that name.
    const QString mevcut = sunucu->bul(kullanici);
    if (!mevcut.isEmpty())
        sunucu->sil(mevcut);
}

bool PersonelKurallari::YetkileriDuzenle()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    try {
        // With no row there is nothing to write, and the result is false.
        if (!ds.isOpen() || (ds.isEmpty() && !ds.isEditing()))
            return false;
        // Works while the row is being edited too: the flags written include unsaved clicks, and
        // the row itself is not saved.
        kullaniciAdiKontrol(ds);
        const QString kullanici = ds.field(QStringLiteral("USERNAME")).asString();
        try {
            YetkileriYaz(genel_.Dental_DB, dosyaDb, kullanici, bayraklar(ds), cumleCalistirici);
        } catch (const YetkiYazmaHatasi& e) {
            reddet(YetkiHatasiMesaji(personelAdi(ds), kullanici, e, SunucuKullaniciDurumu::Degismedi, false));
        }
    } catch (const SessizIptal&) {
        return false;
    }
    return true;
}

// ---- installation ------------------------------------------------------------------------------

void PersonelKurallariniEkle()
{
    // The static ensures the registration runs once however often this is called. kuralEkle
    // receives a callback that creates the rules with the data module as parent.
    static const int numara = TD_Genel::kuralEkle([](TD_Genel& g) { new PersonelKurallari(g); });
    (void)numara;
}

PersonelKurallari& PersonelKurallariAl(TD_Genel& genel)
{
    // Only a direct child with this object name counts.
    auto* k = genel.findChild<PersonelKurallari*>(QStringLiteral("PersonelKurallari"), Qt::FindDirectChildrenOnly);
    if (!k)
        throw std::logic_error("staff rules are not installed on this data module");
    return *k;
}

#include "GirisKurallari.h"

#include "Baglanti.h"
#include "data/Dizinler.h"
#include "data/Sabitler.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "data/UpdateKontrol.h"
#include "data/YetkiliSifre.h"
#include "jobs/D_ResimU.h"
#include "platform/firebird/Firebird.h"
#include "platform/text/TurkceMetin.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

const QString Yetkili = QStringLiteral("Yetkili");
const QString SistemYoneticisi = QStringLiteral("SYSDBA");

// The hourglass for as long as the object lives (or until birak).
class BeklemeImleci {
public:
    BeklemeImleci() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { birak(); }
    void birak()
    {
        if (acik_)
            QGuiApplication::restoreOverrideCursor();
        acik_ = false;
    }

private:
    bool acik_ = true;
};

// How a wrong administrator password is reported where the engine itself does
// not check it: exactly like the server's own refusal, so that the error
// handler answers both alike.
fb::FbError yanlisSifreHatasi()
{
    return fb::FbError(QStringLiteral("Your user name and password are not defined. "
                                      "Ask your database administrator to set up a Firebird login."),
                       {fb::gds::login});
}

bool dogrulayiciTablosuVar(fb::Transaction& tr)
{
    return fb::scalar(tr, QStringLiteral("SELECT 1 FROM RDB$RELATIONS\n"
                                         "WHERE RDB$RELATION_NAME = 'YETKILI_SIFRE'"))
        .isValid();
}

// The verifier of an attached main database; a database from before the
// verifier existed has none.
YetkiliSifreSonucu dogrula(fb::Database& db, const QString& sifre)
{
    fb::Transaction tr(db);
    tr.start();
    const YetkiliSifreSonucu s =
        dogrulayiciTablosuVar(tr) ? YetkiliSifreKontrol(tr, sifre) : YetkiliSifreSonucu::DogrulayiciYok;
    tr.commit();
    return s;
}

void dogrulayiciYaz(fb::Database& db, const QString& sifre)
{
    fb::Transaction tr(db);
    tr.start();
    YetkiliSifreYaz(tr, sifre);
    tr.commit();
}

bool ayarSatiriVar(fb::Database& db)
{
    fb::Transaction tr(db);
    tr.start();
    const qint64 n = fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM AYAR")).toLongLong();
    tr.commit();
    return n > 0;
}

bool gomuluMotor(const fb::ConnectParams& p)
{
    return p.config == YerelBaglantiAyari(YerelSunucu::Yok);
}

// Restore mode opens nothing, but on the embedded engine nothing else would
// stand between anyone at the keyboard and a restore over the laboratory's
// data: where the database still opens, its verifier decides. A database that
// does not open any more (the reason to restore) cannot be asked.
void geriYuklemeSifreKontrol(const fb::ConnectParams& dental, const QString& sifre)
{
    fb::Database db;
    try {
        db.attach(dental);
    } catch (const fb::FbError&) {
        return;
    }
    YetkiliSifreSonucu s;
    try {
        s = dogrula(db, sifre);
    } catch (...) {
        db.detach();
        throw;
    }
    db.detach();
    if (s == YetkiliSifreSonucu::Yanlis)
        throw yanlisSifreHatasi();
}

QString surumGosterimi(const QString& surum)
{
    return surum.mid(1);
}

}  // namespace

// ---- Process-wide start-up flags --------------------------------------------

bool& BaslangicBekliyor()
{
    static bool bekliyor = true;
    return bekliyor;
}

bool& GeriYuklemeModu()
{
    static bool mod = false;
    return mod;
}

// ---- What the login window shows ----------------------------------------------

GirisGorunumu GirisGosterimi(const AyarIni& ayar, const QString& sifre, bool hatirla)
{
    GirisGorunumu g;
    // A password typed with "Şifremi hatırla" on survives (the network settings
    // window shows the login again); any other is cleared.
    if (hatirla)
        g.sifre = sifre;
    if (ayar.ServerClient) {
        g.kullanici = Yetkili;
        g.kullaniciEtkin = false;
    } else {
        g.kullanici = ayar.USERNAME;
        g.kullaniciEtkin = true;
    }
    g.hatirla = ayar.PWDHAT;
    if (g.hatirla)
        g.sifre = ParolaSuz(ayar.USERPWD).left(GirisAlanUzunlugu);
    g.sifreyeOdaklan = !g.kullaniciEtkin || !g.kullanici.isEmpty();
    return g;
}

QString KullaniciAdiSuz(const QString& metin)
{
    QString s;
    for (const QChar c : metin) {
        const QChar h = KullaniciAdiHarfi(c);
        if (!h.isNull() && h != QLatin1Char('\b'))
            s += h;
    }
    return s;
}

QString ParolaSuz(const QString& metin)
{
    QString s = metin;
    s.remove(QLatin1Char(' '));
    return s;
}

// ---- The login attempt ----------------------------------------------------------

GirisSonucu GirisYap(GirisCevresi& cevre, const QString& kullanici, const QString& sifre, bool hatirla)
{
    TD_Genel& g = *cevre.genel;
    TD_Resim& r = *cevre.resim;
    Oturum& o = AktifOturum();

    // Whatever an earlier attempt connected goes first.
    g.Dental_DBKes();
    r.Dosya_DBKes();

    const AyarIni ayar = AyarIni::oku();
    BaglantiAyari b;
    try {
        b = BaglantiHazirla(kullanici, sifre, ayar);
    } catch (const BaglantiAyarHatasi& e) {
        BilgiMesaji(e.mesaj());
        return GirisSonucu::AcikKalsin;
    }
    if (b.programKapanmali)
        return GirisSonucu::ProgramBitsin;
    const bool gomulu = o.OturumYetkili && gomuluMotor(b.dental);

    if (GeriYuklemeModu()) {
        if (o.OturumKullanici != Yetkili) {
            BilgiMesaji(QStringLiteral("Geri Yükleme sadece Yetkili Durumunda yapılabilinir..."));
            return GirisSonucu::AcikKalsin;
        }
        if (gomulu)
            geriYuklemeSifreKontrol(b.dental, sifre);
        return GirisSonucu::GeriYukleme;
    }

    BeklemeImleci imlec;
    try {
        g.Dental_DBBaglan(b.dental);
    } catch (const fb::FbError& e) {
        if (OdsKontrol(e) != OdsDurumu::YedektenGeriYuklenmeli)
            throw;
        imlec.birak();
        BilgiMesaji(OdsMesaji(o.OturumYetkili));
        return GirisSonucu::AcikKalsin;
    }

    bool yeniDogrulayici = false;
    if (o.OturumYetkili) {
        YetkiliSifreSonucu s;
        try {
            s = dogrula(g.Dental_DB, sifre);
        } catch (const YetkiliSifreHatasi& e) {
            if (gomulu) {
                g.Dental_DBKes();
                imlec.birak();
                BilgiMesaji(e.mesaj());
                return GirisSonucu::AcikKalsin;
            }
            s = YetkiliSifreSonucu::Yanlis;  // the server has checked the password: renew the record
        }
        if (s == YetkiliSifreSonucu::Yanlis && gomulu) {
            g.Dental_DBKes();
            throw yanlisSifreHatasi();
        }
        // No verifier yet (a database of an older program), or one that the
        // server's own check has overtaken: the password just accepted becomes it.
        yeniDogrulayici = s != YetkiliSifreSonucu::Dogru;
    }

    r.Dosya_DBBaglan(b.dosya);

    if (o.OturumYetkili) {
        UpdateKontrol(g.Dental_DB);
        DosyaUpdateKontrol(r.Dosya_DB);
        if (yeniDogrulayici)
            dogrulayiciYaz(g.Dental_DB, sifre);
    }
    imlec.birak();

    g.Ayar_Ds.open();
    if (cevre.ayarVarsayilan)
        cevre.ayarVarsayilan(g);
    if (!ayarSatiriVar(g.Dental_DB)) {
        // The settings were never completed: the program cannot be used.
        if (g.Ayar_Ds.isEditing())
            g.Ayar_Ds.cancel();
        g.Dental_DBKes();
        r.Dosya_DBKes();
        return GirisSonucu::ProgramBitsin;
    }
    if (g.Ayar_Ds.isEmpty())
        g.Ayar_Ds.refresh();

    if (!r.Dosya_Tr.isActive())
        r.Dosya_Tr.start();

    if (!SurumKontrol(g.Ayar_Ds, o.OturumYetkili, ProgSurum))
        return GirisSonucu::AcikKalsin;

    OturumAcilisi acilis;
    if (!ayar.ServerClient && o.OturumKullanici != Yetkili) {
        const PersonelAdi p = PersonelOturumu(g.Dental_Tr, o.OturumKullanici);
        o.OturumAdi = p.adi;
        o.OturumSoyadi = p.soyadi;
        acilis.etiket = p.etiket;
        acilis.yetkili = false;
    } else {
        // Only the administrator reads the staff table itself (the staff card).
        g.Personel_Ds.open();
        o.OturumAdi = Yetkili;
        o.OturumSoyadi.clear();
        acilis.etiket = QStringLiteral("Server - Yetkili");
        acilis.yetkili = true;
    }

    if (!GirisAyarlariniYaz(kullanici, sifre, hatirla, o.OturumYetkili))
        BilgiMesaji(QStringLiteral("Ayar dosyası yazılamadı : ") + AyarIni::dosyaYolu() +
              QStringLiteral("\r\nGiriş bilgileri hatırlanmayacak."));

    acilis.aracCubuguDosyasi =
        IniDizini() + QStringLiteral("Speed_") + o.OturumKullanici.toUpper() + QStringLiteral(".Ini");
    if (cevre.oturumAcildi)
        cevre.oturumAcildi(acilis);
    return GirisSonucu::Tamam;
}

bool SurumKontrol(DatasetBase& ayar, bool yetkili, const QString& programSurumu)
{
    Field& alan = ayar.field(QStringLiteral("PROG_SURUM"));
    const QString db = alan.asString();
    const int fark = QString::compare(db, programSurumu, Qt::CaseSensitive);
    if (yetkili) {
        if (fark != 0) {
            ayar.edit();
            alan.setValue(programSurumu);
            ayar.post();
        }
        return true;
    }
    if (fark == 0)
        return true;
    BilgiMesaji(SurumUyumsuzMesaji(db, programSurumu, fark < 0));
    return false;
}

QString SurumUyumsuzMesaji(const QString& dbSurumu, const QString& programSurumu, bool programYuksek)
{
    const QString s = surumGosterimi(dbSurumu);
    const QString c = surumGosterimi(programSurumu);
    const QString problem = QStringLiteral("Problem :\r\n    Server-Client sürüm uyuşmazlığı;\r\n"
                                           "    Server Bilgisayarda kullanılan sürüm : ") +
                            s + QStringLiteral("\r\n") + QStringLiteral("    Client Bilgisayarda kullanılan sürüm : ") +
                            c + QStringLiteral("\r\n\r\n") + QStringLiteral("Çözüm : ") + QStringLiteral("\r\n");
    if (!programYuksek)
        return problem + QStringLiteral("    Bilgisayarınıza ") + ProgramAdi + QStringLiteral(" ") + s +
               QStringLiteral(" sürümünü yükleyiniz...");
    return problem + QStringLiteral("    Server Bilgisayara ") + ProgramAdi + QStringLiteral(" ") + c +
           QStringLiteral(" sürümünü yükleyiniz veya") + QStringLiteral("\r\n") +
           QStringLiteral("    Bilgisayarınıza ") + ProgramAdi + QStringLiteral(" ") + s +
           QStringLiteral(" sürümünü yükleyiniz...");
}

PersonelAdi PersonelOturumu(fb::Transaction& tr, const QString& kullanici)
{
    PersonelAdi p;
    fb::Statement st(tr, QStringLiteral("SELECT ADI, SOYADI FROM PERSONEL_ADLARI\n"
                                        "WHERE USERNAME = ?"));
    st.setParam(0, kullanici);
    st.execute();
    if (st.fetch()) {
        p.adi = st.value(0).toString();
        p.soyadi = st.value(1).toString();
        p.etiket = QStringLiteral("Client - ") + p.adi + QStringLiteral(" ") + p.soyadi;
    } else {
        p.adi = kullanici;
        p.etiket = QStringLiteral("Client - ") + kullanici;
    }
    return p;
}

bool GirisAyarlariniYaz(const QString& kullanici, const QString& sifre, bool hatirla, bool yetkili)
{
    AyarIni ayar = AyarIni::oku();
    ayar.USERNAME = kullanici;
    ayar.PWDHAT = hatirla;
    ayar.USERPWD = hatirla ? sifre : QString();
    // Nothing else of the password is kept: the automatic backup right after
    // the login takes the session's password from memory.
    Q_UNUSED(yetkili);
    return ayar.yaz();
}

// ---- The administrator's password change ---------------------------------------

QString SifreDegisikligiHatasi(const QString& eski, const QString& yeni, const QString& tekrar,
                               const QString& oturumSifresi)
{
    if (yeni.isEmpty())
        return QStringLiteral("Yeni şifreyi girmelisiniz.");
    if (eski != oturumSifresi)
        return QStringLiteral("Hatalı Eski Şifre...");
    if (yeni != tekrar)
        return QStringLiteral("Girdiğiniz yeni şifreler uyumsuz.Lütfen yeniden giriniz.");
    // The login drops blanks and takes at most 16 characters: any other
    // password could never be typed there again.
    for (const QChar c : yeni)
        if (c.isSpace())
            return QStringLiteral("Yeni şifre boşluk içeremez. Lütfen boşluksuz bir şifre giriniz.");
    if (yeni.size() > GirisAlanUzunlugu)
        return QStringLiteral("Yeni şifre en fazla %1 karakter olabilir.").arg(GirisAlanUzunlugu);
    return {};
}

void YetkiliSifreDegistir(TD_Genel& genel, const QString& eskiSifre, const QString& yeniSifre)
{
    fb::Transaction tr(genel.Dental_DB);
    tr.start();
    YetkiliSifreYaz(tr, yeniSifre);  // written, not yet committed
    if (!gomuluMotor(genel.Dental_DB.params())) {
        fb::Service servis;
        servis.attach(YerelSunucuServisAdresi(), genel.Dental_DB.params().user, eskiSifre);
        servis.changePassword(SistemYoneticisi, yeniSifre);
        servis.detach();
    }
    tr.commit();

    // The old password must not linger where it is remembered.
    AktifOturum().OturumSifre = yeniSifre;
    AyarIni ayar = AyarIni::oku();
    if (ayar.PWDHAT && !ayar.USERPWD.isEmpty())
        ayar.USERPWD = yeniSifre;
    ayar.yaz();
}

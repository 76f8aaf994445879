#include "HataKurallari.h"

#include "data/Sabitler.h"
#include "data/D_GenelU.h"
#include "platform/dataset/Exceptions.h"
#include "platform/firebird/Firebird.h"

#include <QRegularExpression>

namespace {

// gdscodes of a connection that broke after it was made (beside
// fb::gds::lost_db_connection): the client could not read from or write to
// the server any more, or the server ended the attachment.
constexpr std::intptr_t net_read_err = 335544726;
constexpr std::intptr_t net_write_err = 335544727;
constexpr std::intptr_t att_shutdown = 335544856;
// The services manager could not add a user (followed by the reason).
constexpr std::intptr_t error_adding_sec_record = 335544754;

const QString tirnak = QStringLiteral("\"");
const QString crlf = QStringLiteral("\r\n");

// The wording of a duplicate user name that rule 7 knows.
QString kullaniciAdiTekrari(const QString& metin)
{
    return QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique "
                          "index \"USER_NAME_INDEX\"\n")
        + metin;
}

bool personelKullaniciAdiTekrari(const fb::FbError& e)
{
    static const QRegularExpression tablo(QStringLiteral("on table \"PERSONEL\""));
    static const QRegularExpression alan(QStringLiteral("key value is \\(\"USERNAME\""));
    return e.has(fb::gds::unique_key_violation) && e.text().contains(tablo) && e.text().contains(alan);
}

QString yetkiMetni(const QString& metin)
{
    static const QRegularExpression tur(QStringLiteral("no permission for ([A-Z_]+) access"));
    const QRegularExpressionMatch m = tur.match(metin);
    if (!m.hasMatch())
        return metin;
    const QString islem = m.captured(1);
    QString sonuc = metin;
    if (islem == QLatin1String("SELECT"))
        return sonuc.replace(m.capturedStart(1), m.capturedLength(1), QStringLiteral("read/select"));
    if (islem == QLatin1String("DELETE"))
        return sonuc.replace(m.capturedStart(1), m.capturedLength(1), QStringLiteral("delete/write"));
    if (islem == QLatin1String("INSERT"))
        return QStringLiteral("Cannot insert into dataset\n") + metin;
    if (islem == QLatin1String("UPDATE"))
        return QStringLiteral("Cannot update\n") + metin;
    return metin;
}

QString dosyaMetni(const QString& metin)
{
    static const QRegularExpression islemli(QStringLiteral("I/O error during \"[^\"]*\" operation for file "));
    QString sonuc = metin;
    sonuc.replace(islemli, QStringLiteral("I/O error for file "));
    if (!sonuc.contains(QLatin1String("I/O error for file")))
        sonuc = QStringLiteral("I/O error for file \"\"\n") + sonuc;
    return sonuc;
}

}  // namespace

// ---- The error's texts ------------------------------------------------------------

QString KuralMetni(const fb::FbError& e)
{
    const QString& metin = e.text();
    // Both already read as the rules expect.
    if (e.has(fb::gds::network_error) || e.has(fb::gds::login))
        return metin;
    if (e.has(fb::gds::lost_db_connection) || e.has(net_read_err) || e.has(net_write_err)
        || e.has(att_shutdown))
        return QStringLiteral("connection lost to database\n") + metin;
    if (e.has(fb::gds::io_error))
        return dosyaMetni(metin);
    if (e.has(fb::gds::deadlock) || e.has(fb::gds::lock_conflict) || e.has(fb::gds::update_conflict))
        return metin.contains(QLatin1String("deadlock")) ? metin : QStringLiteral("deadlock\n") + metin;
    if ((e.has(error_adding_sec_record)
         && (e.has(fb::gds::unique_key_violation) || e.has(fb::gds::no_dup)))
        || personelKullaniciAdiTekrari(e))
        return kullaniciAdiTekrari(metin);
    if (e.has(fb::gds::no_priv))
        return yetkiMetni(metin);
    return metin;
}

HataMetni HataMetniAl(std::exception_ptr hata)
{
    HataMetni h;
    try {
        std::rethrow_exception(hata);
    } catch (const SessizIptal&) {
        h.sessiz = true;
        return h;
    } catch (const fb::FbError& e) {
        h.mesaj = e.text();
        h.kuralMetni = KuralMetni(e);
        return h;
    } catch (const std::exception& e) {
        h.mesaj = QString::fromUtf8(e.what());
    } catch (...) {
        h.mesaj = QStringLiteral("Bilinmeyen bir hata oluştu.");
    }
    h.kuralMetni = h.mesaj;
    return h;
}

// ---- Turkish explanations ---------------------------------------------------------

QString HataMesajBul(const QString& M, const QString& serverAdi)
{
    const QString B = M.toUpper();
    if (B.contains(QLatin1String("UNABLE TO COMPLETE NETWORK REQUEST TO HOST")))
        return QStringLiteral("Problem  :\r\n   ") + tirnak + serverAdi + tirnak
            + QStringLiteral(" isim/IP li Server Bilgisayar") + crlf + QStringLiteral("   ile bağlantı kurulumadı...")
            + crlf + crlf + QStringLiteral("Çözüm  :") + crlf + QStringLiteral("   Ağ komşularından ") + tirnak
            + serverAdi + tirnak + QStringLiteral(" isim/IP li bilgisayarı gördüğünden") + crlf
            + QStringLiteral("   emin olduktan sonra yeniden deyeniz.") + crlf + crlf
            + QStringLiteral("   NOT : Eğer herhangi bir firewall programı kullanıyorsanız, ") + crlf
            + QStringLiteral("         3050 nolu portu açmanız gerekir.");
    if (B.contains(QLatin1String("DEADLOCK")))
        return QStringLiteral("Problem  :\r\n   İşlem yapmaya çalıştığınız kayıt başka bir\r\n   kullanıcı "
                              "tarafından kullanılmaktadır.\r\n\r\nÇözüm  :\r\n   Diğer kullanıcı işlemini "
                              "bitirdikten sonra yeniden deneyiniz...\r\n\r\n   NOT : Düzenleme işlemine "
                              "başlamadan önce mutlaka, \r\n         ")
            + tirnak + QStringLiteral("Kaydı Yenile (Refresh)") + tirnak + QStringLiteral(" butonuna basınız...");
    if (B.contains(QLatin1String("YOUR USER NAME AND PASSWORD")))
        return QStringLiteral("Problem  :\r\n   Geçersiz kullanıcı adı veya parolası...\r\n\r\nÇözüm  :\r\n   "
                              "Kullanıcı adını ve parolasını yeniden giriniz..\r\n\r\n   NOT : Programı Client "
                              "olarak kullanıyorsanız, Server bilgisayara\r\n         kullanıcı hesabınızın "
                              "kaydedildiğinden emin olunuz...");
    if (B.contains(QLatin1String("I/O ERROR FOR FILE"))) {
        // The server quotes the file name and goes on with its explanation.
        QString dosya;
        const qsizetype ac = M.indexOf(QLatin1Char('"'));
        if (ac >= 0) {
            const qsizetype kapa = M.indexOf(QLatin1Char('"'), ac + 1);
            dosya = kapa < 0 ? M.mid(ac + 1) : M.mid(ac + 1, kapa - ac - 1);
        }
        return QStringLiteral("Problem  :\r\n   ") + tirnak + dosya + tirnak + crlf
            + QStringLiteral("   Veri tabanı dosyasına bağlanılamadı...") + crlf + crlf + QStringLiteral("Çözüm  :")
            + crlf + QStringLiteral("   Yolun doğruluğunu kontrol edip yeniden deneyiniz..");
    }
    if (B.contains(QLatin1String("CANVAS DOES NOT ALLOW DRAWING")) || B.contains(QLatin1String("PARAMETRE HATALI"))
        || B.contains(QLatin1String("OUT OF SYSTEM RESOURCE")))
        return QStringLiteral("Problem  :\r\n   Yetersiz sistem kaynakları...\r\n\r\nÇözüm  :\r\n   1- Programı "
                              "kapatıp yeniden açınız.\r\n   2- Bilgisayarı yeniden başlatınız.");
    return {};
}

QString UNIQUEKisitAdi(const QString& M)
{
    if (!M.contains(QLatin1String("PRIMARY or UNIQUE KEY")))
        return {};
    // The server quotes the constraint, then the table after the words "on table".
    static const QRegularExpression kisit(QStringLiteral("constraint \"([^\"]*)\" on table"));
    return kisit.match(M).captured(1);
}

QString UNIQUEMesajMetni(const QString& tablo, const QString& alan)
{
    QString ad = alan;
    if (alan == QLatin1String("CARIKODU"))
        ad = QStringLiteral("CARİ KODU");
    else if (alan == QLatin1String("GRUP_ADI"))
        ad = QStringLiteral("GRUP ADI");
    return QStringLiteral("Problem  :\r\n   Bu ") + tirnak + ad + tirnak + QStringLiteral(" daha önceden kaydedilmiş...")
        + crlf + QStringLiteral("   Veri Tablosu : ") + tablo + crlf + QStringLiteral("   Veri Alanı  : ") + alan + crlf
        + crlf + QStringLiteral("Çözüm  :") + crlf + QStringLiteral("   ") + tirnak + ad + tirnak
        + QStringLiteral(" veri alanını değiştirerek yeniden kaydediniz...");
}

QString UNIQUEMesajBul(const QString& M, TD_Genel* genel)
{
    const QString kisitAdi = UNIQUEKisitAdi(M);
    QString tablo;
    QString alan;
    if (!kisitAdi.isEmpty() && genel && genel->Dental_DB.isAttached()) {
        Query& q = genel->Mesaj_Q;
        try {
            q.close();
            q.clearParams();
            q.sql() = QStringList{QStringLiteral("SELECT RDB$INDEX_NAME, RDB$RELATION_NAME FROM RDB$RELATION_CONSTRAINTS"),
                                  QStringLiteral("WHERE RDB$CONSTRAINT_NAME=:KISIT")};
            q.setParam(QStringLiteral("KISIT"), kisitAdi);
            q.open();
            const QString indeks = q.field(QStringLiteral("RDB$INDEX_NAME")).asString().trimmed();
            const QString bulunanTablo = q.field(QStringLiteral("RDB$RELATION_NAME")).asString().trimmed();
            q.close();
            if (!indeks.isEmpty()) {
                q.clearParams();
                q.sql() = QStringList{QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS"),
                                      QStringLiteral("WHERE RDB$INDEX_NAME=:INDEKS"),
                                      QStringLiteral("ORDER BY RDB$FIELD_POSITION")};
                q.setParam(QStringLiteral("INDEKS"), indeks);
                q.open();
                alan = q.field(QStringLiteral("RDB$FIELD_NAME")).asString().trimmed();
                q.close();
                tablo = bulunanTablo;
            }
        } catch (const std::exception&) {
            // The explanation goes out without the names rather than not at all.
            try {
                q.close();
            } catch (...) {
            }
            tablo.clear();
            alan.clear();
        }
    }
    return UNIQUEMesajMetni(tablo, alan);
}

QString KullaniciOneki(const Oturum& oturum)
{
    return QStringLiteral("Kullanıcı Adı   : ") + oturum.OturumAdi + QLatin1Char(' ') + oturum.OturumSoyadi + crlf;
}

// ---- The rules ------------------------------------------------------------------------

HataKarari HataKarariVer(const QString& M, const HataDurumu& durum)
{
    using A = HataAdimi;
    HataKarari k;
    auto karar = [&k](int kural, const QString& mesaj, QList<HataAdimi> adimlar = {HataAdimi::MesajGoster}) {
        k.kural = kural;
        k.mesaj = mesaj;
        k.adimlar = std::move(adimlar);
        if (mesaj.isEmpty())
            k.adimlar.removeAll(HataAdimi::MesajGoster);
        return k;
    };
    auto icerir = [&M](const char* s) { return M.contains(QLatin1String(s)); };
    const QString oneki = KullaniciOneki(durum.oturum);

    if (icerir("Unable to complete network request to host")) {
        const QString mesaj = HataMesajBul(M, durum.serverAdi);
        if (durum.girisPenceresiAcik)
            return karar(1, mesaj, {A::MesajGoster, A::VeritabaniniKes, A::AgAyarlariniAc, A::GirisiYenile});
        return karar(1, mesaj, {A::MesajGoster, A::VeritabaniniZorlaKapat, A::AnaPencereyiKapat});
    }
    if (M.left(17) == QLatin1String("Connection Failed") || M.left(17) == QLatin1String("Connect timed out"))
        return karar(2, QStringLiteral("Aktif Bir İnternet Bağlantısı Bulunamadı..."));
    if (icerir("deadlock"))
        return karar(3, HataMesajBul(M, durum.serverAdi));
    if (icerir("Your user name and password"))
        return karar(4, HataMesajBul(M, durum.serverAdi));
    if (icerir("connection lost to database"))
        return karar(5, QStringLiteral("Veritabanı ile bağlantı kurulamadı!.."),
                     {A::MesajGoster, A::VeritabaniniZorlaKapat, A::AnaPencereyiKapat});
    if (icerir("I/O error for file")) {
        // While the login window is open it takes the new settings at once.
        QList<HataAdimi> adimlar{A::VeritabaniniKes, A::MesajGoster, A::AgAyarlariniAc};
        if (durum.girisPenceresiAcik)
            adimlar << A::GirisiYenile;
        return karar(6, HataMesajBul(M, durum.serverAdi), adimlar);
    }
    if (icerir("USER_NAME_INDEX"))
        return karar(7, oneki + QStringLiteral("Bilgi Mesajı    : Bu kullanıcı adı daha önce kaydedilmiş. "
                                               "Lütfen değiştiriniz."));
    if (icerir("Cannot insert into dataset"))
        return karar(8, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt eklemek için yetkiniz yok."));
    if (icerir("Cannot update") || icerir("modify a read-only dataset"))
        return karar(9, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt düzenleme için yetkiniz yok."));
    if (icerir("Cannot delete from dataset"))
        return karar(10, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt silmek için yetkiniz yok."));
    if (icerir("no permission for read/select")) {
        if (icerir("SIRKET") || durum.girisPenceresiAcik)
            return karar(11, SirketAdi + QLatin1Char(' ') + ProgramAdi
                                 + QStringLiteral(" programını kullanmak için yetkiniz yok!.."));
        // A refused read during a session is a rights matter like the others:
        // saying nothing would leave the user with a window that silently
        // stays empty.
        return karar(11, oneki + QStringLiteral("Bilgi Mesajı    : Kayıtları görüntülemek için yetkiniz yok."));
    }
    if (icerir("UNIQUE KEY"))
        return karar(12, UNIQUEMesajBul(M, durum.genel));
    if (icerir("no permission for delete/write access"))
        return karar(13, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt silmek için yetkiniz yok."));
    return karar(14, QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\n") + M);
}

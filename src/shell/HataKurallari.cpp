/*
 * Turns a caught exception into the texts the error rules read, then picks a rule, a Turkish
 * message and the steps the caller runs. HataMetniAl rethrows the exception. An FbError keeps its
 * engine text as the message and gets a rule text from KuralMetni, which puts a marker phrase in
 * front, chosen by gdscode. HataKarariVer looks for those marker phrases. Other exceptions use one
 * text for both. HataKarariVer tests its text against phrases in a fixed order, and the first
 * match wins. It builds the message with HataMesajBul, MotorMesajBul, UNIQUEMesajBul or
 * BaglantiKoptuMesaji. UNIQUEMesajBul runs its system-table lookups on the TD_Genel's Mesaj_Q.
 */
#include "HataKurallari.h"

#include "data/Sabitler.h"
#include "data/D_GenelU.h"
#include "platform/dataset/Exceptions.h"
#include "platform/firebird/Firebird.h"

#include <QHash>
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
// The file is no database (or is damaged beyond its header).
constexpr std::intptr_t bad_db_format = 335544323;
// Another process's embedded engine holds the file.
constexpr std::intptr_t engine_instance = 335545107;
// The backup found no room left on the target disk.
constexpr std::intptr_t gbak_disk_full = 336331022;

// Words of the operating system inside the engine's I/O errors.
bool diskDolu(const QString& metin)
{
    // Case is ignored, and either wording anywhere in the status text counts as a full disk,
    // whatever gdscode came with it.
    return metin.contains(QLatin1String("free disk space exhausted"), Qt::CaseInsensitive)
        || metin.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive);
}

// The three wordings are matched without case. KuralMetni asks this only for io_error or no_priv
// errors, so the same words inside another kind of error do not become a permission message.
bool yazmaIzniYok(const QString& metin)
{
    return metin.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive)
        || metin.contains(QLatin1String("Read-only file system"), Qt::CaseInsensitive)
        || metin.contains(QLatin1String("read-write access"), Qt::CaseInsensitive);
}

// These pieces are shared by the Turkish messages below, which use CR LF line ends throughout.
const QString tirnak = QStringLiteral("\"");
const QString crlf = QStringLiteral("\r\n");

// The wording of a duplicate user name that rule 7 knows.
QString kullaniciAdiTekrari(const QString& metin)
{
    // Puts the unique-index wording naming USER_NAME_INDEX in front of the engine text. A
    // duplicate from the services manager and a duplicate on the PERSONEL table then both reach
    // rule 7 through the same phrase.
    return QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique "
                          "index \"USER_NAME_INDEX\"\n")
        + metin;
}

// A unique key violation counts here only when its text names both the PERSONEL table and a
// USERNAME key value. Other unique violations keep their own text and can reach rule 12 later.
bool personelKullaniciAdiTekrari(const fb::FbError& e)
{
    static const QRegularExpression tablo(QStringLiteral("on table \"PERSONEL\""));
    static const QRegularExpression alan(QStringLiteral("key value is \\(\"USERNAME\""));
    return e.has(fb::gds::unique_key_violation) && e.text().contains(tablo) && e.text().contains(alan);
}

// Rewrites the access word of a no_priv text into the phrases the rules look for. "no permission
// for SELECT access to TABLE X" becomes "no permission for read/select access to TABLE X", which
// is rule 11. DELETE becomes "delete/write", which is rule 13. INSERT and UPDATE get a leading
// line instead, for rules 8 and 9. Any other word, or a text without the pattern, passes
// unchanged.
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

// Brings every I/O error to the "I/O error for file" form that rule 6 and HataMesajBul look for.
// "I/O error during "open" operation for file "X"" becomes "I/O error for file "X"". A text still
// without the phrase gets a first line with an empty quoted name, so HataMesajBul later shows
// empty quotes for the file.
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
    // Picks one marker per error by gdscode. An error can carry several codes, so the order of the
    // checks decides the result. For example, an io_error whose text holds disk-full words becomes
    // the disk message, because the disk check comes before the plain io_error path check.
    const QString& metin = e.text();
    // Both already read as the rules expect.
    if (e.has(fb::gds::network_error) || e.has(fb::gds::login))
        return metin;
    // A broken connection is marked before any io_error handling. It therefore reaches rule 5 and
    // not the file-path rule 6.
    if (e.has(fb::gds::lost_db_connection) || e.has(net_read_err) || e.has(net_write_err)
        || e.has(att_shutdown))
        return QStringLiteral("connection lost to database\n") + metin;
    // Engine texts that would otherwise reach the user in English, or read
    // as a wrong path and send the user to the network settings.
    if (e.has(engine_instance) || (e.has(fb::gds::io_error) && metin.contains(QLatin1String("engine instance"))))
        return QStringLiteral("database already opened with engine instance\n") + metin;
    // Either the backup's own code or the operating system's words in any error's text mark a full
    // disk, which is rule 16.
    if (e.has(gbak_disk_full) || diskDolu(metin))
        return QStringLiteral("free disk space exhausted\n") + metin;
    // This is rule 17. An io_error without these words falls through to the path rewording below.
    if ((e.has(fb::gds::io_error) || e.has(fb::gds::no_priv)) && yazmaIzniYok(metin))
        return QStringLiteral("no permission for read-write access\n") + metin;
    if (e.has(bad_db_format))
        return QStringLiteral("file is not a valid database\n") + metin;
    if (e.has(fb::gds::io_error))
        return dosyaMetni(metin);
    // All three conflict codes lead to rule 3. A text that already holds "deadlock" is not given
    // the prefix a second time.
    if (e.has(fb::gds::deadlock) || e.has(fb::gds::lock_conflict) || e.has(fb::gds::update_conflict))
        return metin.contains(QLatin1String("deadlock")) ? metin : QStringLiteral("deadlock\n") + metin;
    // Both ways a user name can repeat end at rule 7: the services manager adding a user over an
    // existing name, or a unique key clash on the PERSONEL row's USERNAME.
    if ((e.has(error_adding_sec_record)
         && (e.has(fb::gds::unique_key_violation) || e.has(fb::gds::no_dup)))
        || personelKullaniciAdiTekrari(e))
        return kullaniciAdiTekrari(metin);
    // Reached only by no_priv errors without the write-permission words checked above.
    if (e.has(fb::gds::no_priv))
        return yetkiMetni(metin);
    return metin;
}

// Rethrows the stored exception so that it can be sorted by type. SessizIptal returns with only
// sessiz set and both texts empty. An FbError keeps the engine text as mesaj and the reworded text
// apart. Any other std::exception, or an unknown throw, uses one text for both, so the rules see
// exactly what would be shown.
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
    // Matching is done on the upper-cased copy, so the engine's capitals do not matter, while the
    // file name is cut from the original M. An empty result means none of these five kinds
    // matched.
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
        // The name is the text between the first two double quotes. For example, "I/O error for
        // file "/data/lab.fdb"" gives /data/lab.fdb. With no closing quote, the rest of the text
        // is taken. With no quote at all, the name stays empty.
        const qsizetype ac = M.indexOf(QLatin1Char('"'));
        if (ac >= 0) {
            const qsizetype kapa = M.indexOf(QLatin1Char('"'), ac + 1);
            dosya = kapa < 0 ? M.mid(ac + 1) : M.mid(ac + 1, kapa - ac - 1);
        }
        return QStringLiteral("Problem  :\r\n   ") + tirnak + dosya + tirnak + crlf
            + QStringLiteral("   Veri tabanı dosyasına bağlanılamadı...") + crlf + crlf + QStringLiteral("Çözüm  :")
            + crlf + QStringLiteral("   Yolun doğruluğunu kontrol edip yeniden deneyiniz..");
    }
    // Three resource-shortage wordings, one of them Turkish, share one piece of advice.
    if (B.contains(QLatin1String("CANVAS DOES NOT ALLOW DRAWING")) || B.contains(QLatin1String("PARAMETRE HATALI"))
        || B.contains(QLatin1String("OUT OF SYSTEM RESOURCE")))
        return QStringLiteral("Problem  :\r\n   Yetersiz sistem kaynakları...\r\n\r\nÇözüm  :\r\n   1- Programı "
                              "kapatıp yeniden açınız.\r\n   2- Bilgisayarı yeniden başlatınız.");
    return {};
}

// The first pattern that matches wins, and its capture is trimmed. An empty result means none of
// the three forms was found.
QString DosyaAdiBul(const QString& M)
{
    // The engine names the file in double quotes ("I/O error during "open"
    // operation for file "F"") or after "file"/"database" ("file F is not a
    // valid database", "access to database F").
    static const QRegularExpression tirnakli(QStringLiteral("for file \"([^\"]*)\""));
    static const QRegularExpression gecerliDegil(QStringLiteral("file (.*) is not a valid database"));
    static const QRegularExpression erisim(QStringLiteral("access to database (\\S+)"));
    for (const QRegularExpression* rx : {&tirnakli, &gecerliDegil, &erisim}) {
        const QRegularExpressionMatch m = rx->match(M);
        if (m.hasMatch())
            return m.captured(1).trimmed();
    }
    return {};
}

QString MotorMesajBul(const QString& M)
{
    const QString dosya = DosyaAdiBul(M);
    // A found name adds one quoted line to the message. Without a name, the line is left out.
    const QString dosyaSatiri = dosya.isEmpty() ? QString() : QStringLiteral("   ") + tirnak + dosya + tirnak + crlf;
    // The four phrases are the markers KuralMetni puts in front, and they map to rules 15 to 18 in
    // HataKarariVer. Any other text gets an empty result.
    if (M.contains(QLatin1String("database already opened with engine instance")))
        return QStringLiteral("Problem  :\r\n   Veritabanı bu bilgisayarda açık olan başka bir ") + ProgramAdi
            + QStringLiteral(" programı tarafından kullanılıyor.") + crlf + dosyaSatiri + crlf + QStringLiteral("Çözüm  :")
            + crlf + QStringLiteral("   Açık olan diğer ") + ProgramAdi
            + QStringLiteral(" programını kapatıp yeniden deneyiniz.") + crlf
            + QStringLiteral("   Tek bilgisayarlı kurulumda veritabanını aynı anda yalnız bir program açabilir;") + crlf
            + QStringLiteral("   Network ayarlarını değiştirmeyiniz.");
    if (M.contains(QLatin1String("free disk space exhausted")))
        return QStringLiteral("Problem  :\r\n   Diskte boş yer kalmadı; veritabanı sunucusu dosyaya yazamadı.") + crlf
            + dosyaSatiri + QStringLiteral("   Son işleminiz kaydedilmemiş olabilir.") + crlf + crlf
            + QStringLiteral("Çözüm  :") + crlf
            + QStringLiteral("   Veritabanının (ve yedeklerin) bulunduğu diskte yer açınız: eski yedekleri başka") + crlf
            + QStringLiteral("   bir diske taşıyınız, gereksiz dosyaları siliniz. Sonra işlemi yeniden deneyiniz.");
    if (M.contains(QLatin1String("no permission for read-write access")))
        return QStringLiteral("Problem  :\r\n   Veritabanı dosyasına yazma izni yok.") + crlf + dosyaSatiri + crlf
            + QStringLiteral("Çözüm  :") + crlf
            + QStringLiteral("   Dosyanın ve bulunduğu klasörün izinlerini kontrol ediniz: programı (sunucu") + crlf
            + QStringLiteral("   bilgisayarında Firebird sunucusunu) çalıştıran kullanıcı dosyayı okuyup") + crlf
            + QStringLiteral("   yazabilmelidir (örneğin sahibi bu kullanıcı, izinleri 660). Dosya salt okunur") + crlf
            + QStringLiteral("   bir diskte ya da CD/USB üzerindeyse önce bilgisayara kopyalayınız.");
    if (M.contains(QLatin1String("file is not a valid database")))
        return QStringLiteral("Problem  :\r\n   Dosya geçerli bir veritabanı değil ya da bozulmuş.") + crlf + dosyaSatiri
            + crlf + QStringLiteral("Çözüm  :") + crlf
            + QStringLiteral("   Programı geri yükleme durumunda (") + tirnak + QStringLiteral("-g") + tirnak
            + QStringLiteral(" parametresiyle) başlatıp") + crlf
            + QStringLiteral("   veritabanını son yedeğinden geri yükleyiniz (Yetkili olarak oturum açılarak).");
    return {};
}

// Only texts with the PRIMARY or UNIQUE KEY wording yield a name. The capture is empty when no
// quoted constraint comes before "on table", and UNIQUEMesajBul then skips its lookups.
QString UNIQUEKisitAdi(const QString& M)
{
    if (!M.contains(QLatin1String("PRIMARY or UNIQUE KEY")))
        return {};
    // The server quotes the constraint, then the table after the words "on table".
    static const QRegularExpression kisit(QStringLiteral("constraint \"([^\"]*)\" on table"));
    return kisit.match(M).captured(1);
}

// Two column names get a readable form, and every other column is shown by its own name. With an
// empty table and field, as after a failed lookup, the message still says the value was saved
// before, naming it as empty quotes.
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

// Finds the violated constraint's table and column in the system tables. It reads the constraint's
// index and relation first, then the index segments ordered by position. Only the first row is
// read, so a key over several columns is named by its first column. Nothing is looked up without a
// constraint name, a TD_Genel, and an attached Dental_DB.
QString UNIQUEMesajBul(const QString& M, TD_Genel* genel)
{
    const QString kisitAdi = UNIQUEKisitAdi(M);
    QString tablo;
    QString alan;
    if (!kisitAdi.isEmpty() && genel && genel->Dental_DB.isAttached()) {
        Query& q = genel->Mesaj_Q;
        try {
            // The shared query may still hold an earlier statement, so it is closed and its
            // parameters are cleared before the new SQL is set.
            q.close();
            q.clearParams();
            q.sql() = QStringList{QStringLiteral("SELECT RDB$INDEX_NAME, RDB$RELATION_NAME FROM RDB$RELATION_CONSTRAINTS"),
                                  QStringLiteral("WHERE RDB$CONSTRAINT_NAME=:KISIT")};
            q.setParam(QStringLiteral("KISIT"), kisitAdi);
            q.open();
            const QString indeks = q.field(QStringLiteral("RDB$INDEX_NAME")).asString().trimmed();
            const QString bulunanTablo = q.field(QStringLiteral("RDB$RELATION_NAME")).asString().trimmed();
            q.close();
            // An unknown constraint name leaves indeks empty, and then neither the table nor the
            // field is filled.
            if (!indeks.isEmpty()) {
                q.clearParams();
                q.sql() = QStringList{QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS"),
                                      QStringLiteral("WHERE RDB$INDEX_NAME=:INDEKS"),
                                      QStringLiteral("ORDER BY RDB$FIELD_POSITION")};
                q.setParam(QStringLiteral("INDEKS"), indeks);
                q.open();
                alan = q.field(QStringLiteral("RDB$FIELD_NAME")).asString().trimmed();
                q.close();
                // The table is kept only together with its field, so the message never names a
                // table without a field.
                tablo = bulunanTablo;
            }
        } catch (const std::exception&) {
            // The explanation goes out without the names rather than not at all.
            try {
                // The close is guarded on its own, so a second failure while building an error
                // message does not escape from here.
                q.close();
            } catch (...) {
            }
            tablo.clear();
            alan.clear();
        }
    }
    return UNIQUEMesajMetni(tablo, alan);
}

namespace {

// The records the program edits, as the user knows them.
QString kayitAdi(const QString& tablo)
{
    static const QHash<QString, QString> adlar{
        {QStringLiteral("AYAR"), QStringLiteral("Genel ayarlar")},
        {QStringLiteral("PERSONEL"), QStringLiteral("Personel kartı")},
        {QStringLiteral("CARI"), QStringLiteral("Hekim / cari kartı")},
        {QStringLiteral("CARIGRUP"), QStringLiteral("Cari grubu")},
        {QStringLiteral("CARIGRUP_ALT"), QStringLiteral("Cari alt grubu")},
        {QStringLiteral("CARIHR"), QStringLiteral("Cari hareket")},
        {QStringLiteral("KASAHR"), QStringLiteral("Kasa hareketi")},
        {QStringLiteral("KASAGRUP"), QStringLiteral("Kasa grubu")},
        {QStringLiteral("RENK"), QStringLiteral("Renk")},
        {QStringLiteral("ISLEMSABIT"), QStringLiteral("İşlem fiyat listesi")},
        {QStringLiteral("ISLEM"), QStringLiteral("Hekim işlem kaydı")},
        {QStringLiteral("ISLEM_DETAY"), QStringLiteral("İşlem satırı")},
        {QStringLiteral("ISLEMDISACIKLAMA"), QStringLiteral("Diş açıklaması")},
        {QStringLiteral("FATURA"), QStringLiteral("Fatura")},
        {QStringLiteral("FATURAHR"), QStringLiteral("Fatura satırı")},
        {QStringLiteral("STOK"), QStringLiteral("Stok kartı")},
        {QStringLiteral("STOK_HR"), QStringLiteral("Stok hareketi")},
        {QStringLiteral("STOKGRUP"), QStringLiteral("Stok grubu")},
        {QStringLiteral("STOKALTGRUP"), QStringLiteral("Stok alt grubu")}};
    // A table missing from the list is shown by its own name.
    return adlar.value(tablo, tablo);
}

}  // namespace

// Lists each open table dataset of genel that is being edited, named by kayitAdi of its update
// table. An open CARI dataset in Insert state gives "Hekim / cari kartı: yeni kayıt", and in any
// other editing state it gives "Hekim / cari kartı: değişiklik". The list is empty when genel is
// null.
QStringList KaydedilmeyenKayitlar(TD_Genel* genel)
{
    QStringList l;
    if (!genel)
        return l;
    for (TabloVeriSeti* ds : genel->tabloVeriSetleri()) {
        if (!ds->isOpen() || !ds->isEditing())
            continue;
        const bool yeni = ds->state() == DatasetBase::State::Insert;
        l << kayitAdi(ds->updateTable()) + (yeni ? QStringLiteral(": yeni kayıt") : QStringLiteral(": değişiklik"));
    }
    return l;
}

// While the login window is open, the list of unsaved entries is not used. Otherwise the message
// either says nothing was unsaved or lists each entry on its own line. It then tells the user that
// closing the message leads back to the login.
QString BaglantiKoptuMesaji(const QStringList& kaydedilmeyenler, bool girisPenceresiAcik)
{
    QString m = QStringLiteral("Problem  :\r\n   Veritabanı sunucusu ile bağlantı koptu (bağlantı kesildi).\r\n");
    if (girisPenceresiAcik)
        return m + crlf + QStringLiteral("Çözüm  :") + crlf
            + QStringLiteral("   Sunucu bilgisayarın açık ve ağa bağlı olduğundan emin olup yeniden giriş yapınız.");
    if (kaydedilmeyenler.isEmpty()) {
        m += QStringLiteral("   Kaydedilmemiş bir bilginiz yoktu; kaydedilen her şey sunucuda duruyor.\r\n");
    } else {
        m += QStringLiteral("   Şu bilgiler kaydedilemedi (ekranda görünüyor):\r\n");
        for (const QString& k : kaydedilmeyenler)
            m += QStringLiteral("     - ") + k + crlf;
        m += QStringLiteral("   Daha önce kaydedilenler sunucuda duruyor.\r\n");
    }
    return m + crlf + QStringLiteral("Çözüm  :") + crlf
        + QStringLiteral("   Bu mesajı kapattığınızda açık pencereler kapanacak ve giriş ekranı açılacak.") + crlf
        + QStringLiteral("   Sunucu yeniden çalıştığında giriş yapıp kaydedilemeyen bilgileri yeniden giriniz.");
}

// Gives the session's name and surname, joined by a space, as the first line of the rights
// messages of rules 7 to 10 and 13, and of the in-session form of rule 11.
QString KullaniciOneki(const Oturum& oturum)
{
    return QStringLiteral("Kullanıcı Adı   : ") + oturum.OturumAdi + QLatin1Char(' ') + oturum.OturumSoyadi + crlf;
}

// ---- The rules ------------------------------------------------------------------------

HataKarari HataKarariVer(const QString& M, const HataDurumu& durum)
{
    using A = HataAdimi;
    // Rules are tried from top to bottom, and the first match returns. An earlier rule's phrase
    // therefore shadows later ones: a text holding both "deadlock" and "UNIQUE KEY" is rule 3.
    // Each decision carries its rule number, its message, and the steps in the order the caller
    // runs them.
    HataKarari k;
    // Fills k and drops MesajGoster when the message is empty, as when HataMesajBul knows no
    // explanation. The steps then never ask to show an empty message.
    auto karar = [&k](int kural, const QString& mesaj, QList<HataAdimi> adimlar = {HataAdimi::MesajGoster}) {
        k.kural = kural;
        k.mesaj = mesaj;
        k.adimlar = std::move(adimlar);
        if (mesaj.isEmpty())
            k.adimlar.removeAll(HataAdimi::MesajGoster);
        return k;
    };
    // The match is case-sensitive, unlike HataMesajBul's upper-cased matching.
    auto icerir = [&M](const char* s) { return M.contains(QLatin1String(s)); };
    const QString oneki = KullaniciOneki(durum.oturum);

    // During a session the main database was connected: a read or write that
    // fails on the connection means it broke, not that it could not be made.
    const bool oturumdaKoptu = !durum.girisPenceresiAcik && icerir("Unable to complete network request to host")
        && (icerir("Error reading data from the connection") || icerir("Error writing data to the connection"));
    // On the login window, the database is disconnected, the network settings are opened, and the
    // login is refreshed. During a session, the database is closed by force and the main window is
    // closed. A network failure that carries a read or write error during a session skips this
    // rule and goes to rule 5.
    if (icerir("Unable to complete network request to host") && !oturumdaKoptu) {
        const QString mesaj = HataMesajBul(M, durum.serverAdi);
        if (durum.girisPenceresiAcik)
            return karar(1, mesaj, {A::MesajGoster, A::VeritabaniniKes, A::AgAyarlariniAc, A::GirisiYenile});
        return karar(1, mesaj, {A::MesajGoster, A::VeritabaniniZorlaKapat, A::AnaPencereyiKapat});
    }
    // Compares the first 17 characters, the length of both phrases, so these phrases count only at
    // the very start of the text.
    if (M.left(17) == QLatin1String("Connection Failed") || M.left(17) == QLatin1String("Connect timed out"))
        return karar(2, QStringLiteral("Aktif Bir İnternet Bağlantısı Bulunamadı..."));
    // Rules 3 and 4 use HataMesajBul's matching branch. Its case-insensitive test always holds
    // when this case-sensitive one does, so the text is never empty here.
    if (icerir("deadlock"))
        return karar(3, HataMesajBul(M, durum.serverAdi));
    if (icerir("Your user name and password"))
        return karar(4, HataMesajBul(M, durum.serverAdi));
    // Engine texts with an explanation of their own: the message only; the
    // network settings would not help and would invite breaking a correct
    // setup. The database is let go so that the next attempt starts afresh.
    if (icerir("database already opened with engine instance"))
        return karar(15, MotorMesajBul(M), {A::VeritabaniniKes, A::MesajGoster});
    // A full disk keeps the default step, showing the message only, and the database stays
    // connected.
    if (icerir("free disk space exhausted"))
        return karar(16, MotorMesajBul(M));
    if (icerir("no permission for read-write access"))
        return karar(17, MotorMesajBul(M), {A::VeritabaniniKes, A::MesajGoster});
    if (icerir("file is not a valid database"))
        return karar(18, MotorMesajBul(M), {A::VeritabaniniKes, A::MesajGoster});
    // The connection was there and broke: said as such (never as "could not
    // connect"), with what was not saved, while the typed values are still on
    // screen; then the session ends the way "Oturumu Kapat" ends it, so that
    // the user logs in again once the server is back.
    if (icerir("connection lost to database") || oturumdaKoptu) {
        // On the login window, the database is closed by force first and the message is shown
        // after. During a session, the message comes first, then the session is closed, and then
        // the database is closed by force.
        const QString mesaj = BaglantiKoptuMesaji(durum.kaydedilmeyenler, durum.girisPenceresiAcik);
        if (durum.girisPenceresiAcik)
            return karar(5, mesaj, {A::VeritabaniniZorlaKapat, A::MesajGoster});
        return karar(5, mesaj, {A::MesajGoster, A::OturumuKapat, A::VeritabaniniZorlaKapat});
    }
    if (icerir("I/O error for file")) {
        // While the login window is open it takes the new settings at once.
        QList<HataAdimi> adimlar{A::VeritabaniniKes, A::MesajGoster, A::AgAyarlariniAc};
        if (durum.girisPenceresiAcik)
            adimlar << A::GirisiYenile;
        // Rule 6 shows HataMesajBul's I/O text with the quoted file name and then opens the
        // network settings.
        return karar(6, HataMesajBul(M, durum.serverAdi), adimlar);
    }
    // Matches the marker from kullaniciAdiTekrari, or the engine's own index name wherever it
    // appears.
    if (icerir("USER_NAME_INDEX"))
        return karar(7, oneki + QStringLiteral("Bilgi Mesajı    : Bu kullanıcı adı daha önce kaydedilmiş. "
                                               "Lütfen değiştiriniz."));
    if (icerir("Cannot insert into dataset"))
        return karar(8, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt eklemek için yetkiniz yok."));
    if (icerir("Cannot update") || icerir("modify a read-only dataset"))
        return karar(9, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt düzenleme için yetkiniz yok."));
    if (icerir("Cannot delete from dataset"))
        return karar(10, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt silmek için yetkiniz yok."));
    // "read/select" is the phrase yetkiMetni writes for a refused SELECT.
    if (icerir("no permission for read/select")) {
        // A refusal whose text names SIRKET, or any refusal while logging in, says the program
        // itself may not be used.
        if (icerir("SIRKET") || durum.girisPenceresiAcik)
            return karar(11, SirketAdi + QLatin1Char(' ') + ProgramAdi
                                 + QStringLiteral(" programını kullanmak için yetkiniz yok!.."));
        // A refused read during a session is a rights matter like the others:
        // saying nothing would leave the user with a window that silently
        // stays empty.
        return karar(11, oneki + QStringLiteral("Bilgi Mesajı    : Kayıtları görüntülemek için yetkiniz yok."));
    }
    // Reached only by unique violations that no earlier rule took, such as those outside the user
    // name index.
    if (icerir("UNIQUE KEY"))
        return karar(12, UNIQUEMesajBul(M, durum.genel));
    if (icerir("no permission for delete/write access"))
        return karar(13, oneki + QStringLiteral("Bilgi Mesajı    : Kayıt silmek için yetkiniz yok."));
    // Rule 14 shows the raw text under a general heading, so an unmatched error still gets a
    // message.
    return karar(14, QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\n") + M);
}

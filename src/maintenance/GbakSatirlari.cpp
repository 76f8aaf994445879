/*
 * Turns one progress line of the backup tool into Turkish by testing it against an ordered list of
 * regular-expression patterns, each paired with a Turkish template whose %1 and %2 take the
 * pattern's captured parts. The list is built once, on the first call. A fixed set of whole-line
 * steps comes first, then four patterns for every kind in Turler. The first pattern that matches
 * wins, so a fixed step such as "writing data for table X" is tried before the generic "writing
 * <kind> <name>" ones.
 */
#include "maintenance/GbakSatirlari.h"

#include <QRegularExpression>

namespace {

// One known line: ifade must match the whole trimmed line, since every pattern is anchored with ^
// and $. metin is the Turkish result before its markers are filled.
struct Kalip {
    QRegularExpression ifade;
    QString metin;  // %1, %2: the captured parts
};

// The engine's object kinds, singular and plural, as the lines name them.
struct Tur {
    // The English words are matched literally after "writing " or "restoring ". They are
    // regex-escaped first, so the space in "stored procedure" matches as it stands.
    const char* tekil;
    const char* cogul;
    const char* turkce;        // "tablo"
    const char* turkceCogul;   // "tablolar"
};

// Entries whose plural equals the singular ("Security Classes", "names mapping") still work. The
// singular pattern needs a space and a name after the word, so the bare group line only matches
// the plural pattern.
const Tur Turler[] = {
    {"table", "tables", "tablo", "tablolar"},
    {"index", "indexes", "indeks", "indeksler"},
    {"column", "columns", "sütun", "sütunlar"},
    {"domain", "domains", "alan türü", "alan türleri"},
    {"view", "views", "görünüm", "görünümler"},
    {"trigger", "triggers", "tetikleyici", "tetikleyiciler"},
    {"function", "functions", "fonksiyon", "fonksiyonlar"},
    {"stored procedure", "stored procedures", "saklı yordam", "saklı yordamlar"},
    {"procedure", "procedures", "saklı yordam", "saklı yordamlar"},
    {"generator", "generators", "sayaç", "sayaçlar"},
    {"id generator", "id generators", "sayaç", "sayaçlar"},
    {"constraint", "constraints", "kısıt", "kısıtlar"},
    {"referential constraint", "referential constraints", "bağıntı kısıtı", "bağıntı kısıtları"},
    {"check constraint", "check constraints", "denetim kısıtı", "denetim kısıtları"},
    {"exception", "exceptions", "istisna", "istisnalar"},
    {"privilege for user", "privileges", "kullanıcı yetkisi", "yetkiler"},
    {"SQL role", "SQL roles", "rol", "roller"},
    {"role", "roles", "rol", "roller"},
    {"character set", "character sets", "karakter kümesi", "karakter kümeleri"},
    {"collation", "collations", "sıralama", "sıralamalar"},
    {"package", "packages", "paket", "paketler"},
    {"filter", "filters", "filtre", "filtreler"},
    {"shadow file", "shadow files", "gölge dosya", "gölge dosyalar"},
    {"security class", "security classes", "güvenlik sınıfı", "güvenlik sınıfları"},
    {"Security Classes", "Security Classes", "güvenlik sınıfı", "güvenlik sınıfları"},
    {"names mapping", "names mapping", "ad eşlemesi", "ad eşlemeleri"},
    {"mapping", "mappings", "ad eşlemesi", "ad eşlemeleri"},
    {"type", "types", "tür", "türler"},
    {"publication", "publications", "yayın", "yayınlar"},
};

// Upper-cases only the first character, e.g. "alan türü" gives "Alan türü". An empty string comes
// back unchanged.
QString buyukHarfle(const QString& s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }

QList<Kalip> kaliplariKur()
{
    using R = QRegularExpression;
    QList<Kalip> k = {
        {R(QStringLiteral("^readied database (.+) for backup$")), QStringLiteral("Veritabanı yedeğe hazırlandı: %1")},
        {R(QStringLiteral("^creating file (.+)$")), QStringLiteral("Yedek dosyası oluşturuluyor: %1")},
        {R(QStringLiteral("^start(?:ing|ed) transaction$")), QStringLiteral("İşlem başlatıldı")},
        {R(QStringLiteral("^database (.+) has a page size of (\\d+) bytes\\.?$")),
         QStringLiteral("Veritabanının sayfa boyutu %2 bayt")},
        {R(QStringLiteral("^writing data for table (.+)$")), QStringLiteral("Tablo verisi yazılıyor: %1")},
        {R(QStringLiteral("^(\\d+) records? written$")), QStringLiteral("%1 kayıt yazıldı")},
        {R(QStringLiteral("^closing file, committing, and finishing\\. (\\d+) bytes written$")),
         QStringLiteral("Yedek tamamlandı, %1 bayt yazıldı")},
        {R(QStringLiteral("^opened file (.+)$")), QStringLiteral("Yedek dosyası açıldı: %1")},
        {R(QStringLiteral("^transportable backup -- data in XDR format$")),
         QStringLiteral("Taşınabilir yedek (XDR biçiminde)")},
        {R(QStringLiteral("^backup file is compressed$")), QStringLiteral("Yedek dosyası sıkıştırılmış")},
        {R(QStringLiteral("^created database (.+), page_size (\\d+) bytes$")),
         QStringLiteral("Veritabanı oluşturuldu: %1 (sayfa boyutu %2 bayt)")},
        {R(QStringLiteral("^restoring data for table (.+)$")), QStringLiteral("Tablo verisi geri yükleniyor: %1")},
        {R(QStringLiteral("^(\\d+) records? restored$")), QStringLiteral("%1 kayıt geri yüklendi")},
        {R(QStringLiteral("^committing data for table (.+)$")), QStringLiteral("Tablo verisi kaydediliyor: %1")},
        {R(QStringLiteral("^creating indexes$")), QStringLiteral("İndeksler oluşturuluyor")},
        {R(QStringLiteral("^activating and creating deferred index (.+)$")),
         QStringLiteral("İndeks oluşturuluyor: %1")},
        {R(QStringLiteral("^committing metadata$")), QStringLiteral("Tanımlar kaydediliyor")},
        {R(QStringLiteral("^(?:fixing|adjusting) views dbkey length$")), QStringLiteral("Görünümler düzenleniyor")},
        {R(QStringLiteral("^updating ownership of packages, procedures and tables$")),
         QStringLiteral("Nesnelerin sahipleri güncelleniyor")},
        {R(QStringLiteral("^adding missing privileges$")), QStringLiteral("Eksik yetkiler ekleniyor")},
        {R(QStringLiteral("^fixing system generators$")), QStringLiteral("Sistem sayaçları düzenleniyor")},
        {R(QStringLiteral("^table (.+) is a view$")), QStringLiteral("%1 bir görünüm")},
        {R(QStringLiteral("^writing argument for function (.+)$")), QStringLiteral("Fonksiyon argümanı yazılıyor: %1")},
        {R(QStringLiteral("^restoring argument for function (.+)$")),
         QStringLiteral("Fonksiyon argümanı geri yükleniyor: %1")},
        {R(QStringLiteral("^writing parameter (\\S+) for stored procedure.*$")),
         QStringLiteral("Saklı yordam parametresi yazılıyor: %1")},
        {R(QStringLiteral("^restoring parameter (\\S+) for stored procedure.*$")),
         QStringLiteral("Saklı yordam parametresi geri yükleniyor: %1")},
    };
    // "writing table X", "restoring index X", "writing tables": every kind,
    // with its name or as a group; a generator's value is dropped.
    for (const Tur& t : Turler) {
        // Only the pattern's %1 is filled by arg. The template's own %1 stays for GbakSatiriTurkce
        // to replace with the captured name.
        const QString tekil = QRegularExpression::escape(QString::fromUtf8(t.tekil));
        const QString cogul = QRegularExpression::escape(QString::fromUtf8(t.cogul));
        const QString tr = QString::fromUtf8(t.turkce);
        const QString trCogul = QString::fromUtf8(t.turkceCogul);
        // The lazy (.+?) before the optional " value: ..." tail keeps the name apart from a
        // generator's value. "writing generator G_ID value: 42" captures only "G_ID" and yields
        // "Sayaç yazılıyor: G_ID".
        k.append({R(QStringLiteral("^writing %1 (.+?)(?: value: .*)?$").arg(tekil)),
                  buyukHarfle(tr) + QStringLiteral(" yazılıyor: %1")});
        k.append({R(QStringLiteral("^restoring %1 (.+?)(?: value: .*)?$").arg(tekil)),
                  buyukHarfle(tr) + QStringLiteral(" geri yükleniyor: %1")});
        // Group lines carry no name, e.g. "writing tables" becomes "Tablolar yazılıyor".
        k.append({R(QStringLiteral("^writing %1$").arg(cogul)), buyukHarfle(trCogul) + QStringLiteral(" yazılıyor")});
        k.append({R(QStringLiteral("^restoring %1$").arg(cogul)),
                  buyukHarfle(trCogul) + QStringLiteral(" geri yükleniyor")});
    }
    return k;
}

}  // namespace

QString GbakSatiriTurkce(const QString& satir)
{
    // A function-local static is initialised once, on the first call, even when several threads
    // call at the same time.
    static const QList<Kalip> kaliplar = kaliplariKur();
    QString s = satir;
    // The prefix is dropped before matching, then the padding spaces. "gbak:   1234 records
    // restored" is tested as "1234 records restored" and gives "1234 kayıt geri yüklendi".
    if (s.startsWith(QLatin1String("gbak:")))
        s = s.mid(5);
    s = s.trimmed();
    // The closing line is returned exactly as received, prefix and spaces included.
    if (s.contains(QLatin1String("going home")))
        return satir;
    for (const Kalip& k : kaliplar) {
        const QRegularExpressionMatch m = k.ifade.match(s);
        if (!m.hasMatch())
            continue;
        QString metin = k.metin;
        // Markers are replaced from the highest captured index down, so replacing %1 cannot eat
        // the start of a higher-numbered marker. A capture the template does not use, such as the
        // database name in the page-size line, is just never placed.
        for (int i = m.lastCapturedIndex(); i >= 1; --i)
            metin.replace(QStringLiteral("%") + QString::number(i), m.captured(i).trimmed());
        return metin;
    }
    return s;
}

/*
 * Sends SMS through the provider described by SmsSaglayiciAyari. HttpIstegiGonder fills a
 * request's placeholders and runs it with libcurl. SmsGonder normalises the number and repeats
 * only failures that might pass later. TopluSmsGonder works through a hand-off file: for each
 * recipient it rebuilds the message with OzelMesajOlustur and compares a number-and-text key with
 * the keys the log marks as sent. It appends a log line after every attempt, so a rerun skips what
 * already went. A lock file beside the hand-off file keeps two runs of it from overlapping. The
 * credit and delivery queries use the same request path with their own request settings.
 */
#include "messaging/gecit/SmsGonderici.h"

#include "data/GenelMetin.h"
#include "messaging/TopluSms.h"
#include "platform/text/Cp1254.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <curl/curl.h>

namespace {

// This is libcurl's write callback. It appends each chunk to the QByteArray given as WRITEDATA and
// returns the full size, which tells libcurl the data was taken.
size_t yaz(char* veri, size_t boy, size_t adet, void* hedef)
{
    static_cast<QByteArray*>(hedef)->append(veri, qsizetype(boy * adet));
    return boy * adet;
}

void curlHazirla()
{
    // The function-local static runs curl_global_init once, on the first request. C++ makes that
    // initialisation happen once even across threads.
    static const bool hazir = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)hazir;
}

// One line of the log: tabs and line breaks of a value become blanks.
QString alan(QString s) { return s.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

// Turns a log's status word back into the enum by comparing it with SmsDurumuMetni, so writer and
// reader share one spelling. An unknown word gives nullopt, and GunlukOku skips that line.
std::optional<SmsDurumu> durumCoz(const QString& s)
{
    for (SmsDurumu d : {SmsDurumu::Gonderildi, SmsDurumu::Hata, SmsDurumu::Gecersiz})
        if (SmsDurumuMetni(d) == s)
            return d;
    return std::nullopt;
}

// Returns the first capture group when the pattern has one, otherwise the whole match; with no
// match it returns empty. For example, "id=(\d+)" on "ok id=42" gives "42".
QString ilkGrup(const QString& ifade, const QString& metin)
{
    const QRegularExpressionMatch m = QRegularExpression(ifade).match(metin);
    if (!m.hasMatch())
        return {};
    return m.lastCapturedIndex() >= 1 ? m.captured(1) : m.captured(0);
}

// Success needs an answer, a 2xx status and, when a pattern is set, a match in the body read as
// UTF-8. For example, status 200 with body "ERR" fails against the pattern "^OK".
bool basarili(const HttpCevap& c, const QString& ifade)
{
    if (!c.ulasti || c.durum < 200 || c.durum >= 300)
        return false;
    return ifade.isEmpty() || QRegularExpression(ifade).match(QString::fromUtf8(c.govde)).hasMatch();
}

QString cevapMetni(const HttpCevap& c)
{
    // With no answer the transport error is used. Otherwise it is the status plus at most 500
    // characters of the trimmed body.
    if (!c.ulasti)
        return c.hata;
    return QStringLiteral("HTTP %1: %2").arg(c.durum).arg(QString::fromUtf8(c.govde).trimmed().left(500));
}

}  // namespace

std::optional<QString> SmsNumarasi(const QString& numara)
{
    QString n = numara.trimmed();
    // "+90..." and "0090..." are the international forms of the same number.
    QString rakam;
    for (const QChar c : n)
        if (c.isDigit() && c.unicode() < 128)
            rakam += c;
    // Dropping two characters turns "0090532..." into "90532...", the same digits that "+90
    // 532..." leaves after filtering.
    if (rakam.startsWith(QLatin1String("0090")))
        rakam = rakam.mid(2);
    const QString duzgun = CepTelefonuDuzelt(rakam);
    // Validity is judged by the '?' marks of CepTelefonuDuzelt, the same rule the bulk window
    // uses. A valid result is returned with its dashes removed.
    if (duzgun.contains(QLatin1Char('?')))
        return std::nullopt;
    return QString(duzgun).remove(QLatin1Char('-'));
}

HttpCevap HttpIstegiGonder(const SmsIstekTanimi& istek, const SmsSaglayiciAyari& ayar, const QString& numara,
                           const QString& metin, const QString& mesajNo)
{
    HttpCevap cevap;
    // An empty address fails without any network use, and ulasti stays false like a transport
    // failure.
    if (istek.adres.isEmpty()) {
        cevap.hata = QStringLiteral("SMS sağlayıcısının adresi ayarlanmamış (%1).").arg(SmsAyarDosyasi());
        return cevap;
    }
    curlHazirla();
    // Each call creates its own easy handle and frees it before returning, so no handle is shared
    // between calls.
    CURL* curl = curl_easy_init();
    if (!curl) {
        cevap.hata = QStringLiteral("HTTP istemcisi başlatılamadı.");
        return cevap;
    }
    // The address is always percent-encoded whatever the provider's kodlama. The body uses
    // kodlama.
    const QByteArray adres =
        YerTutuculariDoldur(istek.adres, QStringLiteral("adres"), ayar, numara, metin, mesajNo).toUtf8();
    const QByteArray govde = YerTutuculariDoldur(istek.govde, ayar.kodlama, ayar, numara, metin, mesajNo).toUtf8();
    const QByteArray tip = "Content-Type: " + istek.icerikTipi.toUtf8();
    // The header list is built for every request but handed to libcurl only for non-GET methods.
    // It is freed in both cases.
    curl_slist* basliklar = curl_slist_append(nullptr, tip.constData());
    // libcurl writes its detailed message here. When the buffer is not empty, that message is
    // preferred over curl_easy_strerror.
    char hata[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, adres.constData());
    // Only http and https are allowed, so an address with any other scheme is refused by libcurl.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // NOSIGNAL keeps libcurl from using signals for its timeouts, which matters when this is
    // called from a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The same limit bounds both connecting and the whole transfer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(ayar.zamanAsimiMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(ayar.zamanAsimiMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, yaz);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &cevap.govde);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, hata);
    // istekOku upper-cases the method, so a stored "get" matches. Any other method is sent as a
    // POST with the body.
    if (istek.yontem == QLatin1String("GET")) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, basliklar);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(govde.size()));
        // The size is set before COPYPOSTFIELDS so that libcurl copies exactly that many bytes
        // into its own buffer.
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, govde.constData());
    }
    const CURLcode sonuc = curl_easy_perform(curl);
    // CURLE_OK means an HTTP answer arrived, whatever its status; basarili judges the status
    // later.
    if (sonuc == CURLE_OK) {
        cevap.ulasti = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &cevap.durum);
    } else {
        // A timeout gets its own message naming the configured limit.
        cevap.hata = sonuc == CURLE_OPERATION_TIMEDOUT
                         ? QStringLiteral("Zaman aşımı: sağlayıcı %1 ms içinde cevap vermedi.").arg(ayar.zamanAsimiMs)
                         : QStringLiteral("Sağlayıcıya ulaşılamadı: %1")
                               .arg(QString::fromUtf8(hata[0] ? hata : curl_easy_strerror(sonuc)));
    }
    curl_slist_free_all(basliklar);
    curl_easy_cleanup(curl);
    return cevap;
}

QString SmsDurumuMetni(SmsDurumu d)
{
    // Hata has no case body of its own and reaches the final return, so every value yields a word.
    // durumCoz depends on these exact words.
    switch (d) {
    case SmsDurumu::Gonderildi:
        return QStringLiteral("GÖNDERİLDİ");
    case SmsDurumu::Gecersiz:
        return QStringLiteral("GEÇERSİZ");
    case SmsDurumu::Hata:
        break;
    }
    return QStringLiteral("HATA");
}

SmsSonucu SmsGonder(const SmsSaglayiciAyari& ayar, const QString& numara, const QString& metin)
{
    SmsSonucu s;
    const auto n = SmsNumarasi(numara);
    // An invalid number returns Gecersiz with deneme 0 and no request made.
    if (!n) {
        s.durum = SmsDurumu::Gecersiz;
        s.cevap = QStringLiteral("Geçerli bir cep telefonu numarası değil; gönderilmedi.");
        return s;
    }
    // deneme counts requests made. At most denemeSayisi are made, and SmsAyarOku clamps that to 1
    // through 10.
    for (s.deneme = 1; s.deneme <= ayar.denemeSayisi; ++s.deneme) {
        const HttpCevap c = HttpIstegiGonder(ayar.gonder, ayar, *n, metin);
        s.cevap = cevapMetni(c);
        if (basarili(c, ayar.gonder.basariIfadesi)) {
            s.durum = SmsDurumu::Gonderildi;
            // The message id is taken from the body only when a pattern is configured; otherwise
            // it stays empty.
            if (!ayar.mesajNoIfadesi.isEmpty())
                s.mesajNo = ilkGrup(ayar.mesajNoIfadesi, QString::fromUtf8(c.govde));
            return s;
        }
        // An answer that is no server failure is the provider's refusal: the
        // same request would be refused again.
        const bool tekrar = !c.ulasti || c.durum >= 500 || c.durum == 429;
        // For example, HTTP 400 stops after the first request, while 503, 429 or no connection are
        // tried again.
        if (!tekrar)
            break;
        // There is no pause after the last try, and none when the gap is zero.
        if (s.deneme < ayar.denemeSayisi && ayar.denemeAraligiMs > 0)
            QThread::msleep(ulong(ayar.denemeAraligiMs));
    }
    // When the loop runs out, deneme has stepped one past the limit, and qMin brings it back. For
    // example, with a limit of 3 and three connection failures it ends at 4 and is reported as 3.
    // A break leaves it at the request that failed.
    s.deneme = qMin(s.deneme, ayar.denemeSayisi);
    s.durum = SmsDurumu::Hata;
    return s;
}

QString GunlukDosyasi(const QString& teslimDosyasi) { return teslimDosyasi + QStringLiteral(".log"); }

QList<GunlukSatiri> GunlukOku(const QString& gunlukDosyasi)
{
    QList<GunlukSatiri> satirlar;
    QFile f(gunlukDosyasi);
    // A log that does not exist yet, as on a first run, gives an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return satirlar;
    // Splitting on LF leaves an empty last piece; it has one field and fails the field-count
    // check.
    const QList<QByteArray> ham = f.readAll().split('\n');
    for (const QByteArray& h : ham) {
        const QStringList p = QString::fromUtf8(h).split(QLatin1Char('\t'));
        if (p.size() != 6)
            continue;  // a torn line of an interrupted run
        const auto durum = durumCoz(p[2]);
        if (!durum)
            continue;
        // Fields are stored as time, number, state, text, id, answer. The struct puts the answer
        // before the id, hence p[5] before p[4].
        satirlar << GunlukSatiri{QDateTime::fromString(p[0], Qt::ISODate), p[1], *durum, p[3], p[5], p[4]};
    }
    return satirlar;
}

void GunlugeEkle(const QString& gunlukDosyasi, const GunlukSatiri& s)
{
    QFile f(gunlukDosyasi);
    // Append mode creates the log when it is missing.
    if (!f.open(QIODevice::Append))
        throw SmsAyarHatasi(QStringLiteral("Gönderim günlüğü %1 yazılamadı: %2").arg(gunlukDosyasi, f.errorString()));
    // Each value passes through alan, so a tab or break inside a value cannot change the line's
    // six-field count.
    const QString satir = QStringList{s.zaman.toString(Qt::ISODate), alan(s.numara), SmsDurumuMetni(s.durum),
                                      alan(s.metin), alan(s.mesajNo), alan(s.cevap)}
                              .join(QLatin1Char('\t'))
                          + QLatin1Char('\n');
    const QByteArray veri = satir.toUtf8();
    // Flushing after every line limits what a crash can lose to the line being written, which
    // GunlukOku then skips.
    if (f.write(veri) != veri.size() || !f.flush())
        throw SmsAyarHatasi(QStringLiteral("Gönderim günlüğü %1 yazılamadı: %2").arg(gunlukDosyasi, f.errorString()));
}

TeslimDosyasi TeslimDosyasiOku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw SmsAyarHatasi(QStringLiteral("SMS listesi %1 okunamadı: %2").arg(yol, f.errorString()));
    // Decoded from code page 1254, matching how TopluSmsIcerigi encodes the file.
    const QString metin = Cp1254::toUnicode(f.readAll());
    QStringList satirlar = metin.split(QStringLiteral("\r\n"));
    // The CR LF after the last line leaves an empty piece, which is dropped here.
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    // A file without even a template line is refused.
    if (satirlar.isEmpty())
        throw SmsAyarHatasi(QStringLiteral("SMS listesi %1 boş.").arg(yol));
    TeslimDosyasi t;
    t.sablon = satirlar.takeFirst();
    for (const QString& s : satirlar) {
        const QStringList p = s.split(QLatin1Char('|'));
        // One line without exactly four fields refuses the whole file, before anything is sent.
        if (p.size() != 4)
            throw SmsAyarHatasi(QStringLiteral("SMS listesi %1 bozuk; satır: %2").arg(yol, s));
        t.alicilar << TeslimAlicisi{p[0], p[1], p[2], p[3]};
    }
    return t;
}

TopluSonuc TopluSmsGonder(const SmsSaglayiciAyari& ayar, const QString& teslimDosyasi,
                          const std::function<bool(int, int)>& ilerleme)
{
    // The file is read before locking, so a broken or missing file fails without taking the lock.
    const TeslimDosyasi teslim = TeslimDosyasiOku(teslimDosyasi);
    // Two runs of one file at once would both find a recipient unsent.
    QLockFile kilit(teslimDosyasi + QStringLiteral(".lock"));
    // tryLock(0) returns at once instead of waiting. The lock is released when kilit leaves scope,
    // including when an exception is thrown.
    if (!kilit.tryLock(0))
        throw SmsAyarHatasi(QStringLiteral("Bu SMS listesi şu anda başka bir pencerede gönderiliyor: %1").arg(teslimDosyasi));
    const QString gunluk = GunlukDosyasi(teslimDosyasi);
    QSet<QString> gonderilmis;
    // Only lines marked as sent are remembered, so failed and invalid recipients are tried again
    // on the next run.
    for (const GunlukSatiri& g : GunlukOku(gunluk))
        if (g.durum == SmsDurumu::Gonderildi)
            gonderilmis.insert(g.numara + QLatin1Char('\t') + g.metin);

    TopluSonuc sonuc;
    int bitti = 0;
    for (const TeslimAlicisi& a : teslim.alicilar) {
        const QString metin = OzelMesajOlustur(teslim.sablon, a.adi, a.soyadi);
        const auto numara = SmsNumarasi(a.numara);
        // The key joins the normalised number and the final text, so a changed template or name
        // sends again. An invalid number keys on the raw value.
        const QString anahtar = numara.value_or(a.numara) + QLatin1Char('\t') + metin;
        if (gonderilmis.contains(anahtar)) {
            ++sonuc.oncedenGonderilmis;
        } else {
            const SmsSonucu s = SmsGonder(ayar, a.numara, metin);
            // The attempt is logged before it is counted. If GunlugeEkle throws, the run stops
            // there.
            GunlugeEkle(gunluk, {QDateTime::currentDateTime(), numara.value_or(a.numara), s.durum, metin, s.cevap,
                                 s.mesajNo});
            if (s.durum == SmsDurumu::Gonderildi) {
                ++sonuc.gonderilen;
                // Adding the key also skips a later line of this same file with the same number
                // and text.
                gonderilmis.insert(anahtar);
            } else {
                // The conditional picks which counter is incremented.
                ++(s.durum == SmsDurumu::Gecersiz ? sonuc.gecersiz : sonuc.hatali);
                sonuc.hatalar << QStringLiteral("%1 (%2): %3").arg(a.numara, a.adSoyad, s.cevap);
            }
        }
        ++bitti;
        // Progress is reported after every recipient, skipped ones included. A false answer stops
        // the run after the current recipient.
        if (ilerleme && !ilerleme(bitti, int(teslim.alicilar.size())))
            break;
    }
    return sonuc;
}

QString KontorSorgula(const SmsSaglayiciAyari& ayar)
{
    // Unlike the delivery query, a missing credit address is an error, not an empty answer.
    if (ayar.kontor.adres.isEmpty())
        throw SmsAyarHatasi(QStringLiteral("Kontör sorgusu ayarlanmamış (%1).").arg(SmsAyarDosyasi()));
    const HttpCevap c = HttpIstegiGonder(ayar.kontor, ayar, {}, {});
    if (!basarili(c, ayar.kontor.basariIfadesi))
        throw SmsAyarHatasi(QStringLiteral("Kontör bilgisi alınamadı: %1").arg(cevapMetni(c)));
    const QString govde = QString::fromUtf8(c.govde).trimmed();
    // With a pattern, the credit is its first group or whole match; without one, it is the whole
    // trimmed body. For example, "kredi=(\d+)" on "kredi=1500" gives "1500".
    return ayar.kontor.basariIfadesi.isEmpty() ? govde : ilkGrup(ayar.kontor.basariIfadesi, govde);
}

QString IletimDurumuSorgula(const SmsSaglayiciAyari& ayar, const QString& mesajNo)
{
    // Empty means nothing was asked: no delivery request is configured, or the message has no id.
    if (ayar.rapor.adres.isEmpty() || mesajNo.isEmpty())
        return {};
    // Only the message id is filled in; the number and text placeholders stay empty.
    const HttpCevap c = HttpIstegiGonder(ayar.rapor, ayar, {}, {}, mesajNo);
    if (!basarili(c, ayar.rapor.basariIfadesi))
        return QStringLiteral("sorgulanamadı (%1)").arg(cevapMetni(c));
    const QString govde = QString::fromUtf8(c.govde).trimmed();
    return ayar.rapor.basariIfadesi.isEmpty() ? govde : ilkGrup(ayar.rapor.basariIfadesi, govde);
}

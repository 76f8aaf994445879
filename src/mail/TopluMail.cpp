/*
 * Builds and sends one SMTP message per recipient over a single libcurl easy handle held in Ozel.
 * gonder prepares once what every message shares (embedded pictures, URL, sender, credentials).
 * Then, for each recipient, it resets the handle, sets options, headers and a fresh Mesaj MIME
 * tree, performs the transfer, and uses hataTuru to sort the result into sent, listed, or stopping
 * the run.
 */
#include "mail/TopluMail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <mutex>

namespace {

void curlBaslat()
{
    // curl_global_init is not thread-safe and must run before any handle is made; call_once lets
    // senders on several threads start it exactly once.
    static std::once_flag bir;
    std::call_once(bir, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString tekSatir(QString s)
{
    s.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]+")), QStringLiteral(" "));
    return s.trimmed();
}

bool asciiMi(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32)
            return false;
    return true;
}

QString yazilmis(const QString& ad, const QString& adres)
{
    const QString a = tekSatir(ad);
    if (a.isEmpty())
        return QLatin1Char('<') + adres + QLatin1Char('>');
    // A plain ASCII name without specials is quoted as is, so "Ali Veli" comes out quoted before
    // the bracketed address. A name with ',' or a non-ASCII letter goes through KodluBaslik
    // instead.
    if (asciiMi(a) && !a.contains(QRegularExpression(QStringLiteral("[\"(),:;<>@\\[\\]\\\\]"))))
        return QLatin1Char('"') + a + QStringLiteral("\" <") + adres + QLatin1Char('>');
    return KodluBaslik(a) + QStringLiteral(" <") + adres + QLatin1Char('>');
}

// Content-Disposition with the file name: plain when ASCII, RFC 2231 otherwise.
QByteArray yerlesim(const char* tur, const QString& dosyaAdi)
{
    QByteArray h = QByteArray("Content-Disposition: ") + tur;
    if (asciiMi(dosyaAdi) && !dosyaAdi.contains(QLatin1Char('"')) && !dosyaAdi.contains(QLatin1Char('\\')))
        h += "; filename=\"" + dosyaAdi.toLatin1() + '"';
    else
        h += "; filename*=UTF-8''" + QUrl::toPercentEncoding(dosyaAdi);
    return h;
}

QByteArray icerikTuru(const QString& dosya)
{
    static const QMimeDatabase db;
    const QMimeType t = db.mimeTypeForFile(dosya, QMimeDatabase::MatchExtension);
    return t.isValid() ? t.name().toLatin1() : QByteArrayLiteral("application/octet-stream");
}

// Owns a libcurl string list and frees it when the scope ends. libcurl does not copy these lists,
// so an SListe must outlive the curl_easy_perform that uses it.
struct SListe {
    curl_slist* l = nullptr;
    ~SListe() { curl_slist_free_all(l); }
    void ekle(const QByteArray& s) { l = curl_slist_append(l, s.constData()); }
};

// One message's MIME tree; the data is copied into the parts.
class Mesaj {
public:
    explicit Mesaj(CURL* h) : h_(h), kok_(curl_mime_init(h)) {}
    ~Mesaj() { curl_mime_free(kok_); }
    curl_mime* kok() const { return kok_; }

    void kur(const QString& duzMetin, const QString& html, const QList<GomuluResim>& resimler,
             const QStringList& ekler, const QString& ozelEk)
    {
        // The alternative part (text, then HTML) goes into the related part next to the pictures,
        // and the related part goes into the root before the attachments. curl_mime_subparts hands
        // each inner tree to its part, so freeing kok_ frees them all.
        curl_mime* iliskili = curl_mime_init(h_);
        curl_mime* alternatif = curl_mime_init(h_);
        metinParcasi(alternatif, "text/plain; charset=UTF-8", duzMetin.toUtf8());
        metinParcasi(alternatif, "text/html; charset=UTF-8", html.toUtf8());
        curl_mimepart* alt = curl_mime_addpart(iliskili);
        curl_mime_subparts(alt, alternatif);
        curl_mime_type(alt, "multipart/alternative");
        for (const GomuluResim& r : resimler)
            dosyaParcasi(iliskili, r.dosya, "inline", r.id);
        curl_mimepart* rel = curl_mime_addpart(kok_);
        curl_mime_subparts(rel, iliskili);
        curl_mime_type(rel, "multipart/related; type=\"multipart/alternative\"");
        for (const QString& e : ekler)
            if (QFileInfo(e).isFile())
                dosyaParcasi(kok_, e, "attachment", {});
        if (!ozelEk.isEmpty() && QFileInfo(ozelEk).isFile())
            dosyaParcasi(kok_, ozelEk, "attachment", QStringLiteral("CUSTOM_ATTACH"));
    }

private:
    void metinParcasi(curl_mime* m, const char* tur, const QByteArray& veri)
    {
        curl_mimepart* p = curl_mime_addpart(m);
        curl_mime_data(p, veri.constData(), size_t(veri.size()));
        curl_mime_type(p, tur);
        curl_mime_encoder(p, "quoted-printable");
    }

    void dosyaParcasi(curl_mime* m, const QString& dosya, const char* tur, const QString& id)
    {
        QFile f(dosya);
        // An unreadable file adds no part at all, and the message goes out without it.
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QByteArray veri = f.readAll();
        curl_mimepart* p = curl_mime_addpart(m);
        curl_mime_data(p, veri.constData(), size_t(veri.size()));
        curl_mime_type(p, icerikTuru(dosya).constData());
        curl_mime_encoder(p, "base64");
        curl_slist* basliklar = nullptr;
        basliklar = curl_slist_append(basliklar, yerlesim(tur, QFileInfo(dosya).fileName()).constData());
        if (!id.isEmpty())
            basliklar = curl_slist_append(basliklar, ("Content-ID: <" + id.toLatin1() + '>').constData());
        // The final 1 hands the header list to the part, which frees it, so it must not be freed
        // here.
        curl_mime_headers(p, basliklar, 1);
    }

    CURL* h_;
    curl_mime* kok_;
};

enum class HataTuru { Yok, Alici, Baglanti, Yetki };

// Connection and TLS failures and rejected logins stop the run. Every code not listed here only
// adds a line for this recipient, and sending goes on.
HataTuru hataTuru(CURLcode kod)
{
    switch (kod) {
    case CURLE_OK: return HataTuru::Yok;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING: return HataTuru::Baglanti;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR: return HataTuru::Yetki;
    default: return HataTuru::Alici;
    }
}

QString satirBasi(const MailAlicisi& a) { return QStringLiteral("Bilg.Kodu : ") + a.kod + QStringLiteral(" - "); }

}  // namespace

bool MailAdresiGecerli(const QString& adres)
{
    // The local part uses the usual atext characters; after the '@' come at least two
    // dot-separated labels that neither start nor end with '-'. \z anchors the very end, so a
    // trailing newline fails. The ".." check rejects the empty local-part segments the pattern
    // itself allows.
    static const QRegularExpression desen(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+\\z"));
    return desen.match(adres).hasMatch() && !adres.contains(QLatin1String(".."));
}

QString KodluBaslik(const QString& metin)
{
    const QString m = tekSatir(metin);
    if (asciiMi(m))
        return m;
    // Words of at most 45 bytes before encoding, cut between characters.
    QStringList kelimeler;
    QByteArray parca;
    for (qsizetype i = 0; i < m.size(); ++i) {
        // A surrogate pair is taken as one character (4 UTF-8 bytes) so that a word never splits
        // it.
        qsizetype n = (m.at(i).isHighSurrogate() && i + 1 < m.size()) ? 2 : 1;
        const QByteArray k = m.mid(i, n).toUtf8();
        // 45 bytes encode to 60 base64 characters, which keeps an encoded word within RFC 2047's
        // 75-character limit. Thirty two-byte letters give one word of 22 letters (44 bytes, since
        // 46 would exceed 45) and one of 8.
        if (parca.size() + k.size() > 45) {
            kelimeler << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(parca.toBase64()) + QStringLiteral("?=");
            parca.clear();
        }
        parca += k;
        i += n - 1;
    }
    if (!parca.isEmpty())
        kelimeler << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(parca.toBase64()) + QStringLiteral("?=");
    return kelimeler.join(QLatin1Char(' '));
}

// The state behind the pimpl: the settings, the easy handle reused for every message, and the
// buffer libcurl writes its detailed error text into.
struct TopluMailGonderici::Ozel {
    SmtpAyari ayar;
    CURL* h = nullptr;
    char hataMetni[CURL_ERROR_SIZE] = {};
};

TopluMailGonderici::TopluMailGonderici(SmtpAyari ayar) : d_(new Ozel)
{
    curlBaslat();
    d_->ayar = std::move(ayar);
    d_->h = curl_easy_init();
}

TopluMailGonderici::~TopluMailGonderici()
{
    if (d_->h)
        curl_easy_cleanup(d_->h);
    delete d_;
}

GonderimSonucu TopluMailGonderici::gonder(const MailIcerigi& icerik, const QList<MailAlicisi>& alicilar,
                                          const std::atomic_bool& iptal, const std::function<void(int)>& ilerleme)
{
    GonderimSonucu sonuc;
    const SmtpAyari& a = d_->ayar;
    CURL* h = d_->h;
    if (!h) {
        sonuc.durmaNedeni = BaglantiHatasi;
        sonuc.hatalar << BaglantiHatasi;
        return sonuc;
    }

    // Pictures are embedded once for the whole run, and each recipient then fills placeholders in
    // the rewritten HTML. A plain-text body has no pictures.
    const HazirGovde govde = icerik.html ? ResimleriGom(icerik.govde) : HazirGovde{icerik.govde, {}};
    const QString sema = a.guvenlik == SmtpGuvenlik::Ssl ? QStringLiteral("smtps://") : QStringLiteral("smtp://");
    const QString sunucu = a.sunucu.contains(QLatin1Char(':')) && !a.sunucu.startsWith(QLatin1Char('['))
                               ? QLatin1Char('[') + a.sunucu + QLatin1Char(']')
                               : a.sunucu;
    const QByteArray url = (sema + sunucu + QLatin1Char(':') + QString::number(a.port)).toUtf8();
    const QByteArray kimden = ('<' + a.gonderen.trimmed() + '>').toUtf8();
    const QByteArray kullanici = a.kullanici.toUtf8();
    const QByteArray parola = a.parola.toUtf8();

    for (const MailAlicisi& alici : alicilar) {
        if (iptal.load()) {
            sonuc.iptalEdildi = true;
            break;
        }
        const QString adres = alici.adres.trimmed();
        // The recipient is counted before the address checks, so a skipped recipient still
        // advances islenen and the progress.
        ++sonuc.islenen;
        if (adres.isEmpty()) {
            sonuc.hatalar << satirBasi(alici) + QStringLiteral("Mail adresi belirtilmemis.");
        } else if (!MailAdresiGecerli(adres)) {
            sonuc.hatalar << satirBasi(alici) + QStringLiteral("Geçersiz mail adresi : ") + tekSatir(adres);
        } else {
            // The reset clears the previous recipient's options, so every option, including the
            // error buffer, is set again below.
            curl_easy_reset(h);
            d_->hataMetni[0] = 0;
            curl_easy_setopt(h, CURLOPT_ERRORBUFFER, d_->hataMetni);
            curl_easy_setopt(h, CURLOPT_URL, url.constData());
            curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
            // Connecting may take at most 30 s even when the per-message limit is higher. With the
            // default 60, the connect limit is 30 and the whole transfer's limit is 60.
            curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(qMin(a.zamanAsimiSn, 30)));
            curl_easy_setopt(h, CURLOPT_TIMEOUT, long(a.zamanAsimiSn));
            if (a.guvenlik == SmtpGuvenlik::StartTls)
                curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            if (!kullanici.isEmpty()) {
                curl_easy_setopt(h, CURLOPT_USERNAME, kullanici.constData());
                curl_easy_setopt(h, CURLOPT_PASSWORD, parola.constData());
            }
            curl_easy_setopt(h, CURLOPT_MAIL_FROM, kimden.constData());
            SListe alan;
            alan.ekle(('<' + adres + '>').toUtf8());
            curl_easy_setopt(h, CURLOPT_MAIL_RCPT, alan.l);

            SListe basliklar;
            const QString gonderen = tekSatir(a.gonderen);
            basliklar.ekle(("From: " + gonderen).toUtf8());
            basliklar.ekle(("Reply-To: " + gonderen).toUtf8());
            basliklar.ekle(("To: " + yazilmis(alici.ad, adres)).toUtf8());
            basliklar.ekle(("Subject: " + KodluBaslik(icerik.konu)).toUtf8());
            basliklar.ekle(("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date)).toUtf8());
            // The Message-ID domain is the part after the sender's '@'. A sender without '@' gets
            // the fixed fallback domain.
            const QString alanAdi = gonderen.section(QLatin1Char('@'), 1);
            basliklar.ekle(("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces) + '@'
                            + (alanAdi.isEmpty() ? QStringLiteral("kavelmont") : alanAdi) + '>')
                               .toUtf8());
            basliklar.ekle("X-Priority: 3");
            if (a.okunduOnayi) {
                basliklar.ekle(("Disposition-Notification-To: " + gonderen).toUtf8());
                basliklar.ekle(("Return-Receipt-To: " + gonderen).toUtf8());
                basliklar.ekle("X-MSMail-Priority: Normal");
            }
            curl_easy_setopt(h, CURLOPT_HTTPHEADER, basliklar.l);

            // In HTML mode the text part is derived from the filled HTML. In plain mode the filled
            // text is sent as is and also wrapped as HTML for the HTML part.
            const QString html = icerik.html ? AlanlariDoldur(govde.html, alici.alanlar, true)
                                             : DuzMetindenHtml(AlanlariDoldur(icerik.govde, alici.alanlar, false));
            const QString duz = icerik.html ? HtmldenDuzMetin(html) : AlanlariDoldur(icerik.govde, alici.alanlar, false);
            Mesaj mesaj(h);
            mesaj.kur(duz, html, govde.resimler, icerik.ekler, alici.ozelEk);
            curl_easy_setopt(h, CURLOPT_MIMEPOST, mesaj.kok());

            const CURLcode kod = curl_easy_perform(h);
            // The MIME tree is detached from the handle before mesaj frees it at the end of the
            // block, so the handle never points at freed parts.
            curl_easy_setopt(h, CURLOPT_MIMEPOST, nullptr);
            const QString metin = d_->hataMetni[0] ? QString::fromUtf8(d_->hataMetni)
                                                   : QString::fromUtf8(curl_easy_strerror(kod));
            switch (hataTuru(kod)) {
            case HataTuru::Yok: ++sonuc.gonderilen; break;
            case HataTuru::Alici:
                sonuc.hatalar << satirBasi(alici) + QStringLiteral("Hata : ") + metin;
                break;
            case HataTuru::Baglanti:
                sonuc.durmaNedeni = BaglantiHatasi;
                sonuc.hatalar << BaglantiHatasi + QLatin1Char(' ') + QLatin1Char('(') + metin + QLatin1Char(')');
                break;
            case HataTuru::Yetki:
                sonuc.durmaNedeni = YetkiHatasi;
                sonuc.hatalar << YetkiHatasi;
                break;
            }
        }
        // The callback runs for every recipient, sent or listed, with the running count.
        // Cancellation takes effect only at the top of the next round.
        if (ilerleme)
            ilerleme(sonuc.islenen);
        // A connection or login failure ends the loop after adding its one line to hatalar, and
        // the remaining recipients are not counted.
        if (!sonuc.durmaNedeni.isEmpty())
            break;
    }
    return sonuc;
}

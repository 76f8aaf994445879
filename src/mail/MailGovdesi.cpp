/*
 * Prepares message bodies. ResimleriGom embeds local pictures by rewriting their sources,
 * AlanlariDoldur fills one recipient's placeholders, and the two converters produce the text and
 * HTML alternatives. The sender runs ResimleriGom once per run and the other functions once per
 * recipient, so the cid: sources survive placeholder filling.
 */
#include "mail/MailGovdesi.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The local file a picture source names, empty for anything else (web
// addresses, data: URLs, cid: references, missing files).
QString yerelDosya(const QString& kaynak)
{
    QString yol;
    // A "file:" prefix in any case is turned into a path by QUrl, and a bare path counts only when
    // it starts with '/'. Relative paths and other schemes give nothing and their pictures are
    // left untouched.
    if (kaynak.left(5).compare(QLatin1String("file:"), Qt::CaseInsensitive) == 0)
        yol = QUrl(kaynak).toLocalFile();
    else if (kaynak.startsWith(QLatin1Char('/')))
        yol = kaynak;
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return {};
    return QFileInfo(yol).absoluteFilePath();
}

QString htmlCoz(const QString& s)
{
    QString r = s;
    r.replace(QLatin1String("&quot;"), QLatin1String("\""));
    r.replace(QLatin1String("&#39;"), QLatin1String("'"));
    r.replace(QLatin1String("&lt;"), QLatin1String("<"));
    r.replace(QLatin1String("&gt;"), QLatin1String(">"));
    r.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // &amp; is replaced last so that an escaped entity decodes only once: "&amp;lt;" becomes
    // "&lt;", not "<".
    r.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return r;
}

}  // namespace

HazirGovde ResimleriGom(const QString& html)
{
    // Group 1 is everything up to the '=', group 2 is the opening quote and group 3 is the source;
    // \2 makes the closing quote match the opening one. Sources without quotes do not match and
    // pass through unchanged.
    static const QRegularExpression img(
        QStringLiteral(R"((<img\b[^>]*?\bsrc\s*=\s*)(["'])(.*?)\2)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    HazirGovde sonuc;
    QHash<QString, QString> dosyaId;
    qsizetype son = 0;
    auto it = img.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString kaynak = htmlCoz(m.captured(3));
        const QString dosya = yerelDosya(kaynak);
        sonuc.html += html.mid(son, m.capturedStart(0) - son);
        if (dosya.isEmpty()) {
            sonuc.html += m.captured(0);
        } else {
            // A file used twice keeps its first id, so pictures a, b, a become Image1, Image2,
            // Image1 and only two parts are attached.
            QString id = dosyaId.value(dosya);
            if (id.isEmpty()) {
                id = QStringLiteral("Image") + QString::number(sonuc.resimler.size() + 1);
                dosyaId.insert(dosya, id);
                sonuc.resimler.append({kaynak, id, dosya});
            }
            sonuc.html += m.captured(1) + m.captured(2) + QStringLiteral("cid:") + id + m.captured(2);
        }
        son = m.capturedEnd(0);
    }
    sonuc.html += html.mid(son);
    return sonuc;
}

QString AlanlariDoldur(QString metin, const QList<MailAlani>& alanlar, bool html)
{
    for (const MailAlani& a : alanlar) {
        const QString yer = QLatin1Char('[') + a.ad + QLatin1Char(']');
        if (metin.contains(yer, Qt::CaseInsensitive))
            metin.replace(yer, html ? a.deger.toHtmlEscaped() : a.deger, Qt::CaseInsensitive);
    }
    return metin;
}

QString HtmldenDuzMetin(const QString& html)
{
    QString m = html;
    m.remove(QRegularExpression(QStringLiteral("<(head|style|script)\\b.*?</\\1\\s*>"),
                                QRegularExpression::CaseInsensitiveOption
                                    | QRegularExpression::DotMatchesEverythingOption));
    // Source white space is collapsed before block ends become line breaks; in the other order the
    // inserted "\n" would be turned back into a blank.
    m.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    m.replace(QRegularExpression(QStringLiteral("<(br|/p|/div|/tr|/h[1-6]|/li)\\b[^>]*>"),
                                 QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\n"));
    m.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Entities are decoded only after the tags are removed, so an escaped "&lt;b&gt;" survives as
    // text instead of being stripped as a tag.
    m = htmlCoz(m);
    QStringList satirlar = m.split(QLatin1Char('\n'));
    for (QString& s : satirlar)
        s = s.trimmed();
    return satirlar.join(QLatin1Char('\n')).trimmed();
}

QString DuzMetindenHtml(const QString& metin)
{
    QString h = metin.toHtmlEscaped();
    h.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    h.replace(QLatin1Char('\n'), QLatin1String("<br>\n"));
    return QStringLiteral("<html><body>") + h + QStringLiteral("</body></html>");
}

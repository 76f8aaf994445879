#pragma once
// The message body before sending: pictures of the body that are local files
// travel inside the message (their sources become "cid:Image1", "cid:Image2",
// ...; web addresses stay), and each recipient's copy gets the placeholders
// "[ORIGIN]" filled from the recipient's row.

#include <QList>
#include <QString>

struct GomuluResim {
    QString kaynak;  // the picture's source as written in the body
    QString id;      // "Image" + running number from 1
    QString dosya;   // the local file
};

struct HazirGovde {
    QString html;
    QList<GomuluResim> resimler;
};

// Rewrites the sources of the body's <img> elements that name a local file
// ("file:" URLs, or absolute paths) to "cid:" + id, one picture per distinct
// file, numbered in order of appearance.
HazirGovde ResimleriGom(const QString& html);

// One placeholder of a recipient: the text between the brackets (the column's
// origin "CARI.ADI", or its name) and the row's display text.
struct MailAlani {
    QString ad;
    QString deger;
};

// Every "[" + ad + "]" of the text replaced by its value. In an HTML body the
// values are escaped (a doctor's "A & B <Klinik>" must not break the page).
QString AlanlariDoldur(QString metin, const QList<MailAlani>& alanlar, bool html);

// A plain-text rendering of an HTML body for the text alternative.
QString HtmldenDuzMetin(const QString& html);
// A plain text shown as HTML (escaped, line breaks kept).
QString DuzMetindenHtml(const QString& metin);

/*
 * Turns a masked line edit into a time field: keystrokes are filtered, the text is read with
 * blanks for untyped positions, SaatNormallestir completes the parts on leaving the edit and
 * SaatOku turns text into a QTime. Changing the separator, mask character or format rebuilds the
 * input mask and writes the old content back.
 */
#include "components/edits/OvTimeEdit.h"

#include <QKeyEvent>

namespace {

bool rakam(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool bos(QChar c) { return c == QLatin1Char(' '); }

// One two-character part: "2 " -> "20", " 2" -> "02"; blank stays blank.
QString parcaTamamla(QString p)
{
    if (rakam(p[0]) && bos(p[1]))
        p[1] = QLatin1Char('0');
    else if (bos(p[0]) && rakam(p[1]))
        p = QLatin1Char('0') + p.mid(1);
    return p;
}

int parcaDegeri(const QString& metin, int bas)
{
    bool tamam = false;
    const int deger = metin.mid(bas, 2).trimmed().toInt(&tamam);
    return tamam ? deger : 0;
}

}  // namespace

QString SaatNormallestir(const QString& metin, QChar ayirac, bool saniyeli)
{
    const int uzunluk = saniyeli ? 8 : 5;
    // Padding (and cutting) to the full length gives every mid() below two characters, so
    // parcaTamamla can index p[0] and p[1].
    const QString t = metin.leftJustified(uzunluk, QLatin1Char(' '), true);
    QString saat = parcaTamamla(t.mid(0, 2));
    QString dakika = parcaTamamla(t.mid(3, 2));
    QString saniye = saniyeli ? parcaTamamla(t.mid(6, 2)) : QString();
    if (saat.toInt() > 23)
        saat = QStringLiteral("00");
    // Blank hours mean no time, so the other parts keep what was typed; otherwise minutes typed as
    // "7 " became "70" above and become "00" here.
    if (saat != QLatin1String("  ")) {
        auto duzelt = [](QString& p) {
            if (p == QLatin1String("  ") || p.toInt() > 59)
                p = QStringLiteral("00");
        };
        duzelt(dakika);
        if (saniyeli)
            duzelt(saniye);
    }
    QString sonuc = saat + ayirac + dakika;
    if (saniyeli)
        sonuc += ayirac + saniye;
    return sonuc;
}

QTime SaatOku(const QString& metin)
{
    if (metin.mid(0, 2).leftJustified(2, QLatin1Char(' ')) == QLatin1String("  "))
        return {};
    int saat = parcaDegeri(metin, 0);
    int dakika = parcaDegeri(metin, 3);
    // With a five-character text the seconds slice is empty, toInt fails and the seconds read 0.
    int saniye = parcaDegeri(metin, 6);
    // Out-of-range parts read as leaving the edit would write them.
    if (saat > 23)
        saat = 0;
    if (dakika > 59)
        dakika = 0;
    if (saniye > 59)
        saniye = 0;
    return QTime(saat, dakika, saniye);
}

TOvTimeEdit::TOvTimeEdit(QWidget* ebeveyn) : QLineEdit(ebeveyn) { maskeKur(); }

void TOvTimeEdit::setTimeSeperator(QChar ayirac)
{
    // The time is read under the old mask and written under the new one, so the value survives the
    // separator change.
    const QTime t = time();
    ayirac_ = ayirac;
    maskeKur();
    setTime(t);
}

void TOvTimeEdit::setMaskChar(QChar karakter)
{
    // The raw text with blanks is kept rather than the time, so a half-typed entry survives.
    const QString metin = saatMetni();
    maskeKarakteri_ = karakter;
    maskeKur();
    setText(metin);
}

void TOvTimeEdit::setTimeFormat(TOvTimeFormat bicim)
{
    const QTime t = time();
    bicim_ = bicim;
    maskeKur();
    setTime(t);
}

void TOvTimeEdit::maskeKur()
{
    // '0' is a digit that may be left blank.
    QString maske = QStringLiteral("00") + ayirac_ + QStringLiteral("00");
    if (bicim_ == TOvTimeFormat::OtfSSDDSS)
        maske += ayirac_ + QStringLiteral("00");
    setInputMask(maske + QLatin1Char(';') + maskeKarakteri_);
}

QString TOvTimeEdit::saatMetni() const
{
    // displayText keeps every position; the mask character marks the blanks.
    QString metin = displayText();
    metin.replace(maskeKarakteri_, QLatin1Char(' '));
    return metin;
}

void TOvTimeEdit::setTime(const QTime& saat)
{
    if (!saat.isValid()) {
        clear();
        return;
    }
    QString metin = saat.toString(QStringLiteral("hh")) + ayirac_ + saat.toString(QStringLiteral("mm"));
    if (bicim_ == TOvTimeFormat::OtfSSDDSS)
        metin += ayirac_ + saat.toString(QStringLiteral("ss"));
    setText(metin);
}

void TOvTimeEdit::normallestir()
{
    const QString yeni = SaatNormallestir(saatMetni(), ayirac_, bicim_ == TOvTimeFormat::OtfSSDDSS);
    // Writing only on a change avoids a needless setText and the textChanged it emits.
    if (yeni != saatMetni())
        setText(yeni);
}

void TOvTimeEdit::keyPressEvent(QKeyEvent* olay)
{
    const QString t = olay->text();
    // A single printable character typed without Ctrl or Alt that is not a digit, ':' or '.' is
    // ignored, so it reaches the parent; shortcuts and editing keys go on to QLineEdit.
    if (t.size() == 1 && t[0].isPrint() && !(olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = t[0];
        if (!rakam(c) && c != QLatin1Char(':') && c != QLatin1Char('.')) {
            olay->ignore();
            return;
        }
    }
    QLineEdit::keyPressEvent(olay);
}

void TOvTimeEdit::focusOutEvent(QFocusEvent* olay)
{
    // Completing before the base handler and signalling last means listeners of saatBirakildi see
    // the finished text.
    normallestir();
    QLineEdit::focusOutEvent(olay);
    emit saatBirakildi();
}

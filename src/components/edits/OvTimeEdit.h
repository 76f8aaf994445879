#pragma once
// A masked edit for a time of day, "hh:mm" or "hh:mm:ss". Blank positions are
// allowed while typing; leaving the edit completes what was typed ("1 " becomes
// "10", blank minutes "00"). Blank hours mean "no time", which is not the same
// as midnight.

#include <QLineEdit>
#include <QTime>

enum class TOvTimeFormat { OtfSSDD, OtfSSDDSS };

// Completes each two-character part of a time text as leaving the edit does:
// a digit and a blank gets a trailing '0', a blank and a digit a leading '0';
// hours above 23 become "00"; with blank hours the rest is left alone,
// otherwise blank minutes and seconds become "00" and values above 59 "00".
// metin holds blanks (not mask characters) where nothing was typed.
QString SaatNormallestir(const QString& metin, QChar ayirac, bool saniyeli);

// The time a text holds: hours at positions 1-2, minutes 4-5, seconds 7-8,
// each 0 when unreadable. Blank hours give an invalid QTime (no time).
QTime SaatOku(const QString& metin);

class TOvTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TOvTimeEdit(QWidget* ebeveyn = nullptr);

    QChar timeSeperator() const { return ayirac_; }
    void setTimeSeperator(QChar ayirac);
    QChar maskChar() const { return maskeKarakteri_; }
    void setMaskChar(QChar karakter);
    TOvTimeFormat timeFormat() const { return bicim_; }
    void setTimeFormat(TOvTimeFormat bicim);

    // The text with blanks where nothing was typed (never the mask character).
    QString saatMetni() const;
    // The time; invalid when the edit holds no time.
    QTime time() const { return SaatOku(saatMetni()); }
    bool saatVar() const { return time().isValid(); }
    // Writes two-digit parts; an invalid time writes blanks.
    void setTime(const QTime& saat);
    // Completes the parts as leaving the edit does.
    void normallestir();

signals:
    // After the parts were completed on leaving the edit.
    void saatBirakildi();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;

private:
    void maskeKur();

    QChar ayirac_ = QLatin1Char(':');
    QChar maskeKarakteri_ = QLatin1Char('_');
    TOvTimeFormat bicim_ = TOvTimeFormat::OtfSSDD;
};

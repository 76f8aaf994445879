#pragma once
// What a date edit (QDateEdit, a QDateTimeEdit, or a QTimeEdit) does for a
// Turkish user, attached to the edit itself so that every date and time field
// of the program behaves alike, whichever window or form made it:
//
// - it can be empty: the edit holds its least value and shows nothing (its
//   special value text is a blank). A time edit holding midnight on purpose
//   drops the blank, so 00:00 is a time like any other;
// - the user types the date freely, as TarihMetniOku reads it ("13122026",
//   "13.12.2026", "1.3.26"; a date-time edit takes a time after a blank; a
//   time edit takes "14:30", "14.30", "1430", "9"); the text is taken when the
//   user leaves the field, presses Enter or a window key (F2, Alt+F2...), or
//   when the owner asks (yaz); until then the edit keeps exactly what was
//   typed;
// - deleting the whole text empties it;
// - Up, Down, PgUp, PgDn and the wheel step from today when it is empty, the
//   calendar opens on today's month (choosing nothing until a day is clicked);
// - a text that is not a date is refused with a message; the text stays for
//   the user to correct.
//
// A value the user gives it (typed and taken, stepped, chosen in the calendar,
// emptied) changes the edit's dateTime (dateTimeChanged) as the edit's own
// controls do; emptying sets the least date.

#include <QDateTime>
#include <QObject>
#include <QPointer>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;
class QWidget;

class TarihKutusu : public QObject {
    Q_OBJECT
public:
    // Attaches to the edit once (a second call returns the first one);
    // nullptr for an edit that shows neither a date nor a time.
    static TarihKutusu* kur(QDateTimeEdit* edit);
    static TarihKutusu* bul(const QDateTimeEdit* edit);
    // Attaches to every date edit below kok that has none yet.
    static void hepsineKur(QWidget& kok);
    // From now on every date edit of the application gets one as it is first
    // shown, whichever form made it.
    static void uygulamayaKur();
    // Takes what was typed into every date edit below kok (a window's filter
    // button does it before it reads the dates); a text that is not a date is
    // reported and left in its edit. False when one was refused.
    static bool bekleyenleriYaz(QWidget& kok);

    QDateTimeEdit* edit() const { return edit_; }

    bool bos() const;
    // The date (and time) shown; invalid when empty. Typed text not yet taken
    // does not count.
    QDateTime deger() const;
    QDate tarih() const { return deger().date(); }
    void setDeger(const QDateTime& deger);  // an invalid value empties
    void setTarih(const QDate& tarih);
    // A time edit's time; invalid when empty.
    QTime saat() const { return deger().time(); }
    void setSaat(const QTime& saat);
    void bosalt();

    // True while the edit holds typed text not yet taken.
    bool bekliyor() const { return bekliyor_; }
    // Takes the typed text: a date, or empty for no text. Throws
    // VeriSetiHatasi (the text stays) when it is not a date.
    void yaz();

signals:
    // The user typed into the edit (the text is not taken yet).
    void yaziliyor();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    explicit TarihKutusu(QDateTimeEdit* edit);

    bool tusBasildi(QKeyEvent* tus);
    bool adimla();
    // Takes the text quietly when it is a date or empty; a text that is not
    // a date is reported when raporla is set. False when refused.
    bool yazDene(bool raporla);
    void bosGoster();
    void degerAta(const QDateTime& deger);
    void bosDegistiyseBildir(bool oncekiBos);

    QDateTimeEdit* edit_;
    // True for an edit that shows a time and no date: its least value
    // (midnight) is a time, so its empty state is the blank special text.
    bool yalnizSaat() const { return saatli_ && !tarihli_; }

    QPointer<QLineEdit> satir_;
    bool tarihli_ = false;
    bool saatli_ = false;
    bool bekliyor_ = false;
    bool atiyor_ = false;  // the box itself is changing the edit
};

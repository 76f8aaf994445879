#include "platform/binders/TarihKutusu.h"

#include "platform/dataset/Exceptions.h"
#include "platform/text/TarihMetni.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QMouseEvent>

namespace {

const char* const KutuOzelligi = "_kv_tarihKutusu";

bool tarihVeyaSaatGosterir(const QDateTimeEdit* edit)
{
    return edit &&
           (edit->displayedSections() & (QDateTimeEdit::DateSections_Mask | QDateTimeEdit::TimeSections_Mask));
}

const QString BosMetin = QStringLiteral(" ");

// Characters a date or a time is typed with; anything else is dropped.
bool tarihHarfi(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'/' || c == u'-' || c == u':' || c == u' ';
}

// Keys the line edit handles itself: the edit's own section jumps would
// move the cursor away from what the user is typing.
bool satirTusu(const QKeyEvent* t)
{
    switch (t->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    return t->matches(QKeySequence::SelectAll) || t->matches(QKeySequence::Copy) ||
           t->matches(QKeySequence::Paste) || t->matches(QKeySequence::Cut) || t->matches(QKeySequence::Undo) ||
           t->matches(QKeySequence::Redo);
}

// A window key (F-keys, Ctrl/Alt combinations that are not editing keys):
// the window's action reads the date, so the typed text is taken first.
bool pencereTusu(const QKeyEvent* t)
{
    if (satirTusu(t))
        return false;
    if (t->key() >= Qt::Key_F1 && t->key() <= Qt::Key_F35)
        return true;
    return t->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
}

// Attaches a box to each date edit as it is polished (before it is first shown).
class UygulamaKurucusu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::Polish)
            if (auto* e = qobject_cast<QDateTimeEdit*>(nesne))
                TarihKutusu::kur(e);
        return false;
    }
};

}  // namespace

void TarihKutusu::uygulamayaKur()
{
    QCoreApplication* uygulama = QCoreApplication::instance();
    const QString ad = QStringLiteral("TarihKutusuKurucusu");
    if (!uygulama || uygulama->findChild<QObject*>(ad, Qt::FindDirectChildrenOnly))
        return;
    auto* kurucu = new UygulamaKurucusu(uygulama);
    kurucu->setObjectName(ad);
    uygulama->installEventFilter(kurucu);
}

TarihKutusu* TarihKutusu::bul(const QDateTimeEdit* edit)
{
    return edit ? edit->property(KutuOzelligi).value<TarihKutusu*>() : nullptr;
}

TarihKutusu* TarihKutusu::kur(QDateTimeEdit* edit)
{
    if (!tarihVeyaSaatGosterir(edit))
        return nullptr;
    if (TarihKutusu* k = bul(edit))
        return k;
    return new TarihKutusu(edit);
}

void TarihKutusu::hepsineKur(QWidget& kok)
{
    for (QDateTimeEdit* e : kok.findChildren<QDateTimeEdit*>())
        kur(e);
}

bool TarihKutusu::bekleyenleriYaz(QWidget& kok)
{
    for (QDateTimeEdit* e : kok.findChildren<QDateTimeEdit*>())
        if (TarihKutusu* k = bul(e); k && k->bekliyor()) {
            try {
                k->yaz();
            } catch (...) {
                arayuzHatasiBildir(std::current_exception());
                e->setFocus();
                return false;
            }
        }
    return true;
}

TarihKutusu::TarihKutusu(QDateTimeEdit* edit) : QObject(edit), edit_(edit)
{
    setObjectName(QStringLiteral("TarihKutusu"));
    edit->setProperty(KutuOzelligi, QVariant::fromValue(this));
    tarihli_ = edit->displayedSections() & QDateTimeEdit::DateSections_Mask;
    saatli_ = edit->displayedSections() & QDateTimeEdit::TimeSections_Mask;
    // Day first, as the user types it, when the form left the locale's order;
    // a time in 24 hours.
    if (tarihli_ && !edit->displayFormat().startsWith(u'd'))
        edit->setDisplayFormat(saatli_ ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy"));
    else if (!tarihli_ && !edit->displayFormat().startsWith(u'H'))
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    if (edit->specialValueText().isEmpty())
        edit->setSpecialValueText(BosMetin);
    // The edit's own reading of its text would refuse or cut what the user
    // types ("13122026", "1.3.26"); the text is read here when taken.
    edit->setKeyboardTracking(false);
    satir_ = edit->findChild<QLineEdit*>();
    if (satir_) {
        satir_->setValidator(nullptr);
        connect(satir_, &QLineEdit::textEdited, this, [this] {
            bekliyor_ = true;
            emit yaziliyor();
        });
    }
    // Any value the edit takes replaces the typed text. A time edit stepped
    // down to midnight by its own arrows holds a time, not the empty state.
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        bekliyor_ = false;
        if (!atiyor_ && yalnizSaat() && edit_->time() <= edit_->minimumTime())
            edit_->setSpecialValueText(QString());
    });
    edit->installEventFilter(this);
    if (edit->calendarPopup())
        if (QCalendarWidget* takvim = edit->calendarWidget())
            takvim->installEventFilter(this);
}

bool TarihKutusu::bos() const
{
    if (yalnizSaat())
        return edit_->time() <= edit_->minimumTime() && !edit_->specialValueText().isEmpty();
    return edit_->dateTime() <= edit_->minimumDateTime();
}

QDateTime TarihKutusu::deger() const { return bos() ? QDateTime() : edit_->dateTime(); }

void TarihKutusu::setDeger(const QDateTime& deger)
{
    if (!deger.isValid() || (!yalnizSaat() && deger <= edit_->minimumDateTime()))
        bosGoster();
    else if (yalnizSaat())
        degerAta(QDateTime(edit_->date(), deger.time()));
    else
        edit_->setDateTime(deger);
    bekliyor_ = false;
}

void TarihKutusu::setSaat(const QTime& saat)
{
    setDeger(saat.isValid() ? QDateTime(edit_->date(), saat) : QDateTime());
}

void TarihKutusu::setTarih(const QDate& tarih)
{
    setDeger(tarih.isValid() ? QDateTime(tarih, saatli_ ? edit_->time() : QTime(0, 0)) : QDateTime());
}

void TarihKutusu::bosalt() { setDeger({}); }

void TarihKutusu::bosGoster()
{
    const bool oncekiBos = bos();
    atiyor_ = true;
    if (yalnizSaat())
        edit_->setSpecialValueText(BosMetin);
    edit_->setDateTime(edit_->minimumDateTime());
    atiyor_ = false;
    bosDegistiyseBildir(oncekiBos);
    // Already empty: the edit still shows the typed text.
    if (satir_ && satir_->text() != edit_->specialValueText())
        satir_->setText(edit_->specialValueText());
}

void TarihKutusu::degerAta(const QDateTime& deger)
{
    const bool oncekiBos = bos();
    atiyor_ = true;
    // Midnight given to a time edit is shown as 00:00, not as empty.
    if (yalnizSaat())
        edit_->setSpecialValueText(deger.time() <= edit_->minimumTime() ? QString() : BosMetin);
    edit_->setDateTime(deger);
    atiyor_ = false;
    bekliyor_ = false;
    bosDegistiyseBildir(oncekiBos);
}

void TarihKutusu::bosDegistiyseBildir(bool oncekiBos)
{
    // A time edit between empty and midnight holds the same value: only its
    // blank changed, and the edit says nothing of it. Those who follow the
    // edit's value hear it as a change all the same.
    if (yalnizSaat() && bos() != oncekiBos) {
        atiyor_ = true;
        emit edit_->dateTimeChanged(edit_->dateTime());
        atiyor_ = false;
    }
}

void TarihKutusu::yaz()
{
    if (!bekliyor_ || !satir_)
        return;
    const QString metin = satir_->text();
    const TarihOkumasi o = yalnizSaat() ? SaatMetniOku(metin)
                           : saatli_    ? TarihSaatMetniOku(metin)
                                        : TarihMetniOku(metin);
    if (o.bos()) {
        bosGoster();
        bekliyor_ = false;
        return;
    }
    if (yalnizSaat()) {
        if (!o.gecerli())
            throw VeriSetiHatasi(GecersizSaatMesaji(metin));
        degerAta(QDateTime(edit_->date(), o.saat));
        return;
    }
    QDateTime yeni;
    if (o.gecerli())
        yeni = QDateTime(o.tarih, saatli_ ? (o.saat.isValid() ? o.saat : QTime(0, 0)) : edit_->time());
    // The least date stands for "empty": a date at or before it cannot be kept.
    if (!yeni.isValid() || yeni <= edit_->minimumDateTime() || yeni > edit_->maximumDateTime())
        throw VeriSetiHatasi(GecersizTarihMesaji(metin, saatli_));
    degerAta(yeni);
}

bool TarihKutusu::yazDene(bool raporla)
{
    try {
        yaz();
        return true;
    } catch (...) {
        if (raporla) {
            // Reported once the focus has settled; the user is brought back
            // to the text to correct it.
            QTimer::singleShot(0, this, [this, hata = std::current_exception()] {
                arayuzHatasiBildir(hata);
                edit_->setFocus();
                if (satir_)
                    satir_->selectAll();
            });
        }
        return false;
    }
}

bool TarihKutusu::adimla()
{
    if (edit_->isReadOnly())
        return false;
    if (bekliyor_) {
        // Step from what was typed; a text that is not a date stays.
        if (!yazDene(true))
            return true;
        if (!bos())
            return false;  // the edit steps the section under the cursor
    }
    if (!bos())
        return false;
    const QTime simdi = QTime::currentTime();
    const QTime dakika = saatli_ ? QTime(simdi.hour(), simdi.minute()) : QTime(0, 0);
    // A time edit keeps its own (fixed) date.
    degerAta(QDateTime(tarihli_ ? QDate::currentDate() : edit_->date(), dakika));
    return true;
}

bool TarihKutusu::tusBasildi(QKeyEvent* t)
{
    switch (t->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return adimla();
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        return adimla();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here; Enter then goes on (a card moves to the next field).
        return !yazDene(true);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab leaves the field (the edit itself would walk its day, month
        // and year), once the text is taken.
        if (t->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (!yazDene(true))
            return true;
        if (QWidget* ust = edit_->parentWidget()) {
            QCoreApplication::sendEvent(ust, t);
            return true;
        }
        return false;
    default:
        break;
    }
    if (!satir_ || edit_->isReadOnly())
        return false;
    if (satirTusu(t)) {
        QCoreApplication::sendEvent(satir_, t);
        return true;
    }
    const QString yazi = t->text();
    if (yazi.isEmpty() || !yazi.at(0).isPrint() || (t->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (!tarihHarfi(yazi.at(0)))
        return true;  // dropped
    // The blank that shows "empty" is not part of what the user types.
    if (bos() && !bekliyor_ && satir_->text() == edit_->specialValueText())
        satir_->clear();
    QCoreApplication::sendEvent(satir_, t);
    return true;
}

bool TarihKutusu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne != edit_) {
        // The calendar of an empty edit opens on this month.
        if (olay->type() == QEvent::Show && bos()) {
            const QDate bugun = QDate::currentDate();
            static_cast<QCalendarWidget*>(nesne)->setCurrentPage(bugun.year(), bugun.month());
        }
        return false;
    }
    switch (olay->type()) {
    case QEvent::KeyPress:
        return tusBasildi(static_cast<QKeyEvent*>(olay));
    case QEvent::ShortcutOverride:
        if (bekliyor_ && pencereTusu(static_cast<QKeyEvent*>(olay)))
            yazDene(false);  // the window's action meets a text that is not a date
        return false;
    case QEvent::Wheel:
        // An empty date steps from today, and only while the user is in it:
        // scrolling past a field does not fill it.
        if (bos() && !bekliyor_)
            return edit_->hasFocus() ? adimla() : true;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The spin arrows of an empty edit without a calendar.
        if (!edit_->calendarPopup() && bos() && satir_ &&
            static_cast<QMouseEvent*>(olay)->position().x() > satir_->geometry().right())
            return adimla();
        return false;
    case QEvent::FocusOut: {
        if (!bekliyor_)
            return false;
        const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
        // A message box or the calendar took the focus for a moment: the user
        // has not left the field.
        const bool gecici = neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason;
        if (!gecici && yazDene(true))
            return false;
        // The edit itself would put its last value back over the typed text.
        if (satir_)
            QCoreApplication::sendEvent(satir_, olay);
        return true;
    }
    default:
        return false;
    }
}

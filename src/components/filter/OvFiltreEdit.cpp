/*
 * Implements the filter inputs (a line edit, an editable combo box, a radio group, a date edit and
 * a time edit), each turning its state into one " AND ..." condition or an empty text. Every
 * GetFilterCode first drops out when its filter group differs from the one asked for, and where it
 * takes a column it prefers the caller's over F_FieldName. Text inputs hand their settings to
 * MetinKosulu, fixed-condition inputs return a line from their lists, and the date edit folds in
 * the time of a tied time edit, which then stays silent itself.
 */
#include "components/filter/OvFiltreEdit.h"

#include "platform/binders/TarihKutusu.h"

#include "components/edits/SatirsizYapistir.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The date the empty date edit rests on; it is shown as a blank.
const QDate BosTarih(1900, 1, 1);

// The settings edits and combo boxes share; a column override wins over F_FieldName.
template <class Girdi>
MetinKosulAyari kosulAyari(const Girdi& g, const QString& kolon)
{
    MetinKosulAyari ayar;
    ayar.kolon = kolon.isEmpty() ? g.F_FieldName : kolon;
    ayar.ayirac = g.F_Ayirac;
    ayar.collate = g.collate();
    ayar.filtreTipi = g.F_FilterType;
    ayar.upperTipi = g.F_UpperType;
    ayar.genislik = g.F_Genislik;
    return ayar;
}

// Groups compare as exact strings, so an input with no group answers only a request for no group,
// and "A" does not match "a".
bool grupUymaz(const QString& kendi, const QString& istenen) { return kendi != istenen; }

// The null tests need no entered value, so the date and time inputs return them before looking at
// their date or time.
QString dateNullKosulu(const QString& kolon, TDateFilterType tip)
{
    if (tip == TDateFilterType::dftIsNull)
        return QStringLiteral(" AND ") + kolon + QStringLiteral(" IS NULL");
    if (tip == TDateFilterType::dftIsNotNull)
        return QStringLiteral(" AND ") + kolon + QStringLiteral(" IS NOT NULL");
    return {};
}

}  // namespace

// ---- TOvFiltreEdit ------------------------------------------------------------------

TOvFiltreEdit::TOvFiltreEdit(QWidget* ebeveyn) : QLineEdit(ebeveyn)
{
    new SatirsizYapistirici(this);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& metin) {
        // The self check keeps an edit synced to itself from setting its own text; the QPointer
        // drops a destroyed target.
        if (syncEdit_ && syncEdit_ != this)
            syncEdit_->setText(metin);
    });
}

QString TOvFiltreEdit::GetFilterCode(const QString& kolon, const QString& grup) const
{
    if (grupUymaz(F_FiltreGrubu, grup))
        return {};
    // The template is used only while both it and the text are non-empty, and it ignores the kolon
    // override; an empty edit falls through to MetinKosulu even when F_SQLCode is set.
    if (!F_SQLCode.trimmed().isEmpty() && !text().trimmed().isEmpty())
        return SablonKosulu(F_SQLCode, text(), collate());
    MetinKosulAyari ayar = kosulAyari(*this, kolon);
    ayar.alanTipi = F_FieldType;
    return MetinKosulu(ayar, text());
}

void TOvFiltreEdit::keyPressEvent(QKeyEvent* olay)
{
    // In a number field a single printable character typed without Ctrl or Alt passes only if it
    // is a digit: "5" goes through, while "a" or "-" is ignored and passed on to the parent. Paste
    // and keys without printable text still reach the edit.
    if (F_FieldType == TFieldType::ftInteger && !olay->matches(QKeySequence::Paste)) {
        const QString t = olay->text();
        const bool karakter = t.size() == 1 && t[0].isPrint() &&
                              !(olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (karakter && (t[0] < QLatin1Char('0') || t[0] > QLatin1Char('9'))) {
            olay->ignore();
            return;
        }
    }
    QLineEdit::keyPressEvent(olay);
}

// ---- TOvFiltreComboBox --------------------------------------------------------------

TOvFiltreComboBox::TOvFiltreComboBox(QWidget* ebeveyn) : QComboBox(ebeveyn)
{
    setEditable(true);
    // NoInsert keeps typed text from becoming an item, so Values stays parallel to the items.
    setInsertPolicy(QComboBox::NoInsert);
    new SatirsizYapistirici(lineEdit());
}

QString TOvFiltreComboBox::GetFilterCode(const QString& kolon, const QString& grup) const
{
    if (grupUymaz(F_FiltreGrubu, grup))
        return {};
    if (F_SQLCode) {
        const int sira = currentIndex();
        // With F_SQLCode the typed text is not read; an index outside Values or a blank line there
        // gives no condition.
        if (sira < 0 || sira >= Values.size() || Values[sira].trimmed().isEmpty())
            return {};
        return QStringLiteral(" AND ") + Values[sira];
    }
    return MetinKosulu(kosulAyari(*this, kolon), currentText());  // always text values
}

// ---- TOvFiltreRadioGroup ------------------------------------------------------------

TOvFiltreRadioGroup::TOvFiltreRadioGroup(QWidget* ebeveyn) : QGroupBox(ebeveyn), grup_(new QButtonGroup(this))
{
    new QVBoxLayout(this);
}

void TOvFiltreRadioGroup::setItems(const QStringList& ogeler)
{
    // Old buttons are removed and deleted first. New ids equal positions, so checkedId is the item
    // index, and the new group has nothing checked.
    for (QAbstractButton* d : grup_->buttons()) {
        grup_->removeButton(d);
        delete d;
    }
    for (int i = 0; i < ogeler.size(); ++i) {
        auto* d = new QRadioButton(ogeler[i], this);
        grup_->addButton(d, i);
        layout()->addWidget(d);
    }
}

QStringList TOvFiltreRadioGroup::items() const
{
    QStringList ogeler;
    for (QAbstractButton* d : grup_->buttons())
        ogeler << d->text();
    return ogeler;
}

int TOvFiltreRadioGroup::itemIndex() const { return grup_->checkedId(); }

void TOvFiltreRadioGroup::setItemIndex(int sira)
{
    // button(sira) is null for -1 and for any index past the items, and both clear the choice.
    if (QAbstractButton* d = grup_->button(sira)) {
        d->setChecked(true);
        return;
    }
    // No item: nothing is chosen (an exclusive group keeps its choice otherwise).
    if (QAbstractButton* secili = grup_->checkedButton()) {
        grup_->setExclusive(false);
        secili->setChecked(false);
        grup_->setExclusive(true);
    }
}

QString TOvFiltreRadioGroup::GetFilterCode(const QString& grup) const
{
    if (grupUymaz(F_FiltreGrubu, grup))
        return {};
    const int sira = itemIndex();
    // Example: F_SQLValues {"", "DURUM=1"} with item 1 chosen gives " AND DURUM=1"; item 0, no
    // choice or an item past the list gives nothing.
    if (sira < 0 || sira >= F_SQLValues.size() || F_SQLValues[sira].trimmed().isEmpty())
        return {};
    return QStringLiteral(" AND ") + F_SQLValues[sira];
}

// ---- TOvFiltreDateEdit --------------------------------------------------------------

TOvFiltreDateEdit::TOvFiltreDateEdit(QWidget* ebeveyn) : QDateEdit(ebeveyn)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The minimum date, shown as the blank special text, stands for empty; bosalt then starts the
    // edit empty.
    setMinimumDate(BosTarih);
    setSpecialValueText(QStringLiteral(" "));
    // Typed dates, emptying, stepping and the calendar from today: the
    // program's date edit.
    kutu_ = TarihKutusu::kur(this);
    bosalt();
}

void TOvFiltreDateEdit::setF_OvFltTimeEdit(TOvFiltreTimeEdit* edit)
{
    // The old time edit is untied only if it still points here, so one already tied to another
    // date edit keeps that link.
    if (timeEdit_ && timeEdit_->dateEdit_ == this)
        timeEdit_->dateEdit_ = nullptr;
    timeEdit_ = edit;
    if (edit)
        edit->dateEdit_ = this;
}

QDate TOvFiltreDateEdit::tarih() const { return kutu_->tarih(); }

void TOvFiltreDateEdit::setTarih(const QDate& tarih) { kutu_->setTarih(tarih); }

QString TOvFiltreDateEdit::GetFilterCode(const QString& kolon, const QString& saatKolonu, const QString& grup) const
{
    const QString k = kolon.isEmpty() ? F_FieldName : kolon;
    // A blank column, from neither the override nor F_FieldName, gives no condition.
    if (grupUymaz(F_FiltreGrubu, grup) || k.trimmed().isEmpty())
        return {};
    if (F_FilterType == TDateFilterType::dftIsNull || F_FilterType == TDateFilterType::dftIsNotNull)
        return dateNullKosulu(k, F_FilterType);
    const QDate t = tarih();
    // An empty edit gives an invalid date and no condition.
    if (!t.isValid())
        return {};
    const QString op = TarihOperatoru(F_FilterType);
    // Date and time are compared together only when the time edit holds a time and a time column
    // is known, with the saatKolonu override winning over the time edit's F_FieldName; otherwise
    // the condition is on the date column alone.
    if (timeEdit_ && timeEdit_->saatVar() &&
        !(timeEdit_->F_FieldName.trimmed().isEmpty() && saatKolonu.trimmed().isEmpty())) {
        const QString sk = saatKolonu.isEmpty() ? timeEdit_->F_FieldName : saatKolonu;
        return QStringLiteral(" AND CAST(%1 || ' ' || %2 AS TIMESTAMP)").arg(k, sk) + op + QLatin1Char('\'') +
               SqlTarihi(t) + QLatin1Char(' ') + SqlSaati(timeEdit_->time()) + QLatin1Char('\'');
    }
    return QStringLiteral(" AND ") + k + op + QLatin1Char('\'') + SqlTarihi(t) + QLatin1Char('\'');
}

// ---- TOvFiltreTimeEdit --------------------------------------------------------------

TOvFiltreTimeEdit::TOvFiltreTimeEdit(QWidget* ebeveyn) : TOvTimeEdit(ebeveyn) {}

QString TOvFiltreTimeEdit::GetFilterCode(const QString& kolon, const QString& grup) const
{
    const QString k = kolon.isEmpty() ? F_FieldName : kolon;
    // A time edit tied to a date edit always answers empty, because the date edit's condition
    // already carries its time.
    if (dateEdit_ || grupUymaz(F_FiltreGrubu, grup) || k.trimmed().isEmpty())
        return {};
    if (F_FilterType == TDateFilterType::dftIsNull || F_FilterType == TDateFilterType::dftIsNotNull)
        return dateNullKosulu(k, F_FilterType);
    // Without a time (saatVar false) there is nothing to compare.
    if (!saatVar())
        return {};
    return QStringLiteral(" AND ") + k + TarihOperatoru(F_FilterType) + QLatin1Char('\'') + SqlSaati(time()) +
           QLatin1Char('\'');
}

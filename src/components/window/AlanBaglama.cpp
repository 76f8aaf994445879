/*
 * Binds the widgets named in a table to dataset fields. Each widget is found by object name under
 * the root, and its class picks the binder. Kinds that are not editable are made read-only or
 * disabled and lose focus, and memo and combo text is cut to the field's width. A missing widget
 * or an unserved widget class throws std::logic_error.
 */
#include "components/window/AlanBaglama.h"

#include "platform/binders/Binders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimeEdit>

#include <stdexcept>

namespace {

// Cuts text typed or pasted beyond the field's width: a memo has no
// maximum length of its own, and a combo's field may be narrower than its list.
template <class W, class Oku, class Yaz>
void genislikSiniri(W* w, DatasetBase& ds, const QString& alan, Oku oku, Yaz yaz)
{
    // The dataset is held through a QPointer, so a dataset deleted before the widget gives width 0
    // and no cutting. The width is looked up on every change, so a dataset opened later is taken
    // into account.
    QObject::connect(w, &W::textChanged, w, [w, v = QPointer<DatasetBase>(&ds), alan, oku, yaz] {
        const int en = v ? AlanGenisligi(*v, alan) : 0;
        const QString metin = oku(w);
        // With width 10, a paste of 14 characters keeps the first 10. Writing the text fires
        // textChanged again, and that second round finds the text within the width and stops.
        if (en > 0 && metin.size() > en)
            yaz(w, metin.left(en));
    });
}

FieldBinder* bagla(QWidget* w, DatasetBase& ds, const QString& alan, AlanTuru tur)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        auto* b = new LineEditBinder(ds, alan, e);
        if (tur != AlanTuru::Duzenlenir)
            e->setReadOnly(true);
        return b;
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        genislikSiniri(
            m, ds, alan, [](QPlainTextEdit* p) { return p->toPlainText(); },
            [](QPlainTextEdit* p, const QString& t) {
                p->setPlainText(t);
                // Replacing the text moves the cursor to the start, so it is put back at the end,
                // where typing continues.
                p->moveCursor(QTextCursor::End);
            });
        if (tur != AlanTuru::Duzenlenir)
            m->setReadOnly(true);
        return new PlainTextEditBinder(ds, alan, m);
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (QLineEdit* le = c->lineEdit())
            genislikSiniri(
                le, ds, alan, [](QLineEdit* l) { return l->text(); },
                [](QLineEdit* l, const QString& t) { l->setText(t); });
        if (tur != AlanTuru::Duzenlenir)
            c->setEnabled(false);
        return new ComboBoxBinder(ds, alan, c);
    }
    if (auto* k = qobject_cast<QCheckBox*>(w)) {
        if (tur != AlanTuru::Duzenlenir)
            k->setEnabled(false);
        return new CheckBoxBinder(ds, alan, k);
    }
    // This branch is tested after the other kinds, and the narrower classes are checked first,
    // because QDateEdit and QTimeEdit derive from QDateTimeEdit.
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        if (tur != AlanTuru::Duzenlenir)
            d->setReadOnly(true);
        if (auto* t = qobject_cast<QDateEdit*>(d))
            return new DateEditBinder(ds, alan, t);
        if (auto* s = qobject_cast<QTimeEdit*>(d))
            return new TimeEditBinder(ds, alan, s);
        return new DateTimeEditBinder(ds, alan, d);
    }
    throw std::logic_error("no binder for widget " + w->objectName().toStdString() + " (" +
                           w->metaObject()->className() + ")");
}

}  // namespace

int AlanGenisligi(const DatasetBase& ds, const QString& alan)
{
    if (!ds.isOpen())
        return 0;
    const Field* f = ds.findField(alan);
    // Other field types and unknown names give 0, which genislikSiniri takes as no limit.
    return f && (f->type() == FieldType::String || f->type() == FieldType::Memo) ? f->size() : 0;
}

QList<FieldBinder*> AlanlariBagla(QWidget& kok, DatasetBase& ds, std::initializer_list<AlanBagi> tablo)
{
    QList<FieldBinder*> baglar;
    for (const AlanBagi& b : tablo) {
        auto* w = kok.findChild<QWidget*>(QLatin1String(b.widget));
        if (!w)
            throw std::logic_error(std::string("no widget named ") + b.widget + " in " +
                                   kok.objectName().toStdString());
        baglar << bagla(w, ds, QLatin1String(b.alan), b.tur);
        // Fields that are not editable leave the Tab order, so focus skips keys and stamps.
        if (b.tur != AlanTuru::Duzenlenir)
            w->setFocusPolicy(Qt::NoFocus);
    }
    return baglar;
}

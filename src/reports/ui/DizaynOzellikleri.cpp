/*
 * Shows a design object's properties as a two-column table whose value cells hold live editors,
 * and converts numbers to and from their text form. goster replaces all rows: a choice row gets a
 * combo box, a button row gets a read-only field with a "..." button that calls ac, and any other
 * row gets a line edit that applies on Enter. Values reach the design only through each row's
 * uygula or ac callbacks. ayarla and ac drive the same callbacks by title, and the event filter
 * moves between rows with the arrow keys.
 */
#include "reports/ui/DizaynOzellikleri.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

QString OzellikSayisi(double v, bool tamsayi)
{
    // Whole numbers are rounded with qRound; other values use the Turkish decimal comma with 4
    // places, so 2.5 becomes "2,5000".
    return tamsayi ? QString::number(qRound(v)) : QLocale(QLocale::Turkish).toString(v, 'f', 4);
}

bool OzellikSayisiOku(const QString& metin, double& v)
{
    bool ok = false;
    const QString m = metin.trimmed();
    // Turkish form is tried first, so "12,5" reads as 12.5; the C locale is used only when that
    // fails. Blank text fails both and returns false.
    v = QLocale(QLocale::Turkish).toDouble(m, &ok);
    if (!ok)
        v = QLocale::c().toDouble(m, &ok);
    return ok;
}

TDizaynOzellikListesi::TDizaynOzellikListesi(QWidget* ebeveyn) : QTableWidget(0, 2, ebeveyn)
{
    setObjectName(QStringLiteral("OzellikListesi"));
    setHorizontalHeaderLabels({QStringLiteral("Ozellik"), QStringLiteral("Deger")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 130);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
}

void TDizaynOzellikListesi::goster(std::vector<DizaynOzelligi> satirlar)
{
    // Remembered so that a refresh keeps the same row current while it still exists.
    const int onceki = currentRow();
    satirlar_ = std::move(satirlar);
    // Clearing to zero first drops every old cell widget before the new rows are built.
    setRowCount(0);
    setRowCount(int(satirlar_.size()));
    for (int i = 0; i < int(satirlar_.size()); ++i) {
        const DizaynOzelligi& o = satirlar_[i];
        setItem(i, 0, new QTableWidgetItem(o.baslik));
        QWidget* d = nullptr;
        switch (o.tur) {
        case DizaynOzelligi::Tur::Secim: {
            auto* c = new QComboBox;
            c->addItems(o.secenekler);
            // A value that is not among the options gives index -1, so the combo shows nothing.
            c->setCurrentIndex(int(o.secenekler.indexOf(o.deger)));
            // activated fires on a user pick, not on the setCurrentIndex above, so filling the
            // list applies nothing. The callbacks capture the row index, and the bounds check
            // guards against a list that has since become shorter.
            connect(c, &QComboBox::activated, this, [this, i, c] {
                if (i < int(satirlar_.size()) && satirlar_[i].uygula)
                    satirlar_[i].uygula(c->currentText());
            });
            d = c;
            break;
        }
        case DizaynOzelligi::Tur::Dugme: {
            auto* w = new QWidget;
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            auto* e = new QLineEdit(o.deger);
            e->setReadOnly(true);
            auto* b = new QToolButton;
            b->setText(QStringLiteral("..."));
            b->setObjectName(QStringLiteral("Ac"));
            l->addWidget(e, 1);
            l->addWidget(b);
            connect(b, &QToolButton::clicked, this, [this, i] {
                if (i < int(satirlar_.size()) && satirlar_[i].ac)
                    satirlar_[i].ac();
            });
            // The inner edit gets the key presses, so it is filtered too; its row is found through
            // its container's "satir" property.
            e->installEventFilter(this);
            d = w;
            break;
        }
        default: {
            auto* e = new QLineEdit(o.deger);
            // Only Enter applies the text; leaving the field without Enter keeps the old value in
            // the design.
            connect(e, &QLineEdit::returnPressed, this, [this, i, e] {
                if (i < int(satirlar_.size()) && satirlar_[i].uygula)
                    satirlar_[i].uygula(e->text());
            });
            d = e;
        }
        }
        // Marks the editor's row for eventFilter.
        d->setProperty("satir", i);
        d->installEventFilter(this);
        setCellWidget(i, 1, d);
    }
    if (onceki >= 0 && onceki < rowCount())
        setCurrentCell(onceki, 1);
}

QStringList TDizaynOzellikListesi::basliklar() const
{
    QStringList s;
    for (const auto& o : satirlar_)
        s << o.baslik;
    return s;
}

int TDizaynOzellikListesi::satir(const QString& baslik) const
{
    for (int i = 0; i < int(satirlar_.size()); ++i)
        if (satirlar_[i].baslik == baslik)
            return i;
    return -1;
}

QString TDizaynOzellikListesi::deger(const QString& baslik) const
{
    const int i = satir(baslik);
    return i < 0 ? QString() : satirlar_[i].deger;
}

QWidget* TDizaynOzellikListesi::duzenleyici(const QString& baslik) const
{
    const int i = satir(baslik);
    return i < 0 ? nullptr : cellWidget(i, 1);
}

bool TDizaynOzellikListesi::ayarla(const QString& baslik, const QString& deger)
{
    const int i = satir(baslik);
    if (i < 0)
        return false;
    // A combo accepts only one of its own options; emitting activated runs uygula as a user pick
    // would. A button row's container matches neither cast, so it returns false.
    if (auto* c = qobject_cast<QComboBox*>(cellWidget(i, 1))) {
        const int n = c->findText(deger);
        if (n < 0)
            return false;
        c->setCurrentIndex(n);
        emit c->activated(n);
        return true;
    }
    if (auto* e = qobject_cast<QLineEdit*>(cellWidget(i, 1))) {
        e->setText(deger);
        emit e->returnPressed();
        return true;
    }
    return false;
}

bool TDizaynOzellikListesi::ac(const QString& baslik)
{
    const int i = satir(baslik);
    if (i < 0 || !satirlar_[i].ac)
        return false;
    satirlar_[i].ac();
    return true;
}

bool TDizaynOzellikListesi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Up and Down move between the rows, also from inside an editor.
    if (olay->type() == QEvent::KeyPress) {
        const auto* t = static_cast<QKeyEvent*>(olay);
        if ((t->key() == Qt::Key_Up || t->key() == Qt::Key_Down) && t->modifiers() == Qt::NoModifier) {
            QObject* o = nesne;
            // Walks up the parents to the widget marked with "satir"; an unmarked widget falls
            // back to currentRow().
            while (o && !o->property("satir").isValid())
                o = o->parent();
            const int simdiki = o ? o->property("satir").toInt() : currentRow();
            // Clamped, so Up on the first row and Down on the last row stay put.
            const int hedef = std::clamp(simdiki + (t->key() == Qt::Key_Up ? -1 : 1), 0, rowCount() - 1);
            setCurrentCell(hedef, 1);
            if (QWidget* d = cellWidget(hedef, 1))
                d->setFocus();
            // The key is consumed, so a combo box does not also change its value on Up or Down.
            return true;
        }
    }
    return QTableWidget::eventFilter(nesne, olay);
}

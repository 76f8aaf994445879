/*
 * Places one of two window-owned editors, a date editor or a check box, over the grid's focused
 * cell and binds it to that cell's field. hucreDegisti chooses the editor from the column's field,
 * makes a new binder only when the editor, dataset or field changed, and colours the editor like
 * the column. yerlestir keeps it over the cell whenever a scroll bar moves or a column is resized.
 * gridTusu passes typed keys from the grid to the editor, and eventFilter passes navigation keys
 * back to the grid. Pick lists are kept per field name and read through the static accessors.
 */
#include "components/grid/GridEditorleri.h"

#include "components/grid/OVRXDBGrid.h"

#include "platform/binders/Binders.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

// The object is the grid's child. Each scroll or column resize only moves the shown editor; it
// does not rebind it.
TOvGridEditorleri::TOvGridEditorleri(TOVRXDBGrid* grid) : QObject(grid), grid_(grid)
{
    auto yeniden = [this] { yerlestir(); };
    connect(grid_->horizontalScrollBar(), &QAbstractSlider::valueChanged, this, yeniden);
    connect(grid_->verticalScrollBar(), &QAbstractSlider::valueChanged, this, yeniden);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, yeniden);
}

void TOvGridEditorleri::setSecimListesi(TOVRXDBGrid& grid, const QString& alanAdi, const QStringList& secenekler)
{
    // An empty list removes the field's entry, so secimListesi then returns an empty list, the
    // same as for a field that never had one.
    if (secenekler.isEmpty())
        grid.editorler_->secimler_.remove(alanAdi);
    else
        grid.editorler_->secimler_.insert(alanAdi, secenekler);
}

QStringList TOvGridEditorleri::secimListesi(const TOVRXDBGrid& grid, const QString& alanAdi)
{
    return grid.editorler_->secimler_.value(alanAdi);
}

QDateEdit* TOvGridEditorleri::tarihEditoru() const { return tarih_; }
QCheckBox* TOvGridEditorleri::onayKutusu() const { return onay_; }
QWidget* TOvGridEditorleri::gosterilen() const { return gosterilen_; }

void TOvGridEditorleri::sahiplen(QWidget* editor)
{
    // The window keeps owning its editor; one without a parent goes into the
    // grid's cell area.
    if (!editor->parentWidget())
        editor->setParent(grid_->viewport());
    // The editor stays hidden until hucreDegisti shows it. The filter goes on the editor and on
    // each child it has now, so keys typed into an inner widget, such as the date editor's text
    // field, also reach eventFilter.
    editor->hide();
    editor->installEventFilter(this);
    for (QWidget* cocuk : editor->findChildren<QWidget*>())
        cocuk->installEventFilter(this);
}

void TOvGridEditorleri::setTarihEditoru(QDateEdit* editor)
{
    // Hiding first deletes the binder of the old editor. The current cell is then checked again,
    // so the new editor can appear at once; a null editor means columns of that kind get none.
    gizle();
    tarih_ = editor;
    if (editor)
        sahiplen(editor);
    hucreDegisti(grid_->currentIndex());
}

void TOvGridEditorleri::setOnayKutusu(QCheckBox* kutu)
{
    gizle();
    onay_ = kutu;
    if (kutu) {
        // The caption is read once, here; onayBasligiGoster splits it later. UniqueConnection
        // keeps a box that is set twice from being connected twice.
        onayBasligi_ = kutu->text();
        sahiplen(kutu);
        connect(kutu, &QCheckBox::toggled, this, &TOvGridEditorleri::onayBasligiGoster, Qt::UniqueConnection);
    }
    hucreDegisti(grid_->currentIndex());
}

TOvGridEditorleri::Tur TOvGridEditorleri::turu(int kolon) const
{
    // Date fields are checked first, so a date field that also carries the check tag gets the date
    // editor. Each kind applies only while its editor is set.
    const Field* f = grid_->kolonAlani(kolon);
    if (!f)
        return Tur::Yok;
    if (f->type() == FieldType::Date)
        return tarih_ ? Tur::Tarih : Tur::Yok;
    if (f->tag() == TOVRXDBGrid::kOnayKutusuEtiketi)
        return onay_ ? Tur::Onay : Tur::Yok;
    return Tur::Yok;
}

QWidget* TOvGridEditorleri::editor(Tur tur) const
{
    switch (tur) {
    case Tur::Tarih:
        return tarih_;
    case Tur::Onay:
        return onay_;
    case Tur::Yok:
        break;
    }
    return nullptr;
}

void TOvGridEditorleri::gizle()
{
    // bagli_ is a QPointer, so after the delete it reads null, and deleting it when already null
    // does nothing.
    delete bagli_;
    if (gosterilen_)
        gosterilen_->hide();
    gosterilen_ = nullptr;
}

void TOvGridEditorleri::hucreDegisti(const QModelIndex& hucre)
{
    const Tur tur = hucre.isValid() ? turu(hucre.column()) : Tur::Yok;
    QWidget* e = editor(tur);
    DatasetBase* ds = grid_->dataSet();
    // An invalid cell gives Tur::Yok and a null editor, so the test stops at !e before
    // isColumnHidden is given that cell's column.
    if (!e || !ds || !ds->isOpen() || ds->isEmpty() || grid_->isColumnHidden(hucre.column())) {
        gizle();
        hucre_ = QModelIndex();
        return;
    }
    const QString alan = grid_->kolon(hucre.column()).alanAdi;
    // Moving to another row of the same column keeps the binder and only moves and recolours the
    // editor.
    const bool ayniBag = gosterilen_ == e && bagli_ && bagli_->dataset() == ds && bagli_->fieldName() == alan;
    if (!ayniBag) {
        gizle();
        if (tur == Tur::Tarih)
            bagli_ = new DateEditBinder(*ds, alan, tarih_);
        else
            bagli_ = new CheckBoxBinder(*ds, alan, onay_);
        // Brings the caption in line with the state the new binder gave the box.
        onayBasligiGoster();
    }
    const TOvGridKolon& k = grid_->kolon(hucre.column());
    QPalette p = e->palette();
    p.setColor(QPalette::Base, RenkQColor(k.renk));
    p.setColor(QPalette::Window, RenkQColor(k.renk));
    p.setColor(QPalette::Text, RenkQColor(k.fontRengi));
    p.setColor(QPalette::WindowText, RenkQColor(k.fontRengi));
    e->setPalette(p);
    e->setAutoFillBackground(true);
    gosterilen_ = e;
    hucre_ = hucre;
    yerlestir();
}

void TOvGridEditorleri::yerlestir()
{
    if (!gosterilen_ || !hucre_.isValid())
        return;
    // visualRect is in viewport coordinates. An editor parented elsewhere is placed through global
    // coordinates, and one whose cell is scrolled out of view is hidden.
    const QRect alan = grid_->visualRect(hucre_);
    if (alan.isEmpty() || !grid_->viewport()->rect().intersects(alan)) {
        gosterilen_->hide();
        return;
    }
    QWidget* ebeveyn = gosterilen_->parentWidget();
    const QPoint sol = ebeveyn == grid_->viewport()
                           ? alan.topLeft()
                           : ebeveyn->mapFromGlobal(grid_->viewport()->mapToGlobal(alan.topLeft()));
    gosterilen_->setGeometry(QRect(sol, alan.size()));
    gosterilen_->show();
    gosterilen_->raise();
}

void TOvGridEditorleri::onayBasligiGoster()
{
    if (!onay_)
        return;
    // For a caption "Evet;Hayır" the box shows "Evet" when checked and "Hayır" when not. A caption
    // without ';' is left as it is.
    const qsizetype ayrac = onayBasligi_.indexOf(QLatin1Char(';'));
    if (ayrac < 0)
        return;
    onay_->setText(onay_->isChecked() ? onayBasligi_.left(ayrac) : onayBasligi_.mid(ayrac + 1));
}

bool TOvGridEditorleri::gridTusu(QKeyEvent* olay)
{
    if (!gosterilen_ || !gosterilen_->isVisible())
        return false;
    const int tus = olay->key();
    // F2 only moves focus. Enter stays with the grid. Printable keys without Ctrl or Alt move
    // focus to the editor and are reported as taken.
    if (tus == Qt::Key_F2 && olay->modifiers() == Qt::NoModifier) {
        gosterilen_->setFocus();
        return true;
    }
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter)
        return false;
    const QString metin = olay->text();
    if (metin.isEmpty() || !metin.at(0).isPrint() || (olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    gosterilen_->setFocus();
    if (gosterilen_ == tarih_) {
        // The key is sent again to the date editor's focused inner widget, so the first typed
        // character is not lost. A space on the check box toggles it through click().
        QKeyEvent kopya(QEvent::KeyPress, tus, olay->modifiers(), metin);
        QCoreApplication::sendEvent(tarih_->focusWidget() ? tarih_->focusWidget() : tarih_.data(), &kopya);
    } else if (gosterilen_ == onay_ && tus == Qt::Key_Space) {
        onay_->click();
    }
    return true;
}

void TOvGridEditorleri::gridDon() { grid_->setFocus(); }

bool TOvGridEditorleri::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress || !gosterilen_)
        return false;
    auto* w = qobject_cast<QWidget*>(nesne);
    // Only key presses in the shown editor or in one of its descendants are handled; all other
    // events pass on.
    if (!w || (w != gosterilen_ && !gosterilen_->isAncestorOf(w)))
        return false;
    auto* tus = static_cast<QKeyEvent*>(olay);
    switch (tus->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        gridDon();
        // Focus goes back to the grid and the arrow is sent to it again, so the grid moves rows as
        // if the arrow had been pressed there.
        QKeyEvent hareket(QEvent::KeyPress, tus->key(), Qt::NoModifier);
        QCoreApplication::sendEvent(grid_, &hareket);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: {
        // The cell is copied before focus moves. The step then moves to the next visible column of
        // the same row. Example: editor in column 1, column 2 hidden, 5 columns: k goes 2→3 and
        // the current cell becomes (row, 3). From the last column, focus only returns to the grid.
        const QModelIndex h = hucre_;
        gridDon();
        if (h.isValid()) {
            int k = h.column() + 1;
            while (k < grid_->kolonSayisi() && grid_->isColumnHidden(k))
                ++k;
            if (k < grid_->kolonSayisi())
                grid_->setCurrentIndex(grid_->model()->index(h.row(), k));
        }
        return true;
    }
    default:
        return false;
    }
}

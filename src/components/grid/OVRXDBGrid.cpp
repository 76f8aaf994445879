/*
 * A QTableView over a dataset: TOvGridModeli wraps the dataset's table model and takes captions,
 * header looks, alignment and editability from the grid's column list, while HucreCizici paints
 * and edits cells from hucreParametreleri and each column's button style. The list kolonlar_ is
 * the source of truth; changes go through kolonlariGoster, which pushes field names to the model
 * and order, visibility and widths to the header unless a beginUpdate lock is held. Fixed columns
 * are a second QTableView laid over the left edge, sharing model, selection and vertical scroll.
 * The current row follows the dataset's record and the dataset follows the current row.
 */
#include "components/grid/OVRXDBGrid.h"

#include "components/grid/GridEditorleri.h"
#include "components/window/OvDurumCubugu.h"

#include "platform/dataset/DatasetTableModel.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QMenu>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

// The dataset's table model with the grid's captions, title looks, alignment
// and read-only columns.
class TOvGridModeli : public DatasetTableModel {
public:
    // Starts with an empty column list; kolonlariGoster sets the grid's field names later.
    TOvGridModeli(DatasetBase* veriSeti, TOVRXDBGrid* grid) : DatasetTableModel(veriSeti, {}, grid), grid_(grid) {}

    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override
    {
        // Vertical headers and sections past the grid's columns fall back to the dataset model.
        if (yon != Qt::Horizontal || bolum < 0 || bolum >= grid_->kolonSayisi())
            return DatasetTableModel::headerData(bolum, yon, rol);
        const TOvGridKolon& k = grid_->kolon(bolum);
        switch (rol) {
        case Qt::DisplayRole:
            return grid_->kolonBasligi(bolum);
        case Qt::FontRole:
            return k.baslikFontu;
        case Qt::ForegroundRole:
            return RenkQColor(k.baslikFontRengi);
        case Qt::BackgroundRole:
            // clBtnFace returns no brush, so the style draws its own header face.
            return k.baslikRengi == Renk::clBtnFace ? QVariant() : QVariant(RenkQColor(k.baslikRengi));
        default:
            return DatasetTableModel::headerData(bolum, yon, rol);
        }
    }

    QVariant data(const QModelIndex& index, int rol) const override
    {
        // Alignment comes from the column setting or, for Alan, from whether the field is numeric;
        // vertical centring is always added.
        if (rol == Qt::TextAlignmentRole && index.column() < grid_->kolonSayisi())
            return QVariant::fromValue(grid_->kolonHizasi(index.column()) | Qt::AlignVCenter);
        return DatasetTableModel::data(index, rol);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = DatasetTableModel::flags(index);
        // Grid-wide read-only or the column's saltOkunur removes editability on top of the dataset
        // model's flags.
        if (grid_->readOnly() || (index.column() < grid_->kolonSayisi() && grid_->kolon(index.column()).saltOkunur))
            f &= ~Qt::ItemIsEditable;
        return f;
    }

private:
    TOVRXDBGrid* grid_;
};

namespace {

// Declared ahead because createEditor below uses it before its definition.
QIcon elipsResmi();

// Draws every cell with the column's looks after the window had its say.
class HucreCizici : public QStyledItemDelegate {
public:
    explicit HucreCizici(TOVRXDBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // A column with the "..." button style edits with the button at the right;
    // one with a pick list in an editable combo of its values.
    QWidget* createEditor(QWidget* ebeveyn, const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        // A non-empty pick list takes priority over the "..." button style.
        const QStringList secenekler = index.column() < grid_->kolonSayisi()
                                           ? TOvGridEditorleri::secimListesi(*grid_, grid_->kolon(index.column()).alanAdi)
                                           : QStringList();
        if (!secenekler.isEmpty()) {
            auto* liste = new QComboBox(ebeveyn);
            liste->setObjectName(QStringLiteral("SecimListesi"));
            liste->setEditable(true);
            // NoInsert: text typed into the combo is not added to its list.
            liste->setInsertPolicy(QComboBox::NoInsert);
            liste->addItems(secenekler);
            return liste;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(ebeveyn, o, index);
        auto* satir = qobject_cast<QLineEdit*>(editor);
        // The button is added only when the default editor turns out to be a QLineEdit.
        if (satir && index.column() < grid_->kolonSayisi() &&
            grid_->kolon(index.column()).dugmeStili == TOvGridKolon::Elips) {
            QAction* dugme = satir->addAction(elipsResmi(), QLineEdit::TrailingPosition);
            dugme->setObjectName(QStringLiteral("ElipsDugmesi"));
            // The column number is captured when the editor is made; each click emits
            // editButtonClick for that column.
            connect(dugme, &QAction::triggered, grid_, [g = grid_, kolon = index.column()] { emit g->editButtonClick(kolon); });
        }
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(o, index);
        if (index.column() >= grid_->kolonSayisi())
            return;
        // Selected cells recolour the highlight palette because the style paints selection over
        // backgroundBrush; unselected cells use the brush and text colour.
        const bool secili = o->state & QStyle::State_Selected;
        // The window's OnGetCellParams may have changed the font and colours hucreParametreleri
        // took from the column.
        const TOvHucreParametreleri p = grid_->hucreParametreleri(index.row(), index.column(), secili);
        o->font = p.font;
        o->fontMetrics = QFontMetrics(p.font);
        if (secili) {
            o->palette.setColor(QPalette::Highlight, p.arkaPlan);
            o->palette.setColor(QPalette::HighlightedText, p.yaziRengi);
        } else {
            o->backgroundBrush = p.arkaPlan;
            o->palette.setColor(QPalette::Text, p.yaziRengi);
        }
    }

private:
    TOVRXDBGrid* grid_;
};

// Three 2-pixel dots at x 3, 7 and 11 near the bottom of a transparent 16×16 pixmap.
QIcon elipsResmi()
{
    QPixmap resim(16, 16);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    for (int x : {3, 7, 11})
        p.drawEllipse(QPoint(x, 11), 1, 1);
    return QIcon(resim);
}

// Width in average characters by field type, never narrower than the caption, plus 8 pixels: a
// String of size 60 with a 5-character label and 6-pixel average width gives 40*6+8 = 248.
int alanGenisligi(const Field& f, const QFontMetrics& fm)
{
    int karakter = 10;
    switch (f.type()) {
    case FieldType::String:
        karakter = std::clamp(f.size(), 4, 40);
        break;
    case FieldType::Memo:
    case FieldType::Blob:
        karakter = 20;
        break;
    case FieldType::DateTime:
        karakter = 18;
        break;
    case FieldType::Integer:
    case FieldType::Boolean:
        karakter = 8;
        break;
    default:
        karakter = 12;
    }
    return std::max(karakter, int(f.displayLabel().size())) * fm.averageCharWidth() + 8;
}

}  // namespace

TOVRXDBGrid::TOVRXDBGrid(QWidget* ebeveyn) : QTableView(ebeveyn)
{
    // The delegate is owned by the grid and later shared with the fixed-column view.
    setItemDelegate(new HucreCizici(this));
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionBehavior(SelectItems);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height of font height plus 6; ekranSatirSayisi and the fixed view use this same
    // size.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsMovable(true);
    // Titles become clickable only through setTitleButtons(true).
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &TOVRXDBGrid::bolumTasindi);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TOVRXDBGrid::bolumBoyutlandi);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int bolum) {
        if (baslikDugmeleri_)
            emit titleClick(bolum);
    });
    editorler_ = new TOvGridEditorleri(this);
    // Reaching the top of the scroll range triggers oncekileriOku.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, &TOVRXDBGrid::oncekileriOku);
}

TOVRXDBGrid::~TOVRXDBGrid() = default;

void TOVRXDBGrid::oncekileriOku(int deger)
{
    // A set read from its end: scrolled to its top, the grid reads the rows
    // before it and keeps showing the same rows.
    if (deger != verticalScrollBar()->minimum() || !model_ || !model_->canFetchEarlier())
        return;
    const int once = model_->rowCount();
    model_->fetchEarlier();
    // Rows come in at the top, so the row that was first is now row eklenen: 50 added puts old row
    // 0 at 50, and scrolling it to the top keeps the view still.
    const int eklenen = model_->rowCount() - once;
    if (eklenen > 0) {
        // The scroll range must know the new rows before the view moves.
        executeDelayedItemsLayout();
        updateGeometries();
        // logicalIndexAt(0) is the column at the left edge, or -1 when there is none, hence qMax.
        scrollTo(model_->index(eklenen, qMax(0, horizontalHeader()->logicalIndexAt(0))), PositionAtTop);
    }
}

void TOVRXDBGrid::setDataSet(DatasetBase* veriSeti)
{
    // The same dataset again changes nothing, keeping model and columns.
    if (model_ && model_->dataset() == veriSeti)
        return;
    // The old model is deleted only after both views hold the new one.
    TOvGridModeli* eski = model_;
    model_ = veriSeti ? new TOvGridModeli(veriSeti, this) : nullptr;
    if (model_) {
        // On reset, unless the grid itself is applying columns: columns never defined are rebuilt
        // from the fields, defined ones re-applied, and the cursor moved to the dataset's record.
        connect(model_, &QAbstractItemModel::modelReset, this, [this] {
            if (uyguluyor_)
                return;
            if (!kolonlarTanimli_)
                varsayilanKolonlariKur();
            else
                kolonlariGoster();
            veriSetiSatiriDegisti(dataSet() ? dataSet()->recNo() : -1);
        });
        connect(model_, &DatasetTableModel::currentRowChanged, this, &TOVRXDBGrid::veriSetiSatiriDegisti);
    }
    setModel(model_);
    if (sabit_) {
        sabit_->setModel(model_);
        // setModel replaces the view's selection model, so the fixed view must take the main
        // view's again to show the same selection.
        sabit_->setSelectionModel(selectionModel());
    }
    delete eski;
    if (!kolonlarTanimli_)
        varsayilanKolonlariKur();
    else
        kolonlariGoster();
    if (model_)
        veriSetiSatiriDegisti(veriSeti->recNo());
    editorler_->hucreDegisti(currentIndex());
}

int TOVRXDBGrid::ekranSatirSayisi() const
{
    // At least 1 so the division below never divides by zero.
    const int satir = std::max(1, verticalHeader()->defaultSectionSize());
    // Rows that fit the viewport, rounded up, plus one: 200 pixels with 20-pixel rows gives
    // (200+19)/20+1 = 11.
    return (viewport()->height() + satir - 1) / satir + 1;
}

DatasetBase* TOVRXDBGrid::dataSet() const { return model_ ? model_->dataset() : nullptr; }

// Rebuilds from the open dataset's visible fields with the grid's font; a closed or missing
// dataset gives an empty list. kolonlarTanimli_ stays as it is, so undefined columns are rebuilt
// on each reset.
void TOVRXDBGrid::varsayilanKolonlariKur()
{
    kolonlar_.clear();
    if (DatasetBase* ds = dataSet(); ds && ds->isOpen()) {
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const Field& f = ds->fieldAt(i);
            if (!f.visible())
                continue;
            TOvGridKolon k(f.name(), {}, alanGenisligi(f, fontMetrics()));
            k.font = font();
            k.baslikFontu = font();
            kolonlar_ << k;
        }
    }
    kolonlariGoster();
}

void TOVRXDBGrid::setColumns(const QList<TOvGridKolon>& kolonlar)
{
    kolonlar_ = kolonlar;
    // An empty list returns the grid to default columns from the dataset.
    kolonlarTanimli_ = !kolonlar_.isEmpty();
    if (!kolonlarTanimli_)
        varsayilanKolonlariKur();
    else
        kolonlariGoster();
}

void TOVRXDBGrid::addColumn(const TOvGridKolon& kolon)
{
    // The first column added replaces the default columns instead of joining them.
    if (!kolonlarTanimli_)
        kolonlar_.clear();
    kolonlarTanimli_ = true;
    kolonlar_ << kolon;
    kolonlariGoster();
}

void TOVRXDBGrid::setKolon(int sira, const TOvGridKolon& kolon)
{
    if (sira < 0 || sira >= kolonlar_.size())
        return;
    kolonlar_[sira] = kolon;
    kolonlariGoster();
}

void TOVRXDBGrid::moveColumn(int kaynak, int hedef)
{
    if (kaynak < 0 || kaynak >= kolonlar_.size())
        return;
    // The target is clamped to the list: with 5 columns, moving 1 to 9 puts it last at 4.
    hedef = std::clamp(hedef, 0, int(kolonlar_.size()) - 1);
    if (hedef == kaynak)
        return;
    kolonlar_.move(kaynak, hedef);
    kolonlariGoster();
}

int TOVRXDBGrid::kolonBul(const QString& alanAdi) const
{
    for (int i = 0; i < kolonlar_.size(); ++i)
        if (kolonlar_[i].alanAdi == alanAdi)
            return i;
    return -1;
}

Field* TOVRXDBGrid::kolonAlani(int sira) const
{
    DatasetBase* ds = dataSet();
    if (!ds || !ds->isOpen() || sira < 0 || sira >= kolonlar_.size() || kolonlar_[sira].alanAdi.isEmpty())
        return nullptr;
    // Asked for every painted cell: the model keeps the field of each of its
    // columns, which are the grid's columns once they are shown.
    const QString& ad = kolonlar_[sira].alanAdi;
    // The model's field is used only when its column at the same place has the same name;
    // otherwise the dataset is searched by name.
    if (model_ && sira < model_->columns().size() && model_->columns()[sira] == ad)
        return model_->fieldOf(sira);
    return ds->findField(ad);
}

QString TOVRXDBGrid::kolonBasligi(int sira) const
{
    if (sira < 0 || sira >= kolonlar_.size())
        return {};
    // Caption order: the column's own caption, then the field's display label, then the bare field
    // name.
    if (!kolonlar_[sira].baslik.isEmpty())
        return kolonlar_[sira].baslik;
    if (Field* f = kolonAlani(sira))
        return f->displayLabel();
    return kolonlar_[sira].alanAdi;
}

Qt::Alignment TOVRXDBGrid::kolonHizasi(int sira) const
{
    if (sira < 0 || sira >= kolonlar_.size())
        return Qt::AlignLeft;
    switch (kolonlar_[sira].hizalama) {
    case TOvGridKolon::Hizalama::Sol:
        return Qt::AlignLeft;
    case TOvGridKolon::Hizalama::Sag:
        return Qt::AlignRight;
    case TOvGridKolon::Hizalama::Orta:
        return Qt::AlignHCenter;
    case TOvGridKolon::Hizalama::Alan:
        break;
    }
    Field* f = kolonAlani(sira);
    return f && f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft;
}

void TOVRXDBGrid::beginUpdate() { ++guncellemeKilidi_; }

void TOVRXDBGrid::endUpdate()
{
    // Nested pairs count; only the outermost endUpdate applies the columns, and an extra endUpdate
    // at zero does nothing.
    if (guncellemeKilidi_ > 0 && --guncellemeKilidi_ == 0)
        kolonlariGoster();
}

void TOVRXDBGrid::kolonlariGoster()
{
    // While locked or without a model only the list changes; the next unlocked call shows it.
    if (guncellemeKilidi_ > 0 || !model_)
        return;
    // uyguluyor_ makes the model-reset and header move/resize handlers ignore what this method
    // changes.
    uyguluyor_ = true;
    QStringList adlar;
    for (const TOvGridKolon& k : std::as_const(kolonlar_))
        adlar << k.alanAdi;
    // The model's columns are replaced only when names or count differ.
    if (model_->columns() != adlar || model_->columnCount() != adlar.size())
        model_->setColumns(adlar);
    QHeaderView* baslik = horizontalHeader();
    for (int i = 0; i < kolonlar_.size(); ++i) {
        // Visual order is forced back to logical order, so list position i is always shown i-th;
        // the order lives in the list, not the header.
        if (baslik->visualIndex(i) != i)
            baslik->moveSection(baslik->visualIndex(i), i);
        setColumnHidden(i, !kolonlar_[i].gorunur);
        setColumnWidth(i, kolonlar_[i].genislik);
    }
    // Makes the header re-read captions and looks for every column; max 0 keeps the range valid on
    // an empty list.
    emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, int(kolonlar_.size()) - 1));
    sabitGorunumuKur();
    uyguluyor_ = false;
    viewport()->update();
    editorler_->hucreDegisti(currentIndex());
    emit kolonlarDegisti();
}

void TOVRXDBGrid::bolumTasindi(int mantiksal, int eskiGorsel, int yeniGorsel)
{
    if (uyguluyor_)
        return;
    // The user dragged a title: the list takes the new order and the header
    // goes back to showing the list in order.
    uyguluyor_ = true;
    // Visual and list positions match because kolonlariGoster keeps them equal, so the drag's old
    // and new visual places are the list positions moveColumn needs.
    horizontalHeader()->moveSection(yeniGorsel, eskiGorsel);
    uyguluyor_ = false;
    Q_UNUSED(mantiksal);
    moveColumn(eskiGorsel, yeniGorsel);
}

void TOVRXDBGrid::bolumBoyutlandi(int mantiksal, int, int yeniBoyut)
{
    // Ignored while applying columns; a zero or negative size is not stored, so saved widths stay
    // positive.
    if (uyguluyor_ || mantiksal < 0 || mantiksal >= kolonlar_.size() || yeniBoyut <= 0)
        return;
    kolonlar_[mantiksal].genislik = yeniBoyut;
    // A fixed column's width is mirrored in the overlay, which is then resized to the new total.
    if (sabit_ && mantiksal < sabitKolon_) {
        sabit_->setColumnWidth(mantiksal, yeniBoyut);
        sabitGorunumuYerlestir();
    }
}

void TOVRXDBGrid::setFixedCols(int sayi)
{
    // Negative counts become 0; counts above the column count are limited when the overlay is
    // built.
    sabitKolon_ = std::max(0, sayi);
    sabitGorunumuKur();
}

void TOVRXDBGrid::sabitGorunumuKur()
{
    const int sayi = std::min(sabitKolon_, int(kolonlar_.size()));
    // No fixed columns or no model hides the overlay but keeps it for later.
    if (sayi <= 0 || !model_) {
        if (sabit_)
            sabit_->hide();
        return;
    }
    if (!sabit_) {
        sabit_ = new QTableView(this);
        sabit_->setObjectName(QStringLiteral("SabitKolonlar"));
        sabit_->setItemDelegate(itemDelegate());
        sabit_->setFocusPolicy(Qt::NoFocus);
        sabit_->verticalHeader()->hide();
        sabit_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        sabit_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        sabit_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        sabit_->horizontalHeader()->setHighlightSections(false);
        sabit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sabit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sabit_->setEditTriggers(NoEditTriggers);
        sabit_->setWordWrap(false);
        sabit_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        // Linked both ways; setValue emits valueChanged only when the value changes, which ends
        // the round trip.
        connect(sabit_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, sabit_->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(sabit_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int bolum) {
            if (baslikDugmeleri_)
                emit titleClick(bolum);
        });
    }
    if (sabit_->model() != model_) {
        sabit_->setModel(model_);
        sabit_->setSelectionModel(selectionModel());
    }
    sabit_->setSelectionBehavior(selectionBehavior());
    sabit_->setSelectionMode(selectionMode());
    for (int i = 0; i < kolonlar_.size(); ++i) {
        // The overlay shows only the visible columns among the first sayi; the main view still
        // draws them beneath it.
        sabit_->setColumnHidden(i, i >= sayi || !kolonlar_[i].gorunur);
        sabit_->setColumnWidth(i, kolonlar_[i].genislik);
    }
    // Keeps the overlay stacked above the main viewport.
    viewport()->stackUnder(sabit_);
    sabit_->show();
    sabitGorunumuYerlestir();
}

int TOVRXDBGrid::sabitGenislik() const
{
    int toplam = 0;
    // Widths are read from the main view, counting only its shown columns among the first
    // fixedCols.
    for (int i = 0; i < std::min(sabitKolon_, int(kolonlar_.size())); ++i)
        if (!isColumnHidden(i))
            toplam += columnWidth(i);
    return toplam;
}

void TOVRXDBGrid::sabitGorunumuYerlestir()
{
    if (!sabit_ || sabit_->isHidden())
        return;
    // Placed at the frame's inner corner, as wide as the fixed columns and as tall as header plus
    // viewport, so its header covers the main header's left part.
    sabit_->setGeometry(frameWidth(), frameWidth(), sabitGenislik(),
                        viewport()->height() + horizontalHeader()->height());
    sabit_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void TOVRXDBGrid::resizeEvent(QResizeEvent* olay)
{
    QTableView::resizeEvent(olay);
    sabitGorunumuYerlestir();
}

void TOVRXDBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    sabitGorunumuYerlestir();
}

QModelIndex TOVRXDBGrid::moveCursor(CursorAction hareket, Qt::KeyboardModifiers tuslar)
{
    const QModelIndex simdiki = QTableView::moveCursor(hareket, tuslar);
    // Moving left onto a cell hidden under the overlay scrolls back by the overlap: a cell at x 30
    // with fixed width 100 lowers the scroll value by 70, so it starts at the overlay's edge.
    if (sabit_ && sabit_->isVisible() && hareket == MoveLeft && simdiki.column() >= sabitKolon_) {
        const int x = visualRect(simdiki).topLeft().x();
        if (x < sabitGenislik())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - sabitGenislik());
    }
    return simdiki;
}

void TOVRXDBGrid::scrollTo(const QModelIndex& index, ScrollHint ipucu)
{
    // A fixed column never scrolls; scrolling to it would hide the others.
    if (!sabit_ || sabit_->isHidden() || index.column() >= sabitKolon_)
        QTableView::scrollTo(index, ipucu);
    else if (index.isValid())
        QTableView::scrollTo(model_->index(index.row(), std::min(sabitKolon_, model_->columnCount() - 1)), ipucu);
}

void TOVRXDBGrid::setTitleButtons(bool acik)
{
    baslikDugmeleri_ = acik;
    horizontalHeader()->setSectionsClickable(acik);
}

void TOVRXDBGrid::setMultiSelect(bool acik)
{
    cokluSecim_ = acik;
    // Multi-select picks whole rows with extended selection; otherwise single cells.
    setSelectionBehavior(acik ? SelectRows : SelectItems);
    setSelectionMode(acik ? ExtendedSelection : SingleSelection);
    if (sabit_) {
        sabit_->setSelectionBehavior(selectionBehavior());
        sabit_->setSelectionMode(selectionMode());
    }
}

void TOVRXDBGrid::setReadOnly(bool acik)
{
    saltOkunur_ = acik;
    viewport()->update();
}

QList<int> TOVRXDBGrid::selectedRows() const
{
    QList<int> satirlar;
    if (!selectionModel())
        return satirlar;
    // One index per selected cell, so rows are sorted and duplicates removed.
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        satirlar << i.row();
    std::sort(satirlar.begin(), satirlar.end());
    satirlar.erase(std::unique(satirlar.begin(), satirlar.end()), satirlar.end());
    return satirlar;
}

TOvDurumCubugu* TOVRXDBGrid::statusBar() const { return durumCubugu_; }
void TOVRXDBGrid::setStatusBar(TOvDurumCubugu* cubuk) { durumCubugu_ = cubuk; }
QMenu* TOVRXDBGrid::popupMenu() const { return menu_; }
void TOVRXDBGrid::setPopupMenu(QMenu* menu) { menu_ = menu; }

void TOVRXDBGrid::kayitSayisiGoster(int sayi)
{
    // The count goes to panel 1; without a status bar nothing happens.
    if (durumCubugu_)
        durumCubugu_->setPanelMetni(1, QString::number(sayi));
}

QDateEdit* TOVRXDBGrid::contDateEdit() const { return editorler_->tarihEditoru(); }
void TOVRXDBGrid::setContDateEdit(QDateEdit* editor) { editorler_->setTarihEditoru(editor); }
QCheckBox* TOVRXDBGrid::contCheckBox() const { return editorler_->onayKutusu(); }
void TOVRXDBGrid::setContCheckBox(QCheckBox* kutu) { editorler_->setOnayKutusu(kutu); }

TOvHucreParametreleri TOVRXDBGrid::hucreParametreleri(int satir, int kolon, bool secili) const
{
    TOvHucreParametreleri p;
    p.satir = satir;
    p.kolon = kolon;
    p.secili = secili;
    if (kolon >= 0 && kolon < kolonlar_.size()) {
        const TOvGridKolon& k = kolonlar_[kolon];
        p.alan = kolonAlani(kolon);
        p.font = k.font;
        // Selected cells take the palette's highlight colours, not the column's.
        p.arkaPlan = secili ? palette().color(QPalette::Highlight) : RenkQColor(k.renk);
        p.yaziRengi = secili ? palette().color(QPalette::HighlightedText) : RenkQColor(k.fontRengi);
    }
    // The callback runs last and can override every value set above.
    if (OnGetCellParams)
        OnGetCellParams(*this, p);
    return p;
}

QString TOVRXDBGrid::pencereAdi() const
{
    // The window's object name, else its class name without a leading "T": class TListeF gives
    // "ListeF", while a class named just "T" keeps its name.
    const QWidget* p = window();
    if (!p->objectName().isEmpty())
        return p->objectName();
    QString sinif = QString::fromLatin1(p->metaObject()->className());
    if (sinif.startsWith(QLatin1Char('T')) && sinif.size() > 1)
        sinif.remove(0, 1);
    return sinif;
}

void TOVRXDBGrid::keyPressEvent(QKeyEvent* olay)
{
    // With keyVkEnd_ off, Ctrl+End is swallowed and the view does not jump to the last row.
    if (!keyVkEnd_ && olay->key() == Qt::Key_End && (olay->modifiers() & Qt::ControlModifier)) {
        olay->accept();
        return;
    }
    // The editors get the key first; a key they handle goes no further.
    if (editorler_->gridTusu(olay))
        return;
    QTableView::keyPressEvent(olay);
}

void TOVRXDBGrid::currentChanged(const QModelIndex& simdiki, const QModelIndex& onceki)
{
    QTableView::currentChanged(simdiki, onceki);
    // Only a change of row reaches the model, so moving between columns leaves the dataset's
    // record alone.
    if (model_ && simdiki.isValid() && simdiki.row() != onceki.row())
        model_->setCurrentRow(simdiki.row());
    editorler_->hucreDegisti(simdiki);
}

void TOVRXDBGrid::veriSetiSatiriDegisti(int satir)
{
    if (!model_ || satir < 0 || satir >= model_->rowCount())
        return;
    QModelIndex simdiki = currentIndex();
    // Already on that row: nothing to do, which also stops currentChanged and this method feeding
    // each other.
    if (simdiki.isValid() && simdiki.row() == satir)
        return;
    int kolon = simdiki.isValid() ? simdiki.column() : 0;
    // Skips hidden columns to the right, stopping at the last column even if it is hidden.
    while (kolon < kolonlar_.size() - 1 && isColumnHidden(kolon))
        ++kolon;
    const QModelIndex hedef = model_->index(satir, kolon);
    // In multi-select the current cell moves without replacing the user's selection.
    selectionModel()->setCurrentIndex(hedef, cokluSecim_ ? QItemSelectionModel::NoUpdate
                                                          : QItemSelectionModel::ClearAndSelect);
    scrollTo(hedef);
}

bool TOVRXDBGrid::popupAc(const QPoint& konum)
{
    if (!menu_)
        return false;
    // Records on the menu which grid opened it, under kPopupKontrolu.
    menu_->setProperty(kPopupKontrolu, QVariant::fromValue<QObject*>(this));
    menu_->popup(konum);
    return true;
}

void TOVRXDBGrid::contextMenuEvent(QContextMenuEvent* olay)
{
    // Without a menu the view's default context-menu handling runs.
    if (!popupAc(olay->globalPos())) {
        QTableView::contextMenuEvent(olay);
        return;
    }
    olay->accept();
}

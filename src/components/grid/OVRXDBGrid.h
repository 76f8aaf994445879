#pragma once
// The data grid of every list window: a table view over a dataset with its
// own column list (captions, widths, colours, fonts, alignment, visibility,
// read-only, fixed columns), multi-row selection, title clicks, row colouring
// by the window, and the hooks the pop-up menu's commands work with (layout
// files, exports, customisation, full screen: see the Grid* units).

#include "components/grid/OvGridKolon.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTableView>

#include <functional>

class DatasetBase;
class Field;
class QCheckBox;
class QDateEdit;
class QMenu;
class TOvDurumCubugu;
class TOvGridEditorleri;
class TOvGridModeli;
class TOVRXDBGrid;

// What a window may change while a cell is drawn (rows coloured by state).
struct TOvHucreParametreleri {
    int satir = -1;         // the dataset's row
    int kolon = -1;         // position in the grid's column list
    Field* alan = nullptr;  // null for a column bound to nothing
    QColor arkaPlan;
    QColor yaziRengi;
    QFont font;
    bool secili = false;    // drawn as selected
};

class TOVRXDBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool KeyVK_END READ keyVK_END WRITE setKeyVK_END)
    Q_PROPERTY(bool Azerice READ azerice WRITE setAzerice)
    Q_PROPERTY(int FixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(bool TitleButtons READ titleButtons WRITE setTitleButtons)
    Q_PROPERTY(bool MultiSelect READ multiSelect WRITE setMultiSelect)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)

public:
    using CellParamsOlayi = std::function<void(const TOVRXDBGrid&, TOvHucreParametreleri&)>;

    explicit TOVRXDBGrid(QWidget* ebeveyn = nullptr);
    ~TOVRXDBGrid() override;

    // The dataset shown (the grid's data source); not owned.
    void setDataSet(DatasetBase* veriSeti);
    // Rows the grid shows at its present height, and one more (the grid reads
    // further rows once its last row comes into view).
    int ekranSatirSayisi() const;
    DatasetBase* dataSet() const;

    // Columns. Until a window sets its own, the grid shows one column per
    // visible field of the dataset, made again whenever the dataset reopens.
    const QList<TOvGridKolon>& columns() const { return kolonlar_; }
    int kolonSayisi() const { return int(kolonlar_.size()); }
    const TOvGridKolon& kolon(int sira) const { return kolonlar_.at(sira); }
    void setColumns(const QList<TOvGridKolon>& kolonlar);
    void addColumn(const TOvGridKolon& kolon);
    void setKolon(int sira, const TOvGridKolon& kolon);
    // Moves a column; a target past the end means the last position.
    void moveColumn(int kaynak, int hedef);
    // The first column bound to the field (exact name), -1 when none.
    int kolonBul(const QString& alanAdi) const;
    Field* kolonAlani(int sira) const;
    QString kolonBasligi(int sira) const;      // the caption, the field's label when empty
    Qt::Alignment kolonHizasi(int sira) const;  // horizontal part; numbers right by default
    // Changes between begin and end are shown once, at the end.
    void beginUpdate();
    void endUpdate();

    int fixedCols() const { return sabitKolon_; }
    void setFixedCols(int sayi);
    bool titleButtons() const { return baslikDugmeleri_; }
    void setTitleButtons(bool acik);
    bool multiSelect() const { return cokluSecim_; }
    void setMultiSelect(bool acik);
    bool readOnly() const { return saltOkunur_; }
    void setReadOnly(bool acik);
    // Selected dataset rows in the dataset's order.
    QList<int> selectedRows() const;

    bool keyVK_END() const { return keyVkEnd_; }
    void setKeyVK_END(bool acik) { keyVkEnd_ = acik; }
    bool azerice() const { return azerice_; }
    void setAzerice(bool acik) { azerice_ = acik; }

    // The window's status bar; the reference empties when it is destroyed.
    TOvDurumCubugu* statusBar() const;
    void setStatusBar(TOvDurumCubugu* cubuk);
    // Writes the count into the status bar's second panel.
    void kayitSayisiGoster(int sayi);

    // Editors placed over the focused cell of date columns and of columns whose
    // field's tag is kOnayKutusuEtiketi. Not owned; the references empty when
    // the editors are destroyed.
    static constexpr int kOnayKutusuEtiketi = 123;
    QDateEdit* contDateEdit() const;
    void setContDateEdit(QDateEdit* editor);
    QCheckBox* contCheckBox() const;
    void setContCheckBox(QCheckBox* kutu);

    // The pop-up menu shared by list grids; it learns through the property
    // kPopupKontrolu which control it was opened on.
    static constexpr const char* kPopupKontrolu = "kvPopupKontrolu";
    QMenu* popupMenu() const;
    void setPopupMenu(QMenu* menu);
    // Opens the pop-up menu at a global position as if the grid had been
    // right-clicked there (a window's "Tablo" button). False without a menu.
    bool popupAc(const QPoint& konum);

    // Row colouring: called for every cell drawn.
    CellParamsOlayi OnGetCellParams;
    TOvHucreParametreleri hucreParametreleri(int satir, int kolon, bool secili) const;

    // The window the grid belongs to, by name ("F_IslemF"): names the layout files.
    QString pencereAdi() const;

signals:
    void titleClick(int kolon);
    // OnEditButtonClick: the "..." button of a column with that button style.
    void editButtonClick(int kolon);
    // OnCustomize: raised after the customisation dialog closed with "Tamam".
    void customized();
    void kolonlarDegisti();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void currentChanged(const QModelIndex& simdiki, const QModelIndex& onceki) override;
    void resizeEvent(QResizeEvent* olay) override;
    void updateGeometries() override;
    void contextMenuEvent(QContextMenuEvent* olay) override;
    QModelIndex moveCursor(CursorAction hareket, Qt::KeyboardModifiers tuslar) override;
    void scrollTo(const QModelIndex& index, ScrollHint ipucu = EnsureVisible) override;

private:
    friend class TOvGridEditorleri;
    void kolonlariGoster();
    void varsayilanKolonlariKur();
    void sabitGorunumuKur();
    void sabitGorunumuYerlestir();
    void bolumTasindi(int mantiksal, int eskiGorsel, int yeniGorsel);
    void bolumBoyutlandi(int mantiksal, int eskiBoyut, int yeniBoyut);
    void veriSetiSatiriDegisti(int satir);
    void oncekileriOku(int deger);
    int sabitGenislik() const;

    TOvGridModeli* model_ = nullptr;
    QList<TOvGridKolon> kolonlar_;
    bool kolonlarTanimli_ = false;
    int guncellemeKilidi_ = 0;
    bool uyguluyor_ = false;
    int sabitKolon_ = 0;
    QTableView* sabit_ = nullptr;  // the fixed columns, drawn over the left edge
    bool baslikDugmeleri_ = false;
    bool cokluSecim_ = false;
    bool saltOkunur_ = false;
    bool keyVkEnd_ = true;
    bool azerice_ = false;
    QPointer<TOvDurumCubugu> durumCubugu_;
    QPointer<QMenu> menu_;
    TOvGridEditorleri* editorler_ = nullptr;
};

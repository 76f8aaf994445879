/*
 * A modal dialog that edits a copy of the grid's columns: their visibility, order, font, colour
 * and the number of fixed columns. Each change rebuilds the list from kolonlar_ through
 * listeyiDoldur and refreshes a read-only preview grid on the same dataset. Only "Tamam" writes
 * the copy back to the grid through uygula and emits the grid's customized signal. "Vazgeç" leaves
 * the grid untouched.
 */
#include "components/grid/GridOzellestir.h"

#include "components/grid/OVRXDBGrid.h"

#include "platform/dataset/DatasetBase.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TOvGridOzellestirF::TOvGridOzellestirF(TOVRXDBGrid& grid, QWidget* ebeveyn)
    : QDialog(ebeveyn), grid_(grid), kolonlar_(grid.columns())
{
    setObjectName(QStringLiteral("TOvGridOzellestirF"));
    setWindowTitle(QStringLiteral("Tablo Özelleştirme"));
    // Both pickers can be replaced. They return false when cancelled, and the value passed in is
    // then left unchanged.
    fontSec = [this](QFont& f) {
        bool tamam = false;
        const QFont secilen = QFontDialog::getFont(&tamam, f, this);
        if (tamam)
            f = secilen;
        return tamam;
    };
    renkSec = [this](QColor& r) {
        const QColor secilen = QColorDialog::getColor(r, this);
        if (secilen.isValid())
            r = secilen;
        return secilen.isValid();
    };

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("KolonListesi"));
    connect(liste_, &QListWidget::itemChanged, this, [this](QListWidgetItem* oge) {
        // Filling the list also fires itemChanged, so dolduruluyor_ skips those calls. List rows
        // match kolonlar_ indexes one to one, which is why the row picks the column.
        if (dolduruluyor_)
            return;
        kolonlar_[liste_->row(oge)].gorunur = oge->checkState() == Qt::Checked;
        onizlemeyiGuncelle();
    });

    auto dugme = [this](const QString& metin, const char* ad, void (TOvGridOzellestirF::*is)()) {
        auto* d = new QPushButton(metin, this);
        d->setObjectName(QLatin1String(ad));
        d->setAutoDefault(false);
        connect(d, &QPushButton::clicked, this, is);
        return d;
    };
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(dugme(QStringLiteral("Hepsini Kaldır"), "HepsiniKaldir", &TOvGridOzellestirF::hepsiniKaldir));
    dugmeler->addWidget(dugme(QStringLiteral("Yukarı"), "Yukari", &TOvGridOzellestirF::yukari));
    dugmeler->addWidget(dugme(QStringLiteral("Aşağı"), "Asagi", &TOvGridOzellestirF::asagi));
    dugmeler->addWidget(dugme(QStringLiteral("Font"), "Font", &TOvGridOzellestirF::fontDegistir));
    dugmeler->addWidget(dugme(QStringLiteral("Renk"), "Renk", &TOvGridOzellestirF::renkDegistir));
    dugmeler->addWidget(new QLabel(QStringLiteral("Sabit Sutun Sayisi"), this));
    sabit_ = new QSpinBox(this);
    sabit_->setObjectName(QStringLiteral("SabitSutunSayisi"));
    // The range is 0 to the column count, and the grid's current value is clamped into it.
    // Example: 5 fixed columns with 3 columns in all gives 3.
    sabit_->setRange(0, std::max(0, int(kolonlar_.size())));
    sabit_->setValue(std::min(grid.fixedCols(), int(kolonlar_.size())));
    connect(sabit_, &QSpinBox::valueChanged, this, [this] { onizlemeyiGuncelle(); });
    dugmeler->addWidget(sabit_);
    dugmeler->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addWidget(liste_, 1);
    ust->addLayout(dugmeler);

    onizleme_ = new TOVRXDBGrid(this);
    onizleme_->setObjectName(QStringLiteral("Onizleme"));
    // The preview uses the grid's cell-parameter handler and palette, so its cells are coloured as
    // the grid's are.
    onizleme_->OnGetCellParams = grid.OnGetCellParams;
    onizleme_->setPalette(grid.palette());
    onizleme_->setReadOnly(true);
    onizleme_->setDataSet(grid.dataSet());

    auto* kutu = new QDialogButtonBox(this);
    kutu->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Tamam"));
    kutu->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Vazgec"));
    connect(kutu, &QDialogButtonBox::accepted, this, [this] {
        // The columns are applied before the dialog closes, and customized is emitted on the real
        // grid afterwards.
        uygula();
        accept();
        emit grid_.customized();
    });
    connect(kutu, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust, 1);
    ana->addWidget(onizleme_, 1);
    ana->addWidget(kutu);
    resize(640, 480);

    // Selects the first column, or none (-1) when there are no columns.
    listeyiDoldur(kolonlar_.isEmpty() ? -1 : 0);
}

int TOvGridOzellestirF::secili() const { return liste_->currentRow(); }

void TOvGridOzellestirF::listeyiDoldur(int secilecek)
{
    dolduruluyor_ = true;
    liste_->clear();
    for (int i = 0; i < kolonlar_.size(); ++i) {
        const TOvGridKolon& k = kolonlar_[i];
        QString metin = k.baslik;
        // A column with no title is shown under the grid's title for its field, and failing that
        // under the field name.
        if (metin.isEmpty()) {
            const int sira = grid_.kolonBul(k.alanAdi);
            metin = sira >= 0 ? grid_.kolonBasligi(sira) : k.alanAdi;
        }
        auto* oge = new QListWidgetItem(metin, liste_);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
        oge->setCheckState(k.gorunur ? Qt::Checked : Qt::Unchecked);
        oge->setFont(k.font);
        oge->setForeground(RenkQColor(k.fontRengi));
        oge->setBackground(RenkQColor(k.renk));
    }
    // Row -1 leaves nothing selected. The preview is refreshed once, after the flag is cleared.
    liste_->setCurrentRow(secilecek);
    dolduruluyor_ = false;
    onizlemeyiGuncelle();
}

void TOvGridOzellestirF::onizlemeyiGuncelle()
{
    onizleme_->beginUpdate();
    onizleme_->setColumns(kolonlar_);
    onizleme_->setFixedCols(sabit_->value());
    onizleme_->endUpdate();
}

void TOvGridOzellestirF::hepsiniKaldir()
{
    for (TOvGridKolon& k : kolonlar_)
        k.gorunur = false;
    // The selected row stays selected after the rebuild.
    listeyiDoldur(secili());
}

void TOvGridOzellestirF::yukari()
{
    const int i = secili();
    // Does nothing for the first row or when nothing is selected. asagi likewise stops at the last
    // row: with 3 columns and i = 2, 2 >= 2 returns.
    if (i <= 0)
        return;
    kolonlar_.move(i, i - 1);
    listeyiDoldur(i - 1);
}

void TOvGridOzellestirF::asagi()
{
    const int i = secili();
    if (i < 0 || i >= kolonlar_.size() - 1)
        return;
    kolonlar_.move(i, i + 1);
    listeyiDoldur(i + 1);
}

void TOvGridOzellestirF::fontDegistir()
{
    const int i = secili();
    if (i < 0 || !fontSec)
        return;
    QFont f = kolonlar_[i].font;
    if (fontSec(f)) {
        kolonlar_[i].font = f;
        listeyiDoldur(i);
    }
}

void TOvGridOzellestirF::renkDegistir()
{
    const int i = secili();
    if (i < 0 || !renkSec)
        return;
    // Column colours are stored as RenkDegeri values and turned into a QColor for the picker and
    // back.
    QColor r = RenkQColor(kolonlar_[i].renk);
    if (renkSec(r)) {
        kolonlar_[i].renk = RenkDegeri(r);
        listeyiDoldur(i);
    }
}

void TOvGridOzellestirF::uygula()
{
    // As in the preview, the columns and the fixed count are set between beginUpdate and
    // endUpdate.
    grid_.beginUpdate();
    grid_.setColumns(kolonlar_);
    grid_.setFixedCols(sabit_->value());
    grid_.endUpdate();
}

bool GridOzellestir(TOVRXDBGrid& grid)
{
    DatasetBase* ds = grid.dataSet();
    // Without an open dataset no dialog opens and the result is false. Otherwise the result is
    // true only when the user accepted.
    if (!ds || !ds->isOpen())
        return false;
    TOvGridOzellestirF pencere(grid, grid.window());
    return pencere.exec() == QDialog::Accepted;
}

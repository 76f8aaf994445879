/*
 * Builds the full-screen copy of a grid: a new grid owned by the dialog takes the source's
 * cell-parameter callback, read-only, multi-select, Ctrl+End setting, palette, font, dataset,
 * columns and fixed columns. GridTamEkran runs it modal in full-screen state, parented to the
 * source grid's window.
 */
#include "components/grid/GridTamEkran.h"

#include "components/grid/OVRXDBGrid.h"

#include <QVBoxLayout>

TOvTamEkranF::TOvTamEkranF(TOVRXDBGrid& kaynak, QWidget* ebeveyn)
    : QDialog(ebeveyn, Qt::FramelessWindowHint | Qt::Window)
{
    setObjectName(QStringLiteral("TOvTamEkranF"));
    grid_ = new TOVRXDBGrid(this);
    grid_->setObjectName(QStringLiteral("TamEkranGrid"));
    grid_->OnGetCellParams = kaynak.OnGetCellParams;
    grid_->setTitleButtons(true);
    grid_->setReadOnly(kaynak.readOnly());
    grid_->setMultiSelect(kaynak.multiSelect());
    grid_->setKeyVK_END(kaynak.keyVK_END());
    grid_->setPalette(kaynak.palette());
    grid_->setFont(kaynak.font());
    // The lock gathers the dataset, column and fixed-column changes into one kolonlariGoster pass
    // at endUpdate, so the header is laid out once.
    grid_->beginUpdate();
    grid_->setDataSet(kaynak.dataSet());
    grid_->setColumns(kaynak.columns());
    grid_->setFixedCols(kaynak.fixedCols());
    grid_->endUpdate();
    // Signal to signal: each title click on the copy re-emits the source's titleClick with the
    // same column number.
    connect(grid_, &TOVRXDBGrid::titleClick, &kaynak, &TOVRXDBGrid::titleClick);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(grid_);
    // Esc rejects the dialog: the hidden cancel button of the full-screen view.
}

void GridTamEkran(TOVRXDBGrid& grid)
{
    TOvTamEkranF pencere(grid, grid.window());
    pencere.setWindowState(Qt::WindowFullScreen);
    pencere.exec();
}

#pragma once
// "Tam Ekran": a borderless window over the whole screen with a new grid on
// the same dataset, a copy of the columns, the same row colouring and title
// clicks, title buttons on. Esc closes it; the window's own grid stays as it was.

#include <QDialog>

class TOVRXDBGrid;

class TOvTamEkranF : public QDialog {
    Q_OBJECT
public:
    explicit TOvTamEkranF(TOVRXDBGrid& kaynak, QWidget* ebeveyn = nullptr);
    TOVRXDBGrid* grid() const { return grid_; }

private:
    TOVRXDBGrid* grid_;
};

void GridTamEkran(TOVRXDBGrid& grid);

#pragma once
// The main window's tool bar (SpeedBar1): buttons that repeat the menu,
// placed freely on a strip at one side of the window. Which buttons are shown
// and where is the arrangement (AracDuzeni); the user drags buttons to move
// them, double-clicks the strip to customise it, and its pop-up menu puts it
// back to its original state. The customisation dialog is TAracCubuguDuzenleF.

#include "shell/AracCubuguKurallari.h"

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QPointer>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;
class QToolButton;
class ResimListesi;

class TAracCubugu : public QFrame {
    Q_OBJECT
public:
    static constexpr int DugmeGenisligi = 92;
    static constexpr int DugmeYuksekligi = 61;

    explicit TAracCubugu(QWidget* ebeveyn = nullptr);

    // Removes every button and makes one hidden button per button of the
    // sections, running the action that eylemBul gives for its menu item;
    // a button whose action cannot be found is left out.
    void kur(const QList<AracBolumu>& bolumler, const std::function<QAction*(const QString&)>& eylemBul,
             ResimListesi* resimler);
    const QList<AracBolumu>& bolumler() const { return bolumler_; }

    // Shows the arrangement's buttons at their places (names without a button
    // are left out) and hides the rest.
    void duzenUygula(const AracDuzeni& duzen);
    const AracDuzeni& duzen() const { return duzen_; }

    QToolButton* dugme(const QString& ad) const { return dugmeler_.value(ad); }
    // Names of the shown buttons, top to bottom.
    QStringList gorunenDugmeler() const;

    // The strip's pop-up menu ("Araç Çubuğunu Düzenle", "Orjinal durumuna getir").
    QAction* DuzenleEylemi;
    QAction* SifirlaEylemi;

signals:
    // The user moved a button (duzen() holds the new place).
    void tasindi();
    void duzenlemeIstendi();
    void sifirlamaIstendi();

protected:
    void mouseDoubleClickEvent(QMouseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QList<AracBolumu> bolumler_;
    QHash<QString, QToolButton*> dugmeler_;
    AracDuzeni duzen_;
    // Dragging a button: where the press was, and whether it has moved.
    QPoint basilanYer_;
    bool suruklendi_ = false;
};

// The customisation dialog: the sections of the bar, the buttons of the
// selected section with a tick for each shown one, the side and the width.
// On close the caller takes duzen().
class TAracCubuguDuzenleF : public QDialog {
    Q_OBJECT
public:
    TAracCubuguDuzenleF(const QList<AracBolumu>& bolumler, const AracDuzeni& duzen, QWidget* ebeveyn = nullptr);

    const AracDuzeni& duzen() const { return duzen_; }
    void bolumSec(int sira);

    QListWidget* Bolumler;
    QListWidget* Dugmeler;
    QComboBox* KenarCombo;
    QSpinBox* GenislikSpin;

private:
    void dugmeDegisti(int satir);

    QList<AracBolumu> bolumler_;
    AracDuzeni duzen_;
    bool dolduruluyor_ = false;
};

#pragma once
// What a card window and a list window share: the frame around their own
// content. The card base (TKartPenceresi) and the list base (TListePenceresi)
// derive from it and add the navigator or the filter panel and grid.
//
// The frame owns:
// - the window's name (its object name, and so the name of its print slot and
//   layout files) and the root layout, whose first row is the title bar
//   "OvFormHeader1";
// - the window set-up FormAyar on the first showing (the main window's
//   caption; the menu item's icon and caption on the title bar), then the
//   check that the window fits a 1366 x 720 screen;
// - the print slot button "ToolButtonYazdir" (F4), hidden until the window
//   opens the slot, named <window name>_ToolButtonYazdir and served by the
//   window service's report engine; the derived base places it in its row;
// - Esc closing the window.

#include <QDialog>
#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QToolButton;
class QVBoxLayout;
class TOVFormHeader;

class TPencereCercevesi : public QDialog {
    Q_OBJECT
public:
    // ad: the window's name ("K_CariF"); baslik: the title bar's title until
    // the menu item gives its own; menuOgesi: the object name of the main
    // menu item that opens the window (empty: none).
    TPencereCercevesi(const QString& ad, const QString& baslik, const QString& menuOgesi, QWidget* ebeveyn);

    TOVFormHeader* baslik() const { return baslik_; }
    const QString& menuOgesi() const { return menuOgesi_; }

    // The print slot: shown once the window asks for it; enabled when the
    // report engine is there.
    QToolButton* yazdirDugmesi() const { return yazdir_; }
    void yazdirmaYuvasiAc();
    // The print slot's key: the window's name + "_ToolButtonYazdir" unless the window names another.
    virtual QString yazdirmaAnahtari() const;
    // Asked before the print slot runs: false (after the window's own
    // message) leaves the report menu closed. By default always ready.
    virtual bool yazdirmayaHazir() { return true; }

signals:
    // The print slot's button was pressed (also told to the report engine).
    void yazdirIstendi(const QString& anahtar);

protected:
    // The window's rows, the title bar first.
    QVBoxLayout* kok() const { return kok_; }
    // The first showing, after the window set-up and the size check.
    virtual void cerceveGosterildi() = 0;

    void showEvent(QShowEvent* olay) override;

private:
    QString menuOgesi_;
    QVBoxLayout* kok_;
    TOVFormHeader* baslik_;
    QToolButton* yazdir_;
    bool gosterildi_ = false;
};

// The window's keys that click a button while it is enabled (a disabled
// button leaves the key to the focused control).
void DugmeTusu(QAbstractButton* dugme, const QKeySequence& tus);

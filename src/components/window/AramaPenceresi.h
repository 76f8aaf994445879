#pragma once
// The base of the search windows (A_ units): a list whose filter panel is a
// search text, the radio buttons choosing the searched field and "..."; the
// grid lists the shared search query of the caller. The base owns what every
// search does alike:
// - the chosen field (and, where the window has one, "Otomatik Filtre")
//   remembered per workstation in an ini file of the window's own, written
//   when the window goes; "..." deletes that file and stops remembering
//   until the window is opened again;
// - the search text keeps the focus while Up and Down walk the list, Enter
//   there or in the grid and a double click choose ("Tamam"), "Vazgeç" (Esc)
//   closes without a choice;
// - on showing: the text emptied, the search run, the text focused.

#include "components/window/ListePenceresi.h"

#include <QString>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TAramaPenceresi : public TListePenceresi {
    Q_OBJECT
public:
    TAramaPenceresi(const QString& ad, const QString& baslik, QWidget* ebeveyn = nullptr);

    // Closes the window; something is chosen when the list has a row.
    void Tamam();
    // "...": forgets the remembered choices until the next opening.
    void Varsayilan();
    bool secildi() const { return secildi_; }

    QLineEdit* aramaMetni() const { return metin_; }
    QButtonGroup* alanlar() const { return alanlar_; }
    QCheckBox* otomatikFiltre() const { return otomatik_; }

protected:
    // Called by the derived window's constructor once its form is set up:
    // the controls of the form, the ini file and its section. otomatik may be
    // null (no automatic filtering: every opening searches at once).
    // alanDegerleri: what the ini file keeps for each field button, in their
    // order; without them it keeps the button's position.
    void aramaKur(QLineEdit* metin, QPushButton* filtrele, QPushButton* varsayilan,
                  const QList<QAbstractButton*>& alanDugmeleri, QCheckBox* otomatik, const QString& ayarDosyasi,
                  const QString& bolum, const QStringList& alanDegerleri = {});
    // Writes the remembered choices (the derived destructor calls it while
    // its controls exist).
    void ayarlariKaydet();

    void ilkGosterim() override;
    void filtreEnter() override { Tamam(); }
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLineEdit* metin_ = nullptr;
    QButtonGroup* alanlar_ = nullptr;
    QCheckBox* otomatik_ = nullptr;
    QString ayarDosyasi_, bolum_;
    QStringList alanDegerleri_;
    bool hatirla_ = true;
    bool secildi_ = false;
};

/*
 * Shows the fixed entries followed by the workstation's entries in one list, and maps a row back
 * to its entry through seciliOge. Changes go straight into the two lists the window was given:
 * Ekle appends to tanimlar_, Duzenle edits an entry in place through TK_OvAracEkleF, and Kaldir
 * removes from tanimlar_. After each change, listeyiDoldur rebuilds the list from both lists and
 * reselects a row, which also decides whether Kaldır is enabled.
 */
#include "tools/K_OvAracMenuU.h"

#include "data/GenelMesaj.h"
#include "tools/K_OvAracEkleU.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TK_OvAracMenuF::TK_OvAracMenuF(QList<TAraclarItem>& sabitler, QList<TAraclarItem>& tanimlar, QWidget* parent)
    : TPencereCercevesi(QStringLiteral("K_OvAracMenuF"), QStringLiteral("Araçlar Menüsünü Düzenle"),
                        QStringLiteral("AraclarMenusunuDuzenle1"), parent),
      sabitler_(sabitler), tanimlar_(tanimlar)
{
    auto* govde = new QHBoxLayout;
    govde->setContentsMargins(12, 8, 12, 8);
    auto* sol = new QVBoxLayout;
    sol->addWidget(new QLabel(QStringLiteral("Araçlar Menüsü Elemanları"), this));
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setMinimumSize(300, 240);
    sol->addWidget(Liste, 1);
    govde->addLayout(sol, 1);

    auto* sag = new QVBoxLayout;
    auto dugme = [this, sag](const QString& ad, const QString& yazi) {
        auto* b = new QPushButton(yazi, this);
        b->setObjectName(ad);
        sag->addWidget(b);
        return b;
    };
    sag->addSpacing(20);
    EkleBtn = dugme(QStringLiteral("EkleBtn"), QStringLiteral("Ekle"));
    DuzenleBtn = dugme(QStringLiteral("DuzenleBtn"), QStringLiteral("Düzenle"));
    KaldirBtn = dugme(QStringLiteral("KaldirBtn"), QStringLiteral("Kaldır"));
    sag->addStretch();
    KapatBtn = dugme(QStringLiteral("KapatBtn"), QStringLiteral("Kapat"));
    govde->addLayout(sag);
    kok()->addLayout(govde, 1);

    connect(EkleBtn, &QPushButton::clicked, this, &TK_OvAracMenuF::Ekle);
    connect(DuzenleBtn, &QPushButton::clicked, this, &TK_OvAracMenuF::Duzenle);
    connect(KaldirBtn, &QPushButton::clicked, this, &TK_OvAracMenuF::Kaldir);
    connect(KapatBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Liste, &QListWidget::currentRowChanged, this, &TK_OvAracMenuF::secimDegisti);
    connect(Liste, &QListWidget::itemDoubleClicked, this, &TK_OvAracMenuF::Duzenle);
    listeyiDoldur();
}

void TK_OvAracMenuF::listeyiDoldur(int secili)
{
    Liste->clear();
    for (const TAraclarItem& o : std::as_const(sabitler_))
        Liste->addItem(o.Caption);
    for (const TAraclarItem& o : std::as_const(tanimlar_))
        Liste->addItem(o.Caption);
    if (secili >= 0 && secili < Liste->count())
        Liste->setCurrentRow(secili);
    // Also called directly, so Kaldır follows the row set above even when no row is current.
    secimDegisti();
}

void TK_OvAracMenuF::secimDegisti()
{
    bool sabit = false;
    KaldirBtn->setEnabled(seciliOge(&sabit) && !sabit);
}

TAraclarItem* TK_OvAracMenuF::seciliOge(bool* sabit, int* tanimSirasi)
{
    const int satir = Liste->currentItem() ? Liste->currentRow() : -1;
    if (satir < 0)
        return nullptr;
    // Example: with 3 fixed and 2 own entries, row 4 gives t = 1, the second own entry.
    if (satir < sabitler_.size()) {
        if (sabit)
            *sabit = true;
        return &sabitler_[satir];
    }
    const int t = satir - int(sabitler_.size());
    if (t >= tanimlar_.size())
        return nullptr;
    if (sabit)
        *sabit = false;
    if (tanimSirasi)
        *tanimSirasi = t;
    return &tanimlar_[t];
}

void TK_OvAracMenuF::Ekle()
{
    TAraclarItem yeni;
    // The window writes into the local yeni, so a cancelled window adds nothing.
    TK_OvAracEkleF pencere(yeni, false, this);
    if (pencere.exec() == QDialog::Accepted) {
        tanimlar_ << yeni;
        // The new entry is the last row: with 3 fixed and 3 own entries, row 5 is selected.
        listeyiDoldur(int(sabitler_.size() + tanimlar_.size()) - 1);
    } else {
        listeyiDoldur(Liste->currentRow());
    }
}

void TK_OvAracMenuF::Duzenle()
{
    bool sabit = false;
    TAraclarItem* oge = seciliOge(&sabit);
    if (!oge) {
        BilgiMesaji(QStringLiteral("Düzenlenecek elemanı seçiniz."));
        return;
    }
    // Taken before the window opens, because listeyiDoldur clears the list and its selection.
    const int satir = Liste->currentRow();
    TK_OvAracEkleF pencere(*oge, sabit, this);
    pencere.exec();
    listeyiDoldur(satir);
}

void TK_OvAracMenuF::Kaldir()
{
    bool sabit = false;
    int sira = -1;
    TAraclarItem* oge = seciliOge(&sabit, &sira);
    // A fixed entry cannot be removed and gets the same message as an empty selection.
    if (!oge || sabit) {
        BilgiMesaji(QStringLiteral("Düzenlenecek elemanı seçiniz."));
        return;
    }
    const Dugme d = MesajServisi::aktif().goster(QStringLiteral("Onay"),
                                                 oge->Caption + QStringLiteral(" menusunu silmek istiyor musunuz?"),
                                                 MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Hayir);
    if (d != Dugme::Evet)
        return;
    const int satir = Liste->currentRow();
    tanimlar_.removeAt(sira);
    // The list still shows the removed row, so count - 2 is the new last row. Removing row 4 of 5
    // selects row 3; removing a middle row selects the entry that moved up into it.
    listeyiDoldur(std::min(satir, Liste->count() - 2));
}

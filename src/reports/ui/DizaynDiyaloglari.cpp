/*
 * Builds the designer's picker and settings dialogs from four shared helpers: grid makes a
 * read-only table that selects one whole row, satirEkle appends a row of text cells, secili reads
 * one column of the current row, and dugme adds a named button to a row layout. The field picker
 * fills its grids from the dictionary list it was given. In table mode, choosing a group refills
 * the table grid. In field mode, each field row shows a sample value from the dataset that
 * veriSetiVer returns. Each dialog leaves its result in public members or getters that are read
 * after it is accepted, and its Tamam handler returns without accepting when nothing is selected
 * or the input does not fit.
 */
#include "reports/ui/DizaynDiyaloglari.h"

#include "data/MesajServisi.h"
#include "data/Sabitler.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Field.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* grid(QWidget* ebeveyn, const char* ad, const QStringList& basliklar)
{
    // The column count comes from the header list; rows are added later by satirEkle.
    auto* t = new QTableWidget(0, int(basliklar.size()), ebeveyn);
    t->setObjectName(QLatin1String(ad));
    t->setHorizontalHeaderLabels(basliklar);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells only display values; a choice is made by selecting a row or double-clicking it.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void satirEkle(QTableWidget* t, const QStringList& degerler)
{
    const int r = t->rowCount();
    t->insertRow(r);
    for (int i = 0; i < degerler.size(); ++i)
        t->setItem(r, i, new QTableWidgetItem(degerler[i]));
}

QString secili(const QTableWidget* t, int sutun = 0)
{
    const int r = t->currentRow();
    // Yields an empty string when there is no current row or the cell has no item; every caller
    // treats empty as "nothing chosen".
    return r >= 0 && t->item(r, sutun) ? t->item(r, sutun)->text() : QString();
}

QPushButton* dugme(QDialog* d, QHBoxLayout* l, const char* ad, const QString& yazi)
{
    auto* b = new QPushButton(yazi, d);
    // The object name lets the button be found with findChild by name.
    b->setObjectName(QLatin1String(ad));
    l->addWidget(b);
    return b;
}

}  // namespace

// ---- Database Editoru ---------------------------------------------------------------------

TDatabaseEditoruF::TDatabaseEditoruF(Kip kip, const QList<SozlukAlani>& sozluk, const QString& veriSeti,
                                     const QString& alan, std::function<DatasetBase*(const QString&)> veriSetiVer,
                                     QWidget* ebeveyn)
    : QDialog(ebeveyn), kip_(kip), sozluk_(sozluk), veriSetiVer_(std::move(veriSetiVer))
{
    setObjectName(QStringLiteral("DatabaseEditoruF"));
    setWindowTitle(QStringLiteral("Database Editoru"));
    auto* kok = new QVBoxLayout(this);
    if (kip == Kip::Tablo) {
        auto* ust = new QHBoxLayout;
        gruplar_ = grid(this, "Grup", {QStringLiteral("Grup")});
        tablolar_ = grid(this, "Tablo", {QStringLiteral("Tablo"), QStringLiteral("Aciklama")});
        ust->addWidget(gruplar_, 1);
        ust->addWidget(tablolar_, 2);
        kok->addLayout(ust);
        QStringList gorulen;
        // Each distinct grup value gets one row, in dictionary order; for entries with groups A,
        // A, B, two rows result. The row shows grupBasligi, or grup when the title is empty, and
        // the raw grup is kept under Qt::UserRole so that tablolariDoldur can filter by it.
        for (const auto& a : sozluk_)
            if (!gorulen.contains(a.grup)) {
                gorulen << a.grup;
                satirEkle(gruplar_, {a.grupBasligi.isEmpty() ? a.grup : a.grupBasligi});
                gruplar_->item(gruplar_->rowCount() - 1, 0)->setData(Qt::UserRole, a.grup);
            }
        // Connected before the current cell is set, so the preselection below already refills the
        // table grid.
        connect(gruplar_, &QTableWidget::currentCellChanged, this, [this] { tablolariDoldur(); });
        // Start on the group and dataset the object has.
        for (const auto& a : sozluk_)
            if (a.veriSeti.compare(veriSeti, Qt::CaseInsensitive) == 0) {
                // The position in gorulen equals the row in gruplar_, because both were appended
                // together in the loop above.
                gruplar_->setCurrentCell(int(gorulen.indexOf(a.grup)), 0);
                break;
            }
        // Falls back to the first group when no dictionary entry has the object's dataset; with an
        // empty dictionary both grids stay empty.
        if (gruplar_->currentRow() < 0 && gruplar_->rowCount())
            gruplar_->setCurrentCell(0, 0);
        // Refills once more, so the table grid matches the current group whether or not a signal
        // fired.
        tablolariDoldur();
        // There is no break, so when names differ only in case the last matching row ends up
        // selected.
        for (int r = 0; r < tablolar_->rowCount(); ++r)
            if (tablolar_->item(r, 0)->text().compare(veriSeti, Qt::CaseInsensitive) == 0)
                tablolar_->setCurrentCell(r, 0);
        connect(tablolar_, &QTableWidget::cellDoubleClicked, this, [this] { tamam(); });
    } else {
        alanlar_ = grid(this, "Alan", {QStringLiteral("Alan"), QStringLiteral("Aciklama"), QStringLiteral("Ornek")});
        kok->addWidget(alanlar_);
        // Field mode lists only the fields of the given dataset; arama searches within them.
        alanlariDoldur(veriSeti);
        for (int r = 0; r < alanlar_->rowCount(); ++r)
            if (alanlar_->item(r, 0)->text().compare(alan, Qt::CaseInsensitive) == 0)
                alanlar_->setCurrentCell(r, 0);
        auto* satir = new QHBoxLayout;
        satir->addWidget(new QLabel(QStringLiteral("Arama"), this));
        arama_ = new QLineEdit(this);
        arama_->setObjectName(QStringLiteral("Arama"));
        satir->addWidget(arama_);
        kok->addLayout(satir);
        connect(arama_, &QLineEdit::textEdited, this, &TDatabaseEditoruF::ara);
        connect(arama_, &QLineEdit::returnPressed, this, &TDatabaseEditoruF::tamam);
        connect(alanlar_, &QTableWidget::cellDoubleClicked, this, [this] { tamam(); });
    }
    auto* dugmeler = new QHBoxLayout;
    // Clearing empties all three results and accepts, and temizlendi marks the case; an accept
    // through tamam always carries a non-empty choice.
    connect(dugme(this, dugmeler, "Temizle", QStringLiteral("Database Bilgilerini &Temizle")), &QPushButton::clicked, this, [this] {
        this->grup.clear();
        this->veriSeti.clear();
        this->alan.clear();
        temizlendi = true;
        accept();
    });
    dugmeler->addStretch();
    auto* t = dugme(this, dugmeler, "Tamam", QStringLiteral("&Tamam"));
    // Tamam is kept from acting as the auto-default button; Enter in the search box reaches tamam
    // through returnPressed instead.
    t->setAutoDefault(false);
    connect(t, &QPushButton::clicked, this, &TDatabaseEditoruF::tamam);
    connect(dugme(this, dugmeler, "Vazgec", QStringLiteral("&Vazgec")), &QPushButton::clicked, this, &QDialog::reject);
    kok->addLayout(dugmeler);
    resize(kip == Kip::Tablo ? 620 : 560, 460);
}

void TDatabaseEditoruF::tablolariDoldur()
{
    // Cleared first, so the grid stays empty when no group is selected.
    tablolar_->setRowCount(0);
    const int r = gruplar_->currentRow();
    if (r < 0)
        return;
    // Filters on the raw grup stored in UserRole, compared case-sensitively; each dataset is
    // listed once per group.
    const QString g = gruplar_->item(r, 0)->data(Qt::UserRole).toString();
    QStringList gorulen;
    for (const auto& a : sozluk_)
        if (a.grup == g && !gorulen.contains(a.veriSeti)) {
            gorulen << a.veriSeti;
            satirEkle(tablolar_, {a.veriSeti, a.veriSetiBasligi});
        }
}

void TDatabaseEditoruF::alanlariDoldur(const QString& ds)
{
    // Remembered so that tamam returns, as veriSeti, the dataset whose fields are listed.
    alanVeriSeti_ = ds;
    DatasetBase* veri = veriSetiVer_ ? veriSetiVer_(ds) : nullptr;
    // A dataset that is not open counts as none, so the Ornek column stays empty.
    if (veri && !veri->isOpen())
        veri = nullptr;
    for (const auto& a : sozluk_)
        if (a.veriSeti.compare(ds, Qt::CaseInsensitive) == 0) {
            // A dictionary field the dataset does not have gets an empty sample.
            const Field* f = veri ? veri->findField(a.alan) : nullptr;
            satirEkle(alanlar_, {a.alan, a.alanBasligi, f ? f->displayText() : QString()});
            // grup ends as the group of the last matching entry; when nothing matches, it keeps
            // its earlier value.
            grup = a.grup;
        }
}

void TDatabaseEditoruF::ara(const QString& metin)
{
    // Does nothing in table mode, and empty text leaves the selection where it is.
    if (!alanlar_ || metin.isEmpty())
        return;
    // Both sides are uppercased with Turkish rules, so a lowercase i matches İ. The search is a
    // prefix match on column 1 (Aciklama), the first match wins, and no match leaves the selection
    // unchanged.
    const QLocale tr(QLocale::Turkish);
    for (int r = 0; r < alanlar_->rowCount(); ++r)
        if (tr.toUpper(alanlar_->item(r, 1)->text()).startsWith(tr.toUpper(metin))) {
            alanlar_->setCurrentCell(r, 0);
            return;
        }
}

void TDatabaseEditoruF::tamam()
{
    if (kip_ == Kip::Tablo) {
        veriSeti = secili(tablolar_);
        // With no table selected, the dialog stays open.
        if (veriSeti.isEmpty())
            return;
        // grup comes from the last dictionary entry with exactly this dataset name, compared
        // case-sensitively.
        for (const auto& a : sozluk_)
            if (a.veriSeti == veriSeti)
                grup = a.grup;
    } else {
        alan = secili(alanlar_);
        if (alan.isEmpty())
            return;
        veriSeti = alanVeriSeti_;
    }
    accept();
}

// ---- Parametre Editoru --------------------------------------------------------------------

TParametreEditoruF::TParametreEditoruF(const QStringList& parametreler, const QString& secilen, QWidget* ebeveyn)
    : QDialog(ebeveyn)
{
    setObjectName(QStringLiteral("ParametreEditoruF"));
    setWindowTitle(QStringLiteral("Parametre Editoru"));
    auto* kok = new QVBoxLayout(this);
    liste_ = grid(this, "Parametre", {QStringLiteral("Parametre"), QStringLiteral("Aciklama")});
    for (const auto& p : parametreler) {
        // Entries have the form NAME|Description; value() yields an empty string for a missing
        // part, so an entry without '|' gets an empty description, and any pieces after the second
        // are ignored.
        const QStringList parca = p.split(QLatin1Char('|'));
        satirEkle(liste_, {parca.value(0), parca.value(1)});
        // Preselects case-insensitively; if several entries match, the last one stays current.
        if (parca.value(0).compare(secilen, Qt::CaseInsensitive) == 0)
            liste_->setCurrentCell(liste_->rowCount() - 1, 0);
    }
    kok->addWidget(liste_);
    auto* dugmeler = new QHBoxLayout;
    // Shared by Tamam and double-click; with no row selected, the dialog stays open.
    auto tamam = [this] {
        parametre = secili(liste_);
        if (!parametre.isEmpty())
            accept();
    };
    // Accepts with an empty parametre, which the caller takes as clearing.
    connect(dugme(this, dugmeler, "Temizle", QStringLiteral("Parametre Bilgilerini Temizle")), &QPushButton::clicked, this, [this] {
        parametre.clear();
        accept();
    });
    dugmeler->addStretch();
    connect(dugme(this, dugmeler, "Tamam", QStringLiteral("Tamam")), &QPushButton::clicked, this, tamam);
    connect(dugme(this, dugmeler, "Vazgec", QStringLiteral("Vazgec")), &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QTableWidget::cellDoubleClicked, this, tamam);
    kok->addLayout(dugmeler);
    resize(420, 300);
}

// ---- Yazdirma Secenekleri --------------------------------------------------------------------

TYazdirmaSecenekleriF::TYazdirmaSecenekleriF(int secenek, QWidget* ebeveyn) : QDialog(ebeveyn)
{
    setObjectName(QStringLiteral("YazdirmaSecenekleriF"));
    setWindowTitle(QStringLiteral("Yazdirma Secenekleri"));
    auto* kok = new QVBoxLayout(this);
    const char* adlar[5] = {"Sadece Ilk Sayfaya Yaz", "Sadece Son Sayfaya Yaz", "Sadece Ilk Sayfaya Yazma",
                            "Sadece Son Sayfaya Yazma", "Hicbiri"};
    for (int i = 0; i < 5; ++i) {
        dugmeler_[i] = new QRadioButton(QLatin1String(adlar[i]), this);
        dugmeler_[i]->setObjectName(QStringLiteral("Secenek%1").arg(i));
        kok->addWidget(dugmeler_[i]);
    }
    // Any value outside 0..3 checks Hicbiri; for example, -1 or 7 selects button 4.
    dugmeler_[secenek >= 0 && secenek <= 3 ? secenek : 4]->setChecked(true);
    auto* satir = new QHBoxLayout;
    satir->addStretch();
    // Qualified with :: because the member dugme(int) would otherwise hide the namespace helper.
    connect(::dugme(this, satir, "Tamam", QStringLiteral("&Tamam")), &QPushButton::clicked, this, &QDialog::accept);
    connect(::dugme(this, satir, "Vazgec", QStringLiteral("&Vazgec")), &QPushButton::clicked, this, &QDialog::reject);
    kok->addLayout(satir);
}

int TYazdirmaSecenekleriF::secenek() const
{
    // The radio buttons share one parent and are auto-exclusive, so at most one is checked; 4 is
    // the fallback.
    for (int i = 0; i < 5; ++i)
        if (dugmeler_[i]->isChecked())
            return i;
    return 4;
}

// ---- Fatura - Fis Ayarlari -------------------------------------------------------------------

TFaturaAyarF::TFaturaAyarF(const FaturaAyarlari& a, bool metin, QWidget* ebeveyn) : QDialog(ebeveyn)
{
    setObjectName(QStringLiteral("FaturaAyarF"));
    setWindowTitle(QStringLiteral("Fatura - Fis Ayarlari"));
    auto* kok = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // On text pages a length is a whole line count up to 999; on band pages it is millimetres with
    // 4 decimals up to 2000.
    auto uzunluk = [&](const char* ad, double deger) {
        auto* k = new QDoubleSpinBox(this);
        k->setObjectName(QLatin1String(ad));
        k->setDecimals(metin ? 0 : 4);
        k->setRange(0, metin ? 999 : 2000);
        k->setSuffix(metin ? QStringLiteral(" st.") : QStringLiteral(" mm."));
        k->setValue(deger);
        return k;
    };
    KagitYuksekligi = uzunluk("KagitYuksekligi", a.kagitYuksekligi);
    HareketBaslangic = uzunluk("HareketBaslangic", a.baslangic);
    HareketAlani = uzunluk("HareketAlani", a.alanYuksekligi);
    HareketSayisi = new QSpinBox(this);
    HareketSayisi->setObjectName(QStringLiteral("HareketSayisi"));
    HareketSayisi->setRange(1, 999);
    HareketSayisi->setSuffix(QStringLiteral(" ad."));
    // A count of zero or less starts at 20.
    HareketSayisi->setValue(a.hareketSayisi > 0 ? a.hareketSayisi : 20);
    form->addRow(QStringLiteral("Kagit Yuksekligi"), KagitYuksekligi);
    form->addRow(QStringLiteral("Hareket Baslangic Yuksekligi"), HareketBaslangic);
    form->addRow(QStringLiteral("Hareket alani Yuksekligi"), HareketAlani);
    form->addRow(QStringLiteral("Hareket Sayisi"), HareketSayisi);
    // On a text page every line of the area is one row.
    form->setRowVisible(HareketSayisi, !metin);
    kok->addLayout(form);
    auto* satir = new QHBoxLayout;
    satir->addStretch();
    connect(dugme(this, satir, "Tamam", QStringLiteral("&Tamam")), &QPushButton::clicked, this, [this] {
        // Refuses when the start plus the area exceed the paper height; for example, 100 + 200 >
        // 280 shows the warning and keeps the dialog open. An exact fit is allowed.
        if (HareketBaslangic->value() + HareketAlani->value() > KagitYuksekligi->value()) {
            MesajServisi::aktif().goster(windowTitle(), QStringLiteral("Hareket alani kagidin disina tasiyor."),
                                         MesajTuru::Uyari);
            return;
        }
        accept();
    });
    connect(dugme(this, satir, "Vazgec", QStringLiteral("&Vazgec")), &QPushButton::clicked, this, &QDialog::reject);
    kok->addLayout(satir);
}

FaturaAyarlari TFaturaAyarF::ayar() const
{
    // HareketSayisi is returned on text pages too, even though its row is hidden there.
    return {KagitYuksekligi->value(), HareketBaslangic->value(), HareketAlani->value(), HareketSayisi->value()};
}

// ---- Yazi Editoru -------------------------------------------------------------------------------

TYaziEditoruF::TYaziEditoruF(const QStringList& satirlar, QWidget* ebeveyn) : QDialog(ebeveyn)
{
    setObjectName(QStringLiteral("YaziEditoruF"));
    setWindowTitle(QStringLiteral("Yazi Editoru"));
    auto* kok = new QVBoxLayout(this);
    yazi = new QPlainTextEdit(this);
    yazi->setObjectName(QStringLiteral("Yazi"));
    // Lines are joined with '\n' and split back in satirlar(); an empty text gives one empty line,
    // and a trailing newline adds an empty last line.
    yazi->setPlainText(satirlar.join(QLatin1Char('\n')));
    kok->addWidget(yazi);
    auto* satir = new QHBoxLayout;
    satir->addStretch();
    connect(dugme(this, satir, "Tamam", QStringLiteral("&Tamam")), &QPushButton::clicked, this, &QDialog::accept);
    connect(dugme(this, satir, "Vazgec", QStringLiteral("&Vazgec")), &QPushButton::clicked, this, &QDialog::reject);
    kok->addLayout(satir);
    resize(480, 320);
}

QStringList TYaziEditoruF::satirlar() const { return yazi->toPlainText().split(QLatin1Char('\n')); }

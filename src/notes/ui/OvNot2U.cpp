/*
 * Builds the note editor's form and turns its inputs into a NotKaydi written to the note's file.
 * The constructor lays out the widgets with their defaults, and doldur copies a stored note into
 * them. KaydetClick reads the inputs back and refuses an hour or minute that does not form a time.
 * It then pads one-digit parts, keeps the stored position (ust, sol) of an existing note, writes
 * through NotYaz, and accepts the dialog only when the write succeeds.
 */
#include "notes/ui/OvNot2U.h"

#include "data/GenelMesaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Left-pads to two digits: 7 gives "07", 12 stays "12"; three or more digits are left as they are.
QString ikiHane(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }
}  // namespace

TOvNot2F::TOvNot2F(const QString& dosya, bool yeni, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("OvNot2F"), QStringLiteral("Not Kayıt"), QString(), ebeveyn),
      dosya_(dosya), yeni_(yeni)
{
    setWindowTitle(QStringLiteral("Not Kayıt"));
    auto* form = new QFormLayout;
    Tarih = new QDateEdit(QDate::currentDate(), this);
    Tarih->setCalendarPopup(true);
    Tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    form->addRow(QStringLiteral("Tarih"), Tarih);

    Saat1 = new QComboBox(this);
    Saat2 = new QComboBox(this);
    // The hour list starts at 08 and wraps: i = 0 gives 08, i = 16 gives 00 and i = 23 gives 07.
    for (int i = 0; i < 24; ++i)
        Saat1->addItem(ikiHane((i + 8) % 24));
    // Minutes in steps of five, 00 to 55; any other minute has to be typed.
    for (int i = 0; i < 60; i += 5)
        Saat2->addItem(ikiHane(i));
    // Typed hours and minutes are allowed; what is not a time is refused on "Kaydet".
    for (QComboBox* c : {Saat1, Saat2}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // Up to two digits, so empty text or 99 pass here and are left to the time check in
        // KaydetClick.
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), c));
        // Index 0 selects 08 and 00.
        c->setCurrentIndex(0);
    }
    auto* saat = new QHBoxLayout;
    saat->addWidget(Saat1);
    saat->addWidget(Saat2);
    saat->addStretch();
    form->addRow(QStringLiteral("Saat"), saat);
    Alarm = new QCheckBox(QStringLiteral("Alarm"), this);
    form->addRow(QString(), Alarm);
    Hatirlatma = new QPlainTextEdit(this);
    form->addRow(QStringLiteral("Hatırlatma"), Hatirlatma);
    Gorunsun = new QCheckBox(QStringLiteral("Görünsün"), this);
    Gorunsun->setChecked(true);
    // A new note has no choice here; KaydetClick makes it visible regardless of this box.
    Gorunsun->setVisible(!yeni);
    form->addRow(QString(), Gorunsun);
    kok()->addLayout(form);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    Kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    Vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    dugmeler->addWidget(Kaydet);
    dugmeler->addWidget(Vazgec);
    kok()->addLayout(dugmeler);
    DugmeTusu(Kaydet, QKeySequence(Qt::Key_F2));
    connect(Kaydet, &QPushButton::clicked, this, [this] { KaydetClick(); });
    connect(Vazgec, &QPushButton::clicked, this, &QDialog::reject);
    resize(380, 330);
}

void TOvNot2F::doldur(const NotKaydi& n)
{
    const QDate t = n.tarihDegeri();
    // A stored date that does not read as valid falls back to today.
    Tarih->setDate(t.isValid() ? t : QDate::currentDate());
    // A stored "7" is shown as "07" so it reads like the two-digit list items.
    Saat1->setCurrentText(n.saat1.trimmed().size() == 1 ? QLatin1Char('0') + n.saat1.trimmed() : n.saat1.trimmed());
    Saat2->setCurrentText(n.saat2.trimmed().size() == 1 ? QLatin1Char('0') + n.saat2.trimmed() : n.saat2.trimmed());
    Alarm->setChecked(n.alarm);
    Hatirlatma->setPlainText(n.metin);
    Gorunsun->setChecked(n.goster);
}

bool TOvNot2F::KaydetClick()
{
    NotKaydi n;
    n.saat1 = Saat1->currentText().trimmed();
    n.saat2 = Saat2->currentText().trimmed();
    if (n.saat1.isEmpty() || n.saat2.isEmpty() || !n.saatDegeri().isValid()) {
        BilgiMesaji(QStringLiteral("Gecersiz saat girdiniz."));
        return false;
    }
    // Padding comes after the check, so a typed 7 and 5 are stored as "07" and "05".
    if (n.saat1.size() == 1)
        n.saat1.prepend(QLatin1Char('0'));
    if (n.saat2.size() == 1)
        n.saat2.prepend(QLatin1Char('0'));
    // An existing note keeps the position read from its file; if that read fails, ust and sol keep
    // a fresh NotKaydi's values.
    if (!yeni_) {
        const NotOkuma eski = NotOku(dosya_);
        if (eski.durum == NotOkumaDurumu::Tamam) {
            n.ust = eski.not_.ust;
            n.sol = eski.not_.sol;
        }
    }
    n.tarihAta(Tarih->date());
    n.alarm = Alarm->isChecked();
    n.metin = Hatirlatma->toPlainText();
    // A new note's Gorunsun box is hidden, so it is always saved as shown.
    n.goster = yeni_ || Gorunsun->isChecked();
    // On failure the dialog stays open with everything the user entered.
    if (!NotYaz(dosya_, n)) {
        BilgiMesaji(QStringLiteral("Not dosyası yazılamadı: ") + dosya_);
        return false;
    }
    accept();
    return true;
}

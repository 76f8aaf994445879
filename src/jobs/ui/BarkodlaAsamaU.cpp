/*
 * The scan window of the job stages. The constructor builds the scans table and connects Enter in
 * the input line, the two mode radio buttons, F5/F6 and "Kapat". Okut reads and clears the input
 * line and runs tarayici_ in the current mode inside IslemYap. It passes every result except an
 * empty-code one to goster. goster fills and colours the big result label, adds a row to the table
 * through listeyeEkle and beeps on an error. kipSec keeps kip_, the radio buttons, the input
 * line's colour and its caption in step.
 */
#include "jobs/ui/BarkodlaAsamaU.h"

#include "ui_BarkodlaAsamaU.h"

#include "components/window/GenelPencere.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Exceptions.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

namespace {

// KolonSayisi comes last, so it counts the columns; it sizes the table and the text array in
// listeyeEkle.
enum Kolon { SaatKolonu, KodKolonu, HastaKolonu, SonucKolonu, KolonSayisi };

// Colours a scanner user reads from across the bench.
const char* const KayitRengi = "background-color: #2e7d32; color: white;";
const char* const HataRengi = "background-color: #c62828; color: white;";
const char* const NotrRengi = "background-color: #f9a825; color: black;";
const char* const BitirKipiRengi = "background-color: #fff3cd;";

}  // namespace

TBarkodlaAsamaF::TBarkodlaAsamaF(TD_Genel& genel, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("BarkodlaAsamaF"), QStringLiteral("Barkodla Aşama"),
                        QStringLiteral("BarkodlaAsama1"), ebeveyn),
      ui_(std::make_unique<Ui::BarkodlaAsamaF>()), tarayici_(genel)
{
    // The beep is only a default. goster calls uyariSesi only when it is non-empty, so it can be
    // replaced or cleared.
    uyariSesi = [] { QApplication::beep(); };
    auto* govde = new QWidget(this);
    ui_->setupUi(govde);
    // The generated form sits on a child widget in the frame's root layout with stretch 1, so it
    // takes the spare height.
    kok()->addWidget(govde, 1);

    QTableWidget* t = ui_->Taramalar;
    t->setColumnCount(KolonSayisi);
    t->setHorizontalHeaderLabels({QStringLiteral("Saat"), QStringLiteral("İş Kodu"), QStringLiteral("Hasta"),
                                  QStringLiteral("Sonuç")});
    t->verticalHeader()->hide();
    // Only the "Sonuç" column stretches; the first three get the fixed widths below.
    t->horizontalHeader()->setStretchLastSection(true);
    t->setColumnWidth(SaatKolonu, 70);
    t->setColumnWidth(KodKolonu, 140);
    t->setColumnWidth(HastaKolonu, 180);

    connect(ui_->Kod, &QLineEdit::returnPressed, this, &TBarkodlaAsamaF::Okut);
    connect(ui_->SiradakiAsamaKipi, &QRadioButton::clicked, this, [this] { kipSec(TaramaKipi::SiradakiAsama); });
    connect(ui_->IsiBitirKipi, &QRadioButton::clicked, this, [this] { kipSec(TaramaKipi::IsiBitir); });
    connect(ui_->Kapat, &QPushButton::clicked, this, &QDialog::reject);
    // The window-wide context lets F5/F6 change the mode while the focus stays in the input line.
    // Each lambda keeps its own copy of the mode.
    for (const auto& [tus, kip] : {std::pair{Qt::Key_F5, TaramaKipi::SiradakiAsama}, std::pair{Qt::Key_F6, TaramaKipi::IsiBitir}}) {
        auto* k = new QShortcut(QKeySequence(tus), this);
        k->setContext(Qt::WindowShortcut);
        connect(k, &QShortcut::activated, this, [this, kip = kip] { kipSec(kip); });
    }
    setWindowTitle(QStringLiteral("Barkodla Aşama"));
    // Sets the starting mode through kipSec, so the radio buttons, colour and caption match kip_
    // from the first showing.
    kipSec(TaramaKipi::SiradakiAsama);
    resize(720, 560);
}

TBarkodlaAsamaF::~TBarkodlaAsamaF() = default;

QLineEdit* TBarkodlaAsamaF::kodSatiri() const { return ui_->Kod; }

QTableWidget* TBarkodlaAsamaF::taramalar() const { return ui_->Taramalar; }

QString TBarkodlaAsamaF::sonucMetni() const { return ui_->Sonuc->text(); }

// Puts the focus on the input line when the frame is shown, so the first scan lands there.
void TBarkodlaAsamaF::cerceveGosterildi() { ui_->Kod->setFocus(); }

void TBarkodlaAsamaF::kipSec(TaramaKipi kip)
{
    kip_ = kip;
    const bool bitir = kip == TaramaKipi::IsiBitir;
    // Both radio buttons are set explicitly, so a change made with F5/F6 also shows on them.
    ui_->IsiBitirKipi->setChecked(bitir);
    ui_->SiradakiAsamaKipi->setChecked(!bitir);
    ui_->Kod->setStyleSheet(bitir ? QLatin1String(BitirKipiRengi) : QString());
    ui_->KodEtiketi->setText(bitir ? QStringLiteral("Bitirilecek işin kodu (barkodu okutunuz ya da yazıp Enter'a basınız)")
                                   : QStringLiteral("İş Kodu (barkodu okutunuz ya da yazıp Enter'a basınız)"));
    // Gives the focus back to the input line after a click on a radio button, so scanning can go
    // on.
    ui_->Kod->setFocus();
}

void TBarkodlaAsamaF::Okut()
{
    const QString okunan = ui_->Kod->text();
    // The line is free for the next scan at once, whatever this one gives.
    ui_->Kod->clear();
    TaramaSonucu s;
    // If IslemYap reports failure, whatever the scanner may have written to s is dropped. A fresh
    // KayitHatasi result carries the trimmed code and its message from TaramaMesaji, so the
    // failure is shown, listed and sounded like a refused scan.
    if (!IslemYap([&] { s = tarayici_.tara(okunan, kip_); })) {
        s = TaramaSonucu{};
        s.kod = okunan.trimmed();
        s.durum = TaramaSonucu::KayitHatasi;
        s.mesaj = TaramaMesaji(s);
    }
    ui_->Kod->setFocus();
    // An empty-code result leaves the label, the table and the sound untouched.
    if (s.durum == TaramaSonucu::KodBos)
        return;
    goster(s);
}

void TBarkodlaAsamaF::goster(const TaramaSonucu& s)
{
    son_ = s;
    QStringList satirlar{s.kod};
    // Doctor and patient lines are added only when the result carries a job key above zero.
    if (s.isAnahtari > 0) {
        if (!s.hekim.isEmpty())
            satirlar << QStringLiteral("Hekim: ") + s.hekim;
        if (!s.hasta.isEmpty())
            satirlar << QStringLiteral("Hasta: ") + s.hasta;
    }
    // The last line is the record text with its time, for example "… (14:05)" when recorded;
    // otherwise it is the result's message.
    satirlar << (s.kaydedildi() ? s.kayit + QStringLiteral(" (") + s.an.toString(QStringLiteral("HH:mm")) + QLatin1Char(')')
                                : s.mesaj);
    ui_->Sonuc->setText(satirlar.join(QLatin1Char('\n')));
    // Green when recorded, red on an error, amber for anything else.
    ui_->Sonuc->setStyleSheet(QLatin1String(s.kaydedildi() ? KayitRengi : s.hataMi() ? HataRengi : NotrRengi));
    listeyeEkle(s);
    if (s.hataMi() && uyariSesi)
        uyariSesi();
}

void TBarkodlaAsamaF::listeyeEkle(const TaramaSonucu& s)
{
    QTableWidget* t = ui_->Taramalar;
    // Inserting at row 0 keeps the newest scan on top.
    t->insertRow(0);
    // A recorded scan shows the time of its record; any other scan shows the current time.
    const QDateTime an = s.kaydedildi() ? s.an : QDateTime::currentDateTime();
    const QString metinler[KolonSayisi] = {an.toString(QStringLiteral("HH:mm:ss")), s.kod, s.hasta,
                                           s.kaydedildi() ? s.kayit : s.mesaj};
    // The text colours follow the label's green, red and amber cases.
    const QColor renk = s.kaydedildi() ? QColor(46, 125, 50) : s.hataMi() ? QColor(198, 40, 40) : QColor(120, 90, 0);
    for (int k = 0; k < KolonSayisi; ++k) {
        auto* oge = new QTableWidgetItem(metinler[k]);
        oge->setForeground(renk);
        t->setItem(0, k, oge);
    }
}

void BarkodlaAsamaAc(TD_Genel& genel)
{
    TBarkodlaAsamaF* pencere = nullptr;
    DialogAc(pencere, true, genel);
}

/*
 * Lists every database under the root folder as checked items and, after two confirmations,
 * rebuilds each checked one in order. Each success is unchecked, so the items still checked
 * afterwards are the failures read by tamamlanamayanlar. All work runs on the GUI thread with
 * processEvents for repaints, while calisiyor_ makes reject and closeEvent ignore attempts to
 * close.
 */
#include "maintenance/VeritabaniBakimF.h"

#include "components/window/OVFormHeader.h"
#include "components/window/OVProgress.h"
#include "maintenance/VeritabaniBakimi.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This is true only when the user answers Evet, which is also the default button.
bool evetMi(const QString& metin)
{
    return MesajServisi::aktif().goster(QStringLiteral("Soru"), metin, MesajTuru::Soru,
                                        Dugme::Evet | Dugme::Hayir, Dugme::Evet)
        == Dugme::Evet;
}

void bilgi(const QString& metin) { MesajServisi::aktif().goster(QStringLiteral("Bilgi"), metin, MesajTuru::Bilgi); }

}  // namespace

TVeritabaniBakimF::TVeritabaniBakimF(const QString& kokDizin, const QString& logDosyasi,
                                     const QStringList& parametreler, const QString& caption, const QString& sunucu,
                                     QWidget* ebeveyn)
    : QDialog(ebeveyn), kok_(kokDizin), log_(logDosyasi), parametreler_(parametreler), sunucu_(sunucu)
{
    setWindowTitle(caption);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    baslik_ = new TOVFormHeader(this);
    baslik_->setObjectName(QString::fromLatin1(TOVFormHeader::kDialogBaslikAdi));
    baslik_->setTitle(QStringLiteral("Veritabanı Bakımı"));
    dis->addWidget(baslik_);

    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(10, 8, 10, 10);
    dis->addLayout(govde);
    govde->addWidget(new QLabel(QStringLiteral("Veritabanı Dosyaları"), this));
    dosyalar_ = new QListWidget(this);
    // Right-clicking the list shows the two actions added below.
    dosyalar_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* hepsi = new QAction(QStringLiteral("Tümünü Seç"), dosyalar_);
    auto* hicbiri = new QAction(QStringLiteral("Tümünü Kaldır"), dosyalar_);
    dosyalar_->addAction(hepsi);
    dosyalar_->addAction(hicbiri);
    connect(hepsi, &QAction::triggered, this, [this] { tumunuSec(true); });
    connect(hicbiri, &QAction::triggered, this, [this] { tumunuSec(false); });
    govde->addWidget(dosyalar_);

    auto* form = new QFormLayout;
    veritabani_ = new QLabel(this);
    durum_ = new QLabel(this);
    durum_->setWordWrap(true);
    form->addRow(QStringLiteral("Veritabanı"), veritabani_);
    form->addRow(QStringLiteral("Durum"), durum_);
    govde->addLayout(form);
    ilerleme_ = new TOVProgress(this);
    ilerleme_->setShowPosition(true);
    ilerleme_->setPosition(0);
    govde->addWidget(ilerleme_);
    basla_ = new QPushButton(QStringLiteral("Bakım İşlemlerine Başla"), this);
    govde->addWidget(basla_);
    connect(basla_, &QPushButton::clicked, this, &TVeritabaniBakimF::bakimaBasla);

    // The label shows native separators, while UserRole keeps the path as BakimDosyalari gave it,
    // and that stored path is what the maintenance uses.
    for (const QString& d : BakimDosyalari(kok_)) {
        auto* oge = new QListWidgetItem(QDir::toNativeSeparators(d), dosyalar_);
        oge->setData(Qt::UserRole, d);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
        oge->setCheckState(Qt::Checked);
    }
    // The position is set to i before each file and to count at the end, so three files show 0, 1,
    // 2 and then 3.
    ilerleme_->setMax(dosyalar_->count());
    resize(600, 420);
}

// Used by the two context menu actions, and it touches only the check marks.
void TVeritabaniBakimF::tumunuSec(bool secili)
{
    for (int i = 0; i < dosyalar_->count(); ++i)
        dosyalar_->item(i)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
}

// Before a run this returns every checked file. After it, since successes are unchecked, only the
// failures remain, and files the user unchecked are never included.
QStringList TVeritabaniBakimF::tamamlanamayanlar() const
{
    QStringList l;
    for (int i = 0; i < dosyalar_->count(); ++i)
        if (dosyalar_->item(i)->checkState() == Qt::Checked)
            l << dosyalar_->item(i)->data(Qt::UserRole).toString();
    return l;
}

void TVeritabaniBakimF::durumGoster(const QString& metin)
{
    durum_->setText(metin);
    emit durumDegisti(metin);
    // The label repaints and the signal reaches listeners even though the maintenance call has not
    // returned.
    QCoreApplication::processEvents();
}

void TVeritabaniBakimF::bakimaBasla()
{
    if (!evetMi(QStringLiteral("Veritabanı bakımına başlanılacaktır.") + QStringLiteral("\r\n")
                + QStringLiteral("Devam etmek istiyor musunuz?")))
        return;
    if (!evetMi(QStringLiteral("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..")
                + QStringLiteral("\r\n") + QStringLiteral("Aksi takdirde problemle karşılaşabilirsiniz.")
                + QStringLiteral("\r\n") + QStringLiteral("Devam etmek istiyor musunuz?")))
        return;

    // The service settings are read once and shared by every file of the run.
    const ServisAyari servis = ServisAyariOku(ServisParametreleri(parametreler_), sunucu_);
    // This must come before the loop: processEvents below could otherwise deliver clicks or a
    // close while files are being rebuilt.
    setEnabled(false);
    calisiyor_ = true;
    QStringList log;
    for (int i = 0; i < dosyalar_->count(); ++i) {
        QListWidgetItem* oge = dosyalar_->item(i);
        const QString d = oge->data(Qt::UserRole).toString();
        veritabani_->setText(QDir::toNativeSeparators(d));
        ilerleme_->setPosition(i);
        QCoreApplication::processEvents();
        // Unchecked files still pass through the label and progress bar, but they get no log
        // lines.
        if (oge->checkState() != Qt::Checked)
            continue;
        log << QDir::toNativeSeparators(d);
        const BakimSonucu s = VeritabaniBakimiYap(d, servis, [this](const QString& m) { durumGoster(m); });
        log << s.logSatirlari;
        // A failed file stays checked, which is how tamamlanamayanlar reports it.
        if (s.basarili)
            oge->setCheckState(Qt::Unchecked);
    }
    ilerleme_->setPosition(dosyalar_->count());
    // The log is written once, after every file, with each file's path followed by its result
    // lines.
    const bool logYazildi = BakimLoguYaz(log_, log);
    calisiyor_ = false;
    setEnabled(true);

    const QString logYolu = QDir::toNativeSeparators(log_);
    // On any failure the user is warned, and the log is opened only if it was written.
    if (!tamamlanamayanlar().isEmpty()) {
        bilgi(QStringLiteral("Dikkat : Bazı veritabanlarının bakımı tamamlanamadı.") + QStringLiteral("\r\n")
              + QStringLiteral("Lütfen yetkili satıcınızla irtibat kurunuz."));
        if (logYazildi)
            DosyaAcici::aktif().ac(log_);
    }
    if (logYazildi)
        bilgi(QStringLiteral("Veritabanı bakımı işlemi tamamlandı.") + QStringLiteral("\r\n")
              + QStringLiteral("Bakım log dosyası \"%1\" olarak kaydedildi.").arg(logYolu));
    else
        bilgi(QStringLiteral("Veritabanı bakımı işlemi tamamlandı.") + QStringLiteral("\r\n")
              + QStringLiteral("Bakım log dosyası \"%1\" yazılamadı.").arg(logYolu));
    // The dialog accepts even after failures, so callers must check tamamlanamayanlar.
    accept();
}

// While running, Esc is ignored.
void TVeritabaniBakimF::reject()
{
    if (!calisiyor_)
        QDialog::reject();
}

// While running, the window's close button is refused.
void TVeritabaniBakimF::closeEvent(QCloseEvent* olay)
{
    if (calisiyor_) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}

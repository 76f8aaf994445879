/*
 * A dialog base for the backup windows: a header widget on top and an inner layout, govde_, that
 * subclasses fill. A subclass builds its progress page with ilerlemeSayfasiYap and marks the
 * window busy with calisiyorAyarla while a service runs. While busy, reject and closeEvent refuse
 * to close the window. durumGoster updates the status label, emits durumDegisti and processes
 * pending events, so the window repaints between service lines.
 */
#include "maintenance/YedekPenceresi.h"

#include "components/window/OVFormHeader.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

YedekPenceresi::YedekPenceresi(const QString& baslik, const QString& caption, QWidget* ebeveyn)
    : QDialog(ebeveyn)
{
    setWindowTitle(caption);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    baslik_ = new TOVFormHeader(this);
    baslik_->setObjectName(QString::fromLatin1(TOVFormHeader::kDialogBaslikAdi));
    baslik_->setTitle(baslik);
    dis->addWidget(baslik_);
    govde_ = new QVBoxLayout;
    govde_->setContentsMargins(10, 8, 10, 10);
    dis->addLayout(govde_);
    resize(560, 300);
}

// Returns an empty string until ilerlemeSayfasiYap has created the label.
QString YedekPenceresi::durum() const { return durum_ ? durum_->text() : QString(); }

void YedekPenceresi::durumGoster(const QString& metin)
{
    if (durum_)
        durum_->setText(metin);
    emit durumDegisti(metin);
    // Processing events here lets the label repaint before the caller goes on to the service's
    // next line.
    QCoreApplication::processEvents();
}

void YedekPenceresi::calisiyorAyarla(bool calisiyor)
{
    calisiyor_ = calisiyor;
    if (animasyon_)
        animasyon_->setVisible(calisiyor);
}

void YedekPenceresi::ilerlemeGoster(int yuzde)
{
    if (!animasyon_)
        return;
    // A value of 100 or more switches back to an indeterminate bar, which animates on its own with
    // range 0..0; for example, 42 shows 42% with its text and -5 shows 0%.
    if (yuzde >= 100) {
        animasyon_->setRange(0, 0);
        animasyon_->setTextVisible(false);
    } else {
        animasyon_->setRange(0, 100);
        animasyon_->setValue(qMax(0, yuzde));
        animasyon_->setTextVisible(true);
    }
}

QWidget* YedekPenceresi::ilerlemeSayfasiYap(const QString& bekleyinMetni)
{
    auto* sayfa = new QWidget(this);
    auto* l = new QVBoxLayout(sayfa);
    durum_ = new QLabel(sayfa);
    durum_->setObjectName(QStringLiteral("Durum"));
    durum_->setWordWrap(true);
    auto* bekleyin = new QLabel(bekleyinMetni, sayfa);
    animasyon_ = new QProgressBar(sayfa);
    animasyon_->setRange(0, 0);  // moves on its own while the service runs
    animasyon_->setTextVisible(false);
    animasyon_->setVisible(false);
    l->addWidget(durum_);
    l->addWidget(bekleyin);
    l->addWidget(animasyon_);
    l->addStretch();
    return sayfa;
}

void YedekPenceresi::reject()
{
    // A service is running and the window is repainting between its lines:
    // closing now would pull the window from under the operation.
    if (calisiyor_)
        return;
    QDialog::reject();
}

void YedekPenceresi::closeEvent(QCloseEvent* olay)
{
    if (calisiyor_) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}

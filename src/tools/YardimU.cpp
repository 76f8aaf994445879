/*
 * Turns a help page name into a file under the program folder's help folder and shows it in one
 * modeless help window. YardimSayfasi checks that the file exists; when it does not, it tells the
 * user and returns an empty text. YardimAc uses that check, then either sends the page to the
 * window already open or creates a new window that deletes itself on close. Inside the window,
 * link clicks go to baglantiAc instead of the browser's own navigation. There, local pages are
 * checked for existence again and other addresses are handed to the desktop.
 */
#include "tools/YardimU.h"

#include "data/Dizinler.h"
#include "data/GenelMesaj.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

QString YardimDizini()
{
    return ProgramDizini() + QStringLiteral("Yardim/");
}

QString YardimSayfasi(const QString& sayfa)
{
    // cleanPath folds "../" and doubled separators, so "a/../index.html" is checked and reported
    // as the real ".../Yardim/index.html".
    const QString yol = QDir::cleanPath(YardimDizini() + sayfa);
    if (!QFileInfo(yol).isFile()) {
        BilgiMesaji(QStringLiteral("Yardım sayfası bulunamadı:\r\n") + yol);
        return {};
    }
    return yol;
}

TYardimF::TYardimF(const QString& yol, QWidget* parent)
    : TPencereCercevesi(QStringLiteral("YardimF"), QStringLiteral("Kavelmont Yardım"), QStringLiteral("Yardim1"), parent)
{
    Sayfa = new QTextBrowser(this);
    Sayfa->setObjectName(QStringLiteral("Sayfa"));
    // With automatic navigation off, every click arrives at baglantiAc, which is the only place
    // missing pages are caught and outside links leave the window.
    Sayfa->setOpenLinks(false);
    connect(Sayfa, &QTextBrowser::anchorClicked, this, &TYardimF::baglantiAc);
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(6, 4, 6, 4);
    govde->addWidget(Sayfa, 1);
    kok()->addLayout(govde, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(6, 0, 6, 6);
    GeriBtn = new QPushButton(QStringLiteral("Geri"), this);
    IcindekilerBtn = new QPushButton(QStringLiteral("İçindekiler"), this);
    TarayicidaAcBtn = new QPushButton(QStringLiteral("Tarayıcıda Aç"), this);
    KapatBtn = new QPushButton(QStringLiteral("Kapat"), this);
    GeriBtn->setEnabled(false);
    dugmeler->addWidget(GeriBtn);
    dugmeler->addWidget(IcindekilerBtn);
    dugmeler->addStretch();
    dugmeler->addWidget(TarayicidaAcBtn);
    dugmeler->addWidget(KapatBtn);
    kok()->addLayout(dugmeler);
    connect(GeriBtn, &QPushButton::clicked, Sayfa, &QTextBrowser::backward);
    // Back is enabled only while the browser's history has an earlier page; it starts disabled
    // because the history is empty.
    connect(Sayfa, &QTextBrowser::backwardAvailable, GeriBtn, &QPushButton::setEnabled);
    connect(IcindekilerBtn, &QPushButton::clicked, this,
            [this] { baglantiAc(QUrl::fromLocalFile(YardimDizini() + YardimIcindekiler)); });
    connect(TarayicidaAcBtn, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(Sayfa->source()); });
    connect(KapatBtn, &QPushButton::clicked, this, &QDialog::accept);

    Sayfa->setSource(QUrl::fromLocalFile(yol));
    resize(760, 560);
}

void TYardimF::baglantiAc(const QUrl& adres)
{
    // A relative link is resolved against the page shown, so "irtibat.html" clicked on
    // ".../Yardim/index.html" becomes ".../Yardim/irtibat.html".
    const QUrl tam = Sayfa->source().resolved(adres);
    // Web, mail and other non-file addresses are opened by the desktop, and the help window keeps
    // its page.
    if (!tam.isLocalFile()) {
        QDesktopServices::openUrl(tam);
        return;
    }
    if (!QFileInfo(tam.toLocalFile()).isFile()) {
        BilgiMesaji(QStringLiteral("Yardım sayfası bulunamadı:\r\n") + tam.toLocalFile());
        return;
    }
    Sayfa->setSource(tam);
}

TYardimF* YardimAc(const QString& sayfa, QWidget* ebeveyn)
{
    // The QPointer turns null once the window deletes itself on close, so the next call builds a
    // fresh window instead of using a dead one.
    static QPointer<TYardimF> acik;
    const QString yol = YardimSayfasi(sayfa);
    if (yol.isEmpty())
        return nullptr;
    // A second request reuses the open window; ebeveyn is then ignored, and the page goes through
    // baglantiAc, which checks the file again.
    if (acik) {
        acik->baglantiAc(QUrl::fromLocalFile(yol));
        acik->raise();
        acik->activateWindow();
        return acik;
    }
    acik = new TYardimF(yol, ebeveyn);
    acik->setAttribute(Qt::WA_DeleteOnClose);
    acik->setWindowModality(Qt::NonModal);
    acik->show();
    return acik;
}

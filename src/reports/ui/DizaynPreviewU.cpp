/*
 * Shows the laid-out output pages one at a time in a dialog, with a toolbar for paging, zoom,
 * printing and closing. The toolbar buttons and the PageUp, PageDown, Home, End, + and - keys all
 * go through sayfayaGit or yakinlikAyarla. Those two clamp the new page or zoom and then call
 * goster. goster renders the current page into the label inside the scroll area, at screen
 * resolution times the zoom.
 */
#include "reports/ui/DizaynPreviewU.h"

#include "data/Sabitler.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The resolution the page image is rendered at when the zoom is 1.0. goster multiplies it by the
// zoom, so a zoom of 1.25 renders at 120 dpi.
constexpr double EkranDpi = 96;
}

TDizaynPreviewF::TDizaynPreviewF(std::vector<CiktiSayfasi> sayfalar, std::function<void()> yazdir, QWidget* ebeveyn)
    : QDialog(ebeveyn), sayfalar_(std::move(sayfalar))
{
    setObjectName(QStringLiteral("DizaynPreviewF"));
    // A page view: it may fill the screen, but it is no window of its own to minimise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(AnaPencereBasligi() + QStringLiteral(" - Ön İzleme"));
    auto* kok = new QVBoxLayout(this);
    auto* cubuk = new QHBoxLayout;
    // Each button is made by dugme with a lambda that captures this. The page number is read when
    // the button is clicked, not when the button is built.
    cubuk->addWidget(dugme(QStringLiteral("IlkSayfa"), QStringLiteral("|<"), [this] { sayfayaGit(0); }));
    cubuk->addWidget(dugme(QStringLiteral("OncekiSayfa"), QStringLiteral("<"), [this] { sayfayaGit(sayfa_ - 1); }));
    sayfaEtiketi_ = new QLabel(this);
    sayfaEtiketi_->setObjectName(QStringLiteral("SayfaEtiketi"));
    cubuk->addWidget(sayfaEtiketi_);
    cubuk->addWidget(dugme(QStringLiteral("SonrakiSayfa"), QStringLiteral(">"), [this] { sayfayaGit(sayfa_ + 1); }));
    // With no pages, sayfaSayisi() - 1 is -1. sayfayaGit returns early on an empty list, so
    // std::clamp never gets a reversed range.
    cubuk->addWidget(dugme(QStringLiteral("SonSayfa"), QStringLiteral(">|"), [this] { sayfayaGit(sayfaSayisi() - 1); }));
    cubuk->addSpacing(12);
    // Zoom steps by a factor of 1.25 each way. From 1.0, three presses of + give about 1.95, and
    // yakinlikAyarla keeps the result within 0.25..4.0.
    cubuk->addWidget(dugme(QStringLiteral("Kucult"), QStringLiteral("-"), [this] { yakinlikAyarla(yakinlik_ / 1.25); }));
    cubuk->addWidget(dugme(QStringLiteral("Buyut"), QStringLiteral("+"), [this] { yakinlikAyarla(yakinlik_ * 1.25); }));
    cubuk->addWidget(dugme(QStringLiteral("TamBoy"), QStringLiteral("%100"), [this] { yakinlikAyarla(1.0); }));
    cubuk->addSpacing(12);
    QToolButton* yaz = dugme(QStringLiteral("Yazdir"), QStringLiteral("Yazdır"), std::move(yazdir));
    // Printing runs the caller's function. The button is disabled when there is no page to print.
    yaz->setEnabled(!sayfalar_.empty());
    cubuk->addWidget(yaz);
    cubuk->addStretch();
    cubuk->addWidget(dugme(QStringLiteral("Kapat"), QStringLiteral("Kapat"), [this] { reject(); }));
    kok->addLayout(cubuk);
    alan_ = new QScrollArea(this);
    alan_->setAlignment(Qt::AlignCenter);
    alan_->setBackgroundRole(QPalette::Dark);
    resim_ = new QLabel(alan_);
    resim_->setObjectName(QStringLiteral("SayfaResmi"));
    alan_->setWidget(resim_);
    kok->addWidget(alan_, 1);
    resize(900, 1000);
    // goster writes to both labels, so it can only run after they exist.
    goster();
}

QToolButton* TDizaynPreviewF::dugme(const QString& ad, const QString& yazi, std::function<void()> is)
{
    auto* b = new QToolButton(this);
    b->setObjectName(ad);
    b->setText(yazi);
    b->setAutoRaise(true);
    // An empty std::function is skipped here; calling it would throw std::bad_function_call.
    connect(b, &QToolButton::clicked, this, [is = std::move(is)] {
        if (is)
            is();
    });
    return b;
}

void TDizaynPreviewF::sayfayaGit(int n)
{
    if (sayfalar_.empty())
        return;
    // With 5 pages, n = 7 gives 4 and n = -1 gives 0. The first/previous/next/last buttons
    // therefore never go out of range.
    sayfa_ = std::clamp(n, 0, sayfaSayisi() - 1);
    goster();
}

void TDizaynPreviewF::yakinlikAyarla(double oran)
{
    yakinlik_ = std::clamp(oran, 0.25, 4.0);
    goster();
}

void TDizaynPreviewF::goster()
{
    if (sayfalar_.empty()) {
        sayfaEtiketi_->setText(QStringLiteral("Sayfa yok"));
        resim_->clear();
        return;
    }
    sayfaEtiketi_->setText(QStringLiteral("Sayfa %1 / %2").arg(sayfa_ + 1).arg(sayfaSayisi()));
    // sayfa_ stays within 0..size-1 through sayfayaGit, so this index is valid. adjustSize then
    // fits the label to the new pixmap, so the scroll area's scroll bars follow the zoom.
    resim_->setPixmap(QPixmap::fromImage(SayfaResmi(sayfalar_[size_t(sayfa_)], EkranDpi * yakinlik_)));
    resim_->adjustSize();
}

void TDizaynPreviewF::keyPressEvent(QKeyEvent* olay)
{
    switch (olay->key()) {
    case Qt::Key_PageDown: sayfayaGit(sayfa_ + 1); return;
    case Qt::Key_PageUp: sayfayaGit(sayfa_ - 1); return;
    case Qt::Key_Home: sayfayaGit(0); return;
    case Qt::Key_End: sayfayaGit(sayfaSayisi() - 1); return;
    case Qt::Key_Plus: yakinlikAyarla(yakinlik_ * 1.25); return;
    case Qt::Key_Minus: yakinlikAyarla(yakinlik_ / 1.25); return;
    // Other keys, such as Escape, go to QDialog.
    default: QDialog::keyPressEvent(olay);
    }
}

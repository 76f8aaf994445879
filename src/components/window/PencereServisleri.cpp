/*
 * Holds the one active window service in a file-level pointer that degistir swaps, returning the
 * previous one so callers can restore it. FormAyar delegates to that service, or only sets the
 * main caption when there is none. TIslemF is a single frameless wait window. BeklemeGoster shows
 * it with a wait cursor and hides both in its destructor. EkranaSigar compares a window's minimum
 * and current sizes with EnBuyukPencere.
 */
#include "components/window/PencereServisleri.h"

#include "data/Sabitler.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace {
PencereServisi* aktifServis = nullptr;
}

PencereServisi::~PencereServisi()
{
    // Only the active service clears the pointer, so aktif() never returns this service after
    // deletion.
    if (aktifServis == this)
        aktifServis = nullptr;
}

PencereServisi* PencereServisi::aktif() { return aktifServis; }

PencereServisi* PencereServisi::degistir(PencereServisi* yeni)
{
    PencereServisi* onceki = aktifServis;
    aktifServis = yeni;
    return onceki;
}

void FormAyar(QWidget& pencere, const QString& menuOgesi)
{
    if (PencereServisi* s = PencereServisi::aktif())
        s->FormAyar(pencere, menuOgesi);
    else
        pencere.setWindowTitle(AnaPencereBasligi());
}

TIslemF::TIslemF() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QLatin1String(Adi));
    // Showing without activation leaves the focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* etiket = new QLabel(QStringLiteral("Lütfen Bekleyiniz..."), this);
    QFont yazi = etiket->font();
    yazi.setPointSize(12);
    yazi.setBold(true);
    etiket->setFont(yazi);
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(24, 16, 24, 16);
    d->addWidget(etiket);
}

TIslemF& TIslemF::pencere()
{
    // Lives until the application ends; a QPointer notices a window deleted
    // with the application's top-level windows.
    static QPointer<TIslemF> tek;
    if (!tek)
        tek = new TIslemF;
    return *tek;
}

void TIslemF::goster(QWidget* uzerinde)
{
    if (!uzerinde)
        uzerinde = QApplication::activeWindow();
    adjustSize();
    // Centres the wait window on uzerinde.
    if (uzerinde)
        move(uzerinde->geometry().center() - rect().center());
    show();
    raise();
    // Paints at once instead of waiting for the event loop to come round.
    repaint();
}

BeklemeGoster::BeklemeGoster(QWidget* uzerinde)
{
    // The destructor restores the cursor, so each instance pushes and pops exactly one override
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        TIslemF::pencere().goster(uzerinde);
    } catch (...) {
        // The wait window is a courtesy; the run goes on without it.
    }
}

BeklemeGoster::~BeklemeGoster()
{
    TIslemF::pencere().hide();
    QApplication::restoreOverrideCursor();
}

bool EkranaSigar(const QWidget& pencere)
{
    // The needed size is the largest of the minimum hint, the layout's minimum and minimumSize.
    // The window fits only when both that and its current size are within EnBuyukPencere.
    QSize en = pencere.minimumSizeHint();
    if (const QLayout* l = pencere.layout())
        en = en.expandedTo(l->totalMinimumSize());
    en = en.expandedTo(pencere.minimumSize());
    return en.width() <= EnBuyukPencere.width() && en.height() <= EnBuyukPencere.height() &&
           pencere.width() <= EnBuyukPencere.width() && pencere.height() <= EnBuyukPencere.height();
}

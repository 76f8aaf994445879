/*
 * Builds the about window in code: a drawn title picture on the left; on the right the program
 * name, a form with build, Firebird and memory lines, two auto-scrolling text panels and two link
 * labels; below, an OK button and a status bar. A 60 ms timer moves each visible panel down one
 * step and wraps it back to the top at the end. The team panel starts hidden and is toggled by a
 * click on the picture, caught in eventFilter, or by Ctrl+Alt+T. ProgramDerlemesi joins the
 * version and the build id for the build line.
 */
#include "tools/AboutU.h"

#include "components/window/OVFormHeader.h"
#include "data/Sabitler.h"
#include "tools/SistemBellegi.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "DerlemeKimligi.h"

#ifndef KAVELMONT_SURUM
// When the build defines no version, "-" stands in its place.
#define KAVELMONT_SURUM "-"
#endif

QString ProgramDerlemesi()
{
    // With no version defined the text reads "- (" followed by the build id and ")".
    return QStringLiteral(KAVELMONT_SURUM) + QStringLiteral(" (") + QStringLiteral(KAVELMONT_DERLEME)
           + QLatin1Char(')');
}

namespace {

QPixmap baslikResmi()
{
    // A 120 by 120 transparent pixmap with a rounded square in a diagonal gradient, inset 2 px,
    // and a bold white letter in its centre.
    QPixmap p(120, 120);
    p.fill(Qt::transparent);
    QPainter boya(&p);
    boya.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 120, 120);
    g.setColorAt(0, QColor(99, 147, 206));
    g.setColorAt(1, QColor(30, 60, 120));
    boya.setBrush(g);
    boya.setPen(Qt::NoPen);
    boya.drawRoundedRect(p.rect().adjusted(2, 2, -2, -2), 18, 18);
    boya.setPen(Qt::white);
    QFont f;
    f.setPointSize(44);
    f.setBold(true);
    boya.setFont(f);
    boya.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("K"));
    return p;
}

QScrollArea* kayanPanel(const QString& ad, const QString& html, QWidget* ebeveyn)
{
    auto* alan = new QScrollArea(ebeveyn);
    alan->setObjectName(ad);
    alan->setWidgetResizable(true);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 110 px height equals the top and bottom margins below, so at the start of the scroll the
    // view shows only blank space and the text rises into view.
    alan->setFixedHeight(110);
    auto* l = new QLabel(html, alan);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    // Blank space before and after, so the lines scroll in and out.
    l->setContentsMargins(4, 110, 4, 110);
    alan->setWidget(l);
    return alan;
}

}  // namespace

TAboutF::TAboutF(const QString& firebirdSurumu, QWidget* parent)
    : TPencereCercevesi(QStringLiteral("AboutF"), QStringLiteral("Hakkında"), QStringLiteral("Hakkinda1"), parent)
{
    auto* govde = new QHBoxLayout;
    govde->setContentsMargins(10, 6, 10, 6);
    Resim = new QLabel(this);
    Resim->setObjectName(QStringLiteral("Resim"));
    Resim->setPixmap(baslikResmi());
    Resim->setAlignment(Qt::AlignTop);
    Resim->setCursor(Qt::PointingHandCursor);
    // The filter turns a click on the picture into the team panel toggle.
    Resim->installEventFilter(this);
    govde->addWidget(Resim);

    auto* sag = new QVBoxLayout;
    ProgramLabel = new QLabel(ProgramAdi + QLatin1Char(' ') + ProgSurum, this);
    QFont kalin = ProgramLabel->font();
    kalin.setBold(true);
    // The program line is bold at 1.4 times the normal font size.
    kalin.setPointSizeF(kalin.pointSizeF() * 1.4);
    ProgramLabel->setFont(kalin);
    sag->addWidget(ProgramLabel);

    auto* bilgi = new QFormLayout;
    DerlemeLabel = new QLabel(ProgramDerlemesi(), this);
    // An empty version string shows as "-"; the text can be selected with the mouse for copying.
    FirebirdLabel = new QLabel(firebirdSurumu.isEmpty() ? QStringLiteral("-") : firebirdSurumu, this);
    FirebirdLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Memory is read once when the window is built and is not refreshed while it is open.
    const SistemBellegi bellek = SistemBellegiOku();
    BellekLabel = new QLabel(BellekMetni(bellek.toplamKB), this);
    BellekYukuLabel = new QLabel(BellekYukuMetni(bellek.yuzdeYuk), this);
    bilgi->addRow(QStringLiteral("Derleme:"), DerlemeLabel);
    bilgi->addRow(QStringLiteral("Firebird:"), FirebirdLabel);
    bilgi->addRow(QStringLiteral("Fiziksel bellek:"), BellekLabel);
    bilgi->addRow(QStringLiteral("Bellek kullanımı:"), BellekYukuLabel);
    sag->addLayout(bilgi);

    IrtibatPanel = kayanPanel(QStringLiteral("IrtibatPanel"),
                              QStringLiteral("<b>%1 Yazılım</b><br>Atatürk Bulvarı No: 112/4<br>Çankaya / ANKARA<br>"
                                             "Tel: (0312) 555 01 02<br>Faks: (0312) 555 01 03")
                                  .arg(SirketAdi),
                              this);
    sag->addWidget(IrtibatPanel);
    EkipPanel = kayanPanel(QStringLiteral("EkipPanel"),
                           QStringLiteral("<b>%1 Ekibi</b><br>Proje yönetimi<br>Yazılım geliştirme<br>"
                                          "Test ve kalite<br>Kullanıcı desteği")
                               .arg(SirketAdi),
                           this);
    // The team panel starts hidden; the timer skips it until it is shown.
    EkipPanel->hide();
    sag->addWidget(EkipPanel);

    WebLabel = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(UreticiWebAdresi), this);
    WebLabel->setObjectName(QStringLiteral("WebLabel"));
    WebLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The link is handed to the desktop's default handler.
    connect(WebLabel, &QLabel::linkActivated, this, [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
    DestekLabel = new QLabel(QStringLiteral("Destek: <a href=\"mailto:%1\">%1</a>").arg(UreticiDestekAdresi), this);
    DestekLabel->setObjectName(QStringLiteral("DestekLabel"));
    DestekLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The desktop's mail program writes to the support address.
    connect(DestekLabel, &QLabel::linkActivated, this, [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
    sag->addWidget(WebLabel);
    sag->addWidget(DestekLabel);
    govde->addLayout(sag, 1);
    kok()->addLayout(govde, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    TamamBtn = new QPushButton(QStringLiteral("Tamam"), this);
    TamamBtn->setObjectName(QStringLiteral("TamamBtn"));
    TamamBtn->setDefault(true);
    connect(TamamBtn, &QPushButton::clicked, this, &QDialog::accept);
    dugmeler->addWidget(TamamBtn);
    dugmeler->setContentsMargins(10, 0, 10, 0);
    kok()->addLayout(dugmeler);

    DurumCubugu = new QStatusBar(this);
    DurumCubugu->setSizeGripEnabled(false);
    // The status bar keeps a fixed message of the company and program names.
    DurumCubugu->showMessage(SirketAdi + QLatin1Char(' ') + ProgramAdi);
    kok()->addWidget(DurumCubugu);

    auto* ekipTusu = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), this);
    connect(ekipTusu, &QShortcut::activated, this, &TAboutF::ekibiGosterGizle);

    kaydirma_ = new QTimer(this);
    kaydirma_->setInterval(60);
    connect(kaydirma_, &QTimer::timeout, this, [this] {
        for (QScrollArea* p : {IrtibatPanel, EkipPanel}) {
            if (!p->isVisible())
                continue;
            QScrollBar* s = p->verticalScrollBar();
            // Each tick moves the view one step; at the end it jumps back to the start. Example:
            // with a maximum of 300, the value 300 becomes 0 on the next tick, and otherwise it
            // climbs by one every 60 ms.
            s->setValue(s->value() >= s->maximum() ? s->minimum() : s->value() + 1);
        }
    });
    kaydirma_->start();
    resize(560, 380);
}

void TAboutF::ekibiGosterGizle()
{
    EkipPanel->setVisible(!EkipPanel->isVisible());
}

bool TAboutF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == Resim && olay->type() == QEvent::MouseButtonRelease) {
        ekibiGosterGizle();
        // A release on the picture toggles the panel and is consumed; all other events go to the
        // base filter.
        return true;
    }
    return TPencereCercevesi::eventFilter(nesne, olay);
}

/*
 * Builds the calculator dialog and hands keys to the THesapMakinesi it owns. Keyboard presses go
 * through keyPressEvent and button clicks go through the same tus(), which runs one machine
 * operation and then lets goster() repaint the display, the memory mark and the tape from the
 * machine. Buttons never take focus, so the keyboard stays with the dialog. Closing passes through
 * kapatmayiDene(), which may ask first. TOvCalc keeps the settings and one window in a QPointer;
 * Execute() raises that window while it exists, otherwise builds a new free or modal one and
 * copies the settings into it.
 */
#include "tools/OvCalcMainU.h"

#include "data/GenelMesaj.h"
#include "data/Sabitler.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The display's font: the seven-segment font when the system has it.
QFont ekranYazisi()
{
    if (QFontDatabase::families().contains(QStringLiteral("Digital Readout")))
        return QFont(QStringLiteral("Digital Readout"), 22);
    QFont f(QStringLiteral("Arial"), 19);
    f.setBold(true);
    return f;
}

}  // namespace

TOvCalcMainF::TOvCalcMainF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OvCalcMainF"));
    setWindowTitle(QStringLiteral("Hesap Makinesi"));
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(6, 6, 6, 6);
    kok->setSpacing(4);

    BaslikLabel = new QLabel(QStringLiteral("Hesap Makinesi"), this);
    BaslikLabel->setObjectName(QStringLiteral("BaslikLabel"));
    BaslikLabel->setAlignment(Qt::AlignCenter);
    BaslikLabel->setAutoFillBackground(true);
    BaslikLabel->setStyleSheet(QStringLiteral("background: #202830; padding: 3px;"));
    kok->addWidget(BaslikLabel);

    Ekran = new QLabel(this);
    Ekran->setObjectName(QStringLiteral("Ekran"));
    Ekran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Ekran->setFont(ekranYazisi());
    Ekran->setFrameShape(QFrame::Panel);
    Ekran->setFrameShadow(QFrame::Sunken);
    Ekran->setStyleSheet(QStringLiteral("background: #d8e4c8; color: black; padding: 2px 6px;"));
    // Wide enough for the longest expected text in the display font; the trailing blank matches
    // the one goster() appends after the number.
    Ekran->setMinimumWidth(Ekran->fontMetrics().horizontalAdvance(QStringLiteral("-888.888.888.888.888 ")));
    kok->addWidget(Ekran);

    HafizaLabel = new QLabel(this);
    HafizaLabel->setObjectName(QStringLiteral("HafizaLabel"));
    kok->addWidget(HafizaLabel);

    auto* tuslar = new QGridLayout;
    tuslar->setSpacing(3);
    struct Tus {
        const char* ad;
        const char* yazi;
        const char* ipucu;
        int key;
        Qt::KeyboardModifiers mod;
        const char* tusYazisi;
    };
    // Five rows of five buttons, placed at [row][column] in the grid: object name (plus "Btn"),
    // face text, hint, the key and modifiers passed to tus(), and the text passed as the key's
    // character. M+ and + share Qt::Key_Plus and differ only in Ctrl+Keypad; = and C carry no
    // text, so tus() picks them by key.
    const Tus dizilis[5][5] = {
        {{"MArti", "M+", "Hafızaya ekle (Ctrl + Num +)", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "+"},
         {"MEksi", "M-", "Hafızadan çıkar (Ctrl + Num -)", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-"},
         {"MR", "MR", "Hafızadakini göster (Ctrl+G)", Qt::Key_G, Qt::ControlModifier, ""},
         {"MC", "MC", "Hafızayı sil (Ctrl+D)", Qt::Key_D, Qt::ControlModifier, ""},
         {"Karekok", "√", "Karekök (@)", Qt::Key_At, Qt::NoModifier, "@"}},
        {{"Yedi", "7", "7", Qt::Key_7, Qt::NoModifier, "7"},
         {"Sekiz", "8", "8", Qt::Key_8, Qt::NoModifier, "8"},
         {"Dokuz", "9", "9", Qt::Key_9, Qt::NoModifier, "9"},
         {"Bolu", "/", "Bölme (/)", Qt::Key_Slash, Qt::NoModifier, "/"},
         {"Geri", "←", "Son haneyi sil (Backspace)", Qt::Key_Backspace, Qt::NoModifier, ""}},
        {{"Dort", "4", "4", Qt::Key_4, Qt::NoModifier, "4"},
         {"Bes", "5", "5", Qt::Key_5, Qt::NoModifier, "5"},
         {"Alti", "6", "6", Qt::Key_6, Qt::NoModifier, "6"},
         {"Carpi", "*", "Çarpma (*)", Qt::Key_Asterisk, Qt::NoModifier, "*"},
         {"Yuzde", "%", "Yüzde (%)", Qt::Key_Percent, Qt::NoModifier, "%"}},
        {{"Bir", "1", "1", Qt::Key_1, Qt::NoModifier, "1"},
         {"Iki", "2", "2", Qt::Key_2, Qt::NoModifier, "2"},
         {"Uc", "3", "3", Qt::Key_3, Qt::NoModifier, "3"},
         {"Eksi", "-", "Çıkarma (-)", Qt::Key_Minus, Qt::NoModifier, "-"},
         {"Sil", "C", "Sayıyı sil (Delete); Shift+Delete: hepsini sil", Qt::Key_Delete, Qt::NoModifier, ""}},
        {{"Sifir", "0", "0", Qt::Key_0, Qt::NoModifier, "0"},
         {"CiftSifir", "00", "00", Qt::Key_0, Qt::NoModifier, "00"},
         {"Virgul", ",", "Ondalık virgül (,)", Qt::Key_Comma, Qt::NoModifier, ","},
         {"Arti", "+", "Toplama (+)", Qt::Key_Plus, Qt::NoModifier, "+"},
         {"Esittir", "=", "Sonuç (Enter)", Qt::Key_Return, Qt::NoModifier, ""}},
    };
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 5; ++k) {
            const Tus& t = dizilis[s][k];
            tuslar->addWidget(dugmeYap(QString::fromLatin1(t.ad) + QStringLiteral("Btn"), QString::fromUtf8(t.yazi),
                                       QString::fromUtf8(t.ipucu), t.key, t.mod, QString::fromUtf8(t.tusYazisi)),
                              s, k);
        }
    kok->addLayout(tuslar);

    Serit = new QListWidget(this);
    Serit->setObjectName(QStringLiteral("Serit"));
    // Never focused, so key presses stay with the dialog and reach keyPressEvent.
    Serit->setFocusPolicy(Qt::NoFocus);
    Serit->setMinimumHeight(90);
    kok->addWidget(Serit, 1);

    IpucuLabel = new QLabel(this);
    IpucuLabel->setObjectName(QStringLiteral("IpucuLabel"));
    IpucuLabel->setAutoFillBackground(true);
    IpucuLabel->setStyleSheet(QStringLiteral("background: #202830; padding: 2px;"));
    kok->addWidget(IpucuLabel);

    setFocusPolicy(Qt::StrongFocus);
    goster();
}

QPushButton* TOvCalcMainF::dugmeYap(const QString& ad, const QString& yazi, const QString& ipucu, int key,
                                    Qt::KeyboardModifiers mod, const QString& tusYazisi)
{
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    // Without focus a clicked button does not take the keyboard, so the following keys still reach
    // the dialog's keyPressEvent.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(44, 30);
    b->setStatusTip(ipucu);
    // The dialog watches each button for the mouse entering it, to fill the hint line from the
    // status tip.
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, key, mod, tusYazisi] {
        // "00" sends "0" twice.
        if (tusYazisi == QLatin1String("00")) {
            tus(key, mod, QStringLiteral("0"));
            tus(key, mod, QStringLiteral("0"));
        } else {
            tus(key, mod, tusYazisi);
        }
    });
    return b;
}

QPushButton* TOvCalcMainF::dugme(const QString& ad) const
{
    return findChild<QPushButton*>(ad);
}

bool TOvCalcMainF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::Enter)
        if (auto* b = qobject_cast<QPushButton*>(nesne))
            IpucuLabel->setText(b->statusTip());
    return QDialog::eventFilter(nesne, olay);
}

// The order of the tests matters: Esc comes first, an error state then swallows every other key,
// and the Ctrl combinations are tested before the plain keys, so Ctrl+Num+ reaches hafizayaEkle()
// and not the + operation. A key matching no branch returns before goster(), leaving the display
// untouched.
void TOvCalcMainF::tus(int key, Qt::KeyboardModifiers mod, const QString& yazi)
{
    const bool ctrl = mod & Qt::ControlModifier;
    const bool tusTakimi = mod & Qt::KeypadModifier;
    const QChar c = yazi.size() == 1 ? yazi.at(0) : QChar();
    if (key == Qt::Key_Escape) {
        // Closes only when the machine's esc() returns true; otherwise Esc acted on the machine
        // alone.
        if (makine_.esc())
            kapatmayiDene();
    } else if (makine_.durum() == THesapMakinesi::Hata) {
        // Only Esc leaves the error.
    } else if (ctrl && tusTakimi && key == Qt::Key_Plus) {
        makine_.hafizayaEkle();
    } else if (ctrl && tusTakimi && key == Qt::Key_Minus) {
        makine_.hafizadanCikar();
    } else if (ctrl && key == Qt::Key_G) {
        makine_.hafizayiGetir();
    } else if (ctrl && key == Qt::Key_D) {
        makine_.hafizayiSil();
    } else if (key == Qt::Key_Delete) {
        if (mod & Qt::ShiftModifier)
            makine_.sifirla();
        else
            makine_.sil();
    } else if (key == Qt::Key_Backspace) {
        makine_.geriSil();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || c == QLatin1Char('=')) {
        // When islem('=') returns true and ClipBoardCopy is on, the shown number goes to the
        // clipboard; the operators below do the same.
        if (makine_.islem(QLatin1Char('=')) && ClipBoardCopy)
            QApplication::clipboard()->setText(makine_.sayi());
    } else if (c.isDigit()) {
        makine_.rakam(c.digitValue());
    } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        makine_.virgul();
    } else if (c == QLatin1Char('@')) {
        makine_.karekok();
    } else if (QStringLiteral("+-*/%").contains(c) && !c.isNull()) {
        if (makine_.islem(c) && ClipBoardCopy)
            QApplication::clipboard()->setText(makine_.sayi());
    } else {
        return;
    }
    goster();
}

void TOvCalcMainF::keyPressEvent(QKeyEvent* olay)
{
    // Keys with text, the editing keys and every Ctrl combination go to tus() and are accepted;
    // the rest, such as the arrows, go to QDialog. Esc is caught here too, so QDialog's own Esc
    // handling never rejects the window.
    const QString yazi = olay->text();
    if (olay->key() == Qt::Key_Escape || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter
        || olay->key() == Qt::Key_Delete || olay->key() == Qt::Key_Backspace || !yazi.isEmpty()
        || (olay->modifiers() & Qt::ControlModifier)) {
        tus(olay->key(), olay->modifiers(), yazi);
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

void TOvCalcMainF::reject()
{
    // Esc reaches tus(); the window's close button closes at once.
    if (!kapatiliyor_)
        kapatmayiDene();
}

void TOvCalcMainF::kapatmayiDene()
{
    if (CloseDialog) {
        const Dugme d = MesajServisi::aktif().goster(UygulamaBasligi(),
                                                     QStringLiteral("Hesap Makinesini kapatmak istediginizden eminmisiniz ?"),
                                                     MesajTuru::Soru, Dugme::Tamam | Dugme::Iptal, Dugme::Tamam);
        if (d != Dugme::Tamam)
            return;
    }
    // While the flag is set, a reject() reached again during QDialog::reject() does nothing, so
    // the question is not asked a second time.
    kapatiliyor_ = true;
    QDialog::reject();
    kapatiliyor_ = false;
    // Deletion clears TOvCalc's QPointer, so the next Execute() builds a new window.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

void TOvCalcMainF::goster()
{
    Ekran->setText(makine_.gosterim() + QLatin1Char(' '));
    HafizaLabel->setText(makine_.hafizaGosteriliyor() ? QStringLiteral("Memory") : QString());
    // The tape is rebuilt only when the machine's line count differs from the list's: with 3 shown
    // and 4 in the machine, the list is cleared, refilled with 4 and scrolled to the newest line.
    if (Serit->count() != makine_.serit().size()) {
        Serit->clear();
        Serit->addItems(makine_.serit());
        Serit->scrollToBottom();
    }
}

// The application's default font, made bold; the caption and hint lines use it until CalcFont is
// changed.
QFont TOvCalc::varsayilanYazi()
{
    QFont f;
    f.setBold(true);
    return f;
}

TOvCalc& ProgramHesapMakinesi()
{
    // Built once on the first call and parented to the application object, so every caller shares
    // the same settings and window.
    static TOvCalc* calc = [] {
        auto* c = new TOvCalc(qApp);
        c->CalcCaption = SirketAdi;
        c->CalcColor = QColor(Qt::yellow);
        return c;
    }();
    return *calc;
}

TOvCalcMainF* TOvCalc::Execute(QWidget* ebeveyn)
{
    // A window a modal one (a card) blocks would not take a key: it moves over it.
    QWidget* modal = QApplication::activeModalWidget();
    // A window behind an unrelated modal dialog would get no keys, so it is reparented to that
    // dialog while keeping the Window flag. setParent hides a widget, so the showNormal() that
    // follows also makes it visible again.
    if (pencere_ && modal && modal != pencere_ && !modal->isAncestorOf(pencere_)) {
        pencere_->setParent(modal, pencere_->windowFlags() | Qt::Window);
    }
    if (pencere_) {
        pencere_->showNormal();
        pencere_->raise();
        pencere_->activateWindow();
        return pencere_;
    }
    // A free window is parented to the active modal dialog, if any, for the same reason; a modal
    // one is parented to the caller's widget.
    auto* p = new TOvCalcMainF(NewWindow ? modal : ebeveyn);
    pencere_ = p;
    p->ClipBoardCopy = ClipBoardCopy;
    p->CloseDialog = CloseDialog;
    p->BaslikLabel->setText(CalcCaption);
    p->BaslikLabel->setFont(CalcFont);
    p->IpucuLabel->setFont(CalcFont);
    // The colour is appended to the labels' own rules, so their dark background stays and the text
    // takes CalcColor, e.g. "color: #ffff00; " for yellow.
    const QString renk = QStringLiteral("color: %1; ").arg(CalcColor.name());
    p->BaslikLabel->setStyleSheet(p->BaslikLabel->styleSheet() + renk);
    p->IpucuLabel->setStyleSheet(p->IpucuLabel->styleSheet() + renk);
    p->setAttribute(Qt::WA_DeleteOnClose);
    if (NewWindow) {
        p->setWindowFlag(Qt::Window);
        p->show();
    } else {
        // exec() blocks until the window closes, so on return there is no open window to hand
        // back.
        p->setModal(true);
        p->exec();
        return nullptr;
    }
    return p;
}

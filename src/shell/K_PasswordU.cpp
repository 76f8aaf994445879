/*
 * Runs the login dialog. The constructor binds the designer widgets, puts every edit through the
 * name and password filters, and prepares a one-shot timer. showEvent records the window as open,
 * fills the fields from Ayar.Ini and, at start only, presses "Tamam" itself for a remembered
 * password. Button1Click runs GirisYap and stays open on failure or AcikKalsin. bitir stores the
 * result, marks the login over and ends exec(), which GirisAc reports back to its caller.
 */
#include "K_PasswordU.h"

#include "ui_K_PasswordU.h"

#include "data/AyarIni.h"
#include "K_IBAyarU.h"
#include "K_YardimU.h"
#include "data/D_GenelU.h"
#include "jobs/D_ResimU.h"
#include "platform/dataset/Exceptions.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// A QPointer becomes null when the window is destroyed, so acik() returns nullptr once no login
// window exists.
QPointer<TK_PasswordF> TK_PasswordF::acik_;

namespace {

// Keeps the cursor where the user typed when a filter changes the text.
void suzulmusYaz(QLineEdit* alan, const QString& yazilan, const QString& suzulmus)
{
    // Unchanged text is left alone, because setText would move the cursor to the end.
    if (suzulmus == yazilan)
        return;
    // The cursor moves back by the number of characters dropped, e.g. "ab!c" with the cursor at 3
    // filtered to "abc" gives 3 - (4 - 3) = 2; qBound keeps the result inside 0..length.
    const int imlec = alan->cursorPosition() - int(yazilan.size() - suzulmus.size());
    alan->setText(suzulmus);
    alan->setCursorPosition(qBound(0, imlec, int(suzulmus.size())));
}

const QString HatirlaUyarisi = QStringLiteral(
    "Şifremi hatırla: şifreniz bu bilgisayarda (Data/Ini/Ayar.Ini) saklanır ve program açılırken "
    "kendiliğinden girilir. Bu bilgisayarı başkaları da kullanıyorsa işaretlemeyiniz.");

}  // namespace

TK_PasswordF::TK_PasswordF(GirisCevresi& cevre, QWidget* parent)
    : QDialog(parent), cevre_(cevre), ui_(std::make_unique<Ui::K_PasswordF>())
{
    ui_->setupUi(this);
    EditUser = ui_->EditUser;
    EditPass = ui_->EditPass;
    HatirlaCheck = ui_->HatirlaCheck;
    HatirlaNotu = ui_->HatirlaNotu;
    TamamBtn = ui_->TamamBtn;
    VazgecBtn = ui_->VazgecBtn;
    YardimBtn = ui_->YardimBtn;
    NetworkBtn = ui_->NetworkBtn;

    EditUser->setMaxLength(GirisAlanUzunlugu);
    EditPass->setMaxLength(GirisAlanUzunlugu);
    HatirlaCheck->setToolTip(HatirlaUyarisi);
    HatirlaCheck->setWhatsThis(HatirlaUyarisi);
    HatirlaNotu->setText(HatirlaUyarisi);
    HatirlaNotu->setVisible(false);
    QFont kucuk = HatirlaNotu->font();
    kucuk.setPointSizeF(kucuk.pointSizeF() * 0.9);
    HatirlaNotu->setFont(kucuk);

    OtomatikGiris = new QTimer(this);
    OtomatikGiris->setInterval(500);
    OtomatikGiris->setSingleShot(true);
    // Goes through the same button click as the user's press, so the automatic login takes the
    // same path.
    connect(OtomatikGiris, &QTimer::timeout, this, [this] {
        OtomatikGiris->stop();
        TamamBtn->click();
    });

    // Typed and pasted text alike pass the filters.
    connect(EditUser, &QLineEdit::textEdited, this,
            [this](const QString& t) { suzulmusYaz(EditUser, t, KullaniciAdiSuz(t)); });
    connect(EditPass, &QLineEdit::textEdited, this,
            [this](const QString& t) { suzulmusYaz(EditPass, t, ParolaSuz(t)); });
    connect(EditUser, &QLineEdit::returnPressed, this, [this] { EditPass->setFocus(); });
    connect(EditPass, &QLineEdit::returnPressed, TamamBtn, &QPushButton::click);
    // Lets Enter on the check box submit the login, like Enter in the password field.
    HatirlaCheck->installEventFilter(this);
    connect(HatirlaCheck, &QCheckBox::toggled, HatirlaNotu, &QLabel::setVisible);

    connect(TamamBtn, &QPushButton::clicked, this, &TK_PasswordF::Button1Click);
    connect(VazgecBtn, &QPushButton::clicked, this, &TK_PasswordF::vazgec);
    connect(NetworkBtn, &QPushButton::clicked, this, &TK_PasswordF::networkAyarlari);
    connect(YardimBtn, &QPushButton::clicked, this, [this] {
        TK_YardimF yardim(this);
        yardim.exec();
    });
}

TK_PasswordF::~TK_PasswordF() = default;

TK_PasswordF* TK_PasswordF::acik()
{
    return acik_;
}

void TK_PasswordF::gosterimAdimlari()
{
    const GirisGorunumu g = GirisGosterimi(AyarIni::oku(), EditPass->text(), HatirlaCheck->isChecked());
    EditUser->setText(g.kullanici);
    EditUser->setEnabled(g.kullaniciEtkin);
    HatirlaCheck->setChecked(g.hatirla);
    EditPass->setText(g.sifre);
    (g.sifreyeOdaklan ? EditPass : EditUser)->setFocus();
}

void TK_PasswordF::networkAyarlari()
{
    TK_IBAyarF ayar(this);
    if (ayar.exec() == TK_IBAyarF::ProgramiKapat) {
        vazgec();
        return;
    }
    // With ServerClient set, the user name is cleared before the on-show steps refill the fields.
    if (AyarIni::oku().ServerClient)
        EditUser->clear();
    gosterimAdimlari();
}

void TK_PasswordF::showEvent(QShowEvent* olay)
{
    acik_ = this;
    gosterimAdimlari();
    QDialog::showEvent(olay);
    // Only the first showing at start: a remembered password that the server
    // refuses must not be tried again and again.
    if (HatirlaCheck->isChecked() && !EditPass->text().isEmpty() && BaslangicBekliyor())
        OtomatikGiris->start();
}

bool TK_PasswordF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == HatirlaCheck && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            TamamBtn->click();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TK_PasswordF::Button1Click()
{
    // Stops a pending automatic press, so a manual press within the 500 ms does not lead to a
    // second attempt.
    OtomatikGiris->stop();
    GirisSonucu sonuc;
    try {
        sonuc = GirisYap(cevre_, EditUser->text(), EditPass->text(), HatirlaCheck->isChecked());
    } catch (...) {
        // The application's error handler explains it (and for an unreachable
        // server opens the network settings); the window stays for a new try.
        arayuzHatasiBildir(std::current_exception());
        return;
    }
    // AcikKalsin leaves the window open for another try; every other result ends it.
    if (sonuc != GirisSonucu::AcikKalsin)
        bitir(sonuc);
}

void TK_PasswordF::vazgec()
{
    OtomatikGiris->stop();
    // Either data module may be absent; whichever exists is disconnected before the program is
    // told to end.
    if (cevre_.genel)
        cevre_.genel->Dental_DBKes();
    if (cevre_.resim)
        cevre_.resim->Dosya_DBKes();
    bitir(GirisSonucu::ProgramBitsin);
}

void TK_PasswordF::bitir(GirisSonucu sonuc)
{
    sonuc_ = sonuc;
    girisTamam_ = true;
    // programiKapat is optional and runs only when the program is to end, before exec() returns.
    if (sonuc == GirisSonucu::ProgramBitsin && programiKapat)
        programiKapat();
    // Only ProgramBitsin ends as Rejected; Tamam and GeriYukleme both end as Accepted, so callers
    // read sonuc() rather than the exec() code.
    if (sonuc == GirisSonucu::ProgramBitsin)
        done(QDialog::Rejected);
    else
        done(QDialog::Accepted);
}

void TK_PasswordF::reject()
{
    // Esc and the close box: only once the login is over.
    if (girisTamam_)
        QDialog::reject();
}

GirisSonucu GirisAc(GirisCevresi& cevre, QWidget* anaPencere, const std::function<void()>& programiKapat)
{
    TK_PasswordF giris(cevre, anaPencere);
    giris.programiKapat = programiKapat;
    // The exec() code is ignored; the result set by bitir is returned instead.
    giris.exec();
    return giris.sonuc();
}

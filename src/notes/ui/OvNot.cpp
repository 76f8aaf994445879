/*
 * Keeps one TOvNot1F window per note file and ties each window to its file path. Windows are
 * filled from disk with NotOku, and their buttons are connected back to NotDuzenle, AlarmDurdur
 * and NotSil. Changes of visibility, position or alarm are written back one key at a time with
 * NotDegerleriYaz. A timer, started only by setActive(true), calls AlarmKontrol, which checks each
 * window's record against the replaceable clock.
 */
#include "notes/ui/OvNot.h"

#include "data/GenelMesaj.h"
#include "data/MesajServisi.h"
#include "notes/ui/OvNot2U.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Spelled so that the note reader's mantiksal accepts it.
QString mantik(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

void dosyaYokMesaji() { MesajServisi::aktif().goster(QStringLiteral("Dikkat"), NotDosyasiYok, MesajTuru::Uyari); }

}  // namespace

TOvNot::TOvNot(QObject* ebeveyn) : QObject(ebeveyn), kontrol_(new QTimer(this))
{
    // Thirty seconds between checks, until setKontrolAraligi changes it.
    kontrol_->setInterval(30000);
    connect(kontrol_, &QTimer::timeout, this, [this] {
        // An exception must not leave the timer's slot; the timer keeps running either way.
        try {
            AlarmKontrol();
        } catch (...) {
            // A check that fails is tried again at the next tick.
        }
    });
    sesCal = [this] {
        // One sound object is made on first use and found again by its object name after that.
        auto* ses = findChild<QSoundEffect*>(QStringLiteral("NotAlarmSesi"));
        if (!ses) {
            ses = new QSoundEffect(this);
            ses->setObjectName(QStringLiteral("NotAlarmSesi"));
            ses->setSource(QUrl(QStringLiteral("qrc:/notlar/NotAlarm.wav")));
        }
        ses->play();
    };
}

TOvNot::~TOvNot()
{
    // The windows are parented to ParentForm, not to this object, so they are deleted here.
    // QPointer gives null for windows already gone, and deleting null does nothing.
    for (const QPointer<TOvNot1F>& p : std::as_const(pencereler_))
        delete p.data();
}

void TOvNot::setActive(bool aktif)
{
    aktif_ = aktif;
    if (aktif)
        kontrol_->start();
    else
        kontrol_->stop();
}

void TOvNot::setKontrolAraligi(int ms) { kontrol_->setInterval(ms); }
int TOvNot::KontrolAraligi() const { return kontrol_->interval(); }

QList<TOvNot1F*> TOvNot::notlar() const
{
    QList<TOvNot1F*> l;
    // Skips windows that have been destroyed.
    for (const QPointer<TOvNot1F>& p : pencereler_)
        if (p)
            l << p.data();
    return l;
}

void TOvNot::yerlestir(TOvNot1F* p, int ust, int sol) const
{
    QScreen* ekran = QGuiApplication::primaryScreen();
    // Pulls a window back onto the screen, using 1366×768 when there is no screen. With a height
    // of 170 on a 768 screen, a stored top of 700 gives 768 − 170 − 5 = 593.
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1366, 768);
    int y = ust, x = sol;
    if (y + p->height() > alan.bottom() + 1)
        y = alan.height() - p->height() - 5;
    if (x + p->width() > alan.right() + 1)
        x = alan.width() - p->width() - 5;
    p->move(x, y);
}

TOvNot1F* TOvNot::pencereYap(const QString& dosya, const NotKaydi& n)
{
    // Each window's buttons are routed to this object's handlers, with the window itself as the
    // argument.
    auto* p = new TOvNot1F(dosya, ParentForm);
    p->goster(n);
    connect(p, &TOvNot1F::duzenleIstendi, this, [this, p] { NotDuzenle(p); });
    connect(p, &TOvNot1F::alarmDurduruldu, this, [this, p] { AlarmDurdur(p); });
    connect(p, &TOvNot1F::silIstendi, this, [this, p] { NotSil(p); });
    pencereler_ << p;
    return p;
}

void TOvNot::NotlariYukle()
{
    // Deletes the current windows so that a reload does not show every note twice.
    for (const QPointer<TOvNot1F>& p : std::as_const(pencereler_))
        delete p.data();
    pencereler_.clear();
    QStringList okunamayan;
    for (const QString& dosya : NotDosyalari(NotDizini)) {
        const NotOkuma okuma = NotOku(dosya);
        // A file that vanished between listing and reading is skipped silently.
        if (okuma.durum == NotOkumaDurumu::Yok)
            continue;
        if (okuma.durum != NotOkumaDurumu::Tamam) {
            okunamayan << QFileInfo(dosya).fileName();
            continue;
        }
        TOvNot1F* p = pencereYap(dosya, okuma.not_);
        yerlestir(p, okuma.not_.ust, okuma.not_.sol);
        // Hidden notes still get a window, so that NotlariGoster can bring them back.
        if (okuma.not_.goster)
            p->show();
    }
    // A damaged note is left on the disk, untouched, and named to the user.
    if (!okunamayan.isEmpty())
        BilgiMesaji(QStringLiteral("Okunamayan (bozuk) not dosyaları gösterilmedi:\n") + okunamayan.join(QLatin1Char('\n'))
                    + QStringLiteral("\nKlasör: ") + QDir::toNativeSeparators(NotDizini));
}

TOvNot1F* TOvNot::YeniNotEkle()
{
    // A random number up to 9999 keeps apart two notes made in the same millisecond.
    const QString dosya =
        QDir(NotDizini).filePath(YeniNotDosyaAdi(QDateTime::currentDateTime(), QRandomGenerator::global()->bounded(10000)));
    TOvNot2F editor(dosya, true, ParentForm);
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    // The note is read back from disk after the editor is accepted; no window is made when the
    // file is not a readable note.
    const NotOkuma okuma = NotOku(dosya);
    if (okuma.durum != NotOkumaDurumu::Tamam)
        return nullptr;
    TOvNot1F* p = pencereYap(dosya, okuma.not_);
    // New notes start at the top-left corner, not at a stored place.
    p->move(0, 0);
    p->show();
    return p;
}

void TOvNot::NotDuzenle(TOvNot1F* p)
{
    if (!QFile::exists(p->dosya())) {
        dosyaYokMesaji();
        return;
    }
    // A damaged file is reported and the editor is not opened, so the file stays untouched.
    const NotOkuma okuma = NotOku(p->dosya());
    if (okuma.durum != NotOkumaDurumu::Tamam) {
        BilgiMesaji(QStringLiteral("Not dosyası okunamadı (bozuk): ") + p->dosya());
        return;
    }
    TOvNot2F editor(p->dosya(), false, ParentForm);
    editor.doldur(okuma.not_);
    if (editor.exec() != QDialog::Accepted)
        return;
    const NotOkuma yeni = NotOku(p->dosya());
    if (yeni.durum != NotOkumaDurumu::Tamam)
        return;
    p->goster(yeni.not_);
    if (yeni.not_.goster)
        p->show();
    else
        p->hide();
}

void TOvNot::AlarmDurdur(TOvNot1F* p)
{
    // The ringing stops on screen even when the file is gone or cannot be written.
    p->alarmiKapat();
    if (!QFile::exists(p->dosya())) {
        dosyaYokMesaji();
        return;
    }
    // Only D_ALARM changes; the file's other lines stay.
    if (!NotDegerleriYaz(p->dosya(), {{QStringLiteral("D_ALARM"), mantik(false)}}))
        BilgiMesaji(QStringLiteral("Not dosyası yazılamadı: ") + p->dosya());
}

void TOvNot::NotSil(TOvNot1F* p)
{
    if (SoruMesaji(QStringLiteral("Not Silinsin mi?"), SeciliDugme::Ikinci) != Dugme::Evet)
        return;
    // A file that is already gone counts as deleted; a failed removal keeps the window.
    if (QFile::exists(p->dosya()) && !QFile::remove(p->dosya())) {
        BilgiMesaji(QStringLiteral("Not dosyası silinemedi: ") + p->dosya());
        return;
    }
    pencereler_.removeAll(p);
    p->close();
    // Deleted later because this is normally reached from the window's own button signal.
    p->deleteLater();
}

void TOvNot::NotlariGoster()
{
    // Only windows whose visibility changes get their file updated.
    for (TOvNot1F* p : notlar())
        if (p->isHidden()) {
            p->show();
            if (QFile::exists(p->dosya()))
                NotDegerleriYaz(p->dosya(), {{QStringLiteral("D_GOSTER"), mantik(true)}});
        }
}

void TOvNot::NotlariGizle()
{
    for (TOvNot1F* p : notlar())
        if (!p->isHidden()) {
            p->hide();
            if (QFile::exists(p->dosya()))
                NotDegerleriYaz(p->dosya(), {{QStringLiteral("D_GOSTER"), mantik(false)}});
        }
}

void TOvNot::TumNotlariKaydet()
{
    // Each window's place becomes D_UST and D_SOL, which yerlestir reads on the next load.
    for (TOvNot1F* p : notlar())
        if (QFile::exists(p->dosya()))
            NotDegerleriYaz(p->dosya(), {{QStringLiteral("D_UST"), QString::number(p->y())},
                                         {QStringLiteral("D_SOL"), QString::number(p->x())}});
}

int TOvNot::AlarmKontrol()
{
    // Without a session, nothing rings.
    if (oturumAcik && !oturumAcik())
        return 0;
    const QDateTime simdi = saat();
    int calan = 0;
    for (TOvNot1F* p : notlar()) {
        // A window rings while its alarm icon is visible and its record's time has come; until the
        // alarm is stopped, it keeps matching on every check.
        if (!p->alarmAcik() || !NotCalmali(p->kayit(), simdi))
            continue;
        // A hidden note that rings is shown and stored as shown.
        if (p->isHidden()) {
            p->show();
            if (QFile::exists(p->dosya()))
                NotDegerleriYaz(p->dosya(), {{QStringLiteral("D_GOSTER"), QStringLiteral("-1")}});
        }
        p->calmayaBasla();
        // The sound plays once per check, however many notes ring.
        if (calan++ == 0 && sesCal)
            sesCal();
    }
    return calan;
}

/*
 * Builds the tools menu from the built-in fixed entries and the workstation's own entries, and
 * runs their programs. AraclarYukle first takes back the actions and pictures it added before,
 * re-reads both files and adds one action per entry. A click calls OnSbtClick or OnTnmClick with
 * the entry's index; by default these start the program. MenuDuzenle lets the user edit both
 * lists, writes the files and calls AraclarYukle again. Without a MenuItem, only the lists are
 * loaded.
 */
#include "tools/OvAraclar.h"

#include "components/edits/ResimListesi.h"
#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "data/GenelSistem.h"
#include "platform/text/Hizlandirici.h"
#include "tools/K_OvAracMenuU.h"

#include <QAction>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

QList<TAraclarItem> AraclarSabitleri()
{
    const QString klasor = ProgramDizini() + QStringLiteral("OV_ARAC/");
    return {
        {QStringLiteral("VELMORIX Sözlük"), QStringLiteral("Türkçe - İngilizce sözlük"), -1, QStringLiteral("F10"),
         klasor + QStringLiteral("ovsozluk")},
        {QStringLiteral("VELMORIX Saat"), QStringLiteral("Saat, kronometre ve alarm"), -1, QStringLiteral("F11"),
         klasor + QStringLiteral("ovsaat")},
        {QStringLiteral("Hesap Makinesi"), QStringLiteral("Hesap Makinesi"), -1, QStringLiteral("F12"), QString()},
    };
}

bool AracSabitCalistir(const TAraclarItem& oge)
{
    if (oge.FileName.isEmpty() || !QFileInfo(oge.FileName).isFile()) {
        BilgiMesaji(oge.FileName + QStringLiteral(" dosyasi bulunamadi.") + QStringLiteral("\r\n")
                    + QStringLiteral("Bu programi internet sitemizdeki Araclar bolumunden veya") + QStringLiteral("\r\n")
                    + QStringLiteral("VELMORIX CD sindeki OV_ARAC klasorinden kurabilirsiniz."));
        return false;
    }
    return ProgramCalistir(oge.FileName);
}

bool AracTanimCalistir(const TAraclarItem& oge)
{
    if (oge.FileName.isEmpty() || !QFileInfo(oge.FileName).isFile()) {
        BilgiMesaji(oge.FileName + QStringLiteral(" dosyasi bulunamadi."));
        return false;
    }
    return ProgramCalistir(oge.FileName);
}

TOvAraclar::TOvAraclar(QObject* parent) : QObject(parent), Sabitler(AraclarSabitleri())
{
    // QList::value gives an empty entry for an index out of range, which ends in the not-found
    // message.
    OnSbtClick = [this](int no) { AracSabitCalistir(Sabitler.value(no)); };
    OnTnmClick = [this](int sira) { AracTanimCalistir(Tanimlar.value(sira)); };
}

void TOvAraclar::AraclarYukle()
{
    // Pictures of the workstation's programs were added last: removed from the end.
    // A picture others added after them is not moved: theirs are blanked instead.
    if (ImageList)
        for (auto it = eklenenResimler_.crbegin(); it != eklenenResimler_.crend(); ++it) {
            if (*it == ImageList->sayi() - 1)
                ImageList->sil(*it);
            else
                ImageList->degistir(*it, QIcon());
        }
    eklenenResimler_.clear();
    for (QAction* a : std::as_const(eklenenler_)) {
        if (MenuItem)
            MenuItem->removeAction(a);
        delete a;
    }
    eklenenler_.clear();

    if (!SbtFileName.isEmpty()) {
        const QList<TAraclarItem> kayitli = AraclarDosyasiOku(SbtFileName);
        // Only the shortcut and file name come from the saved file; caption, hint and picture stay
        // built in. Extra records are ignored, and when the file has fewer records, the remaining
        // entries keep their current values.
        for (int i = 0; i < kayitli.size() && i < Sabitler.size(); ++i) {
            Sabitler[i].ShortCut = kayitli[i].ShortCut;
            Sabitler[i].FileName = kayitli[i].FileName;
        }
    }
    if (!TnmFileName.isEmpty())
        Tanimlar = AraclarDosyasiOku(TnmFileName);

    if (!MenuItem)
        return;
    auto ekle = [this](const TAraclarItem& oge, const QString& ad, const QIcon& resim) {
        // A typed "&" is shown, not taken for an accelerator mark.
        auto* a = new QAction(resim, QString(oge.Caption).replace(QLatin1Char('&'), QStringLiteral("&&")), MenuItem);
        a->setObjectName(ad);
        a->setToolTip(oge.Hint);
        a->setStatusTip(oge.Hint);
        a->setShortcut(QKeySequence(oge.ShortCut, QKeySequence::PortableText));
        // ApplicationShortcut lets F10, F11, F12 and the own keys work whichever window of the
        // program is active.
        a->setShortcutContext(Qt::ApplicationShortcut);
        MenuItem->addAction(a);
        eklenenler_ << a;
        return a;
    };
    for (int i = 0; i < Sabitler.size(); ++i) {
        const QIcon resim = ImageList ? ImageList->resim(Sabitler[i].ImageIndex) : QIcon();
        QAction* a = ekle(Sabitler[i], QStringLiteral("AraclarSabit%1").arg(i), resim);
        // The index is captured rather than the entry, so the handler reads the list as it stands
        // at click time.
        connect(a, &QAction::triggered, this, [this, i] {
            if (OnSbtClick)
                OnSbtClick(i);
        });
    }
    if (!Tanimlar.isEmpty()) {
        QAction* ayrac = MenuItem->addSeparator();
        eklenenler_ << ayrac;
    }
    QFileIconProvider simgeler;
    for (int i = 0; i < Tanimlar.size(); ++i) {
        QIcon resim;
        // The stored picture index of an own entry is not used: the picture is the program file's
        // icon. The index it gets in ImageList is recorded so the next load can take it back.
        Tanimlar[i].ImageIndex = -1;
        const QFileInfo dosya(Tanimlar[i].FileName);
        if (!Tanimlar[i].FileName.isEmpty() && dosya.isFile()) {
            resim = simgeler.icon(dosya);
            if (ImageList) {
                Tanimlar[i].ImageIndex = ImageList->ekle(resim);
                eklenenResimler_ << Tanimlar[i].ImageIndex;
            }
        }
        QAction* a = ekle(Tanimlar[i], QStringLiteral("AraclarTanim%1").arg(i), resim);
        connect(a, &QAction::triggered, this, [this, i] {
            if (OnTnmClick)
                OnTnmClick(i);
        });
    }
    hizlandiricilariAta();
}

// Every entry gets a letter of its own beside the items the menu already has.
void TOvAraclar::hizlandiricilariAta()
{
    // The captions of all menu items, with separators as "-", go to HizlandiriciAta. Only the
    // texts of actions added here are replaced; other items keep theirs.
    const QList<QAction*> hepsi = MenuItem->actions();
    QStringList basliklar;
    for (QAction* a : hepsi)
        basliklar << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const QStringList isaretli = HizlandiriciAta(basliklar);
    for (int i = 0; i < hepsi.size(); ++i)
        if (eklenenler_.contains(hepsi[i]) && !hepsi[i]->isSeparator())
            hepsi[i]->setText(isaretli[i]);
}

bool TOvAraclar::DosyalariYaz() const
{
    bool tamam = true;
    if (!SbtFileName.isEmpty())
        tamam = AraclarDosyasiYaz(SbtFileName, Sabitler) && tamam;
    if (!TnmFileName.isEmpty())
        tamam = AraclarDosyasiYaz(TnmFileName, Tanimlar) && tamam;
    return tamam;
}

bool TOvAraclar::MenuDuzenle(QWidget* ebeveyn)
{
    {
        // Kept in its own block so the editor, which holds references to both lists, is destroyed
        // before the lists are written and reloaded.
        TK_OvAracMenuF editor(Sabitler, Tanimlar, ebeveyn);
        editor.exec();
    }
    const bool yazildi = DosyalariYaz();
    if (!yazildi)
        BilgiMesaji(QStringLiteral("Araçlar menüsü kaydedilemedi: ") + IniDizini()
                    + QStringLiteral(" klasörüne yazılamıyor."));
    // Rebuilds the menu from what the files now hold.
    AraclarYukle();
    return yazildi;
}

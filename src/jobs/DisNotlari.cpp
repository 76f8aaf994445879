/*
 * Keeps one note per tooth column of a saved job in IslemAciklama_Ds on the shared data module.
 * DisNotuIstegi opens the note set filtered on the job key and column. It then either leaves a
 * note in insert or edit for the caller's window, or deletes the note and marks the tooth.
 * DisNotuBitti must follow the window to close the set.
 */
#include "jobs/DisNotlari.h"

#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "platform/dataset/Exceptions.h"

namespace {

const QString Anahtar = QStringLiteral("BLKODU");

void notKurallari(TD_Genel& g)
{
    TabloVeriSeti& not_ = g.IslemAciklama_Ds;
    not_.silmeSorusu = false;
    not_.kurallar.beforePost.ekle([](TabloVeriSeti& ds) {
        UyariDur(ds.field(QStringLiteral("ACIKLAMA")).asString().trimmed().isEmpty(),
                 QStringLiteral("Aciklama belirtiniz..."));
    });
}

bool islemKayitli(TD_Genel& g)
{
    const TabloVeriSeti& is = g.Islem_Ds;
    // A job still being inserted, or one with a null key, counts as unsaved.
    return is.isOpen() && !is.isEmpty() && is.state() != DatasetBase::State::Insert && !is.field(Anahtar).isNull();
}

void notuAc(TD_Genel& g, const QString& kolon)
{
    // The column name is the program's own ("SOLUST3"), never typed text.
    TabloAc(g.IslemAciklama_Ds, QStringLiteral("ISLEMDISACIKLAMA"),
            QStringLiteral("BLISKODU=") + QString::number(g.Islem_Ds.field(Anahtar).asLargeInt()) +
                QStringLiteral(" AND ISLEMDIS='") + kolon + QLatin1Char('\''));
}

void isiDuzenlemeyeAl(TD_Genel& g)
{
    if (!g.Islem_Ds.isEditing())
        g.Islem_Ds.edit();
}

}  // namespace

void DisNotuKurallariniEkle()
{
    // The static runs kuralEkle once per process, so later calls register nothing more.
    static const int numara = TD_Genel::kuralEkle(notKurallari);
    (void)numara;
}

DisNotuSonucu DisNotuIstegi(TD_Genel& g, const QString& kolon, bool isaretli)
{
    if (!islemKayitli(g)) {
        BilgiMesaji(QStringLiteral("Öncelikle Bir Kayıt Yapmalısınız..."));
        return DisNotuSonucu::KayitYok;
    }
    TabloVeriSeti& not_ = g.IslemAciklama_Ds;
    notuAc(g, kolon);
    if (isaretli) {
        if (not_.isEmpty()) {
            not_.append();
            not_.field(QStringLiteral("BLISKODU")).setValue(g.Islem_Ds.field(Anahtar).value());
            not_.field(QStringLiteral("ISLEMDIS")).setValue(kolon);
        } else {
            not_.edit();
        }
        return DisNotuSonucu::NotPenceresi;
    }
    if (!not_.isEmpty())
        not_.remove();
    not_.close();
    // The mark goes through the job's edit so it is saved with the card.
    isiDuzenlemeyeAl(g);
    g.Islem_Ds.field(kolon).setValue(QStringLiteral("1"));
    return DisNotuSonucu::Isaretlendi;
}

void DisNotuBitti(TD_Genel& g)
{
    // Cancels any unposted change, so the window must post a note for it to be kept.
    if (g.IslemAciklama_Ds.isEditing())
        g.IslemAciklama_Ds.cancel();
    g.IslemAciklama_Ds.close();
    if (islemKayitli(g))
        isiDuzenlemeyeAl(g);
}

QString DisNotuBasligi(int fdi)
{
    const int n = fdi;
    QString yer;
    // Only the tens digit is checked: 23 gives "Sag Ust (23)", 10 and 19 pass like 11–18, and
    // values below 10 or from 50 up give an empty title.
    switch (fdi / 10) {
    case 1:
        yer = QStringLiteral("Sol Ust");
        break;
    case 2:
        yer = QStringLiteral("Sag Ust");
        break;
    case 3:
        yer = QStringLiteral("Sag Alt");
        break;
    case 4:
        yer = QStringLiteral("Sol Alt");
        break;
    default:
        return {};
    }
    return yer + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
}

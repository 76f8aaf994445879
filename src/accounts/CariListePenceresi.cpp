/*
 * Implements the base of the account list windows: it owns the list query, binds the filter
 * widgets both forms share and keeps the sort choice across sessions. alanlariBagla must run
 * before ilkGosterim or CariKoduBul uses alanlar_, whose pointers are null until then. The
 * destructor saves the sort only when it was bound.
 */
#include "accounts/CariListePenceresi.h"

#include "accounts/A_CariAraU.h"
#include "accounts/K_CariU.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "platform/dataset/Exceptions.h"
#include "components/grid/OvRenk.h"
#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "platform/dataset/Query.h"
#include "platform/text/TurkceMetin.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

void AltGrupComboDoldur(TD_Genel& genel, const QString& grup, QComboBox& combo)
{
    combo.clear();
    // A blank item always comes first so that no sub-group can be chosen; an empty group leaves
    // only that item.
    combo.addItem(QStringLiteral(" "));
    if (grup.trimmed().isEmpty())
        return;
    Query q(genel.Dental_Tr);
    q.sql() << QStringLiteral("SELECT GRUP_ADI FROM CARIGRUP_ALT")
            << QStringLiteral("WHERE %1=:ANAGRUP").arg(TurkceUpper(QStringLiteral("ANAGRUP_ADI")))
            << QStringLiteral("ORDER BY GRUP_ADI");
    q.setParam(QStringLiteral("ANAGRUP"), TurkceBuyuk(grup.trimmed()));
    q.open();
    for (q.first(); !q.eof(); q.next())
        combo.addItem(q.field(QStringLiteral("GRUP_ADI")).asString());
}

TCariListePenceresi::TCariListePenceresi(TD_Genel& genel, fb::Database* dosyaDb, const QString& ad,
                                         const QString& baslik, const QString& menuOgesi, QWidget* ebeveyn)
    : TListePenceresi(ad, baslik, menuOgesi, ebeveyn), genel_(genel), dosyaDb_(dosyaDb),
      liste_(new Query(genel.Dental_Tr, this))
{
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
}

TCariListePenceresi::~TCariListePenceresi()
{
    // Errors while saving the sort are swallowed, since a destructor must not throw.
    try {
        if (alanlar_.siralama)
            SiralamaKaydet(*this, *alanlar_.siralama, *alanlar_.ters);
    } catch (...) {
    }
}

void TCariListePenceresi::alanlariBagla(const CariFiltreAlanlari& alanlar)
{
    alanlar_ = alanlar;
    // One validator, owned by the window, serves both key fields; it lets through digits only,
    // with empty text included.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    alanlar_.bilKoduIlk->setValidator(rakam);
    alanlar_.bilKoduSon->setValidator(rakam);
    connect(alanlar_.cariKoduBul, &QPushButton::clicked, this, &TCariListePenceresi::CariKoduBul);
    DugmeTusu(alanlar_.cariKoduBul, QKeySequence(Qt::Key_F5));
}

QList<TOvGridKolon> TCariListePenceresi::damgaKolonlariyla(const QList<TOvGridKolon>& kolonlar)
{
    QList<TOvGridKolon> k{TOvGridKolon(QStringLiteral("KAYDEDEN"), QStringLiteral("Kaydeden"), 90),
                          TOvGridKolon(QStringLiteral("DUZENLEYEN"), QStringLiteral("Düzenleyen"), 90)};
    for (TOvGridKolon& d : k)
        d.baslikFontRengi = Renk::clRed;
    return k + kolonlar;
}

QWidget* TCariListePenceresi::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
DatasetBase* TCariListePenceresi::listeVeriSeti() const { return liste_; }

void TCariListePenceresi::ilkGosterim()
{
    alanlar_.sekmeler->setCurrentIndex(0);
    listeleriDoldur();
    GrupComboDoldur(genel_, genel_.CariGrup_Ds, *alanlar_.grubu, true);
    Temizle();
    SiralamaYukle(*this, *alanlar_.siralama, *alanlar_.ters);
}

void TCariListePenceresi::kartAc() { CariKartiAc(genel_, dosyaDb_); }

// Leaving the card drops the list order that was handed over to it.
void TCariListePenceresi::kartKapandi() { CariListeSirasi().clear(); }

void TCariListePenceresi::CariKoduBul()
{
    alanlar_.sekmeler->setCurrentIndex(0);
    // The filter runs only when the search picked an account; CariAra_Q is closed afterwards
    // either way.
    IslemYap([this] {
        if (CariAra(genel_)) {
            alanlar_.cariKodu->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
            Filtrele();
        }
    });
    genel_.CariAra_Q.close();
}

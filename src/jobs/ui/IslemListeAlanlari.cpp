/*
 * Binds a list form's filter widgets and reads them into the filter structs the list statements
 * use. A date edit counts as blank when it shows its minimum, 1900-01-01, and KutuTarihi turns
 * that back into a null QDate. HekimHastaAlanlari copies the doctor and patient fields.
 * AralikAlanlari finds its four edits by a name prefix and throws std::logic_error when one is
 * missing. SiralamaAlanlari builds one radio button per sort title, with IDs that match the title
 * index.
 */
#include "jobs/ui/IslemListeAlanlari.h"

#include "accounts/CariListePenceresi.h"
#include "components/edits/GenelListe.h"
#include "components/edits/OvTimeEdit.h"
#include "data/D_GenelU.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <stdexcept>

namespace {

// The sentinel that stands for "no date". It is the minimum of every blank-able date edit, so
// nothing earlier can be chosen.
const QDate BosTarih(1900, 1, 1);

template <class T>
T* bul(const QWidget& sayfa, const QString& ad)
{
    // findChild searches all descendants by object name. Throwing here turns a renamed or missing
    // form field into an error at binding time instead of a null pointer used later.
    T* w = sayfa.findChild<T*>(ad);
    if (!w)
        throw std::logic_error("filter field missing from the form: " + ad.toStdString());
    return w;
}

}  // namespace

void BosTarihKur(QDateEdit& kutu)
{
    // The minimum is set before the date so that setDate(BosTarih) lands exactly on the minimum,
    // where Qt shows the special value text (a single space) instead of the date.
    kutu.setMinimumDate(BosTarih);
    kutu.setSpecialValueText(QStringLiteral(" "));
    kutu.setDate(BosTarih);
}

// A date at or before the sentinel reads as a null QDate, so a blank edit means the range has no
// bound on that side.
QDate KutuTarihi(const QDateEdit* kutu) { return kutu->date() <= BosTarih ? QDate() : kutu->date(); }

void HekimHastaAlanlari::kur()
{
    // Both combos get a blank first entry before any group is added.
    for (QComboBox* c : {grubu, altGrubu})
        c->addItem(QStringLiteral(" "));
    // The validator is parented to bilKoduIlk, which owns it, and bilKoduSon shares it. The
    // pattern also accepts an empty string, so a key may be left blank.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), bilKoduIlk);
    bilKoduIlk->setValidator(rakam);
    bilKoduSon->setValidator(rakam);
}

void HekimHastaAlanlari::oku(HekimHastaFiltresi& f) const
{
    // Every value is copied as typed, with no trimming. The combos give their shown text, so the
    // blank entry reads as a single space.
    f.bilKoduIlk = bilKoduIlk->text();
    f.bilKoduSon = bilKoduSon->text();
    f.cariKodu = cariKodu->text();
    f.hekimAdi = hekimAdi->text();
    f.hekimSoyadi = hekimSoyadi->text();
    f.unvani = unvani->text();
    f.grubu = grubu->currentText();
    f.altGrubu = altGrubu->currentText();
    f.ozelKodu1 = ozelKodu1->text();
    f.ozelKodu2 = ozelKodu2->text();
    f.ozelKodu3 = ozelKodu3->text();
    f.hastaAdi = hastaAdi->text();
    f.hastaSoyadi = hastaSoyadi->text();
    f.islemKodu = islemKodu->text();
    f.bitenleriGosterme = bitenleriGosterme->isChecked();
}

void HekimHastaAlanlari::gruplariDoldur(TD_Genel& genel)
{
    GrupComboDoldur(genel, genel.CariGrup_Ds, *grubu, true);
    // altGrubu is the context object, so the connection ends when altGrubu is destroyed. The
    // lambda holds genel by reference, so genel must outlive that combo.
    QObject::connect(grubu, &QComboBox::currentTextChanged, altGrubu,
                     [&genel, this](const QString& g) { AltGrupComboDoldur(genel, g, *altGrubu); });
}

// For example, ad "Kayit" looks for KayitIlk, KayitSon, KayitIlkSaat and KayitSonSaat under sayfa.
// A missing edit makes bul throw, so the object is never built half-bound.
AralikAlanlari::AralikAlanlari(const QWidget& sayfa, const QString& ad)
    : ilk(bul<QDateEdit>(sayfa, ad + QStringLiteral("Ilk"))), son(bul<QDateEdit>(sayfa, ad + QStringLiteral("Son"))),
      ilkSaat(bul<TOvTimeEdit>(sayfa, ad + QStringLiteral("IlkSaat"))),
      sonSaat(bul<TOvTimeEdit>(sayfa, ad + QStringLiteral("SonSaat")))
{
    BosTarihKur(*ilk);
    BosTarihKur(*son);
}

TarihSaatAraligi AralikAlanlari::oku() const
{
    // Either date may be null (blank). The times are passed as the edits hold them.
    return {KutuTarihi(ilk), KutuTarihi(son), ilkSaat->time(), sonSaat->time()};
}

SiralamaAlanlari::SiralamaAlanlari(QGroupBox& kutu, QCheckBox& tersKutusu, const QStringList& basliklar)
    : grup(new QButtonGroup(&kutu)), ters(&tersKutusu)
{
    // The group box's layout must be a QGridLayout, or binding fails with std::logic_error.
    auto* izgara = qobject_cast<QGridLayout*>(kutu.layout());
    if (!izgara)
        throw std::logic_error("the sort box of the form has no grid");
    for (int i = 0; i < basliklar.size(); ++i) {
        auto* r = new QRadioButton(basliklar[i], &kutu);
        r->setObjectName(QStringLiteral("Siralama%1").arg(i));
        grup->addButton(r, i);
        // Each column holds four choices. For example, index 5 goes to row 1, column 1. The button
        // ID is the index into basliklar.
        izgara->addWidget(r, i % 4, i / 4);
    }
    // The first choice starts checked. basliklar must hold at least one title for button(0) to
    // exist.
    grup->button(0)->setChecked(true);
    // Tab runs through the choices before "Sıralamayı Ters Çevir".
    QWidget::setTabOrder(grup->buttons().last(), ters);
}

// checkedId() is -1 when no button is checked. std::max turns that into 0, the first choice.
int SiralamaAlanlari::secim() const { return std::max(0, grup->checkedId()); }

#include "jobs/ui/IslemListeAlanlari.h"

#include "components/edits/GenelListe.h"
#include "components/edits/OvTimeEdit.h"
#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "platform/dataset/Query.h"
#include "platform/text/TurkceMetin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QDate BosTarih(1900, 1, 1);

QLineEdit* metinKutusu(QWidget* ebeveyn, const char* ad, int genislik = 0)
{
    auto* e = new QLineEdit(ebeveyn);
    e->setObjectName(QLatin1String(ad));
    if (genislik > 0)
        e->setMaxLength(genislik);
    return e;
}

QComboBox* liste(QWidget* ebeveyn, const char* ad)
{
    auto* c = new QComboBox(ebeveyn);
    c->setObjectName(QLatin1String(ad));
    c->addItem(QStringLiteral(" "));
    return c;
}

}  // namespace

QDateEdit* BosTarihKutusu(QWidget* ebeveyn, const QString& ad)
{
    auto* d = new QDateEdit(ebeveyn);
    d->setObjectName(ad);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(BosTarih);
    return d;
}

QDate KutuTarihi(const QDateEdit* kutu) { return kutu->date() <= BosTarih ? QDate() : kutu->date(); }

void HekimHastaAlanlari::ekle(QGridLayout& yerlesim, int& satir, int& sutun, int sutunSayisi, const QString& etiket,
                              QWidget* alan)
{
    auto* l = new QLabel(etiket, alan->parentWidget());
    l->setBuddy(alan);
    yerlesim.addWidget(l, satir, sutun * 2);
    yerlesim.addWidget(alan, satir, sutun * 2 + 1);
    if (++sutun == sutunSayisi) {
        sutun = 0;
        ++satir;
    }
}

HekimHastaAlanlari::HekimHastaAlanlari(QWidget* e, QGridLayout& y, int& satir, int& sutun, int sutunSayisi)
{
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e);
    bilKoduIlk = metinKutusu(e, "BilKoduIlk", 15);
    bilKoduSon = metinKutusu(e, "BilKoduSon", 15);
    bilKoduIlk->setValidator(rakam);
    bilKoduSon->setValidator(rakam);
    auto* bilKodu = new QWidget(e);
    auto* bk = new QHBoxLayout(bilKodu);
    bk->setContentsMargins(0, 0, 0, 0);
    bk->addWidget(bilKoduIlk);
    bk->addWidget(new QLabel(QStringLiteral("ile"), bilKodu));
    bk->addWidget(bilKoduSon);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Bil Cr.Kodu"), bilKodu);

    cariKodu = metinKutusu(e, "CariKodu", 30);
    cariKoduBul = new QPushButton(QStringLiteral("..."), e);
    cariKoduBul->setObjectName(QStringLiteral("CariKoduBul"));
    cariKoduBul->setToolTip(QStringLiteral("Hekim Ara (F5)"));
    cariKoduBul->setAutoDefault(false);
    cariKoduBul->setFixedWidth(28);
    auto* ck = new QWidget(e);
    auto* ckl = new QHBoxLayout(ck);
    ckl->setContentsMargins(0, 0, 0, 0);
    ckl->setSpacing(2);
    ckl->addWidget(cariKodu);
    ckl->addWidget(cariKoduBul);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Cari Kodu"), ck);

    hekimAdi = metinKutusu(e, "HekimAdi", 25);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Hekim Adı"), hekimAdi);
    hekimSoyadi = metinKutusu(e, "HekimSoyadi", 25);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Hekim Soyadı"), hekimSoyadi);
    unvani = metinKutusu(e, "Unvani", 80);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Tic. Ünvan"), unvani);
    grubu = liste(e, "Grubu");
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Grubu"), grubu);
    altGrubu = liste(e, "AltGrubu");
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Alt Grubu"), altGrubu);
    ozelKodu1 = metinKutusu(e, "OzelKodu1", 15);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Özel Kodu 1"), ozelKodu1);
    ozelKodu2 = metinKutusu(e, "OzelKodu2", 15);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Özel Kodu 2"), ozelKodu2);
    ozelKodu3 = metinKutusu(e, "OzelKodu3", 15);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Özel Kodu 3"), ozelKodu3);
    hastaAdi = metinKutusu(e, "HastaAdi", 30);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Hasta Adı"), hastaAdi);
    hastaSoyadi = metinKutusu(e, "HastaSoyadi", 30);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("Hasta Soyadı"), hastaSoyadi);
    islemKodu = metinKutusu(e, "IslemKodu", 30);
    ekle(y, satir, sutun, sutunSayisi, QStringLiteral("İşlem Kodu"), islemKodu);
    bitenleriGosterme = new QCheckBox(QStringLiteral("Biten İşlemleri Gösterme"), e);
    bitenleriGosterme->setObjectName(QStringLiteral("BitenleriGosterme"));
}

void HekimHastaAlanlari::oku(HekimHastaFiltresi& f) const
{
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
    QObject::connect(grubu, &QComboBox::currentTextChanged, altGrubu,
                     [&genel, this](const QString& g) { AltGrupComboDoldur(genel, g, *altGrubu); });
}

void AltGrupComboDoldur(TD_Genel& genel, const QString& grup, QComboBox& combo)
{
    combo.clear();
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

AralikAlanlari::AralikAlanlari(QWidget* e, const QString& ad)
    : ilk(BosTarihKutusu(e, ad + QStringLiteral("Ilk"))), son(BosTarihKutusu(e, ad + QStringLiteral("Son"))),
      ilkSaat(new TOvTimeEdit(e)), sonSaat(new TOvTimeEdit(e))
{
    ilkSaat->setObjectName(ad + QStringLiteral("IlkSaat"));
    sonSaat->setObjectName(ad + QStringLiteral("SonSaat"));
    ilkSaat->setFixedWidth(52);
    sonSaat->setFixedWidth(52);
}

void AralikAlanlari::yerlestir(QGridLayout& y, const QString& etiket, int satir, int sutun)
{
    auto* l = new QLabel(etiket, ilk->parentWidget());
    l->setBuddy(ilk);
    y.addWidget(l, satir, sutun);
    y.addWidget(ilk, satir, sutun + 1);
    y.addWidget(ilkSaat, satir, sutun + 2);
    y.addWidget(new QLabel(QStringLiteral("ile"), ilk->parentWidget()), satir, sutun + 3);
    y.addWidget(son, satir, sutun + 4);
    y.addWidget(sonSaat, satir, sutun + 5);
}

TarihSaatAraligi AralikAlanlari::oku() const
{
    return {KutuTarihi(ilk), KutuTarihi(son), ilkSaat->time(), sonSaat->time()};
}

SiralamaAlanlari::SiralamaAlanlari(QWidget* ebeveyn, const QStringList& basliklar)
    : grup(new QButtonGroup(ebeveyn)), sayfa(new QWidget(ebeveyn))
{
    sayfa->setObjectName(QStringLiteral("SiralamaSayfasi"));
    auto* yerlesim = new QHBoxLayout(sayfa);
    auto* kutu = new QGroupBox(QStringLiteral("Sıralama"), sayfa);
    kutu->setObjectName(QStringLiteral("Siralama"));
    auto* izgara = new QGridLayout(kutu);
    for (int i = 0; i < basliklar.size(); ++i) {
        auto* r = new QRadioButton(basliklar[i], kutu);
        r->setObjectName(QStringLiteral("Siralama%1").arg(i));
        grup->addButton(r, i);
        izgara->addWidget(r, i % 4, i / 4);
    }
    grup->button(0)->setChecked(true);
    ters = new QCheckBox(QStringLiteral("Sıralamayı Ters Çevir"), sayfa);
    ters->setObjectName(QStringLiteral("Ters"));
    yerlesim->addWidget(kutu);
    yerlesim->addWidget(ters, 0, Qt::AlignTop);
    yerlesim->addStretch();
}

int SiralamaAlanlari::secim() const { return std::max(0, grup->checkedId()); }

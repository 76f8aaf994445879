// One window holding every component, written to galeri.png in the build
// folder so that the look can be checked by eye.
#include "GuiYardim.h"
#include "components/menu/MenuEtiketi.h"
#include "components/window/OVFormHeader.h"
#include "components/menu/OVOzelMenu.h"
#include "components/window/OVProgress.h"
#include "components/window/OvAnimate.h"
#include "components/edits/OvBitBtn.h"
#include "components/edits/OvLangComboBox.h"
#include "components/edits/OvSpeedButton.h"
#include "components/edits/OvWinButton.h"
#include "components/edits/ResimListesi.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// One window holds every component. It is saved as galeri.png, must be larger than 1000 bytes, and
// its title bar must start in the header's start colour.
TEST(Galeri, TumBilesenlerBirPencerede)
{
    QWidget pencere;
    pencere.setWindowTitle(QStringLiteral("Bileşen Galerisi"));
    QStyle* stil = pencere.style();
    // Two image lists: a 16-pixel one for the buttons and a 32-pixel one for the speed button.
    ResimListesi kucuk(QSize(16, 16));
    kucuk.ekle(stil->standardIcon(QStyle::SP_DialogSaveButton));
    kucuk.ekle(stil->standardIcon(QStyle::SP_DialogCancelButton));
    kucuk.ekle(stil->standardIcon(QStyle::SP_FileDialogDetailedView));
    ResimListesi buyuk(QSize(32, 32));
    buyuk.ekle(stil->standardIcon(QStyle::SP_DirIcon));

    // One menu feeds both the form header (through its card action) and the custom menu. The
    // Raporlar submenu and its two items are tagged as reports.
    QMenu ust(QStringLiteral("Hekim / Cari"));
    QAction* kart = ust.addAction(stil->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Hekim / Cari &Kart Kaydı"));
    ust.addAction(stil->standardIcon(QStyle::SP_FileDialogNewFolder), QStringLiteral("Hekim İşlem Kayıt"));
    ust.addAction(stil->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Hekim / Cari Hareket Girişi"));
    QMenu* raporlar = ust.addMenu(QStringLiteral("Raporlar"));
    MenuEtiketiAta(raporlar->menuAction(), MenuEtiketiRapor);
    MenuEtiketiAta(raporlar->addAction(stil->standardIcon(QStyle::SP_FileDialogContentsView),
                                       QStringLiteral("İşlem Arama")),
                   MenuEtiketiRapor);
    MenuEtiketiAta(raporlar->addAction(stil->standardIcon(QStyle::SP_FileDialogInfoView),
                                       QStringLiteral("Bakiyeler Listesi")),
                   MenuEtiketiRapor);

    auto* duzen = new QVBoxLayout(&pencere);
    duzen->setContentsMargins(0, 0, 6, 6);
    auto* baslik = new TOVFormHeader(&pencere);
    baslik->setObjectName(QStringLiteral("OvFormHeader1"));
    baslik->setMenuItem(kart);
    duzen->addWidget(baslik);
    // Unlike the first header, this one gets only a title and no menu action.
    auto* resimsizBaslik = new TOVFormHeader(&pencere);
    resimsizBaslik->setTitle(QStringLiteral("Resimsiz başlık"));
    duzen->addWidget(resimsizBaslik);

    auto* dugmeler = new QHBoxLayout;
    // The same image list is shown four ways: the default placement, to the right with a gradient,
    // on top with room from a fixed height of 48, and disabled.
    auto* kaydet = new TOvWinButton(QStringLiteral("Kaydet"), &pencere);
    kaydet->setImages(&kucuk);
    kaydet->setImageIndex(0);
    auto* vazgec = new TOvWinButton(QStringLiteral("Vazgeç"), &pencere);
    vazgec->setImages(&kucuk);
    vazgec->setImageIndex(1);
    vazgec->setGlphyAlign(TOvWinButton::poRight);
    vazgec->setGradient(true);
    auto* ustte = new TOvWinButton(QStringLiteral("Liste"), &pencere);
    ustte->setImages(&kucuk);
    ustte->setImageIndex(2);
    ustte->setGlphyAlign(TOvWinButton::poTop);
    ustte->setFixedHeight(48);
    auto* pasif = new TOvWinButton(QStringLiteral("Pasif"), &pencere);
    pasif->setImages(&kucuk);
    pasif->setImageIndex(0);
    pasif->setEnabled(false);
    auto* hizli = new TOvSpeedButton(&pencere);
    hizli->setImageList(&buyuk);
    hizli->setImageIndex(0);
    auto* bit = new TOvBitBtn(QStringLiteral("Tamam"), &pencere);
    // The casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(kaydet), static_cast<QWidget*>(vazgec), static_cast<QWidget*>(ustte),
                       static_cast<QWidget*>(pasif), static_cast<QWidget*>(hizli), static_cast<QWidget*>(bit)})
        dugmeler->addWidget(w);
    dugmeler->addStretch();
    duzen->addLayout(dugmeler);

    auto* ilerleme = new QHBoxLayout;
    // One bar shows 100 of 240 with its position, one has a maximum of 0, and one is vertical at a
    // fixed 20×60 with no text.
    auto* yatay = new TOVProgress(&pencere);
    yatay->setStatement(QStringLiteral("Yedekleniyor"));
    yatay->setShowPosition(true);
    yatay->setMax(240);
    yatay->setPosition(100);
    auto* bos = new TOVProgress(&pencere);
    bos->setMax(0);
    auto* dikey = new TOVProgress(&pencere);
    dikey->setOriention(TOVProgress::asVertical);
    dikey->setPosition(70);
    dikey->setShowText(false);
    dikey->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dikey->setFixedSize(20, 60);
    auto* ilerlemeSol = new QVBoxLayout;
    ilerlemeSol->addWidget(yatay);
    ilerlemeSol->addWidget(bos);
    auto* dil = new TOvLangComboBox(&pencere);
    dil->ekle(QStringLiteral("CARI_ADI"), QStringLiteral("CARI.CARI_ADI"));
    dil->ekle(QStringLiteral("EMAIL"), QStringLiteral("CARI.EMAIL"));
    ilerlemeSol->addWidget(dil);
    ilerleme->addLayout(ilerlemeSol);
    ilerleme->addWidget(dikey);
    duzen->addLayout(ilerleme);

    // The menu is built from the menu above with item 2 selected; the minimum height of 150 leaves
    // room for its rows.
    auto* menu = new TOVOzelMenu(&pencere);
    menu->setMinimumHeight(150);
    menu->MenuOlustur(&ust);
    menu->setSecili(2);
    duzen->addWidget(menu);

    // The animation is created but never started; Q_UNUSED silences the unused variable.
    auto* animasyon = new TOvAnimate(&pencere);  // inactive: the picture must not be transparent
    Q_UNUSED(animasyon);

    pencere.resize(640, 420);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    const QPixmap resim = pencere.grab();
    // KV_GALERI_DIZINI has to be a string literal, because it is joined to the file name at
    // compile time.
    const QString yol = QStringLiteral(KV_GALERI_DIZINI "/galeri.png");
    ASSERT_TRUE(resim.save(yol));
    // The header is the first widget, and the layout has zero top and left margins, so pixel (3,4)
    // falls on the header. The tolerance of 12 allows for gradient rounding.
    EXPECT_GT(QFileInfo(yol).size(), 1000);
    // The title bar's gradient starts in its start colour at the top left.
    EXPECT_TRUE(RenkYakin(resim.toImage().pixel(3, 4), baslik->startColor(), 12));
}

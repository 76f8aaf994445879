// The pop-up menu's commands: the customisation dialog, the full-screen view,
// the layout and export items on the grid they were opened on, the field list.
#include "GridFixture.h"

#include "components/grid/GridMenusu.h"
#include "components/grid/GridOzellestir.h"
#include "components/grid/GridTamEkran.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"
#include "platform/text/Cp1254.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A missing button fails the test but, being an ASSERT in a void helper, returns only from this
// helper.
void dugme(QWidget& w, const char* ad)
{
    auto* d = w.findChild<QPushButton*>(QLatin1String(ad));
    ASSERT_NE(d, nullptr) << ad;
    d->click();
}

}  // namespace

TEST_F(GridFixture, CustomisingChangesTheGridOnlyWithTamam)
{
    ekle({1, QStringLiteral("Ayşe"), 5, QVariant(), QString(), QString()});
    QSignalSpy ozellestirildi(grid, &TOVRXDBGrid::customized);
    const QList<TOvGridKolon> once = grid->columns();
    {
        TOvGridOzellestirF d(*grid);
        d.findChild<QListWidget*>()->setCurrentRow(2);
        dugme(d, "Yukari");
        dugme(d, "HepsiniKaldir");
        d.findChild<QSpinBox*>(QStringLiteral("SabitSutunSayisi"))->setValue(1);
        // The preview shows the changes as they are made, while the grid itself stays as it was.
        EXPECT_EQ(d.onizleme()->kolon(1).alanAdi, QStringLiteral("TUTAR"));
        EXPECT_EQ(d.onizleme()->fixedCols(), 1);
        dugme(d, "Vazgec");
    }
    EXPECT_EQ(grid->columns(), once);
    EXPECT_EQ(ozellestirildi.count(), 0);

    TOvGridOzellestirF d(*grid);
    auto* liste = d.findChild<QListWidget*>();
    liste->setCurrentRow(2);
    dugme(d, "Yukari");  // TUTAR before ADI
    // Unchecking item 0 hides NO without removing it from the order.
    liste->item(0)->setCheckState(Qt::Unchecked);
    liste->setCurrentRow(3);
    // After the first move the list is NO, TUTAR, ADI, TARIHI, ONAY, NOTU; row 3 is TARIHI, which
    // moves down past ONAY. It stays current, so the font and colour below go to it, at grid
    // column 4.
    dugme(d, "Asagi");
    // These replace the font and colour dialogs with callbacks that change the value and report
    // OK.
    d.fontSec = [](QFont& f) {
        f.setBold(true);
        return true;
    };
    d.renkSec = [](QColor& r) {
        r = QColor(0x11, 0x22, 0x33);
        return true;
    };
    dugme(d, "Font");
    dugme(d, "Renk");
    d.findChild<QSpinBox*>(QStringLiteral("SabitSutunSayisi"))->setValue(2);
    dugme(d, "Tamam");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(alanSirasi(*grid), (QStringList{"NO", "TUTAR", "ADI", "ONAY", "TARIHI", "NOTU"}));
    EXPECT_FALSE(grid->kolon(0).gorunur);
    EXPECT_TRUE(grid->kolon(4).font.bold());
    // The colour 0x11, 0x22, 0x33 is stored as 0x332211, with red in the lowest byte.
    EXPECT_EQ(grid->kolon(4).renk, 0x332211u);
    EXPECT_EQ(grid->fixedCols(), 2);
    EXPECT_EQ(ozellestirildi.count(), 1);
}

TEST_F(GridFixture, FullScreenShowsACopyAndLeavesTheGridAlone)
{
    ekle({1, QStringLiteral("Ayşe"), 5, QVariant(), QString(), QString()});
    int boyanan = 0;
    // The copy must paint through the original grid's cell handler, which this counter shows.
    grid->OnGetCellParams = [&boyanan](const TOVRXDBGrid&, TOvHucreParametreleri&) { ++boyanan; };
    QSignalSpy tiklama(grid, &TOVRXDBGrid::titleClick);
    const QList<TOvGridKolon> once = grid->columns();
    TOvTamEkranF tam(*grid);
    TOVRXDBGrid* kopya = tam.grid();
    EXPECT_EQ(kopya->dataSet(), &tablo);
    EXPECT_EQ(kopya->columns(), once);
    EXPECT_TRUE(kopya->titleButtons());
    EXPECT_TRUE(tam.windowFlags() & Qt::FramelessWindowHint);
    kopya->hucreParametreleri(0, 1, false);
    EXPECT_EQ(boyanan, 1);
    // A title click on the copy reaches the original's titleClick with the same column.
    emit kopya->titleClick(3);
    ASSERT_EQ(tiklama.count(), 1);
    EXPECT_EQ(tiklama[0][0].toInt(), 3);
    // Changes on the copy do not come back: after the move and Escape, the original's columns are
    // unchanged.
    kopya->moveColumn(0, 4);
    tam.show();
    QTest::keyClick(&tam, Qt::Key_Escape);
    EXPECT_FALSE(tam.isVisible());
    EXPECT_EQ(grid->columns(), once);
}

TEST_F(GridFixture, MenuCommandsActOnTheGridTheyWereOpenedOn)
{
    TOvGridMenusu menu;
    QStringList ogeler;
    for (QAction* a : menu.actions())
        ogeler << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(ogeler, (QStringList{"Tablo Yerleşimini Kaydet", "Kayıtlı Tablo Yerleşimini Yükle", "-",
                                   "Orjinal Tablo Yerleşimini Yükle", "-", "Excel' e Aktar", "Metin Dosyasına Aktar",
                                   "HTML' ye Aktar", "-",
                                   "Özelleştir", "Tam Ekran", "ALAN AKTAR"}));
    KayitliDosyaAcici acici;
    GeciciDosyaAcici kurulu(acici);
    QStringList sorulanYerler;
    menu.kayitYeriSor = [&](const QString& onerilen) {
        sorulanYerler << onerilen;
        return onerilen;
    };

    // Another control: nothing happens.
    QLineEdit baska(&pencere);
    // Attached to a control that is not a grid, layout saving and export do nothing.
    menu.setKontrol(&baska);
    menu.yerlesimKaydet->trigger();
    menu.excelAktar->trigger();
    EXPECT_FALSE(QFile::exists(IniDizini() + QStringLiteral("F_DenemeF.agr")));
    EXPECT_TRUE(acici.acilanlar.isEmpty());

    // The grid: the menu learns it when opened from the grid.
    grid->setPopupMenu(&menu);
    QContextMenuEvent sag(QContextMenuEvent::Mouse, QPoint(5, 5), grid->viewport()->mapToGlobal(QPoint(5, 5)));
    // A right-click on the grid's viewport opens the menu and tells it which grid it belongs to.
    QCoreApplication::sendEvent(grid->viewport(), &sag);
    EXPECT_TRUE(menu.isVisible());
    // The margin band left of the items: blue at the bottom, green at the top.
    const QImage bant = menu.grab().toImage();
    EXPECT_GT(bant.pixelColor(2, bant.height() - 2).blue(), 200);
    EXPECT_GT(bant.pixelColor(2, 1).green(), 200);
    EXPECT_GE(menu.actionGeometry(menu.yerlesimKaydet).left(), 24);
    menu.close();
    EXPECT_EQ(menu.grid(), grid);
    // Hidden while no developer mark file exists.
    EXPECT_FALSE(menu.alanAktar->isVisible());
    // NO goes to index 2 and the layout is saved; after another move, loading the saved layout
    // puts NO back at 2.
    grid->moveColumn(0, 2);
    menu.yerlesimKaydet->trigger();
    EXPECT_TRUE(QFile::exists(IniDizini() + QStringLiteral("F_DenemeF.agr")));
    grid->moveColumn(2, 5);
    menu.kayitliYerlesim->trigger();
    EXPECT_EQ(grid->kolonBul("NO"), 2);
    menu.excelAktar->trigger();
    menu.metinAktar->trigger();
    menu.htmlAktar->trigger();
    // Only the xlsx export asks for a place. The text file goes to the table program, while the
    // xlsx and HTML files go to the plain opener, in that order.
    EXPECT_EQ(sorulanYerler, QStringList{TempDizini() + QStringLiteral("Temp1.xlsx")});
    EXPECT_EQ(acici.tabloIleAcilanlar, QStringList{TempDizini() + QStringLiteral("Temp1.txt")});
    EXPECT_EQ(acici.acilanlar,
              (QStringList{TempDizini() + QStringLiteral("Temp1.xlsx"), TempDizini() + QStringLiteral("Temp.html")}));

    // A failed export goes to the error handler.
    QStringList hatalar;
    // The failed HTML export's exception reaches this handler instead of leaving the action; its
    // message names the file.
    arayuzHataIsleyiciAta([&hatalar](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            hatalar << QString::fromUtf8(x.what());
        }
    });
    acici.sonuc = false;
    menu.htmlAktar->trigger();
    arayuzHataIsleyiciAta({});
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].contains(QStringLiteral("Temp.html")));

    // Creating the developer mark file and showing the menu again makes ALAN AKTAR visible.
    QFile isaret(TOvGridMenusu::gelistiriciIsareti());
    ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
    isaret.close();
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.alanAktar->isVisible());
}

TEST_F(GridFixture, FieldListGoesIntoTempAndAsksBeforeReplacing)
{
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulu(mesajlar);
    QStringList cevaplar;
    QStringList sorulanlar;
    // Gives the queued answers in order; when none is left it returns false, the same as the user
    // cancelling.
    auto sor = [&](const QString&, const QString& soru, QString& cevap) {
        sorulanlar << soru;
        if (cevaplar.isEmpty())
            return false;
        cevap = cevaplar.takeFirst();
        return true;
    };
    // NOTU's column now points at a field the table lacks. Lines follow the table's fields, with
    // the title of the grid column showing that field, so NOTU's line gets an empty title.
    TOvGridKolon notu = grid->kolon(5);
    notu.alanAdi = QStringLiteral("YOK");
    grid->setKolon(5, notu);

    // The answers are the group name, its display name, the dataset name and its display name; the
    // last one also names the file.
    cevaplar = {"Cari", "Cari Bilgileri", "Cari_Q", "Cari Listesi"};
    const QString yol = GridAlanAktar(*grid, sor);
    EXPECT_EQ(sorulanlar, (QStringList{"Grup Adı", "Grup Adı Display", "DataSet Adı", "DataSet Adı Display"}));
    EXPECT_EQ(yol, TempDizini() + QStringLiteral("Cari Listesi.txt"));
    EXPECT_EQ(oku(yol), Cp1254::fromUnicode(QStringLiteral("Cari|Cari Bilgileri|Cari_Q|Cari Listesi|NO|No|\r\n"
                                                           "Cari|Cari Bilgileri|Cari_Q|Cari Listesi|ADI|Adı|\r\n"
                                                           "Cari|Cari Bilgileri|Cari_Q|Cari Listesi|TUTAR|Tutar|\r\n"
                                                           "Cari|Cari Bilgileri|Cari_Q|Cari Listesi|TARIHI|Tarihi|\r\n"
                                                           "Cari|Cari Bilgileri|Cari_Q|Cari Listesi|ONAY|Onay|\r\n"
                                                           "Cari|Cari Bilgileri|Cari_Q|Cari Listesi|NOTU||\r\n")));
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());

    // The file exists: "Hayır" keeps it, "Evet" replaces it.
    QFile::resize(yol, 3);
    cevaplar = {"A", "B", "C", "Cari Listesi"};
    // The queued answer for the overwrite question; the question's default button is Hayır.
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_TRUE(GridAlanAktar(*grid, sor).isEmpty());
    EXPECT_EQ(QFileInfo(yol).size(), 3);
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar()[0].varsayilan, Dugme::Hayir);
    EXPECT_TRUE(mesajlar.mesajlar()[0].metin.endsWith(QStringLiteral("Üzerine yazılsın mı?")));
    cevaplar = {"A", "B", "C", "Cari Listesi"};
    mesajlar.cevapEkle(Dugme::Evet);
    EXPECT_EQ(GridAlanAktar(*grid, sor), yol);
    EXPECT_TRUE(oku(yol).startsWith("A|B|C|Cari Listesi|NO|No|\r\n"));

    // A name that would leave TEMP/ is refused with a message; cancelling stops quietly.
    mesajlar.temizle();
    // A relative escape, an absolute path and a blank name are each refused with one message,
    // three in all.
    for (const QString& ad : {QStringLiteral("../disari"), QStringLiteral("/etc/x"), QStringLiteral("  ")}) {
        cevaplar = {"A", "B", "C", ad};
        EXPECT_TRUE(GridAlanAktar(*grid, sor).isEmpty()) << ad.toStdString();
    }
    EXPECT_EQ(mesajlar.mesajlar().size(), 3);
    EXPECT_FALSE(QFile::exists(program.path() + QStringLiteral("/disari.txt")));
    mesajlar.temizle();
    // A single answer, so the second question is cancelled: nothing is written and no message is
    // shown.
    cevaplar = {"A"};
    EXPECT_TRUE(GridAlanAktar(*grid, sor).isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
}

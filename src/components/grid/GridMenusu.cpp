/*
 * Builds the shared grid context menu and the developer's field-list export. Each action is wired
 * through komut, which finds the grid at trigger time and passes any exception to
 * arayuzHatasiBildir. Just before the menu shows, it takes the control stored in its
 * kPopupKontrolu property and clears that property, and it shows the "ALAN AKTAR" item only while
 * the marker file exists. paintEvent draws the program name sideways in a band kept free by the
 * menu's left margin. A module-level QPointer holds the menu that PopupGrid returns.
 */
#include "components/grid/GridMenusu.h"

#include "components/grid/GridAktarim.h"
#include "components/grid/GridOzellestir.h"
#include "components/grid/GridTamEkran.h"
#include "components/grid/GridYerlesim.h"
#include "components/grid/OVRXDBGrid.h"

#include "data/Dizinler.h"
#include "data/Sabitler.h"
#include "platform/dataset/DatasetBase.h"
#include "data/MesajServisi.h"
#include "platform/text/Cp1254.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QSaveFile>

namespace {

// The band's width in pixels. It is also the menu's left contents margin, so the items start to
// the right of the band.
constexpr int kBantGenisligi = 24;

QString anaPencereBasligi(const QWidget* yedek)
{
    // The title of the first QMainWindow among the top-level widgets; otherwise the fallback
    // widget's window title; otherwise empty.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w->windowTitle();
    return yedek ? yedek->window()->windowTitle() : QString();
}

void bilgi(const QString& metin)
{
    MesajServisi::aktif().goster(UygulamaBasligi() + QStringLiteral(" - Bilgi"), metin, MesajTuru::Bilgi);
}

// A typed name that stays a plain file name inside TEMP/.
bool dosyaAdiUygun(const QString& ad)
{
    // Blank names, "." and "..", and any name with a slash, backslash, colon or non-printable
    // character are rejected, so TempDizini() + ad + ".txt" names a file directly in TEMP. For
    // example, "a/b" fails.
    if (ad.trimmed().isEmpty() || ad == QLatin1String(".") || ad == QLatin1String(".."))
        return false;
    for (const QChar c : ad)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || !c.isPrint())
            return false;
    return true;
}

}  // namespace

TOvGridMenusu::TOvGridMenusu(QWidget* ebeveyn) : QMenu(ebeveyn)
{
    setObjectName(QStringLiteral("PopupGrid"));
    setContentsMargins(kBantGenisligi, 0, 0, 0);
    // cevap is both the text the dialog starts with and the result. It is overwritten only when
    // the user confirms.
    metinSor = [this](const QString& baslik, const QString& soru, QString& cevap) {
        bool tamam = false;
        const QString m = QInputDialog::getText(parentWidget(), baslik, soru, QLineEdit::Normal, cevap, &tamam);
        if (tamam)
            cevap = m;
        return tamam;
    };
    auto ekle = [this](const QString& metin, const char* ad) {
        QAction* a = addAction(metin);
        a->setObjectName(QLatin1String(ad));
        return a;
    };
    yerlesimKaydet = ekle(QStringLiteral("Tablo Yerleşimini Kaydet"), "TabloYerlesiminiKaydet");
    kayitliYerlesim = ekle(QStringLiteral("Kayıtlı Tablo Yerleşimini Yükle"), "KayitliTabloYerlesiminiYukle");
    addSeparator();
    orjinalYerlesim = ekle(QStringLiteral("Orjinal Tablo Yerleşimini Yükle"), "OrjinalTabloYerlesiminiYukle");
    addSeparator();
    excelAktar = ekle(QStringLiteral("Excel' e Aktar"), "ExceleAktar");
    metinAktar = ekle(QStringLiteral("Metin Dosyasına Aktar"), "MetinDosyasinaAktar");
    htmlAktar = ekle(QStringLiteral("HTML' ye Aktar"), "HTMLyeAktar");
    addSeparator();
    ozellestir = ekle(QStringLiteral("Özelleştir"), "Ozellestir");
    tamEkran = ekle(QStringLiteral("Tam Ekran"), "TamEkran");
    alanAktar = ekle(QStringLiteral("ALAN AKTAR"), "AlanAktar");
    // Hidden until aboutToShow finds the marker file.
    alanAktar->setVisible(false);

    komut(yerlesimKaydet, [](TOVRXDBGrid& g) { GridYerlesimKaydet(g, GridYerlesimDosyasi(g, QStringLiteral(".ini"))); });
    komut(kayitliYerlesim, [](TOVRXDBGrid& g) { GridYerlesimYukle(g, GridYerlesimDosyasi(g, QStringLiteral(".ini"))); });
    komut(orjinalYerlesim,
          [](TOVRXDBGrid& g) { GridYerlesimYukle(g, GridYerlesimDosyasi(g, QStringLiteral("_o.ini"))); });
    kayitYeriSor = [this](const QString& onerilen) {
        QFileDialog d(parentWidget(), QStringLiteral("Excel' e Aktar"), onerilen,
                      QStringLiteral("Excel Dosyası (*.xlsx)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("xlsx"));
        d.selectFile(onerilen);
        // Empty when the dialog is cancelled or returns no file, which GridXlsxAktar treats as
        // cancelled.
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    komut(excelAktar, [this](TOVRXDBGrid& g) { GridXlsxAktar(g, TempDizini(), kayitYeriSor); });
    // Text and HTML exports get the base "TEMP/Temp"; the export adds the number and extension
    // itself.
    komut(metinAktar, [](TOVRXDBGrid& g) { GridExcelAktar(g, TempDizini() + QStringLiteral("Temp")); });
    komut(htmlAktar, [](TOVRXDBGrid& g) { GridHtmlAktar(g, TempDizini() + QStringLiteral("Temp")); });
    komut(ozellestir, [](TOVRXDBGrid& g) { GridOzellestir(g); });
    komut(tamEkran, [](TOVRXDBGrid& g) { GridTamEkran(g); });
    komut(alanAktar, [this](TOVRXDBGrid& g) { GridAlanAktar(g, metinSor); });

    connect(this, &QMenu::aboutToShow, this, [this] {
        // The property is used only when it holds an object; otherwise the control from the last
        // opening stays. The marker is checked at every opening, so creating or deleting the file
        // takes effect without a restart.
        if (QObject* k = property(TOVRXDBGrid::kPopupKontrolu).value<QObject*>())
            setKontrol(k);
        alanAktar->setVisible(QFileInfo::exists(gelistiriciIsareti()));
    });
}

void TOvGridMenusu::paintEvent(QPaintEvent* olay)
{
    // The menu is painted first and the band over it, inside the margin the items leave free.
    QMenu::paintEvent(olay);
    QPainter p(this);
    const QRect bant(0, 0, kBantGenisligi, height());
    QLinearGradient gecis(bant.bottomLeft(), bant.topLeft());
    gecis.setColorAt(0, Qt::blue);
    gecis.setColorAt(1, Qt::green);
    p.fillRect(bant, gecis);
    const QString metin = ProgramAdi + QLatin1Char(' ') + ProgSurum;
    QFont yazi = font();
    yazi.setBold(true);
    // 14 points, smaller where the menu is too short for the whole text.
    for (int boyut = 14; boyut >= 6; --boyut) {
        yazi.setPointSize(boyut);
        if (QFontMetrics(yazi).horizontalAdvance(metin) <= height() - 8)
            break;
    }
    p.setFont(yazi);
    p.setPen(Qt::white);
    // Turned 90 degrees: read from the bottom up.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(4, 0, height() - 8, kBantGenisligi), Qt::AlignLeft | Qt::AlignVCenter, metin);
}

QString TOvGridMenusu::gelistiriciIsareti() { return ProgramDizini() + QStringLiteral("ALANAKTAR.GELISTIRICI"); }

TOVRXDBGrid* TOvGridMenusu::grid() const { return qobject_cast<TOVRXDBGrid*>(kontrol_.data()); }

void TOvGridMenusu::setKontrol(QObject* kontrol)
{
    kontrol_ = kontrol;
    // Clearing the property means each stored control is taken only once, at the next opening.
    setProperty(TOVRXDBGrid::kPopupKontrolu, QVariant());
}

void TOvGridMenusu::komut(QAction* eylem, const std::function<void(TOVRXDBGrid&)>& is)
{
    // The grid is looked up when the action fires. kontrol_ is a QPointer, so a deleted control or
    // a control that is not a grid does nothing. Any exception from the command goes to
    // arayuzHatasiBildir and does not leave the slot.
    connect(eylem, &QAction::triggered, this, [this, is] {
        TOVRXDBGrid* g = grid();
        if (!g)
            return;
        try {
            is(*g);
        } catch (...) {
            arayuzHatasiBildir(std::current_exception());
        }
    });
}

QString GridAlanAktar(TOVRXDBGrid& grid, const GridMetinSorucu& sor)
{
    DatasetBase* ds = grid.dataSet();
    if (!ds || !ds->isOpen() || !sor)
        return {};
    const QString baslik = anaPencereBasligi(&grid);
    const QStringList sorular{QStringLiteral("Grup Adı"), QStringLiteral("Grup Adı Display"),
                              QStringLiteral("DataSet Adı"), QStringLiteral("DataSet Adı Display")};
    QStringList cevaplar;
    // The four questions are asked in order, and cancelling any of them stops with nothing
    // written. The fourth answer, the dataset's display name, becomes the file name.
    for (const QString& s : sorular) {
        QString cevap;
        if (!sor(baslik, s, cevap))
            return {};
        cevaplar << cevap;
    }
    const QString ad = cevaplar[3];
    if (!dosyaAdiUygun(ad)) {
        bilgi(QStringLiteral("\"") + ad + QStringLiteral("\" dosya adı olarak kullanılamaz.\r\n"
                                                       "Boş olmayan, / \\ : içermeyen bir ad giriniz."));
        return {};
    }
    const QString yol = TempDizini() + ad + QStringLiteral(".txt");
    if (QFileInfo::exists(yol)) {
        const auto cevap = MesajServisi::aktif().goster(
            UygulamaBasligi() + QStringLiteral(" - Soru"),
            yol + QStringLiteral(" dosyası zaten var.\r\nÜzerine yazılsın mı?"), MesajTuru::Soru,
            Dugme::Evet | Dugme::Hayir, Dugme::Hayir);
        if (cevap != Dugme::Evet)
            return {};
    }
    QString metin;
    // Each line holds the four answers, the field name and the field's column title, with each
    // part followed by '|'. Example: answers A, B, C, D and field KOD titled "Kod" give
    // "A|B|C|D|KOD|Kod|\r\n". A field with no grid column gets an empty title.
    const QString on = cevaplar.join(QLatin1Char('|')) + QLatin1Char('|');
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const QString alan = ds->fieldAt(i).name();
        const int kolon = grid.kolonBul(alan);
        metin += on + alan + QLatin1Char('|') + (kolon >= 0 ? grid.kolonBasligi(kolon) : QString()) +
                 QStringLiteral("|\r\n");
    }
    QSaveFile f(yol);
    // The text is written in Windows-1254 through QSaveFile, so an existing file is replaced only
    // when commit succeeds. On failure the user is told and an empty path is returned.
    if (!f.open(QIODevice::WriteOnly) || f.write(Cp1254::fromUnicode(metin)) < 0 || !f.commit()) {
        bilgi(yol + QStringLiteral(" dosyası yazılamadı."));
        return {};
    }
    return yol;
}

namespace {
// A QPointer, so PopupGrid returns null once the menu is deleted.
QPointer<TOvGridMenusu> ortakMenu;
}

TOvGridMenusu* PopupGrid() { return ortakMenu.data(); }
void PopupGridAta(TOvGridMenusu* menu) { ortakMenu = menu; }

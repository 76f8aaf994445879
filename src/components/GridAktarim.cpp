/*
 * Exports a grid's visible columns, for every row of its dataset, as a tab-separated text file or
 * an HTML page, and opens the result with the desktop. Each export checks baslat and then sets a
 * per-grid busy property through AktarimKilidi. After the header line, satirlariGez walks the
 * rows, with IlerlemeCubugu showing progress and SessizGezinti keeping bound views and the
 * after-scroll handler quiet. kodla encodes the lines and yaz writes them through QSaveFile. The
 * scoped helpers remove the bar, clear the flag and restore the dataset on every exit, including a
 * thrown error.
 */
#include "GridAktarim.h"

#include "OVProgress.h"
#include "OVRXDBGrid.h"
#include "OvDurumCubugu.h"

#include "platform/dataset/DatasetBase.h"
#include "platform/desktop/DosyaAcici.h"
#include "platform/text/Cp1254.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace {

// The grid's property that marks an export in progress; it is checked by baslat.
const char* const kAktariliyor = "kvAktariliyor";
// The text export tries at most this many numbered file names.
constexpr int kEnFazlaDosya = 1000;

// The export's progress bar over the status bar; removed however the export ends.
class IlerlemeCubugu {
public:
    IlerlemeCubugu(TOVRXDBGrid& grid, const QString& metin)
    {
        TOvDurumCubugu* cubuk = grid.statusBar();
        if (!cubuk)
            return;
        bool sayi = false;
        // The maximum is the number shown in status panel 1 when that panel holds one, otherwise
        // the dataset's record count.
        int enFazla = cubuk->panelMetni(1).trimmed().toInt(&sayi);
        if (!sayi && grid.dataSet())
            enFazla = grid.dataSet()->recordCount();  // a bar that never fills tells nothing
        bar_ = new TOVProgress(cubuk);
        bar_->setObjectName(QStringLiteral("AktarimIlerleme"));
        // The bar spans from x = 230 to 2 px short of the status bar's right edge. A 600 px bar
        // gives a width of 368, and sizes are clamped at 0 on narrow bars.
        bar_->setGeometry(230, 2, std::max(0, cubuk->width() - 232), std::max(0, cubuk->height() - 2));
        bar_->setForeColor(Qt::blue);
        bar_->setMax(std::max(0, enFazla));
        bar_->setPosition(0);
        bar_->setStatement(metin);
        bar_->show();
        bar_->raise();
    }
    // A QPointer: if the status bar has already deleted the bar, this deletes nothing.
    ~IlerlemeCubugu() { delete bar_; }
    void ilerle()
    {
        if (bar_)
            bar_->setPosition(bar_->position() + 1);
    }

private:
    QPointer<TOVProgress> bar_;
};

// The dataset's bound views and after-scroll rule off for the walk; back on
// every way out, with one after-scroll at the end.
class SessizGezinti {
public:
    // The handler is saved before it is cleared, so that both exits can put it back.
    explicit SessizGezinti(DatasetBase& ds) : ds_(&ds), kaydirma_(ds.afterScroll)
    {
        ds.afterScroll = nullptr;
        ds.disableControls();
    }
    ~SessizGezinti()
    {
        if (!ds_)
            return;
        ds_->enableControls();
        ds_->afterScroll = kaydirma_;
        // This is the path taken on an error or an interrupted walk: the after-scroll is replayed
        // once, and its own errors are swallowed. It is skipped after bitir or on a closed
        // dataset.
        if (!bitti_ && kaydirma_ && ds_->isOpen()) {
            try {
                kaydirma_(*ds_);
            } catch (...) {
                // The error that stopped the export is the one reported.
            }
        }
    }
    // The normal end: the after-scroll runs here, so that its errors are reported.
    void bitir()
    {
        bitti_ = true;
        ds_->enableControls();
        ds_->afterScroll = kaydirma_;
        DatasetBase* ds = ds_;
        // Clearing ds_ leaves the destructor nothing more to do after a normal end.
        ds_ = nullptr;
        if (kaydirma_)
            kaydirma_(*ds);
    }

private:
    QPointer<DatasetBase> ds_;
    DatasetBase::Event kaydirma_;
    bool bitti_ = false;
};

class AktarimKilidi {
public:
    // The destructor sets an invalid QVariant, which reads as false in baslat, so a later export
    // may start.
    explicit AktarimKilidi(TOVRXDBGrid& grid) : grid_(&grid) { grid.setProperty(kAktariliyor, true); }
    ~AktarimKilidi()
    {
        if (grid_)
            grid_->setProperty(kAktariliyor, QVariant());
    }

private:
    QPointer<TOVRXDBGrid> grid_;
};

QList<int> gorunurKolonlar(const TOVRXDBGrid& grid)
{
    QList<int> k;
    for (int i = 0; i < grid.kolonSayisi(); ++i)
        if (grid.kolon(i).gorunur)
            k << i;
    return k;
}

QString satirSonlariniKaldir(QString s)
{
    // CRLF is replaced first so that it becomes one blank rather than two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// Walks every row from the first, calling satir for each; the window's events
// run between rows. The current row stays at the end of the data.
void satirlariGez(TOVRXDBGrid& grid, const QString& ilerlemeMetni, const std::function<void(DatasetBase&)>& satir)
{
    DatasetBase* ds = grid.dataSet();
    QPointer<TOVRXDBGrid> gridVar(&grid);
    QPointer<DatasetBase> dsVar(ds);
    IlerlemeCubugu ilerleme(grid, ilerlemeMetni);
    SessizGezinti sessiz(*ds);
    QElapsedTimer saat;
    saat.start();
    for (ds->first(); !ds->eof(); ds->next()) {
        satir(*ds);
        ilerleme.ilerle();
        // At least every 30 ms the window's events run. Because a user action may then close the
        // list, the grid and the dataset are checked again, and an error is thrown if either is
        // gone or closed.
        if (saat.elapsed() >= 30) {
            QCoreApplication::processEvents();
            saat.restart();
            if (!gridVar || !dsVar || !dsVar->isOpen())
                throw GridAktarimHatasi(QStringLiteral("Aktarım yarıda kesildi: liste kapatıldı."));
        }
        // Stops the walk if the rows vanished during the processed events.
        if (ds->isEmpty())
            break;
    }
    // Reached only when the walk ends without an error.
    sessiz.bitir();
}

QString azericeDuzelt(QString s)
{
    // Replaces "~" with code point U+018F and "!" with U+0259.
    s.replace(QLatin1Char('~'), QChar(0x018F));
    s.replace(QLatin1Char('!'), QChar(0x0259));
    return s;
}

QByteArray kodla(const QStringList& satirlar, bool azerice)
{
    QString metin;
    for (const QString& s : satirlar)
        metin += s + QLatin1String("\r\n");
    if (!azerice)
        return Cp1254::fromUnicode(metin);
    // Wide text: UTF-16 little-endian behind its byte order mark.
    metin = azericeDuzelt(metin);
    QByteArray b("\xFF\xFE", 2);
    for (const QChar c : std::as_const(metin)) {
        // Each UTF-16 code unit is written as its low byte then its high byte.
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

bool yaz(const QString& yol, const QByteArray& icerik)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(icerik);
    // commit reports whether the write succeeded; on failure the file already at that path is left
    // as it was.
    return f.commit();
}

// A spreadsheet holding the file open leaves its lock file beside it.
bool acikTutuluyor(const QString& yol)
{
    const QFileInfo fi(yol);
    // Looks for a lock file named ".~lock.<name>#" in the same folder.
    if (QFileInfo::exists(fi.absolutePath() + QStringLiteral("/.~lock.") + fi.fileName() + QLatin1Char('#')))
        return true;
    // An existing read-only file also counts as held.
    return fi.exists() && !fi.isWritable();
}

void klasoruHazirla(const QString& tabanYol)
{
    const QString klasor = QFileInfo(tabanYol).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(klasor))
        throw GridAktarimHatasi(klasor + QStringLiteral(" klasörü oluşturulamadı."));
}

void acildiMi(bool acildi, const QString& yol)
{
    if (!acildi)
        throw GridAktarimHatasi(yol + QStringLiteral(" dosyası yazıldı, ancak açılamadı: bu dosya türünü açacak "
                                                     "bir program bulunamadı."));
}

void ac(const QString& yol) { acildiMi(DosyaAcici::aktif().ac(yol), yol); }
void tabloIleAc(const QString& yol) { acildiMi(DosyaAcici::aktif().tabloIleAc(yol), yol); }

QString htmlHucresi(const QString& deger, Qt::Alignment hiza)
{
    const QString d = satirSonlariniKaldir(deger);
    // An empty value or a single blank gives a non-breaking blank, so that the cell keeps its
    // borders.
    if (d.isEmpty() || d == QLatin1String(" "))
        return QStringLiteral("<TD>&nbsp</TD>");
    QString ac = QStringLiteral("<TD>");
    // Right alignment takes precedence when both flags are set.
    if (hiza & Qt::AlignRight)
        ac = QStringLiteral("<TD class=ALIGNRIGHT>");
    else if (hiza & Qt::AlignHCenter)
        ac = QStringLiteral("<TD class=ALIGNCENTER>");
    return ac + HtmlMetni(d) + QStringLiteral("</TD>");
}

bool baslat(TOVRXDBGrid& grid)
{
    if (grid.property(kAktariliyor).toBool())
        return false;  // one export at a time per grid
    DatasetBase* ds = grid.dataSet();
    // With no dataset or a closed one, the export does nothing and returns empty.
    return ds && ds->isOpen();
}

}  // namespace

QString MetinHucresi(const QString& deger)
{
    QString s = satirSonlariniKaldir(deger);
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.remove(QLatin1Char('"'));
    return s;
}

QString HtmlMetni(const QString& deger)
{
    QString s = deger.toHtmlEscaped();  // & < > and the double quote
    s.replace(QLatin1Char(' '), QLatin1String("&nbsp"));
    return s;
}

QString GridExcelAktar(TOVRXDBGrid& grid, const QString& tabanYol)
{
    if (!baslat(grid))
        return {};
    AktarimKilidi kilit(grid);
    const QList<int> kolonlar = gorunurKolonlar(grid);
    QStringList satirlar;
    QStringList basliklar;
    for (int k : kolonlar)
        basliklar << MetinHucresi(grid.kolonBasligi(k));
    // The header line, tab-joined like the rows, is the first line of the file.
    satirlar << basliklar.join(QLatin1Char('\t'));
    {
        klasoruHazirla(tabanYol);
        satirlariGez(grid, QStringLiteral("Excel e Aktarılıyor... "), [&](DatasetBase&) {
            QStringList hucreler;
            for (int k : kolonlar) {
                const Field* f = grid.kolonAlani(k);
                // A column with no field gives an empty cell, so the columns stay aligned.
                hucreler << (f ? MetinHucresi(f->displayText()) : QString());
            }
            satirlar << hucreler.join(QLatin1Char('\t'));
        });
    }
    const QByteArray icerik = kodla(satirlar, grid.azerice());
    // The first name that is free and writable wins. For example, if base1.txt is held open,
    // base2.txt is written.
    for (int n = 1; n <= kEnFazlaDosya; ++n) {
        const QString yol = tabanYol + QString::number(n) + QStringLiteral(".txt");
        if (acikTutuluyor(yol) || !yaz(yol, icerik))
            continue;
        tabloIleAc(yol);
        return yol;
    }
    // All numbered names from 1 to kEnFazlaDosya failed.
    throw GridAktarimHatasi(tabanYol + QStringLiteral("1.txt ve sonraki dosyaların hiçbiri yazılamadı."));
}

QString GridHtmlAktar(TOVRXDBGrid& grid, const QString& tabanYol)
{
    if (!baslat(grid))
        return {};
    AktarimKilidi kilit(grid);
    const QList<int> kolonlar = gorunurKolonlar(grid);
    QStringList satirlar;
    satirlar << QStringLiteral("<HTML>");
    // The page names its encoding, so that Turkish letters read right on any machine.
    satirlar << (grid.azerice() ? QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-16\">")
                                : QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1254\">"));
    satirlar << QStringLiteral(
        "<STYLE TYPE=\"TEXT/CSS\"> TD {HEIGHT:12PX;FONT-FAMILY:TAHOMA;FONT-SIZE:12PX;BORDER-RIGHT:#000000 1px "
        "Solid;BORDER-BOTTOM:#000000 1px Solid}  .ALIGNRIGHT {TEXT-ALIGN : RIGHT} .ALIGNCENTER {TEXT-ALIGN:CENTER} "
        "</STYLE>");
    satirlar << QStringLiteral("<title>Rapor</title>");
    satirlar << QStringLiteral("<BODY>");
    satirlar << QStringLiteral("<TABLE BORDER= \"0\" CELLSPACING=\"0\" CELLPADDING=\"3\" style=\"BORDER-LEFT:#000000 "
                               "1px Solid;BORDER-TOP:#000000 1px Solid\">");
    QString baslik = QStringLiteral("<TR style=\"BACKGROUND=silver; color:black\">");
    for (int k : kolonlar)
        baslik += QStringLiteral("<TD><strong>") + HtmlMetni(satirSonlariniKaldir(grid.kolonBasligi(k))) +
                  QStringLiteral("</strong></TD>");
    satirlar << baslik + QStringLiteral("</TR>");
    klasoruHazirla(tabanYol);
    satirlariGez(grid, QStringLiteral("HTML e Aktarılıyor... "), [&](DatasetBase&) {
        QString satir = QStringLiteral("<TR>");
        for (int k : kolonlar) {
            const Field* f = grid.kolonAlani(k);
            satir += htmlHucresi(f ? f->displayText() : QString(), grid.kolonHizasi(k));
        }
        satir += QStringLiteral("</TR>");
        satir.remove(QLatin1Char('"'));
        satirlar << satir;
    });
    satirlar << QStringLiteral("</TABLE> </BODY> </HTML>");
    // A single unnumbered name, so a file already there is replaced.
    const QString yol = tabanYol + QStringLiteral(".html");
    if (!yaz(yol, kodla(satirlar, grid.azerice())))
        throw GridAktarimHatasi(yol + QStringLiteral(" dosyası yazılamadı."));
    ac(yol);
    return yol;
}

/*
 * Exports the visible columns of the program's data grid as a tab-separated text file, an HTML
 * table or an xlsx workbook, and opens the result. Each export first passes baslat and marks the
 * grid busy through AktarimKilidi. It then walks every row with satirlariGez, which silences the
 * dataset through SessizGezinti and shows progress through IlerlemeCubugu. These guards undo their
 * changes on every way out, including the GridAktarimHatasi thrown on failures. Text and HTML are
 * encoded by kodla; xlsx cells are written through libxlsxwriter, with per-column formats derived
 * from each field's display pattern.
 */
#include "components/grid/GridAktarim.h"

#include "components/window/OVProgress.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"

#include "data/MesajServisi.h"
#include "data/Sabitler.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Field.h"
#include "platform/desktop/DosyaAcici.h"
#include "platform/text/Cp1254.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace {

// The dynamic property on the grid that marks an export in progress; baslat refuses a second
// export while it is set.
const char* const kAktariliyor = "kvAktariliyor";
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
        // The bar's maximum comes from the status bar's panel 1 when that panel holds a number,
        // and from the dataset's record count otherwise.
        int enFazla = cubuk->panelMetni(1).trimmed().toInt(&sayi);
        if (!sayi && grid.dataSet())
            enFazla = grid.dataSet()->recordCount();  // a bar that never fills tells nothing
        bar_ = new TOVProgress(cubuk);
        bar_->setObjectName(QStringLiteral("AktarimIlerleme"));
        bar_->setGeometry(230, 2, std::max(0, cubuk->width() - 232), std::max(0, cubuk->height() - 2));
        bar_->setForeColor(Qt::blue);
        bar_->setMax(std::max(0, enFazla));
        bar_->setPosition(0);
        bar_->setStatement(metin);
        bar_->show();
        bar_->raise();
    }
    // The bar is a child of the status bar; if the status bar has already deleted it, the QPointer
    // is null and deleting null does nothing.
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
    // The after-scroll handler is saved before it is cleared, so that both the destructor and
    // bitir can restore it.
    explicit SessizGezinti(DatasetBase& ds) : ds_(&ds), kaydirma_(ds.afterScroll)
    {
        ds.afterScroll = nullptr;
        ds.disableControls();
    }
    ~SessizGezinti()
    {
        // After bitir, or when the dataset was destroyed during the walk, ds_ is null and nothing
        // is restored here.
        if (!ds_)
            return;
        ds_->enableControls();
        ds_->afterScroll = kaydirma_;
        // On an exceptional exit the handler still runs once, so the screen follows the current
        // row, but its own error is swallowed.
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
        // ds_ is cleared before the handler runs, so an exception from it reaches the export's
        // caller and the destructor neither restores nor runs anything again.
        DatasetBase* ds = ds_;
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
    // The property is set for the whole export and cleared in the destructor, also when the export
    // throws.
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
    // CRLF is replaced first, so it becomes one space rather than two.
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
    // These QPointers detect a grid or dataset deleted while events ran; ds is used again only
    // after that check passes.
    QPointer<TOVRXDBGrid> gridVar(&grid);
    QPointer<DatasetBase> dsVar(ds);
    // The guards are destroyed in reverse order, so the dataset is restored before the progress
    // bar is removed.
    IlerlemeCubugu ilerleme(grid, ilerlemeMetni);
    SessizGezinti sessiz(*ds);
    QElapsedTimer saat;
    saat.start();
    for (ds->first(); !ds->eof(); ds->next()) {
        satir(*ds);
        ilerleme.ilerle();
        // Events are processed at most about every 30 ms, which keeps the window responsive
        // without paying that cost on every row.
        if (saat.elapsed() >= 30) {
            QCoreApplication::processEvents();
            saat.restart();
            // A closed or destroyed list ends the export by exception; the guards then restore the
            // dataset, if it still exists, and remove the bar.
            if (!gridVar || !dsVar || !dsVar->isOpen())
                throw GridAktarimHatasi(QStringLiteral("Aktarım yarıda kesildi: liste kapatıldı."));
        }
        // The walk stops if the dataset became empty while events ran.
        if (ds->isEmpty())
            break;
    }
    // This is reached only on a normal end, so after-scroll errors reach the caller.
    sessiz.bitir();
}

QString azericeDuzelt(QString s)
{
    s.replace(QLatin1Char('~'), QChar(0x018F));
    s.replace(QLatin1Char('!'), QChar(0x0259));
    return s;
}

QByteArray kodla(const QStringList& satirlar, bool azerice)
{
    QString metin;
    // Every line, the last one included, ends in CRLF.
    for (const QString& s : satirlar)
        metin += s + QLatin1String("\r\n");
    if (!azerice)
        return Cp1254::fromUnicode(metin);
    // Wide text: UTF-16 little-endian behind its byte order mark.
    metin = azericeDuzelt(metin);
    QByteArray b("\xFF\xFE", 2);
    for (const QChar c : std::as_const(metin)) {
        // Each UTF-16 code unit is written low byte first, then high byte.
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

bool yaz(const QString& yol, const QByteArray& icerik)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file untouched.
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(icerik);
    return f.commit();
}

// A spreadsheet holding the file open leaves its lock file beside it.
bool acikTutuluyor(const QString& yol)
{
    const QFileInfo fi(yol);
    // A lock file named ".~lock.<name>#" in the same folder means the file is held open.
    if (QFileInfo::exists(fi.absolutePath() + QStringLiteral("/.~lock.") + fi.fileName() + QLatin1Char('#')))
        return true;
    // An existing file that cannot be written is also treated as held.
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
    // An empty cell, or one that is a single space, gets a non-breaking space so the cell is not
    // left empty.
    if (d.isEmpty() || d == QLatin1String(" "))
        return QStringLiteral("<TD>&nbsp</TD>");
    QString ac = QStringLiteral("<TD>");
    // Right alignment wins over centering; any other alignment uses the plain cell.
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
    // Without an open dataset there is nothing to export, and the caller returns an empty path.
    DatasetBase* ds = grid.dataSet();
    return ds && ds->isOpen();
}

}  // namespace

QString MetinHucresi(const QString& deger)
{
    // Line breaks and tabs become spaces and double quotes are dropped, so each row stays one
    // tab-separated line with one cell per column.
    QString s = satirSonlariniKaldir(deger);
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.remove(QLatin1Char('"'));
    return s;
}

QString HtmlMetni(const QString& deger)
{
    QString s = deger.toHtmlEscaped();  // & < > and the double quote
    // Spaces become "&nbsp", so runs of spaces show as typed.
    s.replace(QLatin1Char(' '), QLatin1String("&nbsp"));
    return s;
}

QString GridExcelAktar(TOVRXDBGrid& grid, const QString& tabanYol)
{
    if (!baslat(grid))
        return {};
    // The lock is taken only after baslat succeeds, so a refused export never clears another
    // export's flag.
    AktarimKilidi kilit(grid);
    const QList<int> kolonlar = gorunurKolonlar(grid);
    QStringList satirlar;
    QStringList basliklar;
    for (int k : kolonlar)
        basliklar << MetinHucresi(grid.kolonBasligi(k));
    // The first line holds the captions of the visible columns.
    satirlar << basliklar.join(QLatin1Char('\t'));
    {
        klasoruHazirla(tabanYol);
        satirlariGez(grid, QStringLiteral("Excel e Aktarılıyor... "), [&](DatasetBase&) {
            QStringList hucreler;
            for (int k : kolonlar) {
                const Field* f = grid.kolonAlani(k);
                // A column without a field gets an empty cell, which keeps the columns aligned.
                hucreler << (f ? MetinHucresi(f->displayText()) : QString());
            }
            satirlar << hucreler.join(QLatin1Char('\t'));
        });
    }
    const QByteArray icerik = kodla(satirlar, grid.azerice());
    // Tries tabanYol1.txt, tabanYol2.txt and so on up to 1000, skipping any file that is held open
    // or cannot be written, so an earlier export left open does not block a new one.
    for (int n = 1; n <= kEnFazlaDosya; ++n) {
        const QString yol = tabanYol + QString::number(n) + QStringLiteral(".txt");
        if (acikTutuluyor(yol) || !yaz(yol, icerik))
            continue;
        tabloIleAc(yol);
        return yol;
    }
    // This is reached only when every one of the 1000 names failed.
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
        // All double quotes are stripped from the row; htmlHucresi writes its class attribute
        // without quotes, and toHtmlEscaped has already turned quotes in values into entities.
        satir.remove(QLatin1Char('"'));
        satirlar << satir;
    });
    satirlar << QStringLiteral("</TABLE> </BODY> </HTML>");
    const QString yol = tabanYol + QStringLiteral(".html");
    // Unlike the text export, one fixed name is used and a failed write throws at once.
    if (!yaz(yol, kodla(satirlar, grid.azerice())))
        throw GridAktarimHatasi(yol + QStringLiteral(" dosyası yazılamadı."));
    ac(yol);
    return yol;
}

// ---- the spreadsheet -----------------------------------------------------------

namespace {

// Characters a spreadsheet's format reads as codes; written as literals.
bool bicimKodu(QChar c)
{
    return c.isLetter() || c == QLatin1Char('/') || c == QLatin1Char('@') || c == QLatin1Char('*') ||
           c == QLatin1Char('_') || c == QLatin1Char('\\') || c == QLatin1Char('[') || c == QLatin1Char(']');
}

QString sayiBolumu(const QString& bolum)
{
    // Grouping: a ',' anywhere before the decimal point, outside quotes.
    bool gruplu = false;
    bool tirnakta = false;
    QChar tirnak;
    // Characters inside single or double quotes are skipped, so a quoted comma does not turn on
    // grouping.
    for (const QChar c : bolum) {
        if (tirnakta) {
            tirnakta = c != tirnak;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            tirnakta = true;
            tirnak = c;
        } else if (c == QLatin1Char('.')) {
            // Commas after the decimal point do not turn on grouping.
            break;
        } else if (c == QLatin1Char(',')) {
            gruplu = true;
        }
    }
    QString sonuc;
    bool tamSayiYazildi = false;
    for (qsizetype i = 0; i < bolum.size(); ++i) {
        const QChar c = bolum[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype son = bolum.indexOf(c, i + 1);
            const QString metin = bolum.mid(i + 1, son < 0 ? -1 : son - i - 1);
            // Quoted text of either kind becomes a double-quoted literal with its inner double
            // quotes dropped; an unclosed quote runs to the end of the section.
            sonuc += QLatin1Char('"') + QString(metin).remove(QLatin1Char('"')) + QLatin1Char('"');
            i = son < 0 ? bolum.size() : son;
        } else if (c == QLatin1Char(',')) {
            // Loose commas are dropped; grouping is written once, in front of the integer digits.
            continue;
        } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && !tamSayiYazildi) {
            // The integer digits: one run, the grouping put in front of it.
            qsizetype j = i;
            while (j < bolum.size() && (bolum[j] == QLatin1Char('0') || bolum[j] == QLatin1Char('#') ||
                                        bolum[j] == QLatin1Char(',')))
                ++j;
            QString basamaklar = bolum.mid(i, j - i).remove(QLatin1Char(','));
            // With grouping, leading # are dropped and "#,##" is put before the rest: ",0.00"
            // gives "#,##0.00" and "#,##0" stays "#,##0".
            if (gruplu) {
                while (basamaklar.startsWith(QLatin1Char('#')))
                    basamaklar.remove(0, 1);
                basamaklar = QStringLiteral("#,##") + (basamaklar.isEmpty() ? QStringLiteral("#") : basamaklar);
            }
            sonuc += basamaklar;
            tamSayiYazildi = true;
            i = j - 1;
        } else if (c == QLatin1Char('.')) {
            // After the decimal point, any further 0 and # are copied as they stand rather than
            // taken as integer digits.
            tamSayiYazildi = true;
            sonuc += c;
        } else if (bicimKodu(c)) {
            // Letters and the other code characters are escaped with a backslash, so the
            // spreadsheet shows them literally.
            sonuc += QLatin1Char('\\') + c;
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

// Excel's serial day number: days since 30.12.1899.
double seriGun(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }
// The time of day as a fraction of a day: 12:00 gives 0.5.
double gunKesri(const QTime& t) { return t.msecsSinceStartOfDay() / 86400000.0; }

// Closes the workbook however the export ends.
class Calisma {
public:
    // A null result from workbook_new is kept and checked by the caller.
    explicit Calisma(const QString& yol) : kitap_(workbook_new(QFile::encodeName(yol).constData())) {}
    ~Calisma()
    {
        if (kitap_)
            workbook_close(kitap_);
    }
    lxw_workbook* kitap() const { return kitap_; }
    lxw_error kapat()
    {
        // The pointer is cleared before closing, so the destructor does not close the workbook a
        // second time.
        lxw_workbook* k = kitap_;
        kitap_ = nullptr;
        return workbook_close(k);
    }

private:
    lxw_workbook* kitap_;
};

QString yeniXlsxAdi(const QString& tempDizini)
{
    // Proposes the first TempN.xlsx, with N up to 1000, that neither exists nor is locked;
    // otherwise it falls back to Temp1.xlsx.
    for (int n = 1; n <= kEnFazlaDosya; ++n) {
        const QString yol = QDir(tempDizini).filePath(QStringLiteral("Temp%1.xlsx").arg(n));
        if (!QFileInfo::exists(yol) && !acikTutuluyor(yol))
            return yol;
    }
    return QDir(tempDizini).filePath(QStringLiteral("Temp1.xlsx"));
}

}  // namespace

QString ExcelSayiBicimi(const QString& desen)
{
    // An empty or blank pattern maps to the spreadsheet's General format.
    if (desen.trimmed().isEmpty())
        return QStringLiteral("General");
    QStringList bolumler;
    QString bolum;
    QChar tirnak;
    for (const QChar c : desen) {
        // Semicolons inside quotes stay in the section; only unquoted ones split it.
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            tirnak = c;
        } else if (c == QLatin1Char(';')) {
            bolumler << bolum;
            bolum.clear();
            // The separator itself is not kept; join puts it back between the converted sections.
            continue;
        }
        bolum += c;
    }
    bolumler << bolum;
    QStringList sonuc;
    for (const QString& b : std::as_const(bolumler))
        sonuc << sayiBolumu(b);
    // For example, ",0.00;-,0.00" becomes "#,##0.00;-#,##0.00".
    return sonuc.join(QLatin1Char(';'));
}

QString ExcelTarihBicimi(const QString& desen, bool tarih, bool saat)
{
    QString d = desen;
    // A blank pattern falls back to a default chosen by whether the field carries a date, a time
    // or both.
    if (d.trimmed().isEmpty())
        d = tarih && saat ? QStringLiteral("dd.MM.yyyy HH:mm:ss") : tarih ? QStringLiteral("dd.MM.yyyy")
                                                                          : QStringLiteral("HH:mm:ss");
    QString sonuc;
    for (qsizetype i = 0; i < d.size();) {
        const QChar c = d[i];
        qsizetype n = 1;
        // Each step handles one run of a repeated character, so "yyyy" is one run of four.
        while (i + n < d.size() && d[i + n] == c)
            ++n;
        if (c == QLatin1Char('\'')) {
            const qsizetype son = d.indexOf(QLatin1Char('\''), i + 1);
            // A single-quoted part is copied as a double-quoted literal; an unclosed quote runs to
            // the end.
            sonuc += QLatin1Char('"') + d.mid(i + 1, son < 0 ? -1 : son - i - 1) + QLatin1Char('"');
            i = son < 0 ? d.size() : son + 1;
            continue;
        }
        // M becomes lowercase m, which the spreadsheet reads as month or minute from its
        // neighbours, the same as minute m. Runs are capped at the spreadsheet's widths, so
        // "dd.MM.yyyy HH:mm" gives "dd.mm.yyyy hh:mm" and "zz" gives ".00".
        if (c == QLatin1Char('d'))
            sonuc += QString(std::min<qsizetype>(n, 4), QLatin1Char('d'));
        else if (c == QLatin1Char('M'))
            sonuc += QString(std::min<qsizetype>(n, 4), QLatin1Char('m'));
        else if (c == QLatin1Char('y'))
            sonuc += n >= 4 ? QStringLiteral("yyyy") : QStringLiteral("yy");
        else if (c == QLatin1Char('h') || c == QLatin1Char('H'))
            sonuc += QString(std::min<qsizetype>(n, 2), QLatin1Char('h'));
        else if (c == QLatin1Char('m'))
            sonuc += QString(std::min<qsizetype>(n, 2), QLatin1Char('m'));
        else if (c == QLatin1Char('s'))
            sonuc += QString(std::min<qsizetype>(n, 2), QLatin1Char('s'));
        else if (c == QLatin1Char('z'))
            sonuc += QStringLiteral(".000").left(1 + std::min<qsizetype>(n, 3));
        else if ((c == QLatin1Char('A') || c == QLatin1Char('a')) && i + 1 < d.size() &&
                 (d[i + 1] == QLatin1Char('P') || d[i + 1] == QLatin1Char('p'))) {
            // An A or a directly followed by P or p becomes AM/PM, and both characters are
            // consumed.
            sonuc += QStringLiteral("AM/PM");
            i += 2;
            continue;
        } else if (bicimKodu(c))
            sonuc += (QLatin1Char('\\') + QString(c)).repeated(n);
        else
            sonuc += QString(n, c);
        i += n;
    }
    return sonuc;
}

QString GridXlsxYaz(TOVRXDBGrid& grid, const QString& yol)
{
    if (!baslat(grid))
        return {};
    AktarimKilidi kilit(grid);
    const QList<int> kolonlar = gorunurKolonlar(grid);
    // The folder is made before the workbook, so workbook_new can create its file there.
    klasoruHazirla(yol);
    // Written beside the target and put in its place only when complete.
    const QString gecici = yol + QStringLiteral(".yaziliyor");
    // Any leftover temporary file from an earlier failed run is removed first.
    QFile::remove(gecici);
    {
        Calisma calisma(gecici);
        lxw_workbook* kitap = calisma.kitap();
        // A null workbook means the file could not be created.
        if (!kitap)
            throw GridAktarimHatasi(yol + QStringLiteral(" dosyası yazılamadı."));
        lxw_worksheet* sayfa = workbook_add_worksheet(kitap, nullptr);
        lxw_format* baslik = workbook_add_format(kitap);
        format_set_bold(baslik);
        // One format per column: the field's display pattern.
        QList<lxw_format*> bicimler;
        for (qsizetype i = 0; i < kolonlar.size(); ++i) {
            const int k = kolonlar[i];
            // Row 0 holds the bold captions; libxlsxwriter takes its text as UTF-8.
            worksheet_write_string(sayfa, 0, lxw_col_t(i), grid.kolonBasligi(k).toUtf8().constData(), baslik);
            // Each column's pixel width comes from the grid's column width, with a minimum of 8.
            worksheet_set_column_pixels(sayfa, lxw_col_t(i), lxw_col_t(i), uint32_t(std::max(grid.kolon(k).genislik, 8)),
                                        nullptr);
            const Field* f = grid.kolonAlani(k);
            // The format stays null for columns that are neither numeric nor date or time.
            lxw_format* b = nullptr;
            if (f && f->isNumeric()) {
                b = workbook_add_format(kitap);
                format_set_num_format(b, ExcelSayiBicimi(f->displayFormat()).toUtf8().constData());
            } else if (f && (f->type() == FieldType::Date || f->type() == FieldType::DateTime ||
                             f->type() == FieldType::Time)) {
                b = workbook_add_format(kitap);
                // The date flag is false only for Time fields and the time flag only for Date
                // fields, so DateTime gets both.
                format_set_num_format(b, ExcelTarihBicimi(f->displayFormat(), f->type() != FieldType::Time,
                                                          f->type() != FieldType::Date)
                                             .toUtf8()
                                             .constData());
            }
            bicimler << b;
        }
        // The caption row stays in view while scrolling.
        worksheet_freeze_panes(sayfa, 1, 0);
        lxw_row_t satir = 0;
        satirlariGez(grid, QStringLiteral("Excel e Aktarılıyor... "), [&](DatasetBase&) {
            // The row is incremented before writing, so the first record lands in row 1, under the
            // captions.
            ++satir;
            for (qsizetype i = 0; i < kolonlar.size(); ++i) {
                const Field* f = grid.kolonAlani(kolonlar[i]);
                // A null field leaves its cell empty.
                if (!f || f->isNull())
                    continue;
                const lxw_col_t s = lxw_col_t(i);
                switch (f->type()) {
                case FieldType::Integer:
                case FieldType::LargeInt:
                case FieldType::Float:
                    worksheet_write_number(sayfa, satir, s, f->asDouble(), bicimler[i]);
                    break;
                case FieldType::Date:
                    worksheet_write_number(sayfa, satir, s, seriGun(f->asDate()), bicimler[i]);
                    break;
                case FieldType::DateTime: {
                    const QDateTime z = f->asDateTime();
                    // Date and time become one serial value, a day number plus the time's
                    // fraction; noon adds 0.5.
                    worksheet_write_number(sayfa, satir, s, seriGun(z.date()) + gunKesri(z.time()), bicimler[i]);
                    break;
                }
                case FieldType::Time:
                    worksheet_write_number(sayfa, satir, s, gunKesri(f->asTime()), bicimler[i]);
                    break;
                case FieldType::Boolean:
                    worksheet_write_boolean(sayfa, satir, s, f->asBool(), nullptr);
                    break;
                case FieldType::Blob:
                    // Binary fields are left out.
                    break;
                default:
                    // A cell holds at most 32767 characters.
                    worksheet_write_string(sayfa, satir, s, f->displayText().left(32767).toUtf8().constData(), nullptr);
                    break;
                }
            }
        });
        // The workbook is written out on close; if that fails, the partial file is removed.
        if (calisma.kapat() != LXW_NO_ERROR) {
            QFile::remove(gecici);
            throw GridAktarimHatasi(yol + QStringLiteral(" dosyası yazılamadı."));
        }
    }
    // The old target is removed first, since QFile::rename does not overwrite; a target that
    // cannot be removed is reported as held open.
    if (QFileInfo::exists(yol) && !QFile::remove(yol)) {
        QFile::remove(gecici);
        throw GridAktarimHatasi(yol + QStringLiteral(" dosyasının yerine yazılamadı: dosya başka bir programda açık "
                                                     "ya da yazmaya kapalı."));
    }
    if (!QFile::rename(gecici, yol)) {
        QFile::remove(gecici);
        throw GridAktarimHatasi(yol + QStringLiteral(" dosyası yazılamadı."));
    }
    return yol;
}

QString GridXlsxAktar(TOVRXDBGrid& grid, const QString& tempDizini,
                      const std::function<QString(const QString& onerilen)>& kayitYeri)
{
    if (!baslat(grid))
        return {};
    // The temp folder is created up front, so the proposed name lies in an existing folder.
    QDir().mkpath(tempDizini);
    const QString onerilen = yeniXlsxAdi(tempDizini);
    // kayitYeri may replace the proposal; an empty or blank answer cancels the export with an
    // empty path.
    const QString yol = kayitYeri ? kayitYeri(onerilen) : onerilen;
    if (yol.trimmed().isEmpty())
        return {};
    // The check comes before writing, so a held file is reported before any export work starts.
    if (acikTutuluyor(yol))
        throw GridAktarimHatasi(yol + QStringLiteral(" dosyası başka bir programda açık. Dosyayı kapatıp yeniden "
                                                     "deneyin ya da başka bir ad seçin."));
    GridXlsxYaz(grid, yol);
    // Finding no program to open the file is only shown as information, since the file is already
    // saved; the text and HTML exports throw in that case.
    if (!DosyaAcici::aktif().ac(yol))
        MesajServisi::aktif().goster(
            UygulamaBasligi() + QStringLiteral(" - Bilgi"),
            QStringLiteral("Liste kaydedildi:\r\n%1\r\n\r\nAncak bu bilgisayarda Excel dosyalarını (.xlsx) açacak bir "
                           "program bulunamadı. Dosyayı bir hesap tablosu programıyla (örneğin LibreOffice Calc) "
                           "açabilirsiniz.")
                .arg(QDir::toNativeSeparators(yol)),
            MesajTuru::Bilgi);
    return yol;
}

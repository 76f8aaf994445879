/*
 * The bulk-mail window holds sender settings, a subject, a body editor with three modes, a
 * preview, an attachment list and an error list, all run over recipients handed in at
 * construction. The body lives in one of two stacked editors chosen by mod_, and govde and
 * govdeAta read and write the one mod_ names. Gonder checks the fields, saves the settings, and
 * hands copies of the settings, content and recipients to TopluMailGonderici on a QThread.
 * Progress and the result come back as queued calls, and bitti restores the buttons; isci_ being
 * set marks a run in progress.
 */
#include "mail/ui/MailFormU.h"

#include "components/window/OVFormHeader.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/DatasetBase.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shared by the load and save dialogs; the first entry is the filter the dialogs start with.
const QString DosyaSuzgeci = QStringLiteral(
    "HTML Dosyalari (*.html);;HTM Dosyalari(*.htm);;Metin Dosyalari (*.txt);;Tumu (*)");

// Tags, attributes and placeholders of the HTML source, coloured.
class HtmlRenklendirici : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;
    // Set by modSec: colouring applies only while the source editor holds HTML, not in plain-text
    // mode.
    bool acik = true;

protected:
    void highlightBlock(const QString& metin) override
    {
        if (!acik)
            return;
        // A tag is '<', an optional '/', a letter and anything up to '>'. Quoted values are
        // searched inside each tag's text, so their offsets are shifted by the tag's start.
        // Placeholders are brackets around text without blanks or ']', and they are coloured
        // anywhere, even outside tags.
        static const QRegularExpression etiket(QStringLiteral("</?[A-Za-z][^>]*>"));
        static const QRegularExpression deger(QStringLiteral("\"[^\"]*\""));
        static const QRegularExpression alan(QStringLiteral("\\[[^\\]\\s]+\\]"));
        QTextCharFormat e, d, a;
        e.setForeground(Qt::darkBlue);
        d.setForeground(Qt::darkRed);
        a.setForeground(Qt::darkGreen);
        a.setFontWeight(QFont::Bold);
        for (auto it = etiket.globalMatch(metin); it.hasNext();) {
            const auto m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), e);
            for (auto di = deger.globalMatch(m.captured()); di.hasNext();) {
                const auto dm = di.next();
                setFormat(int(m.capturedStart() + dm.capturedStart()), int(dm.capturedLength()), d);
            }
        }
        for (auto it = alan.globalMatch(metin); it.hasNext();) {
            const auto m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), a);
        }
    }
};

QPushButton* dugme(const QString& metin, const QString& ipucu, QWidget* ebeveyn)
{
    auto* d = new QPushButton(metin, ebeveyn);
    if (!ipucu.isEmpty())
        d->setToolTip(ipucu);
    return d;
}

}  // namespace

TMailFormF::TMailFormF(QList<MailAlicisi> alicilar, QList<MailAlanTanimi> alanlar, const QString& ayarKlasoru,
                       QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("MailFormF"), QStringLiteral("Toplu Mail"), QString(), ebeveyn),
      alicilar_(std::move(alicilar)), alanlar_(std::move(alanlar)), ayarKlasoru_(ayarKlasoru)
{
    setWindowTitle(QStringLiteral("Toplu Mail"));
    auto* ust = new QHBoxLayout;
    ust->addWidget(gonderenGrubu());
    auto* konuKutusu = new QGroupBox(QStringLiteral("Mesaj"), this);
    auto* konuDuzeni = new QFormLayout(konuKutusu);
    EditKonu = new QLineEdit(konuKutusu);
    EditKonu->setObjectName(QStringLiteral("EditKonu"));
    konuDuzeni->addRow(QStringLiteral("Konu"), EditKonu);
    auto* modlar = new QWidget(konuKutusu);
    auto* modDuzeni = new QVBoxLayout(modlar);
    modDuzeni->setContentsMargins(0, 0, 0, 0);
    ModGrafik = new QRadioButton(QStringLiteral("Grafik HTML Editor"), modlar);
    ModMetin = new QRadioButton(QStringLiteral("Metin HTML Editor"), modlar);
    ModDuz = new QRadioButton(QStringLiteral("Duz metin"), modlar);
    for (QRadioButton* r : {ModGrafik, ModMetin, ModDuz})
        modDuzeni->addWidget(r);
    ModGrafik->setChecked(true);
    konuDuzeni->addRow(QStringLiteral("Mail hazirlama sekli"), modlar);
    // The count is fixed at construction, since the window only reads alicilar_ and never changes
    // it.
    konuDuzeni->addRow(QStringLiteral("Alıcı sayısı"), new QLabel(QString::number(alicilar_.size()), konuKutusu));
    ust->addWidget(konuKutusu, 1);
    kok()->addLayout(ust);

    Sekmeler = new QTabWidget(this);
    Sekmeler->setObjectName(QStringLiteral("Sekmeler"));
    Sekmeler->addTab(mesajSekmesi(), QStringLiteral("Mesaj"));
    OnIzleme = new QTextBrowser(Sekmeler);
    OnIzleme->setOpenLinks(false);
    Sekmeler->addTab(OnIzleme, QStringLiteral("On Izleme"));
    Sekmeler->addTab(eklerSekmesi(), QStringLiteral("Ekler"));
    Hatalar = new QListWidget(Sekmeler);
    Hatalar->setObjectName(QStringLiteral("Hatalar"));
    Sekmeler->addTab(Hatalar, QStringLiteral("Hatalar"));
    kok()->addWidget(Sekmeler, 1);

    auto* alt = new QHBoxLayout;
    Ilerleme = new QProgressBar(this);
    Ilerleme->setFormat(QStringLiteral("%v/%m"));
    Ilerleme->setVisible(false);
    alt->addWidget(Ilerleme, 1);
    Gonder = dugme(QStringLiteral("Gonder"), QStringLiteral("E-Maili Gondermeye Basla"), this);
    Iptal = dugme(QStringLiteral("Iptal"), QStringLiteral("Gondermeyi Bitir"), this);
    Iptal->setEnabled(false);
    alt->addWidget(Gonder);
    alt->addWidget(Iptal);
    kok()->addLayout(alt);

    connect(Gonder, &QPushButton::clicked, this, &TMailFormF::GonderClick);
    connect(Iptal, &QPushButton::clicked, this, &TMailFormF::IptalClick);
    // Only the button that becomes checked acts; the toggled(false) of the button being unchecked
    // is ignored.
    connect(ModGrafik, &QRadioButton::toggled, this, [this](bool b) { if (b) modSec(GrafikHtml); });
    connect(ModMetin, &QRadioButton::toggled, this, [this](bool b) { if (b) modSec(MetinHtml); });
    connect(ModDuz, &QRadioButton::toggled, this, [this](bool b) { if (b) modSec(DuzMetin); });
    // The preview is rebuilt each time its tab is opened, so it always shows the current body.
    connect(Sekmeler, &QTabWidget::currentChanged, this, [this](int i) {
        if (Sekmeler->widget(i) == OnIzleme)
            onIzlemeGoster();
    });
    // Stored settings fill the fields once the fields exist; a folder without settings leaves the
    // defaults.
    ayarlariYukle();
    resize(1000, 680);
}

TMailFormF::~TMailFormF()
{
    // When a run is still going, the worker is asked to stop and the destructor then blocks until
    // it finishes the current recipient, which can take up to the per-message timeout.
    if (iptal_)
        iptal_->store(true);
    if (isci_) {
        isci_->wait();
    }
}

QWidget* TMailFormF::gonderenGrubu()
{
    auto* g = new QGroupBox(QStringLiteral("Gonderenin"), this);
    auto* f = new QFormLayout(g);
    EditGONMAIL = new QLineEdit(g);
    EditGonPas = new QLineEdit(g);
    EditGonPas->setEchoMode(QLineEdit::Password);
    EditHost = new QLineEdit(g);
    EditKulAdi = new QLineEdit(g);
    EditPort = new QSpinBox(g);
    // The range matches the 1 to 65535 that MailAyariOku accepts.
    EditPort->setRange(1, 65535);
    EditPort->setValue(25);
    Guvenlik = new QComboBox(g);
    // The items follow the order of SmtpGuvenlik (Yok, StartTls, Ssl), because ayarlariYukle and
    // ayar convert between the enum and the combo index by casting.
    Guvenlik->addItems({QStringLiteral("Yok"), QStringLiteral("STARTTLS"), QStringLiteral("SSL")});
    CheckOKUNDU = new QCheckBox(QStringLiteral("Okundu onayi iste"), g);
    f->addRow(QStringLiteral("Mail Adresi"), EditGONMAIL);
    f->addRow(QStringLiteral("Parola"), EditGonPas);
    f->addRow(QStringLiteral("Mail Sunucusu"), EditHost);
    f->addRow(QStringLiteral("Kullanici Adi"), EditKulAdi);
    auto* portSatiri = new QHBoxLayout;
    portSatiri->addWidget(EditPort);
    portSatiri->addWidget(new QLabel(QStringLiteral("Güvenlik"), g));
    portSatiri->addWidget(Guvenlik);
    f->addRow(QStringLiteral("Port"), portSatiri);
    f->addRow(QString(), CheckOKUNDU);
    return g;
}

QWidget* TMailFormF::mesajSekmesi()
{
    auto* sayfa = new QWidget(this);
    auto* d = new QVBoxLayout(sayfa);
    auto* arac = new QHBoxLayout;
    auto* kalin = new QToolButton(sayfa);
    kalin->setText(QStringLiteral("K"));
    kalin->setToolTip(QStringLiteral("Kalın"));
    auto* italik = new QToolButton(sayfa);
    italik->setText(QStringLiteral("İ"));
    italik->setToolTip(QStringLiteral("İtalik"));
    auto* alti = new QToolButton(sayfa);
    alti->setText(QStringLiteral("A"));
    alti->setToolTip(QStringLiteral("Altı çizili"));
    auto* resim = new QPushButton(QStringLiteral("Resim Ekle"), sayfa);
    auto* yukle = new QPushButton(QStringLiteral("Ekle"), sayfa);
    yukle->setToolTip(QStringLiteral("Mesajı dosyadan yükle"));
    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), sayfa);
    kaydet->setToolTip(QStringLiteral("Mesajı dosyaya kaydet"));
    for (QWidget* w : std::initializer_list<QWidget*>{kalin, italik, alti, resim, yukle, kaydet})
        arac->addWidget(w);
    arac->addStretch();
    d->addLayout(arac);

    auto* bolen = new QSplitter(sayfa);
    // The stack holds the rich-text editor for GrafikHtml and the source editor for both MetinHtml
    // and DuzMetin.
    editorler_ = new QStackedWidget(bolen);
    GrafikEditor = new QTextEdit(editorler_);
    GrafikEditor->setObjectName(QStringLiteral("GrafikEditor"));
    GrafikEditor->setAcceptRichText(true);
    KaynakEditor = new QPlainTextEdit(editorler_);
    KaynakEditor->setObjectName(QStringLiteral("KaynakEditor"));
    KaynakEditor->setFont(QFont(QStringLiteral("Monospace")));
    // The highlighter is owned by the document; modSec finds it again through findChild to switch
    // it on or off.
    new HtmlRenklendirici(KaynakEditor->document());
    editorler_->addWidget(GrafikEditor);
    editorler_->addWidget(KaynakEditor);
    bolen->addWidget(editorler_);

    auto* alanKutusu = new QGroupBox(QStringLiteral("Kullanilabilecek alanlar"), bolen);
    auto* ad = new QVBoxLayout(alanKutusu);
    AlanListesi = new QTableWidget(int(alanlar_.size()), 2, alanKutusu);
    AlanListesi->setHorizontalHeaderLabels({QStringLiteral("Alan"), QStringLiteral("Aciklama")});
    AlanListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AlanListesi->setSelectionBehavior(QAbstractItemView::SelectRows);
    AlanListesi->verticalHeader()->hide();
    AlanListesi->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < alanlar_.size(); ++i) {
        AlanListesi->setItem(i, 0, new QTableWidgetItem(alanlar_[i].alan));
        AlanListesi->setItem(i, 1, new QTableWidgetItem(alanlar_[i].aciklama));
    }
    AlanListesi->resizeColumnToContents(0);
    ad->addWidget(AlanListesi);
    bolen->addWidget(alanKutusu);
    bolen->setStretchFactor(0, 3);
    bolen->setStretchFactor(1, 1);
    d->addWidget(bolen, 1);

    // Only the changed property is merged into the cursor's format, so bold, italic and underline
    // combine.
    auto bicim = [this](auto ayarla) {
        QTextCharFormat f;
        ayarla(f);
        GrafikEditor->mergeCurrentCharFormat(f);
    };
    connect(kalin, &QToolButton::clicked, this, [this, bicim] {
        // Anything heavier than Normal counts as bold, so a semi-bold selection turns normal on
        // the first click.
        const bool kalinMi = GrafikEditor->fontWeight() > QFont::Normal;
        bicim([kalinMi](QTextCharFormat& f) { f.setFontWeight(kalinMi ? QFont::Normal : QFont::Bold); });
    });
    connect(italik, &QToolButton::clicked, this,
            [this, bicim] { bicim([i = !GrafikEditor->fontItalic()](QTextCharFormat& f) { f.setFontItalic(i); }); });
    connect(alti, &QToolButton::clicked, this, [this, bicim] {
        bicim([u = !GrafikEditor->fontUnderline()](QTextCharFormat& f) { f.setFontUnderline(u); });
    });
    connect(resim, &QPushButton::clicked, this, [this] {
        const QString dosya = QFileDialog::getOpenFileName(this, QStringLiteral("Resim Ekle"), QString(),
                                                           QStringLiteral("Resimler (*.png *.jpg *.jpeg *.gif *.bmp)"));
        if (!dosya.isEmpty())
            resimEkle(dosya);
    });
    connect(yukle, &QPushButton::clicked, this, &TMailFormF::dosyadanYukle);
    connect(kaydet, &QPushButton::clicked, this, &TMailFormF::dosyayaKaydet);
    // A double-click inserts the row's placeholder text, not its description.
    connect(AlanListesi, &QTableWidget::cellDoubleClicked, this,
            [this](int satir, int) { alanEkle(AlanListesi->item(satir, 0)->text()); });
    return sayfa;
}

QWidget* TMailFormF::eklerSekmesi()
{
    auto* sayfa = new QWidget(this);
    auto* d = new QHBoxLayout(sayfa);
    Ekler = new QListWidget(sayfa);
    Ekler->setObjectName(QStringLiteral("Ekler"));
    d->addWidget(Ekler, 1);
    auto* dugmeler = new QVBoxLayout;
    auto* ekle = new QPushButton(QStringLiteral("Ekle"), sayfa);
    auto* sil = new QPushButton(QStringLiteral("Sil"), sayfa);
    dugmeler->addWidget(ekle);
    dugmeler->addWidget(sil);
    dugmeler->addStretch();
    d->addLayout(dugmeler);
    // Several files can be chosen at once; ekEkle drops empty names and files already listed.
    connect(ekle, &QPushButton::clicked, this, [this] {
        for (const QString& f : QFileDialog::getOpenFileNames(this, QStringLiteral("Ekle")))
            ekEkle(f);
    });
    // The current item is deleted, which removes it from the list; with no current item nothing
    // happens.
    connect(sil, &QPushButton::clicked, this, [this] { delete Ekler->currentItem(); });
    return sayfa;
}

void TMailFormF::cerceveGosterildi() {}

void TMailFormF::ayarlariYukle()
{
    const SmtpAyari a = MailAyariOku(ayarKlasoru_);
    EditGONMAIL->setText(a.gonderen);
    EditGonPas->setText(a.parola);
    EditHost->setText(a.sunucu);
    EditKulAdi->setText(a.kullanici);
    EditPort->setValue(a.port);
    Guvenlik->setCurrentIndex(int(a.guvenlik));
    CheckOKUNDU->setChecked(a.okunduOnayi);
}

SmtpAyari TMailFormF::ayar() const
{
    SmtpAyari a;
    a.gonderen = EditGONMAIL->text().trimmed();
    // The password is taken untrimmed, unlike the other text fields, so leading or trailing blanks
    // stay part of it.
    a.parola = EditGonPas->text();
    a.sunucu = EditHost->text().trimmed();
    a.kullanici = EditKulAdi->text().trimmed();
    a.port = EditPort->value();
    a.guvenlik = SmtpGuvenlik(Guvenlik->currentIndex());
    a.okunduOnayi = CheckOKUNDU->isChecked();
    return a;
}

void TMailFormF::modSec(Mod mod)
{
    // Choosing the current mode again changes nothing, which also keeps the body from being
    // converted twice.
    if (mod == mod_)
        return;
    // The body goes along: the source view shows the editor's HTML, and the
    // editor takes the source back.
    const QString metin = govde();
    const Mod onceki = mod_;
    mod_ = mod;
    // Signals are blocked so that checking the button for mod emits no toggled and cannot call
    // modSec again.
    const QSignalBlocker b1(ModGrafik), b2(ModMetin), b3(ModDuz);
    (mod == GrafikHtml ? ModGrafik : mod == MetinHtml ? ModMetin : ModDuz)->setChecked(true);
    auto* renk = KaynakEditor->document()->findChild<QSyntaxHighlighter*>();
    if (auto* h = static_cast<HtmlRenklendirici*>(renk)) {
        h->acik = mod == MetinHtml;
        h->rehighlight();
    }
    if (mod == GrafikHtml) {
        // Text coming from plain mode is set as plain text, so its '<' and '&' show literally;
        // text from the source view is parsed as HTML. Going from GrafikHtml to either source mode
        // puts the editor's full HTML into the source editor.
        if (onceki == DuzMetin)
            GrafikEditor->setPlainText(metin);
        else
            GrafikEditor->setHtml(metin);
        editorler_->setCurrentWidget(GrafikEditor);
    } else {
        KaynakEditor->setPlainText(metin);
        editorler_->setCurrentWidget(KaynakEditor);
    }
}

QString TMailFormF::govde() const
{
    // In GrafikHtml this is QTextEdit's whole HTML document, including its own head and styles. In
    // the other modes it is the source text exactly as typed.
    return mod_ == GrafikHtml ? GrafikEditor->toHtml() : KaynakEditor->toPlainText();
}

void TMailFormF::govdeAta(const QString& metin)
{
    if (mod_ == GrafikHtml)
        GrafikEditor->setHtml(metin);
    else
        KaynakEditor->setPlainText(metin);
}

void TMailFormF::ekEkle(const QString& dosya)
{
    // An exact, case-sensitive match on the full path keeps one entry per file.
    if (!dosya.isEmpty() && Ekler->findItems(dosya, Qt::MatchExactly).isEmpty())
        Ekler->addItem(dosya);
}

void TMailFormF::resimEkle(const QString& dosya)
{
    // An absolute file URL is inserted, the form ResimleriGom recognises and embeds. It is escaped
    // because it sits inside a quoted attribute.
    const QString kaynak = QUrl::fromLocalFile(QFileInfo(dosya).absoluteFilePath()).toString();
    if (mod_ == GrafikHtml)
        GrafikEditor->textCursor().insertHtml(QStringLiteral("<img src=\"%1\">").arg(kaynak.toHtmlEscaped()));
    else
        KaynakEditor->insertPlainText(QStringLiteral("<img src=\"%1\">").arg(kaynak.toHtmlEscaped()));
}

void TMailFormF::alanEkle(const QString& alan)
{
    const QString yer = QLatin1Char('[') + alan + QLatin1Char(']');
    // The placeholder is also left on the clipboard for pasting elsewhere. It is inserted as text,
    // so in the rich editor the brackets are not taken as markup.
    QApplication::clipboard()->setText(yer);
    if (mod_ == GrafikHtml) {
        GrafikEditor->setFocus();
        GrafikEditor->textCursor().insertText(yer);
    } else {
        KaynakEditor->setFocus();
        KaynakEditor->insertPlainText(yer);
    }
}

void TMailFormF::onIzlemeGoster()
{
    // The first recipient's row fills the placeholders; with no recipients they stay as written.
    const QList<MailAlani> alanlar = alicilar_.isEmpty() ? QList<MailAlani>{} : alicilar_.first().alanlar;
    // Plain mode escapes the values and wraps the text the way the sent HTML part does, while the
    // HTML modes escape the values inside the HTML. Pictures keep their file sources here.
    if (mod_ == DuzMetin)
        OnIzleme->setHtml(DuzMetindenHtml(AlanlariDoldur(govde(), alanlar, false)));
    else
        OnIzleme->setHtml(AlanlariDoldur(govde(), alanlar, true));
}

void TMailFormF::dosyadanYukle()
{
    const QString dosya = QFileDialog::getOpenFileName(this, QStringLiteral("Ekle"), QString(), DosyaSuzgeci);
    if (dosya.isEmpty())
        return;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        BilgiMesaji(QStringLiteral("Dosya okunamadı: ") + dosya);
        return;
    }
    // The file is read as UTF-8 whatever its own charset declaration says.
    QString metin = QString::fromUtf8(f.readAll());
    // In the rich editor only, every "%20" in the loaded text becomes a blank before parsing; the
    // source modes get the file unchanged.
    if (mod_ == GrafikHtml)
        metin.replace(QLatin1String("%20"), QLatin1String(" "));
    govdeAta(metin);
}

void TMailFormF::dosyayaKaydet()
{
    const QString dosya = QFileDialog::getSaveFileName(this, QStringLiteral("Kaydet"), QString(), DosyaSuzgeci);
    if (dosya.isEmpty())
        return;
    QSaveFile f(dosya);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(govde().toUtf8()) < 0 || !f.commit())
        BilgiMesaji(QStringLiteral("Dosya yazılamadı: ") + dosya);
}

void TMailFormF::GonderClick()
{
    // Clicks are ignored while a run is in progress.
    if (isci_)
        return;
    // The required fields are checked in this order; the first empty one is reported and focused,
    // and nothing is sent.
    const struct {
        QLineEdit* alan;
        const char* mesaj;
    } kontroller[] = {
        {EditHost, "Mail sunucu adresini giriniz."},
        {EditGONMAIL, "Mail adresinizi giriniz."},
        {EditKulAdi, "Kullanici adinizi giriniz."},
        {EditGonPas, "Kullanici parolanizi giriniz."},
        {EditKonu, "Mail konusunu giriniz."},
    };
    for (const auto& k : kontroller)
        if (k.alan->text().trimmed().isEmpty()) {
            BilgiMesaji(QString::fromUtf8(k.mesaj));
            k.alan->setFocus();
            return;
        }
    // The sender address must also pass the same check the sender applies to recipients.
    if (!MailAdresiGecerli(EditGONMAIL->text().trimmed())) {
        BilgiMesaji(QStringLiteral("Geçersiz mail adresi : ") + EditGONMAIL->text().trimmed());
        EditGONMAIL->setFocus();
        return;
    }
    const SmtpAyari a = ayar();
    // Settings are saved before sending; a failed save is only reported, and the run still starts.
    if (!MailAyariYaz(ayarKlasoru_, a))
        BilgiMesaji(QStringLiteral("Mail ayarları kaydedilemedi: ") + ayarKlasoru_);

    MailIcerigi icerik;
    icerik.konu = EditKonu->text();
    icerik.govde = govde();
    // Both HTML modes send the body as HTML; only plain mode sends text.
    icerik.html = mod_ != DuzMetin;
    for (int i = 0; i < Ekler->count(); ++i)
        icerik.ekler << Ekler->item(i)->text();

    Hatalar->clear();
    Iptal->setEnabled(true);
    Gonder->setEnabled(false);
    // The bar counts recipients, matching the islenen count the sender reports after each one.
    Ilerleme->setRange(0, int(alicilar_.size()));
    Ilerleme->setValue(0);
    Ilerleme->setVisible(true);

    // A fresh flag is made for each run and shared with the worker, so it outlives the window if
    // the window closes early.
    iptal_ = std::make_shared<std::atomic_bool>(false);
    QPointer<TMailFormF> pencere(this);
    auto iptal = iptal_;
    // Settings, content and recipients are copied into the worker, so the worker touches none of
    // the window's members.
    const QList<MailAlicisi> alicilar = alicilar_;
    isci_ = QThread::create([a, icerik, alicilar, iptal, pencere] {
        TopluMailGonderici gonderici(a);
        // Progress is reported on the worker thread, so it is forwarded as a queued call into the
        // window's thread. The QPointer is checked both before posting and when the call runs,
        // because the window may be gone by then.
        const GonderimSonucu sonuc = gonderici.gonder(icerik, alicilar, *iptal, [pencere](int n) {
            if (pencere)
                QMetaObject::invokeMethod(pencere.data(), [pencere, n] {
                    if (pencere)
                        pencere->Ilerleme->setValue(n);
                }, Qt::QueuedConnection);
        });
        if (pencere)
            QMetaObject::invokeMethod(pencere.data(), [pencere, sonuc] {
                if (pencere)
                    pencere->bitti(sonuc);
            }, Qt::QueuedConnection);
    });
    // The thread object deletes itself when it finishes; bitti drops the pointer.
    connect(isci_, &QThread::finished, isci_, &QObject::deleteLater);
    isci_->start();
}

void TMailFormF::IptalClick()
{
    // This only sets the flag. The worker sees it before the next recipient, so the current
    // message is still finished.
    if (iptal_)
        iptal_->store(true);
    Iptal->setEnabled(false);
}

void TMailFormF::bitti(const GonderimSonucu& sonuc)
{
    // The result is posted before the worker function returns, so the thread may still be running.
    // Waiting makes it finished before isci_ is cleared and Gonder is enabled again.
    if (isci_)
        isci_->wait();
    isci_ = nullptr;
    Hatalar->addItems(sonuc.hatalar);
    // A stopped run shows its reason first, then the summary; any listed error switches to the
    // Hatalar tab.
    if (!sonuc.durmaNedeni.isEmpty())
        BilgiMesaji(sonuc.durmaNedeni);
    if (!sonuc.hatalar.isEmpty()) {
        BilgiMesaji(QStringLiteral("Gonderim tamamlandi. Fakat bazi hatalar olustu."));
        Sekmeler->setCurrentWidget(Hatalar);
    } else {
        BilgiMesaji(QStringLiteral("Gonderim tamamlandi."));
    }
    Ilerleme->setVisible(false);
    Gonder->setEnabled(true);
    Iptal->setEnabled(false);
    emit gonderimBitti();
}

void TMailFormF::reject()
{
    // Closing during a run first stops it after the current recipient.
    if (isci_) {
        // The window stays open; once bitti has run, closing again goes through.
        IptalClick();
        return;
    }
    TPencereCercevesi::reject();
}

void MailPenceresiniKaydet()
{
    // Registers how the TopluMail window opens. The caller passes the dataset under "sorgu" and
    // optionally the address column under "adresAlani", which defaults to E_MAIL when absent.
    Pencereler().kaydet(PencereAdi::TopluMail, [](TD_Genel&, const QVariantMap& devir) {
        auto* ds = qobject_cast<DatasetBase*>(devir.value(QStringLiteral("sorgu")).value<QObject*>());
        QString adresAlani = devir.value(QStringLiteral("adresAlani")).toString();
        if (adresAlani.isEmpty())
            adresAlani = QStringLiteral("E_MAIL");
        QList<MailAlicisi> alicilar;
        QList<MailAlanTanimi> alanlar;
        // Without a usable dataset the window still opens, with no recipients and no placeholders.
        if (ds) {
            alanlar = MailAlanlari(*ds);
            alicilar = MailAlicilari(*ds, adresAlani);
        }
        // Recipients are read before the window exists, so later moves in the dataset do not
        // affect this run. The window is shown modally over the active window.
        TMailFormF pencere(alicilar, alanlar, IniDizini(), QApplication::activeWindow());
        pencere.exec();
    });
}

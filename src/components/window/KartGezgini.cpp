/*
 * Builds the record navigator: one tool button for each chosen Dugme, taken from a fixed table of
 * names, captions, hints and keys, with each key made a window-wide shortcut that clicks its
 * button. A click goes through calistir, which runs the card's replacement step when one is set
 * and otherwise the dataset call in varsayilanEylem, then recomputes the buttons.
 * durumlariGuncelle sets every button and shortcut from the dataset and is connected to the
 * dataset's change signals, so the row follows the dataset on its own. dugmeler_, kisayollar_ and
 * eylemler_ are all indexed by Dugme.
 */
#include "components/window/KartGezgini.h"

#include "platform/dataset/DatasetBase.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>

namespace {

struct DugmeTanimi {
    const char* ad;
    const char* baslik;
    const char* ipucu;    // the hint as the program words it, key included
    QKeyCombination tus;  // an empty combination: no key
};

const DugmeTanimi& tanim(TKartGezgini::Dugme d)
{
    // Indexed by Dugme, so the rows must stay in the enum's order and keep exactly DugmeSayisi
    // entries.
    static const DugmeTanimi tanimlar[TKartGezgini::DugmeSayisi] = {
        {"IlkBtn", "|<", "İlk kayıt (Ctrl+PgUp)", Qt::CTRL | Qt::Key_PageUp},
        {"OncekiBtn", "<", "Önceki kayıt (PgUp)", QKeyCombination(Qt::Key_PageUp)},
        {"SonrakiBtn", ">", "Sonraki kayıt (PgDn)", QKeyCombination(Qt::Key_PageDown)},
        {"SonBtn", ">|", "Son kayıt (Ctrl+PgDn)", Qt::CTRL | Qt::Key_PageDown},
        {"YeniBtn", "Yeni", "Yeni kayıt ekle (Ctrl+F2)", Qt::CTRL | Qt::Key_F2},
        {"SilBtn", "Sil", "Kaydı sil (Ctrl+F3)", Qt::CTRL | Qt::Key_F3},
        {"DuzeltBtn", "Düzelt", "Kayıtta düzeltme yap", QKeyCombination()},
        {"KaydetBtn", "Kaydet", "Kaydet (Alt+F2)", Qt::ALT | Qt::Key_F2},
        {"VazgecBtn", "Vazgeç", "Değişiklikleri iptal et (F3)", QKeyCombination(Qt::Key_F3)},
        {"YenileBtn", "Yenile", "Kaydı yenile", QKeyCombination()},
    };
    return tanimlar[d];
}

}  // namespace

TKartGezgini::TKartGezgini(DatasetBase& ds, QWidget* ebeveyn, std::initializer_list<Dugme> gosterilen)
    : QWidget(ebeveyn), ds_(&ds)
{
    setObjectName(QStringLiteral("KartGezgini"));
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(2);
    // Marks the chosen buttons, then walks the enum order. Buttons therefore appear in row order
    // whatever order the list gives, and a button named twice is made once.
    std::array<bool, DugmeSayisi> secili{};
    for (Dugme d : gosterilen)
        secili[size_t(d)] = true;
    for (int i = 0; i < DugmeSayisi; ++i) {
        if (!secili[size_t(i)])
            continue;
        const Dugme d = Dugme(i);
        const DugmeTanimi& t = tanim(d);
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(t.ad));
        b->setText(QString::fromUtf8(t.baslik));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::NoFocus);  // the keys reach the card's fields
        // Duzelt and Yenile have an empty combination, so they get no shortcut and their
        // kisayollar_ slot stays null.
        if (t.tus != QKeyCombination()) {
            const QKeySequence tus(t.tus);
            // The whole window's key, switched with its button: while the
            // button is off the key is left to the focused control.
            auto* k = new QShortcut(tus, this);
            k->setContext(Qt::WindowShortcut);
            // Clicking the button sends a key press down the same path as a mouse click, calistir
            // included.
            connect(k, &QShortcut::activated, b, [b] {
                if (b->isEnabled())
                    b->click();
            });
            // Kept so that durumlariGuncelle switches the shortcut together with its button and
            // tuslariKaldir can delete it.
            kisayollar_[size_t(i)] = k;
        }
        b->setToolTip(QString::fromUtf8(t.ipucu));
        connect(b, &QToolButton::clicked, this, [this, d] { calistir(d); });
        satir->addWidget(b);
        dugmeler_[size_t(i)] = b;
    }

    // Each announced change recomputes the buttons. On destroyed, once ds_ no longer names the
    // dataset, every flag in durumlariGuncelle is false and everything is switched off.
    connect(&ds, &DatasetBase::stateChanged, this, &TKartGezgini::durumlariGuncelle);
    connect(&ds, &DatasetBase::reset, this, &TKartGezgini::durumlariGuncelle);
    connect(&ds, &DatasetBase::currentChanged, this, &TKartGezgini::durumlariGuncelle);
    connect(&ds, &DatasetBase::rowInserted, this, &TKartGezgini::durumlariGuncelle);
    connect(&ds, &DatasetBase::rowRemoved, this, &TKartGezgini::durumlariGuncelle);
    connect(&ds, &QObject::destroyed, this, &TKartGezgini::durumlariGuncelle);
    // Sets the starting state before any signal arrives.
    durumlariGuncelle();
}

QString TKartGezgini::nesneAdi(Dugme d) { return QLatin1String(tanim(d).ad); }

void TKartGezgini::setEylem(Dugme d, std::function<void()> eylem) { eylemler_[size_t(d)] = std::move(eylem); }

void TKartGezgini::varsayilanEylem(Dugme d)
{
    // With the dataset gone, a step does nothing.
    if (!ds_)
        return;
    DatasetBase& ds = *ds_;
    switch (d) {
    case Ilk: ds.first(); break;
    case Onceki: ds.prior(); break;
    case Sonraki: ds.next(); break;
    case Son: ds.last(); break;
    case Yeni: ds.append(); break;
    case Sil: ds.remove(); break;
    case Duzelt: ds.edit(); break;
    case Kaydet: ds.post(); break;
    case Vazgec: ds.cancel(); break;
    case Yenile: ds.refresh(); break;
    }
}

bool TKartGezgini::calistir(Dugme d)
{
    const std::function<void()>& eylem = eylemler_[size_t(d)];
    // An empty slot falls back to the dataset's own call. The wrapper's result is what calistir
    // returns.
    const bool tamam = IslemYap(eylem ? eylem : std::function<void()>([this, d] { varsayilanEylem(d); }));
    // A step that changed nothing the dataset announces (a refused save, a
    // replaced step) still leaves the buttons right.
    durumlariGuncelle();
    return tamam;
}

void TKartGezgini::tuslariKaldir()
{
    // Deleting the shortcut and nulling its slot makes durumlariGuncelle skip it from then on.
    for (QShortcut*& k : kisayollar_) {
        delete k;
        k = nullptr;
    }
    for (int i = 0; i < DugmeSayisi; ++i)
        if (QToolButton* b = dugmeler_[size_t(i)])
            b->setToolTip(QString::fromUtf8(tanim(Dugme(i)).ipucu));
}

// Example: an open dataset with 5 fetched rows and nothing more to fetch. At recNo 4, 4 >= 5-1, so
// Sonraki and Son are off; at recNo 0, Ilk and Onceki are off. While canFetchMore holds, sonda
// stays false on the last fetched row. An empty dataset turns off all movement plus Sil and
// Duzelt, and leaves Yeni on if it can be modified.
void TKartGezgini::durumlariGuncelle()
{
    const bool acik = ds_ && ds_->isOpen();
    const bool duzenleniyor = acik && ds_->isEditing();
    const bool satirVar = acik && !ds_->isEmpty();
    const bool degisebilir = acik && ds_->canModify();
    const int sira = acik ? ds_->recNo() : -1;
    const bool basta = !satirVar || sira <= 0;
    // The !satirVar test comes first, so a closed or missing dataset is never dereferenced here.
    const bool sonda = !satirVar || (!ds_->canFetchMore() && sira >= ds_->fetchedCount() - 1);
    const bool gezilebilir = acik && !duzenleniyor;

    std::array<bool, DugmeSayisi> acikMi{};
    acikMi[Ilk] = acikMi[Onceki] = gezilebilir && !basta;
    acikMi[Sonraki] = acikMi[Son] = gezilebilir && !sonda;
    acikMi[Yeni] = degisebilir;
    acikMi[Sil] = degisebilir && satirVar;
    acikMi[Duzelt] = degisebilir && satirVar && !duzenleniyor;
    acikMi[Kaydet] = acikMi[Vazgec] = degisebilir && duzenleniyor;
    acikMi[Yenile] = gezilebilir;
    // Null slots belong to unchosen buttons or keyless ones and are skipped.
    for (int i = 0; i < DugmeSayisi; ++i) {
        if (dugmeler_[size_t(i)])
            dugmeler_[size_t(i)]->setEnabled(acikMi[size_t(i)]);
        if (kisayollar_[size_t(i)])
            kisayollar_[size_t(i)]->setEnabled(acikMi[size_t(i)]);
    }
}

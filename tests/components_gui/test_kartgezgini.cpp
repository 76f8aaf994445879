// The card navigator driven by its keys over a memory table, in a shown and
// active window whose focus is in a text field, as in a card.
#include "components/window/KartGezgini.h"
#include "platform/dataset/MemTable.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using G = TKartGezgini;

// A table that can be made read-only, as a query is.
class SaltOkunur : public MemTable {
public:
    using MemTable::MemTable;
    bool canModify() const override { return !salt; }
    bool salt = false;
};

struct Kart {
    QWidget pencere;
    QLineEdit* alan = new QLineEdit(&pencere);
    QStringList hatalar;

    Kart()
    {
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
    }
    ~Kart() { arayuzHataIsleyiciAta(nullptr); }

    static void doldur(MemTable& t, int satir)
    {
        t.addField(QStringLiteral("AD"), FieldType::String, 20);
        t.open();
        for (int i = 1; i <= satir; ++i) {
            t.append();
            t.field(QStringLiteral("AD")).setValue(QStringLiteral("S%1").arg(i));
            t.post();
        }
        t.first();
    }

    G* gezgin(DatasetBase& ds, std::initializer_list<G::Dugme> dugmeler = {G::Ilk, G::Onceki, G::Sonraki, G::Son,
                                                                            G::Yeni, G::Sil, G::Duzelt, G::Kaydet,
                                                                            G::Vazgec, G::Yenile})
    {
        auto* g = new G(ds, &pencere, dugmeler);
        auto* yer = new QVBoxLayout(&pencere);
        yer->addWidget(alan);
        yer->addWidget(g);
        pencere.show();
        pencere.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
        alan->setFocus();
        return g;
    }

    void tus(QKeyCombination k) { QTest::keyClick(alan, k.key(), k.keyboardModifiers()); }
};

// Which buttons are on, in the row's order: "1" on, "0" off.
QString acikDugmeler(const G& g)
{
    QString s;
    for (int i = 0; i < G::DugmeSayisi; ++i)
        s += g.dugme(G::Dugme(i)) && g.dugme(G::Dugme(i))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QString ad(const MemTable& t) { return t.field(QStringLiteral("AD")).asString(); }

}  // namespace

// The keys move, add, save and cancel only while their button is on, and the
// buttons follow the dataset through every state.
TEST(TKartGezgini, TuslarDurumaGoreCalisir)
{
    Kart k;
    MemTable t;
    G* g = k.gezgin(t);
    EXPECT_EQ(g->objectName(), QStringLiteral("KartGezgini"));
    EXPECT_EQ(k.pencere.findChild<QToolButton*>(QStringLiteral("KaydetBtn")), g->dugme(G::Kaydet));
    // The hints as the program words them, key included.
    const QStringList ipuclari{QStringLiteral("İlk kayıt (Ctrl+PgUp)"),     QStringLiteral("Önceki kayıt (PgUp)"),
                               QStringLiteral("Sonraki kayıt (PgDn)"),      QStringLiteral("Son kayıt (Ctrl+PgDn)"),
                               QStringLiteral("Yeni kayıt ekle (Ctrl+F2)"), QStringLiteral("Kaydı sil (Ctrl+F3)"),
                               QStringLiteral("Kayıtta düzeltme yap"),      QStringLiteral("Kaydet (Alt+F2)"),
                               QStringLiteral("Değişiklikleri iptal et (F3)"), QStringLiteral("Kaydı yenile")};
    for (int i = 0; i < G::DugmeSayisi; ++i)
        EXPECT_EQ(g->dugme(G::Dugme(i))->toolTip(), ipuclari.at(i));
    //                           Ilk Onc Snr Son Yen Sil Duz Kay Vaz Yen
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0000000000"));  // closed
    k.tus(Qt::CTRL | Qt::Key_F2);
    EXPECT_FALSE(t.isOpen());

    Kart::doldur(t, 3);
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0011111001"));
    k.tus(QKeyCombination(Qt::Key_PageDown));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("1111111001"));
    k.tus(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("1100111001"));
    k.tus(QKeyCombination(Qt::Key_F3));  // nothing to cancel
    k.tus(Qt::ALT | Qt::Key_F2);         // nothing to save
    EXPECT_EQ(t.state(), DatasetBase::State::Browse);

    // Editing: no moving (the dataset would save on the way), save and cancel on.
    g->dugme(G::Duzelt)->click();
    t.field(QStringLiteral("AD")).setValue(QStringLiteral("Yeni ad"));
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0000110110"));
    k.tus(QKeyCombination(Qt::Key_PageUp));
    k.tus(Qt::CTRL | Qt::Key_PageUp);
    EXPECT_EQ(t.state(), DatasetBase::State::Edit);
    EXPECT_EQ(t.recNo(), 2);
    k.tus(Qt::ALT | Qt::Key_F2);
    EXPECT_EQ(t.state(), DatasetBase::State::Browse);
    EXPECT_EQ(ad(t), QStringLiteral("Yeni ad"));

    // A new row is added by Ctrl+F2 and given up by F3.
    k.tus(Qt::CTRL | Qt::Key_PageUp);
    EXPECT_EQ(ad(t), QStringLiteral("S1"));
    k.tus(Qt::CTRL | Qt::Key_F2);
    EXPECT_EQ(t.state(), DatasetBase::State::Insert);
    EXPECT_EQ(t.recordCount(), 4);
    k.tus(QKeyCombination(Qt::Key_F3));
    EXPECT_EQ(t.state(), DatasetBase::State::Browse);
    EXPECT_EQ(t.recordCount(), 3);

    // Deleting down to an empty table leaves only "new".
    for (int i = 0; i < 3; ++i)
        k.tus(Qt::CTRL | Qt::Key_F3);
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0000100001"));
    k.tus(Qt::CTRL | Qt::Key_F3);
    EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join('\n').toStdString();

    t.close();
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0000000000"));
}

// A card's own step runs instead of the dataset's; its errors reach the
// handler, a silent refusal does not, and either way the row stays in edit.
TEST(TKartGezgini, KartinEylemiVeHatalari)
{
    Kart k;
    MemTable t;
    Kart::doldur(t, 2);
    G* g = k.gezgin(t);
    int kaydedilen = 0;
    g->setEylem(G::Kaydet, [&] {
        if (ad(t).isEmpty())
            throw VeriSetiHatasi(QStringLiteral("Ad boş olamaz."));
        if (ad(t) == QLatin1String("iptal"))
            throw SessizIptal();
        ++kaydedilen;
        t.post();
    });
    k.tus(Qt::CTRL | Qt::Key_F2);
    k.tus(Qt::ALT | Qt::Key_F2);
    EXPECT_EQ(k.hatalar, QStringList{QStringLiteral("Ad boş olamaz.")});
    EXPECT_EQ(t.state(), DatasetBase::State::Insert);
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0000110110"));

    t.field(QStringLiteral("AD")).setValue(QStringLiteral("iptal"));
    EXPECT_FALSE(g->calistir(G::Kaydet));
    EXPECT_EQ(k.hatalar.size(), 1);
    EXPECT_EQ(t.state(), DatasetBase::State::Insert);

    t.field(QStringLiteral("AD")).setValue(QStringLiteral("S3"));
    g->dugme(G::Kaydet)->click();
    EXPECT_EQ(kaydedilen, 1);
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("1100111001"));

    // Back to the dataset's own save, whose rule refuses with a message.
    g->setEylem(G::Kaydet, {});
    t.beforePost = [](DatasetBase&) { throw VeriSetiHatasi(QStringLiteral("Kural reddetti.")); };
    g->dugme(G::Duzelt)->click();
    k.tus(Qt::ALT | Qt::Key_F2);
    EXPECT_EQ(kaydedilen, 1);
    EXPECT_EQ(k.hatalar.last(), QStringLiteral("Kural reddetti."));
    EXPECT_EQ(t.state(), DatasetBase::State::Edit);
}

// Only the chosen buttons exist and only their keys act; a dataset that cannot
// be changed is only browsed.
TEST(TKartGezgini, SecilenDugmelerVeSaltOkunur)
{
    SaltOkunur t;
    Kart::doldur(t, 3);
    t.salt = true;
    {
        Kart k;
        G* g = k.gezgin(t, {G::Ilk, G::Son, G::Yenile, G::Yeni, G::Sil});
        EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0001000001"));
        EXPECT_EQ(g->dugme(G::Sonraki), nullptr);
        EXPECT_EQ(k.pencere.findChild<QToolButton*>(QStringLiteral("KaydetBtn")), nullptr);
        k.tus(QKeyCombination(Qt::Key_PageDown));  // no such button here
        EXPECT_EQ(t.recNo(), 0);
        k.tus(Qt::CTRL | Qt::Key_PageDown);
        EXPECT_EQ(t.recNo(), 2);
        EXPECT_EQ(acikDugmeler(*g), QStringLiteral("1000000001"));
        k.tus(Qt::CTRL | Qt::Key_F2);
        k.tus(Qt::CTRL | Qt::Key_F3);
        EXPECT_EQ(t.state(), DatasetBase::State::Browse);
        EXPECT_EQ(t.recordCount(), 3);
    }

    // A dataset that goes before its card leaves the buttons off.
    Kart k;
    auto* m = new MemTable;
    Kart::doldur(*m, 2);
    G* g = k.gezgin(*m);
    delete m;
    EXPECT_EQ(acikDugmeler(*g), QStringLiteral("0000000000"));
    EXPECT_TRUE(g->calistir(G::Sonraki));
}

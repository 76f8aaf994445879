/*
 * Collects the conditions of a window's filter inputs and appends them to a dataset's SQL. First,
 * FiltreAlanlariniOku finds for each edit and combo box the collation and character width of the
 * column it names, through AlanKatalogu. That class lists the dataset's columns, from the fields
 * when the dataset is open or by preparing its statement when it is closed, and reads table
 * collations from the database catalogue with one cached query per table. FiltreUygula runs the
 * two steps in that order; FiltreTemizle resets each kind of filter input.
 */
#include "components/filter/FiltreRutinleri.h"

#include "components/filter/OvFiltreEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/dataset/SqlParams.h"
#include "platform/firebird/Firebird.h"

#include <QHash>
#include <QTimer>

#include <utility>

namespace {

// The collation of each text column of a table that is not its character
// set's own order, by column name, as the database's catalogue records it.
QHash<QString, QString> tabloCollatelari(fb::Transaction& tr, const QString& tablo)
{
    QHash<QString, QString> sonuc;
    // Only columns whose collation id is above 0 come back. The column's own collation overrides
    // its domain's, and a missing one counts as 0, the character set's default.
    fb::Statement st(tr, QStringLiteral(
                             "SELECT TRIM(RF.RDB$FIELD_NAME), TRIM(C.RDB$COLLATION_NAME) FROM RDB$RELATION_FIELDS RF\n"
                             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME=RF.RDB$FIELD_SOURCE\n"
                             "JOIN RDB$COLLATIONS C ON C.RDB$CHARACTER_SET_ID=F.RDB$CHARACTER_SET_ID\n"
                             " AND C.RDB$COLLATION_ID=COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0)\n"
                             "WHERE RF.RDB$RELATION_NAME=? AND C.RDB$COLLATION_ID>0"));
    st.setParam(0, tablo);
    st.execute();
    while (st.fetch())
        sonuc.insert(st.value(0).toString(), st.value(1).toString());
    return sonuc;
}

// The columns of a list's statement and, through the catalogue, the
// collation of the column a filter input names.
class AlanKatalogu {
public:
    explicit AlanKatalogu(SqlDataset& veriSeti) : tr_(veriSeti.transaction())
    {
        if (!tr_)
            return;
        // Preparing the statement and reading the catalogue both need a running transaction, so an
        // inactive one is started here.
        if (!tr_->isActive())
            tr_->start();
        if (veriSeti.isOpen()) {
            for (int i = 0; i < veriSeti.fieldCount(); ++i) {
                const Field& f = veriSeti.fieldAt(i);
                ekle(f.originTable(), f.originColumn(), f.name(), f.isText() ? f.size() : 0);
            }
        } else if (!veriSeti.sql().join(QString()).trimmed().isEmpty()) {
            fb::Statement st(*tr_, parseNamedParams(veriSeti.sql().join(QLatin1Char('\n'))).sql);
            for (int i = 0; i < st.columnCount(); ++i) {
                const fb::ColumnInfo& c = st.column(i);
                // Width is kept for text columns only; other types store 0, meaning unknown.
                ekle(c.relation, c.name, c.alias, c.type == fb::ColumnType::Text ? c.charLength : 0);
            }
        }
    }

    // The collation and width (0: unknown) of the column F_FieldName names:
    // "TABLE.COLUMN", a field's name, or a column of one table of the statement.
    std::pair<QString, int> bul(const QString& adi)
    {
        // Names are compared upper-cased, as ekle stores them.
        const QString ad = adi.trimmed().toUpper();
        if (!tr_ || ad.isEmpty())
            return {};
        const qsizetype nokta = ad.indexOf(QLatin1Char('.'));
        if (nokta > 0) {
            const QString tablo = ad.left(nokta).trimmed(), kolon = ad.mid(nokta + 1).trimmed();
            int genislik = 0;
            // With TABLE.COLUMN the collation comes from the catalogue even when the statement
            // does not select that column. The width comes only when it does, and the last
            // matching field wins.
            for (const Alan& a : alanlar_)
                if (a.tablo == tablo && a.kolon == kolon)
                    genislik = a.genislik;
            return {collate(tablo, kolon), genislik};
        }
        for (const Alan& a : alanlar_)
            if (a.ad == ad)
                return {a.tablo.isEmpty() ? QString() : collate(a.tablo, a.kolon), a.genislik};
        // A column the statement does not select, of one of its tables.
        QString bulunan;
        int kac = 0;
        for (const QString& tablo : std::as_const(tablolar_)) {
            const QHash<QString, QString>& k = katalog(tablo);
            if (k.contains(ad)) {
                bulunan = k.value(ad);
                ++kac;
            }
        }
        // The name must belong to exactly one of the statement's tables. If it is found in two,
        // the collation is ambiguous and left empty; the width is always unknown on this path.
        return {kac == 1 ? bulunan : QString(), 0};
    }

private:
    struct Alan {
        QString tablo, kolon, ad;
        int genislik = 0;
    };

    void ekle(const QString& tablo, const QString& kolon, const QString& ad, int genislik)
    {
        alanlar_.append({tablo.toUpper(), kolon.toUpper(), ad.toUpper(), genislik});
        if (!tablo.isEmpty() && !tablolar_.contains(tablo.toUpper()))
            tablolar_ << tablo.toUpper();
    }

    const QHash<QString, QString>& katalog(const QString& tablo)
    {
        auto t = katalog_.find(tablo);
        // Each table's catalogue is queried once per AlanKatalogu and then served from katalog_.
        if (t == katalog_.end())
            t = katalog_.insert(tablo, tabloCollatelari(*tr_, tablo));
        return *t;
    }

    QString collate(const QString& tablo, const QString& kolon) { return katalog(tablo).value(kolon); }

    fb::Transaction* tr_;
    QList<Alan> alanlar_;
    QStringList tablolar_;
    QHash<QString, QHash<QString, QString>> katalog_;
};

template <class Girdi>
void alanAta(Girdi& g, AlanKatalogu& katalog)
{
    const auto [collate, genislik] = katalog.bul(g.F_FieldName);
    g.setAlanCollate(collate);
    // A width already set on the input (F_Genislik not 0) is kept; only an unset one takes the
    // column's width.
    if (genislik > 0 && g.F_Genislik == 0)
        g.F_Genislik = genislik;
}

}  // namespace

QString FiltreKoduTopla(const QObject* sahip)
{
    if (!sahip)
        return {};
    QStringList kosullar;
    // findChildren searches recursively, so inputs inside nested panels are collected too.
    for (QObject* n : sahip->findChildren<QObject*>()) {
        QString kod;
        if (auto* e = qobject_cast<TOvFiltreEdit*>(n)) {
            try {
                kod = e->GetFilterCode();
            } catch (const FiltreDegerHatasi&) {
                // The user corrects the value where it stands. During a filter
                // run the window is disabled behind its wait panel and cannot
                // give focus, so it is given again once the run has ended.
                e->setFocus();
                QTimer::singleShot(0, e, [e] { e->setFocus(); });
                throw;
            }
        } else if (auto* c = qobject_cast<TOvFiltreComboBox*>(n)) {
            kod = c->GetFilterCode();
        } else if (auto* r = qobject_cast<TOvFiltreRadioGroup*>(n)) {
            kod = r->GetFilterCode();
        } else if (auto* d = qobject_cast<TOvFiltreDateEdit*>(n)) {
            kod = d->GetFilterCode();
        }
        if (!kod.isEmpty())
            kosullar << kod;
    }
    // CR LF joins the conditions so that FiltreUygula can split them back into one SQL line each.
    return kosullar.join(QStringLiteral("\r\n"));
}

void FiltreAlanlariniOku(SqlDataset& veriSeti, const QObject* pencere)
{
    if (!pencere)
        return;
    AlanKatalogu katalog(veriSeti);
    for (QObject* n : pencere->findChildren<QObject*>()) {
        if (auto* e = qobject_cast<TOvFiltreEdit*>(n))
            alanAta(*e, katalog);
        else if (auto* c = qobject_cast<TOvFiltreComboBox*>(n))
            alanAta(*c, katalog);
    }
}

void FiltreUygula(SqlDataset& veriSeti, const QObject* pencere)
{
    FiltreAlanlariniOku(veriSeti, pencere);
    const QString kod = FiltreKoduTopla(pencere);
    if (!kod.isEmpty())
        veriSeti.sql() << kod.split(QStringLiteral("\r\n"));
}

void FiltreTemizle(QObject* pencere)
{
    if (!pencere)
        return;
    for (QObject* n : pencere->findChildren<QObject*>()) {
        if (auto* e = qobject_cast<TOvFiltreEdit*>(n)) {
            e->clear();
        } else if (auto* c = qobject_cast<TOvFiltreComboBox*>(n)) {
            c->setCurrentIndex(-1);
            c->setEditText(QStringLiteral(" "));
        } else if (auto* r = qobject_cast<TOvFiltreRadioGroup*>(n)) {
            // The default index is clamped to the last item; with no items this gives -1.
            r->setItemIndex(std::min(r->F_DefaultIndex, int(r->items().size()) - 1));
        } else if (auto* d = qobject_cast<TOvFiltreDateEdit*>(n)) {
            d->bosalt();
        }
    }
}

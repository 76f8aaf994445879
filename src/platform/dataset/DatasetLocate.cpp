// Finding rows: Locate, and staying on the same row when the rows are read again.
#include "DatasetBase.h"

#include "platform/text/TurkceMetin.h"

#include <algorithm>

// ---- Locate ----------------------------------------------------------------

bool DatasetBase::locate(const QString& names, const QVariant& values, LocateOptions options)
{
    // A pending edit is saved when it was changed, otherwise cancelled, before the search can move
    // the current row.
    requireOpen();
    checkBrowseMode();
    // A set read from its end searches the rows before it too.
    fetchAllEarlier();
    std::vector<Field*> fs;
    // Empty parts are skipped and each name is trimmed, so "A; ;B" searches two fields; an unknown
    // name throws from field().
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fs.push_back(&field(n.trimmed()));
    if (fs.empty())
        throw VeriSetiHatasi(QStringLiteral("Aranacak alan belirtilmedi."));
    // With one field the value is taken whole; with several it must be a list of the same length,
    // so "A;B" with three values throws.
    QVariantList wanted = fs.size() == 1 ? QVariantList{values} : values.toList();
    if (wanted.size() != int(fs.size()))
        throw VeriSetiHatasi(QStringLiteral("Aranan alan ve değer sayıları uyuşmuyor."));
    // Bring each searched value to its field's type once: a key typed as text
    // finds the number, "31.12.2026" finds the date. A value that cannot be of
    // that type matches no row.
    for (size_t i = 0; i < fs.size(); ++i) {
        // A text value is uppercased once here when case-insensitive; rowMatches uppercases each
        // row's text the same way, so both sides compare in one case.
        if (fs[i]->isText()) {
            if (!wanted[int(i)].isNull()) {
                QString s = wanted[int(i)].toString();
                wanted[int(i)] = options.testFlag(LocateOption::CaseInsensitive) ? TurkceBuyuk(s) : s;
            }
            continue;
        }
        // Only a conversion error means no row can match and returns false without moving; other
        // exceptions go on to the caller.
        try {
            wanted[int(i)] = fs[i]->convert(wanted[int(i)]);
        } catch (const VeriSetiHatasi&) {
            return false;
        }
    }
    // Rows are read only as the loop reaches them, so a match early in the set stops the reading
    // there.
    for (int r = 0; ensureFetched(r + 1); ++r) {
        if (!rowMatches(rows_[size_t(r)], fs, wanted, options))
            continue;
        // Finding the row already current moves nothing and only clears the end flags.
        if (r != cur_)
            moveInternal(r, false, false);
        else
            bof_ = eof_ = false;
        return true;
    }
    return false;
}

bool DatasetBase::rowMatches(const Row& row, const std::vector<Field*>& fs, const QVariantList& wanted,
                             LocateOptions o) const
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const QVariant have = cell(row, fs[i]->index_);
        const QVariant& want = wanted[int(i)];
        // Null matches only null: a null wanted value rejects a row with a value, and two nulls
        // count as equal.
        if (want.isNull() || have.isNull()) {
            if (want.isNull() != have.isNull())
                return false;
            continue;
        }
        if (fs[i]->isText()) {
            QString s = have.toString();
            if (o.testFlag(LocateOption::CaseInsensitive))
                s = TurkceBuyuk(s);
            const QString w = want.toString();
            // A partial key matches on the start, so "AHM" finds "AHMET"; otherwise the whole text
            // must be equal.
            if (o.testFlag(LocateOption::PartialKey) ? !s.startsWith(w) : s != w)
                return false;
        } else if (fs[i]->isNumeric()) {
            // Numbers compare as double, so 5 sent as an integer equals 5.0 stored in a decimal
            // column.
            if (have.toDouble() != want.toDouble())
                return false;
        } else if (have != want) {
            return false;
        }
    }
    return true;
}

// ---- re-reading --------------------------------------------------------------

void DatasetBase::reloadKeeping(const QStringList& keyFields)
{
    requireOpen();
    checkBrowseMode();
    QStringList names;
    QVariantList keys;
    // Keys are taken from the current row only when rows exist; names with no field are skipped.
    if (!rows_.empty())
        for (const QString& k : keyFields)
            if (Field* f = findField(k)) {
                names << f->name();
                keys.append(f->value());
            }
    const int oldPos = cur_;
    closeData();
    clearRows();
    // A failing read leaves no rows and an inactive state, and reset tells views to empty before
    // the error goes on.
    try {
        openData();
        for (int i = 0; i < fetchedCount(); ++i)
            calcRow(i);
    } catch (...) {
        closeData();
        clearRows();
        setState(State::Inactive);
        emitReset();
        throw;
    }
    // The fields may have been laid out again: find them anew by name.
    std::vector<Field*> fs;
    for (const QString& n : names)
        if (Field* f = findField(n))
            fs.push_back(f);
    int found = -1;
    // The key search runs only when every key field exists again, and compares exactly, with no
    // case or partial options.
    if (!fs.empty() && fs.size() == size_t(names.size()))
        for (int r = 0; found < 0 && ensureFetched(r + 1); ++r)
            if (rowMatches(rows_[size_t(r)], fs, keys, {}))
                found = r;
    // Fallback keeps the old position: with oldPos 10 and 4 rows read, the current row becomes 3;
    // with none, 0.
    if (found < 0)
        ensureFetched(oldPos + 1);
    cur_ = found >= 0 ? found : std::clamp(oldPos, 0, std::max(0, fetchedCount() - 1));
    bof_ = eof_ = rows_.empty();
    emitReset();
    emitCurrent();
    // afterScroll runs only when the row found by key was lost, since a position may now hold
    // another row.
    if (found < 0 && afterScroll)
        afterScroll(*this);
}

#pragma once
// The rules a subsystem hangs on a shared table dataset. The shared data
// module owns the dataset's events and runs its generic pattern (stamps, keys,
// row lock, savepoint, commit) around these chains; every chain runs its rules
// in the order they were added. A rule refuses by throwing (SessizIptal after
// its own message, or any error); the operation then stops and whatever the
// operation wrote to the database is undone.

#include <functional>
#include <vector>

class TabloVeriSeti;

class KuralZinciri {
public:
    using Kural = std::function<void(TabloVeriSeti&)>;

    void ekle(Kural kural) { kurallar_.push_back(std::move(kural)); }
    bool bos() const { return kurallar_.empty(); }
    void calistir(TabloVeriSeti& ds) const
    {
        // A rule may add rules (an installer run lazily): walk a copy.
        const auto kopya = kurallar_;
        for (const Kural& k : kopya)
            k(ds);
    }

private:
    std::vector<Kural> kurallar_;
};

struct VeriSetiKurallari {
    // A new row, after its user stamp, its date of record and a new-row key.
    KuralZinciri onNewRecord;
    // Before a row goes into edit, after the row lock is taken and the row is
    // read again; a refusal here releases the lock.
    KuralZinciri beforeEdit;
    // The row is in edit and carries its edit stamp.
    KuralZinciri afterEdit;
    // First step of a save: checks that refuse with a message, computed columns.
    KuralZinciri beforePost;
    // Document numbers, after the checks; a rule fills its number only when the
    // field is still empty.
    KuralZinciri numaralama;
    // The key is in place: rules that write other tables with it (the cash
    // mirror). Required fields are checked after these.
    KuralZinciri anahtarSonrasi;
    // The row is written, nothing committed yet; a refusal undoes the save.
    KuralZinciri afterPost;
    // Before the delete question: checks that refuse a deletion outright.
    KuralZinciri silmeKontrol;
    // The user said "Evet" (or no question was asked), before the deletion's
    // own unit of work starts: a row the deletion belongs to goes into edit.
    KuralZinciri silmeOnaylandi;
    // After the question and the row lock, before the deletion log: the
    // dependants of the row.
    KuralZinciri beforeDelete;
    // The row is deleted, nothing committed yet; a refusal undoes the deletion.
    KuralZinciri afterDelete;
    // After a cancel and its rollback.
    KuralZinciri afterCancel;
    // After a move to another row; skipped while KaydirmaSessiz is set.
    KuralZinciri afterScroll;
};

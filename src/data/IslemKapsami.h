#pragma once
// One unit of work on the shared data module's main transaction (Dental_Tr).
//
// Entering a scope sets a savepoint. Leaving it normally releases the
// savepoint, and the outermost scope then commits what the unit wrote (keeping
// the transaction's context). Leaving it by an exception, the silent refusal
// (SessizIptal) included, takes back everything written since the savepoint,
// however deep the failure happened. Nested scopes simply nest: an account
// movement and its cash mirror, an invoice and its stock rows are committed
// together by whoever opened the outermost scope. Rules never commit.
//
//     IslemKapsami is(genel);
//     ... writes, saves of shared datasets (each a nested scope) ...
//     // end of block: committed, or rolled back when an exception passes
//
// tamamla() and geriAl() end a scope explicitly, for a unit of work that
// spans events (the data module's save and delete pattern).

#include <QString>

class TD_Genel;

class IslemKapsami {
public:
    explicit IslemKapsami(TD_Genel& genel);
    // Completes the scope (which may throw, as a commit may) unless an
    // exception is passing, in which case the scope is rolled back.
    ~IslemKapsami() noexcept(false);
    IslemKapsami(const IslemKapsami&) = delete;
    IslemKapsami& operator=(const IslemKapsami&) = delete;

    // Releases the savepoint; the outermost scope commits retaining.
    void tamamla();
    // Undoes what was written since the savepoint. Never throws: it runs while
    // an error is on its way.
    void geriAl() noexcept;

    // The module is going away with the scope still open: nothing more is
    // written (its transaction is rolled back with the connection).
    void terket() noexcept { bitti_ = true; }

    bool bitti() const { return bitti_; }

private:
    TD_Genel& genel_;
    QString nokta_;
    int istisnalar_;
    bool bitti_ = false;
};

/*
 * Ties a savepoint of TD_Genel's noktalar_ to a C++ scope. The destructor chooses between release
 * and rollback by comparing the count of uncaught exceptions with the count taken at construction.
 * bitti_ makes the scope end only once.
 */
#include "data/IslemKapsami.h"

#include "data/D_GenelU.h"

#include <exception>

IslemKapsami::IslemKapsami(TD_Genel& genel)
    : genel_(genel), nokta_(genel.noktalar_.ac()), istisnalar_(std::uncaught_exceptions())
{
}

IslemKapsami::~IslemKapsami() noexcept(false)
{
    if (bitti_)
        return;
    // For example, a scope built with the count at 0 sees 1 while an exception passes, and rolls
    // back.
    if (std::uncaught_exceptions() > istisnalar_)
        geriAl();
    else
        tamamla();
}

void IslemKapsami::tamamla()
{
    if (bitti_)
        return;
    bitti_ = true;
    // A disconnect in between has ended the savepoint and the transaction.
    if (!genel_.noktalar_.acikMi(nokta_))
        return;
    genel_.noktalar_.birak(nokta_);
    // This commits only when releasing left no savepoint open, that is, for the outermost scope.
    if (genel_.noktalar_.derinlik() == 0 && genel_.Dental_Tr.isActive())
        genel_.Dental_Tr.commitRetaining();
}

void IslemKapsami::geriAl() noexcept
{
    if (bitti_)
        return;
    bitti_ = true;
    genel_.noktalar_.geriAl(nokta_);
}

#pragma once
// The read-only dataset: lists, searches, totals. Rows cannot be changed
// through it; execSql runs a statement that returns no rows.

#include "SqlDataset.h"

class Query : public SqlDataset {
    Q_OBJECT
public:
    using SqlDataset::SqlDataset;
    bool canModify() const override { return false; }
    // Runs the statement (UPDATE, DELETE, EXECUTE PROCEDURE ...) with the
    // parameters; the number of rows it touched.
    int execSql() { return execStatement(); }
};

#pragma once
// The in-memory dataset: fields defined in code, rows kept only while it is
// open, the same states, events and fields as the database datasets.

#include "DatasetBase.h"

class MemTable : public DatasetBase {
    Q_OBJECT
public:
    using DatasetBase::DatasetBase;
    // Removes every row, staying open.
    void emptyTable();

protected:
    void openData() override;
};

#pragma once
// Copying rows between datasets (in-memory tables of the analyses).

class DatasetBase;

// Appends a row to hedef holding the current row of kaynak: every field of
// kaynak for which hedef has a data field of the same name, and saves it.
// A field of another type takes the value as text.
void KayitKopyala(DatasetBase& kaynak, DatasetBase& hedef);
// The same for every row of kaynak from the first; kaynak ends after its last row.
void TumKayitlariKopyala(DatasetBase& kaynak, DatasetBase& hedef);

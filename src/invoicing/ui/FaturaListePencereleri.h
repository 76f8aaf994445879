#pragma once
// The invoice lists' window installer: registers in the window registry
// PencereAdi::FaturaListesi (the sales invoice list) and
// PencereAdi::AlisFaturaListesi (the purchase invoice list).

void FaturaListePencereleriniKaydet();

#pragma once
// The invoicing subsystem's window installer: registers in the window
// registry PencereAdi::Fatura (the invoice window; its hand-over values are
// documented in K_FaturaU.h).

void FaturaPencereleriniKaydet();

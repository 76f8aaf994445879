#pragma once
// Registers the messaging windows others open by name (the bulk SMS window).
void MesajPencereleriniKaydet();

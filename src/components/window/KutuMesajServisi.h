#pragma once
// The desktop's message boxes behind the program's message service.

#include "data/MesajServisi.h"

class KutuMesajServisi : public MesajServisi {
public:
    Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                 Dugme varsayilan) override;
};

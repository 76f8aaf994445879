#pragma once
// The general routines without windows. Each group lives in its own header;
// include the one you need, or this one for all of them. The routines that
// work on widgets are in the component library (components/Genel*.h).

#include "data/GenelKopya.h"
#include "data/GenelMesaj.h"
#include "data/GenelMetin.h"
#include "data/GenelSistem.h"
#include "data/GenelYaziyla.h"
#include "data/GenelYuvarla.h"

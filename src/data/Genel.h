#pragma once
// The general routines every window uses. Each group lives in its own header;
// include the one you need, or this one for all of them.

#include "data/GenelKopya.h"
#include "data/GenelListe.h"
#include "data/GenelMesaj.h"
#include "data/GenelMetin.h"
#include "data/GenelPencere.h"
#include "data/GenelResim.h"
#include "data/GenelSecim.h"
#include "data/GenelSiraAlanlari.h"
#include "data/GenelSiralama.h"
#include "data/GenelSistem.h"
#include "data/GenelYaziyla.h"
#include "data/GenelYuvarla.h"

// The zip code of quiz packs as a module of its own: the program loads it when a pack is first
// exported or imported, so libzip and the libraries it brings along are not loaded at its start.

#include "quiz/pakke/pakkemodul.h"
#include "quiz/pakke/zippakke.h"

extern "C" __attribute__((visibility("default"))) const quiz::pakke::TPakkeZip* nifelt_pakke_zip()
{
    return &quiz::pakke::ZipKode();
}

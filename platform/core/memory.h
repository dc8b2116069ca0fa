#pragma once
// Handing memory back to the system after large, short-lived work.

namespace platform {

// Returns the free pages of the heap to the system. The C library keeps memory freed in the middle
// of its heap (after a style's background pictures or a help page with screenshots were replaced)
// for reuse, so over an evening of style switches and help pages the resident size would creep up
// without anything being in use. Cheap enough to call after each such step; a no-op where the C
// library has no way to do it.
void GiveBackFreeMemory();

// The same, once the event being handled is done (what it freed on the way out included).
void GiveBackFreeMemoryLater();

} // namespace platform

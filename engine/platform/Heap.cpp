/*
 * Limits glibc's allocator to a single arena; a refusal is logged and nothing else happens.
 */
#include "engine/platform/Heap.h"

#include <malloc.h>

#include "engine/core/Log.h"

namespace engine {

void UseOneHeap() {
    if (mallopt(M_ARENA_MAX, 1) != 1) Log::Warning("The threads keep heaps of their own: the C library refused to share one");
}

}  // namespace engine

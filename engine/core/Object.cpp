/*
 * Gives each Object a rising number and marks its shared token at destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

Object::~Object() { *lifeToken = true; }

}  // namespace engine

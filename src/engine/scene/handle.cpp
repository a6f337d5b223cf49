/*
 * Hands out instance ids from 1 upward and marks the shared Lifetime dead when its target is
 * destroyed.
 */
#include "engine/scene/handle.h"

#include <atomic>

namespace ostov {

namespace {
std::atomic<int> g_nextId{1};
}

Trackable::Trackable() : _life(std::make_shared<Lifetime>()) {
  _life->Id = g_nextId.fetch_add(1);
  _shared = _life;
}

Trackable::~Trackable() { _life->Alive = false; }

int Trackable::MadeSoFar() { return g_nextId.load() - 1; }

}  // namespace ostov

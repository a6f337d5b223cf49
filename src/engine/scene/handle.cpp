#include "engine/scene/handle.h"

#include <atomic>

namespace ostov {

namespace {
std::atomic<int> g_nextId{1};
}

Trackable::Trackable() : life_(std::make_shared<Lifetime>()) {
  life_->Id = g_nextId.fetch_add(1);
  shared_ = life_;
}

Trackable::~Trackable() { life_->Alive = false; }

}  // namespace ostov

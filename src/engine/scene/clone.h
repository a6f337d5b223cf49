#pragma once
// Copies an object and everything below it through the type registry: names, tags, layers,
// transforms, activity and every registered field. A reference that points inside the original
// points at the matching part of the copy; one that points outside stays as it is.

#include "engine/scene/object.h"

namespace ostov {

// A copy of `original` under `parent` (null: a root of the original's scene), keeping the
// original's local transform. Components of unregistered types are left out with a warning.
Object& Clone(const Object& original, Object* parent = nullptr);

// Copies every registered field of `source` onto the component of the same type on
// `destination`, adding one when it has none; returns that component (null for a source of an
// unregistered type). The destination keeps its own name and transform.
Component* CopyComponent(const Component& source, Object& destination);

}  // namespace ostov

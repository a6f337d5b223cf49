#pragma once
// How a magnified view is projected: the scope view does not narrow the camera's field of
// view but writes the scale terms of its projection from the optic's magnification.

#include "ballistics/rifles/rifle_kinds.h"
#include "ballistics/scopes/scope.h"
#include "engine/base/math.h"

namespace talvorek {

// The magnification scale factor of a rifle kind and its scope; `current` where the kind
// leaves it unchanged (no rifle, or a tunable rifle without a scope).
float MegaScaleFor(RiflesEnum rifle, ScopeEnum scope, bool hasScope, float current);

// k = 2 tan(f / 2) z MegaScale, f the main camera's vertical field of view (degrees) and z the
// magnification. The projection's vertical scale; the view's vertical field is 2 atan(1 / k).
float ProjectionScale(float mainFieldOfView, float zoom, float megaScale);

// `saved` with its four scale terms replaced: row 0 column 0 = k / aspect, row 1 column 1 = k,
// the cross terms 0. Every other element stays.
ostov::Mat4 WithProjectionScale(const ostov::Mat4& saved, float k, float aspect);

// The vertical field of view, degrees, of a projection scale k.
float FieldOfViewOfScale(float k);

}  // namespace talvorek

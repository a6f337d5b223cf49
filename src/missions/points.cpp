/*
 * Describes the point value's field, so that content can set it by name.
 */
#include "missions/points.h"

namespace talvorek {

OSTOV_DESCRIBE(Points) { type.Field("_points", &Points::_points); }

}  // namespace talvorek

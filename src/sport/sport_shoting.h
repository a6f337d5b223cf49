#pragma once
// The practice range's controller. The course chosen in the menu waits here for the range.

namespace talvorek {

class SportShoting {
 public:
  // The practice course the menu chose: 1 or 2; 0 for none.
  static inline int Level = 0;
};

}  // namespace talvorek

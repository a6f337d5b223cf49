#pragma once
// A match that the player may leave from the exit dialog: it scores what was shot, or leaves
// plainly when nothing was. The target-match and F-class controllers implement it.

namespace talvorek {

class IExitBuUser {
 public:
  virtual ~IExitBuUser() = default;
  virtual void ExitBuUser() = 0;
  // Which match a scene holding more than one ends: the lowest. The target match comes first.
  virtual int ExitOrder() const = 0;
};

}  // namespace talvorek

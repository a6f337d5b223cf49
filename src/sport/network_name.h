#pragma once
// The panel every competition opens with: the name the results are filed under, typed or only
// confirmed. Confirming hides the panel, remembers the name and asks the match for its task; the
// exit button goes back to the last menu.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Button;
class Label;
}  // namespace ostov

namespace talvorek {

class NetworkName : public ostov::Component {
 public:
  OSTOV_COMPONENT(NetworkName)

  static constexpr const char* StoreKey = "GameNetworkName";
  static constexpr size_t MinLength = 4;   // characters
  static constexpr size_t MaxLength = 25;  // characters; a longer name is cut

  // The player's display name for the whole run; empty until known.
  static inline std::string Name;

  ostov::Handle<ostov::Object> GameName;  // carries the input field
  ostov::Handle<ostov::Label> textName;   // shows the typed name
  ostov::Handle<ostov::Button> bnClick;   // confirm
  ostov::Handle<ostov::Button> bnExitClick;

  void OnNameChanged(const std::string& text);
  void Click();
  void Exit();
  void ClearObject();

 protected:
  void Start() override;

 private:
  std::string Typed() const;
};

}  // namespace talvorek

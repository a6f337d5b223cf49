#include "sport/network_name.h"

#include "core/scenes/scene_helper.h"
#include "core/startup/main_scene_settings.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/utf8.h"
#include "sport/sniper_game_base_client.h"

namespace talvorek {

void NetworkName::Start() {
  // The menu knows the account's name whenever the player is signed in, also when the service
  // had signed him in before the menu asked; a sign-in after a name was typed replaces it.
  if (!MainSceneSettings::PlayerName.empty()) Name = MainSceneSettings::PlayerName;
  ostov::InputField* field = GameName ? GameName->GetComponent<ostov::InputField>() : nullptr;
  if (Name.empty()) {
    try {
      const auto& store = ostov::Preferences::Shared();
      if (field != nullptr && store.HasKey(StoreKey)) field->SetTextWithoutNotify(store.GetString(StoreKey));
    } catch (const std::exception& e) {
      ostov::Log::Warning("The stored name cannot be read: {}", e.what());
    }
  } else if (field != nullptr) {
    field->SetTextWithoutNotify(Name);
    // The account's name is not for editing, unless it is too short to be filed under.
    field->SetInteractable(ostov::Utf8Length(Name) < MinLength);
  }
  OnNameChanged(Typed());
}

std::string NetworkName::Typed() const {
  if (GameName)
    if (auto* field = GameName->GetComponent<ostov::InputField>()) return field->Text();
  if (const ostov::Label* label = textName.Get()) return label->Text();
  return {};
}

void NetworkName::OnNameChanged(const std::string& text) {
  if (ostov::Button* button = bnClick.Get()) button->SetInteractable(ostov::Utf8Length(text) >= MinLength);
}

void NetworkName::Click() {
  std::string text = Typed();
  if (ostov::Utf8Length(text) < MinLength) return;
  if (ostov::Utf8Length(text) > MaxLength) text = ostov::Utf8Prefix(text, MaxLength);
  Name = text;
  ClearObject();
  // The panel has served: it no longer covers the shooting screen.
  GetObject().SetActive(false);
  try {
    auto& store = ostov::Preferences::Shared();
    store.SetString(StoreKey, Name);
    store.Flush();
  } catch (const std::exception& e) {
    ostov::Log::Warning("The name cannot be stored: {}", e.what());
  }
  if (auto* match = GetWorld().FindFirst<SniperGameBaseClient>()) match->Connect();
}

void NetworkName::Exit() {
  const std::string& last = SceneHelper::LastSceneName;
  SceneHelper::LoadLevel(last.empty() ? "Main" : last, false);
}

void NetworkName::ClearObject() {
  for (ostov::Object* o :
       {GameName.Get(), bnClick ? &bnClick->GetObject() : nullptr, bnExitClick ? &bnExitClick->GetObject() : nullptr})
    if (o != nullptr) GetWorld().Destroy(*o);
}

OSTOV_DESCRIBE(NetworkName) {
  type.Field("GameName", &NetworkName::GameName)
      .Field("textName", &NetworkName::textName)
      .Field("bnClick", &NetworkName::bnClick)
      .Field("bnExitClick", &NetworkName::bnExitClick);
  type.Method("OnNameChanged", &NetworkName::OnNameChanged)
      .Method("Click", &NetworkName::Click)
      .Method("Exit", &NetworkName::Exit)
      .Method("ClearObject", &NetworkName::ClearObject);
}

}  // namespace talvorek

#include "core/messages/sniper_windwos_message.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include "core/localization/localization.h"
#include "core/messages/message.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"

namespace talvorek {

namespace {
void SetText(const ostov::Handle<ostov::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

// The width a window's body lays its text in: its frame's, less the body's margins; 0 when
// either is missing.
float BodyWidth(ostov::Label& body) {
  ostov::Object* frame = body.GetObject().Parent();
  auto* frameRect = frame != nullptr ? frame->GetComponent<ostov::UiRect>() : nullptr;
  auto* bodyRect = body.GetObject().GetComponent<ostov::UiRect>();
  if (frameRect == nullptr || bodyRect == nullptr) return 0;
  const ostov::Vec4 margins = bodyRect->Margins();  // left, top, right, bottom
  return std::max(0.0F, frameRect->Size.x - margins.x - margins.z);
}

// A page read from the left is no wider than a comfortable line of its own letters: set small in
// a frame made for large type, a line would run past a hundred letters. The frame narrows about
// its centre and never widens.
void FitFrameToMeasure(ostov::Label& body, ostov::Label* caption) {
  constexpr float kLetters = 72;      // letters of the body's own average width in one line at most
  constexpr float kLeastWidth = 720;  // reference units: the short notices' frame
  if (body.Align != ostov::TextAlign::Left || body.Text().empty()) return;
  ostov::Object* frame = body.GetObject().Parent();
  auto* frameRect = frame != nullptr ? frame->GetComponent<ostov::UiRect>() : nullptr;
  auto* bodyRect = body.GetObject().GetComponent<ostov::UiRect>();
  if (frameRect == nullptr || bodyRect == nullptr) return;
  // Unwrapped, the text is as wide as its longest paragraph, which holds the most letters.
  std::ptrdiff_t letters = 0;
  std::ptrdiff_t paragraph = 0;
  for (const char c : body.Text()) {
    if (c == '\n')
      paragraph = 0;
    else if ((c & 0xC0) != 0x80)
      letters = std::max(letters, ++paragraph);
  }
  const float line = body.PreferredSize(0).x;
  const float width = BodyWidth(body);
  if (letters == 0 || line <= 0 || width <= 0) return;
  float measure = line / static_cast<float>(letters) * kLetters;
  if (caption != nullptr) measure = std::max(measure, caption->PreferredSize(0).x);
  const float least = std::min(kLeastWidth, frameRect->Size.x);
  if (measure < width) frameRect->Size.x = std::max(least, frameRect->Size.x - (width - measure));
}

// A page read from the left that holds a single line stands centred under its caption instead,
// as the short notices do: one line pinned to the left of a wide frame reads as a page cut off.
void CentreASingleLine(ostov::Label& body) {
  if (body.Align != ostov::TextAlign::Left || body.Text().find('\n') != std::string::npos) return;
  const float width = BodyWidth(body);
  if (width > 0 && body.PreferredSize(0).x <= width) body.Align = ostov::TextAlign::Center;
}

std::shared_ptr<const ostov::Template> LoadWindowTemplate(ostov::Content& content, const std::string& resource) {
  try {
    if (!content.GetResources().Exists(resource, "template")) return nullptr;
    return content.LoadTemplate(resource);
  } catch (const std::exception& e) {
    ostov::Log::Error("The window \"{}\" cannot be made: {}", resource, e.what());
    return nullptr;
  }
}
}  // namespace

// One line of notice does not float in the middle of a frame made for a page: the frame never
// grows, and a long body shrinks its text to fit instead.
void SniperWindwosMessage::FitFrameToBody(ostov::Label& body, float least) {
  constexpr float kBreathing = 48;  // reference units about the text
  ostov::Object* frame = body.GetObject().Parent();
  auto* frameRect = frame != nullptr ? frame->GetComponent<ostov::UiRect>() : nullptr;
  auto* bodyRect = body.GetObject().GetComponent<ostov::UiRect>();
  const float width = BodyWidth(body);
  if (frameRect == nullptr || bodyRect == nullptr || body.Text().empty() || width <= 0) return;
  const ostov::Vec4 margins = bodyRect->Margins();  // left, top, right, bottom
  const float needed = body.PreferredSize(width).y + margins.y + margins.w + kBreathing;
  frameRect->Size.y = std::clamp(needed, std::min(least, frameRect->Size.y), frameRect->Size.y);
}

ostov::Object* SniperWindwosMessage::Show(const Window& window, const Instanciate& instanciate) {
  if (!instanciate) return nullptr;
  const auto shape = LoadWindowTemplate(*instanciate.Content, window.Resource);
  if (!shape) return nullptr;
  ostov::Object* made = instanciate.Make(*shape);
  if (made == nullptr) return nullptr;
  auto* message = made->GetComponentInChildren<Message>(true);
  if (message == nullptr) return made;
  SetText(message->Capiton, window.Caption);
  SetText(message->Content, window.Content);
  if (window.OkText) SetText(message->OkButton, *window.OkText);
  if (window.CancelText) SetText(message->CancelButton, *window.CancelText);
  if (window.FontSize)
    if (auto* body = message->Content.Get()) body->FontSize = static_cast<float>(*window.FontSize);
  if (auto* body = message->Content.Get()) {
    FitFrameToMeasure(*body, message->Capiton.Get());
    FitFrameToBody(*body, kLeastWindowHeight);
    CentreASingleLine(*body);
  }
  message->ActionOk = window.Ok;
  message->ActionCancel = window.Cancel;
  return made;
}

void SniperWindwosMessage::ShowYesCancel(const std::string& header, const std::string& content,
                                         std::function<void()> yes, std::function<void()> cancel,
                                         const Instanciate& instanciate, const std::string& resource, int fontSize) {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  Show({resource, header, content, texts.String4(), texts.String5(), fontSize, std::move(yes), std::move(cancel)},
       instanciate);
}

void SniperWindwosMessage::ShowОк(const std::string& header, const std::string& content, std::function<void()> ok,
                                  const Instanciate& instanciate) {
  Show({"Messages/MessageOk", header, content, std::nullopt, std::nullopt, std::nullopt, std::move(ok), nullptr},
       instanciate);
}

void SniperWindwosMessage::ShowBigОк(const std::string& header, const std::string& content, std::function<void()> ok,
                                     const Instanciate& instanciate, int fontSize) {
  Show({"Messages/MessageInfo", header, content, std::nullopt, std::nullopt, fontSize, std::move(ok), nullptr},
       instanciate);
}

ostov::Object* SniperWindwosMessage::ShowInfo(const std::string& header, const std::string& content,
                                              const std::string& okText, const Instanciate& instanciate) {
  return Show({"Messages/MessageInfo", header, content, okText, std::nullopt, std::nullopt, nullptr, nullptr},
              instanciate);
}

SniperWindwosMessage::Instanciate SniperWindwosMessage::InSceneOf(const ostov::Component& owner) {
  ostov::Content* content = ostov::Content::For(owner.GetWorld());
  if (content == nullptr) return {};
  return {
      content,
      [content, owner = ostov::Handle<const ostov::Component>(&owner)](const ostov::Template& shape) -> ostov::Object* {
        return owner ? &content->Instantiate(shape) : nullptr;
      }};
}

}  // namespace talvorek

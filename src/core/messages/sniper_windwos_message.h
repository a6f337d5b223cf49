#pragma once
// Opens the common message windows: a question with yes and cancel, a notice with OK, and a
// large notice. A window is made from its template by the caller's `instanciate`, filled in,
// and its buttons given the actions; nothing opens when the template or `instanciate` is
// missing.

#include <functional>
#include <optional>
#include <string>

namespace ostov {
class Component;
class Content;
class Label;
class Object;
struct Template;
}  // namespace ostov

namespace talvorek {

class SniperWindwosMessage {
 public:
  // Makes a window from its template in the world whose content it names; returns the window,
  // or null. Empty when there is no world to make it in.
  struct Instanciate {
    ostov::Content* Content = nullptr;
    std::function<ostov::Object*(const ostov::Template&)> Make;
    explicit operator bool() const { return Content != nullptr && Make != nullptr; }
  };

  // `resource` is "Messages/Message" or "Messages/MessageBig".
  static void ShowYesCancel(const std::string& header, const std::string& content, std::function<void()> yes,
                            std::function<void()> cancel, const Instanciate& instanciate, const std::string& resource,
                            int fontSize);
  // The OK button keeps the template's text.
  static void ShowОк(const std::string& header, const std::string& content, std::function<void()> ok,
                     const Instanciate& instanciate);
  static void ShowBigОк(const std::string& header, const std::string& content, std::function<void()> ok,
                        const Instanciate& instanciate, int fontSize);

  // What every window of the family is filled with; unset texts keep the template's own.
  struct Window {
    std::string Resource;
    std::string Caption;
    std::string Content;
    std::optional<std::string> OkText;
    std::optional<std::string> CancelText;
    std::optional<int> FontSize;  // of the body, reference units
    std::function<void()> Ok;
    std::function<void()> Cancel;
  };
  // The window made, or null.
  static ostov::Object* Show(const Window& window, const Instanciate& instanciate);
  // A notice from "Messages/MessageInfo" whose OK button says `okText` and only closes it.
  static ostov::Object* ShowInfo(const std::string& header, const std::string& content, const std::string& okText,
                                 const Instanciate& instanciate);

  // Makes the frame that holds `body` (its parent) shorter when the body's text needs less than
  // it, keeping its width, but never shorter than `least` reference units; it never grows it.
  static void FitFrameToBody(ostov::Label& body, float least);
  static constexpr float kLeastWindowHeight = 300;  // reference units, the shortest message window

  // An `instanciate` that makes the window a new object of the active scene of `owner`'s
  // world, as long as `owner` exists.
  static Instanciate InSceneOf(const ostov::Component& owner);
};

}  // namespace talvorek

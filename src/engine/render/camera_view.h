#pragma once
// What a camera is to the renderer: where it looks from, how it projects, what it draws
// (layers), where to (screen or render target, and which part) and in which order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/rect.h"

namespace ostov {

class ImageEffect;
class RenderTarget;

enum class ClearMode {
  Sky,         // colour and depth, then the sky where nothing was drawn
  SolidColor,  // colour and depth, to `background`
  DepthOnly,   // keeps the picture below (a reticle or weapon drawn over a view)
  Nothing,
};

struct CameraView {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // vertical, degrees, 0.1..179
  float nearClip = 0.1F;   // metres
  float farClip = 4000;    // metres
  // A projection set directly replaces the one from the field of view; its depth terms are
  // rebuilt from nearClip and farClip (the renderer draws in depth slices).
  std::optional<Mat4> projection;

  float depth = 0;                  // cameras draw in rising order of depth
  std::uint32_t cullingMask = ~0U;  // bit n: draws objects on layer n
  ClearMode clear = ClearMode::Sky;
  Color background = Color::Black();
  // The part of the target drawn to, 0..1, measured from the bottom-left corner.
  Rect viewport{0, 0, 1, 1};
  const RenderTarget* target = nullptr;  // null: the screen
  bool shadows = true;                   // receives sun shadows (when the quality has them)
  bool enabled = true;
  const void* source = nullptr;  // what made it (a camera), matched by items meant for one view
  std::string name;              // the camera's object, for profiles
  // Full-screen effects, applied in order to what this camera drew.
  std::vector<std::shared_ptr<ImageEffect>> effects;

  // An eyepiece's round field, about the viewport's centre, its radius in half heights of the
  // viewport; 0: the whole viewport. Only the field is drawn: a camera that clears paints the
  // rest black (the tube), and nothing outside the field is shaded. With effects, which may read
  // the whole picture, all of it is drawn and the tube is blacked out over what they made.
  float aperture = 0;

  // What it draws stays put in its own view (a reticle worked out in the camera's angles): it is
  // drawn once into a picture of its own, laid over the view every frame, and drawn again only
  // when its projection, viewport or what it draws changes. Taken only by a camera that keeps
  // the picture below (DepthOnly or Nothing) and has no effects; it leaves no depth behind.
  bool stillPicture = false;

  // Above 1, a close-up: a camera that keeps the picture below (DepthOnly or Nothing) and has
  // no effects draws its few near things (a bullet followed in flight) multisampled, this many
  // samples a pixel, into a picture of their own just the size of their outline on the screen,
  // laid over the view with their edges smoothed. It costs only the pixels they cover and, as
  // a still picture, leaves no depth behind.
  int samples = 1;

  // Depth is split here (metres): far things are drawn first with their own depth range,
  // then near things. Keeps surfaces centimetres apart from fighting at a kilometre and more.
  // 0 draws in one range.
  float depthSplit = 300;

  // A replacement mode (a thermal camera): with a shader named here, every item is drawn with
  // it instead of its own, the item's material still giving the properties. The value of the
  // material's tag `replacementTag` picks the variant: keyword TAG_<value in capitals>
  // (TAG_HOT for "Hot"), or TAG_NONE when the material has no such tag; a material that cuts
  // its outline (ALPHA_TEST) keeps that keyword.
  std::string replacementShader;
  std::string replacementTag;
  // Only materials that carry the tag are replaced; the rest draw with their own program, in
  // its variant REPLACED where the program has one, which writes what the mode reads (a
  // thermal picture: bodies from the replacement, the landscape from each material's own heat).
  // Such a view is cleared with alpha 0, and what is drawn as heat leaves the alpha alone: 0
  // marks heat, and only a program that knows no heat writes an alpha of its own.
  bool replaceTaggedOnly = false;
  // Haze on or off for this camera alone; none: the scene's own setting.
  std::optional<bool> fog;
  // The richer lighting (softer shadow edges, highlights on smooth things) for this camera
  // alone; none: as the quality level says.
  std::optional<bool> richLighting;
  // The sky leaves the alpha of the picture at 0 and everything drawn over it writes its own:
  // an effect that needs to know where the open sky shows reads it from there. A view that
  // clears to the sky only.
  bool markSky = false;
  // The eye studies what this view shows (a sight held to it), where elsewhere it passes over:
  // things that offer a finer detail for such views (the ground) draw it here.
  bool closeLook = false;
  // Multiplies the quality's detail scale for the trees of detail (the ground) in this view
  // alone: above 1 their coarser levels take over sooner (a narrow view that frames one thing
  // and not the land round it).
  float groundDetailScale = 1;

  Mat4 View() const;
  // The projection for a viewport of this aspect (width / height), with depth from `near` to `far`.
  Mat4 Projection(float aspect, float near, float far) const;
  Mat4 Projection(float aspect) const { return Projection(aspect, nearClip, farClip); }
  // How many times larger things look than at `referenceFieldOfView` (vertical degrees).
  float Magnification(float aspect, float referenceFieldOfView = 60) const;
};

}  // namespace ostov

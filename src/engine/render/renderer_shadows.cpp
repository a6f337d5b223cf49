// The sun's shadow map: one orthographic view along the sunlight, fitted to the part of the
// camera's view that gets shadows.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/camera_view.h"
#include "engine/render/frustum.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace ostov {

namespace {

// Casters this far behind the shadowed volume, towards the sun, still throw shadows into it.
constexpr float kCasterReach = 600;
// Pixels across, as the eye sees it, below which a caster's shadow is too small to be made out.
constexpr float kCasterMinPixels = 4;

// Rounds a size up to a step of 1/8 of its power of two, so that the map's size changes in
// steps as the view turns, not every frame (a steadily changing size makes edges crawl).
float Steady(float size) {
  const float power = std::exp2(std::ceil(std::log2(std::max(size, 1e-3F))));
  const float step = power / 8;
  return std::ceil(size / step) * step;
}

}  // namespace

bool Renderer::RenderShadowMap(const RenderScene& scene, const CameraView& camera, float aspect, float magnification,
                               int viewportHeight) {
  const int size = std::clamp(_quality.shadowMapSize, 256, _device.MaxTextureSize());
  if (_shadowMap == nullptr || _shadowMap->Width() != size) {
    _shadowMap = std::make_unique<RenderTarget>(
        size, size, RenderTargetOptions{.color = false, .depth = true, .depthTexture = true});
    if (!_shadowMap->Complete()) {
      _shadowMap.reset();
      return false;
    }
  }

  // Through a scope the shadowed stretch reaches as much further as things look nearer.
  const float near = std::max(camera.nearClip, 1e-3F);
  const float reach = std::min(camera.farClip, _quality.shadowDistance * std::max(magnification, 1.0F));
  if (reach <= near) return false;
  const Mat4 projection = camera.Projection(aspect, near, reach);
  const auto corners = FrustumCorners(projection * camera.View());

  const Vec3 travel = glm::normalize(scene.sun.direction);
  const Vec3 up = std::abs(travel.y) > 0.99F ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 lightView = glm::lookAtLH(Vec3(0), travel, up);
  Bounds box;
  for (const auto& c : corners) box.Add(Vec3(lightView * Vec4(c, 1)));

  const Vec2 extent = Vec2(Steady(box.max.x - box.min.x), Steady(box.max.y - box.min.y));
  const Vec2 texel = extent / float(size);
  // The window moves in whole texels, so still shadows stay still while the camera moves.
  const Vec2 center = glm::floor(Vec2(box.Center()) / texel) * texel;
  const Vec2 lo = center - extent * 0.5F;
  const Vec2 hi = center + extent * 0.5F;
  const float zNear = box.min.z - kCasterReach;
  const float zFar = box.max.z;
  const Mat4 lightProjection = glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, zNear, zFar);
  const Mat4 lightViewProjection = lightProjection * lightView;

  const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5F)) * glm::scale(Mat4(1), Vec3(0.5F));
  _shadowMatrix = toTexture * lightViewProjection;
  const float worldTexel = std::max(texel.x, texel.y);
  _shadowTexel = 1.0F / float(size);
  _shadowNormalOffset = worldTexel * 1.2F;
  _shadowDepthBias = worldTexel * 0.5F / (zFar - zNear);
  _casterMinSize = worldTexel * 2;
  _casterMinAngle = kCasterMinPixels / std::max(projection[1][1] * float(viewportHeight) * 0.5F, 1e-3F);

  Pass pass;
  pass.view = lightView;
  pass.projection = lightProjection;
  pass.viewProjection = lightViewProjection;
  pass.cameraPosition = camera.position;  // detail is chosen as the camera sees it
  pass.magnification = magnification;
  pass.closeLook = camera.closeLook;
  pass.groundDetailScale = camera.groundDetailScale;
  pass.mask = camera.cullingMask;
  pass.frustum = Frustum(lightViewProjection);
  pass.casterPass = true;
  // The shadows are read wherever the map reaches, so the whole view receives them, not only
  // the stretch the map was fitted to; a few texels more for the filter and the normal offset.
  pass.receivers = Frustum(camera.Projection(aspect, near, std::max(camera.farClip, near * 1.001F)) * camera.View());
  pass.casterSweep = travel * kCasterReach;
  pass.receiverMargin = worldTexel * 4;

  _device.BindTarget(*_shadowMap);
  _device.Clear(std::nullopt, true);
  UploadFrame(scene, pass);
  // The map is being written: keep it off the unit that shaders read it from.
  glActiveTexture(GL_TEXTURE0 + 15);
  glBindTexture(GL_TEXTURE_2D, _noShadow->DepthTexture()->Name());
  Collect(scene, pass, true, _entries);
  std::sort(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material != b.material) return a.material < b.material;
    return a.item->mesh < b.item->mesh;
  });
  DrawEntries(scene, pass, _entries, true, true);
  return true;
}

}  // namespace ostov

#include "engine/world/forest_shaders.h"

#include "engine/render/shader_library.h"

namespace ostov {

namespace {

// The inputs of every instanced mesh; the picture stands in the x-y plane, its foot at the origin.
const char* const kFarTreeVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 6) in vec4 a_row0;
layout(location = 7) in vec4 a_row1;
layout(location = 8) in vec4 a_row2;
layout(location = 9) in vec4 a_tint;
uniform float Sway;  // metres the top leans per m/s of wind
out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;  // the sunlight and skylight on the picture, dimmed by the air between
out vec3 v_hazeAdd;
#ifdef REPLACED
out vec3 v_hazeKeep;
out vec2 v_sun;  // x how squarely the sun falls on it, y its normal's height
#endif

void main() {
  vec4 world;
  vec3 n;
  FacingPicture(vec4(a_position, 1.0), a_normal, a_row0, a_row1, a_row2, world, n);
  n = normalize(n);
  // The top leans with the wind, as the near trees' boughs do.
  world.xz += WindSway(world.xyz, Sway, a_color.a);
  v_color = vec4(a_color.rgb, 1.0) * a_tint;
  v_uv = a_uv;
  // Needles let light through: the side away from the sun is not black.
  float ndl = dot(n, u_sunDirection.xyz) * 0.6 + 0.4;
  vec3 light = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5) + u_sunColor.rgb * max(ndl, 0.0);
  // Far off, lit tips and shaded depths merge into one darker tone, as on the lit meshes.
  light *= mix(1.0, 0.5, smoothstep(150.0, 900.0, length(world.xyz - u_cameraPosition.xyz)));
  vec3 keep;
  Haze(world.xyz, v_hazeAdd, keep);
  v_light = light * keep;
#ifdef REPLACED
  v_hazeKeep = keep;
  v_sun = vec2(max(ndl, 0.0), n.y);
#endif
  gl_Position = u_viewProjection * world;
}
)";

const char* const kFarTreeFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in vec3 v_hazeAdd;
#ifdef REPLACED
in vec3 v_hazeKeep;
in vec2 v_sun;
#endif
uniform vec4 BaseColor;     // display colour
uniform sampler2D BaseMap;
uniform sampler2D SnowMap;  // r: where on the picture snow lies, 0..1 (SNOW)
uniform float AlphaCutoff;
uniform float Snow;         // 0..1 snow lying on the boughs (SNOW)
uniform float Heat;         // 0..1, what a heat sensor reads of it in the night air (REPLACED)
out vec4 o_color;

void main() {
  vec4 painted = texture(BaseMap, v_uv);
  vec4 base = BaseColor * painted * v_color;
  if (base.a < AlphaCutoff) discard;
#ifdef REPLACED
  // The picture's tones are the needles' colour, not damp and dry: it reads as warm as the
  // meshes of the nearer trees, which have no picture, so that a tree keeps its heat as it
  // changes level. Needles stay near the air's warmth in the sun: they breathe it away.
  float own = Heat * 1.05;
  o_color = vec4(vec3(SurfaceHeat(own, base.rgb, v_sun.x * 0.4, v_sun.y, v_hazeKeep)), 0.0);
#else
  vec3 albedo = ToLinear(base.rgb);
#ifdef SNOW
  albedo = mix(albedo, vec3(0.72, 0.76, 0.84), Snow * 0.85 * texture(SnowMap, v_uv).r);
#endif
  o_color = vec4(ToneCurve(albedo * v_light + v_hazeAdd), base.a);
#endif
}
)";

}  // namespace

void AddForestShaders(ShaderLibrary& library) { library.Add("world/far_trees", kFarTreeVertex, kFarTreeFragment); }

}  // namespace ostov

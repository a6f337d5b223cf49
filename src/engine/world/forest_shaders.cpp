/*
 * GLSL for trees drawn as single upright pictures, handed to the shader library as one vertex and
 * one fragment text. The vertex stage takes only position and size from the instance's rows, since
 * it turns the picture itself, and works out light and haze per corner; the fragment stage weights
 * that light by the normal map, adds snow and then the haze. SHADOW_CASTER, REPLACED and SHADED
 * switch both stages together, so a varying under one of them must stand under the same name and
 * switch in each. In the shadow pass the light varyings are left unwritten, and the fragment stage
 * finishes before it would read them.
 */
#include "engine/world/forest_shaders.h"

#include "engine/render/builtin_shaders.h"
#include "engine/render/shader_library.h"

namespace ostov {

namespace {

// A far tree is a copy of one picture; it stands in the x-y plane, its foot at the origin.
const char* const kFarTreeVertex = R"(
uniform float Sway;  // metres the top leans per m/s of wind
out vec2 v_uv;
out vec4 v_color;
// The light on the picture, the air between already taken off, as the normal in its map (x
// across, y up, z toward the eye) turns it: the skylight at a level normal and how it grows
// upward, the sunlight, and the sun's way in the picture's own axes, weighted as needles pass
// light (so that the sun's side is lit, the other not black).
out vec3 v_sky;
out vec3 v_skyUp;
out vec3 v_sunLight;
out vec3 v_sunAxes;
out vec3 v_hazeAdd;
#ifdef REPLACED
out vec3 v_hazeKeep;
#endif
#ifdef SHADED
out vec3 v_shadowAt;  // where the sun's map is read: in front of the crown, past its own shadow
#endif

void main() {
  vec3 origin = vec3(a_row0.w, a_row1.w, a_row2.w);
#ifdef SHADOW_CASTER
  // Into the sun's map the picture turns to the sun, and throws the crown's outline; the sun
  // straight overhead sees it edge on whichever way it turns.
  vec3 toEye = vec3(u_sunDirection.x, 0.0, u_sunDirection.z);
#else
  vec3 toEye = u_cameraPosition.xyz - origin;
  toEye.y = 0.0;
#endif
  toEye = dot(toEye, toEye) > 1e-6 ? normalize(toEye) : vec3(0.0, 0.0, -1.0);
  vec3 across = vec3(-toEye.z, 0.0, toEye.x);
  float wide = length(vec3(a_row0.x, a_row1.x, a_row2.x));
  float tall = length(vec3(a_row0.y, a_row1.y, a_row2.y));
  vec4 world = vec4(origin + across * (a_position.x * wide) + vec3(0.0, a_position.y * tall, 0.0), 1.0);
  // The top leans with the wind, as the near trees' boughs do.
  world.xz += WindSway(world.xyz, Sway, a_color.a);
  v_color = vec4(a_color.rgb, 1.0) * a_tint;
  v_uv = a_uv;
#ifndef SHADOW_CASTER
  // Far off, lit tips and shaded depths merge into one darker tone, as on the lit meshes: by
  // how far it looks, so that a scope shows the crowns it brings near as they are.
  float apparent = length(world.xyz - u_cameraPosition.xyz) / max(u_cameraPosition.w, 1.0);
  float dim = mix(1.0, 0.5, smoothstep(150.0, 900.0, apparent));
  vec3 keep;
  Haze(world.xyz, v_hazeAdd, keep);
  vec3 kept = keep * dim;
  v_sky = (u_ambientGround.rgb + u_ambientSky.rgb) * 0.5 * kept;
  v_skyUp = (u_ambientSky.rgb - u_ambientGround.rgb) * 0.5 * kept;
  v_sunLight = u_sunColor.rgb * kept;
  v_sunAxes = 0.6 * vec3(dot(across, u_sunDirection.xyz), u_sunDirection.y, dot(toEye, u_sunDirection.xyz));
#ifdef REPLACED
  v_hazeKeep = keep;
#endif
#ifdef SHADED
  // The picture stands in the crown's middle, where the outline it throws would darken its far
  // half as no round crown is darkened.
  v_shadowAt = world.xyz + u_sunDirection.xyz * (0.35 * wide);
#endif
#endif
  gl_Position = u_viewProjection * world;
}
)";

// The alpha test comes before the SHADOW_CASTER branch so that a shadow is cut to the same outline
// as the picture. The light arriving here has already lost its share to haze, so only v_hazeAdd
// remains to be added, before the tone curve. With unit vectors v_sunAxes is 0.6 long: needles
// facing the sun get 0.6 + 0.4 = 1, side on 0.4, and turned away -0.2, cut to 0. Snow gets 0.9 +
// 0.1 = 1, 0.1 and 0. Full snow still lets 15% of the needles' colour through. A magnification of
// 4 gives a mipmap bias of -0.8.
const char* const kFarTreeFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_sky;
in vec3 v_skyUp;
in vec3 v_sunLight;
in vec3 v_sunAxes;
in vec3 v_hazeAdd;
#ifdef REPLACED
in vec3 v_hazeKeep;
#endif
#ifdef SHADED
in vec3 v_shadowAt;
#endif
uniform vec4 BaseColor;       // display colour
uniform sampler2D BaseMap;
uniform sampler2D NormalMap;  // the crown's normals: x across the picture, y up, z toward the eye; a where snow lies
uniform float AlphaCutoff;
uniform float Snow;           // 0..1 snow lying on the boughs
uniform float Heat;           // 0..1, what a heat sensor reads of it in the night air (REPLACED)
out vec4 o_color;

void main() {
  // Through an optic the view holds still, so a finer level of the picture than the footprint
  // asks for shows the tiers' lit tips and dark clefts without shimmer: a picture a hundred
  // pixels tall would otherwise be read from a level of a quarter of its texels.
  float bias = -clamp(log2(max(u_cameraPosition.w, 1.0)) * 0.4, 0.0, 1.0);
  vec4 painted = texture(BaseMap, v_uv, bias);
  vec4 base = BaseColor * painted * v_color;
  if (base.a < AlphaCutoff) discard;
#ifdef SHADOW_CASTER
  o_color = vec4(1.0);
#else
  vec4 shape = texture(NormalMap, v_uv);
  vec3 n = shape.xyz * 2.0 - 1.0;
  float ndl = max(dot(n, v_sunAxes) + 0.4, 0.0);
#ifdef REPLACED
  // The picture's tones are the needles' colour, not damp and dry: it reads as warm as the
  // meshes of the nearer trees, which have no picture, so that a tree keeps its heat as it
  // changes level. Needles stay near the air's warmth in the sun: they breathe it away.
  float own = Heat * 1.05;
  o_color = vec4(vec3(SurfaceHeat(own, base.rgb, ndl * 0.4, n.y, v_hazeKeep)), 0.0);
#else
  vec3 albedo = ToLinear(base.rgb);
  // Snow lies in cushions on the boughs, where the mesh this picture shows has it; their crowns
  // face the sky, and snow, unlike needles, lets no sunlight through to its shaded side.
  vec3 snowNormal = normalize(n + vec3(0.0, 0.8, 0.0));
  float snowSun = max(dot(snowNormal, v_sunAxes) * 1.5 + 0.1, 0.0);
#ifdef SHADED
  // In the shade of what stands between it and the sun, as the meshes are.
  float shadow = SunShadow(v_shadowAt, vec3(0.0));
  ndl *= shadow;
  snowSun *= shadow;
#endif
  vec3 needles = albedo * (v_sky + v_skyUp * n.y + v_sunLight * ndl);
  vec3 snow = vec3(0.72, 0.76, 0.84) * (v_sky + v_skyUp * snowNormal.y + v_sunLight * snowSun);
  o_color = vec4(ToneCurve(mix(needles, snow, Snow * 0.85 * shape.a) + v_hazeAdd), base.a);
#endif
#endif
}
)";

}  // namespace

void AddForestShaders(ShaderLibrary& library) {
  // The vertex text reads a_position, a_row0 and the other mesh inputs without declaring them, so
  // the source from MeshInputsSource has to come in front of it. The fragment text goes in as it
  // stands. Uniforms such as Sway, AlphaCutoff and Snow are matched by name, so renaming one here
  // means renaming it wherever it is set.
  library.Add("world/far_trees", MeshInputsSource() + kFarTreeVertex, kFarTreeFragment);
}

}  // namespace ostov

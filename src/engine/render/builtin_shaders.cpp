/*
 * Holds the GLSL text of the built-in programs and hands it to a ShaderLibrary. The mesh vertex
 * stage places each vertex and works out its haze; the fragment stages colour it, blend in that
 * haze and end in display colours, or in heat values with REPLACED. Features are chosen by
 * preprocessor names, so one text serves many variants. The stages use the Frame block and helpers
 * such as Haze() and ToneCurve() without declaring them, so the text of FramePreludeSource() has
 * to stand ahead of them in a finished program.
 */
#include "engine/render/builtin_shaders.h"

#include "engine/render/shader_library.h"

namespace ostov {

namespace {

// Kept in step with FrameUniforms in renderer.cpp (std140: every member a vec4 or mat4).
const char* const kFrame = R"(
layout(std140) uniform Frame {
  mat4 u_viewProjection;
  mat4 u_inverseViewProjection;
  mat4 u_shadowMatrix;
  vec4 u_cameraPosition;  // xyz metres; w magnification (1 at the reference field of view)
  vec4 u_sunDirection;    // xyz towards the sun; w shadow strength 0..1
  vec4 u_sunColor;        // linear, times intensity
  vec4 u_ambientSky;      // linear light from above
  vec4 u_ambientGround;   // linear light from below
  vec4 u_fogColor;        // linear; w density per metre at the eye's height
  vec4 u_hazeColor;       // linear colour of haze towards the sun; w how tightly it gathers there
  vec4 u_fogShape;        // x height falloff per metre, y base height, z most opacity, w exposure
  vec4 u_wind;            // xy wind along x and z (m/s); z seconds; w 1 for the richer lighting (RICH_LIGHTING)
  vec4 u_shadowParams;    // x texel size, y normal offset (m), z depth bias, w 1 when shadows are on
  vec4 u_skyZenith;       // linear
  vec4 u_skyHorizon;      // linear
  vec4 u_sunDisc;         // x cosine of the disc's radius, y glow strength, z glow tightness, w wetness 0..1
};

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

// A filmic curve: highlights roll off instead of clipping, shadows keep some toe.
vec3 ToneCurve(vec3 x) {
  x *= u_fogShape.w;
  vec3 c = (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14);
  return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2));
}

// A level 0..1 in two bytes of a colour target: the high byte in r, the low in g.
vec4 PackLevel(float v) {
  float scaled = clamp(v, 0.0, 1.0) * 255.0;
  return vec4(floor(scaled) / 255.0, fract(scaled), 0.0, 1.0);
}
float UnpackLevel(vec4 c) { return c.r + c.g / 255.0; }

vec3 FogColorToward(vec3 direction) {
  float s = max(dot(direction, u_sunDirection.xyz), 0.0);
  return mix(u_fogColor.rgb, u_hazeColor.rgb, pow(s, u_hazeColor.w));
}

// The air between the eye and `world`: `add` is the light it scatters in, `keep` the share of
// the surface's own light that comes through, per channel. Exponential height fog integrated
// along the ray. Blue is scattered most, so the air's own light turns distant land blue before
// it turns pale; what comes through of the land is dimmed nearly alike in every colour, or a
// snowfield seen through thick weather would turn pink where the air should leave it grey. It
// changes slowly over a surface, so meshes work it out at their corners.
void Haze(vec3 world, out vec3 add, out vec3 keep) {
  vec3 d = world - u_cameraPosition.xyz;
  float distance = length(d);
  float k = u_fogShape.x;
  float dy = d.y;
  float spread = abs(k * dy) > 1e-4 ? (1.0 - exp(-k * dy)) / (k * dy) : 1.0;
  float optical = u_fogColor.w * distance * spread;
  vec3 least = vec3(1.0 - u_fogShape.z);
  keep = max(exp(-optical * vec3(0.92, 0.95, 1.0)), least);
  add = FogColorToward(d / max(distance, 1e-4)) * (1.0 - max(exp(-optical * vec3(0.8, 0.95, 1.2)), least));
}

// An upright picture in the x-y plane (`local`, `normal` its own), standing at the instance's
// origin with its width and height, turned about its foot to face the eye; its normal keeps its
// lean toward the eye.
void FacingPicture(vec4 local, vec3 normal, vec4 row0, vec4 row1, vec4 row2, out vec4 world, out vec3 worldNormal) {
  vec3 origin = vec3(row0.w, row1.w, row2.w);
  vec3 toEye = u_cameraPosition.xyz - origin;
  toEye.y = 0.0;
  toEye = dot(toEye, toEye) > 1e-6 ? normalize(toEye) : vec3(0.0, 0.0, -1.0);
  vec3 across = vec3(-toEye.z, 0.0, toEye.x);
  float wide = length(vec3(row0.x, row1.x, row2.x));
  float tall = length(vec3(row0.y, row1.y, row2.y));
  world = vec4(origin + across * (local.x * wide) + vec3(0.0, local.y * tall, 0.0), 1.0);
  worldNormal = toEye * length(normal.xz) + vec3(0.0, normal.y, 0.0);
}

// How far the wind moves a point at `world` that is `free` (0 rigid .. 1 free) to sway by
// `sway` metres per m/s: the lean follows the wind, and a slow flutter on top varies from place
// to place. No wind, no motion.
vec2 WindSway(vec3 world, float sway, float free) {
  float phase = dot(world.xz, vec2(0.37, 0.23)) + u_wind.z * (1.1 + 0.15 * length(u_wind.xy));
  float flutter = 0.7 + 0.3 * sin(phase) * sin(phase * 0.37 + 1.7);
  return u_wind.xy * (sway * free * flutter);
}

#ifdef FRAGMENT_STAGE
uniform sampler2DShadow u_shadowMap;

// How much sunlight reaches a surface at `world` with normal `n`, 0..1: one tap of the map,
// or four with the richer lighting, but for fine strands (HARD_SHADOW), where a shadow's soft
// edge is finer than a blade and cannot be seen. The richer lighting is a variant of its own, not
// a branch on a uniform: a software rasteriser works out both sides of a branch for every pixel.
float SunShadow(vec3 world, vec3 n) {
  if (u_shadowParams.w < 0.5) return 1.0;
  vec3 c = (u_shadowMatrix * vec4(world + n * u_shadowParams.y, 1.0)).xyz;
  if (c.x <= 0.0 || c.y <= 0.0 || c.x >= 1.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  c.z -= u_shadowParams.z;
#if defined(RICH_LIGHTING) && !defined(HARD_SHADOW)
  float t = 0.5 * u_shadowParams.x;
  float lit = 0.25 * (texture(u_shadowMap, c + vec3(-t, -t, 0.0)) + texture(u_shadowMap, c + vec3(t, -t, 0.0)) +
                      texture(u_shadowMap, c + vec3(-t, t, 0.0)) + texture(u_shadowMap, c + vec3(t, t, 0.0)));
#else
  float lit = texture(u_shadowMap, c);
#endif
  return mix(1.0, lit, u_sunDirection.w);
}

// What a heat sensor reads of a surface (the REPLACED variants). `heat` is its own, on the
// sensor's scale: 0 the clear sky, about 0.15 ground and walls in the night air, 1 a man. What
// faces the open sky (`up`, the normal's y) loses a little of it to the cold above; the sun
// warms what it shines on, dark things more than pale ones (`colour` is the surface's display
// colour, `sunlit` 0..1 how squarely the sun falls on it); the air between fades it toward the
// air's own heat, less than it fades light.
float SurfaceHeat(float heat, vec3 colour, float sunlit, float up, vec3 keep) {
  const vec3 kLuma = vec3(0.299, 0.587, 0.114);
  float absorbed = 1.0 - 0.8 * dot(colour, kLuma);
  float sun = clamp(dot(u_sunColor.rgb, kLuma) / 3.0, 0.0, 1.0);
  float h = heat - 0.03 * max(up, 0.0) + 0.25 * absorbed * sun * sunlit;
  return mix(0.1, h, sqrt(dot(keep, vec3(1.0 / 3.0))));
}
#endif
)";

// Meshes: rigid, skinned (SKINNED), instanced (INSTANCED), swaying in the wind (WIND); instanced
// pictures that turn to the eye (BILLBOARD); instances that sink away toward their range (FADE_FAR);
// foliage whose foot is lit as the ground (ROOTED); pictures of fine strands whose cover holds in
// their smaller mipmaps (KEEP_COVER); pictures with finer detail laid over them (NEEDLE_GRAIN);
// foliage that never carries snow (NO_SNOW); surfaces that are never metal, glossy or wet-filmed
// (MATTE). The last two only leave out work: a software rasteriser shades both sides of a branch
// on a uniform for every pixel.
const char* const kMeshVertex = R"(
uniform mat4 u_model;
#ifdef SKINNED
uniform vec4 u_bones[180];  // 60 bones, three matrix rows each
#endif
uniform float Sway;  // metres a free vertex leans per m/s of wind
uniform float FadeRange;  // metres (distance / magnification) where plants have sunk away (FADE_FAR)
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_hazeAdd;
out vec3 v_hazeKeep;

void main() {
  vec4 local = vec4(a_position, 1.0);
  vec3 normal = a_normal;
#ifdef SKINNED
  vec3 p = vec3(0.0);
  vec3 n = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    float w = a_weights[i];
    if (w <= 0.0) continue;
    int b = int(a_bones[i]) * 3;
    vec4 r0 = u_bones[b];
    vec4 r1 = u_bones[b + 1];
    vec4 r2 = u_bones[b + 2];
    p += w * vec3(dot(r0, local), dot(r1, local), dot(r2, local));
    n += w * vec3(dot(r0.xyz, normal), dot(r1.xyz, normal), dot(r2.xyz, normal));
  }
  local = vec4(p, 1.0);
  normal = n;
#endif
#if defined(INSTANCED) && defined(BILLBOARD)
  vec4 world;
  vec3 worldNormal;
  FacingPicture(local, normal, a_row0, a_row1, a_row2, world, worldNormal);
#elif defined(INSTANCED)
  vec4 world = vec4(dot(a_row0, local), dot(a_row1, local), dot(a_row2, local), 1.0);
  vec3 worldNormal = vec3(dot(a_row0.xyz, normal), dot(a_row1.xyz, normal), dot(a_row2.xyz, normal));
#else
  vec4 world = u_model * local;
  vec3 worldNormal = mat3(u_model) * normal;
#endif
#if defined(INSTANCED) && defined(FADE_FAR)
  // Plants toward the end of their range shrink into the ground instead of stopping at a line,
  // each at a distance of its own, so that they thin out over the last third of the range and
  // no rank of shrunken ones marks where they end.
  vec3 foot = vec3(a_row0.w, a_row1.w, a_row2.w);
  float away = distance(foot, u_cameraPosition.xyz) / max(u_cameraPosition.w, 1.0);
  float end = FadeRange * (0.7 + 0.3 * fract(sin(dot(foot.xz, vec2(12.9898, 78.233))) * 43758.5453));
  world.xyz = foot + (world.xyz - foot) * (1.0 - smoothstep(end - FadeRange * 0.25, end, away));
#endif
  v_color = a_color;
#ifdef WIND
  world.xz += WindSway(world.xyz, Sway, a_color.a);
  v_color.a = 1.0;
#endif
#ifdef INSTANCED
  v_color *= a_tint;
#endif
  v_world = world.xyz;
  v_normal = worldNormal;
  v_uv = a_uv;
#ifndef SHADOW_CASTER
  Haze(world.xyz, v_hazeAdd, v_hazeKeep);
#endif
  gl_Position = u_viewProjection * world;
}
)";

// The alpha test comes before the SHADOW_CASTER exit, so cut-out leaves cast cut-out shadows.
// Lighting is summed in linear colour, then hazed, and the tone curve comes last. SNOW_SHAPE needs
// FOLIAGE and must not meet NO_SNOW, since `snow` and `snowNormal` exist just there. A point light
// takes two entries of u_pointLights, so the eight hold four lights and u_pointLightCount must not
// pass 4. A light's strength falls with the square of the share of its range left: with a range of
// 10 m, a surface 5 m off gets 0.5 * 0.5 = 0.25.
const char* const kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_hazeAdd;
in vec3 v_hazeKeep;
uniform vec4 BaseColor;      // display colour
uniform sampler2D BaseMap;
uniform float Smoothness;    // 0 matte .. 1 glossy
uniform vec4 Emission;       // display colour; a: intensity
uniform float AlphaCutoff;   // with ALPHA_TEST
uniform float Snow;          // 0..1 snow lying on the upper faces of foliage (FOLIAGE)
#if defined(FOLIAGE) && !defined(NO_SNOW)
// r: where on the leaves or the picture snow can lie, 0..1 (white: all over); with SNOW_SHAPE,
// g and b how its surface slopes round the stem and out along the bough, 0.5 level.
uniform sampler2D SnowMap;
#endif
#ifdef NEEDLE_GRAIN
uniform sampler2D GrainMap;  // r: single needles to lay over the picture, about a mean of 0.5
uniform vec4 GrainScale;     // xy: how many times the picture's span repeats them
#endif
uniform float Heat;          // 0..1, what a heat sensor reads of it in the night air (REPLACED)
// 0..1: how far rain darkens it, cloth and wood most, metal least; 0 stays as it is in any
// weather and mirrors nothing. Whatever can get wet mirrors the sky a little, and in the rain a
// film of water on it mirrors it more.
uniform float Soak;
uniform float Shelter;       // 0..1 of the open sky's light that its holder's own body keeps off it
// 0..1: a bare metal shows the sky and the ground it faces, tinted by its colour and whitening at a
// glancing look, in place of the matte light it scatters: a round one reads round in any light.
uniform float Metallic;
uniform vec4 u_pointLights[8];  // per light: position and range (m), then linear colour times intensity
uniform int u_pointLightCount;
out vec4 o_color;

void main() {
#ifdef FOLIAGE
  // Leaves and their pictures span their uvs once. Where a leaf is seen all but edge-on, the
  // pixels beside the thin line it covers, read with it to tell how fast the picture changes,
  // find uvs far outside it, and the needles' slanted filtering walks a footprint as wide: a few
  // pixels froze the frame for tens of seconds. Within the picture nothing changes.
  vec2 uv = clamp(v_uv, 0.0, 1.0);
#else
  vec2 uv = v_uv;
#endif
  vec4 painted = texture(BaseMap, uv);
  vec4 base = BaseColor * painted * v_color;
#ifdef KEEP_COVER
  // A picture of fine strands keeps its cover in its smaller mipmaps, where each strand has
  // become a faint share of a texel that the cutoff would throw away: the farther down the
  // mipmaps, the more of the alpha counts.
  vec2 texels = v_uv * vec2(textureSize(BaseMap, 0));
  vec2 tx = dFdx(texels);
  vec2 ty = dFdy(texels);
  base.a *= 1.0 + 0.15 * clamp(0.5 * log2(max(dot(tx, tx), dot(ty, ty))), 0.0, 2.0);
#endif
#ifdef ALPHA_TEST
  if (base.a < AlphaCutoff) discard;
#endif
#ifdef SHADOW_CASTER
  o_color = vec4(1.0);
#else
#ifdef NEEDLE_GRAIN
  // Close to, a texel of the picture spans centimetres: the single needles, a finer pattern,
  // lighten and darken it. Their smaller mipmaps are their mean, so they fade a few metres off.
  base.rgb *= 0.5 + texture(GrainMap, uv * GrainScale.xy).r;
#endif
  vec3 albedo = ToLinear(base.rgb);
  vec3 n = normalize(v_normal);
#if defined(BILLBOARD)
  // Always turned to the eye, whichever face that is.
#elif defined(FOLIAGE)
  // Both faces of a leaf are lit from above.
  if (!gl_FrontFacing) n.xz = -n.xz;
#else
  if (!gl_FrontFacing) n = -n;
#endif
#if defined(FOLIAGE) && !defined(NO_SNOW)
  // Snow lies in clumps where its map has them, on a mesh only on what faces up: the undersides
  // and the clefts between boughs stay dark. A picture has no faces to tell up from down: its
  // map carries all of where the snow lies.
  vec4 snowMap = texture(SnowMap, uv);
  float snow = Snow * 0.85 * snowMap.r;
#ifndef BILLBOARD
  snow *= smoothstep(0.3, 0.8, n.y);
#endif
#ifdef SNOW_SHAPE
  // Snow lies in cushions on the boughs (its map's g and b: how its surface falls away round the
  // stem and out along the bough). The bough runs out from the stem the way its normal leans,
  // and round it across; a cushion's crown faces the sky more than the needles beneath it do.
  vec3 outward = vec3(n.x, 0.0, n.z);
  outward *= inversesqrt(max(dot(outward, outward), 1e-6));
  vec2 fall = snowMap.gb * 2.0 - 1.0;
  vec3 snowNormal = normalize(n + vec3(0.0, 0.8, 0.0) - fall.x * vec3(-outward.z, 0.0, outward.x) - fall.y * outward);
#else
  albedo = mix(albedo, vec3(0.72, 0.76, 0.84), snow);
#endif
#endif
  vec3 l = u_sunDirection.xyz;
  float ndl = dot(n, l);
#ifdef FOLIAGE
  // Leaves let light through: the dark side is not black.
  ndl = ndl * 0.6 + 0.4;
#ifdef ROOTED
  // Low down (the foot of the picture, v = 1) blades are lit as the ground they stand in, so
  // that a low sun does not pick out where a clump begins; a high sun shines through their tips.
  // An evening sun lights them all as the ground: grazing the sward, it would fall several times
  // as squarely on an upright blade as on the ground between, and the blades would glow straw
  // over a sward gone dark olive under the blue sky.
  ndl = mix(u_sunDirection.y, ndl, smoothstep(1.0, 0.75, v_uv.y) * smoothstep(0.25, 0.75, u_sunDirection.y));
#endif
#endif
  float shadow = ndl > 0.0 ? SunShadow(v_world, n) : 1.0;
#ifdef REPLACED
  // The stains and grain of its picture show in its heat too, as damp and dry do. The alpha is
  // its cover: the heat picture keeps its own alpha, the mark of heat, and blends by this one.
  float own = Heat * (0.55 + 0.5 * dot(painted.rgb, vec3(0.299, 0.587, 0.114)));
  float sunlit = max(ndl, 0.0) * shadow;
#ifdef FOLIAGE
  // Leaves stay near the air's warmth in the sun: they breathe it away.
  sunlit *= 0.4;
#endif
  o_color = vec4(vec3(SurfaceHeat(own, base.rgb, sunlit, n.y, v_hazeKeep)), base.a);
#else
#ifndef MATTE
  float film = Soak > 0.0 ? u_sunDisc.w : 0.0;
  albedo *= 1.0 - 0.5 * Soak * film;
  float smoothness = mix(Smoothness, 0.85, 0.6 * film);
#endif
  vec3 light = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5) * (1.0 - Shelter);
  light += u_sunColor.rgb * max(ndl, 0.0) * shadow;
#ifdef FOLIAGE
  // Far off, a crown's lit tips and its shaded depths merge into one tone, darker than one lit
  // skin or picture shows: far woods stay the dark mass in the haze that a forest reads as. By
  // how far it looks: through a scope the crowns it brings near keep their tones.
  float apparent = length(v_world - u_cameraPosition.xyz) / max(u_cameraPosition.w, 1.0);
  float merged = mix(1.0, 0.5, smoothstep(150.0, 900.0, apparent));
  light *= merged;
#ifdef SNOW_SHAPE
  // Snow lets through no light as needles do: what faces away from the sun is lit by the sky
  // alone, pale blue beside the sunlit white.
  vec3 snowLight = mix(u_ambientGround.rgb, u_ambientSky.rgb, snowNormal.y * 0.5 + 0.5) * (1.0 - Shelter);
  snowLight += u_sunColor.rgb * max(dot(snowNormal, l) * 0.9 + 0.1, 0.0) * shadow;
  snowLight *= merged;
#endif
#endif
  vec3 shine = vec3(0.0);
  for (int i = 0; i < u_pointLightCount; ++i) {
    vec4 pr = u_pointLights[2 * i];
    vec3 d = pr.xyz - v_world;
    float r = length(d);
    float falloff = clamp(1.0 - r / pr.w, 0.0, 1.0);
    shine += u_pointLights[2 * i + 1].rgb * falloff * falloff * max(dot(n, d / max(r, 1e-4)), 0.0);
  }
  light += shine;
  vec3 color = albedo * light;
#ifdef SNOW_SHAPE
  color = mix(color, vec3(0.72, 0.76, 0.84) * (snowLight + shine), snow);
#endif
#ifndef MATTE
  if (Metallic > 0.0) {
    vec3 v = normalize(u_cameraPosition.xyz - v_world);
    vec3 r = reflect(-v, n);
    vec3 seen = mix(u_skyHorizon.rgb, u_skyZenith.rgb, pow(clamp(r.y, 0.0, 1.0), 0.45));
    seen = mix(u_ambientGround.rgb * 0.5, seen, smoothstep(-0.25, 0.15, r.y)) * (1.0 - Shelter);
    vec3 tint = albedo + (vec3(1.0) - albedo) * 0.4 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
    color = mix(color, tint * seen + albedo * light * 0.25, Metallic);
  }
#endif
#if defined(RICH_LIGHTING) && !defined(MATTE)
  if (smoothness > 0.0) {
    vec3 v = normalize(u_cameraPosition.xyz - v_world);
    vec3 h = normalize(l + v);
    float power = mix(8.0, 256.0, smoothness);
    float spec = pow(max(dot(n, h), 0.0), power) * smoothness * (power + 8.0) / 25.0;
    color += u_sunColor.rgb * spec * 0.04 * shadow * step(0.0, ndl);
    if (Soak > 0.0) {
      // The sky above it, seen in its surface: more at a glancing look, and sharper the smoother.
      vec3 r = reflect(-v, n);
      float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
      vec3 sky = mix(u_skyHorizon.rgb, u_skyZenith.rgb, pow(clamp(r.y, 0.0, 1.0), 0.45));
      sky = mix(u_ambientGround.rgb * 0.25, sky, smoothstep(-0.2, 0.1, r.y));
      color += sky * fresnel * smoothness * smoothness;
    }
  }
#endif
  color += ToLinear(Emission.rgb) * Emission.a;
  color = color * v_hazeKeep + v_hazeAdd;
  o_color = vec4(ToneCurve(color), base.a);
#endif
#endif
}
)";

// Colour as given, no lighting; with FOG it fades into the haze like everything else.
const char* const kUnlitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_hazeAdd;
in vec3 v_hazeKeep;
uniform vec4 BaseColor;
uniform sampler2D BaseMap;
uniform float AlphaCutoff;
uniform float Heat;  // 0..1 on the heat sensor's scale, what it reads of this (REPLACED)
out vec4 o_color;
void main() {
  vec4 base = BaseColor * texture(BaseMap, v_uv) * v_color;
#ifdef ALPHA_TEST
  if (base.a < AlphaCutoff) discard;
#endif
#ifdef REPLACED
  // A sensor reads its heat, not its light: a flash or a tracer hot, a puff of dust as cool as the
  // air, over what lies behind as far as it covers it (what adds light adds its heat). The air
  // between fades it toward its own heat, as it does surfaces.
  o_color = vec4(vec3(mix(0.1, Heat, sqrt(dot(v_hazeKeep, vec3(1.0 / 3.0))))), base.a);
  return;
#endif
#ifdef FOG
  // The colour is as shown: it fades toward the haze as shown.
  vec3 amount = 1.0 - v_hazeKeep;
  base.rgb = base.rgb * v_hazeKeep + ToneCurve(v_hazeAdd / max(amount, vec3(1e-4))) * amount;
#endif
  o_color = base;
}
)";

// The point on the far plane behind each corner is worked out here: it is linear across the
// screen, so it interpolates exactly, and a pixel is left one division and a normalisation.
const char* const kSkyVertex = R"(
out vec4 v_far;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  v_far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: only where nothing else was drawn
}
)";

// The division by w is done per pixel because v_far is interpolated before it. The haze share is
// the sixth power of 1 - up: 1 at the horizon, about 0.016 at up = 0.5. It is capped by
// u_fogShape.z, the same limit Haze() puts on land, so the two meet without a seam. The disc
// brightens from its edge over 30% of the way to its centre's cosine: an edge of 0.999 is full at
// 0.9993. The 0.45 gradient is repeated in kLitFragment's reflections; change them together, or
// metal and wet surfaces mirror another sky.
const char* const kSkyFragment = R"(
in vec4 v_far;
out vec4 o_color;

float Sixth(float x) {
  float x2 = x * x;
  return x2 * x2 * x2;
}

void main() {
  vec3 direction = normalize(v_far.xyz / v_far.w - u_cameraPosition.xyz);
  float up = direction.y;
  vec3 sky = mix(u_skyHorizon.rgb, u_skyZenith.rgb, pow(clamp(up, 0.0, 1.0), 0.45));
  float s = max(dot(direction, u_sunDirection.xyz), 0.0);
  sky += u_sunColor.rgb * u_sunDisc.y * pow(s, u_sunDisc.z);
  sky += u_sunColor.rgb * 12.0 * smoothstep(u_sunDisc.x, mix(u_sunDisc.x, 1.0, 0.3), s);
  // Towards and below the horizon the sky becomes the haze that distant land fades into.
  float haze = Sixth(1.0 - clamp(abs(up), 0.0, 1.0));
  if (up < 0.0) haze = 1.0;
  sky = mix(sky, FogColorToward(direction), haze * u_fogShape.z);
#ifdef REPLACED
  // The open sky is the coldest thing in a heat picture, a little less so near the horizon.
  o_color = vec4(vec3(0.01 + 0.06 * Sixth(1.0 - clamp(up, 0.0, 1.0))), 0.0);
#else
  o_color = vec4(ToneCurve(sky), 1.0);
#endif
}
)";

// The part of a view outside an eyepiece's round field, at the near plane, so that nothing
// behind it is shaded: a ring of quads from the field's edge out past the viewport's corners.
const char* const kApertureVertex = R"(
uniform vec2 u_radius;  // of the field, in normalised device units along x and y
const int kSegments = 64;
void main() {
  int quad = gl_VertexID / 6;
  int corner = gl_VertexID % 6;
  // Two triangles a segment: inner 0, outer 0, inner 1; inner 1, outer 0, outer 1.
  int step = (corner == 2 || corner == 3 || corner == 5) ? 1 : 0;
  bool outer = corner == 1 || corner == 4 || corner == 5;
  float angle = 6.28318531 * float(quad + step) / float(kSegments);
  vec2 p = vec2(cos(angle), sin(angle)) * u_radius * (outer ? 8.0 / min(u_radius.x, u_radius.y) : 1.0);
  gl_Position = vec4(p, -1.0, 1.0);
}
)";

// Plain black, put through no tone curve or haze. What spares the work behind it is its depth: the
// ring lies at the near plane, so when it is drawn first with depth writes on, later pixels
// beneath it fail the depth test.
const char* const kApertureFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(0.0, 0.0, 0.0, 1.0); }
)";

// Makes one triangle from the vertex number alone, so a draw of three vertices needs no buffer.
// Numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), with v_uv (0, 0), (2, 0) and (0, 2). The
// screen is the part where v_uv runs from 0 to 1, and the rest is clipped. A single triangle also
// leaves no diagonal along which pixels would be shaded twice. kSkyVertex uses the same corners
// but lies on the far plane, while the depth here is in the middle.
const char* const kEffectVertex = R"(
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  v_uv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Passes the colour through as it is, alpha included. The tone curve must not be applied here: the
// lit and sky stages have already applied it, and a second pass would shift every tone. The alpha
// matters in heat pictures, where the sky writes 0. Whether the copy is smoothed when the sizes
// differ depends on the source texture's own filter.
const char* const kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_color;
void main() { o_color = texture(u_source, v_uv); }
)";

// Stair-stepped edges smoothed after the picture is drawn. The direction along an edge comes
// from the four diagonal neighbours; the picture is then averaged along it, over a short and,
// where that stays within the neighbourhood's range, a longer stretch. Flat and finely textured
// places keep their own pixel: only a contrast well above the surface's grain counts as an edge.
const char* const kSmoothEdgesFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texelSize;
out vec4 o_color;
float Luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)); }
void main() {
  ivec2 p = ivec2(v_uv / u_texelSize);
  ivec2 last = textureSize(u_source, 0) - 1;
  ivec2 a = max(p - 1, ivec2(0));
  ivec2 b = min(p + 1, last);
  vec4 centre = texelFetch(u_source, p, 0);
  float nw = Luma(texelFetch(u_source, a, 0));
  float ne = Luma(texelFetch(u_source, ivec2(b.x, a.y), 0));
  float sw = Luma(texelFetch(u_source, ivec2(a.x, b.y), 0));
  float se = Luma(texelFetch(u_source, b, 0));
  float m = Luma(centre);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  float least = max(0.03, 0.0625 * hi);
  o_color = centre;
  if (hi - lo > least) {
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damp = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), vec2(-8.0), vec2(8.0)) * u_texelSize * (1.0 / 6.0);
    vec4 smoothed = 0.5 * (texture(u_source, v_uv - along) + texture(u_source, v_uv + along));
    float edge = smoothstep(least, 2.0 * least, hi - lo);
    o_color = vec4(mix(centre.rgb, smoothed.rgb, edge), centre.a);
  }
}
)";

}  // namespace

// Text to stand ahead of a stage's own. SunShadow() and SurfaceHeat() appear just where
// FRAGMENT_STAGE is defined, so fragment stages that call them need that name set before this
// text. PackLevel() and UnpackLevel() must stay a pair: 0.5 scales to 127.5, is stored as 127 /
// 255 in r and 0.5 in g, and 127 / 255 + 0.5 / 255 gives 0.5 again. SunShadow() counts a point
// outside the shadow map as lit, so shadows end at the map's border instead of darkening all
// beyond it.
const std::string& FramePreludeSource() {
  static const std::string text = kFrame;
  return text;
}

// The locations are the contract with VertexArray::AddBuffer(): a VertexAttribute must name the
// same number, or the shader reads other data. a_bones is an integer input, so it needs the
// UnsignedShort or UnsignedByte type; the float and normalised types don't fit it. The three rows
// and a_tint describe a whole instance and belong in a buffer added with perInstance. Each row
// ends in its part of the position: a_row0 = (1, 0, 0, 5) moves a mesh 5 m along x.
const std::string& MeshInputsSource() {
  static const std::string source = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in uvec4 a_bones;
layout(location = 5) in vec4 a_weights;
layout(location = 6) in vec4 a_row0;
layout(location = 7) in vec4 a_row1;
layout(location = 8) in vec4 a_row2;
layout(location = 9) in vec4 a_tint;
)";
  // For SKINNED, kMeshVertex reads three rows from a_bones * 3 on, so index 59 takes entries 177
  // to 179, the last of u_bones, and a higher one would read past the end. Weights of zero or less
  // are skipped, and the sum is not evened out: weights adding up to 0.5 would pull the vertex
  // halfway to the mesh's origin, so they have to add up to 1.
  return source;
}

// The vertex stage that fits the effects' fragment texts: they read the v_uv it writes, so its
// name and type have to stay the same on both sides or the program won't link.
const std::string& EffectVertexSource() {
  static const std::string text = kEffectVertex;
  return text;
}

// Registers each program under the name it is asked for by. The C++ compiler doesn't look inside
// the texts, so a slip in one shows when the driver compiles the variant that contains it; after a
// change, try the variants that reach the changed lines, not just the plain one.
void AddBuiltinShaders(ShaderLibrary& library) {
  // The inputs come first because GLSL needs them declared before main() uses them. The vertex
  // stage skins in the mesh's space, places the result in the world, then shrinks it (FADE_FAR)
  // and sways it (WIND). With a FadeRange of 100 m, a plant's end lies between 70 and 100 m; one
  // ending at 70 begins to shrink at 45. WIND takes the vertex alpha as freedom to sway and then
  // sets it to 1, so it never thins the picture. SHADOW_CASTER leaves the haze outputs unwritten,
  // so both stages must be built with the same names.
  library.Add("lit", MeshInputsSource() + kMeshVertex, kLitFragment);
  // Shares the mesh vertex stage, so effects can be skinned, instanced or turned to the eye as
  // meshes are. Its colours are display colours, so FOG passes the haze through ToneCurve() before
  // mixing: where 0.6 of the surface's light comes through, the result is 0.6 of its colour and
  // 0.4 of the haze as shown. REPLACED returns before that. There the square root weakens the
  // fading: with a mean of 0.25 coming through, a Heat of 1 reads 0.1 + 0.9 * 0.5 = 0.55.
  library.Add("unlit", MeshInputsSource() + kMeshVertex, kUnlitFragment);
  // Takes no mesh inputs: three vertices without a buffer are enough. Its depth is exactly the far
  // plane's, 1.0, so the depth test has to accept equal values; with a plain "less" it would fail
  // against a buffer cleared to 1. Drawn after the solid meshes, it shades just the pixels they
  // left open.
  library.Add("sky", kSkyVertex, kSkyFragment);
  // Needs a draw of 64 * 6 = 384 vertices and no buffer. The outer edge is scaled by the smaller
  // radius: for (0.5, 0.8) the factor is 8 / 0.5 = 16, which puts it at (8, 12.8), well past the
  // corners at 1. Both radii must be above zero, as the smaller one is divided by.
  library.Add("aperture", kApertureVertex, kApertureFragment);
  library.AddEffect("effect/copy", kCopyFragment);
  // u_texelSize must be one over the source's size, or the pixel fetched is not the one drawn.
  // Take a dark row above a bright one, lumas 0 and 1: the contrast 1 passes the threshold 0.0625,
  // `along` is (2, 0), and dividing by 0.0625 gives 32, clamped to 8. A sixth of that is about
  // 1.33 texels, so the two samples lie that far to either side along the edge. Contrasts between
  // one and two thresholds blend in gradually, which keeps faint edges from flickering on and off.
  library.AddEffect("effect/smooth-edges", kSmoothEdgesFragment);
}

}  // namespace ostov

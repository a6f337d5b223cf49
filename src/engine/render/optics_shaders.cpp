/*
 * Keeps the GLSL of the optics as strings and hands it to the shader library under fixed names.
 * Two programs draw in the scene: the reticle, worked out in mils from the inverse view
 * projection, and the thermal replacement, which turns a material's tag and shape into a grey heat
 * value. The others work on a finished picture, u_source. Night vision takes two steps tied by one
 * stored texel: the gain program meters the picture and blends its result with the previous level,
 * and the night program's vertex stage unpacks that level for its fragments. The two thermal
 * pictures share their heat reading, grain and vignette.
 */
#include "engine/render/optics_shaders.h"

#include "engine/render/builtin_shaders.h"
#include "engine/render/shader_library.h"

namespace ostov {

namespace {

// The reticle is worked out per pixel in the tangent plane of the camera drawing it: a point
// whose direction makes tangents (x, y) with the camera's forward lies at 1000 (x, y) mils.
// A mark one mil wide therefore covers 1 m at 1,000 m whatever the projection, and the centre is
// the camera's forward. The quad that carries it only has to fill the view.
const char* const kReticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
out vec3 v_offset;
out vec2 v_uv;
flat out vec3 v_right;
flat out vec3 v_up;
flat out vec3 v_forward;
flat out float v_halfHeight;  // mils from the centre of the view to its top edge

vec3 Unproject(vec2 ndc) {
  vec4 p = u_inverseViewProjection * vec4(ndc, 0.5, 1.0);
  return p.xyz / p.w;
}

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  vec3 centre = Unproject(vec2(0.0));
  v_forward = normalize(centre - u_cameraPosition.xyz);
  vec3 right = Unproject(vec2(1.0, 0.0)) - centre;
  v_right = normalize(right - v_forward * dot(right, v_forward));
  v_up = cross(v_forward, v_right);
  vec3 top = Unproject(vec2(0.0, 1.0)) - u_cameraPosition.xyz;
  v_halfHeight = dot(top, v_up) / max(dot(top, v_forward), 1e-9) * 1000.0;
  v_offset = world.xyz - u_cameraPosition.xyz;
  v_uv = a_uv;
  gl_Position = u_viewProjection * world;
}
)";

const char* const kReticleFragment = R"(
in vec3 v_offset;
in vec2 v_uv;
flat in vec3 v_right;
flat in vec3 v_up;
flat in vec3 v_forward;
flat in float v_halfHeight;
uniform vec4 _Color;        // ink; components above 1 count in 0..255
uniform sampler2D BaseMap;  // the picture of a RETICLE_MAP reticle
// Sizes in mils. Zero switches a feature off.
uniform float LineWidth;    // the crosshair
uniform float CentreGap;    // the crosshair stops this far from the centre
uniform float CentreDot;    // radius of a dot at the centre
uniform float PostWidth;    // thick posts from PostStart outwards, left, right and below
uniform float PostStart;
uniform float PostTop;      // 1: a post above too
uniform float PostSidesOff; // 1: the post below alone
uniform float LineTop;      // 1: the crosshair also runs up from the centre
uniform float HashStep;     // marks along both lines
uniform float HashLength;   // half length of a mark
uniform float HashWidth;
uniform float HashExtent;   // marks reach this far
uniform float HashBelowOff; // 1: no marks down the vertical line
uniform float MajorEvery;   // every n-th mark is long (n >= 2)
uniform float MajorLength;  // half length of a long mark
uniform float NumberEvery;  // numbers along the lines, in mils
uniform float NumberHeight;
uniform float TreeStep;     // a grid of dots below the centre, in rows of this spacing
uniform float TreeDepth;    // down to here
uniform float TreeSpread;   // dots each side per mil down
uniform float TreeDot;      // radius
uniform float Chevron;      // arm length of a chevron whose tip is the centre
uniform float ChevronRows;  // smaller chevrons below it, ChevronStep apart
uniform float ChevronStep;
uniform float CircleRadius; // a ring round the centre
uniform float Eyepiece;     // the round edge of the sight picture, in half heights of the view; 0 none
out vec4 o_color;

float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-9), 0.0, 1.0);
  return length(pa - ba * h);
}

// Ink of a stroke whose centre lies `d` mils away, `halfWidth` mils wide each side, for pixels
// `px` mils across: never thinner than a pixel, fainter instead.
float Ink(float d, float halfWidth, float px) {
  if (halfWidth <= 0.0) return 0.0;
  float w = max(halfWidth, 0.5 * px);
  return clamp((w - d) / px + 0.5, 0.0, 1.0) * (halfWidth / w);
}

// A seven-segment digit in a box `h` high whose lower left corner is at the origin.
float DigitDistance(vec2 p, int digit, float h) {
  int masks[10] = int[10](0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F);
  int m = masks[clamp(digit, 0, 9)];
  float w = h * 0.5;
  vec2 c[6] = vec2[6](vec2(0.0, h), vec2(w, h), vec2(w, h * 0.5), vec2(w, 0.0), vec2(0.0, 0.0), vec2(0.0, h * 0.5));
  float d = 1e9;
  if ((m & 1) != 0) d = min(d, Segment(p, c[0], c[1]));
  if ((m & 2) != 0) d = min(d, Segment(p, c[1], c[2]));
  if ((m & 4) != 0) d = min(d, Segment(p, c[2], c[3]));
  if ((m & 8) != 0) d = min(d, Segment(p, c[3], c[4]));
  if ((m & 16) != 0) d = min(d, Segment(p, c[4], c[5]));
  if ((m & 32) != 0) d = min(d, Segment(p, c[5], c[0]));
  if ((m & 64) != 0) d = min(d, Segment(p, c[5], c[2]));
  return d;
}

// A whole number of one or two digits centred on `centre`.
float NumberDistance(vec2 p, vec2 centre, int value, float h) {
  float w = h * 0.5, gap = h * 0.3;
  if (value < 10) return DigitDistance(p - centre + vec2(w * 0.5, h * 0.5), value, h);
  vec2 origin = centre - vec2(w + gap * 0.5, h * 0.5);
  return min(DigitDistance(p - origin, value / 10, h), DigitDistance(p - origin - vec2(w + gap, 0.0), value % 10, h));
}

float Reticle(vec2 p, float px) {
  float ink = 0.0;
  float r = length(p);
  vec2 a = abs(p);
  // Crosshair: left, right and below always; above when asked; with a gap at the centre.
  if (LineWidth > 0.0) {
    bool up = p.y > 0.0 && a.y > a.x;
    float along = a.x > a.y ? a.x : a.y;
    if (along >= CentreGap && (!up || LineTop > 0.5)) ink = max(ink, Ink(min(a.x, a.y), LineWidth * 0.5, px));
  }
  if (PostWidth > 0.0) {
    bool horizontal = PostSidesOff < 0.5 && a.x >= PostStart && a.y < PostWidth;
    bool below = p.y <= -PostStart && a.x < PostWidth;
    bool above = PostTop > 0.5 && p.y >= PostStart && a.x < PostWidth;
    if (horizontal) ink = max(ink, Ink(a.y, PostWidth * 0.5, px));
    if (below || above) ink = max(ink, Ink(a.x, PostWidth * 0.5, px));
  }
  if (CentreDot > 0.0) ink = max(ink, clamp((CentreDot - r) / px + 0.5, 0.0, 1.0));
  if (CircleRadius > 0.0) ink = max(ink, Ink(abs(r - CircleRadius), max(LineWidth, HashWidth) * 0.5, px));
  if (HashStep > 0.0) {
    // Marks across the horizontal line, then across the vertical one (below, and above with LineTop).
    for (int axis = 0; axis < 2; ++axis) {
      float along = axis == 0 ? p.x : p.y;
      float across = axis == 0 ? p.y : p.x;
      if (axis == 1 && along > 0.0 && LineTop < 0.5) continue;
      if (axis == 1 && along < 0.0 && HashBelowOff > 0.5) continue;
      float n = floor(along / HashStep + 0.5);
      if (n == 0.0 || abs(n * HashStep) > HashExtent + 1e-4) continue;
      bool major = MajorEvery >= 2.0 && mod(abs(n), MajorEvery) < 0.5;
      float reach = major ? MajorLength : HashLength;
      float d = abs(along - n * HashStep);
      if (abs(across) <= reach) ink = max(ink, Ink(d, HashWidth * 0.5, px));
    }
  }
  if (NumberEvery > 0.0 && NumberHeight > 0.0) {
    float lift = max(MajorLength, HashLength) + NumberHeight * 0.9;
    float n = floor(p.x / NumberEvery + 0.5);
    int value = int(abs(n) * NumberEvery + 0.5);
    if (n != 0.0 && abs(n * NumberEvery) <= HashExtent + 1e-4 && value < 100)
      ink = max(ink, Ink(NumberDistance(p, vec2(n * NumberEvery, lift), value, NumberHeight), NumberHeight * 0.07, px));
    float m = floor(-p.y / NumberEvery + 0.5);
    value = int(m * NumberEvery + 0.5);
    if (HashBelowOff < 0.5 && m > 0.0 && m * NumberEvery <= HashExtent + 1e-4 && value < 100)
      ink = max(ink, Ink(NumberDistance(p, vec2(lift + NumberHeight * 0.4, -m * NumberEvery), value, NumberHeight),
                         NumberHeight * 0.07, px));
  }
  if (TreeStep > 0.0) {
    float j = floor(-p.y / TreeStep + 0.5);
    float i = floor(p.x / TreeStep + 0.5);
    float depth = j * TreeStep;
    if (j >= 1.0 && depth <= TreeDepth + 1e-4 && abs(i) * TreeStep <= floor(depth * TreeSpread) * TreeStep + 1e-4 && i != 0.0)
      ink = max(ink, clamp((TreeDot - length(p - vec2(i, -j) * TreeStep)) / px + 0.5, 0.0, 1.0));
  }
  if (Chevron > 0.0) {
    float arm = Chevron;
    for (int k = 0; k <= 3; ++k) {
      if (float(k) > ChevronRows) break;
      vec2 tip = vec2(0.0, -float(k) * ChevronStep);
      float s = k == 0 ? arm : arm * 0.6;
      vec2 q = p - tip;
      float d = min(Segment(q, vec2(0.0), vec2(-s, -s * 1.6)), Segment(q, vec2(0.0), vec2(s, -s * 1.6)));
      ink = max(ink, Ink(d, max(LineWidth, HashWidth) * 0.5, px));
    }
  }
  return ink;
}

void main() {
  vec3 c = _Color.rgb;
  if (max(c.r, max(c.g, c.b)) > 1.0) c /= 255.0;
  float ahead = dot(v_offset, v_forward);
  vec2 p = vec2(dot(v_offset, v_right), dot(v_offset, v_up)) / ahead * 1000.0;
  // The eyepiece: the picture darkens toward its rim, then the tube is black.
  float dark = 0.0;
  if (Eyepiece > 0.0) {
    float rim = length(p) / max(v_halfHeight * Eyepiece, 1e-5);
    float edge = fwidth(rim);
    dark = max(smoothstep(0.9, 1.0, rim) * 0.4, smoothstep(1.0 - edge * 1.5, 1.0 + edge * 1.5, rim));
  }
  if (dark >= 0.999) {
    o_color = vec4(0.0, 0.0, 0.0, 1.0);
    return;
  }
#ifdef RETICLE_MAP
  float ink = texture(BaseMap, v_uv).a;
#else
  vec2 f = fwidth(p);
  float ink = Reticle(p, max(max(f.x, f.y), 1e-5));
#endif
  float cover = 1.0 - (1.0 - ink) * (1.0 - dark);
  if (cover <= 0.002) discard;
  o_color = vec4(c * ink / cover, cover);
}
)";

// The replacement program of a thermal camera: every tagged material drawn as heat, grey in
// rgb; the picture's alpha stays 0, which tells the thermal pictures that the pixel is heat.
const char* const kThermalVertex = R"(
uniform mat4 u_model;
#ifdef SKINNED
uniform vec4 u_bones[180];
#endif
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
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
    p += w * vec3(dot(u_bones[b], local), dot(u_bones[b + 1], local), dot(u_bones[b + 2], local));
    n += w * vec3(dot(u_bones[b].xyz, normal), dot(u_bones[b + 1].xyz, normal), dot(u_bones[b + 2].xyz, normal));
  }
  local = vec4(p, 1.0);
  normal = n;
#endif
#ifdef INSTANCED
  vec4 world = vec4(dot(a_row0, local), dot(a_row1, local), dot(a_row2, local), 1.0);
  vec3 worldNormal = vec3(dot(a_row0.xyz, normal), dot(a_row1.xyz, normal), dot(a_row2.xyz, normal));
#else
  vec4 world = u_model * local;
  vec3 worldNormal = mat3(u_model) * normal;
#endif
  v_world = world.xyz;
  v_normal = worldNormal;
  v_uv = a_uv;
  gl_Position = u_viewProjection * world;
}
)";

// Shape is the facing raised to 1 / _ThermalPowExponent, so a larger exponent keeps a body warm
// nearer its outline; the floor of 0.1 guards the division. With exponent 2, minimum 0, maximum 1
// and no emission, a facing of 0.25 gives shape 0.5: a hot body reads 0.5 * 0.7 + 0.3 = 0.65, a
// cold one 0.5 * 0.25 + 0.05 = 0.175. A material with neither tag ignores shape and limits and
// uses its flat Heat plus emission. The absolute value makes both sides of a thin surface read
// alike, and the alpha test keeps the holes of cut-out materials from showing as solid heat.
const char* const kThermalFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
uniform float _ThermalPowExponent;
uniform float _ThermalMax;
uniform float _ThermalMin;
uniform float _EmissiveIntensity;
uniform float Heat;  // an untagged material's own (TAG_NONE)
uniform vec4 BaseColor;
uniform sampler2D BaseMap;
uniform float AlphaCutoff;
out vec4 o_color;
void main() {
#ifdef ALPHA_TEST
  if ((BaseColor * texture(BaseMap, v_uv)).a < AlphaCutoff) discard;
#endif
  vec3 n = normalize(v_normal);
  vec3 toEye = normalize(u_cameraPosition.xyz - v_world);
  // A body is warmest where it faces the eye and cools toward its outline.
  float facing = clamp(abs(dot(n, toEye)), 0.0, 1.0);
  float shape = pow(facing, 1.0 / max(_ThermalPowExponent, 0.1));
#if defined(TAG_HOT)
  float heat = mix(_ThermalMin, _ThermalMax, shape) * 0.7 + 0.3 + _EmissiveIntensity * 0.2;
#elif defined(TAG_COLD)
  float heat = mix(_ThermalMin, _ThermalMax, shape) * 0.25 + 0.05;
#else
  float heat = Heat + _EmissiveIntensity * 0.6;
#endif
  o_color = vec4(vec3(clamp(heat, 0.0, 1.0)), 1.0);
}
)";

// Shared by the three vision pictures: the heat (or brightness) of a pixel, the grain, the
// round field of the eyepiece.
const char* const kVisionCommon = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texelSize;
uniform float u_time;
uniform sampler2D _NoiseTex;
uniform float _ColorAmplification;
out vec4 o_color;

float Luminance(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// What a thermal sensor reads: the heat that the camera drew (alpha 0), bodies from the
// replacement program, the rest from each material's own heat. A pixel drawn as light by a
// program that knows no heat reads as hot as it is bright.
float Heat(vec2 uv) {
  vec4 c = texture(u_source, uv);
  if (c.a < 0.5) return c.r;
  return 0.1 + 0.6 * Luminance(c.rgb);
}

float Grain(vec2 uv) {
  vec2 aspect = vec2(u_texelSize.y / u_texelSize.x, 1.0);
  vec2 shift = vec2(fract(u_time * 7.31), fract(u_time * 3.17));
  return texture(_NoiseTex, uv * aspect * 3.0 + shift).r - 0.5;
}

float Vignette(vec2 uv) {
  vec2 d = (uv - 0.5) * vec2(u_texelSize.y / u_texelSize.x, 1.0);
  return 1.0 - smoothstep(0.35, 0.75, length(d));
}
)";

// The image intensifier's automatic gain. The meter reads the field's brightness from a grid of
// taps and finds the gain that brings it to a set level, as the tube's own brightness control
// does; the level kept is that gain's logarithm, followed smoothly from frame to frame. The field
// is measured by the geometric mean, which a few lamps hardly move: the gain follows the dark
// ground where the soldiers are, and the lamps burn out in their halos.
const char* const kNightGainFragment = R"(
uniform sampler2D u_previous;
uniform float u_follow;
uniform float _LuminanceThreshold;

void main() {
  float sum = 0.0;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 8; ++j) {
      vec2 uv = vec2(0.1 + 0.8 * (float(i) + 0.5) / 12.0, 0.12 + 0.76 * (float(j) + 0.5) / 8.0);
      float l = Luminance(textureLod(u_source, uv, 0.0).rgb);
      sum += log2(l * l + 1e-6);
    }
  float mean = exp2(sum / 96.0);
  // A darker field is amplified more, up to the tube's limit; daylight passes almost as it is.
  float target = clamp(_LuminanceThreshold, 0.05, 0.9);
  float gain = clamp(target / mean, 1.0, 80.0 * max(_ColorAmplification, 0.1));
  float level = log2(gain) / kNightGainStops;
  o_color = PackLevel(mix(UnpackLevel(texelFetch(u_previous, ivec2(0), 0)), level, u_follow));
}
)";

// The night picture's full-screen triangle reads the gain once, for all its pixels.
const char* const kNightVertex = R"(
uniform sampler2D u_level;
out vec2 v_uv;
flat out float v_gain;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  v_uv = p * 0.5 + 0.5;
  v_gain = exp2(UnpackLevel(texelFetch(u_level, ivec2(0), 0)) * kNightGainStops);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Photons squares the luminance just as the gain meter does, so the gain fits the light it
// multiplies. The five taps weigh 0.5 + 4 * 0.125 = 1 and leave a flat area's brightness alone. A
// signal of 0.5 shows as 0.5, a signal of 2 as 0.8. With _LightTreshold at 0.5 the halo counts
// only the part of a signal above 7. The two random parts sum to 0..2, so taking 1 off centres the
// grain and it does not lift the mean. Its strength is 0.02 at gain 1 and about 0.09 at gain 80.
// The clamp after the grain must precede pow, which is undefined for a negative base.
const char* const kNightFragment = R"(
flat in float v_gain;
uniform float _LuminanceThreshold;
uniform float _LightTreshold;

// The light on the photocathode at `uv`, linear.
float Photons(vec2 uv) {
  float l = Luminance(texture(u_source, uv).rgb);
  return l * l;
}

void main() {
  // The tube resolves a little less than the screen: a soft cross of five taps.
  vec2 t = u_texelSize;
  float light = Photons(v_uv) * 0.5 +
                (Photons(v_uv + vec2(t.x, 0.0)) + Photons(v_uv - vec2(t.x, 0.0)) + Photons(v_uv + vec2(0.0, t.y)) +
                 Photons(v_uv - vec2(0.0, t.y))) * 0.125;
  float signal = light * v_gain;
  // The screen saturates softly: shapes stay readable from the shadows to the lit ground.
  float b = signal / (signal + 0.5);
  // Bright points (a lamp, a fire, a muzzle) spill over the screen round them in a halo. Each
  // tap sits between four pixels, so that together they cover every pixel of an 8 px square.
  float limit = 1.0 + 12.0 * max(_LightTreshold, 0.0);
  float halo = 0.0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      vec2 d = vec2(float(i), float(j)) * 2.0 - 3.5;
      float w = exp(-dot(d, d) / 12.0);
      halo += max(Photons(v_uv + d * t) * v_gain - limit, 0.0) * w;
    }
  b += 1.0 - exp(-halo * 0.15);
  // Grain: the tube's scintillation, new at every pixel and frame; the fewer the photons the
  // more it shows, and the higher the gain the stronger.
  vec2 pixel = floor(v_uv / t);
  float g = fract(sin(dot(pixel + fract(u_time * vec2(0.131, 0.173)) * 311.0, vec2(12.9898, 78.233))) * 43758.5453);
  g = (g + fract(g * 91.7)) - 1.0;
  float amount = clamp(0.02 + 0.011 * log2(v_gain), 0.02, 0.12);
  b += g * amount * (0.5 + 0.7 * sqrt(clamp(b, 0.0, 1.0)));
  float field = Vignette(v_uv);
  b = clamp(b, 0.0, 1.0) * field;
  // The phosphor: dark shadows, a pale yellow-green in the middle, near white where it is full.
  float shown = smoothstep(0.0, 1.0, pow(b, 0.85));
  vec3 phosphor = mix(vec3(0.01, 0.025, 0.015), vec3(0.50, 0.72, 0.46), smoothstep(0.0, 0.6, shown));
  phosphor = mix(phosphor, vec3(0.92, 1.0, 0.88), smoothstep(0.55, 1.0, shown));
  // The tube adds light and never takes it away: in a field bright enough that its gain has
  // nothing to add, the screen is as bright as the eye would see it bare, never darker.
  float bare = Luminance(texture(u_source, v_uv).rgb) * field;
  phosphor *= max(1.0, bare / max(Luminance(phosphor), 1e-3));
  o_color = vec4(min(phosphor, vec3(1.0)), 1.0);
}
)";

const char* const kThermalWhiteFragment = R"(
void main() {
  // White hot: the land in dim greys, bodies near white; the sensor's gain sets the spread.
  float h = Heat(v_uv);
  h = clamp((h - 0.04) * (1.0 + 2.0 * _ColorAmplification), 0.0, 1.0);
  h = pow(h, 1.1) + 0.035 * Grain(v_uv);
  o_color = vec4(vec3(clamp(h, 0.0, 1.0)) * Vignette(v_uv), 1.0);
}
)";

const char* const kThermalPaletteFragment = R"(
vec3 Palette(float t) {
  // Black through violet, red and orange to pale yellow.
  vec3 a = mix(vec3(0.02, 0.0, 0.08), vec3(0.45, 0.0, 0.55), smoothstep(0.0, 0.35, t));
  a = mix(a, vec3(0.9, 0.2, 0.05), smoothstep(0.3, 0.6, t));
  a = mix(a, vec3(1.0, 0.75, 0.1), smoothstep(0.55, 0.85, t));
  return mix(a, vec3(1.0, 1.0, 0.85), smoothstep(0.85, 1.0, t));
}
void main() {
  float h = Heat(v_uv);
  h = clamp((h - 0.04) * (1.4 + 2.0 * _ColorAmplification), 0.0, 1.0);
  h = clamp(h + 0.04 * Grain(v_uv), 0.0, 1.0);
  o_color = vec4(Palette(h) * Vignette(v_uv), 1.0);
}
)";

// Night binoculars: each tube shows a round, green, intensified field; past its rim is the
// dark of the housing. _Luminance is the gain, _LensRadius the field's radius in half-heights.
const char* const kLensNightFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texelSize;
uniform vec4 _Luminance;
uniform float _LensRadius;
out vec4 o_color;
void main() {
  vec3 c = texture(u_source, v_uv).rgb;
  float lum = dot(c, vec3(0.299, 0.587, 0.114));
  float lifted = 1.0 - exp(-lum * 4.0 / max(_Luminance.x, 0.05));
  vec2 d = (v_uv - 0.5) * 2.0 * vec2(u_texelSize.y / u_texelSize.x, 1.0);
  float field = 1.0 - smoothstep(_LensRadius * 0.86, _LensRadius, length(d));
  float falloff = 1.0 - 0.35 * smoothstep(0.0, _LensRadius, length(d));
  o_color = vec4(vec3(0.16, 1.0, 0.36) * lifted * falloff * field, 1.0);
}
)";

// The scope's picture as the eyepiece shows it: a little darker toward its rim.
const char* const kEyepieceFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_color;
void main() {
  vec4 c = texture(u_source, v_uv);
  float rim = 1.0 - 0.25 * smoothstep(0.3, 0.5, length(v_uv - 0.5));
  o_color = vec4(c.rgb * rim, c.a);
}
)";

}  // namespace

// The pieces are joined as plain text, so their order counts: GLSL needs a constant, uniform or
// function declared before the code that uses it.
void AddOpticsShaders(ShaderLibrary& library) {
  // The vertex stage measures the view's half height in mils from the unprojected top edge, so the
  // eyepiece follows the camera's zoom: where that edge has tangent 0.1 the half height is 100
  // mils, and Eyepiece 0.9 puts the rim at 90. RETICLE_MAP replaces only the drawn ink with the
  // picture's alpha; _Color and the eyepiece still apply. If one component of _Color exceeds 1,
  // all three are divided by 255.
  library.Add("optics/reticle", kReticleVertex, kReticleFragment);
  // The vertex text uses a_position, a_normal, a_uv and the bone and instance inputs without
  // declaring them, so the mesh inputs must stand in front. A bone takes three rows of u_bones,
  // and 180 rows hold bones 0 to 59. Skinning comes first and its result goes through the instance
  // rows or u_model.
  library.Add("optics/thermal", MeshInputsSource() + kThermalVertex, kThermalFragment);
  // A std::string, because two character pointers cannot be added. Vignette measures in picture
  // heights from the centre: full to 0.35, about 0.68 at the middle of the top edge, nothing from
  // 0.75.
  const std::string common = kVisionCommon;
  // One text serves both night programs, since the gain is divided by this range when stored and
  // multiplied by it when read. Gain 64 is 6 stops and is stored as 0.5; differing values would
  // give the picture a wrong gain.
  const std::string stops = "const float kNightGainStops = 12.0;  // the gain's range, 1 to 2^12\n";
  // The vertex stage gets the constant but not the common text, whose "in vec2 v_uv" would clash
  // with its own output of that name. It needs no vertex buffer: vertices 0, 1 and 2 land at (-1,
  // -1), (3, -1) and (-1, 3), one triangle that covers the whole screen.
  library.Add("Hidden/NightVision", stops + kNightVertex, common + kNightFragment, true);
  // A threshold of 0.5 over a mean of 0.01 asks for gain 50, about 5.6 stops, stored as 0.47. The
  // blend works on stops, so doubling and halving take equally long. With u_follow at 0 the old
  // level stays, at 1 the new one replaces it at once. The 1e-6 under the logarithm keeps a black
  // tap finite.
  library.AddEffect("Hidden/NightVisionGain", stops + common + kNightGainFragment);
  // For both thermal pictures, a pixel drawn as light reads between 0.1 for black and 0.7 for
  // white.
  library.AddEffect("Hidden/ThermalVision", common + kThermalWhiteFragment);
  library.AddEffect("Hidden/ThermalVision2", common + kThermalPaletteFragment);
  // Declares its own inputs, so the common text must not be added. The brightness curve divides by
  // _Luminance.x, so a smaller value lifts more: luminance 0.25 shows as 0.63 at 1 and 0.86 at
  // 0.5. The field fades out over the outer 14 percent of _LensRadius, which must be above zero
  // for smoothstep to be defined.
  library.AddEffect("optics/lens_night", kLensNightFragment);
  // The rim is measured in texture coordinates without regard to aspect, so it is a circle only on
  // a square picture. The middle of an edge loses 25 percent; alpha passes through unchanged.
  library.AddEffect("optics/eyepiece", kEyepieceFragment);
}

}  // namespace ostov

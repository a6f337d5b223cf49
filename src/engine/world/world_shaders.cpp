/*
 * Holds the GLSL for the ground, the sky and falling weather, and puts each vertex and fragment
 * pair into a shader library under its own name, with the forest's shaders after them. What a
 * vertex stage hands on is declared again by name in its fragment stage, so the two strings of a
 * pair change together. Colour goes through ToneCurve last, after light and haze; with REPLACED
 * defined the fragment stages write heat instead. The strings have no #version line and use shared
 * names such as u_cameraPosition and Haze undeclared, so they compile only behind a prologue that
 * supplies them.
 */
#include "engine/render/shader_library.h"
#include "engine/world/forest_shaders.h"
#include "engine/world/world_materials.h"

namespace ostov {

namespace {

// The ground: world position in, colour from slope, height, paint and noise at four scales.
const char* const kTerrainVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
out vec3 v_world;
out vec3 v_hazeAdd;
out vec3 v_hazeKeep;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  Haze(world.xyz, v_hazeAdd, v_hazeKeep);
  gl_Position = u_viewProjection * world;
}
)";

// Layers are mixed over one another in order: meadow, scrub, mown grass, rock, road dirt, snow. A
// road therefore covers rock but lies under snow, and moving a mix changes what hides what. Paint
// and Normals are read at texel centres: with 5 samples over 100 m, a point 50 m from the corner
// gives cell 2 and texel 2.5 / 5 = 0.5, the middle of the third texel. The snow line runs from 880
// m at Season.x 0 through 340 m at 0.5 to -200 m at 1, moved by up to 130 m by broad and 60 m by
// mid.
const char* const kTerrainFragment = R"(
in vec3 v_world;
in vec3 v_hazeAdd;
in vec3 v_hazeKeep;
uniform sampler2D Paint;    // r road, g kept ground, b and a noise over hundreds of metres
uniform sampler2D Normals;  // the ground's normal at each height sample, 0..1 for -1..1
uniform vec4 TerrainArea;   // corner x, z, size (m), height samples per side
uniform sampler2D Detail;   // four tiling noises
uniform sampler2D Grain;    // grass: r, g mown blades seen edge on (brightness about 0.5, straw of the
                            // cut tips); b, a two of the detail noises (swathes, single blades)
uniform vec4 Season;        // snow, autumn (negative: spring), wetness
uniform float BaseMapDistance;  // m (distance / magnification): past it the fine noises are left out
uniform vec4 Sward;         // display colour of the meadow's sward near the eye; a: how far toward it
uniform float Heat;         // 0..1, what a heat sensor reads of grass in the night air (REPLACED)
out vec4 o_color;

// Ground seen at a grazing angle through a scope: the footprint's long side is cut down to a
// few times its short side, so detail stays sharp without the cost of anisotropic filtering.
void Sharpen(inout vec2 dx, inout vec2 dy) {
  float lx = length(dx);
  float ly = length(dy);
  float limit = min(lx, ly) * 3.0;
  if (lx > limit) dx *= limit / lx;
  if (ly > limit) dy *= limit / ly;
}

// Grass through an optic stands: seen at a grazing angle each blade keeps its width and height on
// the screen, where a pattern lying flat on the ground would be squeezed to a line and filtered
// along the view into streaks toward the horizon. The picture of blades is laid out round the
// eye: across by the angle round it, so many blades to the metre; away by the logarithm of the
// distance, so that a blade's height shrinks with distance as its width does. Rings of a few per
// cent of the distance each take a whole number of pictures round the circle, so the blades keep
// their width at every distance with no seam round it. The layout follows the eye's place only,
// so turning the optic leaves the blades where they stand; the gradients are worked out from the
// ground's, with no jump where a ring or the angle starts again.
// A picture is 0.6 m of blades across, its height twenty blades of 15 mm seen from the eye's
// height.
void Standing(vec2 xz, vec2 dx, vec2 dy, out vec2 uv, out vec2 gx, out vec2 gy) {
  vec2 p = xz - u_cameraPosition.xz;
  float r2 = max(dot(p, p), 0.01);
  float logR = 0.5 * log(r2);
  float ring = floor(logR * (1.0 / 0.08));
  float around = 4.0 * max(1.0, floor(6.2831853 * exp((ring + 0.5) * 0.08) / 2.4 + 0.5)) * (1.0 / 6.2831853);
  float away = max(u_cameraPosition.y - v_world.y, 0.25) / 0.3;
  uv = vec2(atan(p.y, p.x) * around + fract(ring * 0.618), logR * away);
  gx = vec2((p.x * dx.y - p.y * dx.x) * around, dot(p, dx) * away) / r2;
  gy = vec2((p.x * dy.y - p.y * dy.x) * around, dot(p, dy) * away) / r2;
}

void main() {
  vec2 xz = v_world.xz;
  // Taken here, where every pixel of a block takes them: below they are read in branches.
  vec2 dx = dFdx(xz);
  vec2 dy = dFdy(xz);
  // One paint texel and one normal a height sample, read where the pixel is: a coarse patch far
  // off keeps the roads, the kept ground and the play of light on the slopes that its few
  // corners would miss.
  vec2 cell = (xz - TerrainArea.xy) / TerrainArea.z * (TerrainArea.w - 1.0);
  vec2 texel = (cell + 0.5) / TerrainArea.w;
  vec4 paint = textureLod(Paint, texel, 0.0);
  vec3 n = normalize(textureLod(Normals, texel, 0.0).xyz * 2.0 - 1.0);
  float broad = paint.b;
  float mid = paint.a;
  // The fine noises filter to their mean a little way off (at the distance they look from
  // through the optic): past that they are not fetched. Ground that lies all past where they
  // have faded is drawn by the variants that leave them out (NO_GRAIN from BaseMapDistance,
  // NO_TUFTS from 60 m, NO_BLADES, the single blades alone, from 30 m), and ground with no kept
  // grass anywhere on it by NO_MOWN: a software rasteriser would work out a branch not taken all
  // the same.
  float apparent = length(v_world - u_cameraPosition.xyz) / max(u_cameraPosition.w, 1.0);
  // The grain: the noise at two fixed tilings, a few metres and a few tens of metres across.
  // The texture's own mipmaps fade each to its mean where its features grow smaller than a pixel,
  // and the distance that decides that is divided by the magnification: through an optic a
  // hillside kilometres off shows the grain a meadow shows at a few hundred metres, and level
  // ground seen at a grazing angle is an even tone, with no streak or shimmer as the view moves.
  // Being fixed to the ground, the grain shows no seam where the slope changes.
  float fine = 0.5;
  float blade = 0.5;
  float rag = 0.5;
  float rows = 0.5;
  float lawn = 0.5;
  float straw = 0.0;
  float close = 0.0;  // how much of the standing blades shows, 0..1
  float tufted = 0.5;  // rough grass through the sight: its tufts and gaps, about 0.5
  vec4 t = vec4(0.5);
#ifndef NO_GRAIN
  if (apparent < BaseMapDistance) {
    float share = 1.0 - smoothstep(BaseMapDistance * 0.5, BaseMapDistance, apparent);
    vec4 g = texture(Detail, xz * (1.0 / 4.7) + 0.29);
    t = texture(Detail, xz * (1.0 / 23.0) + 0.41);
    rag = g.b;
    fine = 0.5 + share * ((g.b - 0.5) * 1.0 + (g.r - 0.5) * 0.5 + (t.b - 0.5) * 1.0 + (t.r - 0.5) * 0.5);
    bool optic = u_cameraPosition.w >= 1.5;
#ifndef NO_MOWN
    // Mown grass, one read of the picture of it either way. Seen down the lane at a grazing angle
    // with the eye: its blades and their gaps, a few centimetres across and lined up along the
    // lane, show across the view; along it they are filtered only as finely as across, and lying
    // long along the lane, they change little from one pixel to the next. Close through an optic
    // the blades stand; the clumps they stand in are the same picture four times as large.
    vec2 uv = xz * vec2(1.0 / 40.0, 1.0 / 0.35) + 0.57;
    vec2 gx = dx * vec2(1.0 / 40.0, 1.0 / 0.35);
    vec2 gy = dy * vec2(1.0 / 40.0, 1.0 / 0.35);
    if (optic) {
      Standing(xz, dx, dy, uv, gx, gy);
    } else {
      Sharpen(gx, gy);
    }
    vec4 sward = textureGrad(Grain, uv, gx, gy);
    if (!optic) rows = 0.5 + share * (sward.b - 0.5);
#elif defined(SIGHT)
    // Rough grass seen through the sight: its tufts and the gaps between them stand as the mown
    // blades do, from the same picture at twice their size, so that a meadow a few hundred metres
    // off reads as a rough sward and not as streaks of its ground's noise lying along the view.
    // One read, in place of the single blades the eye sees at its feet.
    if (optic) {
      vec2 suv, sgx, sgy;
      Standing(xz, dx, dy, suv, sgx, sgy);
      vec4 rough = textureGrad(Grain, suv * 0.5 + 0.37, sgx * 0.5, sgy * 0.5);
      float upright = 1.0 - smoothstep(0.1, 0.35, 1.0 - n.y);
      tufted = 0.5 + upright * ((rough.r - 0.5) * 0.9 + (rough.b - 0.5) * 1.1 + (rough.a - 0.5) * 0.5);
    }
#endif
#if !defined(NO_TUFTS) && !defined(NO_BLADES) && !(defined(NO_MOWN) && defined(SIGHT))
    // Single blades a hand's breadth apart, on ground that faces the eye: seen edge on they
    // would crowd under one pixel. On mown ground through an optic the clumps of the standing
    // blades are read in their place.
    vec2 tuv = xz * (1.0 / 0.71);
    vec2 tgx = dx * (1.0 / 0.71);
    vec2 tgy = dy * (1.0 / 0.71);
    Sharpen(tgx, tgy);
#ifdef NO_MOWN
    vec4 tuft = textureGrad(Grain, tuv, tgx, tgy);
    float facing = smoothstep(0.04, 0.2, abs(dot(n, normalize(u_cameraPosition.xyz - v_world))));
    blade = mix(0.5, tuft.a, facing * (1.0 - smoothstep(15.0, 30.0, apparent)));
#else
    bool clumps = optic && paint.g > 0.5;
    if (clumps) {
      tuv = uv * 0.25 + 0.37;
      tgx = gx * 0.25;
      tgy = gy * 0.25;
    }
    vec4 tuft = textureGrad(Grain, tuv, tgx, tgy);
    float facing = smoothstep(0.04, 0.2, abs(dot(n, normalize(u_cameraPosition.xyz - v_world))));
    if (!clumps)
      blade = mix(0.5, tuft.a, facing * (1.0 - smoothstep(15.0, 30.0, apparent)) *
                                   (1.0 - paint.g * smoothstep(1.5, 2.5, u_cameraPosition.w)));
    if (optic) {
      close = paint.g * (1.0 - smoothstep(10.0, 25.0, apparent)) * smoothstep(1.5, 2.5, u_cameraPosition.w);
      vec2 grass = clumps ? vec2(0.5 + (sward.r - 0.5) * 0.8 + (tuft.r - 0.5) * 0.8, max(sward.g, tuft.g * 0.6))
                          : sward.rg;
      lawn = mix(0.5, grass.x, close);
      straw = grass.y * close;
    }
#endif
#endif
  }
#endif
  float slope = 1.0 - n.y;

  // Meadow greens lean to olive: under a strong sun and the tone curve a purer green reads as lime.
  vec3 lush = vec3(0.215, 0.27, 0.135);
  vec3 dry = vec3(0.36, 0.34, 0.21);
  // Autumn browns the meadow to olive and tawny: a bright straw yellow would pick out every
  // ledge of grass between the rocks of a mountainside as a band.
  if (Season.y > 0.0) {
    lush = mix(lush, vec3(0.32, 0.31, 0.18), Season.y);
    dry = mix(dry, vec3(0.41, 0.355, 0.24), Season.y);
  } else {
    lush = mix(lush, vec3(0.18, 0.30, 0.09), -Season.y);
  }
  float patchy = smoothstep(0.30, 0.72, broad * 0.65 + mid * 0.35);
  vec3 albedo = mix(lush, dry, patchy);
  // Near the eye the meadow is its grass's own sward, which the clumps stand in; farther off,
  // where no clumps are drawn, it is the meadow's green seen over the tops of the grass. By true
  // distance: through a scope, where no clumps are drawn, the far meadow keeps its green.
  // The seasons change it as they change the grass's blades.
  vec3 sward = Season.y > 0.0 ? mix(Sward.rgb, vec3(0.41, 0.355, 0.24), Season.y)
                              : mix(Sward.rgb, Sward.rgb * vec3(0.95, 1.15, 0.9), -Season.y);
  float swardShare = Sward.a * (1.0 - smoothstep(14.0, 40.0, distance(v_world, u_cameraPosition.xyz)));
  albedo = mix(albedo, sward, swardShare);
  albedo *= 0.74 + 0.36 * fine + 0.34 * (blade - 0.5) + 0.5 * (tufted - 0.5);
  // Tufts a metre or two across at the eye's feet: thick, dark clover and moss, and paler,
  // thinner straw between, so that the ground near the shooter is a field and not a cloth. Past
  // a few tens of apparent metres they fade into the mean they would filter to.
  float tufts = 0.5;
#ifndef NO_TUFTS
  if (apparent < 60.0) {
    // Ragged at their edges.
    tufts = mix(t.r * 0.45 + t.b * 0.3 + rag * 0.25, 0.5, smoothstep(25.0, 60.0, apparent));
  }
#endif
  float thick = smoothstep(0.52, 0.66, tufts);
  float thin = smoothstep(0.46, 0.33, tufts);
  // Between the fine grain and the broad patches: clumps of scrub and bare, dry tufts a few
  // metres across. They are what a hillside a few kilometres off is read by through a scope;
  // without them it is a smooth, hazy cloth that the trees stand out from.
  // Near the eye the grass itself shows, and they only tint the meadow.
  vec4 coarse = texture(Detail, xz * (1.0 / 97.0));
  float clumps = coarse.g * 0.5 + coarse.r * 0.3 + coarse.b * 0.2;
  float scrub = smoothstep(0.5, 0.62, clumps + (mid - 0.5) * 0.3);
  float bare = smoothstep(0.4, 0.3, clumps);
  float reach = mix(0.3, 1.0, smoothstep(120.0, 800.0, distance(v_world, u_cameraPosition.xyz)));
  // Through an optic they are seen from a few hundred apparent metres: strong, they mottle a
  // hillside like camouflage.
  albedo = mix(albedo, albedo * vec3(0.74, 0.86, 0.62), scrub * 0.2 * reach);
  albedo = mix(albedo, dry * 1.1, bare * 0.12 * reach);
  // A meadow kilometres off is seen over the tops of its grass, lit through: fresher and paler
  // than its ground at hand, so that the haze over it stays a grey-green and its woods stand
  // out dark against it.
  albedo *= mix(vec3(1.0), vec3(1.08, 1.22, 1.58), smoothstep(700.0, 2400.0, distance(v_world, u_cameraPosition.xyz)));
#ifndef NO_MOWN
  // Kept ground: even, mown stripes, on the level only. Up a berm's or a backstop's face the
  // stripes would stand on end, and through a scope they read as pale columns in the air.
  float level = 1.0 - smoothstep(0.02, 0.08, slope);
  // The mower's passes lay the blades one way and back: soft bands a metre and a half wide, paler
  // and darker. Where a band grows thinner than a few pixels it fades to their mean.
  float pass = xz.y * (6.2831853 / 3.2);
  float bands = 1.0 - smoothstep(0.6, 1.6, length(vec2(dx.y, dy.y)) * (6.2831853 / 3.2));
  float stripes = 0.5 + 0.5 * sin(pass) * level * bands;
  // Worn and lush patches a few metres across, and the swathes, show through the optic as they do at hand.
  float worn = 0.5 + (t.g - 0.5) * 0.8 + (rows - 0.5) * level;
  vec3 mown = mix(vec3(0.19, 0.245, 0.12), vec3(0.225, 0.28, 0.14), stripes) * (0.86 + 0.16 * fine + 0.4 * (worn - 0.5));
  mown = mix(mown, vec3(0.33, 0.32, 0.17), straw * 0.35) * (0.62 + 0.76 * lawn);
  if (Season.y > 0.0) mown = mix(mown, vec3(0.36, 0.36, 0.18), Season.y * 0.7);
  albedo = mix(albedo, mown, paint.g * 0.85);
  // Mown ground is short, even grass: no clover beds or straw there. In the sward the grass
  // itself makes the pattern, and the ground between its clumps keeps the tone their feet have.
  float rough = (1.0 - paint.g * 0.8) * (1.0 - 0.7 * swardShare);
#else
  float rough = 1.0 - 0.7 * swardShare;
#endif
  albedo = mix(albedo, albedo * vec3(0.70, 0.78, 0.72), thick * 0.8 * rough);
  albedo = mix(albedo, mix(albedo, dry, 0.55) * 1.12, thin * 0.7 * rough);
  // Bare rock where it is steep, scree and thin grass high up.
  // Faces, ledges and scree of rock differ in tone a few metres apart, as the clumps do.
  vec3 rock = mix(vec3(0.27, 0.26, 0.24), vec3(0.40, 0.38, 0.35), mid) * (0.8 + 0.35 * fine) * (0.85 + 0.3 * clumps);
  float high = smoothstep(450.0, 1000.0, v_world.y + (broad - 0.5) * 300.0);
  // A wide, noisy change from grass to rock: a narrow one picks out every ledge of the ridged
  // slopes as a band, and the mountains look stepped.
  float rocky = smoothstep(0.14, 0.52, slope + (mid - 0.5) * 0.35 + (broad - 0.5) * 0.12 + high * 0.3);
  albedo = mix(albedo, rock, rocky);
  vec3 dirt = mix(vec3(0.45, 0.39, 0.29), vec3(0.56, 0.50, 0.39), fine);
  albedo = mix(albedo, dirt, paint.r);
  // Snow: the peaks always; all the land in winter, but for steep rock.
  float line = mix(880.0, -200.0, Season.x) + (broad - 0.5) * 260.0 + (mid - 0.5) * 120.0;
  // Near its line the snow lies in drifts, and rock and scrub show through where the clumps are.
  float snow = smoothstep(line, line + 90.0, v_world.y + (0.5 - scrub) * 120.0) *
               (1.0 - smoothstep(0.55, 0.8, slope + (fine - 0.5) * 0.2));
  snow = max(snow, Season.x * (1.0 - smoothstep(0.35, 0.6, slope)) * (0.92 + 0.08 * mid));
  // Wind packs the snow into drifts and scours the hollows a bluer grey between them, so that a
  // snowfield keeps its lie of the land instead of one white sheet.
  vec3 drifts = mix(vec3(0.84, 0.87, 0.93), vec3(0.94, 0.95, 0.965), smoothstep(0.3, 0.7, clumps * 0.7 + fine * 0.3));
  albedo = mix(albedo, drifts * (0.96 + 0.06 * fine), clamp(snow, 0.0, 1.0));
  albedo *= 1.0 + (fine - 0.5) * 0.14 * clamp(snow, 0.0, 1.0);
  albedo *= 1.0 - 0.35 * Season.z * (1.0 - snow);

  vec3 l = u_sunDirection.xyz;
  float ndl = dot(n, l);
  float shadow = ndl > 0.0 ? SunShadow(v_world, n) : 1.0;
#ifdef REPLACED
  // Bare rock and the dirt of the roads keep more of the day's warmth than grass does, scrub a
  // little less; lying snow is as cold as the air, wet ground cooler than dry.
  float own = Heat + 0.05 * rocky + 0.04 * paint.r - 0.015 * scrub;
  own = mix(own, 0.1, clamp(snow, 0.0, 1.0)) - 0.03 * Season.z * (1.0 - snow);
  // The ground's own grain, as its light shows it: damp and dry, thick and thin cover.
  own *= 0.9 + 0.2 * fine + 0.1 * (tufts - 0.5);
  o_color = vec4(vec3(SurfaceHeat(own, albedo, max(ndl, 0.0) * shadow, n.y, v_hazeKeep)), 0.0);
#else
  vec3 a = ToLinear(albedo);
  vec3 light = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5);
  light += u_sunColor.rgb * max(ndl, 0.0) * shadow;
  vec3 color = a * light;
  if (Season.z > 0.0) {
    vec3 v = normalize(u_cameraPosition.xyz - v_world);
    // The 60th power by squaring: a power's exp and log are dear per pixel.
    float h = max(dot(n, normalize(l + v)), 0.0);
    float h4 = h * h;
    h4 *= h4;
    float h8 = h4 * h4;
    float h16 = h8 * h8;
    float spec = h4 * h8 * h16 * (h16 * h16) * Season.z;
    color += u_sunColor.rgb * spec * 0.08 * shadow;
  }
  color = color * v_hazeKeep + v_hazeAdd;
  o_color = vec4(ToneCurve(color), 1.0);
#endif
}
)";

// What depends on the uniforms alone is worked out at the three corners, not at every pixel; the
// point on the far plane is a straight mix of the corners' in homogeneous form.
const char* const kSkyVertex = R"(
uniform vec4 CloudLight;  // display colour of sunlit cloud
out vec4 v_far;
flat out vec3 v_cloudLight;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  v_far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
  v_cloudLight = ToLinear(CloudLight.rgb);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky: gradient, sun, drifting clouds lit from the sun's side, stars at night.
const char* const kSkyFragment = R"(
in vec4 v_far;
flat in vec3 v_cloudLight;
uniform sampler2D CloudMap;
uniform vec4 Clouds;      // cover 0..1, darkness 0..1, drift seconds, scale
uniform vec4 Night;       // star brightness, darkness, dusk glow
out vec4 o_color;

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
  vec3 d = normalize(v_far.xyz / v_far.w - u_cameraPosition.xyz);
  float up = d.y;
  vec3 sky = mix(u_skyHorizon.rgb, u_skyZenith.rgb, sqrt(clamp(up, 0.0, 1.0)));
  float s = max(dot(d, u_sunDirection.xyz), 0.0);
  // Small whole powers by multiplying: a power's exp and log are dear per pixel.
  float s3 = s * s * s;
  sky += u_sunColor.rgb * u_sunDisc.y * pow(s, u_sunDisc.z) * 0.5;
  sky += u_sunColor.rgb * (0.08 * u_sunDisc.y) * (s3 * s3);
  float disc = smoothstep(u_sunDisc.x, mix(u_sunDisc.x, 1.0, 0.3), s);
  sky += u_sunColor.rgb * 10.0 * disc * (1.0 - Clouds.x * 0.9);

  if (Night.x > 0.001 && up > 0.0) {
    vec3 cell = floor(d * 420.0);
    float h = Hash(cell);
    float star = smoothstep(0.9965, 1.0, h) * Night.x;
    vec3 c = fract(d * 420.0) - 0.5;
    star *= smoothstep(0.5, 0.1, length(c));
    sky += vec3(0.9, 0.95, 1.0) * star * (0.02 + 0.08 * Hash(cell + 7.0));
  }

  float cloud = 0.0;
  if (up > 0.0) {
    vec2 uv = d.xz / (up + 0.06) * 0.16 * Clouds.w + vec2(Clouds.z * 0.0015, Clouds.z * 0.0006);
    float n = texture(CloudMap, uv).r * 0.62 + texture(CloudMap, uv * 2.9 + 0.37).g * 0.28 +
              texture(CloudMap, uv * 7.3).b * 0.10;
    float cover = Clouds.x;
    cloud = smoothstep(1.0 - cover - 0.08, 1.0 - cover + 0.28, n) * smoothstep(0.0, 0.14, up);
    cloud = min(cloud * (0.75 + 0.25 * cover), 1.0);
    float thick = smoothstep(0.35, 1.0, n);
    vec3 lit = v_cloudLight * (0.55 + 0.45 * max(u_sunDirection.y, 0.0) + 0.6 * (s3 * s));
    vec3 shade = mix(u_ambientSky.rgb * 0.9, lit * 0.35, 0.4);
    vec3 body = mix(lit, shade, clamp(thick * (0.4 + Clouds.y), 0.0, 1.0));
    body = mix(body, body * 0.35, Clouds.y * Clouds.y);
    body *= 1.0 - 0.9 * Night.y;
    body += u_sunColor.rgb * 0.6 * Night.z * (1.0 - thick) * s3;
    sky = mix(sky, body, cloud);
  }
  float low = 1.0 - clamp(abs(up), 0.0, 1.0);
  float low3 = low * low * low;
  float haze = low3 * low3 * low;
  if (up < 0.0) haze = 1.0;
  sky = mix(sky, FogColorToward(d), haze * u_fogShape.z * (0.75 + 0.25 * Clouds.x));
#ifdef REPLACED
  // In a heat picture the clear sky is the coldest thing; cloud and the low haze a little warmer,
  // still well below the land.
  float rise = 1.0 - clamp(up, 0.0, 1.0);
  float rise3 = rise * rise * rise;
  float warm = 0.01 + 0.06 * (rise3 * rise3) + 0.05 * cloud;
  o_color = vec4(vec3(warm), 0.0);
#else
  o_color = vec4(ToneCurve(sky), 1.0);
#endif
}
)";

// Rain and snow: seeds in a unit box, wrapped round the camera, falling with the wind.
const char* const kDropVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform float Snow;     // 1 for flakes, 0 for streaks
uniform float Amount;   // 0..1
out vec2 v_uv;
out float v_fade;
void main() {
  float mag = max(u_cameraPosition.w, 1.0);
  vec3 box = vec3(36.0, 24.0, 36.0) * min(mag, 12.0);
  float fall = mix(8.5, 1.1, Snow);
  vec3 drift = vec3(u_wind.x, 0.0, u_wind.y) * mix(0.25, 0.7, Snow);
  vec3 p = a_position * box;
  float t = u_wind.z;
  p.y -= fall * t;
  p += drift * t;
  if (Snow > 0.5) p.xz += vec2(sin(t * 1.3 + a_position.x * 40.0), cos(t * 1.1 + a_position.z * 37.0)) * 0.35;
  vec3 camera = u_cameraPosition.xyz;
  p = mod(p - camera + box * 0.5, box) + camera - box * 0.5;
  vec3 velocity = vec3(drift.x, -fall, drift.z);
  vec3 toEye = normalize(camera - p);
  vec3 along = Snow > 0.5 ? vec3(0.0, 1.0, 0.0) : normalize(velocity);
  vec3 side = normalize(cross(along, toEye));
  if (Snow > 0.5) along = normalize(cross(toEye, side));
  // The box grows with the magnification and the drops keep their size, so that through an
  // optic they look as thin as to the eye; drops grown with it would be magnified twice over
  // and cross the view as pale bars.
  float width = mix(0.012, 0.035, Snow);
  float length = mix(0.55, 0.035, Snow);
  vec3 world = p + side * (a_uv.x - 0.5) * width * 2.0 + along * (a_uv.y - 0.5) * length * 2.0;
  v_uv = a_uv;
  // Only a share of the seeds fall in light weather; none too near the eye.
  float share = step(a_position.y * 0.999, Amount);
  v_fade = share * smoothstep(0.6, 3.0, distance(p, camera) / mag);
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// A streak is densest along its middle: alpha is 0.22 at c.x 0, 0.11 at 0.25 and 0 at the edge. A
// flake is a round spot of at most 0.85, clear at the corners of its quad. v_fade scales both, and
// pixels under 0.01 are dropped, so a streak with v_fade 0.04 vanishes whole (0.22 * 0.04 =
// 0.0088). Colour is not multiplied by alpha here, so the blend has to weigh it. With REPLACED the
// alpha stays this same coverage, where the ground and the sky write 0. Snow is declared in both
// stages and is one uniform, so shape and motion agree.
const char* const kDropFragment = R"(
in vec2 v_uv;
in float v_fade;
uniform float Snow;
uniform float Heat;  // 0..1 on the heat sensor's scale, what it reads of a drop or a flake (REPLACED)
out vec4 o_color;
void main() {
  if (v_fade <= 0.0) discard;
  vec2 c = v_uv - 0.5;
  float a;
  vec3 color;
  if (Snow > 0.5) {
    a = smoothstep(0.5, 0.15, length(c)) * 0.85;
    color = mix(u_ambientSky.rgb, vec3(1.0), 0.6) * 1.4 + u_sunColor.rgb * 0.2;
  } else {
    a = (1.0 - abs(c.x) * 2.0) * 0.22;
    color = u_ambientSky.rgb * 1.3 + u_sunColor.rgb * 0.05;
  }
  a *= v_fade;
  if (a < 0.01) discard;
#ifdef REPLACED
  // Rain and snow are as cold as the air they fall through or colder: a faint veil of cool
  // streaks and specks over what lies behind, however bright they are in the light.
  o_color = vec4(vec3(Heat), a);
  return;
#endif
  o_color = vec4(ToneCurve(color), a);
}
)";

}  // namespace

// Fills the library with pairs of pointers to the string literals above, which live as long as the
// program, so nothing here has to be kept or freed by the caller. The function keeps no state of
// its own: whether the work is done is read from the library passed in, and so a second library
// gets its full set too. A new landscape shader needs its two strings in the unnamed namespace and
// an Add below the guard. It also needs a name of its own, since the name is what the guard tells
// entries apart by.
void AddWorldShaders(ShaderLibrary& library) {
  // One name stands for the whole set. On the first call world/terrain is absent, so the three
  // pairs and the forest's shaders go in; on a second call with the same library it is found and
  // nothing is added again. The test therefore has to use a name that this function itself adds:
  // if the terrain entry is renamed below and not here, each call runs through to the end. A
  // library that already holds world/terrain from elsewhere gets neither the sky, the
  // precipitation nor the forest from this call.
  if (library.Has("world/terrain")) return;
  // The ground's mesh needs only positions, at location 0: normals and paint are looked up by
  // world x and z, so u_model has to put the mesh where TerrainArea says the samples lie. Haze is
  // worked out at the corners and applied as colour * keep + add. The fine noises start at 0.5,
  // their mean, so a variant that skips their reads keeps the average tone: the meadow's factor is
  // then 0.74 + 0.36 * 0.5 = 0.92, and tufts at 0.5 give neither thick nor thin patches. Any noise
  // added to the shader needs such a neutral start.
  library.Add("world/terrain", kTerrainVertex, kTerrainFragment);
  // The sky takes no vertex attributes: gl_VertexID 0, 1 and 2 give the corners (-1, -1), (3, -1)
  // and (-1, 3), one triangle that covers the screen, with z equal to w so that it lies on the far
  // plane. Clouds are laid out by d.xz / (up + 0.06), where the 0.06 keeps the division finite at
  // the horizon. The three cloud reads weigh 0.62, 0.28 and 0.10, so n stays within 0..1 like the
  // map. A cover of 0.5 starts cloud at n 0.42 and fills it in by 0.78. Haze goes on last, over
  // stars and cloud alike.
  library.Add("world/sky", kSkyVertex, kSkyFragment);
  // Drops have no stored motion: each place follows from seed, time and wind, then wraps into a
  // box centred on the camera. In a box 36 m wide, a drop 20 m to one side becomes mod(20 + 18,
  // 36) - 18 = -16 and comes back on the other side; GLSL's mod floors, so negative offsets wrap
  // too. The seed's height also picks which drops show: one at 0.4 appears once Amount reaches
  // 0.3996, and the factor 0.999 lets Amount 1 show them all. Width and length act as half sizes,
  // so a streak is 1.1 m long.
  library.Add("world/precipitation", kDropVertex, kDropFragment);
  // The forest's shaders go into the same library and sit behind the same guard, so a repeated
  // call returns before reaching them. Moving this line above the test would run it on every call.
  // One call to this function thus readies the plants' shaders along with the ground's, the sky's
  // and the weather's.
  AddForestShaders(library);
}

}  // namespace ostov

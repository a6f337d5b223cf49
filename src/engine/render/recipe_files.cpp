#include "engine/render/recipe_files.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/assets/mesh_recipes.h"
#include "engine/assets/texture_recipes.h"
#include "engine/content/check.h"
#include "engine/content/data.h"
#include "engine/content/resources.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"

namespace ostov {

namespace {

// A model's plain level stands in from where the whole of it spans this many pixels (its bounds'
// diagonal, on a picture 720 lines tall at magnification 1), or from farther, where it spans no
// fewer than the least...
constexpr float kPlainSpan = 100;
constexpr float kPlainSpanLeast = 12.5F;
// ...its surfaces strayed from their true shapes by at most this part of a pixel there...
constexpr float kPlainStray = 0.5F;
// ...and the pieces thinner than this many pixels where it spans kPlainSpan left out.
constexpr float kPlainThinnest = 0.5F;
// A plain level that keeps more than this share of the triangles is not worth its mesh.
constexpr float kPlainWorth = 0.8F;

std::vector<float> Numbers(const DataNode& node, std::size_t count) {
  if (!node.IsList() || node.Items.size() != count)
    throw ContentError(node, "expected a list of " + std::to_string(count) + " numbers");
  std::vector<float> out;
  for (const auto& item : node.Items) out.push_back(item.Float());
  return out;
}

Vec2 ReadVec2(const DataNode& node, Vec2 fallback = Vec2(0)) {
  if (node.IsNull()) return fallback;
  const auto n = Numbers(node, 2);
  return {n[0], n[1]};
}

Vec3 ReadVec3(const DataNode& node, Vec3 fallback = Vec3(0)) {
  if (node.IsNull()) return fallback;
  if (node.IsScalar()) return Vec3(node.Float());
  const auto n = Numbers(node, 3);
  return {n[0], n[1], n[2]};
}

Vec4 ReadColor(const DataNode& node, Vec4 fallback) {
  if (node.IsNull()) return fallback;
  if (node.IsList() && node.Items.size() == 3) return Vec4(ReadVec3(node), 1);
  const auto n = Numbers(node, 4);
  return {n[0], n[1], n[2], n[3]};
}

std::vector<Vec2> Points(const DataNode& node) {
  if (!node.IsList() || node.Items.size() < 2) throw ContentError(node, "expected a list of points");
  std::vector<Vec2> out;
  for (const auto& item : node.Items) out.push_back(ReadVec2(item));
  return out;
}

// What a plainer level of a model may change, in metres: how far a surface may stray from its
// true shape, and how thick a piece must be to be kept at all.
struct Plainness {
  float tolerance = 0;
  float thinnest = 0;
};

Vec3 PieceScale(const DataNode& piece) { return glm::abs(ReadVec3(piece["scale"], Vec3(1))); }

// One piece's mesh in its own frame; with `plain`, with as few facets as keep it within its
// tolerance.
MeshData Piece(const DataNode& piece, const Plainness* plain) {
  const Vec3 scale = PieceScale(piece);
  const float largest = std::max({scale.x, scale.y, scale.z});
  // A round piece turns about its own y axis: its radius is scaled in x and z.
  auto segments = [&](const DataNode& c, float radius) {
    const int most = c["segments"].Int(16);
    return plain != nullptr ? SegmentsWithin(radius * std::max(scale.x, scale.z), plain->tolerance, most) : most;
  };
  if (const DataNode* box = piece.Find("box")) {
    float bevel = piece["bevel"].IsNull() ? 0 : piece["bevel"].Float();
    int steps = piece["steps"].Int(2);
    if (plain != nullptr) {
      steps = BevelStepsWithin(bevel * largest, plain->tolerance, steps);
      if (steps == 0) bevel = 0;
    }
    return BoxMesh(ReadVec3(*box, Vec3(1)), bevel, steps);
  }
  auto shape = [&](const char* key) -> const DataNode* { return piece.Find(key); };
  if (const DataNode* c = shape("cylinder"))
    return CylinderMesh((*c)["radius"].Float(), (*c)["height"].Float(), segments(*c, (*c)["radius"].Float()));
  if (const DataNode* c = shape("cone"))
    return ConeMesh((*c)["radius"].Float(), (*c)["height"].Float(), segments(*c, (*c)["radius"].Float()));
  if (const DataNode* c = shape("sphere"))
    return SphereMesh((*c)["radius"].Float(), segments(*c, (*c)["radius"].Float()));
  if (const DataNode* c = shape("plane"))
    return PlaneMesh(ReadVec2((*c)["size"], Vec2(1)), (*c)["columns"].Int(1), (*c)["rows"].Int(1));
  if (const DataNode* c = shape("lathe")) {
    const std::vector<Vec2> profile = Points((*c)["profile"]);
    float radius = 0;
    for (const Vec2& p : profile) radius = std::max(radius, std::abs(p.x));
    return LatheMesh(profile, segments(*c, radius), (*c)["sharp"].Bool(false));
  }
  if (const DataNode* c = shape("extrude")) {
    ExtrudeOptions options{.smoothSides = (*c)["smooth"].Bool(false),
                           .bevel = piece["bevel"].IsNull() ? 0 : piece["bevel"].Float()};
    // A 45-degree cut of b metres takes the corner b / sqrt 2 in.
    if (plain != nullptr && options.bevel * largest * 0.70710678F <= plain->tolerance) options.bevel = 0;
    for (const DataNode& hole : (*c)["holes"].Items) options.holes.push_back(Points(hole));
    return ExtrudeMesh(Points((*c)["outline"]), (*c)["depth"].Float(), options);
  }
  if (const DataNode* c = shape("loft")) {
    std::vector<LoftStation> stations;
    const DataNode& path = (*c)["path"];
    if (!path.IsList() || path.Items.size() < 2)
      throw ContentError(path, "a loft needs a path of two or more stations");
    for (const auto& s : path.Items) {
      stations.push_back(
          {ReadVec3(s["position"]), QuatFromEuler(ReadVec3(s["rotation"])), ReadVec2(s["scale"], Vec2(1))});
    }
    return LoftMesh(Points((*c)["section"]), stations, (*c)["caps"].Bool(true), (*c)["smooth"].Bool(true));
  }
  throw ContentError(piece, "a piece needs one of box, cylinder, cone, sphere, plane, lathe, extrude, loft");
}

// How thick a piece looks from the side it shows least of, in metres: the middle one of its
// own box's sides (a rail is thin, a plate or a pipe is not), and for a turned piece the larger
// of its profile's width and height (a thin ring is thin however wide it is).
float PieceThickness(const DataNode& piece, const MeshData& own) {
  const Vec3 scale = PieceScale(piece);
  const Bounds b = own.ComputeBounds();
  if (b.Empty()) return 0;
  Vec3 size = (b.max - b.min) * scale;
  std::sort(&size.x, &size.x + 3);
  float thickness = size.y;
  if (const DataNode* c = piece.Find("lathe")) {
    Bounds profile;
    for (const Vec2& p : Points((*c)["profile"])) profile.Add(Vec3(p, 0));
    const Vec3 extent = profile.max - profile.min;
    thickness = std::min(thickness, std::max(extent.x * std::max(scale.x, scale.z), extent.y * scale.y));
  }
  return thickness;
}

struct Assembled {
  MeshData mesh;
  std::vector<std::string> partMaterials;
};

// The model's pieces placed and joined into their parts. With `plain`, with fewer facets and
// without the pieces thinner than it keeps; their parts stay, empty where all of a part is gone,
// so that the parts number the same as the model's own.
Assembled Assemble(const DataNode& pieces, const Plainness* plain) {
  std::vector<MeshData> parts;
  Assembled model;
  const bool anySway =
      std::any_of(pieces.Items.begin(), pieces.Items.end(), [](const DataNode& piece) { return piece.Has("sway"); });
  for (const DataNode& piece : pieces.Items) {
    MeshData mesh = Piece(piece, plain);
    if (plain != nullptr && PieceThickness(piece, mesh) < plain->thinnest) mesh = MeshData{};
    const Mat4 place = glm::translate(Mat4(1), ReadVec3(piece["position"])) *
                       glm::mat4_cast(QuatFromEuler(ReadVec3(piece["rotation"]))) *
                       glm::scale(Mat4(1), ReadVec3(piece["scale"], Vec3(1)));
    if (piece.Has("uvScale") || piece.Has("uvOffset")) {
      // Where on its picture a piece lies: several pieces can share one picture, each on its own part.
      const Vec2 scale = ReadVec2(piece["uvScale"], Vec2(1)), offset = ReadVec2(piece["uvOffset"], Vec2(0));
      for (Vec2& uv : mesh.uvs) uv = uv * scale + offset;
    }
    mesh.Transform(place);
    if (const DataNode* sway = piece.Find("sway")) {
      // The sway weight grows with height within the piece, so that the foot stays put.
      const Bounds b = mesh.ComputeBounds();
      const float height = std::max(b.max.y - b.min.y, 1e-3F);
      mesh.colors.resize(mesh.VertexCount(), Vec4(1));
      for (std::size_t i = 0; i < mesh.VertexCount(); ++i)
        mesh.colors[i].a = sway->Float() * (mesh.positions[i].y - b.min.y) / height;
    } else if (anySway) {
      mesh.colors.assign(mesh.VertexCount(), Vec4(1, 1, 1, 0));  // keeps still in the wind
    }
    if (const DataNode* bone = piece.Find("bone")) {
      // A piece of a skinned model moves with one bone, in whose frame it is written.
      const int index = bone->Int();
      if (index < 0 || index > 255) throw ContentError(*bone, "a bone is numbered 0 to 255");
      mesh.boneIndices.assign(mesh.VertexCount(), {std::uint8_t(index), 0, 0, 0});
      mesh.boneWeights.assign(mesh.VertexCount(), Vec4(1, 0, 0, 0));
    }
    const int part = piece["part"].Int(int(parts.size()));
    if (part < 0 || part > int(parts.size())) throw ContentError(piece["part"], "no such earlier part");
    if (part == int(parts.size())) {
      parts.push_back(std::move(mesh));
      model.partMaterials.push_back(piece["material"].String(""));
    } else {
      parts[std::size_t(part)].Append(mesh);
      parts[std::size_t(part)].parts.clear();
    }
  }
  for (MeshData& part : parts) {
    part.parts.clear();
    model.mesh.Append(part);
  }
  return model;
}

Image Picture(const DataNode& node, Resources& resources) {
  if (node.IsScalar()) {
    const auto file = resources.ResolveFile(node.String());
    if (!file) throw ContentError(node, "no picture " + node.String());
    Image image = Image::LoadFile(file->string());
    if (image.Empty()) throw ContentError(node, "the picture " + node.String() + " cannot be read");
    return image;
  }
  if (const DataNode* n = node.Find("noise")) {
    NoiseTexture recipe;
    recipe.size = (*n)["size"].Int(256);
    recipe.cells = float((*n)["cells"].Double(8));
    recipe.noise.octaves = (*n)["octaves"].Int(5);
    recipe.noise.gain = float((*n)["gain"].Double(0.5));
    recipe.noise.seed = std::uint32_t((*n)["seed"].Int(1));
    recipe.low = ReadColor((*n)["low"], recipe.low);
    recipe.high = ReadColor((*n)["high"], recipe.high);
    recipe.contrast = float((*n)["contrast"].Double(1));
    recipe.ridged = (*n)["ridged"].Bool(false);
    return recipe.Make();
  }
  if (const DataNode* n = node.Find("wood")) {
    return WoodImage((*n)["size"].Int(256), ReadColor((*n)["early"], Vec4(0.6F, 0.42F, 0.25F, 1)),
                     ReadColor((*n)["late"], Vec4(0.4F, 0.26F, 0.14F, 1)), std::uint32_t((*n)["seed"].Int(7)),
                     float((*n)["rings"].Double(12)));
  }
  if (const DataNode* n = node.Find("weave")) {
    WeaveTexture recipe;
    recipe.size = (*n)["size"].Int(recipe.size);
    recipe.threads = (*n)["threads"].Int(recipe.threads);
    recipe.warp = ReadColor((*n)["warp"], recipe.warp);
    recipe.weft = ReadColor((*n)["weft"], recipe.weft);
    recipe.shade = float((*n)["shade"].Double(recipe.shade));
    recipe.plain = (*n)["plain"].Bool(false);
    recipe.seed = std::uint32_t((*n)["seed"].Int(1));
    return recipe.Make();
  }
  if (const DataNode* n = node.Find("multiply")) {
    // The first picture sets the size; each after it is laid over it as often as its repeat says.
    if (!n->IsList() || n->Items.empty()) throw ContentError(*n, "multiply takes a list of pictures");
    Image image = Picture(n->Items.front(), resources);
    for (std::size_t i = 1; i < n->Items.size(); ++i) {
      const DataNode& layer = n->Items[i];
      image =
          MultiplyImage(image, Picture(layer, resources), layer.IsMap() ? ReadVec2(layer["repeat"], Vec2(1)) : Vec2(1));
    }
    return image;
  }
  if (const DataNode* n = node.Find("checker")) {
    return CheckerImage((*n)["size"].Int(64), (*n)["cells"].Int(8), ReadColor((*n)["a"], Vec4(1)),
                        ReadColor((*n)["b"], Vec4(0, 0, 0, 1)));
  }
  if (const DataNode* n = node.Find("rings")) {
    RingTarget target;
    target.size = (*n)["size"].Int(512);
    target.rings = (*n)["rings"].Int(10);
    target.blackRings = (*n)["black"].Int(4);
    target.paper = ReadColor((*n)["paper"], target.paper);
    target.ink = ReadColor((*n)["ink"], target.ink);
    return target.Make();
  }
  if (const DataNode* n = node.Find("svg")) {
    const auto file = resources.ResolveFile((*n)["file"].String());
    if (!file) throw ContentError(*n, "no SVG file " + (*n)["file"].String());
    std::ifstream in(*file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Vec2 size = ReadVec2((*n)["size"], Vec2(256));
    Image image = SvgImage(text, int(size.x), int(size.y));
    if (image.Empty()) throw ContentError(*n, "the SVG file " + (*n)["file"].String() + " cannot be drawn");
    return image;
  }
  throw ContentError(node, "a texture is a picture's path or one of noise, wood, weave, multiply, checker, rings, svg");
}

}  // namespace

ModelRecipe ModelFromData(const DataNode& file) {
  const DataNode& pieces = file["pieces"];
  if (!pieces.IsList() || pieces.Items.empty()) throw ContentError(file, "a model needs a list of pieces");
  Assembled full = Assemble(pieces, nullptr);
  ModelRecipe model{.mesh = std::move(full.mesh), .partMaterials = std::move(full.partMaterials)};
  // The plain level takes over where the whole model spans kPlainSpan pixels, which sets how
  // large a pixel is there, and with it how much may change unseen; where that is too little to
  // be worth a mesh, farther, where it spans half as many, down to kPlainSpanLeast.
  const Bounds bounds = model.mesh.ComputeBounds();
  if (bounds.Empty()) return model;
  // Only the pieces too thin to see at the nearest of those distances are left out: farther, a
  // row of pieces each thinner than a pixel (a picket fence's boards) may still show as a whole.
  const float nearest = 2 * bounds.Radius() / kPlainSpan;
  for (float span = kPlainSpan; span >= kPlainSpanLeast; span *= 0.5F) {
    const float pixel = 2 * bounds.Radius() / span;
    const Plainness plainness{.tolerance = kPlainStray * pixel, .thinnest = kPlainThinnest * nearest};
    Assembled plain = Assemble(pieces, &plainness);
    if (float(plain.mesh.TriangleCount()) <= kPlainWorth * float(model.mesh.TriangleCount())) {
      model.plain = std::move(plain.mesh);
      model.plainFrom = pixel * kPixelsPerRadian;
      break;
    }
  }
  return model;
}

std::shared_ptr<Material> MaterialFromData(const DataNode& file, Resources& resources) {
  auto material = std::make_shared<Material>(file["shader"].String("lit"));
  material->name = file["name"].String("");
  for (const DataNode& k : file["keywords"].Items) material->SetKeyword(k.String(), true);
  const std::string cull = file["cull"].String("back");
  if (cull == "back") {
    material->state.cull = CullMode::Back;
  } else if (cull == "front") {
    material->state.cull = CullMode::Front;
  } else if (cull == "none") {
    material->state.cull = CullMode::None;
  } else {
    throw ContentError(file["cull"], "cull is back, front or none");
  }
  const std::string blend = file["blend"].String("opaque");
  if (blend == "alpha" || blend == "additive") {
    material->state.blend = blend == "alpha" ? BlendMode::Alpha : BlendMode::Additive;
    material->state.depthWrite = false;
    material->queue = kQueueTransparent;
  } else if (blend != "opaque") {
    throw ContentError(file["blend"], "blend is opaque, alpha or additive");
  }
  if (const DataNode* bias = file.Find("depthBias")) {
    // Pulled toward the camera, so that what is drawn over a surface never fights it.
    const Vec2 b = ReadVec2(*bias, Vec2(0));
    material->state.depthBiasSlope = b.x;
    material->state.depthBiasUnits = b.y;
  }
  if (material->HasKeyword("ALPHA_TEST")) material->queue = kQueueAlphaTest;
  material->queue = file["queue"].Int(material->queue);
  for (const auto& [name, value] : file["properties"].Entries) {
    if (value.IsScalar()) {
      material->SetFloat(name, value.Float());
    } else {
      material->SetVector(name, ReadColor(value, Vec4(1)));
    }
  }
  for (const auto& [name, value] : file["textures"].Entries) {
    const std::string filter = value.IsMap() ? value["filter"].String("mipmapped") : "mipmapped";
    TextureOptions options{
        .filter = filter == "nearest"  ? TextureFilter::Nearest
                  : filter == "linear" ? TextureFilter::Linear
                                       : TextureFilter::Mipmapped,
        .wrap = value.IsMap() && value["clamp"].Bool(false) ? TextureWrap::Clamp : TextureWrap::Repeat,
        .alphaOnly = value.IsMap() && value["alphaOnly"].Bool(false)};
    material->SetTexture(name, std::make_shared<TextureAsset>(Picture(value, resources), options));
  }
  return material;
}

void AddRenderResources(Resources& resources) {
  if (!resources.HasKind("mesh")) {
    resources.AddKind<MeshAsset>("mesh", "models", {".yaml"}, [](const std::filesystem::path& path) {
      ModelRecipe model = ModelFromData(LoadData(path));
      auto asset = std::make_shared<MeshAsset>(std::move(model.mesh));
      asset->partMaterials = std::move(model.partMaterials);
      if (model.plainFrom < std::numeric_limits<float>::infinity()) {
        auto plain = std::make_shared<MeshAsset>(std::move(model.plain));
        plain->name = asset->name + " (plain)";
        asset->plain = std::move(plain);
        asset->plainFrom = model.plainFrom;
      }
      asset->name = (path.parent_path().filename() / path.stem()).generic_string();
      return asset;
    });
  }
  if (!resources.HasKind("material")) {
    resources.AddKind<Material>("material", "materials", {".yaml"}, [&resources](const std::filesystem::path& path) {
      auto material = MaterialFromData(LoadData(path), resources);
      if (material->name.empty()) material->name = path.stem().string();
      return material;
    });
  }
  AddContentCheck("models", [](const DataNode& file, Content&) { ModelFromData(file); });
  AddContentCheck("materials", [&resources](const DataNode& file, Content&) { MaterialFromData(file, resources); });
}

}  // namespace ostov

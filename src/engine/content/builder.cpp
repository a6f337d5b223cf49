/*
 * Turns object specs into live objects in two passes. Fill makes the objects and components and
 * notes each component in _pending; SetFields then walks that list, converts each YAML node to the
 * type of its field and sets it. The lists _pending, _roots and _grounded belong to the call under
 * way and are emptied between calls. _pending and _grounded point into the caller's specs, which
 * must therefore outlive the call. A fault in either pass is thrown, after the roots made so far
 * are destroyed.
 */
#include "engine/content/builder.h"

#include <fmt/format.h>

#include "engine/content/resources.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/registry.h"

namespace ostov {

namespace {

// An object below `root` (or `root` itself) whose path ends in `path`, inactive ones included.
Object* FindBelow(Object& root, std::string_view path) {
  // Depth first, an object before its children, so the first match in document order wins.
  if (root.MatchesPath(path)) return &root;
  for (int i = 0; i < root.ChildCount(); ++i)
    if (Object* found = FindBelow(root.Child(i), path)) return found;
  return nullptr;
}

// Reads two hex digits per channel and scales them to 0 to 1; without an alpha pair the alpha
// stays 1. "#FF8000" gives 255/255 = 1, 128/255 = 0.502 and 0, with i at 1, 3 and 5 and the
// channel at i / 2 = 0, 1 and 2.
Color ParseColor(const DataNode& node) {
  const std::string& text = node.String();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    throw ContentError(node, "a colour is #RRGGBB or #RRGGBBAA");
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int value = 0;
    for (size_t j = i + 1; j <= i + 2; ++j) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (digit < 0) throw ContentError(node, "a colour is #RRGGBB or #RRGGBBAA");
      value = value * 16 + digit;
    }
    parts[i / 2] = static_cast<float>(value) / 255.0F;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

std::vector<Object*> Builder::Build(Scene& scene, Object* parent, const std::vector<ObjectSpec>& specs) {
  {
    // The inner block ends the batch before the loop below, so the components have woken by the
    // time the ground height is asked for.
    World::Batch batch(*_world);
    MakeAll(scene, parent, specs);
  }
  for (const auto& [object, spec] : _grounded) {
    // Waking runs component code, which may have destroyed the object; the handle then tests
    // false.
    if (!object) continue;
    Vec3 p = object->Position();
    // The y of the spec counts from the ground: 1.5 over ground at 12 puts the object at 13.5.
    // Without a ground function the ground is at 0.
    p.y = (*_ground ? (*_ground)(p.x, p.z) : 0.0F) + spec->Position.y;
    object->SetPosition(p);
  }
  _grounded.clear();
  // Hands the roots over and leaves the member empty for the next build.
  return std::exchange(_roots, {});
}

void Builder::Try(Scene& scene, const std::vector<ObjectSpec>& specs) {
  World::Batch batch(*_world);
  MakeAll(scene, nullptr, specs);
  // Must run while the batch is still open, or the components would wake when it closes.
  for (Object* root : _roots) _world->DestroyNow(*root);
  _roots.clear();
  _grounded.clear();
}

void Builder::MakeAll(Scene& scene, Object* parent, const std::vector<ObjectSpec>& specs) {
  _pending.clear();
  _roots.clear();
  _grounded.clear();
  try {
    for (const ObjectSpec& spec : specs) {
      Object& root = scene.CreateObject(spec.Name, parent);
      _roots.push_back(&root);
      Fill(root, spec, nullptr);
    }
    SetFields();
  } catch (...) {
    // Still inside the batch: nothing has woken, so nothing hears of it.
    for (Object* root : _roots) _world->DestroyNow(*root);
    _roots.clear();
    _grounded.clear();
    _pending.clear();
    throw;
  }
  _pending.clear();
}

// Copies the spec onto the object, queues its components and recurses into the children. No field
// is set here, because the objects that a field names may not exist yet.
void Builder::Fill(Object& o, const ObjectSpec& spec, Object* scope) {
  o.Tags = spec.Tags;
  o.Layer = spec.Layer;
  o.LocalPosition = spec.Position;
  o.LocalRotation = spec.Rotation;
  o.LocalScale = spec.Scale;
  if (!spec.Active) o.SetActive(false);
  if (spec.Ground) _grounded.emplace_back(Handle<Object>(o), &spec);
  // The root of a template instance becomes the scope of its own components and of everything
  // below it, until a nested instance root takes over. Resolve searches that scope first.
  Object* own = spec.InstanceRoot ? &o : scope;
  for (const ComponentSpec& c : spec.Components) {
    const TypeInfo* type = TypeRegistry::Shared().Find(c.Type);
    if (type == nullptr) throw ContentError(c.At, "unknown component " + c.Type);
    if (!type->Create) throw ContentError(c.At, c.Type + " cannot be made on its own");
    // Parents are queued before their children, and components in the order written, so fields are
    // set in that order too.
    _pending.push_back(Pending{o.AddComponent(*type), &c, &o, own});
  }
  for (const ObjectSpec& child : spec.Children) Fill(o.GetScene().CreateObject(child.Name, &o), child, own);
}

void Builder::SetFields() {
  for (const Pending& p : _pending) {
    const TypeInfo& type = *p.Made->Type();
    for (const auto& [name, node] : p.Spec->Fields.Entries) {
      // Handled ahead of the field lookup, since it switches the component itself; a registered
      // field of this name would never be reached.
      if (name == "enabled") {
        p.Made->SetEnabled(node.Bool());
        continue;
      }
      const FieldInfo* field = type.FindField(name);
      if (field == nullptr) throw ContentError(node, type.Name + " has no field " + name);
      const Value value = Convert(node, field->Type, p);
      // A null or empty text means no resource and is set as it stands. Any other name must have a
      // loader and a file, so that a wrong one is reported at its node.
      if (!field->ResourceKind.empty() && !node.IsNull() && !node.String().empty()) {
        if (!_resources->HasKind(field->ResourceKind))
          throw ContentError(node, "no loader for resources of kind " + field->ResourceKind);
        if (!_resources->Exists(node.String(), field->ResourceKind))
          throw ContentError(node, fmt::format("no {} resource {}", field->ResourceKind, node.String()));
      }
      try {
        field->Set(*p.Made, value);
      } catch (const ContentError&) {
        // Already carries its file and line. Other exceptions from a setter know neither, so the
        // next handler adds the node, the type and the field.
        throw;
      } catch (const std::exception& e) {
        throw ContentError(node, type.Name + "." + name + ": " + e.what());
      }
    }
  }
}

// Looks from the nearest place outwards: the owner itself for ".", then the template instance,
// then the roots of this build, then the whole world. Two instances of one template thus each find
// their own parts, although the paths are the same.
Object& Builder::Resolve(const DataNode& node, const Pending& at) {
  const std::string& path = node.String();
  if (path == ".") return *at.Owner;
  if (at.Scope != nullptr)
    if (Object* o = FindBelow(*at.Scope, path)) return *o;
  for (Object* root : _roots)
    if (Object* o = FindBelow(*root, path)) return *o;
  if (Object* o = _world->Find(path, true)) return *o;
  throw ContentError(node, "no object " + path);
}

Value Builder::Convert(const DataNode& node, const ValueType& type, const Pending& at) {
  // Null gives an empty value for every kind but a list, which becomes an empty list further down.
  if (node.IsNull() && type.Kind != ValueKind::List) return Value();
  switch (type.Kind) {
    case ValueKind::Bool:
      return Value(node.Bool());
    case ValueKind::Int:
      return Value(node.Int());
    case ValueKind::Float:
      return Value(node.Double());
    case ValueKind::String:
      return Value(node.String());
    case ValueKind::Color:
      // A colour is either a hex text or, falling through, a list of numbers like a vector.
      if (node.IsScalar()) return Value(ParseColor(node));
      [[fallthrough]];
    case ValueKind::Vec2:
    case ValueKind::Vec3:
    case ValueKind::Vec4:
    case ValueKind::Rotation: {
      if (!node.IsList()) throw ContentError(node, "expected a list of numbers");
      Value::List numbers;
      for (const DataNode& item : node.Items) numbers.emplace_back(item.Double());
      return Value(std::move(numbers));
    }
    case ValueKind::Enum: {
      const std::string& name = node.String();
      // An enum with registered names is checked against them and passed on by name; one without
      // is read as a number.
      if (const auto* names = TypeRegistry::Shared().EnumNames(type.Cpp)) {
        std::string choices;
        for (const auto& [n, v] : *names) {
          if (n == name) return Value(name);
          choices += (choices.empty() ? "" : ", ") + n;
        }
        throw ContentError(node, "unknown value " + name + " (one of " + choices + ")");
      }
      return Value(node.Int());
    }
    case ValueKind::Object:
      return Value(Handle<Object>(Resolve(node, at)));
    // The value holds the object, not the component. The check only makes sure that a fitting
    // component is there, and is skipped when the wanted type is not registered.
    case ValueKind::Component: {
      Object& o = Resolve(node, at);
      if (const TypeInfo* wanted = TypeRegistry::Shared().Find(type.Cpp)) {
        bool has = false;
        for (int i = 0; i < o.ComponentCount() && !has; ++i) has = wanted->Matches(o.ComponentAt(i));
        if (!has) throw ContentError(node, node.String() + " has no " + wanted->Name);
      }
      return Value(Handle<Object>(o));
    }
    case ValueKind::Call:
      return ConvertCall(node, at);
    case ValueKind::List: {
      Value::List items;
      if (node.IsNull()) return Value(std::move(items));
      if (!node.IsList()) throw ContentError(node, "expected a list");
      // Each item converts by the element type with the same Pending, so references inside a list
      // resolve as they would outside it.
      for (const DataNode& item : node.Items) items.push_back(Convert(item, *type.Element, at));
      return Value(std::move(items));
    }
    case ValueKind::Payload:
      break;
  }
  throw ContentError(node, "this field cannot be set from content");
}

// Builds a bound call and checks it now, so that a wrong target, component, method or argument
// fails at load and not when the call is made.
Value Builder::ConvertCall(const DataNode& node, const Pending& at) {
  if (!node.IsMap()) throw ContentError(node, "a call is a map with target and method");
  // Unknown keys are refused, so a misspelt one cannot silently drop a part of the call.
  for (const auto& [key, value] : node.Entries)
    if (key != "target" && key != "component" && key != "method" && key != "args")
      throw ContentError(value, "unknown key " + key);
  BoundCall call;
  // Without a target the call goes to the object that holds the component being filled.
  Object& target = node.Has("target") ? Resolve(node["target"], at) : *at.Owner;
  call.Target = Handle<Object>(target);
  call.Component = node["component"].String("");
  call.Method = node["method"].String();
  // "Type.Method" names the component type in the method.
  if (const size_t dot = call.Method.rfind('.'); dot != std::string::npos && call.Component.empty()) {
    // Split at the last dot: "Door.Open" gives component "Door" and method "Open". An explicit
    // component key takes precedence and leaves the method text whole.
    call.Component = call.Method.substr(0, dot);
    call.Method = call.Method.substr(dot + 1);
  }
  if (!call.Component.empty() && TypeRegistry::Shared().Find(call.Component) == nullptr)
    throw ContentError(node, "unknown component " + call.Component);
  const MethodInfo* method = nullptr;
  // The first component that fits and has the method wins; one that fits but lacks it does not end
  // the search.
  for (int i = 0; i < target.ComponentCount() && method == nullptr; ++i) {
    const TypeInfo* type = target.ComponentAt(i).Type();
    if (type == nullptr) continue;
    // Find cannot return null here, since an unknown component name has thrown above.
    if (!call.Component.empty() && !TypeRegistry::Shared().Find(call.Component)->Matches(target.ComponentAt(i)))
      continue;
    method = type->FindMethod(call.Method);
  }
  if (method == nullptr)
    throw ContentError(node["method"], fmt::format("{} has no method {}", target.Path(), call.Method));
  const DataNode& args = node["args"];
  const std::vector<DataNode> list = args.IsList() ? args.Items : std::vector<DataNode>();
  if (!args.IsNull() && !args.IsList()) throw ContentError(args, "args are a list");
  // Fewer arguments than parameters are accepted; only a surplus is a fault. The loop below also
  // relies on this bound when it indexes Parameters.
  if (list.size() > method->Parameters.size())
    throw ContentError(args, fmt::format("{} takes {} arguments", call.Method, method->Parameters.size()));
  for (size_t i = 0; i < list.size(); ++i) call.Arguments.push_back(Convert(list[i], method->Parameters[i], at));
  return Value::Payload(std::move(call));
}

}  // namespace ostov

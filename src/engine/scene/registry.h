#pragma once
// The one description of each component type: its name, the fields content may set and the
// methods content may call by name. Loading, cloning, buttons, timeline signals, animation
// events and named messages all read it.
//
// Beside a component's code:
//
//   class Door : public ostov::Component {
//    public:
//     OSTOV_COMPONENT(Door)
//     float Speed = 1;  // m/s, 0..
//     void Open();
//     void Lock(const std::string& key);
//   };
//
//   OSTOV_DESCRIBE(Door) {
//     type.Field("Speed", &Door::Speed);
//     type.Method("Open", &Door::Open);
//     type.Method("Lock", &Door::Lock);
//   }
//
// and in its folder's Register function: registry.Add<Door>();

#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value_traits.h"

namespace ostov {

struct FieldInfo {
  std::string Name;
  ValueType Type;
  std::function<void(Component&, const Value&)> Set;
  std::function<Value(const Component&)> Get;
  std::string ResourceKind;  // a text field that names a resource of this kind; empty otherwise
};

struct MethodInfo {
  std::string Name;
  std::vector<ValueType> Parameters;
  // Missing arguments take their type's default; extra ones are ignored.
  std::function<void(Component&, std::span<const Value>)> Call;
  // Its first argument is the path of a template that it makes, so a scene whose timelines call it
  // can build that template's drawing ahead of play.
  bool MakesTemplate = false;
};

struct TypeInfo {
  std::string Name;
  std::type_index Cpp = typeid(void);
  std::string Base;                                    // the registered base type's name, or empty
  std::function<std::unique_ptr<Component>()> Create;  // empty for an abstract type
  // True when the component is of this type (or derives from it).
  std::function<bool(const Component&)> Matches;
  std::vector<FieldInfo> Fields;
  std::vector<MethodInfo> Methods;

  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : _info(&info) {}

  // Takes over the fields and methods of a registered base, described by its own Describe.
  template <typename B>
  TypeBuilder& Extends() {
    static_assert(std::is_base_of_v<B, T>);
    _info->Base = std::string(B::kTypeName);
    TypeBuilder<B> base(*_info);
    B::Describe(base);
    return *this;
  }

  template <typename M, typename C>
  TypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    Replace(_info->Fields,
            FieldInfo{std::move(name), TypeOf<M>(),
                      [member](Component& c, const Value& v) { static_cast<T&>(c).*member = FromValue<M>(v); },
                      [member](const Component& c) { return ToValue(static_cast<const T&>(c).*member); }});
    return *this;
  }

  // A text field that holds a resource path of `kind` (content checks that it exists).
  template <typename C>
  TypeBuilder& Resource(std::string name, std::string C::*member, std::string kind) {
    Field(name, member);
    for (FieldInfo& f : _info->Fields) {
      if (f.Name != name) continue;
      f.ResourceKind = std::move(kind);
      break;
    }
    return *this;
  }

  // A property that acts when set: a getter and a setter.
  template <typename M, typename C, typename R>
  TypeBuilder& Property(std::string name, M (C::*get)() const, R (C::*set)(M)) {
    using Plain = std::remove_cvref_t<M>;
    Replace(_info->Fields,
            FieldInfo{std::move(name), TypeOf<Plain>(),
                      [set](Component& c, const Value& v) { (static_cast<T&>(c).*set)(FromValue<Plain>(v)); },
                      [get](const Component& c) { return ToValue((static_cast<const T&>(c).*get)()); }});
    return *this;
  }

  template <typename R, typename C, typename... P>
  TypeBuilder& Method(std::string name, R (C::*method)(P...)) {
    return Bind<R, P...>(std::move(name), [method](T& self, P... args) { return (self.*method)(args...); });
  }
  template <typename R, typename C, typename... P>
  TypeBuilder& Method(std::string name, R (C::*method)(P...) const) {
    return Bind<R, P...>(std::move(name), [method](T& self, P... args) { return (self.*method)(args...); });
  }
  // A method whose first argument names a template that it makes in the scene.
  template <typename R, typename C, typename... P>
  TypeBuilder& Maker(std::string name, R (C::*method)(P...)) {
    Method(name, method);
    for (MethodInfo& m : _info->Methods)
      if (m.Name == name) m.MakesTemplate = true;
    return *this;
  }

 private:
  template <typename E>
  static void Replace(std::vector<E>& list, E entry) {
    for (E& e : list)
      if (e.Name == entry.Name) {
        e = std::move(entry);
        return;
      }
    list.push_back(std::move(entry));
  }

  template <typename R, typename... P, typename F>
  TypeBuilder& Bind(std::string name, F call) {
    MethodInfo m{std::move(name), {TypeOf<P>()...}, nullptr};
    m.Call = [call](Component& c, std::span<const Value> args) {
      Invoke<R, P...>(static_cast<T&>(c), call, args, std::index_sequence_for<P...>{});
    };
    Replace(_info->Methods, std::move(m));
    return *this;
  }

  template <typename R, typename... P, typename F, size_t... I>
  static void Invoke(T& self, const F& call, [[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
    if constexpr (std::is_same_v<R, Routine>)
      self.StartRoutine(call(self, Argument<P>(args, I)...));
    else
      call(self, Argument<P>(args, I)...);
  }
  template <typename P>
  static std::remove_cvref_t<P> Argument(std::span<const Value> args, size_t index) {
    if (index < args.size()) return FromValue<P>(args[index]);
    return std::remove_cvref_t<P>{};
  }

  TypeInfo* _info;
};

class TypeRegistry {
 public:
  // The process-wide registry that content and messages read.
  static TypeRegistry& Shared();

  template <typename T>
  const TypeInfo& Add() {
    auto info = std::make_unique<TypeInfo>();
    info->Name = std::string(T::kTypeName);
    info->Cpp = typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info->Create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info->Matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
    return Insert(std::move(info));
  }

  // Names for an enum's values, as content writes them.
  template <typename E>
  void AddEnum(std::initializer_list<std::pair<const char*, E>> names) {
    std::vector<std::pair<std::string, int64_t>> list;
    for (const auto& [n, v] : names) list.emplace_back(n, static_cast<int64_t>(v));
    AddEnum(typeid(E), std::move(list));
  }
  void AddEnum(std::type_index type, std::vector<std::pair<std::string, int64_t>> names);
  const std::vector<std::pair<std::string, int64_t>>* EnumNames(std::type_index type) const;

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<const TypeInfo*> All() const;

 private:
  const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);

  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> _byName;
  std::map<std::type_index, const TypeInfo*> _byType;
  std::map<std::type_index, std::vector<std::pair<std::string, int64_t>>> _enums;
};

// The name of a field or method that code reaches by text: a message it sends, a method it calls
// or a field it reads on a component whose type it cannot include. Each is declared once, at
// namespace scope, and joins a list that can be checked against the registry, so that a misspelt
// name shows in a test rather than as a message that nobody hears.
class MemberName {
 public:
  // `owner`, when given, is the registered type that must have the member. Both are literals.
  explicit MemberName(const char* name, const char* owner = "",
                      std::source_location where = std::source_location::current());
  ~MemberName();
  MemberName(const MemberName&) = delete;
  MemberName& operator=(const MemberName&) = delete;

  std::string_view Name() const { return _name; }
  operator std::string_view() const { return _name; }
  std::string_view Owner() const { return _owner; }
  const std::source_location& Where() const { return _where; }

  // Every name declared in the program.
  static std::vector<const MemberName*> All();

 private:
  std::string_view _name;
  std::string_view _owner;
  std::source_location _where;
};

// Calls a method by name on one component; false when its type has no such method. An exception
// from the method is logged with the object's path.
bool CallMethod(Component& component, std::string_view method, std::span<const Value> args = {});

// Sends a named message to every component of an active object whose type has the method;
// ignored where nobody receives it. The argument may be any value or payload.
void SendMessage(Object& object, std::string_view method, const Value& argument = Value());
template <typename A>
requires(!std::is_convertible_v<A, Value>) void SendMessage(Object& object, std::string_view method,
                                                            const A& argument) {
  SendMessage(object, method, ToValue(argument));
}

}  // namespace ostov

// Declares the description of a component type inside its class.
#define OSTOV_COMPONENT(Type)                          \
  static constexpr std::string_view kTypeName = #Type; \
  static void Describe(::ostov::TypeBuilder<Type>& type);

// Defines the description (in the .cpp beside the component's code).
#define OSTOV_DESCRIBE(Type) void Type::Describe([[maybe_unused]] ::ostov::TypeBuilder<Type>& type)

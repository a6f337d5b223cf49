#pragma once
// The weather station's range calculator: twelve keys and a display. The player types a range in
// metres and presses the compute key; the display shows the elevation and windage corrections in
// turret clicks for the rifle in hand, its standard cartridge and the weather now, with arrows for
// the way to dial.

#include <string>

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Collider;
class WorldText;
}  // namespace ostov

namespace talvorek {

class Textbox;

class CalcButton : public ostov::Component {
 public:
  OSTOV_COMPONENT(CalcButton)

  enum class TypeCharacter : int {
    Ch0 = 0,
    Ch1,
    Ch2,
    Ch3,
    Ch4,
    Ch5,
    Ch6,
    Ch7,
    Ch8,
    Ch9,
    Ch10 = 10,  // deletes the last digit
    Ch11 = 11,  // computes
  };

  ostov::Handle<Textbox> _textbox;
  TypeCharacter _currentCharacter = TypeCharacter::Ch0;
  ostov::Handle<ostov::Collider> buttonCollider;

  Textbox* GetTextbox() const { return _textbox.Get(); }
  TypeCharacter CurrentCharacter() const { return _currentCharacter; }
  void Click();

 protected:
  void Update() override;
};

class Textbox : public ostov::Component {
 public:
  OSTOV_COMPONENT(Textbox)

  ostov::Handle<ostov::WorldText> _currentMesh;  // the typed range
  ostov::Handle<ostov::WorldText> _vertMesh;     // elevation clicks
  ostov::Handle<ostov::WorldText> _horMesh;      // windage clicks
  ostov::Handle<ostov::WorldText> _vert2Mesh;    // elevation arrow
  ostov::Handle<ostov::WorldText> _hor2Mesh;     // windage arrow

  ostov::WorldText* CurrentMesh() const { return _currentMesh.Get(); }
  ostov::WorldText* VertMesh() const { return _vertMesh.Get(); }
  ostov::WorldText* HorMesh() const { return _horMesh.Get(); }
  ostov::WorldText* Vert2Mesh() const { return _vert2Mesh.Get(); }
  ostov::WorldText* Hor2Mesh() const { return _hor2Mesh.Get(); }
  int Range() const { return _range; }  // m
  const std::string& RangeText() const { return _rangeText; }

  // One key press.
  void UpdateText(CalcButton::TypeCharacter currentCharacter);

 protected:
  void Start() override;

 private:
  void SetRange(int value);
  void Compute();
  void ShowEmptyResult();

  int _range = 0;
  std::string _rangeText = "0";
  RiflesEnum _currentrifle = RiflesEnum::None;
};

}  // namespace talvorek

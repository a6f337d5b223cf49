#pragma once
// A trigger zone that starts a timeline when a listed object walks in, and may tell the object
// and further receivers with the named message "TimelineSignal". A listed object enters with the
// first of its colliders, its children's included (a man's body parts), and leaves with the last.

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class ActivateTimeLine : public ostov::Component, public ostov::PhysicsListener {
 public:
  OSTOV_COMPONENT(ActivateTimeLine)

  bool Enable = true;                                           // the zone reacts to entering objects
  ostov::Handle<ostov::Object> Motor;                           // its director is started, and rewound on exit
  ostov::Handle<ostov::Object> MotorForDestroy;                 // destroyed when the zone starts its timeline
  ostov::Handle<ostov::Object> CurrentMotor;                    // stopped and switched off when the zone starts
  std::vector<ostov::Handle<ostov::Object>> TriggeredObj;       // the objects the zone reacts to
  std::vector<ostov::Handle<ostov::Object>> TimelineSignalObj;  // further receivers of the signal
  bool IsEnableExit = false;                                    // rewind Motor when a listed object leaves
  bool IsSignal = false;                                        // send "TimelineSignal" on entry
  bool IsStartMotor = true;                                     // start the timeline on entry
  bool IsFindFPSController = false;                             // list the object tagged "Player" at scene start
  bool IsRemoveObjectAfterSignal = false;                       // signal each listed object once

  void StartMotor();
  void OnTriggerEnter(ostov::Collider& other) override;
  void OnTriggerExit(ostov::Collider& other) override;
  // The same reactions by object, for zones entered by code.
  void Entered(ostov::Object& other);
  void Left(ostov::Object& other);

 protected:
  void Start() override;

 private:
  struct Part {
    ostov::Handle<ostov::Collider> Collider;
    ostov::Handle<ostov::Object> Owner;  // the listed object it belongs to
  };

  bool Listed(const ostov::Object& other) const;
  ostov::Object* ListedOwner(ostov::Object& part) const;
  bool Inside(const ostov::Object& owner) const;

  std::vector<Part> _inside;  // colliders of listed objects inside the zone now
};

}  // namespace talvorek

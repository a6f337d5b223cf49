/*
 * Defines the riflescopes as rows of constants: each class hands one ScopeRow up to ScopeModel,
 * which stores it and answers the IScope getters. A variant's static Row() copies its base's row
 * and overwrites some fields, and its public constructor passes the result through the base's
 * protected constructor. A value changed in a base row therefore also reaches the variants that do
 * not overwrite it. Row() is static because it runs before the base part of the object is built.
 */
#pragma once
// The riflescopes of the armoury. A variant derives from its nearest sibling and changes only
// what differs.

#include "ballistics/scopes/scope.h"

namespace talvorek {

class DedalDHF_5_20x56 : public ScopeModel {
 public:
  DedalDHF_5_20x56() : ScopeModel(Row()) {}

 protected:
  explicit DedalDHF_5_20x56(ScopeRow row) : ScopeModel(std::move(row)) {}
  static ScopeRow Row() {
    // Fields left out keep ScopeRow's defaults: clicks of 0.1 mrad, so 320 clicks give 32 mrad of
    // elevation each way, no reticle material, and the model's own reticle depth. The names must
    // stay in the order ScopeRow declares them, or this does not compile.
    return {.Name = "Dedal DHF 5_20x56",
            .ReticleName = "MRH-L3",
            .Heigth = 68,
            .ZeroDistance = 300,
            .MaxVerticalClick = 320,
            .MinVerticalClick = -320,
            .MaxHorizontalClick = 80,
            .MinZoom = 5,
            .MaxZoom = 20,
            .FocalPlane = FocalPlane::First,
            .ScopeType = ScopeEnum::DedalDHF_5_20};
  }
};

class DedalDHF_3_12x56 : public DedalDHF_5_20x56 {
 public:
  DedalDHF_3_12x56() : DedalDHF_5_20x56(Row()) {}

 protected:
  static ScopeRow Row() {
    // The class name is needed: a bare Row() here would call this same function without end.
    ScopeRow row = DedalDHF_5_20x56::Row();
    row.Name = "Dedal DHF 3_12x56";
    row.ReticleName = "MRH-L2";
    row.ZeroDistance = 100;
    row.MinZoom = 3;
    row.MaxZoom = 12;
    row.ScopeType = ScopeEnum::DedalDHF_3_12;
    return row;
  }
};

class DedalDH_5_20x56 : public ScopeModel {
 public:
  DedalDH_5_20x56() : ScopeModel(Row()) {}

 protected:
  explicit DedalDH_5_20x56(ScopeRow row) : ScopeModel(std::move(row)) {}
  static ScopeRow Row() {
    // Windage reaches 180 clicks of 0.1 mrad, 18 mrad to each side. The variants below inherit
    // that limit, as none of them overwrites it.
    return {.Name = "Dedal DH 5_20x56",
            .ReticleName = "MRH-L5",
            .Heigth = 68,
            .ZeroDistance = 300,
            .MaxVerticalClick = 320,
            .MinVerticalClick = -320,
            .MaxHorizontalClick = 180,
            .MinZoom = 5,
            .MaxZoom = 20,
            .FocalPlane = FocalPlane::Second,
            .SigthReticleResource = "Rifles/T5000/DedalDH5-20",
            .SigthReticlePosition = 255,
            .ScopeType = ScopeEnum::DedalDH_5_20};
  }
};

class DedalDH_3_12x56 : public DedalDH_5_20x56 {
 public:
  DedalDH_3_12x56() : DedalDH_5_20x56(Row()) {}

 protected:
  static ScopeRow Row() {
    ScopeRow row = DedalDH_5_20x56::Row();
    row.Name = "Dedal DH 3_12x56";
    row.ReticleName = "MRH-L4";
    row.ZeroDistance = 100;
    row.MinZoom = 3;
    row.MaxZoom = 12;
    row.SigthReticleResource = "Rifles/T5000/DedalDH3-12";
    row.SigthReticlePosition = 288;
    row.ScopeType = ScopeEnum::DedalDH_3_12;
    return row;
  }
};

class DedalDH_7_28x56 : public DedalDH_5_20x56 {
 public:
  DedalDH_7_28x56() : DedalDH_5_20x56(Row()) {}

 protected:
  explicit DedalDH_7_28x56(ScopeRow row) : DedalDH_5_20x56(std::move(row)) {}
  static ScopeRow Row() {
    ScopeRow row = DedalDH_5_20x56::Row();
    row.Name = "Dedal DH 7_28x56";
    row.ReticleName = "MRH-W1";
    // Both elevation limits change together, which keeps the travel even: 24 mrad up and down
    // instead of the base's 32.
    row.MaxVerticalClick = 240;
    row.MinVerticalClick = -240;
    row.MinZoom = 7;
    row.MaxZoom = 28;
    row.SigthReticleResource = "Rifles/T5000/DedalDH7-28";
    row.SigthReticlePosition = 263;
    row.ScopeType = ScopeEnum::DedalDH_7_28;
    return row;
  }
};

// Shows the same name as its base, with a reticle of its own.
class DedalDH_7_28x56_2 : public DedalDH_7_28x56 {
 public:
  DedalDH_7_28x56_2() : DedalDH_7_28x56(Row()) {}

 protected:
  static ScopeRow Row() {
    ScopeRow row = DedalDH_7_28x56::Row();
    row.ReticleName = "MRH-L8";
    row.SigthReticleResource = "Rifles/T5000/DedalDH7-28_2";
    row.SigthReticlePosition = 282;
    // With the name shared, the kind is what tells this scope from its base in a saved loadout, so
    // it must be overwritten here.
    row.ScopeType = ScopeEnum::DedalDH_7_28_2;
    return row;
  }
};

// The SV98 rifles' scope. It sets neither focal plane nor kind: First and None.
class Hiperion_1П69 : public ScopeModel {
 public:
  Hiperion_1П69()
      : ScopeModel({.Name = "Hiperion 1П69 3x—10x",
                    .ReticleName = "1П69",
                    .Heigth = 80,
                    .ZeroDistance = 300,
                    .MaxVerticalClick = 200,
                    .MinVerticalClick = -200,
                    .MaxHorizontalClick = 100,
                    .MinZoom = 3,
                    .MaxZoom = 10}) {}
};

}  // namespace talvorek

#pragma once
// The rifles' own cartridges: the fixed rounds, and the four calibre rounds that stand for the
// bullet the player chose for that calibre.

#include <memory>

#include "ballistics/bullets/bullet.h"
#include "ballistics/rifles/rifle_kinds.h"

namespace talvorek {

class b7n1Bullet : public BaseBullet {
 public:
  // The name is written with the Latin letters 7, H and 1.
  b7n1Bullet()
      : BaseBullet({.Name = "7H1",
                    .Drag = "G1",
                    .Bc = 0.43,
                    .Speed = 840,
                    .Mass = 9.8,
                    .Length = 32,
                    .Radius = 0.004F,
                    .Type = BulletType::Tactical}) {}
};

// Lengths of the next five are stored in metres.
class sp5Bullet : public BaseBullet {
 public:
  sp5Bullet()
      : BaseBullet({.Name = "СП-5",
                    .Drag = "G1",
                    .Bc = 0.375,
                    .Speed = 290,
                    .Mass = 16.1,
                    .Length = 0.056F,
                    .Radius = 0.005F,
                    .Type = BulletType::Tactical}) {}
};

class sp6Bullet : public BaseBullet {
 public:
  sp6Bullet()
      : BaseBullet({.Name = "СП-6",
                    .Drag = "G1",
                    .Bc = 0.375,
                    .Speed = 305,
                    .Mass = 16.2,
                    .Length = 0.056F,
                    .Radius = 0.005F,
                    .Type = BulletType::Tactical}) {}
};

// Carries the name of the SP-5.
class pab9Bullet : public BaseBullet {
 public:
  pab9Bullet()
      : BaseBullet({.Name = "СП-5",
                    .Drag = "G1",
                    .Bc = 0.4,
                    .Speed = 310,
                    .Mass = 17.3,
                    .Length = 0.056F,
                    .Radius = 0.005F,
                    .Type = BulletType::Tactical}) {}
};

class sc130 : public BaseBullet {
 public:
  sc130()
      : BaseBullet({.Name = "СЦ-130ПТ",
                    .Drag = "G1",
                    .Bc = 0.44,
                    .Speed = 295,
                    .Mass = 59,
                    .Length = 0.055F,
                    .Radius = 0.007F,
                    .Type = BulletType::Tactical}) {}
};

class sc152 : public BaseBullet {
 public:
  sc152()
      : BaseBullet({.Name = "СЦ152",
                    .Drag = "G1",
                    .Bc = 0.63,
                    .Speed = 905,
                    .Mass = 16.2,
                    .Length = 0.032F,
                    .Radius = 0.004F,
                    .Type = BulletType::Tactical}) {}
};

// The .308 round. Built for the ORSIS308 rifle it flies the player's chosen .308 bullet,
// but stays Tactical, so it can still be a tracer.
class M118LRBullet : public BaseBullet {
 public:
  M118LRBullet();
  explicit M118LRBullet(RiflesEnum rifle);
};

// The .338 Lapua Magnum round; with isSignSavedBullet it flies the player's chosen .338 bullet.
class Bullet338LM : public BaseBullet {
 public:
  explicit Bullet338LM(bool isSignSavedBullet);
};

// The .300 Win Mag round; with isSignSavedBullet it flies the player's chosen .300 bullet.
class Bullet300WM : public BaseBullet {
 public:
  explicit Bullet300WM(bool isSignSavedBullet);
};

// The 6.5x47 Lapua round; with isSignSavedBullet it flies the player's chosen .264 bullet.
class Bullet264L : public BaseBullet {
 public:
  explicit Bullet264L(bool isSignSavedBullet);
};

// The cartridge a rifle kind fires, as a new object; null for a kind that is no rifle.
std::shared_ptr<IBullet> StandardBullet(RiflesEnum kind);

}  // namespace talvorek

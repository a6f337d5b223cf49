#pragma once
// What the arms model and its clips agree on with the fire cycle: the animator's parameters,
// the event names its clips carry, and the tags and names of the objects the cycle looks for.
// The arms template and its controller use exactly these texts.

#include <array>
#include <string_view>

namespace talvorek::arms {

// Animator parameters of the arms.
inline constexpr std::string_view kIsShot = "IsShot";                // bool: the shot clip plays
inline constexpr std::string_view kIsReload = "IsReload";            // bool: the reload clip plays
inline constexpr std::string_view kIsShow = "IsShow";                // bool: the rifle is in hand
inline constexpr std::string_view kIsShowBinocle = "IsShowBinocle";  // bool: the binoculars are in hand
inline constexpr std::string_view kIsShowMeteo = "IsShowMeteo";      // bool: the weather station is in hand
inline constexpr std::string_view kRifleSystem = "RifleSystem";      // int: the rifle family, 0..6

// Events the arms' clips carry; each is a method of AnimationScript of the same name.
inline constexpr std::string_view kShot = "Shot";            // the shot frame: the rifle fires
inline constexpr std::string_view kShotEnd = "ShotEnd";      // the shot clip is over
inline constexpr std::string_view kReload = "Reload";        // the reload clip begins
inline constexpr std::string_view kReloadEnd = "ReloadEnd";  // the reload clip is over
inline constexpr std::string_view kBulletEject = "BulletEject";
inline constexpr std::string_view kEject = "Eject";  // the same as BulletEject
inline constexpr std::string_view kMagazineIn = "MagazineIn";
inline constexpr std::string_view kMagazineOut = "MagazineOut";
inline constexpr std::string_view kZatvor = "Zatvor";  // the bolt or charging handle is worked
inline constexpr std::string_view kZatvorClick1 = "ZatvorClick1";
inline constexpr std::string_view kZatvorClick2 = "ZatvorClick2";
inline constexpr std::string_view kZatvorClick3 = "ZatvorClick3";
inline constexpr std::string_view kZatvorClick4 = "ZatvorClick4";
inline constexpr std::string_view kShowClose = "ShowClose";                // the rifle comes out or goes away
inline constexpr std::string_view kShowCloseBinocle = "ShowCloseBinocle";  // the same for the binoculars
inline constexpr std::string_view kShowCloseMeteo = "ShowCloseMeteo";      // the same for the weather station
inline constexpr std::string_view kShow = "Show";
inline constexpr std::string_view kAimEnd = "AimEnd";
inline constexpr std::string_view kScopeOn = "ScopeOn";
inline constexpr std::string_view kStartText = "StartText";  // takes one text argument

inline constexpr std::array kEvents = {kShot,           kShotEnd,      kReload,       kReloadEnd, kBulletEject,
                                       kEject,          kMagazineIn,   kMagazineOut,  kZatvor,    kZatvorClick1,
                                       kZatvorClick2,   kZatvorClick3, kZatvorClick4, kShowClose, kShowCloseBinocle,
                                       kShowCloseMeteo, kShow,         kAimEnd,       kScopeOn,   kStartText};

// Tags and names in the arms and the held rifle.
inline constexpr std::string_view kAimControlTag = "AimControl";  // the arms' root objects
inline constexpr std::string_view kArmsName = "Arms";             // the arms model, which holds the animator
inline constexpr std::string_view kFpArmsName = "fpArms";         // its other name
inline constexpr std::string_view kBoltTag = "Zatvor";            // the bolt of the held rifle
inline constexpr std::string_view kEjectPortTag = "BulletEject";  // where cases leave the held rifle (optional)

}  // namespace talvorek::arms

#pragma once

#include <array>
#include <string_view>

// The control names the game's scenes and behaviours use.
namespace engine::touch::names {

inline constexpr std::string_view joystickHorizontal = "JoystickHorizontal";
inline constexpr std::string_view joystickVertical = "JoystickVertical";
inline constexpr std::string_view lookHorizontal = "HorizontalTouch";
inline constexpr std::string_view lookVertical = "VerticalTouch";
inline constexpr std::string_view fire = "ShootSniper";
inline constexpr std::string_view reload = "ReloadSniper";
inline constexpr std::string_view zoom = "SniperZoom";
inline constexpr std::string_view jump = "Assault Crouch";
inline constexpr std::string_view grenade = "GButtonHandler";
inline constexpr std::string_view weaponPrevious = "WeaponPrevious";
inline constexpr std::string_view weaponNext = "WeaponNext";
inline constexpr std::string_view pause = "Pause";
inline constexpr std::string_view interact = "Interact";
inline constexpr std::string_view toggleThirdPerson = "Toggle3rdPerson";

// Every name above, by what it is: scripts and tools check what they are given against these.
inline constexpr std::array axes{joystickHorizontal, joystickVertical, lookHorizontal, lookVertical};
inline constexpr std::array buttons{fire,    reload,         zoom,       jump,  grenade,          weaponPrevious,
                                    weaponNext, pause, interact, toggleThirdPerson};

} // namespace engine::touch::names

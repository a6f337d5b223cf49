#pragma once
// Where the game keeps its files on this device.

#include <filesystem>
#include <optional>

namespace ostov {

// $HOME, else the home directory the system has for the user.
std::filesystem::path UserHomeDirectory();

// The user's data directory for `application`: $XDG_DATA_HOME/<application>, else
// ~/.local/share/<application>.
std::filesystem::path UserDataDirectory(const char* application);

// Makes `directory` and checks that files can be written in it. When they cannot, one
// warning says so and the result is empty: the caller then keeps its data in memory.
std::optional<std::filesystem::path> PrepareDataDirectory(const std::filesystem::path& directory);

}  // namespace ostov

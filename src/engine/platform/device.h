#pragma once
// What the game may ask about the device it runs on.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace ostov {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual float MemoryMegabytes() const = 0;
  // Stable for this installation, and unlike any other device's.
  virtual std::string DeviceIdentifier() const = 0;
  // Free space where the game keeps its data.
  virtual int64_t FreeStorageMegabytes() const = 0;
  // Two-letter language code of the system ("ru", "en").
  virtual std::string SystemLanguage() const = 0;
  virtual std::string ApplicationVersion() const = 0;

  static DeviceInfo& Shared();
  static void Install(std::unique_ptr<DeviceInfo> device);
};

// The version the game was built as ("0.1.0").
std::string BuildVersion();
// The user's login name; "player" when the system has none to give.
std::string UserLoginName();

class SystemDeviceInfo : public DeviceInfo {
 public:
  // `dataDirectory`: where free storage is measured.
  explicit SystemDeviceInfo(std::filesystem::path dataDirectory) : _dataDirectory(std::move(dataDirectory)) {}
  float MemoryMegabytes() const override;
  std::string DeviceIdentifier() const override;
  int64_t FreeStorageMegabytes() const override;
  std::string SystemLanguage() const override;
  std::string ApplicationVersion() const override { return BuildVersion(); }

 private:
  std::filesystem::path _dataDirectory;
};

// A device whose answers are its fields.
class FakeDeviceInfo : public DeviceInfo {
 public:
  float MemoryMegabytes() const override { return Memory; }
  std::string DeviceIdentifier() const override { return Identifier; }
  int64_t FreeStorageMegabytes() const override { return FreeStorage; }
  std::string SystemLanguage() const override { return Language; }
  std::string ApplicationVersion() const override { return Version; }

  float Memory = 4096;         // megabytes
  int64_t FreeStorage = 8192;  // megabytes
  std::string Identifier = "test-device";
  std::string Language = "ru";
  std::string Version = BuildVersion();
};

// The language part of a locale name: "ru_RU.UTF-8" gives "ru"; "C", "POSIX" and "" give "en".
std::string LanguageOfLocale(const std::string& locale);

}  // namespace ostov

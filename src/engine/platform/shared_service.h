#pragma once
// The slot behind each service's Shared() and Install(): one instance per interface, made
// with a harmless default until the application installs the device's own.

#include <memory>

namespace ostov {

template <typename Interface, typename Default>
std::unique_ptr<Interface>& SharedService() {
  static std::unique_ptr<Interface> service = std::make_unique<Default>();
  return service;
}

template <typename Interface, typename Default>
void InstallService(std::unique_ptr<Interface> service) {
  if (service) SharedService<Interface, Default>() = std::move(service);
}

}  // namespace ostov

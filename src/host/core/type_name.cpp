/*
 * Turns a type_info into a short name for logs, falling back to the raw name if demangling fails.
 */
#include "host/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hs {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer the caller must release with free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
  // Drop the namespace of the outermost name: "hs::game::Zombie" -> "Zombie".
  const auto templateStart = name.find('<');
  // Searching back from the first '<' leaves arguments alone: "hs::Pool<hs::Bullet>" gives
  // "Pool<hs::Bullet>".
  const auto scope = name.rfind("::", templateStart);
  if (scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}

}  // namespace hs

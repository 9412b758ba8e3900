#pragma once
// Readable type names for logs: "WorldController" rather than a mangled or namespaced name.

#include <string>
#include <typeinfo>

namespace hs {

// Demangled, with namespaces and template arguments' namespaces left out of the outer name.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace hs

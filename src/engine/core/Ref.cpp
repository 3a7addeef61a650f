/*
 * Turns a type into a readable name for the error thrown when an absent reference is used.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <string>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowAbsent(const std::type_info& type) {
    throw std::logic_error("used an absent " + TypeName(type));
}

} // namespace engine

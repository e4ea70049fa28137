/*
 * Turns a compiler's type name into short readable text, falling back to the raw name if
 * demangling fails.
 */
#include "platform/scene/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string result = (status == 0 && name) ? name.get() : mangled;
    // Drop namespaces so log lines read "KatanaHareket", not "game::KatanaHareket".
    if (auto pos = result.rfind("::");
        pos != std::string::npos && result.find('<') == std::string::npos) {
        // Template names are kept whole, since their last "::" may lie inside an argument.
        result = result.substr(pos + 2);
    }
    return result;
}

}  // namespace eng

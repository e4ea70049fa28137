/*
 * Gives a value's type name, using the dynamic type for polymorphic objects.
 */
#pragma once

#include <string>
#include <typeinfo>

namespace eng {

std::string Demangle(const char* mangled);

template <class T>
std::string TypeName(const T& value) {
    return Demangle(typeid(value).name());
}

}  // namespace eng

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/render/Material.hpp"

namespace content {

// The named colours a building file may use ("brick", "glass", ...). Materials are made once
// per scene and shared by every building that uses the name.
class LevelPalette {
public:
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    static eng::Color ColorOf(const std::string& name);

    // The material of a palette name; an unknown name gets the concrete grey (the loader has
    // already refused such files).
    std::shared_ptr<eng::Material> Get(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<eng::Material>> materials_;
};

}  // namespace content

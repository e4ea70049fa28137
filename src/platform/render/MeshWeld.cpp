#include "platform/render/MeshWeld.hpp"

#include <bit>

namespace eng {
namespace {

std::uint32_t Bits(float v) {
    // +0 and -0 weld together; on the bits, so no float compare branches on every coordinate.
    const std::uint32_t b = std::bit_cast<std::uint32_t>(v);
    return (b & 0x7fffffffu) != 0 ? b : 0u;
}

}  // namespace

void WeldTable::Group(const std::vector<Vec3>& positions, const int* indices, std::size_t count) {
    keys_.resize(count);
    first_.resize(count);
    count_.resize(count);
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * count)
        ++bits;
    slots_.assign(std::size_t{1} << bits, 0u);
    const std::size_t mask = slots_.size() - 1;
    // Each point is keyed and placed in one go.
    for (std::size_t j = 0; j < count; ++j) {
        const Vec3 p = positions[indices ? static_cast<std::size_t>(indices[j]) : j];
        const Key k{Bits(p.x), Bits(p.y), Bits(p.z)};
        keys_[j] = k;
        // Multiplicative hashing: the top bits of the product depend on every bit of the key.
        const std::uint64_t h = std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull +
                                std::uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full +
                                std::uint64_t(k.z) * 0x165667B19E3779F9ull;
        std::size_t slot = static_cast<std::size_t>(h >> (64 - bits));
        for (;;) {
            const std::uint32_t s = slots_[slot];
            if (s == 0) {
                slots_[slot] = static_cast<std::uint32_t>(j + 1);
                first_[j] = static_cast<int>(j);
                count_[j] = 1;
                break;
            }
            const Key& o = keys_[s - 1];
            if (o.x == k.x && o.y == k.y && o.z == k.z) {
                first_[j] = static_cast<int>(s - 1);
                ++count_[s - 1];
                break;
            }
            slot = (slot + 1) & mask;
        }
    }
}

MeshWeld MeshWeld::Of(const std::vector<Vec3>& positions) {
    const std::size_t n = positions.size();
    WeldTable table;
    table.Group(positions, nullptr, n);
    MeshWeld weld;
    weld.roots.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        weld.roots[i] = table.first(i);
        if (table.shared(i)) weld.shared.push_back(static_cast<int>(i));
    }
    return weld;
}

}  // namespace eng

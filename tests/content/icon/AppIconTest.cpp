/*
 * Checks the alpha of the painted app icon at several sizes, then the file written from it. The
 * default shape has clear corners, while the variant asked for with true is opaque there too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/icon/AppIcon.hpp"
#include "platform/ui/Sprite.hpp"

namespace {

using content::AppIcon;

TEST(AppIcon, ARoundedSquareOrFullBleedAtAnySize) {
    for (const int size : {16, 48, 192}) {
        SCOPED_TRACE(size);
        const auto icon = AppIcon::Paint(size);
        ASSERT_EQ(icon->width(), size);
        ASSERT_EQ(icon->height(), size);
        const int last = size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(icon->GetPixel(x, y).w, 0.0f) << "corner " << x << "," << y;
        // Opaque everywhere inside: along both middle lines.
        for (int i = 0; i < size; ++i) {
            // The loop runs from edge to edge, so the shape must touch all four sides of the
            // image, not just fill its middle.
            EXPECT_EQ(icon->GetPixel(i, size / 2).w, 1.0f) << "row, x " << i;
            EXPECT_EQ(icon->GetPixel(size / 2, i).w, 1.0f) << "column, y " << i;
        }
        const auto full = AppIcon::Paint(size, true);
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(full->GetPixel(x, y).w, 1.0f) << "full-bleed corner " << x << "," << y;
    }
}

TEST(AppIcon, WritesAPngAndSaysWhenItCannot) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "app-icon-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "icon.png";
    ASSERT_TRUE(AppIcon::Write(file.string(), 48));
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    // A PNG file starts with a byte outside ASCII followed by the letters PNG, hence the offset of
    // 1 below.
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_FALSE(AppIcon::Write((dir / "no-such-folder" / "icon.png").string(), 48));
    // The same path was just written successfully, so only the size can cause the refusal.
    EXPECT_FALSE(AppIcon::Write(file.string(), 4)) << "a size below the smallest";
    std::filesystem::remove_all(dir);
}

}  // namespace

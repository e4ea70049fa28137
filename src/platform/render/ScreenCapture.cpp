/*
 * Reads the drawn frame back from the render backend and writes it as a PNG, either at once or at
 * the end of the frame. Request only queues a path; Draw later passes it to WritePng, which gets
 * its pixels through ReadPixels.
 */
#include "platform/render/ScreenCapture.hpp"

#include <stb_image_write.h>

#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/render/RenderSystem.hpp"

namespace eng {

bool ScreenCapture::ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    if (!Engine::Exists()) return false;
    RenderBackend* backend = RenderSystem::Current().backend();
    return backend && backend->ReadPixels(width, height, rgba);
}

bool ScreenCapture::WritePng(const std::string& path) {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(width, height, rgba)) {
        Log::Error("screenshot '" + path + "': no drawn frame to read (no GPU renderer)");
        return false;
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;  // the window is opaque
    // Rows are tightly packed, so the stride is four bytes per pixel; stb returns 0 on failure.
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("screenshot '" + path + "': could not write the file");
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}

void ScreenCapture::Request(const std::string& path) {
    Engine::Current().System<ScreenCapture>().pending_.push_back(path);
}

void ScreenCapture::Draw() {
    // The queue is emptied before writing, so each request gets one attempt and a failed one is
    // not retried.
    std::vector<std::string> due;
    due.swap(pending_);
    for (const std::string& path : due)
        WritePng(path);
}

}  // namespace eng

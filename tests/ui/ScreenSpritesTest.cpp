#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content/screens/ScreenSettings.hpp"
#include "content/screens/Screens.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GeciciKayit.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/SpriteCache.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/OffscreenWindow.hpp"
#include "support/PixelProbe.hpp"

namespace {

using game::Anahtarlar;

using support::PixelProbe;

// The screens' pictures are painted and sent to the GPU once per engine: a reload paints none,
// uploads none and draws the same frame; after the GL objects are lost (a new context) the kept
// pictures are uploaded again and the frame is still the same.
TEST(ScreenSprites, AReloadPaintsAndUploadsNoSpriteAndDrawsTheSameFrame) {
    core_test::GeciciKayit depo;
    auto& k = depo.kayit();
    k.SetInt(Anahtarlar::Level, 3);
    k.SetInt(Anahtarlar::GDPR, 1);
    k.SetInt(Anahtarlar::Count, 1);
    k.SetInt("Katana", 2);  // the shop is set up: no set-up reload

    eng::WindowHost host(support::OffscreenWindow());
    if (!host.Open()) GTEST_SKIP() << "no GL ES 3 context: " << host.error();
    PixelProbe& pixels = PixelProbe::AttachTo(host.engine());

    // The game clock stands still, so the pulsing hints look the same in every scene.
    eng::Time::SetTimeScale(0.0f);
    const int index = host.LoadScene([] {
        eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
        content::BuildScreens(content::ScreenSettings{});
    });
    auto frames = [&] {
        for (int i = 0; i < 3; ++i)
            host.Step(1.0 / 60.0);
    };
    frames();
    eng::RenderBackend* gpu = eng::RenderSystem::Current().backend();
    ASSERT_NE(gpu, nullptr);
    const std::size_t painted = eng::SpriteCache::Get().paintCount();
    const std::uint64_t uploads = gpu->interfaceTextureUploads();
    const std::vector<std::uint8_t> first = pixels.rgba;
    ASSERT_GT(painted, 10u);
    ASSERT_GT(uploads, 5u);

    host.engine().LoadSceneNow(index);
    frames();
    EXPECT_EQ(eng::SpriteCache::Get().paintCount(), painted);
    EXPECT_EQ(gpu->interfaceTextureUploads(), uploads);
    EXPECT_TRUE(pixels.rgba == first) << "the reloaded screens look different";

    eng::UiSystem::Get().ReleaseGraphics();
    host.engine().LoadSceneNow(index);
    frames();
    EXPECT_EQ(eng::SpriteCache::Get().paintCount(), painted);
    EXPECT_GT(gpu->interfaceTextureUploads(), uploads) << "nothing uploaded after the loss";
    EXPECT_TRUE(pixels.rgba == first) << "the screens look different after the loss";
    eng::Time::SetTimeScale(1.0f);
}

}  // namespace

/*
 * Runs the interface each frame: lays out the registered canvases, turns pointer input into button
 * clicks and builds the list of triangles to draw. BeginFrame lays out and then handles the
 * pointer against those rectangles; Draw lays out again through BuildDrawList, so changes made in
 * between are seen. Input, hit tests and drawing all read the one layout_, which each Layout call
 * rebuilds from nothing.
 */
#include "platform/ui/UiSystem.hpp"

#include <algorithm>

#include "platform/device/Screen.hpp"
#include "platform/input/Input.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Outline.hpp"

namespace eng {

UiSystem& UiSystem::Get() {
    return Engine::Current().System<UiSystem>();
}

UiSystem::UiSystem() {
    // Made now: the layout reads the screen size from inside the engine's loop over systems,
    // where a system must not be created.
    Engine::Current().System<Screen>();
}
UiSystem::~UiSystem() = default;

// Registering a canvas again has no effect, so it is not laid out twice.
void UiSystem::Register(Ref<Canvas> canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
        canvases_.push_back(canvas);
    }
}

void UiSystem::Unregister(Ref<Canvas> canvas) {
    // Also sweeps out handles that have become null.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c == canvas || c == nullptr; });
}

std::vector<Ref<Canvas>> UiSystem::canvases() const {
    std::vector<Ref<Canvas>> live;
    for (const Ref<Canvas>& c : canvases_) {
        if (c && c->IsActiveAndEnabled()) live.push_back(c);
    }
    // The stable sort keeps registration order among canvases with the same sortingOrder.
    std::stable_sort(live.begin(), live.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return live;
}

void UiSystem::Layout() {
    layout_.Clear();
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (const Ref<Canvas>& canvas : canvases()) {
        // A canvas inside another canvas's hierarchy is laid out as part of that one.
        Ref<Transform> parent = canvas->transform()->parent();
        // The search starts at the parent, because starting at the canvas's own object would find
        // the canvas itself.
        if (parent && parent->gameObject()->GetComponentInParent<Canvas>()) continue;
        layout_.Run(*canvas, screen);
    }
}

// Lays out first, so the answer fits the current state of the scene and not the last frame.
Ref<Button> UiSystem::ButtonAt(Vec2 screenPoint) {
    Layout();
    return Ref<Button>(layout_.ButtonAt(screenPoint));
}

void UiSystem::BeginFrame() {
    // Also gives Start and Update this frame's rectangles.
    Layout();
    const InputState& in = Engine::Current().input();
    if (in.pointerDown || in.pointerUp) HandlePointer();
}

// A click needs the press and the release on the same button. Both blocks can run in one call, so
// a tap that starts and ends within a frame still clicks.
void UiSystem::HandlePointer() {
    const InputState& in = Engine::Current().input();
    if (in.pointerDown) {
        // A new press without a release in between must not leave the old button looking pressed.
        if (Button* old = pressed_.get()) old->pressed_ = false;
        // A press on empty space stores an empty handle, so the release that follows does nothing.
        pressed_ = Ref<Button>(layout_.ButtonAt(in.pointerPosition));
        if (Button* b = pressed_.get()) {
            b->pressed_ = true;
            Input::CapturePointer();
        }
    }
    if (in.pointerUp && pressed_) {
        // Copied before pressed_ is emptied; the delayed call below captures this handle.
        Ref<Button> button = pressed_;
        pressed_ = {};
        if (Button* b = button.get()) {
            b->pressed_ = false;
            // The layout is still this frame's: nothing has run since it was made. The actions
            // run with this frame's delayed calls, after the Updates, where game code may do
            // anything (here the engine is walking its systems).
            if (layout_.ButtonAt(in.pointerPosition) == b) {
                b->Invoke(
                    [button] {
                        // Looked up again because the button may be gone by the time the call
                        // runs.
                        if (Button* target = button.get()) target->Click();
                    },
                    0.0f, "onClick");
            }
        }
    }
}

// Walks the laid-out elements in order and adds each graphic to drawList_. The returned reference
// is to a member, so its contents last until the next build or scene unload.
const UiDrawList& UiSystem::BuildDrawList() {
    Layout();
    drawList_.Clear();
    // World-space canvases are seen through the main camera.
    Ref<Camera> camera;
    bool cameraLooked = false;
    // Captures camera by reference, since it is filled in later, when the first world-space
    // element with graphics turns up. The check for a missing camera in the loop keeps this from
    // running without one.
    UiDrawList::Projector project = [&camera](Vec3 world, Vec2& screen) {
        Vec3 s = camera->WorldToScreenPoint(world);
        screen = Vec2(s);
        // False makes the draw list drop the whole graphic, not just this point.
        return s.z > 1e-4f;
    };
    const std::vector<Graphic*>& graphics = layout_.graphics();
    for (const UiElement& e : layout_.elements()) {
        if (e.graphicCount == 0) continue;
        if (e.worldSpace && !cameraLooked) {
            camera = Camera::main();
            cameraLooked = true;
        }
        if (e.worldSpace && !camera) continue;
        auto append = [&](Vec2 offset, const Color* recolour, bool multiplyAlpha) {
            if (e.worldSpace) {
                drawList_.AppendProjected(scratch_, e.toScreen, project, offset, recolour,
                                          multiplyAlpha);
            } else {
                drawList_.Append(scratch_, e.toScreen, offset, recolour, multiplyAlpha);
            }
        };
        for (std::uint32_t i = 0; i < e.graphicCount; ++i) {
            Graphic* g = graphics[e.firstGraphic + i];
            // scratch_ is reused for each graphic, and Populate may return without writing, so old
            // triangles and the old sprite must go first.
            scratch_.Clear();
            g->Populate(scratch_, e.rect);
            if (scratch_.empty()) continue;
            if (const Outline* o = e.outline) {
                const Vec2 d = o->effectDistance;
                // The outline is four recoloured copies shifted to the diagonals, added before the
                // graphic so that it covers them. One quad with an outline becomes five, or 10
                // triangles.
                for (Vec2 offset :
                     {Vec2(d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, d.y), Vec2(-d.x, -d.y)}) {
                    append(offset, &o->effectColor, o->useGraphicAlpha);
                }
            }
            append(Vec2(0.0f), nullptr, false);
        }
    }
    return drawList_;
}

bool UiSystem::GpuAvailable() const {
    // Looks for an existing render system and copes with null, so asking does not make one.
    RenderSystem* render = Engine::Current().FindSystem<RenderSystem>();
    return render && render->hasGpu();
}

void UiSystem::Draw() {
    if (!drawingEnabled_ || !GpuAvailable()) {
        // Rectangles stay up to date even when nothing is drawn.
        Layout();
        return;
    }
    const UiDrawList& list = BuildDrawList();
    if (RenderBackend* backend = Engine::Current().System<RenderSystem>().backend())
        backend->RenderInterface(list, Screen::width(), Screen::height());
}

void UiSystem::ReleaseGraphics() {
    if (RenderSystem* render = Engine::Current().FindSystem<RenderSystem>()) {
        if (RenderBackend* backend = render->backend()) backend->ReleaseInterface();
    }
}

// Drops what refers to the scene, including a held press, so a later release cannot click an old
// button. Canvases must register again to be laid out; the default font stays.
void UiSystem::OnSceneUnload() {
    layout_.Clear();
    drawList_.Clear();
    scratch_.Clear();
    pressed_ = {};
    canvases_.clear();
}

std::shared_ptr<Font> UiSystem::defaultFont() {
    // A failed load is remembered, so later calls return null without trying again.
    if (!font_ && !fontFailed_) {
        font_ = Font::Embedded();
        fontFailed_ = font_ == nullptr;
    }
    return font_;
}

// Asks for the atlas that Text::Populate uses, ahead of the first text drawn.
void UiSystem::PrepareForDrawing() {
    if (std::shared_ptr<Font> font = defaultFont()) font->atlas();
}

}  // namespace eng

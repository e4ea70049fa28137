/*
 * Runs the game frame by frame and owns the scene, the systems and the scheduler. A component
 * enters through OnComponentAdded, wakes in Activate, gets its Start from RunStarts and from then
 * on takes part in RunPhase while enabled. Adding and destroying go through waiting lists, so that
 * a phase can walk the component list by index. RunFrame fixes the order: input, notifications,
 * clocks, physics steps, updates, drawing, destruction, then a requested scene load. Component
 * hooks run under Guard, or a catch that leads to it, so one that throws is logged and the frame
 * goes on.
 */
#include "platform/loop/Engine.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/TypeName.hpp"

namespace eng {
namespace {
Engine* current = nullptr;  // the engine's own context
}

Engine::Engine() : scene_(std::make_unique<Scene>()) {
    current = this;
}

Engine::~Engine() {
    scheduler_.Clear();
    // The scene goes while the systems and the current pointer still stand, so code that runs
    // during its teardown can reach both.
    scene_.reset();
    found_.clear();  // systems dying now are looked up the long way
    systems_.clear();
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw MissingReference("no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

int Engine::RegisterScene(std::string name, std::function<void()> build) {
    scenes_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes_.size()) - 1;
}

void Engine::RequestSceneLoad(int index) {
    // Only noted here: RunFrame loads at the end of the frame, and a later request replaces an
    // earlier one.
    requestedScene_ = index;
}

void Engine::LoadSceneNow(int index) {
    // Cleared before the build, so a request the build makes is kept for the next frame.
    requestedScene_ = -1;
    if (index < 0 || index >= sceneCount()) {
        Log::Error("scene index " + std::to_string(index) + " is not registered");
        return;
    }
    UnloadScene();
    activeScene_ = index;
    // Waking is held back until the build is done, so an Awake can find objects the scene makes
    // after its own.
    BeginDeferredCreation();
    try {
        scenes_[static_cast<std::size_t>(index)].build();
    } catch (const std::exception& e) {
        Log::Error("building scene '" + scenes_[static_cast<std::size_t>(index)].name +
                   "' failed: " + e.what());
    }
    EndDeferredCreation();
}

void Engine::UnloadScene() {
    scene_->Clear();
    ForEachSystem([](EngineSystem& s) { s.OnSceneUnload(); });
    scheduler_.Clear();
    for (const Ref<Component>& ref : pendingStart_) {
        // The list is about to be emptied. A component that outlives the unload with this flag set
        // would not be queued for Start again.
        if (Component* c = ref.get()) c->startQueued_ = false;
    }
    pendingStart_.clear();
    deferred_.clear();
    delayedDestroys_.clear();
    markedObjects_.clear();
    markedComponents_.clear();
    MergePending();
}

void Engine::Guard(Component& component, const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        SceneObject* o = component.gameObject().get();
        Log::Error(component.TypeName() + " on '" + (o ? o->name() : std::string("?")) +
                   "' threw in " + what + ": " + e.what());
    } catch (...) {
        SceneObject* o = component.gameObject().get();
        Log::Error(component.TypeName() + " on '" + (o ? o->name() : std::string("?")) +
                   "' threw in " + what);
    }
}

void Engine::OnComponentAdded(Component& component) {
    // Sequence and order are fixed here because the sorted list relies on them. The component
    // waits in pendingAdd_ until MergePending, so it does not shift the list under a running
    // phase.
    component.sequence_ = nextSequence_++;
    component.order_ = component.ExecutionOrder();
    pendingAdd_.push_back(&component);
}

void Engine::BeginDeferredCreation() {
    ++deferDepth_;
}

void Engine::EndDeferredCreation() {
    if (--deferDepth_ > 0) return;
    deferDepth_ = 0;
    std::vector<Ref<Component>> queued;
    queued.swap(deferred_);
    for (const Ref<Component>& ref : queued) {
        Component* c = ref.get();
        if (!c) continue;
        SceneObject* o = c->gameObject().get();
        if (o && o->activeInHierarchy()) Activate(*c);
    }
}

void Engine::Activate(Component& c) {
    if (c.marked_) return;
    if (deferDepth_ > 0) {
        deferred_.emplace_back(&c);
        return;
    }
    Ref<Component> ref(&c);
    if (!c.awoken_) {
        // Set before the call, so that an Awake that leads back here does not run twice.
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
        if (!ref) return;
    }
    SceneObject* o = c.gameObject().get();
    // Checked afresh, because Awake may have switched the object or component off, marked it, or
    // enabled it through a nested call.
    if (!o || !o->activeInHierarchy() || !c.enabled_ || c.enabledActive_ || c.marked_) return;
    c.enabledActive_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    // Queued once: an object switched on and off every frame must not grow the list.
    if (ref && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(ref);
    }
}

void Engine::Deactivate(Component& c) {
    if (!c.enabledActive_) return;
    c.enabledActive_ = false;
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::MarkForDestroy(SceneObject& object) {
    if (object.marked_) return;
    // The object stays in the scene until DestroyMarkedNow, but phases skip its marked components
    // from now on. Setting the flag first also keeps a second call from listing it twice.
    object.marked_ = true;
    for (auto& c : object.components_) {
        c->marked_ = true;
        scheduler_.StopAllOf(*c);
        scheduler_.CancelCalls(*c, nullptr);
    }
    markedObjects_.emplace_back(&object);
    for (SceneObject* child : object.ChildObjects())
        MarkForDestroy(*child);
}

void Engine::MarkForDestroy(Component& component) {
    if (component.marked_) return;
    component.marked_ = true;
    scheduler_.StopAllOf(component);
    scheduler_.CancelCalls(component, nullptr);
    markedComponents_.emplace_back(&component);
}

void Engine::DestroyLater(Ref<SceneObject> object, float delay) {
    // The delay runs on game time: 2 s at a time scale of 0.5 takes 4 s, and at scale 0 it does
    // not run out.
    delayedDestroys_.push_back({object, {}, clocks_.gameTime + delay});
}

void Engine::DestroyLater(Ref<Component> component, float delay) {
    delayedDestroys_.push_back({{}, component, clocks_.gameTime + delay});
}

void Engine::ProcessDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<DelayedDestroy> due;
    // Entries still to come move to the front and keep their order. At game time 5, dues of 5, 2
    // and 9 leave 9 in the list and give 5, then 2, to destroy.
    auto split =
        std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                              [&](const DelayedDestroy& d) { return d.due > clocks_.gameTime; });
    due.assign(split, delayedDestroys_.end());
    delayedDestroys_.erase(split, delayedDestroys_.end());
    for (DelayedDestroy& d : due) {
        if (SceneObject* o = d.object.get()) MarkForDestroy(*o);
        if (Component* c = d.component.get()) MarkForDestroy(*c);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    Ref<Component> ref(&c);
    if (c.enabledActive_) {
        c.enabledActive_ = false;
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (ref && c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    scheduler_.StopAllOf(c);
    scheduler_.CancelCalls(c, nullptr);
    for (Component*& slot : components_) {
        if (slot == &c) {
            // Emptied rather than erased, since a phase may be walking the list by index;
            // MergePending closes the hole.
            slot = nullptr;
            hasHoles_ = true;
            break;
        }
    }
    // One not merged yet would leave a dead pointer in the waiting list.
    std::erase(pendingAdd_, &c);
}

void Engine::DestroyObjectTree(SceneObject& object) {
    // Hooks run below may destroy this object; the reference tells after them whether to go on.
    Ref<SceneObject> self(&object);
    for (SceneObject* child : object.ChildObjects()) {
        if (!child->marked_) MarkForDestroy(*child);
        DestroyObjectTree(*child);
    }
    if (!self) return;
    const std::size_t count = object.components_.size();
    // Last to first, stopping before slot 0: with three components, slot 2 goes, then slot 1. A
    // hook may shorten the list, hence the check on each index.
    for (std::size_t i = count; i-- > 1;) {
        if (i < object.components_.size()) DestroyComponentNow(*object.components_[i]);
    }
    if (!self) return;
    // Components an OnDestroy above added never woke; they must still leave the engine's lists.
    for (std::size_t i = count; i < object.components_.size(); ++i)
        DestroyComponentNow(*object.components_[i]);
    Transform& t = *object.transform_;
    if (t.parent_) t.parent_->RemoveChild(&t);
    t.parent_ = nullptr;
    for (Transform* child : t.children_)
        child->parent_ = nullptr;  // made during teardown
    t.children_.clear();
    scene_->Remove(&object);
}

void Engine::DestroyMarkedNow() {
    // By index with the size read anew, because OnDestroy may mark more components while this
    // runs.
    for (std::size_t i = 0; i < markedComponents_.size(); ++i) {
        Component* c = markedComponents_[i].get();
        if (!c) continue;
        SceneObject* o = c->gameObject().get();
        DestroyComponentNow(*c);
        if (o) {
            auto& list = o->components_;
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                // Held here until the list has closed the gap, so the destructor does not run in
                // the middle of the erase.
                std::unique_ptr<Component> doomed = std::move(*it);
                list.erase(it);
            }
        }
    }
    markedComponents_.clear();
    for (std::size_t i = 0; i < markedObjects_.size(); ++i) {
        SceneObject* o = markedObjects_[i].get();
        if (!o) continue;
        // Start from the topmost marked ancestor so children go first within one tree.
        SceneObject* top = o;
        while (true) {
            const SceneObject* p = top->ParentObject();
            if (!p || !p->marked_) break;
            top = const_cast<SceneObject*>(p);
        }
        DestroyObjectTree(*top);
    }
    markedObjects_.clear();
    if (!markedComponents_.empty()) DestroyMarkedNow();
}

void Engine::MergePending() {
    if (hasHoles_) {
        std::erase(components_, nullptr);
        hasHoles_ = false;
    }
    if (pendingAdd_.empty()) return;
    auto before = [](const Component* a, const Component* b) {
        if (a->order_ != b->order_) return a->order_ < b->order_;
        return a->sequence_ < b->sequence_;
    };
    // Only the newcomers are sorted and then merged into the list, which is in order already.
    // Orders 0 and 5 with newcomers 10 and 0 give 0, 0, 5, 10, the older 0 first by sequence.
    std::sort(pendingAdd_.begin(), pendingAdd_.end(), before);
    std::size_t mid = components_.size();
    components_.insert(components_.end(), pendingAdd_.begin(), pendingAdd_.end());
    pendingAdd_.clear();
    std::inplace_merge(components_.begin(), components_.begin() + static_cast<std::ptrdiff_t>(mid),
                       components_.end(), before);
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    // A Start may wake other components; they start in a further batch before this returns.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        // Starts are a phase too: execution order, then creation order.
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Ref<Component>& ra, const Ref<Component>& rb) {
                             const Component* a = ra.get();
                             const Component* b = rb.get();
                             if (!a || !b) return a && !b;
                             if (a->order_ != b->order_) return a->order_ < b->order_;
                             return a->sequence_ < b->sequence_;
                         });
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            c->startQueued_ = false;
            // One switched off before its Start leaves the list; Activate queues it again.
            if (c->started_ || !c->enabledActive_ || c->marked_) continue;
            c->started_ = true;
            Guard(*c, "Start", [&] { c->Start(); });
        }
    }
}

void Engine::RunPhase(Phase phase) {
    MergePending();
    static const char* const names[] = {"FixedUpdate", "Update", "LateUpdate"};
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A component may be destroyed during the phase, so each slot is read when its turn comes
        // and may be null.
        Component* c = components_[i];
        if (!c || !c->enabledActive_ || c->marked_ || !c->started_) continue;
        // The try block costs nothing until something throws; this loop is the hottest in the game.
        try {
            switch (phase) {
                case Phase::Fixed:
                    c->FixedUpdate();
                    break;
                case Phase::Update:
                    c->Update();
                    break;
                case Phase::Late:
                    c->LateUpdate();
                    break;
            }
        } catch (...) {
            // Throwing again inside Guard lets it catch and log the exception now being handled.
            Guard(*c, names[static_cast<int>(phase)], [] { throw; });
        }
    }
}

// Moves the physics clock in whole steps up to the game clock. From 0 with 0.02 s steps and 0.05 s
// of game time it runs two steps and stops at 0.04; the other 0.01 s waits for a later frame.
void Engine::RunFixedSteps() {
    int steps = 0;
    while (true) {
        float step = clocks_.fixedDeltaTime;
        if (!(step > 0.0f) || !std::isfinite(step)) {
            Log::Warning("physics step length must be positive; using 0.02");
            clocks_.fixedDeltaTime = step = 0.02f;
        }
        // A thousandth of a step absorbs rounding, so 50 steps of 0.02*s fit one second at scale s.
        if (clocks_.fixedTime + step > clocks_.gameTime + step * 1e-3) break;
        if (++steps > kMaxFixedStepsPerFrame) {
            // Logged the first time and then every thousandth time, so a run stuck here does
            // not flood the log.
            if (fixedOverflows_++ % 1000 == 0) {
                Log::Warning("physics: more than " + std::to_string(kMaxFixedStepsPerFrame) +
                             " steps due in one frame; the physics clock skipped " +
                             std::to_string(clocks_.gameTime - clocks_.fixedTime) +
                             " s to the game clock (" + std::to_string(fixedOverflows_) +
                             " time(s) so far)");
            }
            // The time still owed is dropped; carried over, it would fill the next frames with
            // steps too.
            clocks_.fixedTime = clocks_.gameTime;
            break;
        }
        clocks_.fixedTime += step;
        clocks_.fixedStepCount++;
        clocks_.inFixedStep = true;
        RunStarts();
        RunPhase(Phase::Fixed);
        scheduler_.ResumeFixed();
        ForEachSystem([step](EngineSystem& s) { s.BeforePhysicsStep(step); });
        ForEachSystem([step](EngineSystem& s) { s.PhysicsStep(step); });
        clocks_.inFixedStep = false;
    }
}

void Engine::ForEachSystem(const std::function<void(EngineSystem&)>& call) {
    // By index: a callback may create a system, which appends to the list.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        call(*systems_[i]);
}

void Engine::RunFrame(double realFrameSeconds) {
    clocks_.frameCount++;
    // (1) input
    input_.BeginFrame();
    if (inputSource_) inputSource_->Poll(input_);
    for (InputSource* overlay : inputOverlays_)
        overlay->Poll(input_);
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
    // The observer sees the input after all sources and each system's BeginFrame, so a capture
    // made there is included.
    if (inputObserver_) inputObserver_(input_, realFrameSeconds);
    // (2) SDK notifications
    ForEachSystem([](EngineSystem& s) { s.DeliverNotifications(); });
    // (3) clocks
    double real = std::max(0.0, realFrameSeconds);
    // A long stall slows the game instead of making it jump; only realTime takes the full length.
    double unscaled = std::min(real, static_cast<double>(kMaxFrameTime));
    clocks_.unscaledDeltaTime = static_cast<float>(unscaled);
    clocks_.deltaTime = static_cast<float>(unscaled * clocks_.timeScale);
    // Uses the double value, not the float in deltaTime, so that float's rounding does not add up.
    clocks_.gameTime += unscaled * clocks_.timeScale;
    clocks_.unscaledTime += unscaled;
    clocks_.realTime += real;
    // (4) physics steps
    RunFixedSteps();
    // (5) frame steps
    RunStarts();
    RunPhase(Phase::Update);
    scheduler_.ResumeFrame();
    scheduler_.RunDueCalls(clocks_.gameTime);
    RunPhase(Phase::Late);
    // (6) draw
    if (!systems_.empty()) {
        // Sorted on a copy, so systems_ keeps its own order; systems with equal draw orders keep
        // that order too.
        std::vector<EngineSystem*> order;
        for (auto& s : systems_)
            order.push_back(s.get());
        std::stable_sort(order.begin(), order.end(),
                         [](auto* a, auto* b) { return a->DrawOrder() < b->DrawOrder(); });
        for (EngineSystem* s : order)
            s->Draw();
    }
    // (7) end of frame
    scheduler_.ResumeEndOfFrame();
    // (8) destruction
    ProcessDelayedDestroys();
    DestroyMarkedNow();
    // (9) scene load
    if (requestedScene_ >= 0) LoadSceneNow(requestedScene_);
}

}  // namespace eng

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/input/InputState.hpp"
#include "platform/loop/EngineSystem.hpp"
#include "platform/loop/Scheduler.hpp"
#include "platform/scene/Scene.hpp"

namespace eng {

struct SceneEntry {
    std::string name;
    std::function<void()> build;  // creates the scene's objects in the (empty) current scene
};

struct Clocks {
    double gameTime = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// The engine's one context: scene, clocks, input, scheduler and systems, and the frame loop.
// Exactly one Engine exists while the game (or a test) runs; Engine::Current() reaches it.
class Engine {
public:
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    static constexpr int kMaxFixedStepsPerFrame = 400;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Scene registry; LoadScene(index) takes effect at the end of the frame.
    int RegisterScene(std::string name, std::function<void()> build);
    void RequestSceneLoad(int index);
    void LoadSceneNow(int index);
    int activeSceneIndex() const { return activeScene_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    // One frame of the loop with the given real frame time in seconds.
    void RunFrame(double realFrameSeconds);

    Scene& scene() { return *scene_; }
    Clocks& clocks() { return clocks_; }
    InputState& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    void SetInputSource(InputSource* source) { inputSource_ = source; }
    // A source read right after the host's, before any system sees the frame's input (a bot's
    // script lands on top of the window's events this way). Not owned; remove it before it dies.
    void AddInputOverlay(InputSource* overlay) { inputOverlays_.push_back(overlay); }
    void RemoveInputOverlay(InputSource* overlay) { std::erase(inputOverlays_, overlay); }
    // Sees the input each frame acts on (after every source and system has added to it) and the
    // frame's real length: what a recording needs to play the frame again.
    void SetInputObserver(std::function<void(const InputState&, double)> observer) {
        inputObserver_ = std::move(observer);
    }

    // Systems are made on first use and live as long as the engine.
    template <class T>
    T& System() {
        if (T* t = FindSystem<T>()) return *t;
        auto made = std::make_unique<T>();
        T& ref = *made;
        systems_.push_back(std::move(made));
        return ref;
    }
    // Hot paths ask for the same few systems many times a frame: a type's first match is kept
    // (systems are only ever appended, so it stays the first) and found by the type alone.
    template <class T>
    T* FindSystem() {
        const std::type_info* type = &typeid(T);
        for (const FoundSystem& f : found_) {
            if (f.type == type) return static_cast<T*>(f.system);
        }
        for (auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found_.push_back({type, t});
                return t;
            }
        }
        return nullptr;
    }
    void AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

    // Lifecycle plumbing used by SceneObject/Component.
    void OnComponentAdded(Component& component);
    void Activate(Component& component);    // object became active (Awake/OnEnable as due)
    void Deactivate(Component& component);  // OnDisable as due
    void MarkForDestroy(SceneObject& object);
    void MarkForDestroy(Component& component);
    void DestroyLater(Ref<SceneObject> object, float delay);
    void DestroyLater(Ref<Component> component, float delay);
    void BeginDeferredCreation();
    void EndDeferredCreation();
    bool deferringCreation() const { return deferDepth_ > 0; }
    // Runs a component callback; an escaping exception is logged with the type and object name.
    void Guard(Component& component, const char* what, const std::function<void()>& call);
    void DestroyMarkedNow();

    std::size_t componentCount() const { return components_.size(); }
    std::size_t pendingStartCount() const { return pendingStart_.size(); }
    // Whether anything is marked for destroy and not yet destroyed.
    bool hasMarked() const { return !markedObjects_.empty() || !markedComponents_.empty(); }

private:
    enum class Phase { Fixed, Update, Late };
    void RunPhase(Phase phase);
    void ForEachSystem(const std::function<void(EngineSystem&)>& call);
    void MergePending();
    void RunStarts();
    void RunFixedSteps();
    void DestroyObjectTree(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void UnloadScene();
    void ProcessDelayedDestroys();

    std::unique_ptr<Scene> scene_;
    Clocks clocks_;
    InputState input_;
    InputSource* inputSource_ = nullptr;  // not owned: the host owns its source
    std::vector<InputSource*> inputOverlays_;
    std::function<void(const InputState&, double)> inputObserver_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    struct FoundSystem {
        const std::type_info* type;
        void* system;  // the T* FindSystem<T> found
    };
    std::vector<FoundSystem> found_;
    std::vector<SceneEntry> scenes_;
    int activeScene_ = -1;
    int requestedScene_ = -1;

    std::vector<Component*> components_;  // sorted by (order, creation); null when removed
    std::vector<Component*> pendingAdd_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> deferred_;
    std::vector<Ref<SceneObject>> markedObjects_;
    std::vector<Ref<Component>> markedComponents_;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::uint64_t nextSequence_ = 1;
    int deferDepth_ = 0;
    std::int64_t fixedOverflows_ = 0;  // frames that hit kMaxFixedStepsPerFrame
    bool hasHoles_ = false;
};

}  // namespace eng

/*
 * Holds coroutines and timed callbacks in two lists, each item tied to its owning component by a
 * Ref. Start and StartChild hand out ids from one counter, and Stop and IsRunning look them up
 * again. Waiting work moves on only when the frame loop calls the Resume passes and RunDueCalls.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {

class Component;

// Runs the timed sequences and delayed calls of every component.
class Scheduler {
public:
    ~Scheduler();

    std::uint64_t Start(Component& owner, Sequence sequence);
    std::uint64_t StartChild(std::uint64_t parentId, Sequence sequence);
    void Stop(std::uint64_t id);
    void StopAllOf(const Component& owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    void AddCall(Component& owner, std::function<void()> call, double due, double repeat,
                 std::string name);
    void CancelCalls(const Component& owner, const std::string* name);
    bool HasCall(const Component& owner, const std::string& name) const;

    // Resume points of the frame.
    void ResumeFixed();
    void ResumeFrame();  // game-time, real-time, next-frame, condition and child waits
    void ResumeEndOfFrame();
    void RunDueCalls(double gameTime);

    void Clear();

    std::uint64_t currentId() const { return current_; }

private:
    // An empty handle marks a finished sequence.
    struct Entry {
        std::uint64_t id = 0;
        Ref<Component> owner;
        Sequence::Handle handle;
        // 0 means no parent, since ids start at 1.
        std::uint64_t parent = 0;
        // Set when a stop arrives while the sequence is executing.
        bool stopRequested = false;
        bool running = false;
    };
    struct Call {
        Ref<Component> owner;
        std::function<void()> call;
        double due = 0.0;
        // Seconds of game time between runs; zero or less means run once.
        double repeat = -1.0;
        std::string name;
        bool cancelled = false;
    };

    void ResumeWhere(const std::function<bool(const Sequence::promise_type&)>& ready);
    void Resume(std::size_t index);
    void Finish(Entry& entry);
    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    void Compact();

    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
    // Id of the sequence executing right now, 0 when none is.
    std::uint64_t current_ = 0;
};

}  // namespace eng

/*
 * Advances coroutines and delayed calls, and drops them once their owner is gone or marked for
 * destroy. Start and StartChild append an entry and run it to its first wait; later passes test
 * each waiting entry's promise through ResumeWhere and hand the ready ones to Resume. Finish
 * destroys the coroutine but leaves an empty entry, which Compact erases at the end of a pass, so
 * indices hold while callbacks change the list. ResumeFixed and ResumeFrame read the clocks of
 * Engine::Current(), so an engine must exist when they run.
 */
#include "platform/loop/Scheduler.hpp"

#include <algorithm>

#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::Clear() {
    for (Entry& e : entries_) {
        if (e.handle && !e.running) e.handle.destroy();
        e.handle = {};
    }
    entries_.clear();
    calls_.clear();
}

Scheduler::Entry* Scheduler::Find(std::uint64_t id) {
    for (Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

const Scheduler::Entry* Scheduler::Find(std::uint64_t id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

std::uint64_t Scheduler::Start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return 0;
    std::uint64_t id = nextId_++;
    entries_.push_back({id, Ref<Component>(&owner), h, 0, false, false});
    // Runs the sequence up to its first wait before Start returns, so it may already be finished
    // when the caller gets the id.
    Resume(entries_.size() - 1);
    return IsRunning(id) ? id : id;
}

std::uint64_t Scheduler::StartChild(std::uint64_t parentId, Sequence sequence) {
    Entry* parent = Find(parentId);
    Sequence::Handle h = sequence.Release();
    if (!parent || !h) {
        // Release handed the coroutine to this function, so with no parent to attach it to it must
        // be destroyed here.
        if (h) h.destroy();
        return 0;
    }
    std::uint64_t id = nextId_++;
    entries_.push_back({id, parent->owner, h, parentId, false, false});
    Resume(entries_.size() - 1);
    return id;
}

bool Scheduler::IsRunning(std::uint64_t id) const {
    const Entry* e = Find(id);
    return e && e->handle;
}

std::size_t Scheduler::RunningCount() const {
    // Finished entries stay in the list until Compact, so the size of entries_ would count too
    // many.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; }));
}

void Scheduler::Finish(Entry& entry) {
    if (!entry.handle) return;
    // Destroying a coroutine that is executing is undefined behaviour, so a sequence that stops
    // itself is only flagged; Resume finishes it once it suspends.
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    Sequence::Handle h = entry.handle;
    // Emptied before the destroy, so a destructor in the coroutine frame that stops the same id
    // finds nothing left to do.
    entry.handle = {};
    std::uint64_t id = entry.id;
    h.destroy();
    // Children die with their parent.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].parent == id && entries_[i].handle) Finish(entries_[i]);
    }
}

void Scheduler::Stop(std::uint64_t id) {
    if (Entry* e = Find(id)) Finish(*e);
}

void Scheduler::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].handle && entries_[i].owner.get() == &owner) Finish(entries_[i]);
    }
}

void Scheduler::Resume(std::size_t index) {
    Entry& entry = entries_[index];
    if (!entry.handle || entry.running) return;
    Component* owner = entry.owner.get();
    if (!owner || owner->IsMarkedForDestroy()) {
        Finish(entry);
        return;
    }
    std::uint64_t id = entry.id;
    Sequence::Handle h = entry.handle;
    // None matches no pass. Without this reset, a sequence that suspends without setting a new
    // wait would be picked up again by its old one.
    h.promise().wait = WaitKind::None;
    entry.running = true;
    // Runs can nest: when sequence 3 starts sequence 4, current_ goes from 3 to 4 and back to 3.
    std::uint64_t previous = current_;
    current_ = id;
    h.resume();
    current_ = previous;
    Entry* e = Find(id);  // entries_ may have grown while it ran
    if (!e) return;
    // Must be cleared before Finish, which would otherwise only set stopRequested again and leave
    // the coroutine alive.
    e->running = false;
    Sequence::promise_type& p = h.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            Component* o = e->owner.get();
            SceneObject* obj = o ? o->gameObject().get() : nullptr;
            Log::Error((o ? o->TypeName() : std::string("?")) + " on '" +
                       (obj ? obj->name() : std::string("?")) +
                       "' threw in a sequence: " + ex.what());
        } catch (...) {
            Log::Error("a sequence threw a non-standard exception");
        }
        Finish(*e);
        return;
    }
    if (p.finished || e->stopRequested || h.done()) {
        e->stopRequested = false;
        Finish(*e);
    }
}

void Scheduler::ResumeWhere(const std::function<bool(const Sequence::promise_type&)>& ready) {
    // Taken once, so sequences started during the pass wait for a later one. The second bound in
    // the loop covers a list that shrinks on the way, as Clear makes it.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.running) continue;
        Component* owner = e.owner.get();
        if (!owner || owner->IsMarkedForDestroy()) {
            Finish(e);
            continue;
        }
        if (ready(e.handle.promise())) Resume(i);
    }
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handle && !e.running; });
}

void Scheduler::ResumeFixed() {
    const std::int64_t step = Engine::Current().clocks().fixedStepCount;
    ResumeWhere([step](const Sequence::promise_type& p) {
        // For this wait, frame is compared with the fixed step count, not the frame count: with
        // frame at 7, the sequence resumes at step 8.
        return p.wait == WaitKind::FixedStep && step > p.frame;
    });
}

void Scheduler::ResumeFrame() {
    const Clocks& c = Engine::Current().clocks();
    ResumeWhere([&c, this](const Sequence::promise_type& p) {
        switch (p.wait) {
            case WaitKind::Seconds:
                return c.frameCount > p.frame && c.gameTime >= p.until;
            case WaitKind::RealSeconds:
                return c.frameCount > p.frame && c.realTime >= p.until;
            case WaitKind::NextFrame:
                return c.frameCount > p.frame;
            case WaitKind::Until:
                if (c.frameCount <= p.frame) return false;
                try {
                    return !p.condition || p.condition();
                } catch (const std::exception& e) {
                    Log::Error(std::string("a wait condition threw: ") + e.what());
                    // Counting a throw as met lets the sequence go on instead of logging the same
                    // error every frame.
                    return true;
                }
            case WaitKind::Child:
                // An id that is not found, 0 included, counts as ended. Children sit behind their
                // parent in the list, so one that ends on its own turn in this pass frees the
                // parent at the next ResumeFrame.
                return !IsRunning(p.child);
            default:
                return false;
        }
    });
}

void Scheduler::ResumeEndOfFrame() {
    ResumeWhere([](const Sequence::promise_type& p) { return p.wait == WaitKind::EndOfFrame; });
}

void Scheduler::AddCall(Component& owner, std::function<void()> call, double due, double repeat,
                        std::string name) {
    calls_.push_back(
        {Ref<Component>(&owner), std::move(call), due, repeat, std::move(name), false});
}

void Scheduler::CancelCalls(const Component& owner, const std::string* name) {
    for (Call& c : calls_) {
        // Only flagged, because a call may cancel others while RunDueCalls is walking the list;
        // the erase comes after its loop.
        if (c.owner.get() == &owner && (!name || c.name == *name)) c.cancelled = true;
    }
}

bool Scheduler::HasCall(const Component& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.get() == &owner && c.name == name;
    });
}

void Scheduler::RunDueCalls(double gameTime) {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].cancelled) continue;
        Component* owner = calls_[i].owner.get();
        if (!owner || owner->IsMarkedForDestroy()) {
            calls_[i].cancelled = true;
            continue;
        }
        if (calls_[i].due > gameTime) continue;
        // Copied because the call may add calls, and a growing calls_ would move the function
        // while it runs.
        std::function<void()> fn = calls_[i].call;
        if (calls_[i].repeat > 0.0) {
            // Steps from the old due time, not from now, so the rhythm does not drift. With due
            // 1.0, repeat 0.5 and gameTime 2.2 it runs once and becomes due at 1.5, then catches
            // up one run per pass.
            calls_[i].due += calls_[i].repeat;
        } else {
            calls_[i].cancelled = true;
        }
        Engine::Current().Guard(*owner, "a delayed call", fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace eng

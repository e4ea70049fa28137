/*
 * Suspends a sequence by noting in its promise what it waits for: a kind, the current frame or
 * step count, and where needed a deadline, a condition or a child's id. Returning true from
 * await_suspend leaves the coroutine suspended, while false resumes it at once, which only waiting
 * on a child can do.
 */
#include "platform/time/Sequence.hpp"

#include "platform/loop/Engine.hpp"

namespace eng {
namespace {

bool Wait(Sequence::Handle h, WaitKind kind) {
    const Clocks& c = Engine::Current().clocks();
    auto& p = h.promise();
    p.wait = kind;
    // Fixed steps and frames are counted separately, so the stamp has to come from the counter
    // that matches the kind of wait.
    p.frame = kind == WaitKind::FixedStep ? c.fixedStepCount : c.frameCount;
    return true;
}

}  // namespace

bool WaitSeconds::await_suspend(Sequence::Handle h) const {
    Wait(h, WaitKind::Seconds);
    h.promise().until = Engine::Current().clocks().gameTime + seconds;
    return true;
}

bool WaitSecondsRealtime::await_suspend(Sequence::Handle h) const {
    Wait(h, WaitKind::RealSeconds);
    h.promise().until = Engine::Current().clocks().realTime + seconds;
    return true;
}

bool NextFrame::await_suspend(Sequence::Handle h) const {
    return Wait(h, WaitKind::NextFrame);
}
bool EndOfFrame::await_suspend(Sequence::Handle h) const {
    return Wait(h, WaitKind::EndOfFrame);
}
bool NextFixedStep::await_suspend(Sequence::Handle h) const {
    return Wait(h, WaitKind::FixedStep);
}

bool WaitUntil::await_suspend(Sequence::Handle h) const {
    Wait(h, WaitKind::Until);
    h.promise().condition = condition;
    return true;
}

namespace detail {

bool SuspendOnChild(Sequence::Handle parent, Sequence child) {
    Scheduler& s = Engine::Current().scheduler();
    std::uint64_t id = s.StartChild(s.currentId(), std::move(child));
    if (id == 0 || !s.IsRunning(id)) return false;  // finished at once: carry on
    // Set only once the child is known to be still running, so a parent that carries on is not
    // marked as waiting.
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = id;
    return true;
}

}  // namespace detail
}  // namespace eng

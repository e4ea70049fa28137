/*
 * Keeps the slot table that lets weak handles detect dead objects. Register hands out a slot with
 * its current generation, and Release bumps that generation before the slot can be reused: after
 * slot 3 goes from generation 1 to 2, the old handle {3, 1} resolves to null.
 */
#include "platform/scene/Ref.hpp"

#include "platform/scene/TypeName.hpp"

namespace eng {

std::vector<HandleTable::Entry>& HandleTable::Entries() {
    static std::vector<Entry> entries(1);  // slot 0 stays unused
    return entries;
}

std::vector<std::uint32_t>& HandleTable::FreeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}

HandleTable::Handle HandleTable::Register(Object* object) {
    std::vector<Entry>& e = Entries();
    std::vector<std::uint32_t>& free = FreeSlots();
    std::uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(e.size());
        e.push_back({});
    }
    e[slot].object = object;
    return {slot, e[slot].generation};
}

void HandleTable::Release(Handle handle) {
    std::vector<Entry>& e = Entries();
    if (handle.slot == 0 || handle.slot >= e.size()) return;
    Entry& entry = e[handle.slot];
    // A handle already released no longer matches, so its slot cannot enter the free list twice.
    if (entry.generation != handle.generation) return;
    entry.object = nullptr;
    // Zero is skipped on wrap-around because Resolve treats it as null.
    if (++entry.generation == 0) entry.generation = 1;
    FreeSlots().push_back(handle.slot);
}

void ThrowMissingReference(const char* typeName) {
    throw MissingReference("missing reference to " + Demangle(typeName));
}

}  // namespace eng

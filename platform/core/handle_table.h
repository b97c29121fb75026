// handle_table.h -- the tables behind every handle the layer gives out.
//
// A handle is a number, never a pointer: a tag for the kind of object, the
// slot's generation and the slot's index.  A handle of another kind, of a
// slot since freed (or freed and reused) or made up is simply not found.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zarimek::win {

template <typename T, unsigned Tag>
class HandleTable {
  public:
    std::uintptr_t add(std::unique_ptr<T> object) {
        std::size_t index = 0;
        while (index < slots_.size() && slots_[index].object) {
            ++index;
        }
        if (index == slots_.size()) {
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.generation = (slot.generation + 1) & kGenerationMask;
        slot.object = std::move(object);
        return (std::uintptr_t{Tag} << 40) | (std::uintptr_t{slot.generation} << 20) | (index + 1);
    }

    T* find(std::uintptr_t handle) const {
        if ((handle >> 40) != Tag) {
            return nullptr;
        }
        const std::size_t index = (handle & kIndexMask);
        const auto generation = static_cast<std::uint32_t>((handle >> 20) & kGenerationMask);
        if (index == 0 || index > slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[index - 1];
        return slot.generation == generation ? slot.object.get() : nullptr;
    }

    // Takes the object out; the handle is dead from here on.
    std::unique_ptr<T> remove(std::uintptr_t handle) {
        if (!find(handle)) {
            return nullptr;
        }
        return std::move(slots_[(handle & kIndexMask) - 1].object);
    }

    // Calls f(handle, object) for every live object.
    template <typename F>
    void for_each(F&& f) const {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].object) {
                f((std::uintptr_t{Tag} << 40) | (std::uintptr_t{slots_[i].generation} << 20) |
                      (i + 1),
                  *slots_[i].object);
            }
        }
    }

  private:
    static constexpr std::uintptr_t kIndexMask = 0xFFFFF;
    static constexpr std::uint32_t kGenerationMask = 0xFFFFF;
    struct Slot {
        std::unique_ptr<T> object;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
};

} // namespace zarimek::win

// The reports of a use of a destroyed object, and the poisoning of the memory of destroyed objects waiting
// to be freed in an AddressSanitizer build.
#include "platform/ui/retired.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/ui/object.h"

#ifdef VM_ASAN
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#else
#include <execinfo.h>
#endif

namespace rt::ui::detail {

namespace {

std::string Describe(const Object& object) {
    return object.ClassName() + " '" + object.Name() + "'";
}

void PrintStack() {
#ifdef VM_ASAN
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
#endif
}

}  // namespace

#ifdef VM_ASAN

namespace {

// One poisoned block: the object's own allocation or memory that dies with it.
struct Block {
    size_t size = 0;
    const Object* owner = nullptr;
    std::string owner_name;  // read while the memory could still be read
    bool dependent = false;  // memory that dies with the owner, not its own
};

// Every poisoned block, by its first address. The runtime runs on one thread.
std::map<uintptr_t, Block>& Blocks() {
    static std::map<uintptr_t, Block> blocks;
    return blocks;
}

const Block* BlockAt(const void* address) {
    const auto a = reinterpret_cast<uintptr_t>(address);
    auto it = Blocks().upper_bound(a);
    if (it == Blocks().begin()) return nullptr;
    --it;
    return a < it->first + it->second.size ? &it->second : nullptr;
}

// Appended to AddressSanitizer's report of a use of poisoned memory: whose memory it is.
void DescribeReportAddress(const char*) {
    if (const Block* block = BlockAt(__asan_get_report_address())) {
        std::fprintf(stderr,
                     "runtime error: the address lies in %sthe destroyed %s, which waits to be freed at the "
                     "end of the dispatch: code that goes on after a script that may destroy it checks "
                     "IsValid first\n",
                     block->dependent ? "memory that dies with " : "", block->owner_name.c_str());
    }
}

void Poison(const void* start, const Object& owner, bool dependent) {
    if (!start || !__sanitizer_get_ownership(start)) return;  // not a block of its own on the heap
    const size_t size = __sanitizer_get_allocated_size(start);
    Blocks()[reinterpret_cast<uintptr_t>(start)] = Block{size, &owner, Describe(owner), dependent};
    __asan_poison_memory_region(start, size);
}

}  // namespace

const Object* RetiredOwner(const void* address) {
    const Block* block = BlockAt(address);
    return block ? block->owner : nullptr;
}

void PoisonRetired(const Object& object) {
    static const bool hooked = (__asan_set_error_report_callback(&DescribeReportAddress), true);
    (void)hooked;
    const void* dependent = object.DependentMemory();
    Poison(dependent, object, true);
    Poison(dynamic_cast<const void*>(&object), object, false);
}

void UnpoisonRetired(const Object& object) {
    auto& blocks = Blocks();
    for (auto it = blocks.begin(); it != blocks.end();) {
        if (it->second.owner == &object) {
            __asan_unpoison_memory_region(reinterpret_cast<const void*>(it->first), it->second.size);
            it = blocks.erase(it);
        } else {
            ++it;
        }
    }
}

void UseOfRetired(const void* address, const char* member) {
    UseOfDestroyed(*RetiredOwner(address), member);
}

#else

const Object* RetiredOwner(const void*) {
    return nullptr;
}
void PoisonRetired(const Object&) {}
void UnpoisonRetired(const Object&) {}
void UseOfRetired(const void*, const char*) {
    std::abort();  // IsRetired is false without AddressSanitizer: never called
}

#endif

void UseOfDestroyed(const Object& object, const char* member) {
    if (IsRetired(&object)) UnpoisonRetired(object);  // the report reads its names
    std::fprintf(stderr, "runtime error: use of the destroyed %s: %s\n", Describe(object).c_str(), member);
    PrintStack();
    std::abort();
}

}  // namespace rt::ui::detail

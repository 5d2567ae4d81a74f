// VekVirtualTarget: the function a virtual member call on an object would reach,
// read from the object's virtual table. The control uses it to see whether an
// application overrides a notification (the memory data source then knows it may
// skip calling it). It follows the C++ ABI of GCC and Clang (the generic layout,
// and ARM's, which marks virtual member pointers in the adjustment); elsewhere it
// answers none, which callers must read as "cannot tell".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

template <class C, class F>
const void* VekVirtualTarget(const C* object, F C::*member)
{
#if (defined(__GNUC__) || defined(__clang__)) && \
    (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__))
    struct Representation {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    };
    static_assert(sizeof(member) == sizeof(Representation), "a member function pointer is two words");
    Representation rep;
    std::memcpy(&rep, &member, sizeof rep);
#if defined(__aarch64__) || defined(__arm__)
    if (!(rep.adj & 1))
        return nullptr;
    const char* self = reinterpret_cast<const char*>(object) + (rep.adj >> 1);
    const std::uintptr_t offset = rep.ptr;
#else
    if (!(rep.ptr & 1))
        return nullptr;
    const char* self = reinterpret_cast<const char*>(object) + rep.adj;
    const std::uintptr_t offset = rep.ptr - 1;
#endif
    const char* table = nullptr;
    std::memcpy(&table, self, sizeof table);
    const void* target = nullptr;
    std::memcpy(&target, table + offset, sizeof target);
    return target;
#else
    (void)object;
    (void)member;
    return nullptr;
#endif
}

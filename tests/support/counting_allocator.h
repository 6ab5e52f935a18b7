// A replacement of the global allocation functions that records what a
// window of code allocates and can make one array allocation fail.  Every
// block it hands out is filled with a byte pattern first, so that memory the
// code under test forgets to initialise reads as garbage, not as the zeros a
// fresh page happens to hold.  Include it in exactly one source file of a
// test program.
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

struct Allocations {
    bool tracking = false;
    int fail_at = 0;  // 1-based number of the array allocation that throws; 0: none
    bool fail_object = false;
    std::vector<std::size_t> array_sizes;  // reserved up front: recording must not allocate
    std::vector<void*> arrays, released_arrays;
    void* object = nullptr;
    void* released_object = nullptr;
    int objects = 0, object_releases = 0;

    void start(int fail = 0, bool fail_storage = false) {
        array_sizes.clear(), arrays.clear(), released_arrays.clear();
        array_sizes.reserve(64), arrays.reserve(64), released_arrays.reserve(64);
        object = released_object = nullptr;
        objects = object_releases = 0;
        fail_at = fail, fail_object = fail_storage;
        tracking = true;
    }
    void stop() { tracking = false; }
};
Allocations allocations;

constexpr unsigned char garbage = 0xA5;

void* fresh_block(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    std::memset(p, garbage, n);
    return p;
}

void* allocate_array(std::size_t n) {
    if (allocations.tracking) {
        if (static_cast<int>(allocations.arrays.size()) + 1 == allocations.fail_at) throw std::bad_alloc();
        void* p = fresh_block(n);
        allocations.array_sizes.push_back(n);
        allocations.arrays.push_back(p);
        return p;
    }
    return fresh_block(n);
}
void release_array(void* p) {
    if (allocations.tracking && p) allocations.released_arrays.push_back(p);
    std::free(p);
}
void* allocate_object(std::size_t n) {
    if (allocations.tracking) {
        if (allocations.fail_object) throw std::bad_alloc();
        ++allocations.objects;
        return allocations.object = fresh_block(n);
    }
    return fresh_block(n);
}
void release_object(void* p) {
    if (allocations.tracking && p) ++allocations.object_releases, allocations.released_object = p;
    std::free(p);
}

}  // namespace

void* operator new[](std::size_t n) { return allocate_array(n); }
void operator delete[](void* p) noexcept { release_array(p); }
void operator delete[](void* p, std::size_t) noexcept { release_array(p); }
void* operator new(std::size_t n) { return allocate_object(n); }
void operator delete(void* p) noexcept { release_object(p); }
void operator delete(void* p, std::size_t) noexcept { release_object(p); }


// Owns the name of one object of the graphics driver.
#pragma once

#include <utility>

namespace halcyra {

// Id 0 stands for no object, and the deleter is not called for it. A handle can be moved but not
// copied, so an object is not deleted twice through copies.
class GpuHandle {
public:
    using Deleter = void (*)(unsigned);

    GpuHandle() = default;
    GpuHandle(unsigned id, Deleter deleter) : id_(id), deleter_(deleter) {}
    GpuHandle(GpuHandle&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
    // The old object goes to `other`, which deletes it when it is destroyed.
    GpuHandle& operator=(GpuHandle&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~GpuHandle() {
        if (id_ != 0) {
            deleter_(id_);
        }
    }

    unsigned Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    unsigned id_ = 0;
    Deleter deleter_ = nullptr;
};

}  // namespace halcyra

#pragma once

#include <atomic>

namespace platform {

// Holds the implementation of one injectable service: the real one, unless a test
// has put its own in place. Swap only while no other thread uses the service.
template <typename Service>
class ServiceSlot {
public:
    explicit ServiceSlot(Service& real) : real_(real) {}

    Service& get() const {
        Service* s = override_.load(std::memory_order_acquire);
        return s != nullptr ? *s : real_;
    }
    // nullptr puts the real implementation back.
    void set(Service* s) { override_.store(s, std::memory_order_release); }

private:
    Service& real_;
    std::atomic<Service*> override_{nullptr};
};

}  // namespace platform

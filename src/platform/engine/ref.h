// Weak references to engine objects and components.
//
// Every engine-owned thing derives from `Tracked`, which holds a liveness token. A `Ref<T>`
// keeps the pointer beside a weak view of that token: once the target is destroyed (or its
// scene unloaded) the reference reads as none instead of dangling.
#pragma once
#include <memory>

namespace eh {

class Tracked {
public:
    Tracked() : token_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;
    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<char> token() const { return token_; }

protected:
    // Called by the engine when the thing is destroyed: every reference to it reads none.
    void expire() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get_unchecked()), alive_(other.token()) {}

    Ref& operator=(T* target) { reset(target); return *this; }
    Ref& operator=(std::nullptr_t) { reset(nullptr); return *this; }

    void reset(T* target) {
        ptr_ = target;
        alive_ = target ? static_cast<const Tracked*>(target)->token() : std::weak_ptr<char>{};
    }
    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    T* get_unchecked() const { return ptr_; }
    const std::weak_ptr<char>& token() const { return alive_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace eh

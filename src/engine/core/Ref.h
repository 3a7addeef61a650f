#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

/// Something that a `Ref` can point at.
class Object {
public:
    Object() = default;
    /// A copy is another object: references to the original stay with the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

protected:
    /// Makes every reference to this object read as absent, now and in future.
    void Expire() { *self = nullptr; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<Object*> self = std::make_shared<Object*>(this);
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowAbsent(const std::type_info& type);

/// A reference that does not own, and reads as absent once its object has been removed. Using an absent one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object ? static_cast<const Object*>(object)->self : nullptr) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : target(other.target) {}

    explicit operator bool() const { return Address() != nullptr; }
    /// Null when absent. The pointer must not outlive the call that asked for it.
    T* Get() const { return static_cast<T*>(Address()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowAbsent(typeid(T));
        return *Get();
    }

    /// Absent if the object is of another kind.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Address());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Address() == other.Address();
    }
    bool operator==(const Object* object) const { return Address() == object; }

private:
    template <class>
    friend class Ref;

    Object* Address() const { return target ? *target : nullptr; }

    std::shared_ptr<Object*> target;
};

} // namespace engine

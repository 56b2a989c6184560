#pragma once

#include "platform/base/event_dispatcher.h"
#include "platform/base/turn.h"
#include "platform/mvc/actor.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace korvana::mvc {

/// What a context offers its commands, models and mediators: instances by type, and the event channels. A child
/// injector sees its parent's mappings. Mapping a type again replaces the mapping for those who ask later.
class Injector : public std::enable_shared_from_this<Injector> {
public:
    /// Without a parent it is a root, with a module bus of its own.
    explicit Injector(Injector* parent = nullptr);
    ~Injector();

    /// One `Impl`, made on the first request. It belongs to this injector, whoever asks first.
    template <class T, class Impl = T>
    void mapSingleton() {
        map(keyOf<T>(), Kind::Singleton, &build<T, Impl>);
    }

    /// An object that exists already. This injector shares its ownership and leaves its lifetime alone.
    template <class T>
    void mapValue(std::type_identity_t<std::shared_ptr<T>> value) {
        map(keyOf<T>(), Kind::Singleton, [value](Injector&) { return Instance{unconst(value), nullptr}; });
    }

    /// An object that outlives this injector.
    template <class T>
    void mapValue(std::type_identity_t<T>& value) {
        mapValue<T>(std::shared_ptr<T>(std::shared_ptr<T>(), &value));
    }

    /// A new `Impl` for every `create<T>()`, which joins the context of the one who asks.
    template <class T, class Impl = T>
    void mapClass() {
        map(keyOf<T>(), Kind::Class, &build<T, Impl>);
    }

    /// Like mapClass, with a function `std::shared_ptr<T>(Injector&)` that makes the object.
    template <class T, class Factory>
    void mapFactory(Factory factory) {
        map(keyOf<T>(), Kind::Class, [factory](Injector& asker) {
            return Instance{std::shared_ptr<T>(factory(asker)), nullptr};
        });
    }

    /// The singleton or value mapped for `T`; throws when there is none.
    template <class T>
    T& get() {
        if (T* found = find<T>())
            return *found;
        failUnmapped(keyOf<T>());
    }

    /// The singleton or value mapped for `T`, or null.
    template <class T>
    T* find() {
        return static_cast<T*>(findShared(keyOf<T>()));
    }

    /// A new object of the class mapped for `T`; throws when there is none.
    template <class T>
    std::shared_ptr<T> create() {
        return std::static_pointer_cast<T>(createNew(keyOf<T>()));
    }

    /// Builds a `T` from `(Injector&, args...)` where it has such a constructor, else from `(args...)`.
    template <class T, class... Args>
    std::shared_ptr<T> instantiate(Args&&... args) {
        std::shared_ptr<T> object;
        if constexpr (std::is_constructible_v<T, Injector&, Args...>)
            object = make<T>(*this, std::forward<Args>(args)...);
        else
            object = make<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Actor, T>)
            static_cast<Actor&>(*object).injector_ = this;
        return object;
    }

    EventDispatcher& events() { return events_; }
    EventDispatcher& bus() { return *bus_; }

    /// Ends the singletons' lifetimes, and with them their pending work. They stay readable.
    void endSingletons();

private:
    enum class Kind { Singleton, Class };
    struct Key {
        std::size_t index;
        const std::type_info& type;
    };
    struct Instance {
        std::shared_ptr<void> object;
        Owner* owner;
    };
    using Builder = std::function<Instance(Injector&)>;
    struct Mapping;

    template <class T>
    static const Key& keyOf() {
        if constexpr (std::is_const_v<T>) {
            return keyOf<std::remove_const_t<T>>();
        } else {
            static const Key key{nextIndex(), typeid(T)};
            return key;
        }
    }

    template <class T, class Impl>
    static Instance build(Injector& injector) {
        const std::shared_ptr<Impl> object = injector.instantiate<Impl>();
        if constexpr (std::is_convertible_v<Impl*, Owner*>)
            return {std::shared_ptr<T>(object), object.get()};
        else
            return {std::shared_ptr<T>(object), nullptr};
    }

    template <class T>
    static std::shared_ptr<void> unconst(const std::shared_ptr<T>& value) {
        return std::const_pointer_cast<std::remove_const_t<T>>(value);
    }

    static std::size_t nextIndex();
    [[noreturn]] static void failUnmapped(const Key& key);
    void map(const Key& key, Kind kind, Builder builder);
    Mapping* ownMapping(const Key& key, Kind kind) const;
    void* findShared(const Key& key);
    std::shared_ptr<void> createNew(const Key& key);

    Injector* parent_;
    /// Holds a shared parent, because a context may be freed before the contexts inside it.
    std::shared_ptr<Injector> parentHandle_;
    std::shared_ptr<EventDispatcher> bus_;
    EventDispatcher events_{EventDispatcher::Tracing::On};
    std::vector<std::unique_ptr<Mapping>> mappings_;
    std::vector<Instance> singletons_;
    bool ended_ = false;
};

} // namespace korvana::mvc

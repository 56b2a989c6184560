/*
 * Finds or builds objects by type. Each type has one index across all injectors, which picks its
 * slot in mappings_. Shared objects are built on first request by the injector that holds their
 * mapping, and kept in singletons_ in the order they were finished; new ones are built for the
 * injector that asks and handed to the caller. Lookups climb from child to parent, and the nearest
 * mapping decides.
 */
#include "platform/mvc/injector.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace korvana::mvc {
namespace {

std::string nameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace

Injector& Actor::injector() const {
    if (!injector_)
        throw std::logic_error(nameOf(typeid(*this)) + " has not joined a context yet");
    return *injector_;
}

EventDispatcher& Actor::events() const {
    return injector().events();
}

EventDispatcher& Actor::bus() const {
    return injector().bus();
}

struct Injector::Mapping {
    Kind kind;
    Builder builder;
    void* singleton = nullptr;
};

// weak_from_this gives null for a parent that no shared_ptr owns; such a parent must outlive this
// injector.
Injector::Injector(Injector* parent)
    : parent_(parent),
      parentHandle_(parent ? parent->weak_from_this().lock() : nullptr),
      bus_(parent ? parent->bus_ : std::make_shared<EventDispatcher>(EventDispatcher::Tracing::On)) {}

Injector::~Injector() {
    endSingletons();
    // Later singletons hold references to earlier ones.
    while (!singletons_.empty())
        singletons_.pop_back();
}

void Injector::endSingletons() {
    ended_ = true;
    for (const Instance& singleton : singletons_) {
        if (singleton.owner)
            singleton.owner->endLifetime();
    }
}

std::size_t Injector::nextIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void Injector::failUnmapped(const Key& key) {
    throw std::logic_error("Nothing is mapped for " + nameOf(key.type));
}

void Injector::map(const Key& key, Kind kind, Builder builder) {
    if (mappings_.size() <= key.index)
        mappings_.resize(key.index + 1);
    // A singleton of the replaced mapping stays in singletons_, so references to it remain valid.
    mappings_[key.index] = std::make_unique<Mapping>(Mapping{kind, std::move(builder)});
}

Injector::Mapping* Injector::ownMapping(const Key& key, Kind kind) const {
    Mapping* mapping = key.index < mappings_.size() ? mappings_[key.index].get() : nullptr;
    if (mapping && mapping->kind != kind) {
        throw std::logic_error(nameOf(key.type) + (kind == Kind::Class ? " is shared: ask for it with get()"
                                                                       : " is made anew: ask for it with create()"));
    }
    return mapping;
}

void* Injector::findShared(const Key& key) {
    Mapping* mapping = ownMapping(key, Kind::Singleton);
    if (!mapping)
        return parent_ ? parent_->findShared(key) : nullptr;
    if (!mapping->singleton) {
        // Singletons that this constructor asks for are finished and stored first, so later
        // entries may refer to earlier ones.
        Instance instance = mapping->builder(*this);
        mapping->singleton = instance.object.get();
        singletons_.push_back(std::move(instance));
        // One built after the end is ended at once, yet still returned.
        if (ended_)
            endSingletons();
    }
    return mapping->singleton;
}

std::shared_ptr<void> Injector::createNew(const Key& key) {
    for (const Injector* injector = this; injector; injector = injector->parent_) {
        // The builder gets the asking injector, not the one where the mapping was found, so the
        // object joins the asker's context.
        if (const Mapping* mapping = injector->ownMapping(key, Kind::Class))
            return mapping->builder(*this).object;
    }
    failUnmapped(key);
}

} // namespace korvana::mvc

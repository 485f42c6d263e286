#pragma once

#include "engine/script.h"

namespace ember {

/// What the three kinds of singleton share: one registered T, which is looked for when there is none.
template <class T>
class Singleton : public Component {
public:
    /// The instance, if there is one that has not been told to go. Never makes one.
    static Ref<T> Existing() {
        if (registered && !registered->IsDoomed()) return registered;
        const Ref<T> found = World::Find<T>();
        if (found) registered = found;
        return found;
    }

protected:
    static std::string TypeName() { return FullTypeName(typeid(T)); }

    /// One that is on its way out still serves, so that the managers of a scene can reach each other while it
    /// is taken down.
    static Ref<T> ExistingOrLeaving() {
        const Ref<T> existing = Existing();
        return existing ? existing : registered;
    }

    static Ref<T> MakeBare(std::string nodeName) {
        return World::Create(std::move(nodeName))->template Add<T>([](T& made) { registered = &made; });
    }

    static inline constinit Ref<T> registered;
};

/// A singleton of which a second copy removes itself. An `OnCreate` of its own starts with
/// `if (!CheckInstance()) return;`.
template <class T>
class ExclusiveSingleton : public Singleton<T> {
protected:
    void OnCreate() override { CheckInstance(); }

    /// True for the instance; any other copy is destroyed, though not its node.
    bool CheckInstance() {
        if (this->Existing().Get() == this) return true;
        this->Destroy();
        return false;
    }
};

/// Base of a manager that belongs to its scene, or to the kept root.
template <class T>
class SceneSingleton : public ExclusiveSingleton<T> {
public:
    /// Never empty: a scene that lacks the manager gets a bare one, and an error in the log.
    static Ref<T> Instance() {
        if (const Ref<T> known = SceneSingleton::ExistingOrLeaving()) return known;
        Log::Error("{}is nothing", SceneSingleton::TypeName());
        return SceneSingleton::MakeBare(SceneSingleton::TypeName());
    }
};

/// Base of something that is copied on demand from the template named like it, and then outlives scenes.
template <class T>
class SingletonResource : public ExclusiveSingleton<T> {
public:
    static Ref<T> Instance() {
        if (const Ref<T> known = SingletonResource::Existing()) return known;
        const Ref<Node> copy = Template(SingletonResource::TypeName()).Instantiate();
        copy->KeepAcrossScenes();
        return SingletonResource::registered = copy->Get<T>();
    }
};

/// Base of a manager of the service framework: made on demand without complaint, and never made unique.
template <class T>
class FrameworkSingleton : public Singleton<T> {
public:
    static Ref<T> instance() {
        const Ref<T> known = FrameworkSingleton::ExistingOrLeaving();
        return known ? known : FrameworkSingleton::MakeBare("[@" + FrameworkSingleton::TypeName() + "]");
    }
    static Ref<T> I() { return instance(); }
    static bool IsInstanceValid() { return static_cast<bool>(FrameworkSingleton::registered); }

    /// Names its node after the type.
    void Reset() { this->node->name = this->TypeName(); }
};

}  // namespace ember

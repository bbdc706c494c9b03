#pragma once

// The engine's global objects (settings, project, classification, ...) are
// created at engine start and freed at engine stop, each reached through its
// accessor; this holds one of them.

#include <QCoreApplication>

#include <memory>
#include <utility>

template <typename T>
class MEngineSingleton
{
public:
    static T *get() { return slot().get(); }
    // Replaces an object that exists.
    static T *create()
    {
        slot() = std::make_unique<T>();
        return slot().get();
    }
    // Takes over an object made elsewhere (a kind derived from T).
    static T *install(std::unique_ptr<T> object)
    {
        slot() = std::move(object);
        return slot().get();
    }
    static void free() { slot().reset(); }

private:
    // An object still held when the process ends after its application
    // object is gone is left to the ending process: windows and timers
    // cannot be freed then.
    struct Slot
    {
        std::unique_ptr<T> object;
        ~Slot()
        {
            if (!QCoreApplication::instance())
                (void)object.release();
        }
    };
    static std::unique_ptr<T> &slot()
    {
        static Slot held;
        return held.object;
    }
};

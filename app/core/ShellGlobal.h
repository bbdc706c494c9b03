#pragma once

// One global object of the shell: created and freed at fixed points of the
// start-up and shut-down (and by tests), null in between.

#include <memory>

template <typename T>
class MShellGlobal
{
public:
    T *get() const { return m_object.get(); }
    // Creates the object when it is still missing; answers it.
    T *create()
    {
        if (!m_object)
            m_object = std::make_unique<T>();
        return m_object.get();
    }
    // Replaces the object by one made elsewhere (a subclass); answers it.
    T *install(std::unique_ptr<T> object)
    {
        m_object = std::move(object);
        return m_object.get();
    }
    void free() { m_object.reset(); }

private:
    std::unique_ptr<T> m_object;
};

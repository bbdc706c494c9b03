#pragma once

// The windows a program's start-up creates, held in the order of creation
// and freed in the reverse order, with a step report that tests listen to.
// The plug-in programs' entry sequences derive from it.

#include <QString>
#include <QWidget>
#include <QWidgetList>

#include <functional>
#include <memory>
#include <vector>

class MProgramForms
{
public:
    MProgramForms() = default;
    virtual ~MProgramForms() { clearForms(); }
    MProgramForms(const MProgramForms &) = delete;
    MProgramForms &operator=(const MProgramForms &) = delete;

    // Every window of the run, in the order of creation.
    QWidgetList forms() const
    {
        QWidgetList result;
        for (const auto &form : m_forms)
            result.append(form.get());
        return result;
    }
    template <typename T>
    T *form() const
    {
        for (const auto &widget : m_forms)
            if (auto *found = qobject_cast<T *>(widget.get()))
                return found;
        return nullptr;
    }

    // Told each step of the run by name, each window's class among them.
    std::function<void(const QString &step)> onStep;

protected:
    void step(const QString &name) const
    {
        if (onStep)
            onStep(name);
    }
    // Creates the window, keeps it and reports its class (without
    // namespace) as a step.
    template <typename T>
    T *addForm()
    {
        auto form = std::make_unique<T>();
        T *raw = form.get();
        m_forms.push_back(std::move(form));
        step(QString::fromLatin1(T::staticMetaObject.className()).section(u':', -1));
        return raw;
    }
    // The last made goes first.
    void clearForms()
    {
        while (!m_forms.empty())
            m_forms.pop_back();
    }

private:
    std::vector<std::unique_ptr<QWidget>> m_forms;
};

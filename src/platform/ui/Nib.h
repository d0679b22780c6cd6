#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// Nibs as a registry: each module registers a factory for every view it builds "from a nib", and
// callers load views by name. Modules register from an explicit call at start-up.
class Nib
{
public:
    // Builds the view as a child of the parent (which may be null).
    using Factory = std::function<QWidget*(QWidget* parent)>;

    // A later registration under the same name replaces the earlier one.
    static void registerView(const QString& name, Factory factory);
    static bool hasView(const QString& name);
    // A new view adopted by the parent (with no parent the caller owns it), or nullptr (and a log
    // line) when no view has that name.
    static QWidget* load(const QString& name, QWidget* parent = nullptr);
    // The same, as the view's own class; nullptr also when the view is of another class.
    template <typename View> static View* load(const QString& name, QWidget* parent = nullptr)
    {
        QWidget* view = load(name, parent);
        auto* typed = qobject_cast<View*>(view);
        if (view && !typed)
            discardMistyped(view, name);
        return typed;
    }

private:
    static void discardMistyped(QWidget* view, const QString& name);
};

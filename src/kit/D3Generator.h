#pragma once

#include <QVariantMap>
#include <memory>

class ViewController;

// Screens described by dictionaries: "className" (with "storyboard", the scene's identifier in that
// storyboard) and values for the screen's own properties.
class D3Generator
{
public:
    // The screen, filled from the dictionary; nullptr when the dictionary describes none.
    static std::unique_ptr<ViewController> createViewControllerWithDict(const QVariantMap& dict);
    // Builds the screen and shows it from the key window's root: pushed onto the selected tab's (or
    // the root's) navigation stack, else presented. Answers the root, or nullptr when no screen was
    // built.
    static ViewController* createViewControllerWithDictAndPush(const QVariantMap& dict);
};

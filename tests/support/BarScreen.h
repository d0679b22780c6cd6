#pragma once

#include "platform/ui/ViewController.h"

#include <QColor>
#include <QSize>

class QWidget;

// A screen with a bar of its own kind, as the app's screens have: it lays itself out as its kind wants,
// sets the bar's look on each appearance, tidies it as it goes, and shows a left item and a title view
// in its own marker colour. Frames tell its strip of the bar by its colours.
class BarScreen : public ViewController
{
public:
    // The kinds of bar the app's screens show.
    enum class Bar { Hidden, ClearOverContent, Coloured, White };
    static constexpr Bar kKinds[] = {Bar::Hidden, Bar::ClearOverContent, Bar::Coloured, Bar::White};
    static const char* nameOf(Bar bar);

    static inline const QColor kBarColour{0, 160, 0};
    // What a screen leaves the bar as it goes; no screen shows it.
    static inline const QColor kTidied{230, 230, 0};

    BarScreen(Bar bar, QColor content, QColor marker);

    Bar bar() const { return bar_; }
    // What the strip shows of this screen, at the background's height and at the items'.
    QColor background() const;
    QColor items() const { return bar_ == Bar::Hidden ? content_ : marker_; }
    // How far down the screen's view starts.
    int top() const;

    // A box of that colour, for a bar's items.
    static QWidget* marker(const QColor& colour, QSize size);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    Bar bar_;
    QColor content_;
    QColor marker_;
};

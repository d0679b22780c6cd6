#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The app-wide keyboard manager that start-up switches on. While enabled it watches every event of the
// application: a press outside the focused text field ends editing (the field loses focus), and a text
// field that gets focus inside scroll views is scrolled into view in each of them. With no on-screen
// keyboard here, "in view" means inside the scroll view's frame, with a small margin.
class KeyboardManager : public QObject
{
    Q_OBJECT

public:
    // Space kept around the field when it is scrolled into view.
    static constexpr int kDistanceFromTextField = 10;

    explicit KeyboardManager(QObject* parent = nullptr);
    ~KeyboardManager() override;

    // The application's manager, created on first use as a child of the application.
    static KeyboardManager& shared();

    bool isEnabled() const { return enable_; }
    void setEnable(bool enable);
    bool shouldResignOnTouchOutside() const { return shouldResignOnTouchOutside_; }
    void setShouldResignOnTouchOutside(bool resign) { shouldResignOnTouchOutside_ = resign; }
    // Toolbar settings, kept as start-up gives them. The toolbar is the one above the on-screen
    // keyboard, which this platform does not show, so they change nothing on screen.
    bool shouldToolbarUsesTextFieldTintColor() const { return shouldToolbarUsesTextFieldTintColor_; }
    void setShouldToolbarUsesTextFieldTintColor(bool uses) { shouldToolbarUsesTextFieldTintColor_ = uses; }
    bool isEnableAutoToolbar() const { return enableAutoToolbar_; }
    void setEnableAutoToolbar(bool enable) { enableAutoToolbar_ = enable; }

    // Line edits and editable text edits.
    static bool isTextField(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressed(QWidget* target);
    void focused(QWidget* field);

    bool enable_ = false;
    bool shouldResignOnTouchOutside_ = false;
    bool shouldToolbarUsesTextFieldTintColor_ = false;
    bool enableAutoToolbar_ = true;
};

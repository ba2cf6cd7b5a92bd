#pragma once
#include <stdexcept>
#include <string>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UINavigationController.h"

class QWidget;
class UIView;

// The application started in this process on one device family, with the defaults store as the
// process has it now, and its widgets at hand so that a benchmark acts as a user's clicks and keys
// do. It ends when this goes. The local ad source is off, so no banner changes while it is timed.
class LaunchedApp {
public:
    explicit LaunchedApp(UIUserInterfaceIdiom idiom);
    ~LaunchedApp();
    LaunchedApp(const LaunchedApp&) = delete;
    LaunchedApp& operator=(const LaunchedApp&) = delete;

    // An outlet of the top screen.
    template <class View>
    View& outlet(const std::string& name) {
        auto view = topScreen().outlet<View>(name);
        if (!view) throw std::logic_error("the top screen has no outlet '" + name + "' of that class");
        return *view;
    }
    static QWidget* widget(UIView& view);
    // The widget of the window's button with that title.
    QWidget* button(const std::string& title);
    // Sets the main screen's note as the program sets it; its input, a field or a view.
    UIView& setNote(const std::string& text);

    // Brings the input's window to the front and gives the input the keyboard, as a click would,
    // and lets the repaints that asks for go by.
    static void bringToFront(QWidget* input);
    static void processEvents();

private:
    UIViewController& topScreen();

    UIUserInterfaceIdiom idiom_;
};

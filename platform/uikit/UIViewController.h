#pragma once
#include <memory>
#include <string>

#include "platform/uikit/LayoutNode.h"
#include "platform/uikit/UIResponder.h"

class NSBundle;
class UINavigationController;
class UINavigationItem;
class UIView;

enum UIInterfaceOrientation {
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeRight = 3,
    UIInterfaceOrientationLandscapeLeft = 4,
};

// One screen. Its view is made from its layout resource when first needed; the resource connects
// the screen's outlets and wires its actions.
class UIViewController : public UIResponder {
public:
    UIViewController();
    ~UIViewController() override;

    // Names the layout resource of the main bundle that makes the view. False when the bundle
    // has no such resource.
    bool initWithNibName(const std::string& nibName, const NSBundle* bundle);
    // A view layout given inline, as a main interface file gives its root screen's.
    void setLayout(LayoutNode layout, std::string resourceName);
    const std::string& nibName() const { return nibName_; }

    const std::shared_ptr<UIView>& view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<UIView> view) { view_ = std::move(view); }

    UINavigationItem* navigationItem();
    UINavigationController* navigationController() const { return navigationController_; }
    UIInterfaceOrientation interfaceOrientation() const;

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewDidUnload() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
    // Unloads the view when it is not in a window; then viewDidUnload runs. Sheets the screen
    // still shows leave the screen first.
    virtual void didReceiveMemoryWarning();
    // Only the portrait orientation, unless a screen says otherwise.
    virtual bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation);
    virtual void willRotateToInterfaceOrientation(UIInterfaceOrientation, double) {}
    virtual void willAnimateRotationToInterfaceOrientation(UIInterfaceOrientation, double) {}
    virtual void didRotateFromInterfaceOrientation(UIInterfaceOrientation) {}

    // Every screen alive now, for delivering memory warnings.
    static std::vector<UIViewController*> liveControllers();

private:
    friend class UINavigationController;

    // Takes the sheets this screen is the delegate of off the screen, without telling it: they
    // would otherwise call into a screen that left or has no view.
    void discardOwnSheets();

    std::string nibName_;
    const NSBundle* nibBundle_ = nullptr;
    std::unique_ptr<LayoutNode> inlineLayout_;
    std::string resourceName_;
    std::shared_ptr<UIView> view_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    UINavigationController* navigationController_ = nullptr;
};

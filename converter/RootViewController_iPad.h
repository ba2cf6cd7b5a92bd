#pragma once
#include <memory>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewController.h"

// The tablet's main conversion screen, the root of the tablet's navigation stack.
class RootViewController_iPad : public UIViewController,
                               public UITextFieldDelegate,
                               public UITextViewDelegate,
                               public UIActionSheetDelegate {
public:
    void actionEqualPush(NSObject* sender);
    void actionClear(NSObject* sender);
    void actionNavigatePre(NSObject* sender);
    void actionNavigatePreMi(NSObject* sender);
    void actionNavigatePreHr(NSObject* sender);
    void actionNavigatePreDy(NSObject* sender);
    void actionNavigatePreYr(NSObject* sender);
    void actionNavigate4(NSObject* sender);
    void actionNavigate(NSObject* sender);

    const OutletTable& outlets() const override;
    const ActionTable& actions() const override;

private:
    std::shared_ptr<UITextView> mapQueryField;
    std::shared_ptr<UITextField> mailAddressField;
    std::shared_ptr<UITextField> telNumberField;
    std::shared_ptr<UITextField> searchQueryField;
    std::shared_ptr<UITextField> resultField;
    std::shared_ptr<UITextField> mresultField;
    std::shared_ptr<UITextField> uresultField;
    std::shared_ptr<UITextField> nresultField;
    std::shared_ptr<UITextField> resultpField;
    std::shared_ptr<UITextField> mresultpField;
    std::shared_ptr<UITextField> uresultpField;
    std::shared_ptr<UITextField> nresultpField;
    std::shared_ptr<UISegmentedControl> mailTypeField;
    std::shared_ptr<UISegmentedControl> preTypeField;
    std::shared_ptr<UILabel> intEnLabel;
    std::shared_ptr<UILabel> intJpLabel;
    std::shared_ptr<UIButton> psButton;
    std::shared_ptr<UIButton> pmButton;
    std::shared_ptr<UIButton> phButton;
    std::shared_ptr<UIButton> pdButton;
    std::shared_ptr<UIButton> pyButton;
};
